// The main window's operations meeting each other: an add in progress, deletes, sorts,
// paging, code choices and closing never lose, duplicate or overwrite a property; amounts are
// saved as typed or refused; every write is guarded.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "core/files/TextFile.h"
#include "core/text/Numbers.h"
#include "core/platform/FileSystem.h"
#include "property/Comments.h"
#include "property/PropertyDefinedFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

// Fixture whose property file starts out of code order, C3, A1, B2, so a sort visibly reorders it
// and file order can be told apart from display order.
class MainWindowSafety : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {named("C3", "Gamma"), named("A1", "Alpha"), named("B2", "Beta")});
    }
    // Derives the tenant code and Address1 from the code and name, so any box can be matched back
    // to its record; for example named("B2", "Beta") has tenant TB2 and address Beta Street.
    static PropertyRecord named(const std::string& id, const std::string& name) {
        PropertyRecord p = property(id, name, "T" + id);
        p.Address1 = name + " Street";
        return p;
    }
    // Code and name of every record on file, in file order.
    std::vector<std::string> onFile() {
        std::vector<std::string> out;
        // Fields are trimmed and joined as code:name, for example C3:Gamma, so whole files compare
        // as plain string lists.
        for (const auto& r : storedProperties()) out.push_back(trimmed(r.PropertyId) + ":" + trimmed(r.PropertyName));
        return out;
    }
    void typeNewProperty(PropertyEditFrm& w, const std::string& code, const std::string& name) {
        w.details.code.setTextFromUser(code);
        w.details.propertyName.setTextFromUser(name);
        w.details.tenantCode.setTextFromUser("T" + code);
    }
    // A level-two run with editing protected.
    PropertyEditFrm& openProtected() {
        // Protection is written to the landlord record before the window opens; the password state
        // is set on the session after open, so the window loads normally and every later write
        // meets the level-two check.
        changeLandlord([](LandlordRecord& r) { r.ProtectEditing = {-1, -1, -1}; });
        auto& w = open();
        session.password.inForce = true;
        session.password.levelTwo = true;
        return w;
    }
};

}  // namespace

