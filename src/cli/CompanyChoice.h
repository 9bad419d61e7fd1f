#pragma once
// Which company of the program folder a command works on: the one `--company` names for this
// command line, or else the one in use ("DefaultCompany=" of Rprtdata.lst, left as it is).
#include <iosfwd>
#include <string>

#include "app/Session.h"
#include "core/files/DataStore.h"

namespace kestrane::cli {

// The code `--company` gave (empty: none), for every command of this command line.
void setCompanyOption(const std::string& code);
const std::string& companyOption();

// Whether the program folder of `store` is set up; when not, says so to `err`.
bool folderSetUp(const DataStore& store, std::ostream& err);

// Switches `store` to the company the command works on. False, with the reason said to `err`
// and nothing written, when the folder is not set up or `--company` names no listed company.
bool openCompany(DataStore& store, std::ostream& err);

// Brings the data of the company opened in `session` up to date from earlier versions, as the
// main window does when it loads; each conversion that ran or failed is said to `err`. False
// when one failed: the command must not work on data that is not up to date.
bool bringUpToDate(Session& session, std::ostream& err);

// The refusal of a code that names no listed company.
std::string notListed(const std::string& code);

}  // namespace kestrane::cli
