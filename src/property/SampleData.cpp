/*
 * Shows the sample data from the main window. After the editing guard, it checks whether the
 * company in use already holds data of its own. If it does and the person agrees, it chooses the
 * sample company when that code is listed, or adds it when not. A listed sample company opens as
 * it was left, with nothing written. Otherwise the sample is written into the company the store
 * now names and the main window loads afresh. Each store access runs through `w.step`, and a false
 * return from it ends the routine.
 */
#include "property/SampleData.h"

#include "app/StartupWindows.h"
#include "property/PropertyEditFrm.h"
#include "store/CompanyService.h"
#include "store/SampleCompany.h"

namespace kestrane {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

void trySampleData(PropertyEditFrm& w) {
    Session& session = w.session;
    // The sample writes the company's files, or makes a company: the editing guard applies.
    if (w.editingRefused()) return;
    bool ownData = true;
    if (!w.step("TrySampleData", [&] { ownData = sample::holdsData(session.store); })) return;
    if (ownData) {
        const std::string company = session.store.companyName();
        // Any answer but Yes leaves both companies untouched.
        if (w.tell(company + " already holds properties, tenants or ledger lines of its own, which stay as they are. Open "
                             "the sample data as a company of its own, \"" + sample::CompanyCode + "\"?",
                   MsgButtons::YesNo, MsgIcon::Question, 2) != MsgAnswer::Yes)
            return;
        CompanyService companies(session.store);
        std::optional<std::string> listed;
        CompanyService::AddOutcome added;
        // `listed` holds the name the sample code is listed under. When it has one, that company
        // is chosen and `added` is left as constructed; only an unlisted code is added, and
        // `added` reports how that went.
        const bool done = w.step("TrySampleData", [&] {
            listed = companies.listed(sample::CompanyCode);
            if (listed) companies.choose(*listed);
            else added = companies.add(sample::CompanyCode);
        });
        if (!done) {
            w.tell("The sample company could not be made; see KT.log.", MsgButtons::OK, MsgIcon::Exclamation);
            return;
        }
        // `added` is only read when nothing was listed, because choosing a listed company never
        // fills it.
        if (!listed && added.added != CompanyService::Added::Done) {
            w.tell(added.message, MsgButtons::OK, MsgIcon::Exclamation);
            return;
        }
        // A sample company made earlier opens as it was left.
        if (listed) {
            w.app.loadAfresh(w, w.app.window<ClosingMessagefrm>());
            return;
        }
    }
    // Reached for a company with no data of its own, or for the sample company just added. The
    // sample goes into whichever company `session.store` names at this point.
    if (!w.step("TrySampleData", [&] { sample::writeCompany(session.store, session.today(), session.dateForm); })) {
        w.tell("The sample data could not be written into " + session.store.companyName() + "; see KT.log.", MsgButtons::OK,
               MsgIcon::Exclamation);
        return;
    }
    w.app.loadAfresh(w, w.app.window<ClosingMessagefrm>());
}

}  // namespace kestrane
