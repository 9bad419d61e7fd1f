#pragma once
// The main window: the property editor and the hub of the program. It shows one property at a
// time on four tabs, pages through the properties, lists the due reminders and opens every
// other window from its toolbar and menus.
#include <array>
#include <string>

#include "app/PropertyRecords.h"
#include "app/Window.h"
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"
#include "property/ChargesTab.h"
#include "property/CompaniesTab.h"
#include "property/DetailsTab.h"
#include "property/GettingStartedPanel.h"
#include "property/MainMenus.h"
#include "property/PropertyTabHost.h"
#include "property/ReminderPanel.h"
#include "property/RentalTab.h"
#include "property/SetupWizard.h"
#include "property/SortFrame.h"

namespace kestrane {

class PropertyEditFrm : public Window, public PropertyTabHost {
    // Before the tabs, which use it.
    PropertyRecords properties_{*this};

public:
    explicit PropertyEditFrm(App& a);

    forms::TabStrip tabs{*this, "SSTab1"};
    forms::CommandButton previousButton{*this, "cmdPrevious"};
    forms::CommandButton nextButton{*this, "cmdNext"};
    forms::CommandButton previousOnRental{*this, "CmdPrevious2"};
    forms::CommandButton nextOnRental{*this, "CmdNext2"};
    forms::TextBox position{*this, "txtPAGE_NO"};
    forms::Label companyLabel{*this, "CurrentCompanyLbl"};
    forms::TextBox companyName{*this, "CompanyNameTxt"};

    MainMenus menus{*this};
    DetailsTab details{*this, *this};
    RentalTab rental{*this, *this};
    ChargesTab charges{*this, *this};
    CompaniesTab companies{*this};
    SortFrame sort{*this};
    ReminderPanel reminders{*this};
    GettingStartedPanel gettingStarted{*this};
    SetupWizard wizard{*this};

    void fillTab(int tab);
    // What a save came to: written; denied by the password guard (nothing a person can mend
    // on this tab); or refused by a check of the boxes, which stay as typed.
    enum class SaveOutcome { Saved, Denied, Refused };
    // Saves a tab with all its checks and messages.
    SaveOutcome saveTab(int tab);

    // "Change/Write Message" and "&Property Message": the property-message window.
    void openPropertyMessage() override;
    void openTenantEditor(const std::optional<std::string>& newTenantCode) override;
    // The property-message window wrote a message: the rental tab shows it and saves, when it
    // shows that property (its save writes the message box into the property it shows).
    void propertyMessageWritten(int property, const std::string& message);
    // "More.......": the property information window.
    void openPropertyInfo() override;

    // The window as its tabs see it.
    PropertyRecords& properties() override { return properties_; }
    bool adding() const override { return adding_; }
    void setAdding(bool adding) override { adding_ = adding; }
    int shownProperty(Tab tab) const override { return shown_[static_cast<std::size_t>(tab)]; }
    void setShownProperty(Tab tab, int property) override { shown_[static_cast<std::size_t>(tab)] = property; }
    bool editingProtected() override;
    bool editingRefused() override;
    Tab selectedTab() const override { return static_cast<Tab>(tabs.selectedIndex()); }
    void selectTab(Tab tab) override { tabs.setSelectedIndex(tab); }
    void enableAllTabs() override;
    void showPosition() override;
    void showPropertyOnAllTabs(int property) override;
    bool changeCheck(Tab tab) override;
    void askForChanges(Tab tab, const std::vector<bool>& differing, bool firstNoEnds) override;
    void clearRentalBoxesForNewProperty() override { rental.clearForNewProperty(); }
    std::string shownTenantCode() const override { return details.tenantCode.text(); }
    bool saveDetailsThroughPicture() override { return details.saveThroughPicture(); }
    bool tenantLookUpPaused() const override { return wizard.frame.visible(); }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void useTerms(const LandlordRecord& landlord);
    void page(int step);
    void tabClicked();
    // Saves the tab being left; false when the person must stay on it to mend what was refused.
    bool leaveTab(int tab, int to);
    int differencesOn(int tab) const;
    // "Save Changes ?": Yes saves that tab; No is remembered until the next Yes. Returns
    // whether the answer was Yes.
    bool askSaveChanges(Tab tab);

    bool adding_ = false;
    int lastTab_ = 0;
    bool lastAnswerNo_ = false;
    bool lastSaveRefused_ = false;
    bool returningToTab_ = false;
    std::array<int, 3> shown_{};
};

}  // namespace kestrane
