/*
 * Builds every path from the program folder and the data folder's stored text, joined by plain
 * concatenation, so the stored folder must end in its separator. Switching folders closes every
 * channel first.
 */
#include "core/files/DataStore.h"

#include "core/platform/FileSystem.h"

namespace kestrane {

DataStore::DataStore(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

void DataStore::setDataFolder(std::string folder) {
    channels_.closeAll();
    dataFolder_ = std::move(folder);
}

std::string DataStore::companyName() const {
    // This drops the trailing separator, for example "MyBus\" gives "MyBus".
    return dataFolder_.empty() ? std::string() : dataFolder_.substr(0, dataFolder_.size() - 1);
}

std::filesystem::path DataStore::dataFile(std::string_view name) const {
    return fsys::resolve(programFolder_, dataFolder_ + std::string(name));
}

std::filesystem::path DataStore::dataPath() const { return fsys::resolve(programFolder_, dataFolder_); }

std::filesystem::path DataStore::programFile(std::string_view name) const {
    return fsys::findInFolder(programFolder_, name);
}

}  // namespace kestrane
