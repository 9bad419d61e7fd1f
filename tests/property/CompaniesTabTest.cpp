// The companies tab of the main window and the new-company window it opens: the choice kept in
// the settings file, new companies beside the one in use, and companies taken off the list.
#include <gtest/gtest.h>

#include "admin/LandlordEditFrm.h"
#include "core/files/TextFile.h"
#include "property/PropertyEditFrm.h"
#include "store/CompanyService.h"
#include "support/AppFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;
namespace fs = std::filesystem;

namespace {

// SetUp runs the program once so that the MyBus company and the settings file exist. It then
// writes one property so the main window has something to show.
class CompaniesTabTest : public test::AppFixture {
protected:
    void SetUp() override {
        app.start<PropertyEditFrm>();  // the first run makes MyBus
        app.window<PropertyEditFrm>().unload();
        writeRecords<PropertyRecord>("Property.dat", {test::property("A1", "House A")});
    }
    // Further companies beside MyBus, MyBus staying the one in use.
    void addCompanies(const std::vector<std::string>& codes) {
        // Each add must report Done. The settings choice and the session's data folder are set
        // separately, as the next test shows, so both are put back to MyBus.
        for (const auto& code : codes) ASSERT_EQ(CompanyService(session.store).add(code).added, CompanyService::Added::Done);
        CompanyService(session.store).choose("MyBus");
        session.store.setDataFolder("MyBus\\");
    }
    // Selecting the companies tab fills its buttons. Messages raised while showing and switching
    // are cleared so a test sees only its own.
    PropertyEditFrm& open() {
        auto& w = app.window<PropertyEditFrm>();
        w.show();
        w.tabs.setSelectedIndex(PropertyEditFrm::TabCompanies);
        ui.messages = {};
        return w;
    }
    std::vector<std::string> settings() const { return textfile::readLines(dir / "Rprtdata.lst"); }
    // This relies on the DefaultCompany line being the last line of Rprtdata.lst.
    std::string defaultLine() const { return settings().back(); }
    std::vector<std::string> captions(const PropertyEditFrm& w) const {
        std::vector<std::string> out;
        // There are always nine option buttons, and unused ones read "Empty".
        for (const auto& o : w.companies.Option3) out.push_back(o.caption());
        return out;
    }
    // "Add", then in "Manager Info." the code and, once the company is made, `then`.
    void addThroughWindow(PropertyEditFrm& w, const std::string& code, std::function<void(LandlordEditFrm&)> then) {
        // The handler is registered before the click so that it runs when the new-company window
        // opens modally. It types the code and saves, which makes the company, then hands the
        // window to the test.
        ui.onModal<LandlordEditFrm>("LandlordEditFrm", [code, then](LandlordEditFrm& e) {
            e.NewCmpnyTxt.setTextFromUser(code);
            e.SaveCmd.click();
            then(e);
        });
        w.companies.AddCompanyCmd.click();
    }
};

TEST_F(CompaniesTabTest, TheButtonsFollowTheSettingsFileAndTheCompanyInUseIsSelected) {
    addCompanies({"Shop2", "Shop3"});
    auto& w = open();
    // The buttons are filled in the settings file's order, and the slots after the last company
    // stay disabled. While this tab is selected the File and Edit menus are disabled.
    EXPECT_EQ(captions(w), (std::vector<std::string>{"MyBus", "Shop2", "Shop3", "Empty", "Empty", "Empty", "Empty", "Empty", "Empty"}));
    EXPECT_TRUE(w.companies.Option3[0].value());
    EXPECT_TRUE(w.companies.Option3[2].enabled());
    EXPECT_FALSE(w.companies.Option3[3].enabled());
    EXPECT_EQ(w.companies.lblExplain[0].caption(), "Upto 9 separate Companies/Managers may be entered.");
    EXPECT_FALSE(w.menus.fileMenu.enabled());
    EXPECT_FALSE(w.menus.editMenu.enabled());
}

TEST_F(CompaniesTabTest, AChoiceIsKeptAtOnceButTheWindowsStayOnTheirCompanyUntilOk) {
    addCompanies({"Shop2"});
    writeRecords<PropertyRecord>("Property.dat", {test::property("A1", "House A")});
    // Both companies hold the same one property, so the property count alone cannot tell them
    // apart and the company name is checked as well.
    fs::copy_file(myBus("Property.dat"), dir / "Shop2" / "Property.dat", fs::copy_options::overwrite_existing);
    auto& w = open();
    w.companies.Option3[1].click();
    // Clicking a button rewrites the default line at once.
    EXPECT_EQ(defaultLine(), "DefaultCompany=Shop2\\");
    // What the main window shows is still MyBus's, and it writes there.
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    EXPECT_EQ(w.companyName.text(), "MyBus");

    // Closed without "Ok": the next run starts in Shop2.
    w.unload();
    // Showing the window again reads the default line, so it comes up on Shop2 without any "Ok".
    w.show();
    EXPECT_EQ(w.companyName.text(), "Shop2");
    EXPECT_TRUE(w.companies.Option3[1].value());

    // "Ok" opens the chosen company.
    w.tabs.setSelectedIndex(PropertyEditFrm::TabCompanies);
    w.companies.Option3[0].click();
    // "Ok" reloads the main window on the chosen company, here MyBus with its one property.
    w.companies.OkCmd3.click();
    EXPECT_EQ(app.window<PropertyEditFrm>().companyName.text(), "MyBus");
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    EXPECT_EQ(session.properties.count, 1);
}

TEST_F(CompaniesTabTest, AddingShop2KeepsMyBusHeadingsAndOpensShop2WithTheHeadingsTyped) {
    const std::string myBusLandlord = test::readBytes(myBus("landlord.dat"));
    auto& w = open();
    // Once the company is made, the code box is hidden and the headings show Shop2 with the sample
    // landlord name. The typed name is saved into Shop2 only.
    addThroughWindow(w, "Shop2", [](LandlordEditFrm& e) {
        EXPECT_FALSE(e.NewCmpnyFrm.visible());
        EXPECT_EQ(e.headings.CompanyCbo.text(), "Shop2");
        EXPECT_EQ(e.headings.LandlordName.text(), "My Business Name (sample)");
        e.headings.LandlordName.setTextFromUser("Shop Two Lettings");
        e.headings.SaveCmd2.click();
    });
    EXPECT_EQ(test::readBytes(myBus("landlord.dat")), myBusLandlord);
    auto lines = settings();
    // As the second company, Shop2 is written as Company2, and the new folder gets its own
    // landlord, property and tenant files.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Company2=Shop2\\"), lines.end());
    EXPECT_EQ(defaultLine(), "DefaultCompany=Shop2\\");
    EXPECT_EQ(session.store.dataFolder(), "Shop2\\");
    EXPECT_EQ(trimmed(storedLandlord().HeadingName), "Shop Two Lettings");
    auto& reloaded = app.window<PropertyEditFrm>();
    EXPECT_EQ(reloaded.companyName.text(), "Shop2");
    EXPECT_EQ(session.properties.count, 0);
    EXPECT_TRUE(reloaded.companies.Option3[1].value());
    for (const char* file : {"landlord.dat", "Property.dat", "Tenant.dat"}) EXPECT_TRUE(fs::exists(dir / "Shop2" / file)) << file;
}

TEST_F(CompaniesTabTest, CancelAfterMakingACompanyKeepsItInUseWithTheFirstCompanysConfiguration) {
    changeLandlord([](LandlordRecord& r) { r.HeadingName = "Harbour Lettings"; });
    auto& w = open();
    // Closing without saving headings still leaves Shop2 made and in use. Its landlord record
    // carries MyBus's heading as it stood before the add.
    addThroughWindow(w, "Shop2", [](LandlordEditFrm& e) { e.headings.closeButton.click(); });
    EXPECT_EQ(session.store.dataFolder(), "Shop2\\");
    EXPECT_EQ(trimmed(storedLandlord().HeadingName), "Harbour Lettings");
    EXPECT_EQ(app.window<PropertyEditFrm>().companyName.text(), "Shop2");
}

TEST_F(CompaniesTabTest, ACompanyWithoutPropertiesReachesTheCompaniesTabWithoutASave) {
    writeRecords<PropertyRecord>("Property.dat", {});
    auto& w = app.window<PropertyEditFrm>();
    w.show();
    ui.messages = {};
    // A company with no properties opens in adding mode. Leaving that mode for the companies tab
    // asks nothing and writes nothing.
    ASSERT_TRUE(w.adding());
    w.tabs.setSelectedIndex(PropertyEditFrm::TabCompanies);
    EXPECT_EQ(w.tabs.selectedIndex(), PropertyEditFrm::TabCompanies);
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_TRUE(storedProperties().empty());
    // A new property with something typed is still saved, or kept on its tab, first.
    w.tabs.setSelectedIndex(PropertyEditFrm::TabDetails);
    w.details.propertyName.setTextFromUser("House A");
    w.tabs.setSelectedIndex(PropertyEditFrm::TabCompanies);
    EXPECT_EQ(w.tabs.selectedIndex(), PropertyEditFrm::TabDetails);
    EXPECT_FALSE(ui.messages.asked.empty());
}

TEST_F(CompaniesTabTest, FileExitAfterMakingACompanyStillLoadsTheWindowsOnIt) {
    auto& w = open();
    addThroughWindow(w, "Shop2", [](LandlordEditFrm& e) {
        // The exit menu saves the text of the box that has the focus, so the typed address reaches
        // Shop2's landlord file.
        e.headings.LandlordAddr.setFocus();  // the box with the focus is the one open for typing
        e.headings.LandlordAddr.setTextFromUser("1 Quay Street");
        e.mnuExit.click();
    });
    EXPECT_EQ(trimmed(storedLandlord().HeadingAddress), "1 Quay Street");
    EXPECT_EQ(app.window<PropertyEditFrm>().companyName.text(), "Shop2");
}

TEST_F(CompaniesTabTest, AFolderInUseOrACancelledAddChangesNothing) {
    const auto before = settings();
    const std::string myBusLandlord = test::readBytes(myBus("landlord.dat"));
    auto& w = open();
    // "mybus" differs from MyBus only in case and is refused as a folder already in use. The
    // prompt uses OK/Cancel with the critical icon and the second button as default. The code box
    // stays open while the headings and save stay disabled.
    addThroughWindow(w, "mybus", [this](LandlordEditFrm& e) {
        ASSERT_EQ(ui.messages.asked.size(), 1U);
        EXPECT_EQ(ui.messages.asked[0], (forms::Message{CompanyService::FolderInUse, MsgButtons::OKCancel, MsgIcon::Critical, 2}));
        EXPECT_TRUE(e.NewCmpnyFrm.visible());
        // The headings belong to the company in use until a new one is made: nothing to save.
        EXPECT_FALSE(e.headings.Frame6.enabled());
        EXPECT_FALSE(e.mnuSave.enabled());
        e.mnuExit.click();
    });
    // The add is cancelled, so nothing is made for this code. The check below confirms that no
    // folder appears beside the data folder.
    addThroughWindow(w, "../Outside", [](LandlordEditFrm& e) { e.CancelCmd.click(); });
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(test::readBytes(myBus("landlord.dat")), myBusLandlord);
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "Outside"));
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    EXPECT_EQ(w.companyName.text(), "MyBus");
    EXPECT_TRUE(w.loaded());
}

