#include "cli/RecordsCommand.h"

#include <ostream>

#include "core/files/RecordFile.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordFileKinds.h"
#include "core/records/RecordJson.h"

namespace kestrane::cli {

namespace {
template <class R>
void dump(const std::filesystem::path& path, std::ostream& out) {
    Channels channels;
    RecordFile<R> file(channels, 1);
    file.open(path, false);
    const int n = file.count();
    for (int i = 1; i <= n; ++i) out << recordJson(file.read(i)) << '\n';
}

}  // namespace

int printRecords(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::filesystem::path path = fsys::resolve(".", file);
    try {
        const bool known = visitRecordFileKind(path.filename().string(), [&](auto kind) {
            dump<typename decltype(kind)::Record>(path, out);
        });
        if (known) return 0;
    } catch (const FileError& e) {
        err << "Cannot read " << file << ": " << e.description() << " (error " << e.number() << ")\n";
        return 1;
    }
    err << "Unknown record file " << file << ": expected " << recordFileNames() << '\n';
    return 2;
}

}  // namespace kestrane::cli
