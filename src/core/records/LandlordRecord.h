/*
 * Maps the 1800-byte company record onto named members, in the order fields() lists them; the
 * codec, the layout check and the JSON reader and writer all walk that one list. Heading lines
 * come in groups of text, font, size and italic flag. Switches are 16-bit integers, and Reserved
 * spans keep bytes that no member interprets.
 */
#pragma once
// The company's configuration: record 1 of landlord.dat, 1800 bytes.
#include <array>
#include <cstdint>
#include <string>

#include "core/records/Fields.h"

namespace kestrane {

struct LandlordRecord {
    // Equals the end of the last field, HeadingRight at 1798 + 2.
    static constexpr std::size_t kSize = 1800;

    std::string LandlordCode;
    std::string HeadingName, HeadingNameFont;
    // Point size as a single; defaultLandlordRecord sets 20 for the name, 12 for the address and
    // the first other line, and 10 for the last two.
    float HeadingNameSize = 0;
    std::string HeadingNameItalic;
    std::string HeadingAddress, HeadingAddressFont;
    float HeadingAddressSize = 0;
    std::string HeadingAddressItalic;
    std::string HeadingOther1, HeadingOther1Font;
    float HeadingOther1Size = 0;
    std::string HeadingOther1Italic;
    std::string HeadingOther2, HeadingOther2Font;
    float HeadingOther2Size = 0;
    std::string HeadingOther2Italic;
    std::string HeadingOther3, HeadingOther3Font;
    float HeadingOther3Size = 0;
    std::string HeadingOther3Italic;
    // 104 bytes after the last heading group, kept byte for byte and left out of the JSON dump.
    Reserved SpareHeading;
    // Four bytes kept as read; because it is Reserved, it is never interpreted as a number.
    Reserved SpareNumber;
    std::string BillTitle, BillTitleFont;
    float BillTitleSize = 0;
    std::string BillTitleItalic;
    // Up to 5 characters; a longer symbol is cut when encoded.
    std::string MoneySymbol;
    std::string BillPeriodHeading;
    std::string DataVersion;
    // PostReceiptsNow, AlwaysPrintReceipts and ChargedBy are 5-character texts; the default
    // "Month" fills its field exactly.
    std::string PostReceiptsNow;
    std::string AlwaysPrintReceipts;
    std::string ChargedBy;
    // Not set by defaultLandlordRecord, so a new company's record holds NULs here.
    std::string DateFormat;
    // Stored as a 16-bit integer; a new company's record holds 1.
    std::int16_t BillCopies = 0;
    std::string SourceBackupFolder;
    // Both backup folders are 70 characters wide; defaultLandlordRecord stores a relative folder
    // when the full one would not fit.
    std::string DestinationBackupFolder;
    // 552 bytes kept as read, the largest reserved span of the record.
    Reserved SpareTable;
    std::string SparePicture1;
    std::string PropertyTerm;
    std::string SparePicture2;
    std::string TenantTerm;
    // defaultLandlordRecord clears this switch and the whole Protect group.
    std::int16_t PasswordOn = 0;
    std::string PasswordLevel1;
    std::string PasswordLevel2;
    std::int16_t ProtectBilling = 0;
    std::int16_t ProtectReceipts = 0;
    std::int16_t ProtectLedger = 0;
    std::int16_t ProtectExpenses = 0;
    std::int16_t ProtectManager = 0;
    // Three switches stored back to back at 1580, 1582 and 1584; editingProtected reads all three.
    std::array<std::int16_t, 3> ProtectEditing{};
    std::int16_t HideLedgerNotice = 0;
    std::string TaxDescription;
    std::int16_t NoBackupOnExit = 0;
    std::int16_t AutoBackupOnExit = 0;
    std::int16_t ShowTaxColumn = 0;
    std::int16_t ShowLogo = 0;
    std::int16_t LogoLeft = 0;
    std::int16_t LogoCentre = 0;
    std::int16_t LogoRight = 0;
    std::string LogoFolder;
    // LogoDrive is a text as wide as LogoFolder, 70 characters.
    std::string LogoDrive;
    std::string LogoFile;
    // Never set by defaultLandlordRecord, so it stays NUL characters.
    std::string BackupDrive;
    std::string SpareCode;
    std::int16_t ShowGettingStarted = 0;
    std::int16_t DoubleWindowEnvelopes = 0;
    // The three heading places read by headingPlaceChosen; a new company has only HeadingLeft on.
    std::int16_t HeadingLeft = 0;
    std::int16_t HeadingMiddle = 0;
    std::int16_t HeadingRight = 0;

    // The editing item counts as protected when any of its three switches is on.
    bool editingProtected() const;

