/*
 * Sets up the pair window shared by property and tenant info: the callers give the column widths,
 * and Save checks every box before handing the write to saveInfo.
 */
#include "property/InfoPairsWindow.h"

#include "core/text/TextCheck.h"

namespace kestrane {

InfoPairsWindow::InfoPairsWindow(App& a, std::string name, const char* ownerKey, const std::string& caption,
                                 std::size_t labelWidth, std::size_t dataWidth)
    : Window(a, std::move(name)), owner(*this, ownerKey) {
    setCaption(caption);
    descriptionHeading.setCaption("Description");
    dataHeading.setCaption("Data");
    for (int i = 0; i < Rows; ++i) {
        labels[i].setMaxLength(static_cast<int>(labelWidth));
        data[i].setMaxLength(static_cast<int>(dataWidth));
    }
    saveButton.setCaption("&Save");
    exitButton.setCaption("&Exit");
    exitButton.setCancel(true);
    saveButton.onClick = [this] {
        std::vector<TextCheck> checks;
        // Sixteen checks, row by row with the description before the data, named from row 1; any
        // refused text stops the save.
        for (int i = 0; i < Rows; ++i) {
            checks.push_back({"Description " + std::to_string(i + 1), labels[i].text()});
            checks.push_back({"Data " + std::to_string(i + 1), data[i].text()});
        }
        if (!boxRefused(firstTextProblem(checks))) saveInfo();
    };
    exitButton.onClick = [this] { unload(); };
}

}  // namespace kestrane
