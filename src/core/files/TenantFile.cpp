/*
 * Sorts the tenant file in memory by code or name and writes the whole new order back, reporting
 * progress only before the sort and after the rewrite.
 */
#include "core/files/TenantFile.h"

#include <algorithm>

#include "core/text/Cp1252.h"

namespace kestrane {

void TenantFile::sort(SortKey key, const Progress& progress) {
    openIfClosed();
    auto records = readAll();
    const int total = static_cast<int>(records.size());
    if (progress) progress(0, total);
    // Keys compare as trimmed Windows-1252 bytes, and keyOf is worked out afresh on every
    // comparison.
    auto keyOf = [key](const TenantRecord& r) {
        return utf8ToCp1252(trimmed(key == SortKey::TenantCode ? r.TenantCode : r.TenantName));
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const TenantRecord& a, const TenantRecord& b) { return keyOf(a) < keyOf(b); });
    rewrite(records);
    if (progress) progress(total, total);
}

}  // namespace kestrane
