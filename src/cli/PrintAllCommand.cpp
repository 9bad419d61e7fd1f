/*
 * Runs the billing window's print-all mode into one PDF, with its questions answered ahead of
 * time.
 */
#include "cli/PrintAllCommand.h"

#include "billing/BillsPostfrm.h"
#include "cli/PdfOutput.h"

namespace kestrane::cli {

int printAllToPdf(CliBilling& run, const std::string& pdf, bool post, const std::string& period, const Date& billDate,
                  bool again) {
    bool done = false;
    withPdfPrinters([&](print::PrinterPort& printers) {
        run.app.usePrinters(printers);
        // Answers are queued before the run: first whether to post, then a second Yes only when
        // posting again, then the printer choice that names the PDF.
        run.ui.answer({post ? forms::MsgAnswer::Yes : forms::MsgAnswer::No});
        if (post && again) run.ui.answer({forms::MsgAnswer::Yes});
        run.ui.printers.answers.push_back(forms::PrinterChoice{"", 1, pdf});
        done = run.app.window<BillsPostfrm>().run(BillingMode::PrintAll, period, billDate);
    });
    run.session.store.closeAll();
    return done ? 0 : 1;
}

}  // namespace kestrane::cli