TEST_F(CompaniesTabTest, NineCompaniesAreTheMost) {
    // With MyBus these make nine companies.
    addCompanies({"C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"});
    auto& w = open();
    w.companies.AddCompanyCmd.click();
    // The message text, trailing space included, must match exactly, and the new-company window
    // must not open.
    EXPECT_EQ(ui.messages.asked, (std::vector<forms::Message>{{"Maximum number of Companies exceeded ", MsgButtons::OKCancel, MsgIcon::Critical}}));
    EXPECT_TRUE(ui.formsShown.empty() || ui.formsShown.back().name != "LandlordEditFrm");
}

TEST_F(CompaniesTabTest, RemovingTheThirdOfFiveMovesTheOthersUpAndKeepsItsFiles) {
    addCompanies({"B", "C", "D", "E"});
    test::writeBytes(dir / "C" / "History.dat", "ledger");
    auto& w = open();
    // Removing C takes three answers: Yes to the confirmation, whose default is the second button,
    // then OK to the removal notice and OK to the closing report.
    w.companies.Option3[2].click();
    ui.answer({MsgAnswer::Yes, MsgAnswer::OK, MsgAnswer::OK});
    w.companies.DeleteCmd.click();
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{"Deleting C\\, Are you sure? ",
                                        "This will Remove C\\from the list. The Folder and it's Data will not be deleted.",
                                        "C is off the list. Its folder and files are kept in " + (dir / "C").string() + "."}));
    EXPECT_EQ(ui.messages.asked[0].defaultButton, 2);
    // The companies after C move up one button, the freed fifth button is disabled, and the
    // selection and default line go back to MyBus. C's folder and its files stay on disk.
    EXPECT_EQ(captions(w), (std::vector<std::string>{"MyBus", "B", "D", "E", "Empty", "Empty", "Empty", "Empty", "Empty"}));
    EXPECT_FALSE(w.companies.Option3[4].enabled());
    EXPECT_TRUE(w.companies.Option3[0].value());
    EXPECT_EQ(defaultLine(), "DefaultCompany=MyBus\\");
    EXPECT_EQ(test::readBytes(dir / "C" / "History.dat"), "ledger");
}

