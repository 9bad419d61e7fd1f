/*
 * Shows the model's dialog requests as Qt dialogs and turns the answers back into model types.
 * Each function builds its dialog over dialogParent, blocks until the person closes it, and
 * returns nullopt when they cancelled; the message box returns the message's default answer
 * instead. Titles left empty by the model fall back to programTitle.
 */
#include "qt/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "qt/FileFilter.h"
#include "qt/MessageBoxLayout.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

QString titleOr(const std::string& title) { return title.empty() ? programTitle : toQt(title); }

// Where a file dialog starts: the folder, with the offered name in it.
QString startPath(const forms::FileRequest& request) {
    // Folder "/data" with name "a.txt" gives "/data/a.txt"; when only one is given it is used
    // alone, and with neither the path is empty.
    if (request.fileName.empty()) return toQt(request.folder);
    if (request.folder.empty()) return toQt(request.fileName);
    return QDir(toQt(request.folder)).filePath(toQt(request.fileName));
}

// The file dialogs return an empty string when cancelled, so an empty path means nothing was
// chosen.
std::optional<std::string> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return fromQt(path);
}

// The window a dialog stands over: the active one, unless it is already hidden (a modal window
// that has just closed may still be the active one, and be deleted while the dialog is up).
QWidget* dialogParent() {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr && active->isVisible() ? active : nullptr;
}

// The paper of a page size the printout can be laid out on; any other is the locale's.
Paper paperOf(const QPageSize& size) {
    switch (size.id()) {
        case QPageSize::A4: return Paper::A4;
        case QPageSize::Letter: return Paper::Letter;
        default: return Paper::Local;
    }
}

}  // namespace

forms::MsgAnswer runMessageBox(const forms::Message& message) {
    const MessageBoxLayout layout = messageBoxLayout(message);
    // Buttons, icon, title and defaults all come from messageBoxLayout, so this function only
    // applies them.
    QMessageBox box(layout.icon, layout.title, layout.text, QMessageBox::NoButton, dialogParent());
    // Plain text keeps the model's message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    for (QMessageBox::StandardButton b : layout.buttons) box.addButton(b);
    box.setDefaultButton(layout.defaultButton);
    // NoButton in the layout leaves the box without an escape button.
    box.setEscapeButton(layout.escapeButton == QMessageBox::NoButton ? nullptr : box.button(layout.escapeButton));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // No clicked button means the box was closed without one, and the message decides the answer.
    if (clicked == nullptr) return forms::defaultAnswer(message);
    return answerOf(box.standardButton(clicked));
}

std::optional<std::string> runInputBox(const forms::InputRequest& request) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(titleOr(request.title));
    dialog.setLabelText(toQt(request.prompt));
    dialog.setTextValue(toQt(request.defaultText));
    // A rejected dialog returns nothing even when text was typed.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQt(dialog.textValue());
}

std::optional<forms::PrinterChoice> runPrinterDialog(const forms::PrinterRequest& request) {
    QPrinter printer;
    printer.setCopyCount(request.copies);
    // With no printer installed the dialog offers printing to a PDF file.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath(programTitle + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setWindowTitle(titleOr(request.title));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    forms::PrinterChoice choice;
    choice.copies = printer.copyCount();
    // A PDF output with a file name becomes pdfPath; otherwise the chosen printer's name is kept.
    // A page size other than A4 or Letter becomes Paper::Local.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        choice.pdfPath = fromQt(printer.outputFileName());
    else
        choice.printerName = fromQt(printer.printerName());
    choice.paper = paperOf(printer.pageLayout().pageSize());
    return choice;
}

std::optional<forms::FontChoice> runFontDialog(const forms::FontChoice& initial) {
    // The dialog opens on the model's current family, size, weight and slant.
    QFont font(toQt(initial.name));
    font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont picked = QFontDialog::getFont(&ok, font, dialogParent());
    // getFont clears ok when the person cancels.
    if (!ok) return std::nullopt;
    return forms::FontChoice{fromQt(picked.family()), picked.pointSizeF(), picked.bold(), picked.italic()};
}

std::optional<std::string> runOpenFileDialog(const forms::FileRequest& request) {
    return chosen(QFileDialog::getOpenFileName(dialogParent(), titleOr(request.title),
                                               startPath(request), qtFileFilter(request.filter)));
}

std::optional<std::string> runSaveFileDialog(const forms::FileRequest& request) {
    return chosen(QFileDialog::getSaveFileName(dialogParent(), titleOr(request.title),
                                               startPath(request), qtFileFilter(request.filter)));
}

std::optional<std::string> runFolderDialog(const forms::FolderRequest& request) {
    return chosen(QFileDialog::getExistingDirectory(dialogParent(), titleOr(request.title),
                                                    toQt(request.folder)));
}

}  // namespace kestrane::qt
