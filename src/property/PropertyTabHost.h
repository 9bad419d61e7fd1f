#pragma once
// What a tab of the main window may ask of the window that holds it. The tabs know each
// other only through this: a tab never reaches into another tab's controls.
#include <optional>
#include <string>
#include <vector>

#include "app/PropertyRecords.h"

namespace kestrane {

class PropertyTabHost {
public:
    enum Tab { TabDetails = 0, TabRental = 1, TabCharges = 2, TabCompanies = 3 };

    virtual PropertyRecords& properties() = 0;

    // True while a new property is being entered; it is not in the file before its first save.
    virtual bool adding() const = 0;
    virtual void setAdding(bool adding) = 0;
    // The property whose boxes a tab shows (0: none); its saves write to this record only, so
    // the boxes of one property never go into the record of another.
    virtual int shownProperty(Tab tab) const = 0;
    virtual void setShownProperty(Tab tab, int property) = 0;

    // Every write of the window is refused while editing is protected; `editingRefused` also
    // tells the person.
    virtual bool editingProtected() = 0;
    virtual bool editingRefused() = 0;

    virtual Tab selectedTab() const = 0;
    // Selects a tab as a click on it does (the tab left is saved first; a refused save stays).
    virtual void selectTab(Tab tab) = 0;
    virtual void enableAllTabs() = 0;
    // "   Record  n of  m" and the paging buttons for the property shown.
    virtual void showPosition() = 0;
    // Shows property n (or the empty window when there is none) on tabs 0 to 2 alike.
    virtual void showPropertyOnAllTabs(int property) = 0;
    // Runs a tab's change check; false when a Yes met a refused save.
    virtual bool changeCheck(Tab tab) = 0;
    // "Save Changes ?" for each differing box in turn, until a Yes saves the tab; with
    // `firstNoEnds`, a No already given ends the questions after the first box.
    virtual void askForChanges(Tab tab, const std::vector<bool>& differing, bool firstNoEnds) = 0;

    // What one tab needs of another.
    virtual void clearRentalBoxesForNewProperty() = 0;
    virtual std::string shownTenantCode() const = 0;
    virtual void openPropertyInfo() = 0;
    virtual void openPropertyMessage() = 0;
    // The tenant editor, modal; with a code, it starts adding a tenant with that code.
    virtual void openTenantEditor(const std::optional<std::string>& newTenantCode) = 0;
    // The picture chosen in the picture frame is saved with the details tab's stricter checks.
    virtual bool saveDetailsThroughPicture() = 0;
    // While the setup wizard shows its hints, leaving the tenant code box looks nothing up.
    virtual bool tenantLookUpPaused() const = 0;

protected:
    ~PropertyTabHost() = default;
};

}  // namespace kestrane
