// The tenant editor driven as a person would, against a small data folder; files are
// compared byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "core/files/TextFile.h"
#include "property/Comments.h"
#include "property/TenantDefinedFrm.h"
#include "property/TenantFrm.h"
#include "property/TenantSortOptions.h"
#include "support/MainWindowFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

// A tenant with an address and suburb filled in, so saving it passes every check on required
// boxes.
TenantRecord resident(const std::string& code, const std::string& name) {
    TenantRecord t = test::tenant(code, name);
    t.Address1 = "1 " + name + " St";
    t.Address3 = "Seaview";
    return t;
}

class TenantEditor : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Codes and names mix upper and lower case; B2 (Brown) rents HOUSE1, so one tenant shows a
        // property and the others show none.
        writeRecords<TenantRecord>("Tenant.dat", {resident("jones", "Jones"), resident("Adams", "adams"), resident("B2", "Brown")});
        writeRecords<PropertyRecord>("Property.dat", {property("HOUSE1", "One House", "B2")});
    }
    // Messages raised while loading are dropped, so each test counts only its own.
    TenantFrm& open() {
        auto& f = app.window<TenantFrm>();
        f.show();
        ui.messages.asked.clear();
        return f;
    }
    std::string tenantFile() { return test::readBytes(myBus("Tenant.dat")); }
    std::vector<std::string> codesOnFile() {
        std::vector<std::string> out;
        const std::string bytes = tenantFile();
        // Splits the file into fixed-size records and trims each code; bytes left over after the
        // last whole record are ignored.
        for (std::size_t at = 0; at + TenantRecord::kSize <= bytes.size(); at += TenantRecord::kSize)
            out.push_back(trimmed(decodeRecord<TenantRecord>(bytes.substr(at, TenantRecord::kSize)).TenantCode));
        return out;
    }
    // The defaults for address and suburb pass the save checks, so a case can leave them out.
    void type(TenantFrm& f, const std::string& code, const std::string& name, const std::string& address1 = "9 Elm St",
              const std::string& suburb = "Riverton") {
        f.code.setTextFromUser(code);
        f.name.setTextFromUser(name);
        f.address1.setTextFromUser(address1);
        f.address3.setTextFromUser(suburb);
    }
};

}  // namespace

TEST_F(TenantEditor, LoadShowsTheFirstTenantItsPropertyAndThePosition) {
    auto& f = open();
    EXPECT_EQ(f.caption(), "Tenants");
    EXPECT_EQ(f.code.text(), "jones");
    EXPECT_EQ(f.name.text(), "Jones");
    // The position text has two spaces before each number.
    EXPECT_EQ(f.position.text(), "Record  1 of  3");
    EXPECT_FALSE(f.previousButton.enabled());
    EXPECT_TRUE(f.nextButton.enabled());
    f.nextButton.click();
    f.nextButton.click();
    EXPECT_EQ(f.name.text(), "Brown");
    EXPECT_EQ(f.rentedProperty.caption(), "One House");
    EXPECT_FALSE(f.nextButton.enabled());
    // Choosing the second name in the list shows the second tenant on file, whose code is "Adams".
    f.name.userSelect(1);  // "adams"
    EXPECT_EQ(f.code.text(), "Adams");
    // No property names Adams as tenant, so the caption is empty.
    EXPECT_EQ(f.rentedProperty.caption(), "");
}

