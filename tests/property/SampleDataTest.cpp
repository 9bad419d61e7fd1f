// "Try with the Sample Data." on the getting-started panel: the sample company goes into an
// empty company, or into a company of its own beside one that holds data.
#include <gtest/gtest.h>

#include "property/PropertyEditFrm.h"
#include "store/CompanyService.h"
#include "support/AppFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

class SampleData : public test::AppFixture {
protected:
    void SetUp() override {
        app.start<PropertyEditFrm>();  // the first run makes an empty MyBus
        app.window<PropertyEditFrm>().unload();
    }
    PropertyEditFrm& open() {
        auto& w = app.window<PropertyEditFrm>();
        w.show();
        ui.messages = {};
        return w;
    }
    void trySample(PropertyEditFrm& w) {
        ASSERT_TRUE(w.gettingStarted.choices[2].value());  // the choice offered first
        w.gettingStarted.okButton.click();
    }
};

TEST_F(SampleData, AnEmptyCompanyTakesTheSampleAndShowsIt) {
    auto& w = open();
    trySample(w);
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    EXPECT_EQ(session.properties.count, 12);
    EXPECT_EQ(app.window<PropertyEditFrm>().details.code.listCount(), 12);
}

TEST_F(SampleData, ACompanyWithDataOfItsOwnKeepsItAndTheSampleOpensAsACompanyOfItsOwn) {
    writeRecords<PropertyRecord>("Property.dat", {test::property("A1", "House A")});
    const std::string own = test::readBytes(myBus("Property.dat"));
    auto& w = open();
    trySample(w);  // the question's default is No
    ASSERT_EQ(ui.messages.asked.size(), 1U);
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    EXPECT_EQ(CompanyService(session.store).codes(), std::vector<std::string>{"MyBus"});

    w.gettingStarted.frame.setVisible(true);
    ui.answer({MsgAnswer::Yes});
    trySample(w);
    EXPECT_EQ(session.store.dataFolder(), "Sample\\");
    EXPECT_EQ(session.properties.count, 12);
    EXPECT_EQ(app.window<PropertyEditFrm>().companyName.text(), "Sample");
    EXPECT_EQ(test::readBytes(myBus("Property.dat")), own);

    // Tried again from MyBus, the sample company opens as it was left.
    CompanyService(session.store).choose("MyBus");
    w.unload();
    w.show();
    ui.answer({MsgAnswer::Yes});
    trySample(w);
    EXPECT_EQ(session.store.dataFolder(), "Sample\\");
    EXPECT_EQ(CompanyService(session.store).codes(), (std::vector<std::string>{"MyBus", "Sample"}));
}

TEST_F(SampleData, IsRefusedWhereEditingIsProtected) {
    changeLandlord([](LandlordRecord& r) { r.ProtectEditing.fill(-1); });
    auto& w = open();
    session.password.inForce = true;
    trySample(w);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{AccessDenied});
    EXPECT_EQ(session.properties.count, 0);
    EXPECT_EQ(CompanyService(session.store).codes(), std::vector<std::string>{"MyBus"});
}

}  // namespace
