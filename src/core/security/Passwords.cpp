#include "core/security/Passwords.h"

#include <sodium.h>

#include <stdexcept>

#include "core/records/Fields.h"

namespace kestrane::passwords {

namespace {
// Each password has a slot of the reserved bytes: a marker, the length of the hash, the hash
// text and NULs to the end of the slot. Only a slot of exactly that form holds a password; the
// reserved bytes of a record from the earlier program (NULs, or the blanks of its unused
// texts) hold none, and its passwords are read from their fields in the clear.
constexpr char kMarker[] = "KPW1";
constexpr std::size_t kMarkerSize = sizeof kMarker - 1;
constexpr std::size_t kLongest = crypto_pwhash_STRBYTES - 1;
constexpr std::size_t kSlot = kMarkerSize + 1 + kLongest;
static_assert(2 * kSlot <= 552, "two password hashes fit the reserved bytes");
static_assert(kLongest <= 255, "the length of a hash fits its byte");

void ready() {
    if (sodium_init() < 0) throw std::runtime_error("the password library could not start");
}

std::string& reserved(LandlordRecord& r) {
    r.SpareTable.bytes.resize(552, '\0');
    return r.SpareTable.bytes;
}

// The hash in a password's slot; empty when the slot holds none.
std::string hashIn(const LandlordRecord& r, int level) {
    const std::string& bytes = r.SpareTable.bytes;
    const std::size_t at = static_cast<std::size_t>(level - 1) * kSlot;
    if (bytes.size() < at + kSlot || bytes.compare(at, kMarkerSize, kMarker) != 0) return {};
    const std::size_t length = static_cast<unsigned char>(bytes[at + kMarkerSize]);
    const std::size_t text = at + kMarkerSize + 1;
    if (length == 0 || length > kLongest) return {};
    const std::string h = bytes.substr(text, length);
    if (h.find('\0') != std::string::npos || h.rfind(crypto_pwhash_STRPREFIX, 0) != 0) return {};
    if (bytes.find_first_not_of('\0', text + length) < at + kSlot) return {};
    return h;
}

// The hash as the first builds of this program stored it, without marker or length: a whole
// argon2 text at the start of a slot of crypto_pwhash_STRBYTES, NULs to its end. Kept readable
// so that a company protected then stays protected.
std::string unmarkedHashIn(const LandlordRecord& r, int level) {
    constexpr std::size_t slot = crypto_pwhash_STRBYTES;
    const std::string& bytes = r.SpareTable.bytes;
    const std::size_t at = static_cast<std::size_t>(level - 1) * slot;
    if (bytes.size() < at + slot || bytes.compare(at, sizeof crypto_pwhash_STRPREFIX - 1, crypto_pwhash_STRPREFIX) != 0)
        return {};
    const std::size_t end = bytes.find('\0', at);
    if (end >= at + slot || bytes.find_first_not_of('\0', end) < at + slot) return {};
    const std::string h = bytes.substr(at, end - at);
    return h.find_first_of(" \t") == std::string::npos ? h : std::string();
}

std::string hash(const std::string& password) {
    ready();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to protect the password");
    return out;
}

void store(LandlordRecord& r, int level, const std::string& password) {
    const std::string h = hash(password);
    std::string slot = kMarker;
    slot += static_cast<char>(h.size());
    slot += h;
    slot.resize(kSlot, '\0');
    reserved(r).replace(static_cast<std::size_t>(level - 1) * kSlot, kSlot, slot);
}

bool matches(const LandlordRecord& r, int level, const std::string& typed) {
    const std::string wanted = trimmed(typed);
    std::string h = hashIn(r, level);
    if (h.empty()) h = unmarkedHashIn(r, level);
    if (h.empty()) {
        // Not protected yet: the field in the clear, as another installation wrote it.
        return wanted == trimmed(level == 1 ? r.PasswordLevel1 : r.PasswordLevel2);
    }
    ready();
    return crypto_pwhash_str_verify(h.c_str(), wanted.data(), wanted.size()) == 0;
}
}  // namespace

void set(LandlordRecord& record, const std::string& level1, const std::string& level2) {
    store(record, 1, trimmed(level1));
    store(record, 2, trimmed(level2));
    record.PasswordLevel1 = "";
    record.PasswordLevel2 = "";
}

void setLevel(LandlordRecord& record, int level, const std::string& password) {
    protect(record);
    store(record, level, trimmed(password));
    (level == 1 ? record.PasswordLevel1 : record.PasswordLevel2) = "";
}

bool isLevel1(const LandlordRecord& record, const std::string& typed) { return matches(record, 1, typed); }
bool isLevel2(const LandlordRecord& record, const std::string& typed) { return matches(record, 2, typed); }

void protect(LandlordRecord& record) {
    if (isBlank(record.PasswordLevel1) && isBlank(record.PasswordLevel2)) return;
    set(record, trimmed(record.PasswordLevel1), trimmed(record.PasswordLevel2));
}

}  // namespace kestrane::passwords
