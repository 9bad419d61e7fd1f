/*
 * Sets up the current folder as the first run does, without any window. It refuses when the
 * settings file already exists, and it can also write the sample company.
 */
#include "cli/InitCommand.h"

#include <ostream>

#include "app/FirstRun.h"
#include "app/Session.h"
#include "cli/CliUi.h"
#include "store/SampleCompany.h"
#include "store/SettingsService.h"

namespace kestrane::cli {

int initProgramFolder(const Clock& clock, bool withSample, std::ostream& out, std::ostream& err) {
    Session session(std::filesystem::current_path(), clock);
    SettingsService settings(session.store);
    if (settings.exists()) {
        err << "This folder is already set up: " << SettingsService::Name << " exists.\n";
        return 1;
    }
    session.log.start();
    session.log.entry("FirstPageFrm_Form_Load");
    CliUi ui(err);
    // FirstRun's messages are shown through the Ui, which writes them to err.
    FirstRun firstRun(session, [&](const std::string& text) { ui.message(forms::Message{text}); });
    if (!firstRun.checkForEarlierVersion()) return 1;
    session.store.closeAll();
    out << "Set up " << session.store.companyName() << " in " << std::filesystem::current_path().string() << '\n';
    if (!withSample) return 0;
    // When the company already holds data taken over from an earlier version, the sample is
    // skipped with status 1, but the setup itself is already closed and kept.
    if (sample::holdsData(session.store)) {
        err << session.store.companyName() << " holds data taken over from an earlier version; the sample data was not written.\n";
        return 1;
    }
    sample::writeCompany(session.store, clock.today(), session.dateForm);
    out << "The sample company is in " << session.store.companyName() << '\n';
    return 0;
}

}  // namespace kestrane::cli