TEST_F(CompaniesTabTest, RemoveAnsweredNoOrCancelOrOfTheLastCompanyKeepsTheList) {
    addCompanies({"Shop2"});
    auto& w = open();
    const auto before = settings();
    // Both No to the confirmation and Cancel at the removal notice must leave the settings file
    // exactly as before.
    for (auto answers : {std::vector<MsgAnswer>{MsgAnswer::No}, std::vector<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::Cancel}}) {
        for (auto a : answers) ui.messages.answers.push_back(a);
        w.companies.DeleteCmd.click();
        EXPECT_EQ(settings(), before);
    }
    ui.answer({MsgAnswer::Yes, MsgAnswer::OK, MsgAnswer::OK});
    // MyBus is the selected button after open, so it is the one removed.
    w.companies.DeleteCmd.click();  // MyBus goes; Shop2 is the one left
    ui.messages = {};
    // Removing the last company is refused even after Yes, and Shop2 stays the only code.
    ui.answer({MsgAnswer::Yes, MsgAnswer::OK});
    w.companies.DeleteCmd.click();
    EXPECT_EQ(ui.messages.asked.back(),
              (forms::Message{"Cannot Delete. There MUST be at least 1 Company left in the system.", MsgButtons::OKCancel, MsgIcon::Critical}));
    EXPECT_EQ(CompanyService(session.store).codes(), (std::vector<std::string>{"Shop2"}));
}

