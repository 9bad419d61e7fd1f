/*
 * Tests the per-property message dialog and the global message editor and announcement windows by
 * driving them as a user would and checking the bytes they leave in Property.dat and Global.dat.
 * Each modal window is driven by a handler registered with ui.onModal before the click that opens
 * it, and the handler runs while the window is open. The MessageWindows fixture reruns the
 * first-run setup, rewrites Property.dat with three properties in the order C3, A1, B2, and
 * reopens the main window on record 1. Parameterised suites cover which record a save writes and
 * what the editor leaves in Global.dat.
 */
#include <gtest/gtest.h>

#include "core/files/TextFile.h"
#include "property/GlobalEditFrm.h"
#include "property/GlobalMessage.h"
#include "property/GlobalMessageAwareFrm.h"
#include "property/PropertyEditFrm.h"
#include "property/frmChangeMessage.h"
#include "support/AppFixture.h"
#include "support/Records.h"

using namespace kestrane;

namespace {

// Builds a property record with a generated name, here "Name of " plus the id, and sets its
// message text and mode.
PropertyRecord property(const std::string& id, const std::string& message, std::int16_t mode) {
    PropertyRecord p = test::property(id, "Name of " + id);
    p.PropertyMessage = message;
    p.MessageMode = mode;
    return p;
}

// Looks for the text anywhere within a line of the log, so a line with a prefix or timestamp still
// matches.
bool logged(const std::filesystem::path& log, const std::string& line) {
    for (const auto& l : textfile::readLines(log))
        if (l.find(line) != std::string::npos) return true;
    return false;
}

// A set-up program folder with three properties and the main window open on the first.
class MessageWindows : public test::AppFixture {
protected:
    // The main window is unloaded before Property.dat is rewritten, so the show that follows loads
    // the three records written here rather than the first run's data.
    void SetUp() override {
        app.start<PropertyEditFrm>();
        main().unload();
        writeRecords<PropertyRecord>("Property.dat", {property("C3", "Gas meter read", 2), property("A1", "", 1),
                                                      property("B2", "Keys at office", 1)});
        main().show();
    }
    PropertyEditFrm& main() { return app.window<PropertyEditFrm>(); }
    // The bytes of record n (from 1) of Property.dat.
    std::string recordBytes(int n) {
        // Records are fixed size, so record n starts at (n - 1) * kSize; for n = 3 the slice
        // starts at 2 * kSize.
        return test::readBytes(myBus("Property.dat")).substr((n - 1) * PropertyRecord::kSize, PropertyRecord::kSize);
    }
    std::string globalBytes() { return test::readBytes(myBus("Global.dat")); }
    // The handler is registered before the menu click because it is what drives the editor once
    // the click opens it.
    void editGlobal(const std::function<void(GlobalEditFrm&)>& person) {
        ui.onModal<GlobalEditFrm>("GlobalEditFrm", person);
        main().menus.globalMessageItem.click();
    }
};

TEST_F(MessageWindows, LoadShowsTheCurrentPropertyAndTheMenuIsDisabledMeanwhile) {
    // With current set to 3 the dialog should open on the third record, B2, and not on the first.
    session.properties.current = 3;
    bool menuEnabled = true;
    ui.onModal<frmChangeMessage>("frmChangeMessage", [&](frmChangeMessage& f) {
        menuEnabled = main().menus.propertyMessageItem.enabled();
        EXPECT_EQ(f.caption(), "Individual Billing Message");
        ASSERT_EQ(f.propertyCode.listCount(), 3);
        EXPECT_EQ(f.propertyCode.item(0), "C3");
        EXPECT_EQ(f.propertyCode.item(2), "B2");
        EXPECT_EQ(f.propertyCode.text(), "B2");
        EXPECT_EQ(f.message.text(), "Keys at office");
        EXPECT_EQ(f.message.maxLength(), 80);
        // B2 has mode 1, which selects option 0, so the option index is the mode minus one.
        EXPECT_TRUE(f.messageModes[0].value());
        EXPECT_EQ(f.messageModes[1].caption(), "Make Message &Permanent");

        f.propertyCode.userSelect(0);  // another code shows its message and mode
        EXPECT_EQ(f.message.text(), "Gas meter read");
        EXPECT_TRUE(f.messageModes[1].value());
        EXPECT_FALSE(f.messageModes[0].value());

        // Cancel empties the message box before the window is closed with Exit.
        f.cancelButton.click();
        EXPECT_EQ(f.message.text(), "");
        f.exitButton.click();
    });
    main().menus.propertyMessageItem.click();
    EXPECT_FALSE(menuEnabled);
    EXPECT_TRUE(main().menus.propertyMessageItem.enabled());
    EXPECT_TRUE(logged(dir / "KT.log", "Open frmChangeMessage_Form_Load"));
}

// The rental tab shows C3 (record 1): its message box follows a save of C3 only.
struct SaveCase {
    // The property code picked in the dialog.
    std::string code;
    // The index of the mode option clicked; index 0 stores mode 1 and index 1 stores mode 2.
    int option;
    std::int16_t mode;
    // The position of the code in Property.dat, counted from 1: C3 is 1, A1 is 2 and B2 is 3.
    int record;
    // Whether the rental tab's message box changes; it shows record 1, so only saves to C3 change
    // it.
    bool boxFollows;
};

class SaveMessage : public MessageWindows, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveMessage, WritesTheChosenRecord) {
    const SaveCase c = GetParam();
    ASSERT_EQ(main().shownProperty(PropertyEditFrm::TabRental), 1);
    // A record the save must not touch, taken before the save: record 3 when record 2 is saved,
    // otherwise record 2.
    const std::string others = recordBytes(c.record == 2 ? 3 : 2);
    ui.onModal<frmChangeMessage>("frmChangeMessage", [&](frmChangeMessage& f) {
        f.propertyCode.userSelect(f.propertyCode.findItem(c.code));
        f.message.setTextFromUser("Rent rises in May");
        f.messageModes[c.option].click();
        f.saveButton.click();
        f.exitButton.click();
    });
    main().openPropertyMessage();

