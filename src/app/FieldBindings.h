#pragma once
// The boxes of a window or tab that edits a record, in one table: each row names a box, how
// the record's field is shown in it, how the box's text goes back into the record, and how a
// change is recognised. Filling the boxes, saving them and the change check ("Save Changes ?")
// all come from the one table; rows without a box take part in the change check only.
#include <functional>
#include <string>
#include <vector>

#include "core/records/FieldWidth.h"
#include "core/records/Fields.h"
#include "forms/ComboBox.h"
#include "forms/TextBox.h"

namespace kestrane {

template <class Record>
class FieldBindings {
public:
    using Shown = std::function<std::string(const Record&)>;
    using Store = std::function<void(Record&, const std::string& boxText)>;
    using Differs = std::function<bool(const Record&, const std::string& boxText)>;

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
        rows_.push_back(Row{[&b] { return b.text(); }, [&b](const std::string& t) { b.setText(t); }, std::move(shown),
                            std::move(store), std::move(differs)});
        return *this;
    }
    // A change-check row without a box (a rule that spans several controls).
    FieldBindings& compare(std::function<bool(const Record&)> differs) {
        rows_.push_back(Row{{}, {}, {}, {}, [d = std::move(differs)](const Record& r, const std::string&) { return d(r); }});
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
    };

    template <class Box>
    FieldBindings& text(Box& b, std::string Record::*field) {
        return box(
            b, [field](const Record& r) { return trimmed(r.*field); },
            [field](Record& r, const std::string& t) { r.*field = t; },
            [field](const Record& r, const std::string& t) { return trimmed(r.*field) != trimmed(t); });
    }

    std::vector<Row> rows_;
};

}  // namespace kestrane
