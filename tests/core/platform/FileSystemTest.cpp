/*
 * Tests the fsys layer. It covers conversion between stored backslash paths and native ones, and
 * case-insensitive resolution of stored paths. It also checks the error numbers its failures
 * carry, and replaceFile, which swaps a file's contents through a work file.
 */
#include <gtest/gtest.h>

#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "support/TempFolder.h"

using namespace kestrane;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

namespace {
template <class F>
int errorNumberOf(F f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.number();
    }
    return 0;
}
}  // namespace

TEST(FileSystem, StoredPathsUseBackslashesAndResolveIgnoringCase) {
    EXPECT_EQ(fsys::nativePath("MyBus\\Property.dat"), std::filesystem::path("MyBus/Property.dat"));
    EXPECT_EQ(fsys::storedPath("/home/a/Backup"), "\\home\\a\\Backup");

    TempFolder dir;
    std::filesystem::create_directory(dir / "MyBus");
    writeBytes(dir / "MyBus" / "Descriptions.dat", "x");
    // Each path part is matched ignoring case; a name with no match on disk keeps its spelling.
    EXPECT_EQ(fsys::resolve(dir.path(), "mybus\\descriptions.DAT"), dir / "MyBus" / "Descriptions.dat");
    EXPECT_EQ(fsys::resolve(dir.path(), "MyBus\\New.dat"), dir / "MyBus" / "New.dat");
    // An exact match wins over one that differs in case.
    writeBytes(dir / "MyBus" / "descriptions.dat", "y");
    // With descriptions.dat and Descriptions.dat both present, the exact spelling is chosen.
    EXPECT_EQ(fsys::findInFolder(dir / "MyBus", "descriptions.dat"), dir / "MyBus" / "descriptions.dat");
}

TEST(FileSystem, FailuresCarryTheClassicErrorNumbers) {
    TempFolder dir;
    // A missing file gives 53 and a missing folder 76, the number errorDescription names "Path not
    // found". Creating an existing folder gives 75.
    EXPECT_EQ(errorNumberOf([&] { fsys::removeFile(dir / "gone.dat"); }), 53);
    EXPECT_EQ(errorNumberOf([&] { fsys::length(dir / "gone.dat"); }), 53);
    EXPECT_EQ(errorNumberOf([&] { fsys::readFile(dir / "nofolder" / "x.dat"); }), 76);
    EXPECT_EQ(errorNumberOf([&] { fsys::copyFile(dir / "gone.dat", dir / "b.dat"); }), 53);
    fsys::createFolder(dir / "Backup");
    EXPECT_EQ(errorNumberOf([&] { fsys::createFolder(dir / "Backup"); }), 75);
    EXPECT_EQ(errorDescription(68), "Device unavailable");
    EXPECT_EQ(errorDescription(70), "Permission denied");
    EXPECT_EQ(errorDescription(76), "Path not found");
}

TEST(FileSystem, ReplaceFileSwapsContentsWholeAndLeavesNoWorkFile) {
    TempFolder dir;
    writeBytes(dir / "a.lst", "old");
    fsys::replaceFile(dir / "a.lst", "new contents");
    EXPECT_EQ(readBytes(dir / "a.lst"), "new contents");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.lst.new"));
    // The overload that names its work file fails when that file's folder is missing, and the
    // target keeps its contents.
    EXPECT_THROW(fsys::replaceFile(dir / "a.lst", dir / "missing" / "a.tmp", "x"), FileError);
    EXPECT_EQ(readBytes(dir / "a.lst"), "new contents");
}
