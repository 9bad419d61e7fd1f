/*
 * Turns a model message into the parts a QMessageBox is built from, and maps answers and standard
 * buttons both ways through one table. messageBoxLayout calls buttonOf for each button and for the
 * default; answerOf turns the pressed button back into the model's answer.
 */
#include "qt/MessageBoxLayout.h"

#include <algorithm>

#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

// One row of the two-way mapping; each answer and each button appears in just one row, so both
// lookups find at most one match.
struct ButtonAnswer {
    forms::MsgAnswer answer;
    QMessageBox::StandardButton button;
};

constexpr ButtonAnswer buttonAnswers[] = {
    {forms::MsgAnswer::OK, QMessageBox::Ok},       {forms::MsgAnswer::Cancel, QMessageBox::Cancel},
    {forms::MsgAnswer::Abort, QMessageBox::Abort}, {forms::MsgAnswer::Retry, QMessageBox::Retry},
    {forms::MsgAnswer::Ignore, QMessageBox::Ignore}, {forms::MsgAnswer::Yes, QMessageBox::Yes},
    {forms::MsgAnswer::No, QMessageBox::No},
};

QMessageBox::Icon iconOf(forms::MsgIcon icon) {
    switch (icon) {
    case forms::MsgIcon::None: return QMessageBox::NoIcon;
    case forms::MsgIcon::Critical: return QMessageBox::Critical;
    case forms::MsgIcon::Question: return QMessageBox::Question;
    // The model's Exclamation is shown with Qt's Warning icon.
    case forms::MsgIcon::Exclamation: return QMessageBox::Warning;
    case forms::MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton buttonOf(forms::MsgAnswer answer) {
    for (const ButtonAnswer& b : buttonAnswers)
        if (b.answer == answer) return b.button;
    // An answer that is not in the table comes out as Ok.
    return QMessageBox::Ok;
}

forms::MsgAnswer answerOf(QMessageBox::StandardButton button) {
    for (const ButtonAnswer& b : buttonAnswers)
        if (b.button == button) return b.answer;
    // A button that is not in the table, NoButton included, counts as Cancel.
    return forms::MsgAnswer::Cancel;
}

MessageBoxLayout messageBoxLayout(const forms::Message& message) {
    MessageBoxLayout layout;
    layout.title = message.title.empty() ? programTitle : toQt(message.title);
    layout.text = toQt(message.text);
    layout.icon = iconOf(message.icon);
    for (forms::MsgAnswer answer : forms::answersOf(message.buttons)) layout.buttons.push_back(buttonOf(answer));
    layout.defaultButton = buttonOf(forms::defaultAnswer(message));
    // Escape answers Cancel where there is one, and OK when OK is all there is.
    const auto has = [&](QMessageBox::StandardButton b) {
        return std::find(layout.buttons.begin(), layout.buttons.end(), b) != layout.buttons.end();
    };
    // YesNo, for example, has no Cancel and is not OK alone, so escapeButton stays NoButton.
    if (has(QMessageBox::Cancel))
        layout.escapeButton = QMessageBox::Cancel;
    else if (message.buttons == forms::MsgButtons::OK)
        layout.escapeButton = QMessageBox::Ok;
    return layout;
}

}  // namespace kestrane::qt
