/*
 * Maps a ledger line as texts around five singles at offsets 60 to 79. The Spare singles are read
 * and written like the others, so they survive a rewrite.
 */
#pragma once
// One ledger line: a record of History.dat and history.old, 170 bytes.
#include <string>

#include "core/records/Fields.h"

namespace kestrane {

struct HistoryRecord {
    static constexpr std::size_t kSize = 170;

    std::string PropId;
    std::string TenantId;
    std::string EntryDate;  // short date form
    std::string Description;
    float Charges = 0;
    float Spare1 = 0;
    float Tax = 0;
    float Receipts = 0;
    float Spare2 = 0;
    std::string Ref;
    std::string Filler;

    template <class V, class Self>
    static void fields(V& v, Self& r) {
        v("PropId", 0, 10, r.PropId);
        v("TenantId", 10, 10, r.TenantId);
        v("EntryDate", 20, 10, r.EntryDate);
        v("Description", 30, 30, r.Description);
        v("Charges", 60, 4, r.Charges);
        v("Spare1", 64, 4, r.Spare1);
        v("Tax", 68, 4, r.Tax);
        v("Receipts", 72, 4, r.Receipts);
        v("Spare2", 76, 4, r.Spare2);
        v("Ref", 80, 16, r.Ref);
        // Filler is a text, not Reserved, so it appears in the JSON dump and is padded with spaces
        // when encoded; it closes the record at 96 + 74 = 170.
        v("Filler", 96, 74, r.Filler);
    }
};

}  // namespace kestrane
