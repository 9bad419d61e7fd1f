#pragma once
// A program folder in /tmp for a benchmark, with the company MyBus, and a run of the program on
// it (scripted Ui, pinned clock, dates day first).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "core/files/RecordStore.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/TenantRecord.h"
#include "core/records/RecordCodec.h"
#include "forms/ScriptedUi.h"

namespace kestrane::bench {

class BenchFolder {
public:
    // `prefix` names the folder (kestrane-bench-<prefix>-XXXXXX); MyBus holds `properties`
    // properties P0, P1, ...
    BenchFolder(const std::string& prefix, int properties) {
        std::string pattern = "/tmp/kestrane-bench-" + prefix + "-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        std::filesystem::create_directory(folder_ / "MyBus");
        std::string bytes;
        for (int i = 0; i < properties; ++i) {
            PropertyRecord p;
            p.PropertyId = "P" + std::to_string(i);
            bytes += encodeRecord(p);
        }
        write("Property.dat", bytes);
    }
    ~BenchFolder() { std::filesystem::remove_all(folder_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    // Writes a data file of MyBus.
    void write(const std::string& name, const std::string& bytes) const {
        FILE* f = std::fopen((folder_ / "MyBus" / name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

private:
    std::filesystem::path folder_;
};

// A folder whose ledger is at its capacity of 32,767 lines over 1,000 properties: receipts and
// rent in turn, dated through March 2010.
class LedgerFolder : public BenchFolder {
public:
    static constexpr int kProperties = 1000;

    LedgerFolder() : BenchFolder("ledger", kProperties) {
        for (int i = 0; i < kMaxRecords; ++i) {
            HistoryRecord h;
            h.PropId = "P" + std::to_string(i % kProperties);
            h.TenantId = "T" + std::to_string(i % kProperties);
            h.EntryDate = std::to_string(1 + (kMaxRecords - i) % 28) + "/03/2010";
            h.Description = i % 2 == 0 ? "Receipt" : "Rent";
            (i % 2 == 0 ? h.Receipts : h.Charges) = 1200.55f;
            ledger_ += encodeRecord(h);
        }
        restoreLedger();
    }

    void restoreLedger() {
        write("History.dat", ledger_);
        std::filesystem::remove(path() / "MyBus" / "history.old");
    }

private:
    std::string ledger_;
};

// A folder for the reports: `properties` properties "Property <n>" let to tenants (every 50th
// vacant; every 7th tenant not in Tenant.dat), a ledger of `lines` lines and `expenses` expenses.
// The ledger mixes rent with tax, water, and receipts described "Receipt" or "Deposit"; three
// of its property ids and four of the expenses' are not on file. About 200 expense descriptions;
// every 9th ledger line and every 11th expense is dated in 2009, the rest in 2010.
class ReportsFolder : public BenchFolder {
public:
    ReportsFolder(int lines, int expenses, int properties) : BenchFolder("reports", properties) {
        write("landlord.dat", encodeRecord(defaultLandlordRecord("C:\\Kestrane")));
        std::string bytes;
        for (int i = 0; i < properties; ++i) {
            PropertyRecord p;
            p.PropertyId = "P" + std::to_string(i);
            p.PropertyName = "Property " + std::to_string(i);
            if (i % 50 != 49) p.TenantCode = "T" + std::to_string(i);
            bytes += encodeRecord(p);
        }
        write("Property.dat", bytes);
        bytes.clear();
        for (int i = 0; i < properties; ++i) {
            if (i % 7 == 3) continue;
            TenantRecord t;
            t.TenantCode = "T" + std::to_string(i);
            t.TenantName = "Tenant " + std::to_string(i);
            bytes += encodeRecord(t);
        }
        write("Tenant.dat", bytes);
        bytes.clear();
        for (int i = 0; i < lines; ++i) {
            HistoryRecord h;
            const int property = (i * 7) % properties;
            h.PropId = i % 997 == 5 ? "Q" + std::to_string(i % 3) : "P" + std::to_string(property);
            h.TenantId = "T" + std::to_string(property);
            h.EntryDate = dated(i, i % 9 == 4);
            const int kind = i % 5;
            h.Description = kind == 0 ? "Rent" : kind == 2 ? "Water" : kind == 4 ? "Deposit" : "Receipt";
            if (kind == 0) {
                h.Charges = 1200.55f;
                h.Tax = 120.06f;
            } else if (kind == 2) {
                h.Charges = 35.10f;
            } else {
                h.Receipts = kind == 4 ? 500.0f : 1000.25f;
            }
            bytes += encodeRecord(h);
        }
        write("History.dat", bytes);
        bytes.clear();
        for (int i = 0; i < expenses; ++i) {
            ExpenseRecord e;
            e.PropertyId = i % 500 == 7 ? "X" + std::to_string((i / 500) % 4) : "P" + std::to_string((i * 13) % properties);
            e.ExpenseDate = dated(i, i % 11 == 6);
            e.ExpenseText = "Repairs " + std::to_string(i % 200);
            e.Cost = i % 97 == 0 ? 0.0f : 10 + static_cast<float>(i % 100) * 1.25f;
            e.PayTo = "Supplier " + std::to_string(i % 50);
            bytes += encodeRecord(e);
        }
        write("expenses.dat", bytes);
    }

private:
    static std::string dated(int i, bool lastYear) {
        return std::to_string(1 + i % 28) + "/" + std::to_string(1 + (i / 28) % 12) + (lastYear ? "/2009" : "/2010");
    }
};

struct BenchRun {
    BenchRun(const std::filesystem::path& folder, Date today)
        : clock(DateTime{today, 9, 0, 0}), session(folder, clock, ShortDateForm(DateOrder::DayMonthYear, '/')),
          app(session, ui) {
        session.store.setDataFolder("MyBus\\");
    }
    FixedClock clock;
    Session session;
    forms::ScriptedUi ui;
    App app;
};

}  // namespace kestrane::bench