// Each case reloads the same three records, opens the window, starts an add of D4 Delta without
// saving it, then runs one other operation; afterwards the file, position, count and code list
// must agree and the boxes must show the record the position names.
TEST_F(MainWindowSafety, AnAddInProgressMeetsEveryOtherOperationWithoutLoss) {
    const std::vector<std::string> before = {"C3:Gamma", "A1:Alpha", "B2:Beta"};
    struct Case {
        const char* name;
        std::function<void(PropertyEditFrm&, forms::ScriptedUi&)> during;
        std::vector<std::string> after;
        const char* position;
    } cases[] = {
        {"delete ends the add",
         [](PropertyEditFrm& w, forms::ScriptedUi& script) {
             // Yes to the delete question while adding, then Cancel: the file keeps all three
             // records and the window shows record 2.
             script.answer({MsgAnswer::Yes});
             w.details.deleteButton.click();
             w.details.cancelButton.click();
         },
         before, "   Record  2 of  3"},
        {"sort lets the add go when its change is not saved",
         [](PropertyEditFrm& w, forms::ScriptedUi& script) {
             w.menus.sortItem.click();
             // Three No answers decline saving the add, so the sort writes only the three existing
             // records in code order.
             script.answer({MsgAnswer::No, MsgAnswer::No, MsgAnswer::No});
             w.sort.okButton.click();
         },
         {"A1:Alpha", "B2:Beta", "C3:Gamma"}, "   Record  1 of  3"},
        {"sort saves the add first on Yes",
         [](PropertyEditFrm& w, forms::ScriptedUi& script) {
             w.menus.sortItem.click();
             // One Yes saves D4 before the sort, so it sorts to the end as the fourth of four.
             script.answer({MsgAnswer::Yes});
             w.sort.okButton.click();
         },
         {"A1:Alpha", "B2:Beta", "C3:Gamma", "D4:Delta"}, "   Record  1 of  4"},
        {"paging on with No",
         [](PropertyEditFrm& w, forms::ScriptedUi& script) {
             script.answer({MsgAnswer::No, MsgAnswer::No, MsgAnswer::No});
             // Next is enabled by hand so the click reaches its handler whatever the add did to
             // the button; the Save after paging must not write D4.
             w.nextButton.setEnabled(true);
             w.nextButton.click();
             w.details.saveButton.click();
         },
         before, "   Record  3 of  3"},
        {"paging back with No",
         [](PropertyEditFrm& w, forms::ScriptedUi& script) {
             script.answer({MsgAnswer::No, MsgAnswer::No, MsgAnswer::No});
             w.previousButton.click();
         },
         before, "   Record  3 of  3"},
        {"choosing a code",
         [](PropertyEditFrm& w, forms::ScriptedUi&) { w.details.code.userSelect(1); },
         before, "   Record  2 of  3"},
        {"closing the window",
         [](PropertyEditFrm& w, forms::ScriptedUi&) { w.unload(); },
         before, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRecords<PropertyRecord>("Property.dat", {named("C3", "Gamma"), named("A1", "Alpha"), named("B2", "Beta")});
        auto& w = open();
        w.details.addButton.click();
        typeNewProperty(w, "D4", "Delta");
        // ui is the fixture's scripted interface, so answers queued by the case reach the window's
        // questions.
        c.during(w, ui);
        EXPECT_EQ(onFile(), c.after);
        // A null position marks the closed-window case, where only the file is checked.
        if (c.position != nullptr) {
            EXPECT_EQ(w.position.text(), c.position);
            EXPECT_FALSE(w.adding());
            EXPECT_EQ(session.properties.count, static_cast<int>(c.after.size()));
            EXPECT_EQ(w.details.code.listCount(), static_cast<int>(c.after.size()));
            // The boxes show the property the position names.
            const auto shown = storedProperty(session.properties.current);
            EXPECT_EQ(w.details.propertyName.text(), trimmed(shown.PropertyName));
            EXPECT_EQ(w.details.code.text(), trimmed(shown.PropertyId));
        }
        // No step may report a failure: any message containing could not fails the case.
        for (const auto& m : ui.messageTexts()) EXPECT_EQ(m.find("could not"), std::string::npos) << m;
        ui.messages.asked.clear();
        // Closed so the next case opens a fresh window on the rewritten file.
        w.unload();
    }
}

TEST_F(MainWindowSafety, DeletingTheOnlyPropertyThenAddingWritesTheNewOneFirst) {
    writeRecords<PropertyRecord>("Property.dat", {named("A1", "Alpha")});
    auto& w = open();
    ui.answer({MsgAnswer::Yes});
    w.details.deleteButton.click();
    EXPECT_EQ(ui.messages.asked.back(), (forms::Message{"Delete this Property?", forms::MsgButtons::YesNo,
                                                        forms::MsgIcon::None, 2, ""}));
    EXPECT_TRUE(onFile().empty());
    EXPECT_EQ(session.properties.count, 0);
    // Deleting the last property leaves the window adding, with count 0 and an empty code list, so
    // the typed B2 is written as the first and only record.
    EXPECT_TRUE(w.adding());
    EXPECT_EQ(w.details.code.listCount(), 0);
    typeNewProperty(w, "B2", "Beta");
    w.details.saveButton.click();
    EXPECT_EQ(onFile(), (std::vector<std::string>{"B2:Beta"}));
    EXPECT_EQ(w.position.text(), "   Record  1 of  1");
}

TEST_F(MainWindowSafety, ACodeTypedWhileAddingIsANewCodeAndNeverSelectsAnother) {
    auto& w = open();
    w.details.addButton.click();
    // B2 is an existing code: typing it while adding must not load B2 into the boxes, and the save
    // must be refused with record 3 keeping Beta Street.
    typeNewProperty(w, "B2", "Overwritten?");
    w.details.address1.setTextFromUser("Nowhere");
    w.details.saveButton.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"This Property Code ALREADY IN USE. Select another code."}));
    EXPECT_EQ(onFile(), (std::vector<std::string>{"C3:Gamma", "A1:Alpha", "B2:Beta"}));
    EXPECT_EQ(trimmed(storedProperty(3).Address1), "Beta Street");
    EXPECT_TRUE(w.adding());
    EXPECT_EQ(w.details.propertyName.text(), "Overwritten?");
    // Leaving the tab with the refused add keeps the person on it.
    w.tabs.userSelect(PropertyEditFrm::TabRental);
    EXPECT_EQ(w.tabs.selectedIndex(), PropertyEditFrm::TabDetails);
    // Changing only the code to the unused E5 lets the same typed fields save, appended after B2.
    w.details.code.setTextFromUser("E5");
    w.details.saveButton.click();
    EXPECT_EQ(onFile().back(), "E5:Overwritten?");
}

