/*
 * Holds the company record's helpers: the protection and heading checks, and the build of a new
 * company's record. That build decodes an all-NUL buffer through the field list, sets the sample
 * heading, bill and backup defaults, and fits the backup folder to its field width.
 */
#include "core/records/LandlordRecord.h"

#include "core/records/FieldWidth.h"
#include "core/records/RecordCodec.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"

namespace kestrane {

bool LandlordRecord::editingProtected() const {
    // A switch counts only when it holds -1; any other non-zero value leaves the item unprotected.
    for (auto s : ProtectEditing)
        if (s == -1) return true;
    return false;
}

bool headingPlaceChosen(const LandlordRecord& r) {
    return switchOn(r.HeadingLeft) || switchOn(r.HeadingMiddle) || switchOn(r.HeadingRight);
}

LandlordRecord defaultLandlordRecord(const std::string& programFolder) {
    // Decoding zero bytes, rather than default-constructing, leaves unset texts as NUL characters,
    // which the encoder writes back as NULs instead of padding empty texts with spaces; singles
    // and integers read as zero.
    LandlordRecord r = decodeRecord<LandlordRecord>(std::string(LandlordRecord::kSize, '\0'));
    r.LandlordCode = "MyBus";
    // Sets one heading line together with its font, its size and an italic flag held as the text
    // "false".
    auto heading = [](std::string& text, std::string& font, float& size, std::string& italic, const char* t, float s) {
        text = t;
        font = "Arial";
        size = s;
        italic = "false";
    };
    heading(r.HeadingName, r.HeadingNameFont, r.HeadingNameSize, r.HeadingNameItalic, "My Business Name (sample)", 20);
    heading(r.HeadingAddress, r.HeadingAddressFont, r.HeadingAddressSize, r.HeadingAddressItalic,
            "444 1st. Avenue. (sample)", 12);
    heading(r.HeadingOther1, r.HeadingOther1Font, r.HeadingOther1Size, r.HeadingOther1Italic,
            "Oak Harbor, WA...98277 (sample)", 12);
    heading(r.HeadingOther2, r.HeadingOther2Font, r.HeadingOther2Size, r.HeadingOther2Italic,
            "ph: 333.679.2509. (sample)", 10);
    heading(r.HeadingOther3, r.HeadingOther3Font, r.HeadingOther3Size, r.HeadingOther3Italic,
            "email: accounts@mybusiness.example (sample)", 10);
    r.HeadingLeft = kSwitchOn;
    r.HeadingMiddle = r.HeadingRight = kSwitchOff;
    r.BillTitle = "INVOICE";
    r.BillTitleFont = "Arial";
    r.BillTitleSize = 18;
    r.BillTitleItalic = "false";
    r.MoneySymbol = "$";
    r.BillPeriodHeading = "Rental Period";
    r.DataVersion = "6.1";
    r.PostReceiptsNow = "yes";
    r.AlwaysPrintReceipts = "no";
    r.ChargedBy = "Month";
    r.BillCopies = 1;
    r.PasswordOn = 0;
    r.ProtectBilling = r.ProtectReceipts = r.ProtectLedger = r.ProtectExpenses = r.ProtectManager = 0;
    r.ProtectEditing = {0, 0, 0};
    r.SourceBackupFolder = programFolder;
    // The backup folder is kept whole, as a path of this system; one that would not fit its
    // field is kept relative to the program folder. A drive means nothing here: BackupDrive
    // stays blank.
    r.DestinationBackupFolder = programFolder + "\\Backup";
    // Compared in characters with the field's width of 70: a program folder of 64 characters plus
    // \Backup gives 71, so the relative Backup is stored instead; the encoder would otherwise cut
    // off the path's end.
    if (utf8::length(r.DestinationBackupFolder) > fieldWidth(&LandlordRecord::DestinationBackupFolder))
        r.DestinationBackupFolder = "Backup";
    return r;
}

}  // namespace kestrane
