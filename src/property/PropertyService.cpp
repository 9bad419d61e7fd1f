#include "property/PropertyService.h"

#include "core/files/TenantFile.h"
#include "core/platform/FileError.h"

namespace kestrane {

template <class F>
bool PropertyService::onFile(std::string_view routine, F&& f) {
    return window_.step(routine, [&] {
        PropertyFile properties(window_.session.store);
        properties.open();
        f(properties);
    });
}

int PropertyService::count(std::string_view routine) {
    int n = 0;
    onFile(routine, [&](PropertyFile& file) { n = file.count(); });
    return n;
}

PropertyRecord PropertyService::read(int n, std::string_view routine) {
    PropertyRecord r;
    onFile(routine, [&](PropertyFile& file) { r = file.read(n); });
    return r;
}

std::optional<PropertyRecord> PropertyService::readToChange(int n, std::string_view routine) {
    PropertyRecord r;
    if (!onFile(routine, [&](PropertyFile& file) { r = file.read(n); })) {
        window_.tell("The changes were not saved: the property could not be read from its file.", forms::MsgButtons::OK,
                     forms::MsgIcon::Exclamation);
        return std::nullopt;
    }
    return r;
}

bool PropertyService::write(int n, const PropertyRecord& record, std::string_view routine) {
    return onFile(routine, [&](PropertyFile& file) {
        if (n < 1 || n > file.count())
            throw FileError(err::BadRecordNumber, "Property " + std::to_string(n) + " is not on file; nothing was written");
        file.write(n, record);
    });
}

int PropertyService::append(const PropertyRecord& record, std::string_view routine) {
    int n = 0;
    onFile(routine, [&](PropertyFile& file) { n = file.append(record); });
    return n;
}

bool PropertyService::remove(int n, std::string_view routine) {
    return onFile(routine, [&](PropertyFile& file) { file.remove(n); });
}

bool PropertyService::sort(PropertyFile::SortKey key, const Progress& progress, std::string_view routine) {
    return onFile(routine, [&](PropertyFile& file) { file.sort(key, progress); });
}

std::vector<std::string> PropertyService::codes(int upTo, std::string_view routine) {
    std::vector<std::string> out;
    onFile(routine, [&](PropertyFile& file) {
        const int n = std::min(upTo, file.count());
        for (int i = 1; i <= n; ++i) out.push_back(trimmed(file.read(i).PropertyId));
    });
    return out;
}

int PropertyService::findByCode(const std::string& code, std::string_view routine) {
    int n = 0;
    onFile(routine, [&](PropertyFile& file) { n = file.findByCode(code); });
    return n;
}

int PropertyService::findLastByCode(const std::string& code, std::string_view routine) {
    int n = 0;
    onFile(routine, [&](PropertyFile& file) { n = file.findLastByCode(code); });
    return n;
}

bool PropertyService::codeInUse(const std::string& code, int except, int upTo, std::string_view routine) {
    for (const auto& other : others(except, upTo, routine))
        if (trimmed(other.PropertyId) == trimmed(code)) return true;
    return false;
}

std::vector<PropertyRecord> PropertyService::others(int except, int upTo, std::string_view routine) {
    std::vector<PropertyRecord> out;
    onFile(routine, [&](PropertyFile& file) {
        const int n = std::min(upTo, file.count());
        for (int i = 1; i <= n; ++i)
            if (i != except) out.push_back(file.read(i));
    });
    return out;
}

std::string PropertyService::tenantName(const std::string& tenantCode) {
    std::string name;
    if (trimmed(tenantCode).empty()) return name;
    window_.step("FindRightTenant", [&] {
        TenantFile tenants(window_.session.store);
        tenants.open();
        if (int n = tenants.findByCode(tenantCode)) name = trimmed(tenants.read(n).TenantName);
    });
    return name;
}

bool PropertyService::tenantExists(const std::string& tenantCode, std::string_view routine) {
    bool found = false;
    window_.step(routine, [&] {
        TenantFile tenants(window_.session.store);
        tenants.open();
        found = tenants.findByCode(tenantCode) > 0;
    });
    return found;
}

}  // namespace kestrane