TEST_F(MainWindowSafety, DeleteShowsTheNextPropertyWholeAndPagingAfterwardsAsksNothing) {
    // Rewritten in code order so the record after B2 is C3 both in the file and in the list.
    writeRecords<PropertyRecord>("Property.dat", {named("A1", "Alpha"), named("B2", "Beta"), named("C3", "Gamma")});
    auto& w = open();
    w.nextButton.click();
    ui.answer({MsgAnswer::Yes});
    w.details.deleteButton.click();
    EXPECT_EQ(onFile(), (std::vector<std::string>{"A1:Alpha", "C3:Gamma"}));
    EXPECT_EQ(w.details.code.text(), "C3");
    // listIndex is zero-based: C3, the second of the two remaining codes, is index 1.
    EXPECT_EQ(w.details.code.listIndex(), 1);
    EXPECT_EQ(w.details.propertyName.text(), "Gamma");
    EXPECT_EQ(w.details.address1.text(), "Gamma Street");
    EXPECT_EQ(w.position.text(), "   Record  2 of  2");
    ui.messages.asked.clear();
    w.previousButton.click();
    // No question on paging shows that the boxes filled after the delete were not counted as
    // changes.
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_EQ(w.details.propertyName.text(), "Alpha");

    // A code typed over the shown one is the property the question is about, and it is shown.
    w.details.code.setTextFromUser("C3");
    ui.answer({MsgAnswer::No});
    w.details.deleteButton.click();
    // No keeps both records; the check is that the question was about C3, whose name is then
    // shown.
    EXPECT_EQ(w.details.propertyName.text(), "Gamma");
    EXPECT_EQ(onFile().size(), 2u);
}

TEST_F(MainWindowSafety, UntickingTheLateFeeKeepsWhatWasSavedSince) {
    auto p = named("A1", "Alpha");
    p.LateFeeApplies = "yes";
    p.LateFeeEnabled = -1;
    p.LateFeeAmount = "25";
    p.LateFeeEveryDays = "7";
    writeRecords<PropertyRecord>("Property.dat", {p});
    auto& w = open();
    w.tabs.userSelect(PropertyEditFrm::TabRental);
    // The handler runs when the More button shows PropertyDefinedFrm modally; it saves a user
    // label and value to the record, so the later untick of the late fee must write the record
    // without losing them or the amount 25.
    ui.onModal<PropertyDefinedFrm>("PropertyDefinedFrm", [](PropertyDefinedFrm& f) {
        f.labels[0].setText("Keys");
        f.data[0].setText("Office drawer");
        f.saveButton.click();
        f.exitButton.click();
    });
    w.rental.moreButton.click();
    w.rental.lateFeeWanted.click();
    const auto r = storedProperty(1);
    EXPECT_EQ(trimmed(r.UserLabel[0]), "Keys");
    EXPECT_EQ(trimmed(r.UserData[0]), "Office drawer");
    EXPECT_EQ(trimmed(r.LateFeeAmount), "25");
}

