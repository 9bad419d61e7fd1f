#pragma once
// The boxes of a window or tab that edits a record, in one table: each row names a box, how
// the record's field is shown in it, how the box's text goes back into the record, and how a
// change is recognised. Filling the boxes, saving them and the change check ("Save Changes ?")
// all come from the one table; rows without a box take part in the change check only, and
// "show" rows (a label's caption, a locked box) are filled only. Before a save, `textProblem`
// checks every box's text against what the record's file can hold.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/FieldWidth.h"
#include "core/records/Fields.h"
#include "core/text/NumberCheck.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"
#include "core/text/TextCheck.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/ControlArray.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"

namespace kestrane {

// A number box selects its whole text when it takes the focus, so that typing replaces it.
inline void selectAllOnFocus(forms::TextBox& box) {
    box.onGotFocus = [&box] { box.selectAll(); };
}

template <class Record>
class FieldBindings {
public:
    using Shown = std::function<std::string(const Record&)>;
    using Store = std::function<void(Record&, const std::string& boxText)>;
    using Differs = std::function<bool(const Record&, const std::string& boxText)>;

    // A text field shown and kept exactly as it stands, for a row of its own rules.
    static Shown shows(std::string Record::*field) {
        return [field](const Record& r) { return r.*field; };
    }
    static Store keeps(std::string Record::*field) {
        return [field](Record& r, const std::string& text) { r.*field = text; };
    }

    // A text field: shown trimmed, saved as typed, changed when the trimmed texts differ. The
    // box takes as many characters as the field holds, unless `limit` says fewer.
    FieldBindings& text(forms::TextBox& box, std::string Record::*field, int limit = 0) {
        box.setMaxLength(limit > 0 ? limit : static_cast<int>(fieldWidth(field)));
        return text<forms::TextBox>(box, field);
    }
    FieldBindings& text(forms::ComboBox& box, std::string Record::*field) { return text<forms::ComboBox>(box, field); }
    // A text field shown but not compared by the change check.
    FieldBindings& uncompared(forms::TextBox& box, std::string Record::*field, int limit = 0) {
        text(box, field, limit);
        rows_.back().differs = nullptr;
        return *this;
    }
    // A box with its own rules; a missing `store` leaves the record alone, a missing `differs`
    // keeps the box out of the change check.
    template <class Box>
    FieldBindings& box(Box& b, Shown shown, Store store, Differs differs) {
        row([&b] { return b.text(); }, [&b](const std::string& t) { b.setText(t); }, std::move(shown), std::move(store),
            std::move(differs));
        return named(b.name());
    }
    // A label or a locked box that only shows a field: filled from the record, never read back,
    // saved or compared.
    FieldBindings& show(forms::Label& label, Shown shown) {
        return row(nullptr, [&label](const std::string& t) { label.setCaption(t); }, std::move(shown), nullptr, nullptr);
    }
    FieldBindings& show(forms::TextBox& box, Shown shown) {
        return row(nullptr, [&box](const std::string& t) { box.setText(t); }, std::move(shown), nullptr, nullptr);
    }
    // Names the box of the last row in the message that refuses its text: by the label the
    // person reads beside it, or by a name when it has none. A box not named is named by its key.
    FieldBindings& named(const forms::Label& label) {
        rows_.back().name = [&label] { return label.boxName(); };
        return *this;
    }
    FieldBindings& named(std::string name) {
        rows_.back().name = [name] { return name; };
        return *this;
    }
    // The field of the last row takes line breaks; every other field is one line.
    FieldBindings& severalLines() {
        rows_.back().lines = TextLines::Several;
        return *this;
    }
    // A box that takes an amount, a percentage or a count: filled and saved by `shown` and
    // `store`, and refused before a save (refusal()) when its text breaks `rule`; `name` names
    // the box in the message.
    FieldBindings& amount(forms::TextBox& b, std::string name, NumberRule rule, Shown shown, Store store, Differs differs) {
        selectAllOnFocus(b);
        return number(b, std::move(name), rule, std::move(shown), std::move(store), std::move(differs));
    }
    // The same for a box that keeps its selection when it takes the focus.
    FieldBindings& number(forms::TextBox& b, std::string name, NumberRule rule, Shown shown, Store store, Differs differs) {
        checks_.push_back(Check{std::move(name), rule, [&b] { return b.text(); }});
        return box(b, std::move(shown), std::move(store), std::move(differs));
    }
    // An amount kept in a single: shown with `mask`, saved as typed and rounded as the mask rounds.
    FieldBindings& amount(forms::TextBox& b, std::string name, float Record::*field, std::string mask) {
        return amount(
            b, std::move(name), NumberRule{},
            [field, mask](const Record& r) { return formatNumber(singleValue(r.*field), mask); },
            [field, mask](Record& r, const std::string& t) { r.*field = toSingle(viaMask(boxValue(t), mask)); },
            [field, mask](const Record& r, const std::string& t) {
                return viaMask(singleValue(r.*field), mask) != viaMask(boxValue(t), mask);
            });
    }
    // The message for the first amount box, in table order, whose text its rule refuses; nothing
    // when every one passes.
    std::optional<std::string> refusal() const {
        for (const auto& c : checks_)
            if (auto problem = numberProblem(c.name, c.text(), c.rule)) return problem;
        return std::nullopt;
    }
    // A control whose state is read and set as a text by `get` and `set`.
    FieldBindings& row(std::function<std::string()> get, std::function<void(const std::string&)> set, Shown shown,
                       Store store, Differs differs) {
        Row r;
        r.boxText = std::move(get);
        r.setBoxText = std::move(set);
        r.shown = std::move(shown);
        r.store = std::move(store);
        r.differs = std::move(differs);
        rows_.push_back(std::move(r));
        return *this;
    }
    // A check box of a switch: ticked exactly when the switch is set; saved as -1 or 0.
    FieldBindings& check(forms::CheckBox& box, std::int16_t Record::*field) {
        return check(
            box, [field](const Record& r) { return r.*field != 0; },
            [field](Record& r, bool on) { r.*field = on ? std::int16_t{-1} : std::int16_t{0}; });
    }
    // A check box of a text of two words ("yes" and "no"): ticked exactly when the trimmed
    // text is `on`.
    FieldBindings& check(forms::CheckBox& box, std::string Record::*field, std::string on, std::string off) {
        return check(
            box, [field, on](const Record& r) { return trimmed(r.*field) == on; },
            [field, on, off](Record& r, bool ticked) { r.*field = ticked ? on : off; });
    }
    // A check box with its own reading and saving of the record.
    FieldBindings& check(forms::CheckBox& box, std::function<bool(const Record&)> ticked,
                         std::function<void(Record&, bool)> save) {
        return row(
            [&box] { return std::string(box.value() == forms::CheckBox::Checked ? "1" : "0"); },
            [&box](const std::string& t) { box.setValue(t == "1" ? forms::CheckBox::Checked : forms::CheckBox::Unchecked); },
            [ticked](const Record& r) { return std::string(ticked(r) ? "1" : "0"); },
            [save](Record& r, const std::string& t) { save(r, t == "1"); },
            [ticked](const Record& r, const std::string& t) { return ticked(r) != (t == "1"); });
    }
    // A group of option buttons over as many switches: the option of the first set switch is
    // selected (`none` when no switch is set, -1: no option); saving sets the selected
    // option's switch to -1 and the others to 0.
    FieldBindings& options(forms::ControlArray<forms::OptionButton>& group, std::vector<std::int16_t Record::*> fields,
                           int none = -1) {
        auto chosen = [fields, none](const Record& r) {
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (r.*fields[i] != 0) return std::to_string(i);
            return std::to_string(none);
        };
        return row(
            [&group] {
                for (int i = 0; i < group.size(); ++i)
                    if (group[group.first() + i].value()) return std::to_string(i);
                return std::string("-1");
            },
            [&group](const std::string& t) {
                const int selected = std::stoi(t);
                for (int i = 0; i < group.size(); ++i)
                    if (i != selected) group[group.first() + i].setValue(false);
                if (selected >= 0) group[group.first() + selected].setValue(true);
            },
            chosen,
            [fields](Record& r, const std::string& t) {
                for (std::size_t i = 0; i < fields.size(); ++i)
                    r.*fields[i] = std::to_string(i) == t ? std::int16_t{-1} : std::int16_t{0};
            },
            [chosen](const Record& r, const std::string& t) { return chosen(r) != t; });
    }
    // A change-check row without a box (a rule that spans several controls).
    FieldBindings& compare(std::function<bool(const Record&)> differs) {
        Row r;
        r.differs = [d = std::move(differs)](const Record& record, const std::string&) { return d(record); };
        rows_.push_back(std::move(r));
        return *this;
    }

