#pragma once
// A program folder in a temporary directory with a run of the program on it: a pinned clock
// (1 March 2010, 9:00), the day-first short date form, and a scripted Ui.
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "core/files/DataStore.h"
#include "core/files/PropertyFile.h"
#include "core/files/SimpleFiles.h"
#include "core/records/RecordCodec.h"
#include "forms/ScriptedUi.h"
#include "support/TempFolder.h"

namespace kestrane::test {

class AppFixture : public ::testing::Test {
protected:
    AppFixture()
        : clock(DateTime{Date{2010, 3, 1}, 9, 0, 0}),
          session(dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')),
          app(session, ui) {}

    std::filesystem::path myBus(const std::string& name) const { return dir / "MyBus" / name; }

    // Writes records as a data file of MyBus.
    template <class R>
    void writeRecords(const std::string& name, const std::vector<R>& records) {
        std::filesystem::create_directories(dir / "MyBus");
        std::string bytes;
        for (const auto& r : records) bytes += encodeRecord(r);
        writeBytes(myBus(name), bytes);
    }

    // The company's configuration, read, changed and written back.
    void changeLandlord(const std::function<void(LandlordRecord&)>& change) {
        LandlordFile file(session.store);
        LandlordRecord r = file.read();
        change(r);
        file.write(r);
        file.close();
    }
    LandlordRecord storedLandlord() {
        LandlordFile file(session.store);
        LandlordRecord r = file.read();
        file.close();
        return r;
    }
    // Every record of a data file of the company, as it stands now.
    template <class File>
    auto stored() {
        File file(session.store);
        file.open();
        auto all = file.readAll();
        file.close();
        return all;
    }
    std::vector<PropertyRecord> storedProperties() { return stored<PropertyFile>(); }
    PropertyRecord storedProperty(int n) { return storedProperties().at(static_cast<std::size_t>(n - 1)); }

    TempFolder dir;
    FixedClock clock;
    Session session;
    forms::ScriptedUi ui;
    App app;
};

}  // namespace kestrane::test
