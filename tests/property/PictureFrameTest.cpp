/*
 * Tests the picture frame on the details tab of the property window. Insert opens a chooser whose
 * folder, drive and graphic-only file list the test walks, then OK shows the picture and stores
 * its path in the property record. A second Insert removes the picture without asking. A path
 * longer than the field is handled by copying the file into the company folder under a numbered
 * name, and a long path that cannot be copied raises an error message while the stored path stays
 * as it was.
 */
#include <gtest/gtest.h>

#include "core/files/PropertyFile.h"
#include "core/platform/FileSystem.h"
#include "property/PropertyEditFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

class PictureTest : public test::MainWindowFixture {
protected:
    // Adds one property and a pics folder holding one graphic file and one text file, so the
    // chooser's filter can be seen to leave out the text file.
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1", "T1")});
        std::filesystem::create_directories(dir / "pics");
        test::writeBytes(dir / "pics" / "house.jpg", "jpg");
        test::writeBytes(dir / "pics" / "notes.txt", "txt");
    }
};

}  // namespace

TEST_F(PictureTest, APictureChosenInTheFrameIsStoredAndShownAndRemovedAgain) {
    auto& w = open();
    auto& p = w.details.picture;
    p.insertButton.click();
    EXPECT_TRUE(p.chooser.visible());
    // A drive must be selected before the folder is compared; ASSERT stops the test if the drive
    // list has nothing chosen.
    ASSERT_GE(p.drives.listIndex(), 0);  // the volume of the program folder
    EXPECT_EQ(p.folder(), std::filesystem::absolute(dir.path()).lexically_normal());
    p.setFolder(dir / "pics");
    ASSERT_EQ(p.files.listCount(), 1);  // only the graphic files
    p.files.userSelect(0);
    EXPECT_EQ(p.fileName.text(), "house.jpg");
    p.okButton.click();
    EXPECT_FALSE(p.chooser.visible());
    // The image shows the full path, while the record stores the shorter form given by
    // fsys::storedPath, checked on the next line.
    EXPECT_EQ(p.image.picture(), (dir / "pics" / "house.jpg").string());
    EXPECT_EQ(trimmed(storedProperty(1).PicturePath), fsys::storedPath(dir / "pics" / "house.jpg"));

    // A second press removes the picture at once, without asking.
    ui.messages.asked.clear();
    p.insertButton.click();
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_EQ(p.image.picture(), "");
    EXPECT_EQ(trimmed(storedProperty(1).PicturePath), "");
}

TEST_F(PictureTest, OkWithoutAFileChangesNothing) {
    auto& w = open();
    w.details.picture.insertButton.click();
    w.details.picture.okButton.click();
    // OK with no file chosen shows one message and closes the chooser, leaving the stored path
    // empty.
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"You must first select a file!"}));
    EXPECT_FALSE(w.details.picture.chooser.visible());
    EXPECT_EQ(trimmed(storedProperty(1).PicturePath), "");
}

TEST_F(PictureTest, ALongPathIsCopiedIntoTheCompanyFolderAndNeverStoredCut) {
    auto& w = open();
    // Two 30-character folder names make the stored form of the path longer than 50 characters, as
    // the assert below requires.
    const auto deep = dir / std::string(30, 'd') / std::string(30, 'e');
    std::filesystem::create_directories(deep);
    test::writeBytes(deep / "house.jpg", "picture");
    ASSERT_GT(fsys::storedPath(deep / "house.jpg").size(), 50u);
    w.details.picture.insertButton.click();
    w.details.picture.setFolder(deep);
    w.details.picture.files.setListIndex(0);
    w.details.picture.okButton.click();
    // Because the path is too long for the field, the file is copied into MyBus under the first
    // numbered name, and that short path is stored.
    EXPECT_EQ(trimmed(storedProperty(1).PicturePath), "MyBus\\Pic0001.jpg");
    EXPECT_EQ(test::readBytes(myBus("Pic0001.jpg")), "picture");
    EXPECT_TRUE(w.details.picture.showsPicture());
    // After paging away and back the picture is still there.
    w.nextButton.click();
    w.previousButton.click();
    EXPECT_TRUE(w.details.picture.showsPicture());

    // A long path that cannot be copied is warned about; OK stops and Cancel saves the rest
    // with the picture as it was, never a path cut to the field.
    const std::string missing = "/" + std::string(55, 'p') + ".jpg";
    for (MsgAnswer answer : {MsgAnswer::OK, MsgAnswer::Cancel}) {
        ui.messages.asked.clear();
        // Clears the image so that the Insert press opens the chooser instead of removing the
        // picture.
        w.details.picture.image.setPicture("");
        w.details.picture.insertButton.click();
        w.details.picture.fileName.setText(missing);
        ui.answer({answer});
        w.details.picture.okButton.click();
        ASSERT_FALSE(ui.messages.asked.empty());
        // The critical OK/Cancel message has its second button, Cancel, as the default.
        EXPECT_EQ(ui.messages.asked.back(),
                  (forms::Message{"Path\\filename is too long. Picture should be placed in same folder as program.",
                                  forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2, "Error Message"}));
        // Whichever answer is given, the record keeps the earlier copied path and never a
        // truncated one.
        EXPECT_EQ(trimmed(storedProperty(1).PicturePath), "MyBus\\Pic0001.jpg");
    }
}
