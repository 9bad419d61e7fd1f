/*
 * Maps a message box's buttons to their answers from left to right, and picks the default button's
 * answer from that list.
 */
#include "forms/Ui.h"

namespace kestrane::forms {

std::vector<MsgAnswer> answersOf(MsgButtons buttons) {
    using enum MsgAnswer;
    switch (buttons) {
    case MsgButtons::OK: return {OK};
    case MsgButtons::OKCancel: return {OK, Cancel};
    case MsgButtons::AbortRetryIgnore: return {Abort, Retry, Ignore};
    case MsgButtons::YesNoCancel: return {Yes, No, Cancel};
    case MsgButtons::YesNo: return {Yes, No};
    case MsgButtons::RetryCancel: return {Retry, Cancel};
    }
    // Reached only for a value outside the enum, which answers as a lone OK button.
    return {OK};
}

MsgAnswer defaultAnswer(const Message& message) {
    const auto answers = answersOf(message.buttons);
    const int n = message.defaultButton;
    // defaultButton counts from 1: YesNoCancel with default 2 gives No, and default 3 on YesNo
    // falls back to Yes.
    return n >= 1 && n <= static_cast<int>(answers.size()) ? answers[static_cast<std::size_t>(n - 1)]
                                                            : answers.front();
}

}  // namespace kestrane::forms
