/*
 * Runs the backup and restore windows from the command line. Both go through one helper: it
 * refuses any argument, opens the company, and loads the window with its progress line copied to
 * `out`. It then runs the window's work and closes the store's files before returning the exit
 * status.
 */
#include "cli/BackupCommand.h"

#include <ostream>

#include "admin/BackUpfrm2.h"
#include "admin/Restorefrm.h"
#include "cli/BillCommand.h"

namespace kestrane::cli {

namespace {

// Runs `work` on the window W of a run of the program folder, its progress line written out.
template <class W, class Work>
int onWindow(const std::vector<std::string>& args, const char* command, const Clock& clock, std::ostream& out,
             std::ostream& err, Work work) {
    // Any argument at all is a usage error with status 2, and the company is never opened.
    if (!args.empty()) {
        err << "usage: kestrane-cli " << command << "\n";
        return 2;
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    W& window = run.app.window<W>();
    // Hooked before load(), so changes to the progress line during loading also reach `out`.
    window.Text1.onChange = [&] { out << window.Text1.text() << '\n'; };
    window.load();
    const bool done = work(window);
    // The files are closed whether or not the work succeeded.
    run.session.store.closeAll();
    return done ? 0 : 1;
}

}  // namespace

int runBackup(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    return onWindow<BackUpfrm2>(args, "backup", clock, out, err, [](BackUpfrm2& w) { return w.backUp(); });
}

int runRestore(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    // Restore runs only if loading left its restore button enabled; otherwise the exit status is 1
    // without restoring.
    return onWindow<Restorefrm>(args, "restore", clock, out, err,
                                [](Restorefrm& w) { return w.cmdRestoreUp.enabled() && w.restore(); });
}

}  // namespace kestrane::cli
