/*
 * Maps the 150-byte supplier record as six texts: five of 20 characters and a 50-character
 * SupplierSpare, which the JSON dump includes as text.
 */
#pragma once
// One supplier: a record of Supplier.dat, 150 bytes.
#include <string>

#include "core/records/Fields.h"

namespace kestrane {

struct SupplierRecord {
    static constexpr std::size_t kSize = 150;

    std::string SupplierName;
    std::string Contact;
    std::string Phone;
    std::string Fax;
    std::string SupplierDesc;
    std::string SupplierSpare;

    template <class V, class Self>
    static void fields(V& v, Self& r) {
        v("SupplierName", 0, 20, r.SupplierName);
        v("Contact", 20, 20, r.Contact);
        v("Phone", 40, 20, r.Phone);
        v("Fax", 60, 20, r.Fax);
        v("SupplierDesc", 80, 20, r.SupplierDesc);
        // Ends at 100 + 50 = 150, the record length.
        v("SupplierSpare", 100, 50, r.SupplierSpare);
    }
};

}  // namespace kestrane