    const std::string r = recordBytes(c.record);
    // The two bytes at offset 566 hold the 16-bit mode with its low byte first, so mode 2 is
    // stored as the bytes 2 and 0.
    EXPECT_EQ(r.substr(566, 2), std::string({static_cast<char>(c.mode), '\0'}));
    // The message field is 100 bytes padded with spaces: the 17 typed characters plus 83 spaces.
    EXPECT_EQ(r.substr(568, 100), "Rent rises in May" + std::string(83, ' '));
    EXPECT_EQ(recordBytes(c.record == 2 ? 3 : 2), others);
    EXPECT_EQ(session.properties.selected, c.record);
    // For A1 and B2 the box keeps C3's original message, "Gas meter read".
    const std::string box = c.boxFollows ? "Rent rises in May" : "Gas meter read";
    EXPECT_EQ(main().rental.propertyMessage.text(), box);
    // Compares the box with the first bytes of record 1's message field, so the box and the file
    // agree whether or not C3 was saved.
    EXPECT_EQ(recordBytes(1).substr(568, box.size()), box);  // the box still agrees with its record
}

INSTANTIATE_TEST_SUITE_P(MessageWindows, SaveMessage,
                         ::testing::Values(SaveCase{"C3", 0, 1, 1, true}, SaveCase{"C3", 1, 2, 1, true},
                                           SaveCase{"A1", 1, 2, 2, false}, SaveCase{"B2", 0, 1, 3, false}));

// Without a Global.dat, opening and closing the editor shows an empty box, and the file then reads
// back as zero bytes with no message scheduled.
TEST_F(MessageWindows, TheEditorCreatesAMissingFileEmpty) {
    std::filesystem::remove(myBus("Global.dat"));  // made by the first run
    editGlobal([](GlobalEditFrm& f) {
        EXPECT_EQ(f.caption(), "Edit Global Message");
        EXPECT_EQ(f.message.text(), "");
        EXPECT_EQ(f.message.maxLength(), 80);
    });
    EXPECT_EQ(globalBytes(), "");
    EXPECT_FALSE(globalMessageScheduled(session.store));
    EXPECT_TRUE(logged(dir / "KT.log", "Open GlobalEditFrm_Form_Load"));
}

