#pragma once
// A program folder in /tmp for a benchmark, with the company MyBus, and a run of the program on
// it (scripted Ui, pinned clock, dates day first).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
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
