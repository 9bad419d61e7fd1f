/*
 * Two record-file commands on a file name resolved against the current folder. One streams each
 * record through dumpRecords as a line on `out`. The other gathers every input line and hands the
 * whole list to loadRecords. Both return 0 on success and 1 on a file error or refused input. When
 * the name matches no known record file, both return 2 and list the expected names.
 */
#include "cli/RecordsCommand.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordFileKinds.h"
#include "store/RecordDump.h"

namespace kestrane::cli {

int printRecords(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::filesystem::path path = fsys::resolve(".", file);
    try {
        // A false result, with no exception, means the name matched no record kind; it falls
        // through to status 2.
        if (dumpRecords(path, [&](const std::string& line) { out << line << '\n'; })) return 0;
    } catch (const FileError& e) {
        err << "Cannot read " << file << ": " << e.description() << " (error " << e.number() << ")\n";
        return 1;
    }
    err << "Unknown record file " << file << ": expected " << recordFileNames() << '\n';
    return 2;
}

int loadRecordFile(const std::string& file, std::istream& in, std::ostream& err) {
    const std::filesystem::path path = fsys::resolve(".", file);
    std::vector<std::string> lines;
    // The whole input is read first; loadRecords receives it as one list of lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    try {
        if (loadRecords(path, lines)) return 0;
    } catch (const FileError& e) {
        err << "Cannot write " << file << ": " << e.forPerson() << "\n";
        return 1;
    } catch (const std::invalid_argument& e) {
        err << "Nothing was written to " << file << ": " << e.what() << "\n";
        return 1;
    }
    err << "Unknown record file " << file << ": expected " << recordFileNames() << '\n';
    return 2;
}

}  // namespace kestrane::cli
