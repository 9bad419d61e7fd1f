/*
 * Turns record files into JSON lines and back. visitRecordFileKind picks the record type from the
 * file name and runs the lambda with it; it returns false, and runs nothing, when the name is
 * unknown.
 */
#include "store/RecordDump.h"

#include "core/files/RecordFile.h"
#include "core/records/RecordFileKinds.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"
#include "core/records/RecordFromJson.h"
#include "core/records/RecordJson.h"

namespace kestrane {

bool dumpRecords(const std::filesystem::path& path, const std::function<void(const std::string&)>& line) {
    return visitRecordFileKind(path.filename().string(), [&](auto kind) {
        Channels channels;
        RecordFile<typename decltype(kind)::Record> file(channels, 1);
        file.open(path, false);
        const int n = file.count();
        for (int i = 1; i <= n; ++i) line(recordJson(file.read(i)));
    });
}

bool loadRecords(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    // Every line is encoded into one buffer before the file is touched, so a bad line throws
    // before anything is written.
    std::string bytes;
    const bool known = visitRecordFileKind(path.filename().string(), [&](auto kind) {
        using Record = typename decltype(kind)::Record;
        int number = 0;
        for (const std::string& line : lines) {
            // The count includes skipped lines, so an error names the line as it stands in the
            // input.
            ++number;
            if (line.find_first_not_of(' ') == std::string::npos || line.starts_with('#')) continue;
            try {
                bytes += encodeRecord(recordFromJson<Record>(nlohmann::json::parse(line)));
            } catch (const std::exception& e) {
                throw std::invalid_argument("line " + std::to_string(number) + ": " + e.what());
            }
        }
    });
    if (known) fsys::replaceFile(path, bytes);
    return known;
}

}  // namespace kestrane
