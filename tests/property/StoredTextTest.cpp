// Text that the data files cannot hold, typed into the main window's tabs and the message and
// info windows: refused with a message naming the box and the character, and nothing written.
#include <gtest/gtest.h>

#include <functional>

#include "core/platform/FileSystem.h"
#include "property/GlobalEditFrm.h"
#include "property/PropertyDefinedFrm.h"
#include "property/PropertyEditFrm.h"
#include "property/frmChangeMessage.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;

namespace {

// Builds the exact refusal text for a box and a character, the character given again as its code
// point written "U+" and four hex digits.
std::string cannotStore(const std::string& box, const std::string& character, const std::string& code) {
    return "The box \"" + box + "\" holds \"" + character + "\" (" + code +
           "), a character the data files cannot store. Type it another way or leave it out. Nothing was saved.";
}
// Refusal text for a single-line box that holds a line break.
std::string lineBreak(const std::string& box) {
    return "The box \"" + box + "\" holds a line break, but it takes one line only. Nothing was saved.";
}

// One parameter case: what names the test instance, person drives the windows, message is the one
// message expected.
struct Case {
    std::string what;
    std::function<void(forms::ScriptedUi&, PropertyEditFrm&)> person;
    std::string message;
};

class StoredText : public test::MainWindowFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Two properties on file, so the main window opens with a record to edit.
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1", "T1"), property("B2", "Unit 2", "T2")});
    }
    // Every file that a save of these windows writes, as it stands.
    std::vector<std::string> files() {
        std::vector<std::string> out;
        // Every file these windows' saves may write; a missing one is recorded as "(none)", so
        // creating it counts as a change too.
        for (const char* name : {"Property.dat", "Global.dat", "RentalComments.dat", "descriptions.dat"})
            out.push_back(std::filesystem::exists(myBus(name)) ? test::readBytes(myBus(name)) : "(none)");
        return out;
    }
};

}  // namespace

// Each case must raise exactly its one message and leave every file byte for byte as it was.
TEST_P(StoredText, IsRefusedNamingTheBoxAndNothingIsWritten) {
    auto& w = open();
    const auto before = files();
    GetParam().person(ui, w);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StoredText,
    ::testing::Values(
        Case{"PropertyCode",
             [](forms::ScriptedUi&, PropertyEditFrm& w) {
                 // The code is set directly rather than typed, so the check must run at save time,
                 // not only on the user's typing.
                 w.details.code.setText("A\u0141");
                 w.details.saveButton.click();
             },
             cannotStore("Property Code", "\u0141", "U+0141")},
        Case{"PropertyName",
             [](forms::ScriptedUi&, PropertyEditFrm& w) {
                 w.details.propertyName.setTextFromUser("Unit \u017B");
                 w.details.saveButton.click();
             },
             cannotStore("Property Name", "\u017B", "U+017B")},
        Case{"Description",
             [](forms::ScriptedUi&, PropertyEditFrm& w) {
                 // The description takes line breaks, so only the refused character is reported,
                 // not the CRLF before it.
                 w.details.description.setTextFromUser("Flat\r\n\u65E5");
                 w.details.saveButton.click();
             },
             cannotStore("Property Description", "\u65E5", "U+65E5")},
        Case{"AddressLineBreak",
             [](forms::ScriptedUi&, PropertyEditFrm& w) {
                 // Address1 takes one line only, so a line break is refused on its own account.
                 w.details.address1.setTextFromUser("1 Main\r\nSt");
                 w.details.saveButton.click();
             },
             lineBreak("Address1")},
        Case{"PaymentDue",
             [](forms::ScriptedUi&, PropertyEditFrm& w) {
                 w.tabs.userSelect(PropertyEditFrm::TabRental);
                 w.rental.paymentDue.setTextFromUser("1st \u0141");
                 w.rental.saveButton.click();
             },
             cannotStore("Payment Due by", "\u0141", "U+0141")},
        Case{"RentalComments",
             [](forms::ScriptedUi&, PropertyEditFrm& w) {
                 w.tabs.userSelect(PropertyEditFrm::TabRental);
                 // Rental comments keep their line breaks; only the character is reported.
                 w.rental.comments.setTextFromUser("Fence fixed\r\n\u65E5");
                 w.rental.saveButton.click();
             },
             cannotStore("Comments", "\u65E5", "U+65E5")},
        Case{"ChargeDescription",
             [](forms::ScriptedUi&, PropertyEditFrm& w) {
                 w.tabs.userSelect(PropertyEditFrm::TabCharges);
                 w.charges.permanent1.setTextFromUser("Rent \u017B");
                 w.charges.saveButton.click();
             },
             cannotStore("Description of charge 1", "\u017B", "U+017B")},
        Case{"GlobalMessage",
             [](forms::ScriptedUi& ui, PropertyEditFrm& w) {
                 // The handler is registered before the menu click that shows the window modally,
                 // and then runs inside that click.
                 ui.onModal<GlobalEditFrm>("GlobalEditFrm", [](GlobalEditFrm& f) {
                     f.message.setTextFromUser("Merry \u0141");
                     f.saveButton.click();
                     f.exitButton.click();
                 });
                 w.menus.globalMessageItem.click();
             },
             cannotStore("Message to Appear on All Bills", "\u0141", "U+0141")},
        Case{"PropertyMessage",
             [](forms::ScriptedUi& ui, PropertyEditFrm& w) {
                 ui.onModal<frmChangeMessage>("frmChangeMessage", [](frmChangeMessage& f) {
                     f.message.setTextFromUser("Keys\r\nat office");
                     f.saveButton.click();
                     f.exitButton.click();
                 });
                 // The property message window refuses the line break, naming its own box.
                 w.openPropertyMessage();
             },
             lineBreak("Type Message")},
        Case{"PropertyInfo",
             [](forms::ScriptedUi& ui, PropertyEditFrm& w) {
                 ui.onModal<PropertyDefinedFrm>("PropertyDefinedFrm", [](PropertyDefinedFrm& f) {
                     // The first label box is reported as "Description 1", counting from one.
                     f.labels[0].setTextFromUser("\u65E5");
                     f.saveButton.click();
                     f.exitButton.click();
                 });
                 w.tabs.userSelect(PropertyEditFrm::TabRental);
                 w.rental.moreButton.click();
             },
             cannotStore("Description 1", "\u65E5", "U+65E5")}),
    [](const ::testing::TestParamInfo<Case>& param) { return param.param.what; });

TEST_F(StoredText, Windows1252TextIsStoredAsItsBytes) {
    auto& w = open();
    w.details.propertyName.setTextFromUser("Caf\u00E9 \u20AC");
    w.details.saveButton.click();
    EXPECT_TRUE(ui.messages.asked.empty());
    // The seven bytes show each character stored as one byte and the field padded with a space.
    EXPECT_EQ(test::readBytes(myBus("Property.dat")).substr(40, 7), "Caf\xE9 \x80 ");  // PropertyName
}
