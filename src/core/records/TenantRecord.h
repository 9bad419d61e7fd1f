/*
 * The fixed layout of one tenant record: each text field named with its byte offset and width,
 * handed to a visitor that reads or writes it.
 */
#pragma once
// One tenant: a record of Tenant.dat, 995 bytes.
#include <array>
#include <string>

#include "core/records/Fields.h"

namespace kestrane {

struct TenantRecord {
    static constexpr std::size_t kSize = 995;

    std::string TenantCode;
    std::string TenantName;
    std::string Address1, Address2, Address3;
    std::string Postcode;
    std::string Phone, Fax, Contact, ContactPhone, Mobile;
    std::string Bond;
    std::array<std::string, 11> UserLabel;
    std::array<std::string, 11> UserData;

    // Self is a template parameter, so one field list serves both a const record and one being
    // filled.
    template <class V, class Self>
    static void fields(V& v, Self& r) {
        v("TenantCode", 0, 20, r.TenantCode);
        v("TenantName", 20, 40, r.TenantName);
        v("Address1", 60, 40, r.Address1);
        v("Address2", 100, 40, r.Address2);
        v("Address3", 140, 20, r.Address3);
        v("Postcode", 160, 10, r.Postcode);
        v("Phone", 170, 20, r.Phone);
        v("Fax", 190, 20, r.Fax);
        v("Contact", 210, 20, r.Contact);
        v("ContactPhone", 230, 20, r.ContactPhone);
        v("Mobile", 250, 20, r.Mobile);
        v("Bond", 270, 10, r.Bond);
        // The width of an array field is per entry: 11 labels of 25 bytes run from 280 to 555,
        // where UserData begins, and its 11 entries of 40 bytes end at 995, which is kSize.
        v("UserLabel", 280, 25, r.UserLabel);
        v("UserData", 555, 40, r.UserData);
    }
};

}  // namespace kestrane