TEST_F(CompaniesTabTest, AddAndRemoveAreRefusedWhenEditingIsProtected) {
    addCompanies({"Shop2"});
    changeLandlord([](LandlordRecord& r) { r.ProtectEditing.fill(-1); });
    auto& w = open();
    session.password.inForce = true;
    // Every protect flag is -1, so both buttons are refused with full access. The settings file is
    // left unchanged.
    session.password.fullAccess = true;  // the guard refuses whichever password was given
    const auto before = settings();
    w.companies.AddCompanyCmd.click();
    w.companies.DeleteCmd.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{AccessDenied, AccessDenied}));
    EXPECT_EQ(settings(), before);
}

TEST_F(CompaniesTabTest, TheFontOfAHeadingGoesIntoTheNewCompanyOnly) {
    const std::string myBusLandlord = test::readBytes(myBus("landlord.dat"));
    // The font dialog answer is queued before the window opens and is used by the font menu.
    ui.fonts.answers.push_back(forms::FontChoice{"Courier New", 14, false, true});
    auto& w = open();
    addThroughWindow(w, "Shop2", [](LandlordEditFrm& e) {
        // The font menu applies to the box with the focus, and another heading box is locked
        // meanwhile. Only Shop2's HeadingOther1 font, size and italic flag change, and MyBus's
        // landlord file stays byte for byte the same.
        e.headings.LandlordOther1.setFocus();
        EXPECT_TRUE(e.mnuFont.enabled());
        EXPECT_TRUE(e.headings.LandlordName.locked());
        e.mnuFont.click();
        e.headings.SaveCmd2.click();
    });
    const LandlordRecord shop2 = storedLandlord();
    EXPECT_EQ(trimmed(shop2.HeadingOther1Font), "Courier New");
    EXPECT_EQ(shop2.HeadingOther1Size, 14.0F);
    EXPECT_EQ(trimmed(shop2.HeadingOther1Italic), "True");
    EXPECT_EQ(test::readBytes(myBus("landlord.dat")), myBusLandlord);
}

}  // namespace
