#pragma once
// The first-run initialisation, run when Rprtdata.lst is missing from the program folder:
// prepares the data files in the program folder (taking over what an earlier version left
// there), writes the settings file with the first company "MyBus" and moves the data files into
// that company's folder.
#include <functional>
#include <set>
#include <string>

#include "app/Session.h"

namespace kestrane {

class FirstRun {
public:
    static constexpr const char* Operation = "FirstPageFrm_CheckForEarlierVersion";
    static constexpr const char* TooOldMessage = "Your present data cannot be upgraded to this version";
    static constexpr const char* NoBackupFolderMessage =
        "Error 68. The Backup Folder does not exist or No Disk present!!  ";

    // `tell` shows a message with an OK button.
    FirstRun(Session& session, std::function<void(const std::string&)> tell);

    // Every step in order. Returns false when the data in the program folder is too old to
    // take over: the person has been told and the program must end.
    bool checkForEarlierVersion();
    // A new landlord.dat in the program folder, and the backup folder.
    void createLandlordDat();
    // Rprtdata.lst with its default lines, only when it is missing; DataFolder from it.
    void addRprtdata();

    // The files that move from the program folder into the company folder, in order.
    static const std::vector<std::string>& companyFiles();

private:
    void step(const std::function<void()>& f);
    std::filesystem::path programFile(const std::string& name) const;
    void createIfMissing(const std::string& name);
    void buildCommentsFromCmtFiles();
    void buildChargeDescriptionsFromLedger();
    void alignDescriptions();
    void removeDuplicateChargeDescriptions();
    void turnPayToCodesIntoSuppliers();
    void moveFilesIntoCompanyFolder();

    Session& session_;
    std::function<void(const std::string&)> tell_;
    Date firstLedgerDate_;
    // Files this run created in the program folder; only these may be dropped when the company
    // folder already holds a file of the same name.
    std::set<std::string> created_;
};

}  // namespace kestrane
