/*
 * Handles `kestrane-cli company`. The action and argument count are checked first, then the
 * program folder must be set up. After that, list, add, use or remove works through
 * CompanyService, with results going to `out` and refusals to `err`. A FileError from any action
 * becomes one message and exit status 1.
 */
#include "cli/CompanyCommand.h"

#include <ostream>

#include "cli/CompanyChoice.h"
#include "core/platform/FileError.h"
#include "core/text/LetterCase.h"
#include "store/CompanyService.h"

namespace kestrane::cli {

namespace {

constexpr const char* kUsage = "usage: kestrane-cli company list|add CODE|use CODE|remove CODE\n";

// The folder of the company `code` in the program folder of `store`.
std::filesystem::path folderPath(const DataStore& store, const std::string& code) {
    // A second store on the same program folder, so the caller's store keeps its own data folder.
    DataStore company(store.programFolder());
    company.setDataFolder(companies::folderOf(code));
    return company.dataPath();
}

// Every company in list order, the one in use marked "* ", the others indented to match.
void list(const CompanyService& companies, std::ostream& out) {
    // When current() is empty, no line is marked.
    const auto inUse = companies.current();
    for (const auto& code : companies.codes())
        out << (inUse && sameIgnoringCase(code, *inUse) ? "* " : "  ") << code << '\n';
}

int add(CompanyService& companies, const DataStore& store, const std::string& code, std::ostream& out,
        std::ostream& err) {
    // Read before adding, so front() is the first company listed before the new one; it is named
    // as the source of landlord.dat.
    const auto codes = companies.codes();
    const auto outcome = companies.add(code);
    if (outcome.added != CompanyService::Added::Done) {
        err << outcome.message << '\n';
        return 1;
    }
    // The folder is reported from the code as typed.
    out << "Created the folder " << folderPath(store, code).string() << " with empty Property.dat and Tenant.dat\n";
    if (outcome.landlordCopied)
        out << "landlord.dat copied from " << codes.front() << '\n';
    else
        out << "landlord.dat made as a new configuration with the sample headings\n";
    out << code << " is now the company in use\n";
    return 0;
}

int remove(CompanyService& companies, const DataStore& store, const std::string& code, std::ostream& out,
           std::ostream& err) {
    // An unknown code is refused before its folder is worked out. remove() can still answer
    // NotListed, which gets the same refusal.
    const auto listed = companies.listed(code);
    if (!listed) {
        err << notListed(code) << '\n';
        return 1;
    }
    // The folder and the company in use are taken before removing, since the removed one may have
    // been in use.
    const auto folder = folderPath(store, *listed);
    const auto before = companies.current();
    switch (companies.remove(*listed)) {
        case CompanyService::Removed::LastOne:
            err << CompanyService::LastOne << '\n';
            return 1;
        case CompanyService::Removed::NotListed:
            err << notListed(code) << '\n';
            return 1;
        case CompanyService::Removed::Done:
            break;
    }
    out << *listed << " is off the list; its folder and files stay in " << folder.string() << '\n';
    // Reported only when the company in use changed; an empty current prints the message after an
    // empty code.
    if (const auto now = companies.current(); now != before) out << now.value_or("") << " is now the company in use\n";
    return 0;
}

}  // namespace

int runCompany(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string action = args.empty() ? "" : args[0];
    // list takes no code and the others exactly one, so `company use` alone or `company list X` is
    // a usage error with status 2.
    const std::size_t wanted = action == "list" ? 1 : 2;
    if ((action != "list" && action != "add" && action != "use" && action != "remove") || args.size() != wanted) {
        err << kUsage;
        return 2;
    }
    // The program folder is the current working directory.
    DataStore store(std::filesystem::current_path());
    if (!folderSetUp(store, err)) return 1;
    try {
        CompanyService companies(store);
        if (action == "list") {
            list(companies, out);
            return 0;
        }
        const std::string& code = args[1];
        if (action == "add") return add(companies, store, code, out, err);
        if (action == "remove") return remove(companies, store, code, out, err);
        // Only "use" reaches here. The code must be listed, and the listed spelling is chosen and
        // printed.
        const auto listed = companies.listed(code);
        if (!listed) {
            err << notListed(code) << '\n';
            return 1;
        }
        companies.choose(*listed);
        out << *listed << " is now the company in use\n";
        return 0;
    } catch (const FileError& e) {
        err << "The companies could not be changed: " << e.description() << " (error " << e.number() << ").\n";
        return 1;
    }
}

}  // namespace kestrane::cli
