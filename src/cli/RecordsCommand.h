#pragma once
#include <iosfwd>
#include <string>

namespace kestrane::cli {

// Prints every record of a record file as one JSON object per line; the record kind comes
// from the file name. Returns the exit status.
int printRecords(const std::string& file, std::ostream& out, std::ostream& err);

// Writes a record file afresh from JSON objects, one a line, read from `in` (as printRecords
// prints them). Returns the exit status.
int loadRecordFile(const std::string& file, std::istream& in, std::ostream& err);

}  // namespace kestrane::cli
