#include "cli/PdfOutput.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "qt/QtPrinterPort.h"

namespace kestrane::cli {

void withPdfPrinters(const std::function<void(print::PrinterPort&)>& print) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's own notes about the desktop it runs without are not the command's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static int argc = 1;
    static char name[] = "kestrane-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication gui(argc, argv);
    qt::QtPrinterPort printers;
    print(printers);
}

}  // namespace kestrane::cli
