#include "property/InfoPairsWindow.h"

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
    saveButton.setCaption("Save");
    exitButton.setCaption("Exit");
    exitButton.setCancel(true);
    saveButton.onClick = [this] { saveInfo(); };
    exitButton.onClick = [this] { unload(); };
}

}  // namespace kestrane
