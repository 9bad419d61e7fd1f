// Combo boxes on QComboBox and list boxes on QListWidget.
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "forms/ComboBox.h"
#include "forms/ListBox.h"
#include "qt/Binding.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

using forms::Property;

template <class W>
void showItems(const forms::ListControl& list, W& widget) {
    QStringList items;
    items.reserve(list.listCount());
    for (int i = 0; i < list.listCount(); ++i) items.append(toQt(list.item(i)));
    widget.clear();
    widget.addItems(items);
}

// The person's typing in an editable combo; its line edit is made anew when the combo
// becomes editable, so it is listened to when it appears.
void listenComboEdits(Binding& b, forms::ComboBox& combo, QComboBox& widget) {
    QLineEdit* edit = widget.lineEdit();
    const char* listened = "kestraneListened";
    if (edit == nullptr || edit->property(listened).toBool()) return;
    edit->setProperty(listened, true);
    QObject::connect(edit, &QLineEdit::textEdited, &b, [&b, &combo](const QString& text) {
        b.personAtOnce([&] { combo.setTextFromUser(fromQt(text)); }, Property::Text);
    });
}

void showComboBox(Binding& b, forms::ComboBox& combo, QComboBox& widget, Property p) {
    if (shows(p, Property::Appearance)) {
        widget.setEditable(combo.editable());
        if (combo.editable()) {
            widget.setInsertPolicy(QComboBox::NoInsert);
            widget.setCompleter(nullptr);
            listenComboEdits(b, combo, widget);
        }
    }
    if (shows(p, Property::Locked) && widget.lineEdit() != nullptr) widget.lineEdit()->setReadOnly(combo.locked());
    if (shows(p, Property::List)) showItems(combo, widget);
    if (shows(p, Property::List) || shows(p, Property::ListIndex) || shows(p, Property::Text)) {
        // Moving the index clears an editable combo's line; the person's caret and selection
        // are put back with the model's text, so that typing goes on where it was.
        QLineEdit* edit = widget.lineEdit();
        const int caret = edit != nullptr ? edit->cursorPosition() : 0;
        const int selectionStart = edit != nullptr ? edit->selectionStart() : -1;
        const int selectionLength = edit != nullptr ? static_cast<int>(edit->selectedText().size()) : 0;
        if (widget.currentIndex() != combo.listIndex()) widget.setCurrentIndex(combo.listIndex());
        if (edit != nullptr) {
            const QString text = toQt(combo.text());
            if (edit->text() != text) edit->setText(text);
            if (selectionStart >= 0 && selectionStart + selectionLength <= text.size())
                edit->setSelection(selectionStart, selectionLength);
            else
                edit->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
        }
    }
}

void listenComboBox(Binding& b, forms::ComboBox& combo, QComboBox& widget) {
    QObject::connect(&widget, &QComboBox::activated, &b, [&b, &combo](int index) {
        // An editable combo "activates" the item its typed text names when the editing ends
        // (Enter, or the focus leaving). That is typing, not a choice: the text stays the
        // person's own and no item is chosen.
        if (combo.editable() && combo.listIndex() < 0 && index >= 0 && index < combo.listCount() &&
            combo.item(index) == combo.text()) {
            b.show(Property::ListIndex);
            return;
        }
        b.person([&] { combo.userSelect(index); }, Property::ListIndex);
    });
}

void showListBox(Binding&, forms::ListBox& list, QListWidget& widget, Property p) {
    if (shows(p, Property::Appearance)) {
        widget.setSelectionMode(list.multiSelect() == forms::MultiSelect::None ? QAbstractItemView::SingleSelection
                                                                              : QAbstractItemView::MultiSelection);
        // Lists of columns lined up with spaces ask for it in their layout.
        if (widget.property("fixedFont").toBool()) widget.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    if (shows(p, Property::List)) showItems(list, widget);
    if (shows(p, Property::List) || shows(p, Property::Selected) || shows(p, Property::ListIndex)) {
        // Only the items whose selection changes are told: a long list has tens of thousands.
        for (int i = 0; i < list.listCount() && i < widget.count(); ++i)
            if (QListWidgetItem* item = widget.item(i); item->isSelected() != list.selected(i)) item->setSelected(list.selected(i));
        if (widget.currentRow() != list.listIndex())
            widget.setCurrentRow(list.listIndex(), QItemSelectionModel::NoUpdate);
        if (list.listIndex() >= 0 && list.listIndex() < widget.count()) widget.scrollToItem(widget.item(list.listIndex()));
    }
}

void listenListBox(Binding& b, forms::ListBox& list, QListWidget& widget) {
    const auto single = [&list] { return list.multiSelect() == forms::MultiSelect::None; };
    // The person's choice is the line selected by a click or a key, never the current row alone:
    // Qt makes the first row current, unselected, when a list without one takes the focus.
    QObject::connect(&widget, &QListWidget::itemSelectionChanged, &b, [&b, &list, &widget, single] {
        if (!single()) return;
        const QList<QListWidgetItem*> chosen = widget.selectedItems();
        const int row = chosen.isEmpty() ? -1 : widget.row(chosen.front());
        if (row != list.listIndex()) b.person([&] { list.userSelect(row); }, Property::ListIndex);
    });
    QObject::connect(&widget, &QListWidget::itemClicked, &b, [&b, &list, &widget, single](QListWidgetItem* item) {
        if (!single()) b.person([&] { list.userSelect(widget.row(item)); }, Property::Selected);
    });
    QObject::connect(&widget, &QListWidget::itemDoubleClicked, &b,
                     [&b, &list](QListWidgetItem*) { b.person([&] { list.doubleClick(); }); });
}

}  // namespace

void addListKinds(std::vector<WidgetKind>& kinds) {
    kinds.push_back(Pairing<forms::ComboBox, QComboBox>::kind<showComboBox, listenComboBox>());
    kinds.push_back(Pairing<forms::ListBox, QListWidget>::kind<showListBox, listenListBox>());
}

}  // namespace kestrane::qt
