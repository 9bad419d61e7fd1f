/*
 * Edits the tenant file one record at a time. `bindings_` maps the boxes to `TenantRecord` fields,
 * `session.tenants` holds the current record number and count, and `adding_` marks a new tenant
 * not yet on file. `showing_` is raised whenever the code fills boxes or lists, so the change and
 * click handlers ignore those fills. A save checks the text, the required boxes and duplicates,
 * then writes or appends and reshows. Paging, choosing from a list, cancelling, deleting and
 * sorting all end an unsaved add first through `endAdd`.
 */
#include "property/TenantFrm.h"

#include <algorithm>

#include "admin/Guard.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"
#include "property/Comments.h"
#include "property/TenantDefinedFrm.h"
#include "property/TenantSortOptions.h"

namespace kestrane {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

TenantFrm::TenantFrm(App& a) : Window(a, "TenantFrm") {
    setCaption("Tenants");
    setSize(760, 560);
    // Each box is bound to its record field and named by its label, which `textProblem` can use
    // when reporting a box.
    bindings_.text(code, &TenantRecord::TenantCode).named(codeLabel)
        .text(name, &TenantRecord::TenantName).named(nameLabel)
        .text(address1, &TenantRecord::Address1).named(address1Label)
        .text(address2, &TenantRecord::Address2).named(address2Label)
        .text(address3, &TenantRecord::Address3).named(address3Label)
        .text(postcode, &TenantRecord::Postcode).named(postcodeLabel)
        .text(phone, &TenantRecord::Phone).named(phoneLabel)
        .text(mobile, &TenantRecord::Mobile).named(mobileLabel)
        .text(contact, &TenantRecord::Contact).named(contactLabel)
        .text(contactPhone, &TenantRecord::ContactPhone).named(contactPhoneLabel)
        .text(fax, &TenantRecord::Fax).named(faxLabel)
        .text(bond, &TenantRecord::Bond).named(bondLabel);

    codeLabel.setCaption("Tenant Code");
    code.setToolTip("Tenant Code cannot be changed. Delete this Tenant or Add a new Tenant.");
    nameLabel.setCaption("Tenant Name");
    address1Label.setCaption("Mail Address 1");
    address1.setToolTip("Tenant Mail Address");
    address2Label.setCaption("Mail Address 2");
    address3Label.setCaption("Mail Address 3");
    address3.setToolTip("Tenant Suburb");
    postcodeLabel.setCaption("Zip Code");
    postcode.setToolTip("Mailing Postcode (Zip Code)");
    phoneLabel.setCaption("Phone");
    phone.setToolTip("Tenant Phone Number");
    mobileLabel.setCaption("Mobile (Cell)");
    mobile.setToolTip("Mobile Phone Number");
    contactLabel.setCaption("Contact");
    contact.setToolTip("Contact Name");
    contactPhoneLabel.setCaption("Contact Phone");
    faxLabel.setCaption("Fax");
    bondLabel.setCaption("Bond/Deposit");
    bond.setToolTip("Amount held for Bond etc.");
    commentsLabel.setCaption("Comments");
    comments.setMultiLine(true);
    rentsLabel.setCaption("Rents");
    position.setLocked(true);
    essentialNote.setCaption("* Essential");
    addButton.setCaption("+");
    addButton.setToolTip("Add a New Tenant");
    deleteButton.setCaption("-");
    deleteButton.setToolTip("Delete this Tenant");
    previousButton.setCaption("<<");
    previousButton.setToolTip("Previous Tenant");
    nextButton.setCaption(">>");
    nextButton.setToolTip("Next Tenant");
    saveButton.setCaption("&Save");
    cancelButton.setCaption("&Cancel");
    exitButton.setCaption("&Exit");
    moreButton.setCaption("&More......");
    fileMenu.setCaption("&File");
    exitItem.setCaption("&Exit");
    editMenu.setCaption("&Edit");
    addItem.setCaption("&Add");
    deleteItem.setCaption("&Delete");
    sortItem.setCaption("&Sort");

    addButton.onClick = [this] { add(); };
    addItem.onClick = [this] { add(); };
    deleteButton.onClick = [this] { remove(); };
    deleteItem.onClick = [this] { remove(); };
    sortItem.onClick = [this] { sort(); };
    previousButton.onClick = [this] { page(-1); };
    nextButton.onClick = [this] { page(+1); };
    saveButton.onClick = [this] { save(); };
    cancelButton.onClick = [this] { cancel(); };
    exitButton.onClick = [this] { unload(); };
    exitItem.onClick = [this] { unload(); };
    // The tenant-info window is shown modally and unloaded once it closes, so each opening loads
    // afresh for the tenant shown then.
    moreButton.onClick = [this] {
        auto& info = app.window<TenantDefinedFrm>();
        info.show(forms::ShowMode::Modal);
        info.unload();
    };
    code.onClick = [this] { codeChosen(); };
    code.onChange = [this] { codeTyped(); };
    name.onClick = [this] { nameChosen(); };
    name.onGotFocus = [this] { nameEntered(); };
}

void TenantFrm::Form_Load() {
    logEntry("Form_Load");
    adding_ = false;
    newInfo_ = Info{};
    progress.setVisible(false);
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    // Editing protected: nothing here may write, the "+" and "-" buttons included.
    editingProtected_ = guard::refusedWithoutFullAccess(session.password, guard::editingSwitch(landlord));
    for (forms::Control* c : std::initializer_list<forms::Control*>{&editMenu, &saveButton, &addButton, &deleteButton})
        c->setEnabled(!editingProtected_);

    session.tenants.count = tenants_.count("Form_Load");
    refillLists();
    // An empty file opens straight into an add.
    if (session.tenants.count == 0) {
        showEmpty();
        setAdding(true);
    } else {
        // The code still in the box from an earlier load selects that tenant again; when it is not
        // found, record 1 is shown.
        const int found = tenants_.findByCode(code.text(), "Form_Load");
        showTenant(found > 0 ? found : 1);
    }
    // `std::exchange` takes the preset code and leaves none behind, so it starts exactly one add.
    if (const auto preset = std::exchange(session.tenants.presetCode, std::nullopt)) {
        add();
        code.setText(std::string(utf8::left(trimmed(*preset), CodeLength)));
        name.setFocus();
    }
    // Runs last, so the wizard's step 1 `add` comes after the record has been shown.
    wizard.loaded();
}

void TenantFrm::setAdding(bool adding) {
    adding_ = adding;
    // While adding, the person saves or cancels before leaving; an empty editor can always be left.
    exitButton.setEnabled(!adding || session.tenants.count == 0);
}

void TenantFrm::refillLists() {
    showing_ = true;
    // The click handler is moved off while a list is refilled, so `setListIndex(0)` cannot fire
    // `codeChosen` or `nameChosen`; it is put back afterwards.
    for (auto [list, items] : {std::pair{&code, tenants_.codes("RefillLists")}, std::pair{&name, tenants_.names("RefillLists")}}) {
        auto keepClick = std::move(list->onClick);
        list->clear();
        for (const auto& item : items) list->addItem(item);
        if (list->listCount() > 0) list->setListIndex(0);
        list->onClick = std::move(keepClick);
    }
    showing_ = false;
}

void TenantFrm::showTenant(int n) {
    auto& current = session.tenants;
    // Never below 1. The upper end is left to callers, which clamp to the count.
    current.current = std::max(n, 1);
    previousButton.setEnabled(current.current > 1);
    nextButton.setEnabled(current.current < current.count);
    const TenantRecord r = tenants_.read(current.current, "ShowRecord");
    showing_ = true;
    bindings_.fill(r);
    rentedProperty.setCaption(tenants_.rentedProperty(r.TenantCode, "ShowRecord"));
    position.setText("Record " + plainNumber(current.current) + " of " + plainNumber(current.count));
    step("ShowComments", [&] { comments.setText(showComments(session.store, TenantCommentsFile, trimmed(r.TenantCode))); });
    showing_ = false;
}

void TenantFrm::clearBoxes() {
    showing_ = true;
    bindings_.fill(TenantRecord{});
    comments.setText("");
    rentedProperty.setCaption("");
    showing_ = false;
}

void TenantFrm::showEmpty() {
    clearBoxes();
    showing_ = true;
    // Shows "Record 0 of n", with both paging buttons off.
    position.setText("Record " + plainNumber(0) + " of " + plainNumber(session.tenants.count));
    previousButton.setEnabled(false);
    nextButton.setEnabled(false);
    showing_ = false;
}

void TenantFrm::add() {
    if (editingProtected_) return;
    const bool none = session.tenants.count == 0;
    // Read before `clearBoxes` wipes the code box.
    const std::string kept = code.text();
    setAdding(true);
    newInfo_ = Info{};
    // The position and the paging buttons stay with the tenant shown before: the new one is
    // not counted before its first save.
    clearBoxes();
    // With no tenant at all the code typed so far stays: typing into the empty editor starts an add.
    if (none) {
        showing_ = true;
        code.setText(kept);
        showing_ = false;
    }
    code.setFocus();
}

void TenantFrm::endAdd() {
    // An add that was not saved leaves nothing behind: the new tenant was never in the file.
    if (session.tenants.count > 0) setAdding(false);
}

void TenantFrm::page(int stepBy) {
    const auto& current = session.tenants;
    if (current.count == 0) return;
    endAdd();
    // Clamped to the file, so "<<" on record 1 stays on 1 and ">>" on the last record stays there.
    showTenant(std::clamp(current.current + stepBy, 1, current.count));
    code.setFocus();
}

void TenantFrm::codeChosen() {
    if (showing_ || code.listIndex() < 0) return;
    const int n = tenants_.findByCode(code.item(code.listIndex()), code.routine("Click"));
    // A chosen item that no longer matches a record does nothing.
    if (n == 0) return;
    endAdd();
    showTenant(n);
}

void TenantFrm::nameChosen() {
    if (showing_ || name.listIndex() < 0) return;
    const int n = tenants_.findByName(name.item(name.listIndex()), name.routine("Click"));
    if (n == 0) return;
    endAdd();
    showTenant(n);
}

void TenantFrm::codeTyped() {
    // During an add the code box is free to type in.
    if (showing_ || adding_) return;
    // An existing tenant's code cannot be changed: typing shows the tenant again. Typing into
    // an empty editor starts an add.
    if (session.tenants.count == 0) {
        add();
        return;
    }
    // Reshowing the record puts the stored code back over what was typed.
    showTenant(session.tenants.current);
}

void TenantFrm::nameEntered() {
    // Runs when the name box gets focus and trims an over-long code to `CodeLength` characters.
    // The answer to the message is not used.
    if (utf8::length(trimmed(code.text())) <= static_cast<std::size_t>(CodeLength)) return;
    tell("Maximum length of Tenant Code is 8. You can re-enter if required", MsgButtons::OKCancel, MsgIcon::Critical);
    code.setText(std::string(utf8::left(trimmed(code.text()), CodeLength)));
}

bool TenantFrm::boxesRefused() {
    const std::string c = trimmed(code.text());
    // Compares the first byte of the trimmed code. The accepted range 65 to 122 runs from 'A' to
    // 'z' in ASCII, so "smith" (115) passes and "1unit" (49) is refused.
    const auto first = c.empty() ? 0 : static_cast<unsigned char>(c[0]);
    const char* refusal = c.empty()                       ? "Can't Save without a Tenant Code"
                          : first < 65 || first > 122     ? "ERROR !   Tenant Code MUST Start with a Letter"
                          : trimmed(name.text()).empty()     ? "Can't Save without a Tenant Name"
                          : trimmed(address1.text()).empty() ? "Can't Save without a Mail Address"
                          : trimmed(address3.text()).empty() ? "Can't Save without a Suburb"
                                                             : nullptr;
    if (refusal == nullptr) return false;
    tell(refusal);
    return true;
}

// Reads every record and refuses on the first other record that has the same trimmed code, or
// failing that the same trimmed name. A property code is refused as well. `target` is the record
// being edited and is skipped; 0 skips none, which is the case for an add.
bool TenantFrm::duplicateRefused(int target) {
    const std::string c = trimmed(code.text());
    const std::string n = trimmed(name.text());
    const auto all = [&] {
        std::vector<TenantRecord> out;
        const int count = tenants_.count(saveButton.routine("Click"));
        for (int i = 1; i <= count; ++i) out.push_back(tenants_.read(i, saveButton.routine("Click")));
        return out;
    }();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (static_cast<int>(i) + 1 == target) continue;
        if (trimmed(all[i].TenantCode) == c) {
            tell("Illegal Tenant Code, already in use or Blank. ");
            return true;
        }
        if (trimmed(all[i].TenantName) == n) {
            tell("Illegal Tenant Name, already in use or Blank.");
            return true;
        }
    }
    if (tenants_.isPropertyCode(c, saveButton.routine("Click"))) {
        tell("Illegal Code - ALREADY IN USE as Property Code. Select another code.");
        return true;
    }
    return false;
}

