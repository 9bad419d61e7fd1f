// The sample company: made from its source data into a company folder, dated from the day it is
// made, and whole enough that every window and report has something to show.
#include <gtest/gtest.h>

#include <set>

#include "core/files/TextFile.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/ReminderRecord.h"
#include "core/records/SupplierRecord.h"
#include "core/records/TenantRecord.h"
#include "store/SampleCompany.h"
#include "support/TempFolder.h"

using namespace kestrane;

namespace {

template <class R>
std::vector<R> records(const std::filesystem::path& file) {
    const std::string bytes = test::readBytes(file);
    std::vector<R> out;
    // Whole records are decoded in order, and a length that is not a whole number of records is
    // reported as a failure.
    for (std::size_t at = 0; at + R::kSize <= bytes.size(); at += R::kSize) out.push_back(decodeRecord<R>(bytes.substr(at, R::kSize)));
    EXPECT_EQ(bytes.size() % R::kSize, 0U) << file;
    return out;
}

class SampleCompanyTest : public ::testing::Test {
protected:
    // The company is written into MyBus, with its dates placed relative to the given day and
    // written in the day-first form.
    void make(const Date& today) {
        store.setDataFolder("MyBus\\");
        sample::writeCompany(store, today, form);
    }
    std::filesystem::path file(const std::string& name) const { return dir / "MyBus" / name; }
    Date dateOf(const std::string& text) const {
        // Dates are parsed from their trimmed text. Text that does not parse is reported as a
        // failure and yields a default Date, so the test can go on.
        const auto d = form.parse(trimmed(text));
        EXPECT_TRUE(d.has_value()) << text;
        return d.value_or(Date{});
    }

    test::TempFolder dir;
    DataStore store{dir.path()};
    ShortDateForm form{DateOrder::DayMonthYear, '/'};
};

TEST_F(SampleCompanyTest, ADozenPropertiesWithTheirTenantsChargesAndLateFees) {
    const Date today{2026, 12, 14};
    // An empty store holds no sample data until it is made.
    EXPECT_FALSE(sample::holdsData(store));
    make(today);
    EXPECT_TRUE(sample::holdsData(store));
    const auto properties = records<PropertyRecord>(file("Property.dat"));
    const auto tenants = records<TenantRecord>(file("Tenant.dat"));
    EXPECT_EQ(properties.size(), 12U);
    std::set<std::string> tenantCodes;
    for (const auto& t : tenants) tenantCodes.insert(trimmed(t.TenantCode));
    int vacant = 0, periodic = 0, dueDay = 0, taxed = 0, oneTime = 0;
    for (const auto& p : properties) {
        // A blank tenant code marks a vacant property. Any other code must belong to one of the
        // tenants written.
        if (trimmed(p.TenantCode).empty()) ++vacant;
        else EXPECT_TRUE(tenantCodes.contains(trimmed(p.TenantCode))) << p.PropertyId;
        EXPECT_EQ(trimmed(p.ChargeDesc[1]), "Rent") << p.PropertyId;
        EXPECT_GT(p.ChargeAmount[1], 0.0F);
        // A property counts as periodic when LateFeeEveryDays is set, and as due-day only when it
        // is not set but LateFeeDueDay is.
        if (!trimmed(p.LateFeeEveryDays).empty()) ++periodic;
        else if (!trimmed(p.LateFeeDueDay).empty()) ++dueDay;
        // Every slot from 1 to the last is counted where its tax percentage is above zero.
        for (int slot = 1; slot < PropertyRecord::kSlots; ++slot) taxed += p.ChargeTaxPct[static_cast<std::size_t>(slot)] > 0;
        for (int slot = PropertyRecord::FirstOneTimeSlot; slot <= PropertyRecord::LastOneTimeSlot; ++slot)
            oneTime += p.ChargeAmount[static_cast<std::size_t>(slot)] > 0;
        if (!trimmed(p.LeaseStart).empty()) {
            // A lease start, when there is one, lies before the day the company is made.
            EXPECT_LT(dateOf(p.LeaseStart).serial(), today.serial());
        }
    }
    EXPECT_EQ(vacant, 2);
    EXPECT_GT(periodic, 0);
    EXPECT_GT(dueDay, 0);
    EXPECT_GT(taxed, 0);
    EXPECT_GT(oneTime, 0);
    EXPECT_FALSE(textfile::readLines(file("comments.dat")).empty());
}

TEST_F(SampleCompanyTest, TheLedgerAndExpensesEndTodayAndTheRemindersLieAhead) {
    // The last day of a month, after a leap February: "@-1/31" is 30 November's month end.
    for (const Date today : {Date{2026, 12, 14}, Date{2024, 3, 31}, Date{2027, 1, 1}}) {
        make(today);
        const auto lines = records<HistoryRecord>(file("History.dat"));
        ASSERT_GT(lines.size(), 40U);
        double billed = 0, received = 0;
        std::int64_t first = today.serial();
        for (const auto& l : lines) {
            const Date d = dateOf(l.EntryDate);
            EXPECT_LE(d.serial(), today.serial());
            first = std::min(first, d.serial());
            billed += l.Charges;
            received += l.Receipts;
        }
        // The earliest entry lies at least 59 days before today.
        EXPECT_GE(today.serial() - first, 59);  // some months of history
        EXPECT_GT(billed, received);             // some tenants are behind
        for (const auto& e : records<ExpenseRecord>(file("expenses.dat"))) EXPECT_LE(dateOf(e.ExpenseDate).serial(), today.serial());
        // ReminderDate is held as a day serial in a double, so it is compared with today's serial
        // turned into a double.
        for (const auto& r : records<ReminderRecord>(file("reminder.dat"))) EXPECT_GE(r.ReminderDate, static_cast<double>(today.serial()));
        EXPECT_FALSE(records<SupplierRecord>(file("Supplier.dat")).empty());
    }
}

}  // namespace
