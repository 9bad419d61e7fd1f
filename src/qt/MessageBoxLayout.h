#pragma once
// How a model's message becomes a QMessageBox: its title, icon, buttons, the default button
// and the button that Escape and the close box press.
#include <QMessageBox>
#include <QString>
#include <vector>

#include "forms/Ui.h"

namespace kestrane::qt {

// The title a message box or dialog has when the model gives none.
inline const QString programTitle = QStringLiteral("Kestrane");

struct MessageBoxLayout {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons;  // in the classic order, left to right
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;  // none: Escape does nothing
};

MessageBoxLayout messageBoxLayout(const forms::Message& message);
QMessageBox::StandardButton buttonOf(forms::MsgAnswer answer);
forms::MsgAnswer answerOf(QMessageBox::StandardButton button);

}  // namespace kestrane::qt
