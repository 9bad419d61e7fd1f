/*
 * Builds a golden case's program folder and lists it after a run. writeRecordFile turns a
 * section's JSON lines into encoded records, choosing the record type from the file name through
 * visitRecordFileKind, and writes them in one piece; XPM pictures are copied as text. listFolder
 * gives each entry as a relative path, folders ending in "/" and files followed by their size,
 * sorted so the list compares across runs.
 */
#include "golden/DataFolder.h"

#include <algorithm>

#include "core/records/RecordCodec.h"
#include "core/records/RecordFileKinds.h"
#include "core/records/RecordFromJson.h"
#include "support/TempFolder.h"

namespace kestrane::golden {

namespace fs = std::filesystem;

void writeRecordFile(const fs::path& folder, const Section& section) {
    const fs::path file = folder / section.argument;
    if (file.extension() == ".xpm") {  // a picture kept as text, such as a logo
        fs::create_directories(file.parent_path());
        test::writeBytes(file, fromLines(section.lines));
        return;
    }
    std::string bytes;
    int number = section.line;
    // Returns false for an unknown file name; for a known one it calls the lambda with a kind
    // whose Record type decodes the lines.
    const bool known = visitRecordFileKind(file.filename().string(), [&](auto kind) {
        using R = typename decltype(kind)::Record;
        for (const std::string& line : section.lines) {
            ++number;
            // Blank lines, including all-space ones, are skipped.
            if (line.find_first_not_of(' ') == std::string::npos || line.starts_with('#')) continue;
            try {
                bytes += encodeRecord(recordFromJson<R>(nlohmann::json::parse(line)));
            } catch (const std::exception& e) {
                // The error is reported with the case-file line it came from.
                throw CaseError("line " + std::to_string(number) + ": " + e.what());
            }
        }
    });
    if (!known)
        throw CaseError("line " + std::to_string(section.line) + ": " + file.filename().string() +
                        " is no record file; expected " + recordFileNames());
    // The file is written only after every line encoded, so a bad line leaves no partial file.
    fs::create_directories(file.parent_path());
    test::writeBytes(file, bytes);
}

std::vector<std::string> listFolder(const fs::path& folder) {
    std::vector<std::string> entries;
    // Entries are sorted afterwards because the iteration order is unspecified; generic_string
    // gives "/" separators.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        entries.push_back(entry.is_directory() ? path + "/" : path + " " + std::to_string(entry.file_size()));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace kestrane::golden
