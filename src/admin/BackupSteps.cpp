/*
 * Tells the person of a copy that stopped at a file, and of a cut-short restore that has been put
 * back.
 */
#include "admin/BackupSteps.h"

#include "admin/BackupService.h"

namespace kestrane {

void tellNotCopied(Window& window, const std::string& notDone, const std::string& file, const std::string& why) {
    window.tell(notCopiedMessage(notDone, file, why), forms::MsgButtons::OK, forms::MsgIcon::Critical);
}

void undoCutShortRestore(Window& window, std::string_view routine) {
    bool undone = false;
    // When step reports a failure, `undone` stays false and nothing is told.
    window.step(routine, [&] { undone = BackupService(window.session.store, window.session.clock).undoCutShortRestore(); });
    if (undone)
        window.tell("A restore of " + window.session.store.dataFolder() +
                        " was cut short; the company's files have been put back as they were before it.",
                    forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
}

}  // namespace kestrane
