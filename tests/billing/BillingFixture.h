/*
 * Derived tests get a window named "BillsPostfrm" with a BillReads bound to it, plus helpers that
 * read History.dat back as raw bytes or as decoded lines, search KT.log for a text, and build the
 * expected ledger bytes and rented properties to compare against what a run wrote.
 */
#pragma once
// A company folder with its configuration, for the billing service and its runs: the clock
// stands at 1 March 2010 and dates are written day first.
#include <filesystem>
#include <string>
#include <vector>

#include "app/Window.h"
#include "billing/BillReads.h"
#include "core/files/TextFile.h"
#include "core/records/HistoryRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/RecordCodec.h"
#include "support/AppFixture.h"
#include "support/LedgerLines.h"
#include "support/Records.h"

namespace kestrane::test {

class BillingFixture : public AppFixture {
protected:
    // The window is declared before billing, so it is constructed first and billing can be built
    // over it.
    BillingFixture() : window(app, "BillsPostfrm"), billing(window) {
        std::filesystem::create_directories(dir / "MyBus");
        session.store.setDataFolder("MyBus\\");
        writeRecords<LandlordRecord>("landlord.dat", {defaultLandlordRecord("C:\\Kestrane")});
        // An empty ledger lets each test compare History.dat byte for byte with just the lines its
        // run wrote.
        writeRecords<HistoryRecord>("History.dat", {});
    }

    std::string bytesOf(const std::string& name) { return readBytes(myBus(name)); }
    std::vector<HistoryRecord> ledgerLines() {
        const std::string bytes = bytesOf("History.dat");
        std::vector<HistoryRecord> lines;
        // A trailing piece shorter than kSize is skipped: with 2 * kSize + 9 bytes, two lines come
        // back and the 9 bytes are ignored.
        for (std::size_t at = 0; at + HistoryRecord::kSize <= bytes.size(); at += HistoryRecord::kSize)
            lines.push_back(decodeRecord<HistoryRecord>(std::string_view(bytes).substr(at, HistoryRecord::kSize)));
        return lines;
    }
    bool logHas(const std::string& text) {
        for (const auto& l : textfile::readLines(dir / "KT.log"))
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // The concatenated encodings are the exact byte image History.dat should hold after a run.
    static std::string encoded(const std::vector<HistoryRecord>& lines) {
        std::string bytes;
        for (const auto& l : lines) bytes += encodeRecord(l);
        return bytes;
    }
    // Charge slot 1 is rent of 100 at 10% tax, so a run posts it as "Rent" with 100 charged and 10
    // tax.
    static PropertyRecord rented(const std::string& id, const std::string& tenantCode) {
        PropertyRecord p = property(id, "Name of " + id, tenantCode);
        p.ChargeDesc[1] = "Rent";
        p.ChargeAmount[1] = 100;
        p.ChargeTaxPct[1] = 10;
        return p;
    }

    Window window;
    BillReads billing;
};

}  // namespace kestrane::test
