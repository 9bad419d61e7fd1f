#include "core/files/TenantFile.h"

#include <algorithm>

#include "core/text/Cp1252.h"

namespace kestrane {

int TenantFile::findByCode(const std::string& code) {
    return findFirst([&](const TenantRecord& r) { return sameTrimmed(r.TenantCode, code); });
}

int TenantFile::findByName(const std::string& name) {
    return findFirst([&](const TenantRecord& r) { return sameTrimmed(r.TenantName, name); });
}

std::vector<std::string> TenantFile::codes() {
    openIfClosed();
    std::vector<std::string> out;
    for (const auto& r : readAll()) out.push_back(trimmed(r.TenantCode));
    return out;
}

std::vector<std::string> TenantFile::names() {
    openIfClosed();
    std::vector<std::string> out;
    for (const auto& r : readAll()) out.push_back(trimmed(r.TenantName));
    return out;
}

void TenantFile::sort(SortKey key, const Progress& progress) {
    openIfClosed();
    auto records = readAll();
    const int total = static_cast<int>(records.size());
    if (progress) progress(0, total);
    auto keyOf = [key](const TenantRecord& r) {
        return utf8ToCp1252(trimmed(key == SortKey::TenantCode ? r.TenantCode : r.TenantName));
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const TenantRecord& a, const TenantRecord& b) { return keyOf(a) < keyOf(b); });
    rewrite(records);
    if (progress) progress(total, total);
}

}  // namespace kestrane
