#include "property/GlobalMessage.h"

#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"

namespace kestrane {

std::string readGlobalMessage(DataStore& store) {
    const auto file = store.dataFile(GlobalMessageFile);
    fsys::createEmptyFileIfMissing(file);
    const auto lines = textfile::readLines(file);
    if (lines.empty()) return {};
    std::string text = lines.front();
    // Between the first quote and the last, so that a message holding quotes reads back whole.
    if (text.starts_with('"')) {
        text.erase(0, 1);
        if (text.ends_with('"')) text.pop_back();
    }
    return text;
}

void writeGlobalMessage(DataStore& store, const std::string& text) {
    textfile::writeLines(store.dataFile(GlobalMessageFile), {"\"" + text + "\""});
}

bool globalMessageScheduled(DataStore& store) { return !readGlobalMessage(store).empty(); }

}  // namespace kestrane