// The cases follow the order of the save's checks: each one passes every earlier check and fails
// only its own, so exactly one message is expected.
TEST_F(TenantEditor, TheSaveChecksComeInTheirOrderAndWriteNothingWhenOneRefuses) {
    struct Case {
        std::string code, name, address1, suburb, message;
    } cases[] = {
        {"", "New", "1 A St", "Town", "Can't Save without a Tenant Code"},
        {"9Lives", "New", "1 A St", "Town", "ERROR !   Tenant Code MUST Start with a Letter"},
        {"{code", "New", "1 A St", "Town", "ERROR !   Tenant Code MUST Start with a Letter"},
        {"N1", "", "1 A St", "Town", "Can't Save without a Tenant Name"},
        {"N1", "New", "", "Town", "Can't Save without a Mail Address"},
        {"N1", "New", "1 A St", "", "Can't Save without a Suburb"},
        {"B2", "New", "1 A St", "Town", "Illegal Tenant Code, already in use or Blank. "},
        {"N1", "Brown", "1 A St", "Town", "Illegal Tenant Name, already in use or Blank."},
        {"HOUSE1", "New", "1 A St", "Town", "Illegal Code - ALREADY IN USE as Property Code. Select another code."},
    };
    const std::string before = tenantFile();
    auto& f = open();
    for (const auto& c : cases) {
        // Records which case failed, since one loop holds them all.
        SCOPED_TRACE(c.message + " for " + c.code);
        f.addButton.click();
        type(f, c.code, c.name, c.address1, c.suburb);
        ui.messages.asked.clear();
        f.saveButton.click();
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
        // A refused save writes nothing.
        EXPECT_EQ(tenantFile(), before);
        EXPECT_TRUE(f.adding());
        EXPECT_EQ(f.name.text(), c.name);  // the boxes stay as typed
        // Cancel ends the add so the next case starts from a fresh one.
        f.cancelButton.click();
    }
}

TEST_F(TenantEditor, ANewTenantIsAppendedWithItsCodeCutToEightAndItsComments) {
    auto& f = open();
    f.addButton.click();
    // Exit stays disabled while an add is open.
    EXPECT_FALSE(f.exitButton.enabled());
    type(f, "abcdefgh12", "Zed");
    f.comments.setTextFromUser("Pays by card\r\nHas a dog");
    f.saveButton.click();
    EXPECT_TRUE(ui.messages.asked.empty());
    // The ten-character code is stored as its first eight, and the record goes at the end of the
    // file.
    EXPECT_EQ(codesOnFile(), (std::vector<std::string>{"jones", "Adams", "B2", "abcdefgh"}));
    EXPECT_EQ(f.position.text(), "Record  4 of  4");
    EXPECT_FALSE(f.adding());
    EXPECT_TRUE(f.exitButton.enabled());
    EXPECT_EQ(f.code.listCount(), 4);
    // The comments are stored under the cut code, with a CRLF added after the last line.
    EXPECT_EQ(showComments(session.store, TenantCommentsFile, "abcdefgh"), "Pays by card\r\nHas a dog\r\n");

    // A lower-case first letter and a last digit are a good code.
    f.addButton.click();
    type(f, "k9", "Kay");
    f.saveButton.click();
    EXPECT_EQ(codesOnFile().back(), "k9");
}

TEST_F(TenantEditor, CommentsFollowTheirTenantAndOutliveItsDelete) {
    // Comments are saved under B2 before the editor opens; the first tenant shown, jones, has
    // none.
    saveTenantComments(session.store, "B2", "Quiet");
    auto& f = open();
    EXPECT_EQ(f.comments.text(), "");
    // The third code in the list is B2.
    f.code.userSelect(2);
    EXPECT_EQ(f.comments.text(), "Quiet\r\n");
    ui.answer({MsgAnswer::Yes});
    // Deleting the tenant does not delete its comments.
    f.deleteButton.click();
    EXPECT_EQ(codesOnFile(), (std::vector<std::string>{"jones", "Adams"}));
    f.addButton.click();
    // A new tenant with the old code finds the old comments again.
    type(f, "B2", "Brown again");
    f.saveButton.click();
    EXPECT_EQ(f.comments.text(), "Quiet\r\n");
}

TEST_F(TenantEditor, DeletingTheOnlyTenantLeavesAnEmptyFileAndTheEditorAdding) {
    writeRecords<TenantRecord>("Tenant.dat", {resident("T1", "Solo")});
    // A comment file named after the code, in the fixture's directory rather than in MyBus; the
    // delete removes it.
    test::writeBytes(dir / "T1.cmt", "old comments");
    auto& f = open();
    ui.answer({MsgAnswer::Yes});
    f.deleteButton.click();
    // The delete asks Yes/No with no icon, No as default.
    EXPECT_EQ(ui.messages.asked.back(), (forms::Message{"Delete this Tenant?", forms::MsgButtons::YesNo,
                                                        forms::MsgIcon::None, 2, ""}));
    // The last record removed leaves a file of zero bytes, and the editor turns to adding.
    EXPECT_EQ(tenantFile(), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "T1.cmt"));
    EXPECT_FALSE(f.previousButton.enabled());
    EXPECT_FALSE(f.nextButton.enabled());
    EXPECT_TRUE(f.adding());
    EXPECT_EQ(f.code.listCount(), 0);
    EXPECT_TRUE(f.exitButton.enabled());
}

