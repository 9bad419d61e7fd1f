#pragma once
// A program folder in /tmp for a benchmark, with the company MyBus, and a run of the program on
// it (scripted Ui, pinned clock, dates day first).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "core/files/RecordStore.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"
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
