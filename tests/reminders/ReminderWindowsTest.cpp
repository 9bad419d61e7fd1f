// The reminder list and edit windows, opened from the main window as a person would.
#include <gtest/gtest.h>

#include "core/files/ReminderFile.h"
#include "core/text/DateText.h"
#include "reminders/ReminderEditFrmNew.h"
#include "reminders/ReminderViewFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;
using test::reminder;

namespace {

// Writes the reminder files into the program folder that MainWindowFixture sets up, and opens the
// reminder windows from the main window. Properties A1 and B2 are on file in every test here.
class ReminderWindows : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "House A"), property("B2", "House B")});
    }
    // Reads reminder.dat back through ReminderFile, so the assertions see the records saved, not
    // what the windows show.
    std::vector<ReminderRecord> stored() {
        ReminderFile file(session.store);
        file.open();
        auto all = file.readAll();
        file.close();
        return all;
    }
    // Opens the list from the main window's toolbar; `person` works in it.
    void inList(std::function<void(ReminderViewFrm&)> person) {
        // The handler for the modal list window is set up before the click that opens it, the
        // order every test here keeps.
        auto& main = open();
        ui.onModal<ReminderViewFrm>("ReminderViewFrm", std::move(person));
        main.menus.remindersButton.click();
    }
    // Copies every line of the list box in order, so a whole list compares in one assertion.
    static std::vector<std::string> items(const forms::ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.item(i));
        return out;
    }
};

TEST_F(ReminderWindows, ListsEachReminderInColumns) {
    auto r = reminder(Date{2010, 3, 3}, ReminderRecord::EveryMonth, 5, "Inspect the smoke alarms", "A1");
    r.Suppressed = -1;  // within its days ahead: it stays suppressed
    writeRecords<ReminderRecord>("reminder.dat", {r, reminder(Date{2010, 12, 25}, ReminderRecord::RemoveWhenPast, 120, "x", ""),
                                                  reminder(Date{2010, 4, 1}, ReminderRecord::EveryYear, 120,
                                                           "Renew the insurance of the flat", "FLAT-0012A")});
    // The columns are the date, the property code, the message cut to 30 characters, the days
    // ahead, the repeat kind as words, and "-s" for a suppressed reminder. "Renew the insurance of
    // the flat" has 31 characters and loses its last one.
    inList([&](ReminderViewFrm& w) {
        // A code or a number that fills its column is parted from its neighbours by a blank.
        EXPECT_EQ(items(w.list), (std::vector<std::string>{
                                     " 03/03/2010    A1        Inspect the smoke alarms        5    Repeat Monthly  -s",
                                     " 25/12/2010              x                             120    Delete if Past    ",
                                     " 01/04/2010    FLAT-0012A Renew the insurance of the fla 120    Repeat Annually   "}));
        // The sort frame starts hidden, with the second key, month and day, chosen.
        EXPECT_FALSE(w.sortFrame.visible());
        EXPECT_TRUE(w.sortKeys[1].value());
    });
}

TEST_F(ReminderWindows, AMessageStoredWithALineBreakKeepsTheColumns) {
    writeRecords<ReminderRecord>("reminder.dat",
                                 {reminder(Date{2010, 3, 3}, ReminderRecord::EveryMonth, 5, "Inspect the\r\nsmoke alarms", "A1")});
    inList([&](ReminderViewFrm& w) {
        // The CR and LF each become a blank, so the message still takes exactly its 30 columns and
        // the days line up.
        EXPECT_EQ(items(w.list), (std::vector<std::string>{
                                     " 03/03/2010    A1        Inspect the  smoke alarms       5    Repeat Monthly    "}));
    });
}