bool TenantFrm::save() {
    if (editingProtected_) return false;
    auto& current = session.tenants;
    showing_ = true;
    // The code is cut to its stored length before any check, so duplicates are compared as they
    // will be stored.
    code.setText(std::string(utf8::left(code.text(), CodeLength)));
    showing_ = false;
    // Codes are compared as they will be stored, so text the file cannot hold goes first.
    if (boxRefused(bindings_.textProblem()) ||
        boxRefused(textProblem(commentsLabel.boxName(), comments.text(), TextLines::Several)))
        return false;
    if (boxesRefused()) return false;
    // With an empty file the save is always an append, even if `adding_` was lowered.
    if (current.count == 0) setAdding(true);
    // A refused save leaves the boxes as typed (and an add going on).
    const int target = adding_ ? 0 : current.current;
    if (duplicateRefused(target)) return false;

    // An edit starts from the record on file, so fields without a box keep their values. An add
    // starts from an empty record.
    std::optional<TenantRecord> fresh = adding_ ? TenantRecord{} : tenants_.readToChange(target, saveButton.routine("Click"));
    if (!fresh) return false;
    TenantRecord r = *fresh;
    bindings_.save(r);
    if (adding_) {
        // The tenant-info pairs typed for the new tenant; an existing tenant keeps the ones on
        // file, which the tenant-info window saves itself.
        for (std::size_t i = 0; i < InfoRows; ++i) {
            r.UserLabel[i] = std::string(utf8::left(newInfo_.labels[i], fieldWidth(&TenantRecord::UserLabel)));
            r.UserData[i] = std::string(utf8::left(newInfo_.data[i], fieldWidth(&TenantRecord::UserData)));
        }
        const int n = tenants_.append(r, saveButton.routine("Click"));
        // The append returns the new record's number, 0 on failure. That number is taken as both
        // the new count and the current record.
        if (n == 0) return false;
        current.count = n;
        current.current = n;
    } else if (!tenants_.write(target, r, saveButton.routine("Click"))) {
        return false;
    }
    // A new tenant given the code of a deleted one takes over its comments unless it brings its own.
    if (!(adding_ && trimmed(comments.text()).empty()))
        changeStep(saveButton.routine("Click"), "The comments were not saved; comments.dat is as it was.",
                   [&] { saveTenantComments(session.store, trimmed(r.TenantCode), comments.text()); });
    // The add ends only after everything was written; each earlier return leaves the boxes and the
    // add as they were.
    setAdding(false);
    newInfo_ = Info{};
    refillLists();
    showTenant(current.current);
    return true;
}

