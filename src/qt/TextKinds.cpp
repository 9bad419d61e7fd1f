// Text boxes on line edits and multi-line text edits, and date pickers on date edits.
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "forms/DatePicker.h"
#include "forms/TextBox.h"
#include "qt/Binding.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

using forms::Property;
using forms::TextBox;

// The model's selection as widget positions.
std::pair<int, int> selectionOf(const TextBox& box) {
    // Both ends go through widgetPosition, so a CR LF pair counts once and a character above
    // 0xFFFF counts twice. The end is start plus length in model characters.
    return {widgetPosition(box.text(), box.selStart()), widgetPosition(box.text(), box.selStart() + box.selLength())};
}

// The person moved the caret or the selection from `from` to `to` (widget positions).
void selectionMoved(Binding& b, TextBox& box, int from, int to) {
    // Widget positions are mapped back to model characters. An unchanged selection returns early,
    // so the widget echoing the model's own selection does not call back.
    const int start = modelPosition(box.text(), from);
    const int length = modelPosition(box.text(), to) - start;
    if (start == box.selStart() && length == box.selLength()) return;
    b.personQuietly(
        [&] {
            box.setSelStart(start);
            box.setSelLength(length);
        },
        Property::TextSelection);
}

void showLineEdit(Binding&, TextBox& box, QLineEdit& edit, Property p) {
    const auto [start, end] = selectionOf(box);
    // Rewritten only when the text differs, so the person's typing coming back does not reset the
    // caret. The selection is set again right after, because setText moves the caret.
    if (shows(p, Property::Text) && edit.text() != toQt(box.text())) {
        edit.setText(toQt(box.text()));
        edit.setSelection(start, end - start);
    }
    if (shows(p, Property::Locked)) edit.setReadOnly(box.locked());
    // MaxLength is the model's to apply: it holds for typing only, and code may set more.
    if (shows(p, Property::Appearance)) {
        // Any non-empty password character gives Qt's own mask; the model's character itself is
        // not drawn.
        edit.setEchoMode(box.passwordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        // Only the set parts apply: an empty name or a size of 0 keeps the edit's own.
        if (const auto& own = box.font()) {
            QFont font = edit.font();
            if (!own->name.empty()) font.setFamily(toQt(own->name));
            if (own->size > 0) font.setPointSizeF(own->size);
            font.setBold(own->bold);
            font.setItalic(own->italic);
            edit.setFont(font);
        }
    }
    if (shows(p, Property::TextSelection)) edit.setSelection(start, end - start);
}

void listenLineEdit(Binding& b, TextBox& box, QLineEdit& edit) {
    // textEdited comes only from the person's edits, not from setText, so text set by the model
    // does not loop back.
    QObject::connect(&edit, &QLineEdit::textEdited, &b, [&b, &box](const QString& text) {
        b.person([&] { box.setTextFromUser(fromQt(text)); }, Property::Text);
    });
    const auto moved = [&b, &box, &edit] {
        // The selection's start when there is one, else the caret; the length is counted in UTF-16
        // units, as selectedText holds them.
        const int from = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
        selectionMoved(b, box, from, from + static_cast<int>(edit.selectedText().size()));
    };
    QObject::connect(&edit, &QLineEdit::cursorPositionChanged, &b, moved);
    QObject::connect(&edit, &QLineEdit::selectionChanged, &b, moved);
}

template <class Edit>
void selectInEdit(Edit& edit, int start, int end) {
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(start);
    // Start becomes the anchor and end the caret, so equal positions give a plain caret.
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

// QTextEdit and QPlainTextEdit alike.
template <class Edit>
void showTextEdit(Binding&, TextBox& box, Edit& edit, Property p) {
    const auto [start, end] = selectionOf(box);
    // Compared in the widget's LF form, so a model text with CR LF does not count as changed.
    const QString text = toQtLines(box.text());
    if (shows(p, Property::Text) && edit.toPlainText() != text) {
        edit.setPlainText(text);
        selectInEdit(edit, start, end);
    }
    if (shows(p, Property::Locked)) edit.setReadOnly(box.locked());
    if (shows(p, Property::TextSelection)) selectInEdit(edit, start, end);
}

template <class Edit>
void listenTextEdit(Binding& b, TextBox& box, Edit& edit) {
    // textChanged also fires for setPlainText, so text set by the model comes back here too,
    // turned into CR LF again.
    QObject::connect(&edit, &Edit::textChanged, &b, [&b, &box, &edit] {
        b.person([&] { box.setTextFromUser(fromQtLines(edit.toPlainText())); }, Property::Text);
    });
    QObject::connect(&edit, &Edit::cursorPositionChanged, &b, [&b, &box, &edit] {
        const QTextCursor cursor = edit.textCursor();
        // selectionStart is never after selectionEnd, so a backward selection is reported as a
        // forward one.
        selectionMoved(b, box, cursor.selectionStart(), cursor.selectionEnd());
    });
}

void showDateEdit(Binding&, forms::DatePicker& picker, QDateEdit& edit, Property p) {
    const Date& d = picker.value();
    if (shows(p, Property::Value)) edit.setDate(QDate(d.year, d.month, d.day));
}

void listenDateEdit(Binding& b, forms::DatePicker& picker, QDateEdit& edit) {
    QObject::connect(&edit, &QDateEdit::dateChanged, &b, [&b, &picker](QDate date) {
        // An invalid date from the widget never reaches the model.
        if (!date.isValid()) return;
        b.person([&] { picker.userSetValue(Date{date.year(), date.month(), date.day()}); }, Property::Value);
    });
}

}  // namespace

void addTextKinds(std::vector<WidgetKind>& kinds) {
    kinds.push_back(Pairing<TextBox, QLineEdit>::kind<showLineEdit, listenLineEdit>());
    kinds.push_back(Pairing<TextBox, QPlainTextEdit>::kind<showTextEdit<QPlainTextEdit>, listenTextEdit<QPlainTextEdit>>());
    kinds.push_back(Pairing<TextBox, QTextEdit>::kind<showTextEdit<QTextEdit>, listenTextEdit<QTextEdit>>());
    kinds.push_back(Pairing<forms::DatePicker, QDateEdit>::kind<showDateEdit, listenDateEdit>());
}

}  // namespace kestrane::qt