// Codes that look like paths must never reach a file outside the directory or inside a subfolder.
TEST_F(TenantEditor, TheOldCommentFileOfACodeIsOnlyEverAPlainFileName) {
    auto& f = open();
    test::writeBytes(dir / "keep.cmt", "outside");
    std::filesystem::create_directories(dir / "sub");
    test::writeBytes(dir / "sub" / "x.cmt", "inside sub");
    for (const char* code : {"../keep", "sub/x", "sub\\x", "..", "."})
        f.tenants().removeOldCommentFile(code, "Command3_Click");
    EXPECT_TRUE(std::filesystem::exists(dir / "keep.cmt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "x.cmt"));
}

TEST_F(TenantEditor, TheSortPutsUpperCaseInitialsFirstAndPlacesEveryTenantOnce) {
    // Names chosen so that case decides the order: the capitalised Alpha and both Betas must
    // precede alpha and zeta.
    writeRecords<TenantRecord>("Tenant.dat", {resident("c1", "zeta"), resident("c2", "Beta"), resident("c3", "alpha"),
                                              resident("c4", "Beta"), resident("c5", "Alpha")});
    auto& f = open();
    // The third code in the list, c3 "alpha", is shown before the sort.
    f.code.userSelect(2);  // c3 alpha is shown
    ui.onModal<TenantSortOptions>("TenantSortOptions", [](TenantSortOptions& o) { o.okButton.click(); });
    f.sortItem.click();
    // By name, upper-case initials first: Alpha, Beta, Beta, alpha, zeta; the two Betas stay in
    // their order on file, c2 before c4.
    EXPECT_EQ(codesOnFile(), (std::vector<std::string>{"c5", "c2", "c4", "c3", "c1"}));
    EXPECT_EQ(f.code.text(), "c3");  // the tenant shown stays shown
    EXPECT_EQ(f.name.text(), "alpha");

    // Closed without "Ok", the options sort by name; by code when chosen.
    ui.onModal<TenantSortOptions>("TenantSortOptions", [](TenantSortOptions&) {});
    f.sortItem.click();
    EXPECT_EQ(codesOnFile(), (std::vector<std::string>{"c5", "c2", "c4", "c3", "c1"}));
    ui.onModal<TenantSortOptions>("TenantSortOptions", [](TenantSortOptions& o) {
        // The first key sorts by code, giving c1 to c5.
        o.keys[0].setValue(true);
        o.okButton.click();
    });
    f.sortItem.click();
    EXPECT_EQ(codesOnFile(), (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5"}));
}

TEST_F(TenantEditor, AnAddThatIsNotSavedLeavesTheFileAsItWas) {
    const std::string before = tenantFile();
    // Registered once before the loop; the sort case needs it to confirm the options window.
    ui.onModal<TenantSortOptions>("TenantSortOptions", [](TenantSortOptions& o) { o.okButton.click(); });
    struct Case {
        const char* name;
        std::function<void(TenantFrm&, forms::ScriptedUi&)> during;
        const char* position;
    } cases[] = {
        {"cancel", [](TenantFrm& f, forms::ScriptedUi&) { f.cancelButton.click(); }, "Record  1 of  3"},
        {"paging", [](TenantFrm& f, forms::ScriptedUi&) { f.nextButton.click(); }, "Record  2 of  3"},
        {"delete", [](TenantFrm& f, forms::ScriptedUi& script) {
             // Deleting during an add, confirmed, drops the add without removing a stored tenant.
             script.answer({MsgAnswer::Yes});
             f.deleteButton.click();
         }, "Record  1 of  3"},
        {"sort", [](TenantFrm& f, forms::ScriptedUi& script) {
             // No to the save question drops the typed tenant; the sort then still rewrites the
             // file.
             script.answer({MsgAnswer::No});  // to "Save Changes ?"
             f.sortItem.click();
         }, nullptr},
        {"closing", [](TenantFrm& f, forms::ScriptedUi&) { f.exitItem.click(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same file bytes.
        test::writeBytes(myBus("Tenant.dat"), before);
        auto& f = open();
        f.addButton.click();
        type(f, "NEW1", "Newcomer");
        c.during(f, ui);
        // The sort rewrites the file in a new order, so only the count of three records is
        // checked.
        if (std::string(c.name) == "sort") EXPECT_EQ(codesOnFile().size(), 3u);
        else EXPECT_EQ(tenantFile(), before);
        // Sort and closing leave no position to check.
        if (c.position != nullptr) {
            EXPECT_FALSE(f.adding());
            EXPECT_EQ(f.position.text(), c.position);
            EXPECT_EQ(f.code.listCount(), 3);
        }
        f.unload();
    }
}

TEST_F(TenantEditor, ASortDuringAnAddAsksToSaveTheTypedTenantFirst) {
    ui.onModal<TenantSortOptions>("TenantSortOptions", [](TenantSortOptions& o) {
        // The second key sorts by name here: Brown, Jones, Newcomer, adams, with the lower-case
        // initial last.
        o.keys[1].setValue(true);
        o.okButton.click();
    });
    const forms::Message question{"Save Changes ?", forms::MsgButtons::YesNo, forms::MsgIcon::Question};
    auto& f = open();

    // Yes: the new tenant is saved, sorted in with the others and shown.
    f.addButton.click();
    type(f, "NEW1", "Newcomer");
    ui.answer({MsgAnswer::Yes});
    f.sortItem.click();
    ASSERT_FALSE(ui.messages.asked.empty());
    EXPECT_EQ(ui.messages.asked[0], question);
    // Yes saves the new tenant first, so it is sorted in with the others.
    EXPECT_EQ(codesOnFile(), (std::vector<std::string>{"B2", "jones", "NEW1", "Adams"}));
    // The editor shows the tenant just saved rather than the first record.
    EXPECT_EQ(f.code.text(), "NEW1");
    EXPECT_EQ(f.address1.text(), "9 Elm St");
    EXPECT_FALSE(f.adding());

    // Yes to a tenant the save refuses: the boxes stay as typed and nothing is sorted.
    ui.messages.asked.clear();
    f.addButton.click();
    // The suburb is left empty so the save that Yes triggers is refused.
    type(f, "NEW2", "Second", "3 Oak St", "");
    ui.answer({MsgAnswer::Yes});
    f.sortItem.click();
    // The save's refusal follows the question, and the sort is skipped.
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Save Changes ?", "Can't Save without a Suburb"}));
    EXPECT_TRUE(f.adding());
    EXPECT_EQ(f.code.text(), "NEW2");
    EXPECT_EQ(f.address1.text(), "3 Oak St");
    // Still four records: nothing was written.
    EXPECT_EQ(codesOnFile().size(), 4u);

    // An add with nothing typed asks nothing.
    f.cancelButton.click();
    ui.messages.asked.clear();
    f.addButton.click();
    // An add with every box empty raises no question before sorting.
    f.sortItem.click();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
}

TEST_F(TenantEditor, TenantInfoTypedForANewTenantIsSavedWithItAndAnExistingTenantKeepsItsOwn) {
    auto t = resident("jones", "Jones");
    t.UserLabel[0] = "Car";
    t.UserData[0] = "Blue hatchback";
    writeRecords<TenantRecord>("Tenant.dat", {t});
    auto& f = open();
    // The editor's save of an existing tenant keeps the pairs on file.
    f.address2.setTextFromUser("Upstairs");
    f.saveButton.click();
    EXPECT_EQ(trimmed(decodeRecord<TenantRecord>(tenantFile().substr(0, TenantRecord::kSize)).UserData[0]), "Blue hatchback");

    f.addButton.click();
    type(f, "N2", "Newer");
    // The info window for a new tenant opens empty; its pairs are held until the tenant is saved.
    ui.onModal<TenantDefinedFrm>("TenantDefinedFrm", [](TenantDefinedFrm& i) {
        EXPECT_EQ(i.labels[0].text(), "");
        i.labels[0].setText("Pet");
        i.data[0].setText("Cat");
        i.saveButton.click();
        i.exitButton.click();
    });
    f.moreButton.click();
    EXPECT_EQ(codesOnFile().size(), 1u);  // nothing written before the tenant's first save
    f.saveButton.click();
    // The second record, from offset kSize, is the new tenant.
    const auto saved = decodeRecord<TenantRecord>(tenantFile().substr(TenantRecord::kSize));
    EXPECT_EQ(trimmed(saved.UserLabel[0]), "Pet");
    EXPECT_EQ(trimmed(saved.UserData[0]), "Cat");
}

TEST_F(TenantEditor, TheMainWindowOpensTheEditorAndAnUnknownTenantCodeStartsAnAdd) {
    auto& w = app.window<PropertyEditFrm>();
    w.show();
    std::vector<std::string> seen;
    // The handler runs each time the editor is shown modally: first from the Tenants button, then
    // from the unknown code.
    ui.onModal<TenantFrm>("TenantFrm", [&](TenantFrm& f) {
        seen.push_back(f.adding() ? "adding " + f.code.text() : "showing " + f.code.text());
        if (f.adding()) {
            f.name.setTextFromUser("Zoe");
            f.address1.setTextFromUser("2 Bay Rd");
            f.address3.setTextFromUser("Seaview");
            f.saveButton.click();
        }
        f.exitButton.click();
    });
    w.menus.tenantsButton.click();
    w.details.tenantCode.setFocus();
    w.details.tenantCode.setTextFromUser("Z9");
    // The message about the unknown code is answered OK, after which the editor opens adding with
    // that code filled in.
    ui.answer({MsgAnswer::OK});
    w.details.propertyName.setFocus();  // leaving the tenant code box
    EXPECT_EQ(seen, (std::vector<std::string>{"showing jones", "adding Z9"}));
    EXPECT_EQ(codesOnFile().back(), "Z9");
    // Once the new tenant is saved, the main window shows its name.
    EXPECT_EQ(w.details.tenantName.caption(), "Zoe");
}

TEST_F(TenantEditor, TextTheFileCannotHoldIsRefusedNamingTheBoxAndTheCharacter) {
    const std::string cannotStore = "a character the data files cannot store. Type it another way or leave it out. Nothing was saved.";
    struct Case {
        std::string code, name, address1, comments, message;
    } cases[] = {
        {"A\u0141", "Ann", "1 A St", "", "The box \"Tenant Code\" holds \"\u0141\" (U+0141), " + cannotStore},
        {"A\u017B", "Ann", "1 A St", "", "The box \"Tenant Code\" holds \"\u017B\" (U+017B), " + cannotStore},
        {"N1", "\u65E5\u672C", "1 A St", "", "The box \"Tenant Name\" holds \"\u65E5\" (U+65E5), " + cannotStore},
        {"N1", "New", "1 A St\r\nBack door", "",
         "The box \"Mail Address 1\" holds a line break, but it takes one line only. Nothing was saved."},
        {"N1", "New", "1 A St", "Pays\r\nin \u0141\u00F3d\u017A", "The box \"Comments\" holds \"\u0141\" (U+0141), " + cannotStore},
    };
    const std::string before = tenantFile();
    auto& f = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        f.addButton.click();
        type(f, c.code, c.name, c.address1);
        f.comments.setTextFromUser(c.comments);
        ui.messages.asked.clear();
        f.saveButton.click();
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(tenantFile(), before);
        // A refused save leaves the typed boxes as they were.
        EXPECT_EQ(f.code.text(), c.code);  // the boxes stay as typed
        f.cancelButton.click();
    }

    // The euro sign and accented letters are Windows-1252 characters: stored as their bytes,
    // and the comments keep their line breaks.
    f.addButton.click();
    type(f, "CAFE", "Caf\u00E9 \u20AC");
    f.comments.setTextFromUser("Pays\r\nby card");
    ui.messages.asked.clear();
    f.saveButton.click();
    EXPECT_TRUE(ui.messages.asked.empty());
    // Skips the three tenants already on file to reach the new record.
    const std::string bytes = tenantFile().substr(3 * TenantRecord::kSize);
    EXPECT_NE(bytes.find("Caf\xE9 \x80 "), std::string::npos);
    // The comments keep their CRLF between lines and gain one at the end.
    EXPECT_EQ(showComments(session.store, TenantCommentsFile, "CAFE"), "Pays\r\nby card\r\n");
}
