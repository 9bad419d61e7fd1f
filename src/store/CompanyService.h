#pragma once
// The companies of the program folder, as the companies tab, the new-company window and the
// command line keep them: the list in Rprtdata.lst, the company in use, a new company's folder
// and first files, and taking a company off the list (its folder and files stay). Errors are
// thrown as FileError.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/settings/CompanyList.h"
#include "core/settings/SettingsFile.h"

namespace kestrane {

class CompanyService {
public:
    static constexpr const char* FolderInUse = "Path or File access error!  Folder name may already be in use.";
    static constexpr const char* TooMany = "Maximum number of Companies exceeded ";
    static constexpr const char* LastOne = "Cannot Delete. There MUST be at least 1 Company left in the system.";

    explicit CompanyService(DataStore& store);

    // The nine places of the companies tab, by the settings' "Company" lines.
    std::array<std::string, companies::MaxCompanies> places() const;
    // The codes of the companies in use, in order.
    std::vector<std::string> codes() const;
    // The code of the company in use, from "DefaultCompany=".
    std::optional<std::string> current() const;
    // The code as the list spells it, found ignoring letter case; nothing when it is not listed.
    std::optional<std::string> listed(const std::string& code) const;

    // Makes `code` the company the next load opens: "DefaultCompany=" is rewritten at once. The
    // store stays with the company it holds, so that what a window shows is never written into
    // another company's files; loading the windows afresh opens the chosen one.
    void choose(const std::string& code);

    enum class Added { Done, Refused, FolderInUse, Full };
    struct AddOutcome {
        Added added = Added::Done;
        std::string message{};  // why it was not added
        bool landlordCopied = false;
    };
    // Creates the company `code`: its folder in the program folder, landlord.dat copied from the
    // first company's (a new configuration when that one has none), empty Property.dat and
    // Tenant.dat; then the next "Company" line and "DefaultCompany=" name it and the store
    // switches to it. A code that cannot name a folder, a folder or listed company of that name
    // (letter case ignored) or a full list changes nothing. A failure after the folder was
    // made takes the folder away again, so that nothing is left half made.
    AddOutcome add(const std::string& code);

    enum class Removed { Done, LastOne, NotListed };
    // Takes `code` off the list, moving the later companies up; its folder and files stay. When
    // it was the company in use, the first company becomes the one the next load opens (the
    // store stays as it is, as with `choose`).
    Removed remove(const std::string& code);

private:
    std::vector<std::string> lines() const { return settings_.readLines(); }

    DataStore& store_;
    SettingsFile settings_;
};

}  // namespace kestrane