TEST_F(ReminderWindows, AddSavesANewReminderAndTheListShowsIt) {
    inList([&](ReminderViewFrm& w) {
        // A new reminder opens with the property the main window shows, 5 days ahead and a yearly
        // repeat. The test then changes the date, the message, the repeat kind and the property
        // before saving.
        ui.onModal<ReminderEditFrmNew>("ReminderEditFrmNew", [](ReminderEditFrmNew& e) {
            EXPECT_EQ(e.property.text(), "A1");  // the property the main window shows
            EXPECT_EQ(e.daysAhead.text(), "5");
            EXPECT_TRUE(e.everyYear.value());
            e.date.userSetValue(Date{2010, 4, 1});
            e.message.setText("  Renew the lease  ");
            e.everyMonth.click();
            e.property.setTextFromUser("B2");
            e.saveButton.click();
        });
        w.addButton.click();
        // The list shows the new reminder as soon as the edit window has saved and closed.
        EXPECT_EQ(w.list.listCount(), 1);
        w.exitButton.click();
    });
    const auto all = stored();
    ASSERT_EQ(all.size(), 1u);
    // The date is stored as an OLE date number, so it is turned back into a Date to compare.
    EXPECT_EQ(fromOleDate(all[0].ReminderDate), (Date{2010, 4, 1}));
    // The blanks typed around the message are not part of it once trimmed.
    EXPECT_EQ(trimmed(all[0].ReminderText), "Renew the lease");
    EXPECT_EQ(all[0].RepeatKind, ReminderRecord::EveryMonth);
    EXPECT_EQ(all[0].DaysAhead, 5);
    EXPECT_EQ(trimmed(all[0].ReminderProperty), "B2");
    // The session's adding flag is false once the save is done.
    EXPECT_FALSE(session.reminders.adding);
}

TEST_F(ReminderWindows, EditChangesTheChosenReminderAndKeepsWhatItDoesNotShow) {
    auto second = reminder(Date{2010, 5, 1}, ReminderRecord::EveryYear, 3, "Second", "B2");
    // Reserved1 is not shown by the edit window; its 7 must come back unchanged after the edit.
    second.Reserved1 = 7;
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2010, 4, 1}, ReminderRecord::EveryYear, 3, "First"), second});
    // The file's bytes before any save, against which each refused save is checked.
    const std::string before = test::readBytes(myBus("reminder.dat"));
    inList([&](ReminderViewFrm& w) {
        w.list.userSelect(1);
        ui.onModal<ReminderEditFrmNew>("ReminderEditFrmNew", [&](ReminderEditFrmNew& e) {
            EXPECT_EQ(e.message.text(), "Second");
            EXPECT_EQ(e.property.text(), "B2");
            e.suppress.click();
            // Days that are not a whole number the record holds are refused, naming the box.
            for (const char* days : {"ten", "1e3", "40000", "-1"}) {
                e.daysAhead.setText(days);
                e.saveButton.click();
                EXPECT_EQ(test::readBytes(myBus("reminder.dat")), before) << days;
                EXPECT_TRUE(e.visible()) << days;
            }
            // Only the last refusal's text is checked; it quotes what was typed.
            EXPECT_EQ(ui.messageTexts().back(), "The box \"Days Ahead\" must hold a whole number of days from 0 up; \"-1\" is "
                                                "not one. Nothing was saved.");
            // A thousands separator is accepted: "1,000" is saved as 1000.
            e.daysAhead.setText("1,000");
            e.saveButton.click();
        });
        w.editButton.click();
    });
    const auto all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(trimmed(all[0].ReminderText), "First");
    EXPECT_EQ(all[1].DaysAhead, 1000);
    // The suppress box clicked above is saved as -1.
    EXPECT_EQ(all[1].Suppressed, -1);
    EXPECT_EQ(all[1].Reserved1, 7);
}

TEST_F(ReminderWindows, CancelWritesNothing) {
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2010, 4, 1}, ReminderRecord::EveryYear, 3, "First")});
    // Changing the message and cancelling must leave these bytes untouched.
    const std::string before = test::readBytes(myBus("reminder.dat"));
    inList([&](ReminderViewFrm& w) {
        w.list.userSelect(0);
        ui.onModal<ReminderEditFrmNew>("ReminderEditFrmNew", [](ReminderEditFrmNew& e) {
            e.message.setText("Changed");
            e.cancelButton.click();
        });
        w.editButton.click();
    });
    EXPECT_EQ(test::readBytes(myBus("reminder.dat")), before);
}

