#include "store/RecordDump.h"

#include "core/files/RecordFile.h"
#include "core/records/RecordFileKinds.h"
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

}  // namespace kestrane
