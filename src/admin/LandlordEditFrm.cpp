/*
 * Makes a new company from a typed code and then takes the bill heading lines for it. Form_Load
 * reads the configuration in use into record_, fills the headings panel with sample lines and
 * shows the new-company frame. createCompany asks CompanyService to add the company; on success it
 * sets created_, clears the session's property and tenant state, reads the configuration again and
 * hides the frame. created_ is the shared switch: headingsFollowCompany enables the heading frame
 * and the Save menu only once it is set, writeHeadings refuses without it, and Form_Unload asks
 * for the windows to reload only after it.
 */
#include "admin/LandlordEditFrm.h"

#include "core/platform/FileError.h"
#include "core/records/Fields.h"
#include "store/CompanyService.h"
#include "store/LandlordService.h"

namespace kestrane {

LandlordEditFrm::LandlordEditFrm(App& a) : Window(a, "LandlordEditFrm") {
    setCaption("Manager Info.");
    NewCmpnyFrm.setCaption("New Company");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lblNewCmpny, &NewCmpnyTxt, &SaveCmd, &CancelCmd})
        c->setContainer(&NewCmpnyFrm);
    lblNewCmpny.setCaption("New Company Code");
    NewCmpnyTxt.setToolTip("The new company's folder is named by its code, in the program folder");
    SaveCmd.setCaption("&Save");
    SaveCmd.setDefault(true);
    CancelCmd.setCaption("&Cancel");
    CancelCmd.setToolTip("Make no company and close this window");
    headings.SaveCmd2.setCaption("Save and  &Exit");
    headings.closeButton.setCaption("Ca&ncel");
    lblCode.setCaption("ID Code");
    lblCode.setVisible(false);
    txtLL_CODE.setMaxLength(10);
    txtLL_CODE.setVisible(false);
    mnuFile.setCaption("&File");
    mnuAdd.setCaption("&Add");
    mnuDelete.setCaption("&Delete");
    mnuSave.setCaption("&Save");
    mnuExit.setCaption("&Exit");
    mnuFont.setCaption("F&ont");
    // Adding and deleting are done on the main window's companies tab.
    mnuAdd.setEnabled(false);
    mnuDelete.setEnabled(false);

    SaveCmd.onClick = [this] { createCompany(); };
    CancelCmd.onClick = [this] { unload(); };
    headings.SaveCmd2.onClick = [this] { saveAndExit(); };
    headings.closeButton.onClick = [this] { unload(); };
    mnuSave.onClick = [this] { writeHeadings("mnuSave_Click"); };
    mnuExit.onClick = [this] { saveAndExit(); };
    mnuFont.onClick = [this] { headings.chooseFont(record_); };
    headings.useFontMenu(mnuFont);
}

void LandlordEditFrm::Form_Load() {
    logEntry("Form_Load");
    // The window object is kept for the run, so every opening starts again with no company made
    // and an empty record.
    created_ = false;
    record_ = LandlordRecord{};
    // If the read step fails, record_ keeps the empty record set just above.
    step("Form_Load", [&] { record_ = readLandlord(); });
    // A new company starts with the sample heading lines; the company in use keeps its own.
    const LandlordRecord samples = defaultLandlordRecord("");
    headings.fill(samples);
    headings.showCompany(session.store.companyName());
    txtLL_CODE.setText("");
    NewCmpnyTxt.setText("");
    NewCmpnyFrm.setVisible(true);
    // created_ is false here, so the heading frame and the Save menu start disabled until a
    // company is made.
    headingsFollowCompany();
    NewCmpnyTxt.setFocus();
}

void LandlordEditFrm::Form_Unload(bool& /*cancel*/) {
    // The windows show the company they were loaded on: after a new one, they load afresh.
    if (created_) session.reloadWindows = true;
}

void LandlordEditFrm::headingsFollowCompany() {
    headings.Frame6.setEnabled(created_);
    headings.closeButton.setEnabled(true);
    mnuSave.setEnabled(created_);
    mnuExit.setEnabled(true);
}

void LandlordEditFrm::createCompany() {
    // Leading and trailing spaces are dropped before the code goes to the service.
    const std::string code = trimmed(NewCmpnyTxt.text());
    CompanyService companies(session.store);
    CompanyService::AddOutcome outcome;
    // A failure thrown by add is caught and logged by failureOf; outcome is then not filled in, so
    // the method returns before the switch reads it.
    const auto failure = failureOf(session.log, operation("SaveCmd_Click"), [&] { outcome = companies.add(code); });
    if (failure) {
        tell("The company " + code + " could not be made (" + *failure + "). Nothing was changed.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return;
    }
    // Only Done goes on. Every other outcome shows the service's message and leaves created_
    // false, so the frame stays open for another code; Refused and FolderInUse also put the focus
    // back in the code box, Full does not.
    switch (outcome.added) {
        case CompanyService::Added::Done: break;
        case CompanyService::Added::Refused:
            tell(outcome.message, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
            NewCmpnyTxt.setFocus();
            return;
        case CompanyService::Added::FolderInUse:
            tell(outcome.message, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2);
            NewCmpnyTxt.setFocus();
            return;
        case CompanyService::Added::Full:
            tell(outcome.message, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical);
            return;
    }
    created_ = true;
    // Nothing loaded for the previous company, properties or tenant position, is carried over to
    // the new one.
    session.properties = {};
    session.tenants.count = 0;
    session.tenants.current = 0;
    // The new company's configuration, as it was given, takes the heading lines typed here.
    step("SaveCmd_Click", [&] { record_ = readLandlord(); });
    NewCmpnyFrm.setVisible(false);
    headings.showCompany(session.store.companyName());
    headingsFollowCompany();
    headings.LandlordName.setFocus();
}

bool LandlordEditFrm::writeHeadings(std::string_view routine) {
    // The Save menu is already disabled before a company is made, but this check also covers
    // callers that reach here another way.
    if (!created_) return false;
    if (boxRefused(headings.textProblem())) return false;
    headings.save(record_);
    // The code comes from the hidden code box, which Form_Load empties.
    record_.LandlordCode = txtLL_CODE.text();
    // True only when the write step succeeds; otherwise the person is told and false is returned.
    if (step(routine, [&] { writeLandlord(record_); })) return true;
    tell("The heading lines could not be written to the configuration of " + session.store.companyName() + "; see KT.log.",
         forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    return false;
}

void LandlordEditFrm::saveAndExit() {
    // With no company made, exit just closes. With one, a failed write keeps the window open so
    // the typed heading lines are not lost.
    if (created_ && !writeHeadings("SaveCmd2_Click")) return;
    unload();
}

}  // namespace kestrane
