/*
 * Runs the companies tab of the property window. fill reads the company places and the company in
 * use from CompanyService and sets the nine option buttons from them. choose keeps a newly picked
 * company, add opens the landlord editor for a new one, remove takes the chosen company off the
 * list, and Ok loads the windows afresh. chosen_ is the shared state: fill sets it, choose changes
 * it only after the service has kept the choice, and remove acts on it.
 */
#include "property/CompaniesTab.h"

#include "admin/LandlordEditFrm.h"
#include "app/StartupWindows.h"
#include "core/platform/FileSystem.h"
#include "property/PropertyEditFrm.h"
#include "store/CompanyService.h"

namespace kestrane {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

CompaniesTab::CompaniesTab(PropertyEditFrm& w) : form(w), w_(w) {
    lblSelectCompany.setCaption("Select Default Company");
    // Each button starts disabled with the Empty caption until fill gives it a place.
    for (auto& option : Option3) {
        option.setContainer(&CompaniesFrm);
        option.setCaption(Empty);
        option.setEnabled(false);
    }
    AddCompanyCmd.setCaption("Add");
    AddCompanyCmd.setToolTip("Make a new company with a folder of its own");
    DeleteCmd.setCaption("Remove");
    DeleteCmd.setToolTip("Take the chosen company off the list; its folder and files are kept");
    OkCmd3.setCaption("Ok");
    OkCmd3.setToolTip("Open the chosen company");
    lblExplain[0].setCaption("Upto 9 separate Companies/Managers may be entered.");
    lblExplain[1].setCaption("This allows you to manage separate Properties and Tenants etc. for each Company");
    lblExplain[2].setCaption("To Add a New Company, Click \"Add\" and fill in the details.");
    for (auto& label : lblExplain) label.setContainer(&ExplainFrm);

    // Each handler captures its own index, so a click on button 3 calls choose(3).
    for (int i = 0; i < Option3.size(); ++i) Option3[i].onClick = [this, i] { choose(i); };
    AddCompanyCmd.onClick = [this] { add(); };
    DeleteCmd.onClick = [this] { remove(); };
    OkCmd3.onClick = [this] { apply(); };
}

void CompaniesTab::fill() {
    std::array<std::string, companies::MaxCompanies> places{};
    std::optional<std::string> inUse;
    w_.step("Form_Load", [&] {
        CompanyService list(w_.session.store);
        places = list.places();
        inUse = list.current();
    });
    // When no company is recorded as in use, the store's own company is taken.
    chosen_ = inUse.value_or(w_.session.store.companyName());
    for (int i = 0; i < Option3.size(); ++i) {
        const std::string& place = places[static_cast<std::size_t>(i)];
        const bool used = !place.empty();
        // An empty place shows Empty and cannot be chosen.
        Option3[i].setCaption(used ? place : Empty);
        Option3[i].setEnabled(used);
        // A button whose place is not chosen_ is cleared only if it was set.
        if (used && place == chosen_) Option3[i].setValue(true);
        else if (Option3[i].value()) Option3[i].setValue(false);
    }
}

void CompaniesTab::choose(int index) {
    const std::string code = Option3[index].caption();
    // A disabled button, or the company already chosen, does nothing. When the service fails,
    // chosen_ keeps its old value.
    if (!Option3[index].enabled() || code == chosen_) return;
    if (w_.step("Option3_GotFocus", [&] { CompanyService(w_.session.store).choose(code); })) {
        chosen_ = code;
        return;
    }
    w_.tell("The choice of " + code + " could not be kept in " + SettingsFile::Name + "; see KT.log.", MsgButtons::OK,
            MsgIcon::Exclamation);
}

void CompaniesTab::add() {
    if (w_.editingRefused()) return;
    std::size_t count = 0;
    // If the list cannot be read, count stays 0 and the add goes on.
    w_.step("AddCompanyCmd_Click", [&] { count = CompanyService(w_.session.store).codes().size(); });
    if (count >= static_cast<std::size_t>(companies::MaxCompanies)) {
        w_.tell(CompanyService::TooMany, MsgButtons::OKCancel, MsgIcon::Critical);
        return;
    }
    w_.app.window<LandlordEditFrm>().show(forms::ShowMode::Modal);
    // A new company is the one in use: every window is loaded afresh on it.
    if (std::exchange(w_.session.reloadWindows, false)) w_.app.loadAfresh(w_, w_.app.window<ClosingMessagefrm>());
}

void CompaniesTab::remove() {
    if (w_.editingRefused()) return;
    const std::string folder = companies::folderOf(chosen_);
    // Answering No to the first question ends the removal before the second one is asked.
    if (w_.tell("Deleting " + folder + ", Are you sure? ", MsgButtons::YesNo, MsgIcon::Critical, 2) != MsgAnswer::Yes) return;
    // A person who cancels here keeps the company on the list.
    if (w_.tell("This will Remove " + folder + "from the list. The Folder and it's Data will not be deleted.",
                MsgButtons::OKCancel) != MsgAnswer::OK)
        return;
    CompanyService::Removed removed = CompanyService::Removed::NotListed;
    // When the service call fails, the tab is not refilled and chosen_ still names the company.
    if (!w_.step("DeleteCmd_Click", [&] { removed = CompanyService(w_.session.store).remove(chosen_); })) {
        w_.tell("The company " + chosen_ + " could not be taken off the list; see KT.log.", MsgButtons::OK,
                MsgIcon::Exclamation);
        return;
    }
    // When the service answers LastOne, only its message is shown and the tab is not refilled.
    if (removed == CompanyService::Removed::LastOne) {
        w_.tell(CompanyService::LastOne, MsgButtons::OKCancel, MsgIcon::Critical);
        return;
    }
    // The folder is looked up before fill, while chosen_ still names the removed company; fill may
    // replace chosen_.
    const std::string kept = fsys::findInFolder(w_.session.store.programFolder(), chosen_).string();
    fill();
    // NotListed still refills the tab but shows no message.
    if (removed == CompanyService::Removed::Done)
        w_.tell(companies::codeOf(folder) + " is off the list. Its folder and files are kept in " + kept + ".",
                MsgButtons::OK, MsgIcon::Information);
}

// Loads every window afresh on the company the settings name, which choose has already written.
void CompaniesTab::apply() { w_.app.loadAfresh(w_, w_.app.window<ClosingMessagefrm>()); }

}  // namespace kestrane