TEST_F(MainWindowSafety, AmountsAreSavedAsTypedOrRefusedWithTheBoxNamed) {
    // Each case gives a control name, the text typed into it, and either the quoted caption the
    // refusal must name or a getter and the text it must store; for example 1,200 is stored as
    // 1200, while 1,20, a late fee of 0, 2.5 days and a charge of 1234567.89 are refused.
    struct Case {
        const char* box;
        const char* text;
        const char* refusedNaming;  // nullptr: saved
        std::function<std::string(const PropertyRecord&)> stored;
        const char* expected;
    } cases[] = {
        {"txtCommenceRental", "1,200", nullptr, [](const PropertyRecord& r) { return trimmed(r.CommencingRent); }, "1200"},
        {"txtCommenceRental", "-12.50", nullptr, [](const PropertyRecord& r) { return trimmed(r.CommencingRent); }, "-12.50"},
        {"txtCommenceRental", "lots", "\"Commencing Rental\"", nullptr, nullptr},
        {"txtCommenceRental", "1,20", "\"Commencing Rental\"", nullptr, nullptr},
        {"LateFeeAmountTxt", "ten", "\"Late Fee amount per period\"", nullptr, nullptr},
        {"LateFeeAmountTxt", "0", "\"Late Fee amount per period\"", nullptr, nullptr},
        {"LateFeePeriodTxt", "x", "\"Days Late\"", nullptr, nullptr},
        {"LateFeePeriodTxt", "2.5", "\"Days Late\"", nullptr, nullptr},
        {"LateFeePeriodTxt", "14", nullptr, [](const PropertyRecord& r) { return trimmed(r.LateFeeEveryDays); }, "14"},
        {"txtCHARGES1", "1,200", nullptr, [](const PropertyRecord& r) { return singleText(r.ChargeAmount[1]); }, "1200"},
        {"txtCHARGES1", "1234567.89", "\"Amount of charge 1\"", nullptr, nullptr},
        {"txtCHARGES1", "12345.67", nullptr, [](const PropertyRecord& r) { return singleText(r.ChargeAmount[1]); }, "12345.67"},
        {"txtPERCENT2", "abc", "\"Tax % of charge 2\"", nullptr, nullptr},
        {"txtPERCENT2", "12abc", "\"Tax % of charge 2\"", nullptr, nullptr},
        {"txtPERCENT2", "10", nullptr, [](const PropertyRecord& r) { return singleText(r.ChargeTaxPct[2]); }, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = " + c.text);
        auto p = named("A1", "Alpha");
        p.LateFeeApplies = "yes";
        p.LateFeeEnabled = -1;
        p.LateFeeAmount = "25";
        p.LateFeeEveryDays = "7";
        p.CommencingRent = "900";
        p.ChargeDesc[1] = "Rent";  // billed as its permanent charge, so no offer to add one
        p.ChargeAmount[1] = 900;
        writeRecords<PropertyRecord>("Property.dat", {p});
        // Snapshot of the file as written, to show a refused save changes no byte.
        const std::string bytes = test::readBytes(myBus("Property.dat"));
        auto& w = open();
        // Names starting with txt, other than txtCommenceRental, are on the charges tab:
        // txtCHARGES1 and txtPERCENT2 go to Charges, while txtCommenceRental, LateFeeAmountTxt and
        // LateFeePeriodTxt go to Rental.
        const bool charges = std::string(c.box).rfind("txt", 0) == 0 && std::string(c.box) != "txtCommenceRental";
        w.tabs.userSelect(charges ? PropertyEditFrm::TabCharges : PropertyEditFrm::TabRental);
        ui.messages.asked.clear();
        // The box is looked up by control name; the cast yields null, and the case stops, if that
        // control is not a text box.
        auto* box = dynamic_cast<forms::TextBox*>(w.control(c.box));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        EXPECT_EQ(box->selLength(), static_cast<int>(box->text().size()));  // the whole number is selected
        box->setTextFromUser(c.text);
        (charges ? w.charges.saveButton : w.rental.saveButton).click();
        // A refusal must show exactly one message naming the box, leave the file byte for byte as
        // it was and keep the typed text in the box.
        if (c.refusedNaming != nullptr) {
            ASSERT_EQ(ui.messages.asked.size(), 1u);
            EXPECT_NE(ui.messages.asked[0].text.find(c.refusedNaming), std::string::npos) << ui.messages.asked[0].text;
            EXPECT_EQ(test::readBytes(myBus("Property.dat")), bytes);
            EXPECT_EQ(box->text(), c.text);
        } else {
            // front() in the failure message runs only when the expectation fails, that is when a
            // message was shown.
            EXPECT_TRUE(ui.messages.asked.empty()) << ui.messageTexts().front();
            EXPECT_EQ(c.stored(storedProperty(1)), c.expected);
        }
        w.unload();
    }
}

TEST_F(MainWindowSafety, ARefusedSaveKeepsThePersonOnTheTabAndTheBoxesAsTyped) {
    auto& w = open();
    w.tabs.userSelect(PropertyEditFrm::TabCharges);
    w.charges.amount1.setTextFromUser("lots");
    // Leaving the tab tries the save, and its refusal keeps Charges selected and the typed text in
    // place.
    w.tabs.userSelect(PropertyEditFrm::TabDetails);
    EXPECT_EQ(w.tabs.selectedIndex(), PropertyEditFrm::TabCharges);
    EXPECT_EQ(w.charges.amount1.text(), "lots");
    // Paging with Yes to "Save Changes ?" stops on the refusal too.
    ui.answer({MsgAnswer::Yes});
    // Yes to the save question meets the same refusal, so the window stays on record 1.
    w.nextButton.click();
    EXPECT_EQ(session.properties.current, 1);
    EXPECT_EQ(w.charges.amount1.text(), "lots");
}

TEST_F(MainWindowSafety, ALevelTwoUserCanNeitherDeleteNorChange) {
    // A real picture file, so the stored PicturePath names something that exists.
    test::writeBytes(dir / "house.jpg", "jpg");
    auto p = named("A1", "Alpha");
    p.PicturePath = fsys::storedPath(dir / "house.jpg");
    p.LateFeeEnabled = -1;
    p.LateFeeApplies = "yes";
    p.LateFeeAmount = "5";
    p.LateFeeEveryDays = "7";
    writeRecords<PropertyRecord>("Property.dat", {p, named("B2", "Beta")});
    // Every case is checked against these bytes, so each must leave the file exactly as written,
    // picture path and late fee settings included.
    const std::string bytes = test::readBytes(myBus("Property.dat"));
    struct Case {
        const char* name;
        std::function<void(PropertyEditFrm&, forms::ScriptedUi&)> act;
    } cases[] = {
        {"delete", [](PropertyEditFrm& w, forms::ScriptedUi& script) {
             script.answer({MsgAnswer::Yes});
             w.details.deleteButton.click();
         }},
        {"remove the picture", [](PropertyEditFrm& w, forms::ScriptedUi&) { w.details.picture.insertButton.click(); }},
        {"choose a picture", [this](PropertyEditFrm& w, forms::ScriptedUi&) {
             // Clears the shown picture, opens the picker, names house.jpg and changes the name
             // too, so OK would write both if it were allowed.
             w.details.picture.image.setPicture("");
             w.details.picture.insertButton.click();
             w.details.picture.fileName.setText((dir / "house.jpg").string());
             w.details.propertyName.setText("Changed");
             w.details.picture.okButton.click();
         }},
        {"untick the late fee", [](PropertyEditFrm& w, forms::ScriptedUi&) {
             w.tabs.userSelect(PropertyEditFrm::TabRental);
             w.rental.lateFeeWanted.click();
             EXPECT_EQ(w.rental.lateFeeWanted.value(), 1);
         }},
        {"sort", [](PropertyEditFrm& w, forms::ScriptedUi&) {
             w.menus.sortItem.click();
             w.sort.keys[1].setValue(true);
             w.sort.okButton.click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openProtected();
        c.act(w, ui);
        // Each case reopens a protected window and must leave the file unchanged and show the
        // access denied message at least once.
        EXPECT_TRUE(test::readBytes(myBus("Property.dat")) == bytes);
        const auto texts = ui.messageTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Access Denied - PassWord Protected"), texts.end());
        ui.messages.asked.clear();
        w.unload();
    }
}

TEST_F(MainWindowSafety, ARenameCarriesTheRentalCommentsOver) {
    // Rental comments are keyed by property name, not code, so the rename must move Alpha's entry
    // to Alpha House and leave Beta's alone.
    saveRentalComments(session.store, "Alpha", "Painted in 2009");
    saveRentalComments(session.store, "Beta", "New roof");
    writeRecords<PropertyRecord>("Property.dat", {named("A1", "Alpha"), named("B2", "Beta")});
    auto& w = open();
    w.details.propertyName.setTextFromUser("Alpha House");
    w.details.saveButton.click();
    EXPECT_EQ(showComments(session.store, RentalCommentsFile, "Alpha House"), "Painted in 2009\r\n");
    EXPECT_EQ(showComments(session.store, RentalCommentsFile, "Alpha"), "");
    EXPECT_EQ(showComments(session.store, RentalCommentsFile, "Beta"), "New roof\r\n");
    w.tabs.userSelect(PropertyEditFrm::TabRental);
    EXPECT_EQ(w.rental.comments.text(), "Painted in 2009\r\n");
}

// A long walk of random operations: after every step the file holds exactly the properties
// that were saved, each once, whatever the order of adds, deletes, sorts, paging, cancels,
// code choices and closing.
TEST_F(MainWindowSafety, NoSequenceOfOperationsLosesDuplicatesOrOverwritesAProperty) {
    // A fixed seed makes the 400-step walk the same on every run, so a failing step can be
    // replayed from its trace.
    std::mt19937 random(20101);
    // Compared only after sorting, so its order need not match the fixture's file order C3, A1,
    // B2.
    std::vector<std::string> expected = {"A1:Alpha", "B2:Beta", "C3:Gamma"};
    auto* w = &open();
    // Number of the next property to add; codes and names run P4 and Name4, P5 and Name5, and so
    // on, each moving on only once saved.
    int next = 4;
    const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    for (int step = 0; step < 400; ++step) {
        const int op = static_cast<int>(random() % 9);
        SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
        // Whether an add was in progress before this step decides below whether a save or a delete
        // changes expected.
        const bool adding = w->adding();
        const std::string pending = "P" + std::to_string(next) + ":Name" + std::to_string(next);
        switch (op) {
            case 0:  // "+" and type a new property
                w->details.addButton.click();
                if (w->adding()) {
                    w->details.code.setTextFromUser("P" + std::to_string(next));
                    w->details.propertyName.setTextFromUser("Name" + std::to_string(next));
                    w->details.tenantCode.setTextFromUser("T1");
                }
                break;
            case 1:  // Save
                w->details.saveButton.click();
                // A save counts as the new property only if an add was in progress, has ended, and
                // the code box still holds the code typed for it; otherwise expected is left as it
                // is.
                if (adding && !w->adding() && w->details.code.text() == "P" + std::to_string(next)) {
                    expected.push_back(pending);
                    ++next;
                }
                break;
            case 2: {  // "-" with Yes
                const std::string shown = w->details.code.text() + ":" + w->details.propertyName.text();
                ui.answer({MsgAnswer::Yes});
                w->details.deleteButton.click();
                // A delete during an add is expected to leave the stored records alone, as in the
                // first add case above.
                if (!adding) {
                    auto at = std::find(expected.begin(), expected.end(), shown);
                    if (at != expected.end()) expected.erase(at);
                }
                break;
            }
            case 3:  // sort, letting an add go
                w->menus.sortItem.click();
                // One of three sort keys is chosen at random; six No answers cover the save
                // questions the sort may ask.
                w->sort.keys[static_cast<int>(random() % 3)].setValue(true);
                ui.answer({MsgAnswer::No, MsgAnswer::No, MsgAnswer::No, MsgAnswer::No, MsgAnswer::No, MsgAnswer::No});
                w->sort.okButton.click();
                break;
            case 4:  // ">>" with No
            case 5:  // "<<" with No
                // Six No answers decline every save question paging may ask, so nothing is
                // written.
                ui.answer({MsgAnswer::No, MsgAnswer::No, MsgAnswer::No, MsgAnswer::No, MsgAnswer::No, MsgAnswer::No});
                (op == 4 ? w->nextButton : w->previousButton).click();
                break;
            case 6:  // "&Cancel"
                w->details.cancelButton.click();
                break;
            case 7:  // choose a code
                // Picks a list index from 0 to count minus 1, and nothing when the list is empty.
                if (w->details.code.listCount() > 0)
                    w->details.code.userSelect(static_cast<int>(random() % static_cast<unsigned>(w->details.code.listCount())));
                break;
            case 8:  // close and open again
                w->unload();
                w = &open();
                break;
        }
        // Unused answers are dropped so they cannot answer a question in a later step.
        ui.messages.answers.clear();
        // Compared as sorted lists because sorts reorder the file; the check still catches a lost,
        // duplicated or overwritten property.
        ASSERT_EQ(sorted(onFile()), sorted(expected));
        ASSERT_EQ(session.properties.count, static_cast<int>(expected.size()));
        if (!w->adding()) {
            // Outside an add the current record must lie from 1 to count; the max with 1 lets
            // current stay 1 when count is 0.
            ASSERT_GE(session.properties.current, 1);
            ASSERT_LE(session.properties.current, std::max(session.properties.count, 1));
        }
    }
}