TEST_F(ReminderWindows, DeleteRemovesTheChosenLineAndSelectsTheOneBefore) {
    // A repeat kind of 0 is passed as a number here.
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2010, 4, 1}, 0, 3, "One"), reminder(Date{2010, 4, 2}, 0, 3, "Two"),
                                                  reminder(Date{2010, 4, 3}, 0, 3, "Three")});
    inList([&](ReminderViewFrm& w) {
        w.deleteButton.click();  // no line chosen: nothing goes
        EXPECT_EQ(ui.messageTexts().back(), "Select the line to delete first.");
        EXPECT_EQ(w.list.listCount(), 3);
        w.list.userSelect(2);
        w.deleteButton.click();
        EXPECT_EQ(w.list.listIndex(), 1);
        w.list.userSelect(0);
        w.deleteButton.click();
        EXPECT_EQ(w.list.listIndex(), -1);
        EXPECT_EQ(w.list.listCount(), 1);
    });
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(trimmed(stored()[0].ReminderText), "Two");
    // No reminder.tmp is left in the folder after the deletes.
    EXPECT_FALSE(std::filesystem::exists(myBus("reminder.tmp")));
}

TEST_F(ReminderWindows, DeletingTheLastReminderLeavesAnEmptyFile) {
    // Deleting the only reminder leaves a file of zero bytes, not the old record.
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2010, 4, 1}, 0, 3, "One")});
    inList([&](ReminderViewFrm& w) {
        w.list.userSelect(0);
        w.deleteButton.click();
    });
    EXPECT_EQ(test::readBytes(myBus("reminder.dat")), "");
}

TEST_F(ReminderWindows, SortByMonthAndDayIgnoresTheYear) {
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2001, 3, 5}, 0, 3, "March"), reminder(Date{2010, 1, 2}, 0, 3, "January"),
                                                  reminder(Date{2005, 1, 2}, 0, 3, "Also January")});
    inList([&](ReminderViewFrm& w) {
        // The sort frame shows when Sort is clicked; choosing key 0, the whole date, and pressing
        // OK sorts and hides it.
        w.sortButton.click();  // "Month + Day" is chosen
        EXPECT_TRUE(w.sortFrame.visible());
        w.sortKeys[0].click();
        w.sortOkButton.click();
        EXPECT_FALSE(w.sortFrame.visible());
    });
    const auto all = stored();
    // By the whole date the saved order is 2001 March, 2005 January, 2010 January.
    EXPECT_EQ(trimmed(all[0].ReminderText), "March");  // by the whole date at last
    EXPECT_EQ(trimmed(all[1].ReminderText), "Also January");
    EXPECT_EQ(trimmed(all[2].ReminderText), "January");
    // Sorted again in memory from the saved order, where the 2005 reminder comes before the 2010
    // one. The month-and-day sort must keep that pair as it finds them.
    std::vector<ReminderRecord> byDay = all;
    ReminderService::sortReminders(byDay, ReminderSortKey::MonthDay);
    EXPECT_EQ(trimmed(byDay[0].ReminderText), "Also January");  // equal keys keep their order
    EXPECT_EQ(trimmed(byDay[1].ReminderText), "January");
    EXPECT_EQ(trimmed(byDay[2].ReminderText), "March");
}

// The reminder chosen before a sort is the one chosen after it, wherever it went; with none
// chosen, none is, and Edit and Delete say so.
TEST_F(ReminderWindows, TheChoiceFollowsTheReminderThroughASort) {
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2001, 3, 5}, 0, 3, "March"), reminder(Date{2010, 1, 2}, 0, 3, "January"),
                                                  reminder(Date{2005, 1, 2}, 0, 3, "Also January")});
    inList([&](ReminderViewFrm& w) {
        w.sortButton.click();
        // Sorting with nothing chosen leaves nothing chosen.
        w.sortOkButton.click();
        EXPECT_EQ(w.list.listIndex(), -1);
        w.editButton.click();
        EXPECT_EQ(ui.messageTexts().back(), "Select the line to edit first.");
        w.list.userSelect(0);  // "January" (2010), first by month and day
        w.sortKeys[0].click();
        w.sortButton.click();  // by the whole date it comes last
        w.sortOkButton.click();
        EXPECT_EQ(w.list.listIndex(), 2);
        w.sortKeys[1].click();
        w.sortButton.click();  // by month and day again, now after "Also January"
        w.sortOkButton.click();
        EXPECT_EQ(w.list.listIndex(), 1);
        w.deleteButton.click();
    });
    const auto all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(trimmed(all[0].ReminderText), "Also January");
    EXPECT_EQ(trimmed(all[1].ReminderText), "March");
}

