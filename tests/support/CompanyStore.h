#pragma once
// A data store on a fresh temporary program folder whose company folder MyBus is its data folder.
#include <filesystem>

#include "core/files/DataStore.h"
#include "support/TempFolder.h"

namespace kestrane::test {

struct CompanyStore {
    CompanyStore() : store(dir.path()) {
        std::filesystem::create_directory(dir / "MyBus");
        store.setDataFolder("MyBus\\");
    }
    TempFolder dir;
    DataStore store;
};

}  // namespace kestrane::test
