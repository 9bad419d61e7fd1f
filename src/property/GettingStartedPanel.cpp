/*
 * Builds the getting-started panel, with its three choices inside the frame and the sample data
 * chosen at first, and acts on the choice when Ok is pressed. A ticked "don't show again" box
 * first sets ShowGettingStarted to 0 in the landlord record. Only then is the chosen choice acted
 * on.
 */
#include "property/GettingStartedPanel.h"

#include "property/HelpTopics.h"
#include "property/PropertyEditFrm.h"
#include "property/SampleData.h"

namespace kestrane {

GettingStartedPanel::GettingStartedPanel(PropertyEditFrm& w) : form(w), w_(w) {
    frame.setCaption("Getting Started");
    choices[0].setCaption("Read all about Getting Started.");
    choices[1].setCaption("Help Me Setup my System.");
    choices[2].setCaption("Try with the Sample Data.");
    for (auto& o : choices) o.setContainer(&frame);
    choices[2].setValue(true);
    dontShowAgain.setCaption("Don't show this screen again.");
    okButton.setCaption("Ok");
    okButton.onClick = [this] { choiceMade(); };
}

void GettingStartedPanel::choiceMade() {
    if (dontShowAgain.value() == 1) {
        w_.step("cmdGettingStartedOk_Click", [&] {
            LandlordRecord r = w_.readLandlord();
            r.ShowGettingStarted = 0;
            w_.writeLandlord(r);
        });
    }
    if (choices[0].value()) w_.ui().showHelp(help::GettingStarted);
    else if (choices[1].value()) {
        w_.session.wizard.fromPanel = true;
        w_.wizard.start();
    }
    // The frame is hidden before the sample data is tried, so the panel is gone whichever choice
    // ran.
    frame.setVisible(false);
    if (choices[2].value()) trySampleData(w_);
}

}  // namespace kestrane
