#pragma once
// A record file of the company's data folder as the services read and write it: each call opens
// the file afresh, so that it sees what other windows wrote. Errors are thrown as FileError; a
// write goes only to a record that stands in the file, a new record is appended.
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/files/RecordStore.h"
#include "core/platform/FileSystem.h"
#include "core/platform/FileError.h"

namespace kestrane {

template <class File>
class StoredRecords {
public:
    using Record = typename File::Record;

    explicit StoredRecords(DataStore& store) : store_(store) {}

    // The file's name, for the messages that say it is as it was ("Property.dat").
    std::string fileName() const { return File(store_).name(); }

    // The records the file holds now, counted from its length.
    int count() { return opened().count(); }
    // The same without opening it: 0 when it is missing, which is not made.
    int countOnDisk() const {
        return static_cast<int>(recordCount(fsys::lengthOrZero(store_.dataFile(fileName())), Record::kSize));
    }
    Record read(int n) { return opened().read(n); }
    std::vector<Record> all() { return opened().readAll(); }
    // Every record of a file that must be there: FileError 53 when it is missing, and no empty
    // file is made.
    std::vector<Record> existing() {
        File file(store_);
        file.open(false);
        return file.readAll();
    }
    // Writes over record n; FileError when record n is not on file.
    void write(int n, const Record& record) {
        File file = opened();
        if (n < 1 || n > file.count())
            throw FileError(err::BadRecordNumber, "Record " + std::to_string(n) + " is not on file; nothing was written");
        file.write(n, record);
    }
    // Appends a new record and returns its number.
    int append(const Record& record) { return opened().append(record); }
    void remove(int n) { opened().remove(n); }

protected:
    DataStore& store() { return store_; }
    // The file opened on its channel; a missing file is created empty.
    File opened() {
        File file(store_);
        file.open();
        return file;
    }

private:
    DataStore& store_;
};

}  // namespace kestrane