// What the editor leaves in Global.dat, from a file holding "Old".
struct EditCase {
    std::string typed;
    bool save;
    // The exact bytes expected in Global.dat after the window closes.
    std::string file;
};

class EditGlobal : public MessageWindows, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditGlobal, WritesTheFileOnSaveOnly) {
    const EditCase c = GetParam();
    // Each case starts from a file holding "Old", so a case that writes nothing can be told from
    // one that writes.
    test::writeBytes(myBus("Global.dat"), "\"Old\"\r\n");
    editGlobal([&](GlobalEditFrm& f) {
        EXPECT_EQ(f.message.text(), "Old");
        f.message.setTextFromUser(c.typed);
        (c.save ? f.saveButton : f.cancelButton).click();
        if (!c.save) {
            EXPECT_EQ(f.message.text(), "");
        }
        f.exitButton.click();
    });
    EXPECT_EQ(globalBytes(), c.file);
}

INSTANTIATE_TEST_SUITE_P(MessageWindows, EditGlobal,
                         ::testing::Values(EditCase{"Happy New Year", true, "\"Happy New Year\"\r\n"},
                                           EditCase{"Caf\xC3\xA9 opens", true, "\"Caf\xE9 opens\"\r\n"},
                                           EditCase{"", true, "\"\"\r\n"},
                                           EditCase{"Not this", false, "\"Old\"\r\n"}));

TEST_F(MessageWindows, ReadingToleratesAnUnquotedOrEmptyFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"\"\"\r\n", ""}, {"Plain, as typed\r\n", "Plain, as typed"}, {"\"Say \"hi\"\"\r\n", "Say \"hi\""}};
    for (const auto& [bytes, message] : cases) {
        test::writeBytes(myBus("Global.dat"), bytes);
        EXPECT_EQ(readGlobalMessage(session.store), message) << bytes;
        // A message counts as scheduled exactly when it reads back non-empty, so an empty file and
        // a file holding only "" both schedule nothing.
        EXPECT_EQ(globalMessageScheduled(session.store), !message.empty()) << bytes;
    }
}

TEST_F(MessageWindows, TheAnnouncementEditsAndDeletesTheMessage) {
    test::writeBytes(myBus("Global.dat"), "\"Office closed on Friday\"\r\n");
    ASSERT_TRUE(globalMessageScheduled(session.store));
    // Registers the editor handler that the announcement's Edit button opens inside the
    // announcement window.
    ui.onModal<GlobalEditFrm>("GlobalEditFrm", [](GlobalEditFrm& f) {
        f.message.setTextFromUser("Office closed on Monday");
        f.saveButton.click();
        f.exitButton.click();
    });
    ui.onModal<GlobalMessageAwareFrm>("GlobalMessageAwareFrm", [&](GlobalMessageAwareFrm& f) {
        EXPECT_EQ(f.caption(), "Global Message");
        // The announcement shows the message locked, so it can be changed only through Edit.
        EXPECT_TRUE(f.message.locked());
        EXPECT_EQ(f.message.text(), "Office closed on Friday");
        f.editButton.click();
        EXPECT_EQ(f.message.text(), "Office closed on Monday");
        EXPECT_EQ(globalBytes(), "\"Office closed on Monday\"\r\n");
        f.deleteButton.click();
        EXPECT_EQ(f.message.text(), "");
        f.okButton.click();
    });
    app.window<GlobalMessageAwareFrm>().show(forms::ShowMode::Modal);
    EXPECT_EQ(globalBytes(), "\"\"\r\n");
    EXPECT_FALSE(globalMessageScheduled(session.store));
    EXPECT_TRUE(logged(dir / "KT.log", "Open GlobalMessageAwareFrm_Form_Load"));
}

}  // namespace