    void fill(const Record& r) const {
        for (const auto& row : rows_)
            if (row.setBoxText && row.shown) row.setBoxText(row.shown(r));
    }
    void save(Record& r) const {
        for (const auto& row : rows_)
            if (row.boxText && row.store) row.store(r, row.boxText());
    }
    // For each compared row in table order: whether the box differs from the record.
    std::vector<bool> differing(const Record& r) const {
        std::vector<bool> out;
        for (const auto& row : rows_)
            if (row.differs) out.push_back(row.differs(r, row.boxText ? row.boxText() : std::string()));
        return out;
    }
    // The message for the first named box whose text the record's file cannot hold (a
    // character outside Windows-1252, a line break in a one-line field), or nothing.
    std::optional<std::string> textProblem() const {
        for (const auto& row : rows_)
            if (row.boxText && row.name)
                if (auto problem = kestrane::textProblem(row.name(), row.boxText(), row.lines)) return problem;
        return std::nullopt;
    }
    int differences(const Record& r) const {
        int n = 0;
        for (bool d : differing(r)) n += d ? 1 : 0;
        return n;
    }

private:
    struct Row {
        std::function<std::string()> boxText;
        std::function<void(const std::string&)> setBoxText;
        Shown shown;
        Store store;
        Differs differs;
        std::function<std::string()> name;  // none: a row whose text is no record text
        TextLines lines = TextLines::One;
    };
    struct Check {
        std::string name;
        NumberRule rule;
        std::function<std::string()> text;
    };

    template <class Box>
    FieldBindings& text(Box& b, std::string Record::*field) {
        return box(
            b, [field](const Record& r) { return trimmed(r.*field); },
            [field](Record& r, const std::string& t) { r.*field = t; },
            [field](const Record& r, const std::string& t) { return trimmed(r.*field) != trimmed(t); });
    }

    std::vector<Row> rows_;
    std::vector<Check> checks_;
};

}  // namespace kestrane
