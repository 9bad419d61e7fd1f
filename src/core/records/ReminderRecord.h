/*
 * Maps the 110-byte reminder record: a date value and its text, the days ahead and how it repeats,
 * then a property code and switches, ending with an integer and two bytes kept as read.
 */
#pragma once
// One reminder: a record of reminder.dat, 110 bytes.
#include <cstdint>
#include <string>

#include "core/records/Fields.h"

namespace kestrane {

struct ReminderRecord {
    static constexpr std::size_t kSize = 110;
    enum Repeat : std::int16_t { EveryYear = 0, EveryMonth = 1, RemoveWhenPast = 2 };

    double ReminderDate = 0;  // whole days since 30 December 1899
    std::string ReminderText;
    std::int16_t DaysAhead = 0;
    // Holds a Repeat value; the enum's 16-bit base matches the stored width.
    std::int16_t RepeatKind = EveryYear;
    std::string ReminderProperty;
    std::int16_t Suppressed = 0;
    std::int16_t Reserved1 = 0;
    // Two NULs, the field's full width, so a new reminder writes zeros here.
    Reserved Reserved2{std::string(2, '\0')};

    template <class V, class Self>
    static void fields(V& v, Self& r) {
        v("ReminderDate", 0, 8, r.ReminderDate);
        v("ReminderText", 8, 80, r.ReminderText);
        v("DaysAhead", 88, 2, r.DaysAhead);
        v("RepeatKind", 90, 2, r.RepeatKind);
        v("ReminderProperty", 92, 12, r.ReminderProperty);
        v("Suppressed", 104, 2, r.Suppressed);
        v("Reserved1", 106, 2, r.Reserved1);
        v("Reserved2", 108, 2, r.Reserved2);
    }
};

}  // namespace kestrane
