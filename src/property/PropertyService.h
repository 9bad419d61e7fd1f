#pragma once
// Property.dat as the windows use it. Every operation runs under the error convention of the
// routine it is given (an error is logged with the window's name and the operation goes on);
// what must not go on after an error says so in its result. A write goes only to a property
// that stands in the file: a new property is appended.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Window.h"
#include "core/files/PropertyFile.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

class PropertyService {
public:
    explicit PropertyService(Window& window) : window_(window) {}

    // The records the file holds now, counted from its length.
    int count(std::string_view routine);
    // Property n; a record that cannot be read reads as blank.
    PropertyRecord read(int n, std::string_view routine);
    // Property n read afresh before a save changes it, so that the fields other windows and
    // tabs saved keep what they hold. When it cannot be read the person is told and there is
    // nothing to write over.
    std::optional<PropertyRecord> readToChange(int n, std::string_view routine);
    // Writes over property n; false when nothing was written.
    bool write(int n, const PropertyRecord& record, std::string_view routine);
    // Appends a new property; its number, or 0 when it could not be written.
    int append(const PropertyRecord& record, std::string_view routine);
    bool remove(int n, std::string_view routine);
    bool sort(PropertyFile::SortKey key, const Progress& progress, std::string_view routine);

    // The trimmed codes of the first `upTo` records, in file order.
    std::vector<std::string> codes(int upTo, std::string_view routine);
    // The first and the last property with this code (trimmed), or 0.
    int findByCode(const std::string& code, std::string_view routine);
    int findLastByCode(const std::string& code, std::string_view routine);
    // Whether a property among the first `upTo`, other than `except`, has this code.
    bool codeInUse(const std::string& code, int except, int upTo, std::string_view routine);
    // The first `upTo` properties other than `except`.
    std::vector<PropertyRecord> others(int except, int upTo, std::string_view routine);
    // The trimmed name of the first tenant with that code, or empty.
    std::string tenantName(const std::string& tenantCode);
    // Whether a tenant of Tenant.dat has that code.
    bool tenantExists(const std::string& tenantCode, std::string_view routine);

private:
    template <class F>
    bool onFile(std::string_view routine, F&& f);

    Window& window_;
};

}  // namespace kestrane