    // Each offset is the previous offset plus its width, which checkLayout verifies.
    template <class V, class Self>
    static void fields(V& v, Self& r) {
        v("LandlordCode", 0, 10, r.LandlordCode);
        v("HeadingName", 10, 40, r.HeadingName);
        v("HeadingNameFont", 50, 30, r.HeadingNameFont);
        v("HeadingNameSize", 80, 4, r.HeadingNameSize);
        v("HeadingNameItalic", 84, 10, r.HeadingNameItalic);
        v("HeadingAddress", 94, 60, r.HeadingAddress);
        v("HeadingAddressFont", 154, 30, r.HeadingAddressFont);
        v("HeadingAddressSize", 184, 4, r.HeadingAddressSize);
        v("HeadingAddressItalic", 188, 10, r.HeadingAddressItalic);
        v("HeadingOther1", 198, 60, r.HeadingOther1);
        v("HeadingOther1Font", 258, 30, r.HeadingOther1Font);
        v("HeadingOther1Size", 288, 4, r.HeadingOther1Size);
        v("HeadingOther1Italic", 292, 10, r.HeadingOther1Italic);
        v("HeadingOther2", 302, 60, r.HeadingOther2);
        v("HeadingOther2Font", 362, 30, r.HeadingOther2Font);
        v("HeadingOther2Size", 392, 4, r.HeadingOther2Size);
        v("HeadingOther2Italic", 396, 10, r.HeadingOther2Italic);
        v("HeadingOther3", 406, 60, r.HeadingOther3);
        v("HeadingOther3Font", 466, 30, r.HeadingOther3Font);
        v("HeadingOther3Size", 496, 4, r.HeadingOther3Size);
        v("HeadingOther3Italic", 500, 10, r.HeadingOther3Italic);
        // Reserved spans are visited like any other field, so the layout stays gapless.
        v("SpareHeading", 510, 104, r.SpareHeading);
        v("SpareNumber", 614, 4, r.SpareNumber);
        v("BillTitle", 618, 15, r.BillTitle);
        v("BillTitleFont", 633, 30, r.BillTitleFont);
        v("BillTitleSize", 663, 4, r.BillTitleSize);
        v("BillTitleItalic", 667, 10, r.BillTitleItalic);
        v("MoneySymbol", 677, 5, r.MoneySymbol);
        v("BillPeriodHeading", 682, 20, r.BillPeriodHeading);
        v("DataVersion", 702, 10, r.DataVersion);
        v("PostReceiptsNow", 712, 5, r.PostReceiptsNow);
        v("AlwaysPrintReceipts", 717, 5, r.AlwaysPrintReceipts);
        v("ChargedBy", 722, 5, r.ChargedBy);
        v("DateFormat", 727, 5, r.DateFormat);
        v("BillCopies", 732, 2, r.BillCopies);
        v("SourceBackupFolder", 734, 70, r.SourceBackupFolder);
        v("DestinationBackupFolder", 804, 70, r.DestinationBackupFolder);
        v("SpareTable", 874, 552, r.SpareTable);
        v("SparePicture1", 1426, 50, r.SparePicture1);
        v("PropertyTerm", 1476, 15, r.PropertyTerm);
        v("SparePicture2", 1491, 50, r.SparePicture2);
        v("TenantTerm", 1541, 15, r.TenantTerm);
        v("PasswordOn", 1556, 2, r.PasswordOn);
        v("PasswordLevel1", 1558, 6, r.PasswordLevel1);
        v("PasswordLevel2", 1564, 6, r.PasswordLevel2);
        v("ProtectBilling", 1570, 2, r.ProtectBilling);
        v("ProtectReceipts", 1572, 2, r.ProtectReceipts);
        v("ProtectLedger", 1574, 2, r.ProtectLedger);
        v("ProtectExpenses", 1576, 2, r.ProtectExpenses);
        v("ProtectManager", 1578, 2, r.ProtectManager);
        // Width 2 is per element: the array spans 3 × 2 = 6 bytes, so the next field starts at
        // 1586.
        v("ProtectEditing", 1580, 2, r.ProtectEditing);
        v("HideLedgerNotice", 1586, 2, r.HideLedgerNotice);
        v("TaxDescription", 1588, 8, r.TaxDescription);
        v("NoBackupOnExit", 1596, 2, r.NoBackupOnExit);
        v("AutoBackupOnExit", 1598, 2, r.AutoBackupOnExit);
        v("ShowTaxColumn", 1600, 2, r.ShowTaxColumn);
        v("ShowLogo", 1602, 2, r.ShowLogo);
        v("LogoLeft", 1604, 2, r.LogoLeft);
        v("LogoCentre", 1606, 2, r.LogoCentre);
        v("LogoRight", 1608, 2, r.LogoRight);
        v("LogoFolder", 1610, 70, r.LogoFolder);
        v("LogoDrive", 1680, 70, r.LogoDrive);
        v("LogoFile", 1750, 20, r.LogoFile);
        v("BackupDrive", 1770, 10, r.BackupDrive);
        v("SpareCode", 1780, 10, r.SpareCode);
        v("ShowGettingStarted", 1790, 2, r.ShowGettingStarted);
        v("DoubleWindowEnvelopes", 1792, 2, r.DoubleWindowEnvelopes);
        v("HeadingLeft", 1794, 2, r.HeadingLeft);
        v("HeadingMiddle", 1796, 2, r.HeadingMiddle);
        v("HeadingRight", 1798, 2, r.HeadingRight);
    }
};

// Whether a place for the bill heading is chosen (Print Heading on Left, in Middle or on Right);
// without one the bills carry no name and address.
bool headingPlaceChosen(const LandlordRecord& r);

// The record of a new company: every field not set is zero (texts of NUL characters); the
// bill heading is printed on the left.
// `programFolder` is the stored (backslash) form of the program folder.
LandlordRecord defaultLandlordRecord(const std::string& programFolder);

}  // namespace kestrane
