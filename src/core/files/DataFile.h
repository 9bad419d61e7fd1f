#pragma once
// A record file of the company's data folder, with its channel and the work file that its
// deletes and sorts write beside it.
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/files/RecordFile.h"
#include "core/records/Fields.h"

namespace kestrane {

// The match of a text field against a wanted text, both trimmed.
inline bool sameTrimmed(const std::string& field, const std::string& wanted) {
    return trimmed(field) == trimmed(wanted);
}

template <class R>
class DataFile : public RecordFile<R> {
public:
    DataFile(DataStore& store, int channel, std::string name, std::string workName)
        : RecordFile<R>(store.channels(), channel), store_(store), name_(std::move(name)),
          workName_(std::move(workName)) {}

    // Opens the file on its channel (closing that channel first); a missing file is created
    // empty when `create` is set.
    void open(bool create = true) { RecordFile<R>::open(store_.dataFile(name_), create); }
    void openIfClosed() {
        if (!RecordFile<R>::store().isOpen() || RecordFile<R>::path() != store_.dataFile(name_)) open();
    }

    const std::string& name() const { return name_; }
    std::filesystem::path file() const { return store_.dataFile(name_); }
    std::filesystem::path workFile() const { return store_.dataFile(workName_); }

    void remove(int n) {
        openIfClosed();
        RecordFile<R>::remove(n, workFile());
    }
    void rewrite(const std::vector<R>& records) {
        openIfClosed();
        RecordFile<R>::rewrite(records, workFile());
    }

    // The number of the first record, from 1, that `match` accepts; 0 when none does.
    template <class Pred>
    int findFirst(Pred match) {
        openIfClosed();
        const int n = this->count();
        for (int i = 1; i <= n; ++i)
            if (match(this->read(i))) return i;
        return 0;
    }
    template <class Pred>
    int findLast(Pred match) {
        openIfClosed();
        for (int i = this->count(); i >= 1; --i)
            if (match(this->read(i))) return i;
        return 0;
    }

    // The number of the first (or last) record whose text `field` is `wanted`, both trimmed;
    // 0 when none is.
    int findFirstBy(std::string R::*field, const std::string& wanted) {
        return findFirst([&](const R& r) { return sameTrimmed(r.*field, wanted); });
    }
    int findLastBy(std::string R::*field, const std::string& wanted) {
        return findLast([&](const R& r) { return sameTrimmed(r.*field, wanted); });
    }
    // The trimmed text `field` of every record, in file order.
    std::vector<std::string> trimmedColumn(std::string R::*field) {
        openIfClosed();
        std::vector<std::string> column;
        for (const R& r : this->readAll()) column.push_back(trimmed(r.*field));
        return column;
    }

protected:
    DataStore& dataStore() { return store_; }

private:
    DataStore& store_;
    std::string name_;
    std::string workName_;
};

}  // namespace kestrane