void TenantFrm::cancel() {
    endAdd();
    if (session.tenants.count == 0) {
        showEmpty();
        return;
    }
    showTenant(session.tenants.current);
}

void TenantFrm::remove() {
    if (editingProtected_) return;
    auto& current = session.tenants;
    // The new tenant is not on file yet, so deleting it only ends the add.
    if (adding_) {
        // The new tenant is not on file yet: deleting it ends the add.
        if (tell("Delete this Tenant?", MsgButtons::YesNo, MsgIcon::None, 2) == MsgAnswer::Yes) cancel();
        else code.setFocus();
        return;
    }
    if (current.count == 0) return;
    if (tell("Delete this Tenant?", MsgButtons::YesNo, MsgIcon::None, 2) != MsgAnswer::Yes) {
        code.setFocus();
        return;
    }
    const TenantRecord shown = tenants_.read(current.current, deleteButton.routine("Click"));
    // Uses the code of the record being deleted, read before the delete.
    tenants_.removeOldCommentFile(shown.TenantCode, deleteButton.routine("Click"));
    if (!tenants_.remove(current.current, deleteButton.routine("Click"))) return;
    current.count = tenants_.count(deleteButton.routine("Click"));
    refillLists();
    if (current.count == 0) {
        showEmpty();
        setAdding(true);
        return;
    }
    // Stays on the same number when possible; deleting record 5 of 5 shows record 4.
    showTenant(std::min(current.current, current.count));
}

