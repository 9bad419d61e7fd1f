#pragma once
// A program folder that has been through its first run, with the main window closed again, so
// that each test writes the data it needs and then opens the main window.
#include "property/PropertyEditFrm.h"
#include "support/AppFixture.h"
#include "support/Records.h"

namespace kestrane::test {

class MainWindowFixture : public AppFixture {
protected:
    void SetUp() override {
        app.start<PropertyEditFrm>();
        app.window<PropertyEditFrm>().unload();
    }
    // Opens the main window; the messages of its load are forgotten.
    PropertyEditFrm& open() {
        auto& w = app.window<PropertyEditFrm>();
        w.show();
        ui.messages.asked.clear();
        return w;
    }
    static PropertyRecord property(const std::string& id, const std::string& name, const std::string& tenantCode = "") {
        return test::property(id, name, tenantCode);
    }
};

}  // namespace kestrane::test
