// The help menu and the getting-started panel open the help at the pages a person looks for.
#include <gtest/gtest.h>

#include "property/PropertyEditFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;

namespace {

class HelpMenu : public test::MainWindowFixture {};

TEST_F(HelpMenu, HelpOpensTheIndexAndGettingStartedItsPage) {
    auto& w = open();
    w.menus.helpItem.click();
    w.menus.gettingStartedItem.click();
    EXPECT_EQ(ui.helpPages, (std::vector<std::string>{forms::HelpIndex, "getting-started.html"}));
    EXPECT_TRUE(ui.messages.asked.empty());
}

TEST_F(HelpMenu, ReadingAboutGettingStartedOpensItsPageAndHidesThePanel) {
    auto& w = open();
    ASSERT_TRUE(w.gettingStarted.frame.visible());
    w.gettingStarted.choices[0].click();
    w.gettingStarted.okButton.click();
    EXPECT_EQ(ui.helpPages, std::vector<std::string>{"getting-started.html"});
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_FALSE(w.gettingStarted.frame.visible());
}

}  // namespace
