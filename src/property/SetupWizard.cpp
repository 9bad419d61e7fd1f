/*
 * Runs the setup wizard as a numbered step counter. Each "Next" click increments `step_`, and
 * `perform` shows the hint and focus for that number; some steps rewind or jump the counter. Step
 * 3 copies and clears the company, step 8 saves the first property, and steps 9 to 17 take up to
 * three permanent charges. `waitForTenant` then sets `session.wizard` flags so that
 * `TenantWizardSteps` runs in the tenant editor and a fresh load of the main window resumes at
 * `ResumeStep`. `cancel` and step 26 clear those flags again.
 */
#include "property/SetupWizard.h"

#include "app/StartupWindows.h"
#include "property/PropertyEditFrm.h"
#include "property/SetupClearing.h"
#include "property/TenantFrm.h"

namespace kestrane {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;
using Tab = PropertyTabHost::Tab;

namespace {
// The routine name under which the copying and clearing failures are logged.
constexpr const char* kRoutine = "SWNextCmd_Click";
constexpr const char* kAnotherCharge = "is there another Permanent Charge eg:Rates,Taxes etc?";
}  // namespace

SetupWizard::SetupWizard(PropertyEditFrm& w) : form(w), w_(w) {
    // Both frames start hidden; `start` shows the first one.
    for (forms::Frame* f : {&frame, &chargesFrame}) f->setVisible(false);
    for (forms::Control* c : {static_cast<forms::Control*>(&hint), static_cast<forms::Control*>(&nextButton),
                              static_cast<forms::Control*>(&cancelButton)})
        c->setContainer(&frame);
    for (forms::Control* c : {static_cast<forms::Control*>(&chargesHint), static_cast<forms::Control*>(&chargesNextButton),
                              static_cast<forms::Control*>(&chargesCancelButton)})
        c->setContainer(&chargesFrame);
    // The buttons of both frames share `next` and `cancel`, so a single `step_` counter runs
    // across the two frames.
    for (forms::CommandButton* b : {&nextButton, &chargesNextButton}) {
        b->setCaption("Next");
        b->onClick = [this] { next(); };
    }
    for (forms::CommandButton* b : {&cancelButton, &chargesCancelButton}) {
        b->setCaption("Cancel");
        b->onClick = [this] { cancel(); };
    }
}

void SetupWizard::start() {
    w_.session.store.closeAll();
    // A wizard begun again begins afresh: nothing of an earlier one waits for a load.
    w_.session.wizard.resume = false;
    w_.session.wizard.tenantActive = false;
    // The hints stand on the first tab.
    if (w_.selectedTab() != PropertyTabHost::TabDetails) w_.selectTab(PropertyTabHost::TabDetails);
    chargesFrame.setVisible(false);
    frame.setVisible(true);
    hint.setCaption("I will now help you Setup your first property in Kestrane......");
    // Starting at 1 means the first "Next" performs step 2, the notice about clearing.
    step_ = 1;
}

// The counter moves before `perform`, so a step that must repeat sets `step_` one below itself:
// step 3 failing sets 2, and the next click performs 3 again.
void SetupWizard::next() { perform(++step_); }

void SetupWizard::cancel() {
    frame.setVisible(false);
    chargesFrame.setVisible(false);
    w_.session.wizard.tenantActive = false;
    w_.session.wizard.resume = false;
}

// Only a wizard that called `waitForTenant` resumes here.
void SetupWizard::resumeIfWaiting() {
    if (!w_.session.wizard.resume) return;
    frame.setVisible(true);
    // Set to 22 so that `next` performs step 23.
    step_ = ResumeStep - 1;
    next();
}

// Empties the "tenant" placeholder set at step 8, so the person types the code of the tenant just
// entered.
void SetupWizard::tenantEntered() {
    chargesHint.setCaption("Click the \"Property Details\" tab.");
    w_.details.tenantCode.setText("");
}

// `resume` makes the next load of the main window go on at step 23, and `tenantActive` makes the
// tenant editor start its own steps when it loads.
void SetupWizard::waitForTenant() {
    w_.session.wizard.resume = true;
    w_.session.wizard.tenantActive = true;
    w_.saveTab(Tab::TabCharges);
}

// The tenant editor's frame is hidden only when that window is loaded.
void SetupWizard::hideFrames() {
    frame.setVisible(false);
    chargesFrame.setVisible(false);
    auto& tenantEditor = w_.app.window<TenantFrm>();
    if (tenantEditor.loaded()) tenantEditor.wizard.frame.setVisible(false);
}

// `kept_` comes in as the folder named at step 2. `keepFiles` may pick another folder, and its
// result is stored back so that later messages name the folder that really holds the copies.
bool SetupWizard::clearCompany() {
    Session& session = w_.session;
    const std::string company = session.store.companyName();
    SetupClearing clearing(session.store);
    session.store.closeAll();
    // Nothing is deleted before every file has its copy.
    const auto notCopied = failureOf(session.log, w_.operation(kRoutine),
                                     [&] { kept_ = clearing.keepFiles(kept_, session.clock.now()); });
    // When `keepFiles` throws, the assignment never happens, so `kept_` still names the planned
    // folder.
    if (notCopied) {
        w_.tell("The files of " + company + " could not be copied into the folder \"" + kept_.filename().string() + "\" (" +
                    *notCopied + "). Nothing was cleared; the files of " + company + " are as they were.",
                MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    // The tenant count is zeroed and the window reloaded even after a partial failure, since some
    // files may already be gone.
    const auto notCleared = failureOf(session.log, w_.operation(kRoutine), [&] { clearing.clearFiles(); });
    session.tenants.count = 0;
    w_.app.loadAfresh(w_, w_.app.window<ClosingMessagefrm>());
    if (notCleared) {
        w_.tell("Not every file of " + company + " could be cleared (" + *notCleared +
                    "). A copy of all of them is in the folder \"" + kept_.filename().string() + "\".",
                MsgButtons::OK, MsgIcon::Exclamation);
        // A failed clearing ends the wizard. The hidden frame then keeps step 3 in `perform` from
        // rewinding to 2.
        cancel();
        return false;
    }
    return true;
}

// With Yes, `step_` is left as it is, so the next click performs 13 or 16 for that charge's
// amount. With No, `step_` becomes 22, and the next click, or a resumed load, performs step 23.
void SetupWizard::askForAnotherCharge(int step) {
    w_.saveTab(Tab::TabCharges);
    if (w_.tell(kAnotherCharge, MsgButtons::YesNo, MsgIcon::Critical, 2) == MsgAnswer::Yes) {
        // Step 12 follows the first charge, and step 15 follows the second.
        if (step == 12) {
            chargesHint.setCaption(
                "Enter a description for the next \"Permanent Charge\", eg: Rates, Taxes etc. Then click \"Next\".");
            w_.charges.permanent2.setFocus();
        } else {
            chargesHint.setCaption(
                "Enter a description for the next \"Permanent Charge\", eg: Rubbish Surcharge etc. Then click \"Next\".");
            w_.charges.permanent3.setFocus();
        }
        return;
    }
    chargesHint.setCaption(step == 12 ? "Click \"Save\" then Click the \"Tenants\" button to enter Tenant info."
                                      : "Click \"Update and Save\" then Click \"Tenants\" button to enter Tenant info.");
    step_ = 22;
    waitForTenant();
}

void SetupWizard::perform(int step) {
    auto& details = w_.details;
    auto& charges = w_.charges;
    switch (step) {
        case 2:
            // The folder name is worked out from the current time and shown to the person; the
            // folder itself is only made at step 3.
            kept_ = SetupClearing(w_.session.store).keptFolder(w_.session.clock.now());
            hint.setCaption("In order to setup a New System, I will Clear the Properties currently recorded."
                            " Every file of " + w_.session.store.companyName() + " is copied first into the folder \"" +
                            kept_.filename().string() + "\" in the program folder.");
            if (w_.session.wizard.fromPanel) w_.gettingStarted.frame.setVisible(false);
            break;
        case 3:
            if (!clearCompany()) {
                // A copy failure leaves the frame visible and rewinds, so the copy can be retried.
                // A clearing failure has already cancelled, which hides the frame, so `step_`
                // stays 3.
                if (frame.visible()) step_ = 2;  // "Next" tries again
                return;
            }
            // Shown again after the window has loaded afresh on the empty company.
            frame.setVisible(true);
            hint.setCaption("Enter a unique \"Property Code\" to represent this Property. [eg: property1 or unit3 etc.]");
            w_.gettingStarted.frame.setVisible(false);
            break;
        case 4:
            hint.setCaption("Enter a \"Property Name\" to represent this Property. eg: \"Cnr.Shop or Unit3 etc.\"");
            details.propertyName.setFocus();
            break;
        case 5:
            hint.setCaption("Enter an \"Address1\" for this Property. eg: Ajax Apartments");
            details.address1.setFocus();
            break;
        case 6:
            hint.setCaption("Enter an \"Address2\" for this Property. eg: 21 Johns Road. (may be left blank)");
            details.address2.setFocus();
            break;
        case 7:
            hint.setCaption("Enter a \"Suburb\" for this Property. eg: Thistown. (may be left blank)");
            details.address3.setFocus();
            break;
        case 8:
            details.tenantCode.setText("tenant");
            // A save that a check refused keeps the wizard here: the person mends the boxes and
            // clicks "Next" again.
            if (w_.saveTab(Tab::TabDetails) != PropertyEditFrm::SaveOutcome::Saved) {
                step_ = 7;
                return;
            }
            // The new property is on file now: its other tabs show it, and the payment-due text
            // goes into it.
            w_.fillTab(Tab::TabRental);
            w_.rental.paymentDue.setText("1st of the Month");
            // The result of the rental save is not checked.
            w_.saveTab(Tab::TabRental);
            w_.fillTab(Tab::TabCharges);
            hint.setCaption("Click 'Save'. You must now enter the Rental and other charges for this property. Click the "
                            "\"Charges\" tab to show the Charges screen, then click \"Next\"");
            chargesFrame.setVisible(true);
            charges.permanent1.setFocus();
            break;
        case 9:
            hint.setCaption("Type the Tenant Code previously saved, into the \"Tenant Code\" box. This will link the "
                            "Property to the Tenant.");
            chargesHint.setCaption("Enter a description for \"1st. Permanent Charge\", eg: Rent. Then click \"Next\"");
            charges.permanent1.setFocus();
            break;
        case 10:
            chargesHint.setCaption("Enter the Charge amount. Then click \"Next\"");
            charges.amount1.setFocus();
            break;
        case 11:
            chargesHint.setCaption("Enter the Tax % if applicable. Then click \"Next\"");
            charges.taxPercent1.setFocus();
            break;
        case 12:
        case 15:
            askForAnotherCharge(step);
            break;
        case 13:
        case 16:
            chargesHint.setCaption("Enter the Charge amount. Then click \"Next\".");
            (step == 13 ? charges.amount2 : charges.amount3).setFocus();
            break;
        case 14:
        case 17:
            chargesHint.setCaption("Enter the Tax % if applicable. Then click \"Next\".");
            (step == 14 ? charges.taxPercent2 : charges.taxPercent3).setFocus();
            // The third charge is the last one. Jumping to 21 makes the next click perform 22, and
            // the charges tab is saved now.
            if (step == 17) {
                step_ = 21;
                w_.saveTab(Tab::TabCharges);
            }
            break;
        // Reached from step 17's jump; the wizard starts waiting for the tenant editor.
        case 22:
            waitForTenant();
            chargesHint.setCaption("Click \"Update and Save\" then Click the \"Tenants\" button to enter Tenant info.");
            break;
        // Usually reached through `resumeIfWaiting` when the main window loads again after the
        // tenant was entered.
        case 23:
            chargesHint.setCaption("You now need to link this Property to the Tenant. Click the \"Property Details\" tab.");
            hint.setCaption("Click 'Save'. You have successfully entered the important info. for the first Property and "
                            "Tenant.");
            chargesFrame.setVisible(false);
            break;
        case 24:
            // Saves the details tab, which by now holds the tenant code that links the property.
            w_.saveTab(Tab::TabDetails);
            hint.setCaption("if there is an Outstanding amount for this Property, it should be entered in the \"One Time "
                            "Charge\" on the \"Charges\" tab.");
            chargesFrame.setVisible(false);
            break;
        case 25:
            hint.setCaption("You can now proceed to enter the rest of your properties and Tenants. Click \"Next\" then the "
                            "\"+\" button.");
            break;
        // The end: neither window waits any more, and every wizard frame is hidden, the tenant
        // editor's included.
        case 26:
            w_.session.wizard.resume = false;
            w_.session.wizard.tenantActive = false;
            hideFrames();
            break;
        // Numbers with no case change nothing, for example step 27 after the wizard has finished.
        default:
            break;
    }
}

// The cancel button starts hidden. When shown and clicked, it clears only `resume` and unloads the
// tenant editor.
TenantWizardSteps::TenantWizardSteps(TenantFrm& w) : form(w), w_(w) {
    frame.setVisible(false);
    for (forms::Control* c : {static_cast<forms::Control*>(&hint), static_cast<forms::Control*>(&nextButton),
                              static_cast<forms::Control*>(&cancelButton)})
        c->setContainer(&frame);
    nextButton.setCaption("Next");
    cancelButton.setCaption("Cancel");
    cancelButton.setVisible(false);
    nextButton.onClick = [this] { perform(++step_); };
    cancelButton.onClick = [this] {
        w_.session.wizard.resume = false;
        w_.unload();
    };
}

// The counter is reset on every load. The steps run only while the main wizard has set
// `tenantActive`, and they start at step 1, which begins an add.
void TenantWizardSteps::loaded() {
    step_ = 0;
    if (!w_.session.wizard.tenantActive) return;
    frame.setVisible(true);
    perform(++step_);
}

void TenantWizardSteps::perform(int step) {
    switch (step) {
        case 1:
            hint.setCaption("Tenant Info will now be entered. Input a \"Tenant Code\" to represent this Tenant, "
                            "(eg: smith or ajax etc.)");
            w_.add();
            break;
        case 2:
            hint.setCaption("Input the \"Tenant Name\" to represent this Tenant, (eg: Mr.J.Smith or Ajax Fasteners etc.)");
            w_.name.setFocus();
            break;
        case 3:
            hint.setCaption("Input the \"Mailing Address1\" for this Tenant, (eg: 65 Watson Parade etc.)");
            w_.address1.setFocus();
            break;
        case 4:
            hint.setCaption("Input the \"Mailing Address2\" for this Tenant, (may be left blank if not reqd.)");
            w_.address2.setFocus();
            break;
        case 5:
            hint.setCaption("Input the \"Suburb\" for this Tenant.");
            w_.address3.setFocus();
            break;
        case 6:
            hint.setCaption("Input the \"Postcode\" (Zip) for this Tenant.");
            w_.postcode.setFocus();
            break;
        // The last step hides "Next", then tells the main window, if it is loaded, to send the
        // person back to link the tenant.
        case 7: {
            hint.setCaption("One more thing to do. Note the \"Tenant Code\" you entered. This has to be entered later, "
                            "into the Property screen. Click \"Save\" then Click \"Exit\".");
            nextButton.setVisible(false);
            auto& main = w_.app.window<PropertyEditFrm>();
            if (main.loaded()) main.wizard.tenantEntered();
            break;
        }
        default:
            break;
    }
}

}  // namespace kestrane
