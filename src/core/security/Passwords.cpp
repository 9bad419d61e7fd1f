#include "core/security/Passwords.h"

#include <sodium.h>

#include <stdexcept>

#include "core/records/Fields.h"

namespace kestrane::passwords {

namespace {
// Where each hash stands in the reserved bytes: two slots of crypto_pwhash_STRBYTES.
constexpr std::size_t kSlot = crypto_pwhash_STRBYTES;
static_assert(2 * kSlot <= 552, "two password hashes fit the reserved bytes");

void ready() {
    if (sodium_init() < 0) throw std::runtime_error("the password library could not start");
}

std::string& reserved(LandlordRecord& r) {
    r.SpareTable.bytes.resize(552, '\0');
    return r.SpareTable.bytes;
}

std::string hashIn(const LandlordRecord& r, int level) {
    if (r.SpareTable.bytes.size() < 2 * kSlot) return {};
    const std::string slot = r.SpareTable.bytes.substr(static_cast<std::size_t>(level - 1) * kSlot, kSlot);
    return slot.substr(0, slot.find('\0'));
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
    std::string h = hash(password);
    h.resize(kSlot, '\0');
    reserved(r).replace(static_cast<std::size_t>(level - 1) * kSlot, kSlot, h);
}

bool matches(const LandlordRecord& r, int level, const std::string& typed) {
    const std::string wanted = trimmed(typed);
    const std::string h = hashIn(r, level);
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
