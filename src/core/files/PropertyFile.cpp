/*
 * Sorts Property.dat in place. The file is first copied to Property.tmp, then each record is keyed
 * by its chosen field, encoded as stored and blank-padded to the field's width. The records are
 * stable-sorted on those byte keys, and the result is written through `RecordFile::rewrite` under
 * a ".new" name. `progress` hears 0 before the sort and the total after.
 */
#include "core/files/PropertyFile.h"

#include <algorithm>

#include "core/platform/FileSystem.h"
#include "core/text/Cp1252.h"

namespace kestrane {

namespace {
std::string storedKey(const std::string& text, std::size_t width) {
    std::string bytes = utf8ToCp1252(text);
    // `resize` pads short text with spaces and cuts longer text to the width, so keys compare
    // exactly as the stored fields do.
    bytes.resize(width, ' ');
    return bytes;
}
}  // namespace

void PropertyFile::sort(SortKey key, const Progress& progress) {
    openIfClosed();
    fsys::copyFile(file(), workFile());
    auto records = readAll();
    const int total = static_cast<int>(records.size());
    if (progress) progress(0, total);
    struct Keyed {
        std::string key;
        PropertyRecord record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (auto& r : records) {
        const std::string& field = key == SortKey::PropertyId     ? r.PropertyId
                                   : key == SortKey::PropertyName ? r.PropertyName
                                                                  : r.TenantCode;
        // Names are keyed on 40 bytes, and ids and tenant codes on 10.
        const std::size_t width = key == SortKey::PropertyName ? 40 : 10;
        keyed.push_back({storedKey(field, width), std::move(r)});
    }
    // A stable sort keeps records with equal keys in their file order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    records.clear();
    for (auto& k : keyed) records.push_back(std::move(k.record));
    // Property.tmp is the copy of the old order that stays behind; the new order is built
    // under a name of its own.
    auto temp = file();
    temp += ".new";
    RecordFile::rewrite(records, temp);
    if (progress) progress(total, total);
}

}  // namespace kestrane
