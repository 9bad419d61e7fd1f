/*
 * Copies a company's data folder away and then clears it for a new setup. `keepFiles` makes the
 * copy through `CompanyRestore` into a dated folder. Only after that should `clearFiles` close the
 * store, delete one list of files and empty the other.
 */
#include "property/SetupClearing.h"

#include "admin/CompanyRestore.h"
#include "core/platform/FileSystem.h"

namespace kestrane {

const std::vector<std::string>& SetupClearing::deletedFiles() {
    static const std::vector<std::string> names{"chargesdesc.dat", "descriptions.dat", "expcodes.dat", "global.dat",
                                                "History.dat",     "reminder.dat",     "Tenant.dat",   "Property.dat"};
    return names;
}

const std::vector<std::string>& SetupClearing::emptiedFiles() {
    static const std::vector<std::string> names{"comments.dat", "purchasers.dat"};
    return names;
}

std::filesystem::path SetupClearing::keptFolder(const DateTime& now) const {
    return CompanyRestore(store_).keptFolder(now, "setup");
}

std::filesystem::path SetupClearing::keepFiles(const std::filesystem::path& planned, const DateTime& now) {
    // When the folder named earlier already exists by now, a fresh folder dated `now` is taken
    // instead, and that path is returned so callers report the right one.
    const std::filesystem::path kept = fsys::exists(planned) ? keptFolder(now) : planned;
    // The progress callback does nothing.
    CompanyRestore(store_).keepFilesInUse(kept, [](const std::string&) {});
    return kept;
}

void SetupClearing::clearFiles() {
    // The store's files are closed before any of them is removed or replaced.
    store_.closeAll();
    for (const std::string& name : deletedFiles()) {
        const std::filesystem::path file = store_.dataFile(name);
        // A file that is not there counts as already cleared.
        if (fsys::exists(file)) fsys::removeFile(file);
    }
    // Emptied in one rename each, so that a file is either whole or empty.
    for (const std::string& name : emptiedFiles()) fsys::replaceFile(store_.dataFile(name), "");
}

}  // namespace kestrane