bool TenantFrm::addTyped() const {
    // True only while adding, when some bound box differs from an empty record or comments were
    // typed.
    return adding_ && (bindings_.differences(TenantRecord{}) > 0 || !trimmed(comments.text()).empty());
}

void TenantFrm::sort() {
    if (editingProtected_) return;
    auto& current = session.tenants;
    auto& options = app.window<TenantSortOptions>();
    options.show(forms::ShowMode::Modal);
    // The chosen key is read before `unload` discards the options window.
    const auto key = options.byCode() ? TenantFile::SortKey::TenantCode : TenantFile::SortKey::TenantName;
    options.unload();
    // A new tenant typed but not saved is saved or let go before the tenants move, as the main
    // window does before its sort; a save that is refused keeps it, and nothing is sorted.
    if (current.count > 0 && addTyped() &&
        tell("Save Changes ?", MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes && !save())
        return;
    endAdd();
    // The code of the shown tenant is taken before the sort renumbers the records.
    const std::string shownCode = current.count > 0 ? trimmed(tenants_.read(current.current, sortItem.routine("Click")).TenantCode) : "";
    progress.setValue(0);
    progress.setVisible(true);
    tenants_.sort(
        key,
        [this](int done, int total) {
            // A total of 0 still gives the bar a range of 1, and `done` never passes the top of
            // the range.
            progress.setRange(0, std::max(total, 1));
            progress.setValue(std::min(done, std::max(total, 1)));
        },
        sortItem.routine("Click"));
    progress.setVisible(false);
    refillLists();
    // The record numbers moved: the tenant shown is found again by its code.
    if (current.count == 0) return;
    // When the code is not found again, record 1 is shown.
    const int n = tenants_.findByCode(shownCode, sortItem.routine("Click"));
    showTenant(n > 0 ? n : 1);
}

}  // namespace kestrane