TEST_F(ReminderWindows, TheDueListFollowsWhatTheListChanged) {
    // The reminder falls on 1 March with no days ahead, so the main window's due list shows it.
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2010, 3, 1}, ReminderRecord::EveryYear, 0, "Due today")});
    auto& main = open();
    ASSERT_EQ(main.reminders.list.listCount(), 1);
    ui.onModal<ReminderViewFrm>("ReminderViewFrm", [](ReminderViewFrm& w) {
        EXPECT_EQ(w.list.listIndex(), 0);  // the reminder double-clicked is chosen
        w.deleteButton.click();
        w.exitButton.click();
    });
    main.reminders.list.userSelect(0);
    // Double-clicking the due line opens the list window with that reminder chosen.
    main.reminders.list.doubleClick();
    // The main window's due list follows the delete made in the list window and shows nothing.
    EXPECT_EQ(main.reminders.list.listCount(), 0);
    EXPECT_EQ(session.reminders.selected, 0);
}

TEST_F(ReminderWindows, ASuppressedReminderShowsAgainInItsNextPeriod) {
    // A monthly reminder on the 27th, 3 days ahead, suppressed in February.
    auto r = reminder(Date{2010, 2, 27}, ReminderRecord::EveryMonth, 3, "Monthly");
    r.Suppressed = -1;
    writeRecords<ReminderRecord>("reminder.dat", {r});
    auto& main = open();  // 1 March: February's period is over, March's is not yet due
    // Opening the main window writes the cleared suppression back to the file.
    EXPECT_EQ(stored()[0].Suppressed, 0);
    // March's due day is the 27th, more than 3 days off, so nothing shows.
    EXPECT_EQ(main.reminders.list.listCount(), 0);
}

}  // namespace

TEST_F(ReminderWindows, AMessageTheFileCannotHoldOrOnSeveralLinesIsRefused) {
    // The shared tail of the refusals for characters the file cannot store.
    const std::string cannotStore =
        "a character the data files cannot store. Type it another way or leave it out. Nothing was saved.";
    struct Case {
        std::string message, property, refusal;
    } cases[] = {
        {"Renew\rthe lease", "A1",  // Enter breaks the line in the box
         "The box \"Reminder Message\" holds a line break, but it takes one line only. Nothing was saved."},
        {"Pay \u0141ukasz", "A1", "The box \"Reminder Message\" holds \"\u0141\" (U+0141), " + cannotStore},
        {"\u65E5", "A1", "The box \"Reminder Message\" holds \"\u65E5\" (U+65E5), " + cannotStore},
        {"Gutters", "A\u017B", "The box \"Property\" holds \"\u017B\" (U+017B), " + cannotStore},
    };
    writeRecords<ReminderRecord>("reminder.dat", {reminder(Date{2010, 3, 3}, ReminderRecord::EveryYear, 5, "Smoke alarms", "A1")});
    const std::string before = test::readBytes(myBus("reminder.dat"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Clears the messages of the case before, so each case sees only its own refusal.
        ui.messages.asked.clear();
        inList([&](ReminderViewFrm& w) {
            ui.onModal<ReminderEditFrmNew>("ReminderEditFrmNew", [&](ReminderEditFrmNew& e) {
                e.message.userType(c.message);
                e.property.setTextFromUser(c.property);
                e.saveButton.click();
                EXPECT_TRUE(e.visible());  // still open with what was typed
                e.cancelButton.click();
            });
            w.addButton.click();
            w.exitButton.click();
        });
        // Each case gives exactly one message, and the file stays byte for byte as it was.
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.refusal});
        EXPECT_EQ(test::readBytes(myBus("reminder.dat")), before);
    }

    inList([&](ReminderViewFrm& w) {
        ui.onModal<ReminderEditFrmNew>("ReminderEditFrmNew", [](ReminderEditFrmNew& e) {
            // The euro sign and é have single bytes in the file's character set, unlike Ł, 日 and Ż
            // above.
            e.message.userType("\u20AC 5 for the caf\u00E9");
            e.saveButton.click();
        });
        w.addButton.click();
        w.exitButton.click();
    });
    // The new reminder is the second record, so it starts kSize bytes in. Its message is read from
    // 8 bytes into it, with € and é as the single bytes 0x80 and 0xE9, their Windows-1252 codes.
    EXPECT_EQ(test::readBytes(myBus("reminder.dat")).substr(ReminderRecord::kSize + 8, 16), "\x80 5 for the caf\xE9");
}
