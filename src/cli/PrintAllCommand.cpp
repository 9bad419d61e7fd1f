#include "cli/PrintAllCommand.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "billing/BillsPostfrm.h"
#include "qt/QtPrinterPort.h"

namespace kestrane::cli {

int printAllToPdf(CliBilling& run, const std::string& pdf, bool post, const std::string& period, const Date& billDate) {
    // Text is measured and drawn through Qt's fonts, which need a GUI application but no screen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "kestrane-cli";
    static char* argv[] = {name, nullptr};
    // Qt's own notes about the desktop it runs without are not the command's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QGuiApplication gui(argc, argv);
    qt::QtPrinterPort printers;
    run.app.usePrinters(printers);
    run.ui.answer({post ? forms::MsgAnswer::Yes : forms::MsgAnswer::No});
    run.ui.printers.answers.push_back(forms::PrinterChoice{"", 1, pdf});
    auto& billing = run.app.window<BillsPostfrm>();
    const bool done = billing.run(BillingMode::PrintAll, period, billDate);
    run.session.store.closeAll();
    return done ? 0 : 1;
}

}  // namespace kestrane::cli
