#pragma once
// Records for test data: each has the fields a test names, and every other field as a new
// record of its file has it. Tests add what they need on top.
#include <cstdint>
#include <string>

#include "core/platform/Date.h"
#include "core/records/PropertyRecord.h"
#include "core/records/ReminderRecord.h"
#include "core/records/TenantRecord.h"
#include "core/text/DateText.h"

namespace kestrane::test {

inline PropertyRecord property(const std::string& id, const std::string& name, const std::string& tenantCode = "") {
    PropertyRecord p;
    p.PropertyId = id;
    p.PropertyName = name;
    p.TenantCode = tenantCode;
    return p;
}

inline TenantRecord tenant(const std::string& code, const std::string& name) {
    TenantRecord t;
    t.TenantCode = code;
    t.TenantName = name;
    return t;
}

inline ReminderRecord reminder(Date date, std::int16_t kind, std::int16_t daysAhead,
                               const std::string& text = "Renew the insurance policy.", const std::string& property = "P12") {
    ReminderRecord r;
    r.ReminderDate = oleDate(date);
    r.RepeatKind = kind;
    r.DaysAhead = daysAhead;
    r.ReminderText = text;
    r.ReminderProperty = property;
    return r;
}

}  // namespace kestrane::test
