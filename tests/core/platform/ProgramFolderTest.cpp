/*
 * Tests chooseProgramFolder, which picks the folder the program works in, and FolderLock, which
 * claims a folder for one holder at a time. The lock tests check refusal within the same process
 * and release when the holder is destroyed or its process killed. They also check the message
 * folderLockRefusal builds when locking fails.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/platform/ProgramFolder.h"
#include "support/TempFolder.h"

using kestrane::chooseProgramFolder;
using kestrane::FolderLock;
using kestrane::test::TempFolder;

namespace fs = std::filesystem;

TEST(ProgramFolder, KestraneHomeThenAnEarlierKestraneFolderThenTheDataFolder) {
    TempFolder home;
    const fs::path data = home / ".local/share/Kestrane";
    struct Case {
        const char* kestraneHome;
        bool earlierFolder;
        fs::path expected;
    } cases[] = {
        {nullptr, false, data},
        {"", false, data},
        {nullptr, true, home / "Kestrane"},
        {"/srv/rentals", true, "/srv/rentals"},
        {"/srv/rentals", false, "/srv/rentals"},
    };
    // A non-empty first argument wins and an empty one counts as unset. Otherwise home/Kestrane is
    // chosen when it exists as a folder, else the data folder.
    for (const Case& c : cases) {
        // Each case starts with no Kestrane entry in home.
        fs::remove_all(home / "Kestrane");
        if (c.earlierFolder) fs::create_directory(home / "Kestrane");
        EXPECT_EQ(chooseProgramFolder(c.kestraneHome, home.path(), data), c.expected)
            << (c.kestraneHome ? c.kestraneHome : "(unset)") << " " << c.earlierFolder;
    }
    // A file named Kestrane is no folder to work in.
    fs::remove_all(home / "Kestrane");
    kestrane::test::writeBytes(home / "Kestrane", "");
    EXPECT_EQ(chooseProgramFolder(nullptr, home.path(), data), data);
}

TEST(ProgramFolder, ASecondLockOnTheFolderIsRefusedUntilTheFirstIsGone) {
    TempFolder folder;
    {
        FolderLock first(folder.path());
        ASSERT_TRUE(first.held()) << first.error();
        // A second lock taken while the first is held is refused and reports inUse.
        FolderLock second(folder.path());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.inUse());
        EXPECT_NE(kestrane::folderLockRefusal(second, folder.path()).find(folder.path().string() + " is in use"),
                  std::string::npos);
    }
    // first was destroyed at the end of the block, so the folder can be locked again.
    FolderLock again(folder.path());
    EXPECT_TRUE(again.held()) << again.error();
}

TEST(ProgramFolder, TheLockOfAKilledProcessIsFreeAgain) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child takes the lock, reports through the pipe whether it holds it, then waits until
    // killed. _exit skips exit handlers and destructors in the child.
    if (child == 0) {
        FolderLock lock(folder.path());
        const char held = lock.held() ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    // Blocks until the child holds the lock, so the parent's own attempt is sure to find it taken.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(FolderLock(folder.path()).held());
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // After the child is killed and reaped, the lock is free though the child never released it.
    EXPECT_TRUE(FolderLock(folder.path()).held());
}

TEST(ProgramFolder, AFolderThatCannotHoldTheLockFileIsSaidSo) {
    TempFolder folder;
    const fs::path missing = folder / "gone";
    // The folder does not exist, so the lock cannot be made. held and inUse are both false, and
    // the refusal says it could not be locked rather than that it is in use.
    FolderLock lock(missing);
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.inUse());
    EXPECT_NE(kestrane::folderLockRefusal(lock, missing).find("could not be locked"), std::string::npos);
}
