/*
 * Builds a run's session; the event log's file is found through the store, which is declared first
 * and so is built first.
 */
#include "app/Session.h"

namespace kestrane {

Session::Session(std::filesystem::path programFolder, const Clock& c, ShortDateForm form)
    : store(programFolder), clock(c), dateForm(form), log(store.programFile(EventLog::Name), c, form) {}

}  // namespace kestrane
