/*
 * Runs the supplier list window. The constructor binds the name combo and four text boxes to
 * SupplierRecord fields and wires up the buttons. Form_Load sorts the suppliers, and reopen
 * refills the names and locks the boxes. Choosing a name finds its record by trimmed name, and
 * record_ keeps its 1-based position. Save writes at record_, or after the last supplier while
 * adding_, and merges when another supplier has the name. Each rename it makes is recorded in
 * renames_ for nameNow.
 */
#include "expenses/VendorList.h"


namespace kestrane {

VendorList::VendorList(App& a) : Window(a, "VendorList"), suppliers_(a.session.store, a.session.dateForm) {
    setCaption("Supplier List");
    heading.setCaption("Suppliers");
    vendorLabel.setCaption("Vendor");
    contactLabel.setCaption("Contact");
    phoneLabel.setCaption("Phone");
    faxLabel.setCaption("Fax");
    descLabel.setCaption("Description");
    using S = SupplierRecord;
    // A supplier is shown by choosing its name: the name box is saved but never filled.
    bindings_.box(vendor, nullptr, [](S& r, const std::string& name) { r.SupplierName = name; }, nullptr)
        .named(vendorLabel)
        .text(contact, &S::Contact)
        .named(contactLabel)
        .text(phone, &S::Phone)
        .named(phoneLabel)
        .text(fax, &S::Fax)
        .named(faxLabel)
        .text(desc, &S::SupplierDesc)
        .named(descLabel);
    editButton.setCaption("&Edit");
    addButton.setCaption("&Add");
    saveButton.setCaption("&Save");
    deleteButton.setCaption("&Delete");
    exitButton.setCaption("E&xit");

    vendor.onClick = [this] { showSupplier(); };
    editButton.onClick = [this] { setEditable(true); };
    // Add empties the name and fills the boxes from an empty record, then unlocks them; adding_
    // makes save write a new supplier after the last one.
    addButton.onClick = [this] {
        adding_ = true;
        vendor.setText("");
        bindings_.fill(SupplierRecord{});
        setEditable(true);
        vendor.setFocus();
    };
    saveButton.onClick = [this] { save(); };
    deleteButton.onClick = [this] { remove(); };
    exitButton.onClick = [this] { unload(); };
}

void VendorList::Form_Load() {
    logEntry("Form_Load");
    // Cleared on each load, so nameNow only follows renames made since this load.
    renames_.clear();
    step("Form_Load", [&] { suppliers_.sortSuppliers(); });
    reopen();
}

void VendorList::reopen() {
    adding_ = false;
    setEditable(false);
    vendor.clear();
    std::vector<std::string> names;
    step("Form_Load", [&] { names = suppliers_.supplierNames(); });
    for (const auto& name : names) vendor.addItem(name);
    // With no suppliers nothing is selected, so showSupplier is called directly to fill the boxes
    // from an empty record.
    if (vendor.listCount() > 0) vendor.setListIndex(0);
    else showSupplier();
}

void VendorList::showSupplier() {
    std::vector<SupplierRecord> all;
    step("cboVendor_Click", [&] { all = suppliers_.suppliers(); });
    // No match leaves record_ at the count + 1 and the boxes empty; with 3 suppliers and an
    // unknown name, record_ is 4.
    record_ = static_cast<int>(all.size()) + 1;
    SupplierRecord shown;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (trimmed(all[i].SupplierName) == trimmed(vendor.text())) {
            record_ = static_cast<int>(i) + 1;
            shown = all[i];
            break;
        }
    bindings_.fill(shown);
}

void VendorList::setEditable(bool editable) {
    for (forms::TextBox* box : {&contact, &phone, &fax, &desc}) box->setLocked(!editable);
    vendor.setStyle(editable ? forms::ComboStyle::DropDownCombo : forms::ComboStyle::DropDownList);
    saveButton.setEnabled(editable);
}

void VendorList::save() {
    logEntry("SaveCmd_Click");
    if (trimmed(vendor.text()).empty()) {
        tell("Type the supplier's name first.");
        return;
    }
    if (boxRefused(bindings_.textProblem())) return;
    SupplierRecord s;
    bindings_.save(s);
    std::vector<SupplierRecord> all;
    int other = 0;
    step("SaveCmd_Click", [&] {
        all = suppliers_.suppliers();
        other = suppliers_.otherSupplierNamed(s.SupplierName, adding_ ? 0 : record_);
    });
    const int count = static_cast<int>(all.size());
    // n is the 1-based slot written: the count + 1 when adding, else record_. was is the trimmed
    // name stored there, empty for a new slot. With 5 suppliers and adding, n is 6 and was is "".
    const int n = adding_ ? count + 1 : record_;
    const std::string was = n <= count ? trimmed(all[static_cast<std::size_t>(n - 1)].SupplierName) : std::string();
    // Two suppliers of one name could no longer be told apart (a delete removes both): the
    // person merges them, or corrects the name typed.
    if (other > 0 && tell("Another supplier is already named \"" + trimmed(all[static_cast<std::size_t>(other - 1)].SupplierName) +
                              "\". Merge the two into one supplier?",
                          forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2) != forms::MsgAnswer::Yes)
        return;
    const bool written = step("SaveCmd_Click", [&] {
        if (other > 0) suppliers_.mergeSupplier(n, s);
        else suppliers_.saveSupplier(n, s);
    });
    if (!written)
        tell("The supplier was not saved: Supplier.dat could not be written.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
    // The name is taken before reopen clears and refills the combo, then looked up so the saved
    // supplier is selected again; at is -1 when it is not found.
    const int at = [&] {
        const std::string name = storedSupplierName(vendor.text());
        reopen();
        return vendor.findItem(name);
    }();
    if (at >= 0) vendor.setListIndex(at);
    // A rename is recorded only when the write succeeded, the slot already had a name, the
    // supplier was found again and its name differs.
    if (written && !was.empty() && at >= 0 && vendor.text() != was) renames_.emplace_back(was, vendor.text());
}

// Renames are applied in order, so chains follow through: renaming A to B and then B to C maps A
// to C.
std::string VendorList::nameNow(const std::string& name) const {
    std::string now = trimmed(name);
    for (const auto& [before, after] : renames_)
        if (now == before) now = after;
    return now;
}

void VendorList::remove() {
    logEntry("DeleteCmd_Click");
    const std::string name = trimmed(vendor.text());
    if (name.empty()) return;
    if (tell("Are you sure?", forms::MsgButtons::YesNo, forms::MsgIcon::Critical, 2) != forms::MsgAnswer::Yes) return;
    // step returns false when the removal fails; the list is refilled either way.
    if (!step("DeleteCmd_Click", [&] { suppliers_.removeSuppliersNamed(name); }))
        tell("The supplier was not deleted: Supplier.dat could not be written. It is as it was.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
    reopen();
}

}  // namespace kestrane
