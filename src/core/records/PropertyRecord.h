/*
 * Maps the 1791-byte property record, whose charges are kept in parallel arrays indexed by slot.
 * Each array reserves all seven slots in the file, so slot 0 takes space though unused. A new
 * property's defaults come from member initializers, not from zero bytes.
 */
#pragma once
// One rental property: a record of Property.dat, 1791 bytes.
#include <array>
#include <cstdint>
#include <string>

#include "core/records/Fields.h"

namespace kestrane {

struct PropertyRecord {
    static constexpr std::size_t kSize = 1791;
    // Charge slots: 0 is never used, 1..3 are the permanent charges, 4..6 the one-time ones.
    static constexpr int kSlots = 7;
    static constexpr int FirstOneTimeSlot = 4;
    static constexpr int LastOneTimeSlot = 6;

    std::string TenantCode;
    std::string PropertyId;
    // Two 10-character codes stored back to back from offset 20 to 40.
    std::array<std::string, 2> SpareCodes;
    std::string PropertyName;
    std::string Address1, Address2, Address3;
    std::string LeaseStart, LeaseEnd, ReviewDate;
    std::string PaymentDue;
    // Seven 40-character descriptions: 7 × 40 = 280 bytes, from 230 to 510.
    std::array<std::string, kSlots> ChargeDesc;
    // One single per slot: slot 3's amount sits at 510 + 3 × 4 = 522.
    std::array<float, kSlots> ChargeAmount{};
    std::array<float, kSlots> ChargeTaxPct{};
    std::int16_t MessageMode = 1;  // 1: next bill only, 2: every bill
    std::string PropertyMessage;
    std::string LateFeeApplies;    // "yes" / "no"
    std::string LateFeeEveryDays;  // non-blank: the periodic rule
    // Kept as text of up to 6 characters, not as a number.
    std::string LateFeeAmount;     // as typed
    std::string PicturePath;
    // Twelve texts (310 bytes) and two integers; a new property has blanks and zeros.
    Reserved SpareBlock{std::string(310, ' ') + std::string(4, '\0')};
    std::string PropertyDescription;
    std::string CommencingRent;
    std::string LateFeeDueDay;  // "1st." .. "31st."
    std::int16_t LateFeeEnabled = 0;
    std::string SpareText;
    // Nine pairs of 30-character texts: labels from 1151 to 1421, data from 1421 to 1691.
    std::array<std::string, 9> UserLabel;
    std::array<std::string, 9> UserData;
    std::string SpareTail;

    template <class V, class Self>
    static void fields(V& v, Self& r) {
        v("TenantCode", 0, 10, r.TenantCode);
        v("PropertyId", 10, 10, r.PropertyId);
        v("SpareCodes", 20, 10, r.SpareCodes);
        v("PropertyName", 40, 40, r.PropertyName);
        v("Address1", 80, 40, r.Address1);
        v("Address2", 120, 40, r.Address2);
        v("Address3", 160, 20, r.Address3);
        v("LeaseStart", 180, 10, r.LeaseStart);
        v("LeaseEnd", 190, 10, r.LeaseEnd);
        v("ReviewDate", 200, 10, r.ReviewDate);
        v("PaymentDue", 210, 20, r.PaymentDue);
        v("ChargeDesc", 230, 40, r.ChargeDesc);
        v("ChargeAmount", 510, 4, r.ChargeAmount);
        v("ChargeTaxPct", 538, 4, r.ChargeTaxPct);
        v("MessageMode", 566, 2, r.MessageMode);
        v("PropertyMessage", 568, 100, r.PropertyMessage);
        v("LateFeeApplies", 668, 3, r.LateFeeApplies);
        v("LateFeeEveryDays", 671, 3, r.LateFeeEveryDays);
        v("LateFeeAmount", 674, 6, r.LateFeeAmount);
        v("PicturePath", 680, 50, r.PicturePath);
        v("SpareBlock", 730, 314, r.SpareBlock);
        v("PropertyDescription", 1044, 80, r.PropertyDescription);
        v("CommencingRent", 1124, 10, r.CommencingRent);
        v("LateFeeDueDay", 1134, 5, r.LateFeeDueDay);
        v("LateFeeEnabled", 1139, 2, r.LateFeeEnabled);
        v("SpareText", 1141, 10, r.SpareText);
        v("UserLabel", 1151, 30, r.UserLabel);
        v("UserData", 1421, 30, r.UserData);
        // SpareTail ends at 1691 + 100 = 1791, the record length.
        v("SpareTail", 1691, 100, r.SpareTail);
    }
};

}  // namespace kestrane
