/*
 * Checks the fixed binary layout of each record type. Each size must match, checkLayout must
 * report nothing, and random bytes must decode and re-encode unchanged. Texts are blank-padded and
 * cut to their width. Numbers sit at fixed offsets, Windows-1252 text becomes UTF-8, short input
 * decodes as far as it goes, and new records start with known bytes. A final test checks
 * recordJson output by field name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/records/ExpenseRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/RecordJson.h"
#include "core/records/ReminderRecord.h"
#include "core/records/SupplierRecord.h"
#include "core/records/TenantRecord.h"
#include "support/LedgerLines.h"

using namespace kestrane;

namespace {

template <class R>
void expectLayoutAndRoundTrip(std::size_t expectedSize) {
    EXPECT_EQ(R::kSize, expectedSize);
    EXPECT_EQ(checkLayout<R>(), "");
    // Any bytes at all (NULs, blanks, Windows-1252 text, odd floats) come back unchanged.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(R::kSize, '\0');
        for (auto& b : bytes) {
            const auto roll = rng() % 4;
            b = roll == 0 ? '\0' : roll == 1 ? ' ' : static_cast<char>(rng() % 256);
        }
        // Comparing with the input bytes means decoding must keep every byte. That includes
        // whether a text was padded with NULs or blanks, and any float bit pattern.
        EXPECT_EQ(encodeRecord(decodeRecord<R>(bytes)), bytes);
    }
}

}  // namespace

TEST(RecordLayout, EveryRecordFillsItsLengthAndRoundTripsByteForByte) {
    expectLayoutAndRoundTrip<LandlordRecord>(1800);
    expectLayoutAndRoundTrip<PropertyRecord>(1791);
    expectLayoutAndRoundTrip<TenantRecord>(995);
    expectLayoutAndRoundTrip<HistoryRecord>(170);
    expectLayoutAndRoundTrip<ExpenseRecord>(154);
    expectLayoutAndRoundTrip<SupplierRecord>(150);
    expectLayoutAndRoundTrip<ReminderRecord>(110);
}

// SupplierName takes bytes 0 to 19 and Contact bytes 20 to 39, so 25 'x' are cut to 20. In
// PropertyRecord, PropertyName sits at 40 and Address1 at 80, each 40 wide.
TEST(RecordLayout, TextsArePaddedWithBlanksAndCutToWidth) {
    SupplierRecord s;
    s.SupplierName = "Bob";
    s.Contact = std::string(25, 'x');
    const std::string bytes = encodeRecord(s);
    EXPECT_EQ(bytes.substr(0, 20), "Bob" + std::string(17, ' '));
    EXPECT_EQ(bytes.substr(20, 20), std::string(20, 'x'));

    PropertyRecord p;
    p.PropertyName = std::string(45, 'N');
    p.Address1 = "abc";
    const std::string pb = encodeRecord(p);
    EXPECT_EQ(pb.substr(40, 40), std::string(40, 'N'));
    EXPECT_EQ(pb.substr(80, 40), "abc" + std::string(37, ' '));
}

TEST(RecordLayout, FieldsSitAtTheirOffsetsLittleEndian) {
    // Of this record's floats, 12.5 lands at byte 60, -1.25 at 68 and 3 at 72. The text "Rent"
    // starts at 30, and "0" fills a 16-byte field at 80.
    const HistoryRecord h = test::ledgerLine("P1", "", "", "Rent", 12.5f, -1.25f, 3.f, "0");
    const std::string b = encodeRecord(h);
    float f = 0;
    std::memcpy(&f, b.data() + 60, 4);
    EXPECT_EQ(f, 12.5f);
    std::memcpy(&f, b.data() + 68, 4);
    EXPECT_EQ(f, -1.25f);
    std::memcpy(&f, b.data() + 72, 4);
    EXPECT_EQ(f, 3.f);
    EXPECT_EQ(b.substr(30, 4), "Rent");
    EXPECT_EQ(b.substr(80, 16), "0" + std::string(15, ' '));

    ReminderRecord r;
    r.ReminderDate = 40179;  // 2010-01-01
    r.DaysAhead = 5;
    // The double date sits at byte 0, DaysAhead at 88 and RepeatKind at 90. EveryMonth is stored
    // as 1. Suppressed -1 as a 16-bit value gives FF FF at 104.
    r.RepeatKind = ReminderRecord::EveryMonth;
    r.Suppressed = -1;
    const std::string rb = encodeRecord(r);
    double d = 0;
    std::memcpy(&d, rb.data(), 8);
    EXPECT_EQ(d, 40179.0);
    EXPECT_EQ(static_cast<unsigned char>(rb[88]), 5);
    EXPECT_EQ(static_cast<unsigned char>(rb[90]), 1);
    EXPECT_EQ(rb.substr(104, 2), std::string("\xff\xff"));
}

TEST(RecordLayout, WindowsTextIsReadAndWrittenAsUtf8) {
    std::string bytes(TenantRecord::kSize, ' ');
    // TenantName begins at byte 20. Re-encoding must give the same Windows-1252 bytes back.
    bytes.replace(20, 7, "Ren\xe9\x80 \x93");  // e acute, euro sign, left double quote
    TenantRecord t = decodeRecord<TenantRecord>(bytes);
    EXPECT_EQ(t.TenantName, "Ren\u00e9\u20ac \u201c");
    EXPECT_EQ(encodeRecord(t), bytes);
}

// Only 100 of 1791 bytes are given, and the NUL text fields read as blank. TenantCode and
// PropertyId take the first two 10-byte fields. ChargeAmount lies past the input and stays zero.
TEST(RecordLayout, NulFieldsReadAsBlankAndPartialRecordsReadAsFarAsTheyGo) {
    PropertyRecord p = decodeRecord<PropertyRecord>(std::string(100, '\0'));
    EXPECT_EQ(trimmed(p.PropertyName), "");
    EXPECT_TRUE(isBlank(p.PropertyId));

    std::string partial = "T1        P1        ";
    p = decodeRecord<PropertyRecord>(partial);
    EXPECT_EQ(trimmed(p.TenantCode), "T1");
    EXPECT_EQ(trimmed(p.PropertyId), "P1");
    EXPECT_EQ(p.ChargeAmount[1], 0.f);
}

// The field at 804 holds 70 bytes. 63 characters plus "\Backup" is exactly 70 and is kept. The
// 66-character folder would need 73, so the folder falls back to plain "Backup".
TEST(RecordLayout, ABackupFolderTooLongForItsFieldIsKeptBelowTheProgramFolder) {
    const std::string deep = "\\home\\" + std::string(60, 'd');
    EXPECT_EQ(trimmed(defaultLandlordRecord(deep).DestinationBackupFolder), "Backup");
    EXPECT_EQ(trimmed(defaultLandlordRecord(deep.substr(0, 63)).DestinationBackupFolder), deep.substr(0, 63) + "\\Backup");
}

// Byte 80 holds the float 20, and 732 holds the 16-bit value 1. The texts are blank-padded to
// their widths.
TEST(RecordLayout, NewLandlordRecordHasItsDefaultsAndZerosElsewhere) {
    const std::string b = encodeRecord(defaultLandlordRecord("\\home\\landlord"));
    ASSERT_EQ(b.size(), 1800u);
    EXPECT_EQ(b.substr(10, 40), "My Business Name (sample)" + std::string(15, ' '));
    float size = 0;
    std::memcpy(&size, b.data() + 80, 4);
    EXPECT_EQ(size, 20.f);
    EXPECT_EQ(b.substr(84, 10), "false     ");
    EXPECT_EQ(b.substr(618, 15), "INVOICE        ");
    EXPECT_EQ(b.substr(702, 10), "6.1       ");
    EXPECT_EQ(b.substr(712, 5), "yes  ");
    EXPECT_EQ(b.substr(717, 5), "no   ");
    EXPECT_EQ(b.substr(732, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(trimmed(b.substr(804, 70)), "\\home\\landlord\\Backup");
    // Fields that are not set stay zero: the backup drive (a drive means nothing here), the
    // terms, the date order, the tax name, the spares.
    EXPECT_EQ(b.substr(1770, 10), std::string(10, '\0'));
    EXPECT_EQ(b.substr(1476, 15), std::string(15, '\0'));
    EXPECT_EQ(b.substr(727, 5), std::string(5, '\0'));
    EXPECT_EQ(b.substr(1588, 8), std::string(8, '\0'));
    EXPECT_EQ(b.substr(874, 552), std::string(552, '\0'));
    EXPECT_EQ(b.substr(1556, 30), std::string(30, '\0'));

    // PropertyTerm is 15 bytes at 1476, so 20 'P' are cut to 15.
    LandlordRecord r = decodeRecord<LandlordRecord>(b);
    r.PropertyTerm = std::string(20, 'P');
    EXPECT_EQ(encodeRecord(r).substr(1476, 15), std::string(15, 'P'));
}

// A default PropertyRecord is not all zero. Its text ranges are blanks, its numbers are zero, and
// MessageMode at 566 is 1.
TEST(RecordLayout, BlankPropertyRecordHasBlankTextsAndMessageModeOne) {
    const std::string b = encodeRecord(PropertyRecord{});
    EXPECT_EQ(b.substr(0, 510), std::string(510, ' '));
    EXPECT_EQ(b.substr(510, 56), std::string(56, '\0'));
    EXPECT_EQ(b.substr(566, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(b.substr(730, 310), std::string(310, ' '));
    EXPECT_EQ(b.substr(1040, 4), std::string(4, '\0'));
    EXPECT_EQ(b.substr(1139, 2), std::string(2, '\0'));
}

// Texts lose their leading blanks and have quotes escaped. Floats print in their shortest form, so
// 12.3f appears as 12.3. Reserved blocks are left out.
TEST(RecordJson, FieldsByNameTextsTrimmedAmountsShortest) {
    PropertyRecord p;
    p.PropertyId = "  A1";
    p.PropertyName = "Flat \"1\"";
    p.ChargeAmount[1] = 12.3f;
    p.ChargeTaxPct[1] = 10.f;
    const std::string json = recordJson(p);
    EXPECT_NE(json.find("\"PropertyId\":\"A1\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"PropertyName\":\"Flat \\\"1\\\"\""), std::string::npos);
    EXPECT_NE(json.find("\"ChargeAmount\":[0,12.3,0,0,0,0,0]"), std::string::npos);
    EXPECT_NE(json.find("\"MessageMode\":1"), std::string::npos);
    EXPECT_EQ(json.find("SpareBlock"), std::string::npos);
}
