/*
 * The message helpers all end in tell, which passes a message to the window's user interface and
 * returns the button pressed. The configuration record is read and written through a new
 * LandlordService on each call.
 */
#include "app/Window.h"

#include "store/LandlordService.h"

namespace kestrane {

// Nothing is cached, so each read sees the record as the file holds it now.
LandlordRecord Window::readLandlord() { return LandlordService(session.store).read(); }

void Window::writeLandlord(const LandlordRecord& record) { LandlordService(session.store).write(record); }

forms::MsgAnswer Window::tell(const std::string& text, forms::MsgButtons buttons, forms::MsgIcon icon, int defaultButton,
                              const std::string& title) {
    return ui().message(forms::Message{text, buttons, icon, defaultButton, title});
}

void Window::tellNotDone(const std::string& notDone, const std::string& why) {
    // The not-done text and its reason appear on two lines under a critical icon.
    tell(notDone + "\n" + why, forms::MsgButtons::OK, forms::MsgIcon::Critical);
}

bool Window::boxRefused(const std::optional<std::string>& problem) {
    if (problem) tell(*problem, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    // True exactly when there was a problem to show.
    return problem.has_value();
}

bool Window::refused(bool denied) {
    if (denied) tell(AccessDenied);
    return denied;
}

void Window::tellNothingChosen(const std::string& action) {
    tell("Select the line to " + action + " first.", forms::MsgButtons::OK, forms::MsgIcon::Information);
}

void Window::notAvailableYet(const std::string& what) {
    tell(what + " is not available yet in this version of Kestrane.", forms::MsgButtons::OK, forms::MsgIcon::Information);
}

}  // namespace kestrane
