#include "property/SortFrame.h"

#include <algorithm>

#include "property/PropertyEditFrm.h"

namespace kestrane {

SortFrame::SortFrame(PropertyEditFrm& w) : form(w), w_(w) {
    frame.setCaption("Sorting");
    sortByLabel.setCaption("Sort the properties by");
    keys[0].setCaption("-   Property Code");
    keys[1].setCaption("-   Property Name");
    keys[2].setCaption("-   Tenant Code");
    for (auto& o : keys) o.setContainer(&frame);
    keys[0].setValue(true);
    okButton.setCaption("&OK");
    cancelButton.setCaption("&Cancel");
    progress.setVisible(false);
    okButton.onClick = [this] { sortChosen(); };
    // "&Cancel" closes the frame and gives back the menus and buttons that opening it disabled.
    cancelButton.onClick = [this] { close(); };
}

void SortFrame::open() {
    w_.menus.fileMenu.setEnabled(false);
    w_.details.cancelButton.setEnabled(false);
    w_.details.saveButton.setEnabled(false);
    w_.nextButton.setEnabled(false);
    keys[0].setValue(true);
    frame.setVisible(true);
}

void SortFrame::close() {
    frame.setVisible(false);
    w_.details.cancelButton.setEnabled(true);
    w_.details.saveButton.setEnabled(true);
    w_.menus.fileMenu.setEnabled(true);
    w_.nextButton.setEnabled(w_.session.properties.current < w_.session.properties.count);
}

void SortFrame::sortChosen() {
    const bool sorting = w_.selectedTab() == PropertyEditFrm::TabDetails;
    if (sorting) {
        // What was typed on tab 0, a new property included, is saved or let go before the
        // properties move; a sort never writes over them.
        if (!w_.changeCheck(PropertyEditFrm::TabDetails) || w_.editingRefused()) {
            close();
            return;
        }
        w_.details.abandonAdd();
    }
    progress.setValue(0);
    progress.setVisible(true);
    if (sorting) {
        const auto key = keys[1].value()   ? PropertyFile::SortKey::PropertyName
                         : keys[2].value() ? PropertyFile::SortKey::TenantCode
                                           : PropertyFile::SortKey::PropertyId;
        w_.properties().sort(
            key,
            [this](int done, int total) {
                progress.setRange(0, std::max(total, 1));
                progress.setValue(std::min(done, std::max(total, 1)));
            },
            okButton.routine("Click"));
    }
    progress.setValue(0);
    frame.setVisible(false);
    w_.details.cancelButton.setEnabled(true);
    w_.details.saveButton.setEnabled(true);
    w_.menus.fileMenu.setEnabled(true);
    // The first property of the new order; every tab follows, since the record numbers they
    // remembered now belong to other properties.
    w_.session.properties.count = w_.properties().count(okButton.routine("Click"));
    w_.showPropertyOnAllTabs(1);
    w_.rental.showTenantComments(w_.shownTenantCode());
}

}  // namespace kestrane
