#include "cli/PdfOutput.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "print/PrintRecord.h"
#include "qt/QtPrinterPort.h"

namespace kestrane::cli {

namespace {

PrintOptions& options() {
    static PrintOptions shared;
    return shared;
}

// The program's port on the paper of the command line, recording what it prints when asked.
class CommandLinePrinters final : public print::PrinterPort {
public:
    explicit CommandLinePrinters(print::PrintRecord* record) : record_(record) {}
    std::unique_ptr<print::PrintSurface> open(const print::PrintTarget& target) override {
        print::PrintTarget onPaper = target;
        if (onPaper.paper == print::Paper::Local) onPaper.paper = options().paper;
        auto surface = printers_.open(onPaper);
        if (surface && record_) surface->recordInto(record_);
        return surface;
    }

private:
    qt::QtPrinterPort printers_;
    print::PrintRecord* record_;
};

}  // namespace

void setPrintOptions(const PrintOptions& chosen) { options() = chosen; }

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
    print::PrintRecord record;
    CommandLinePrinters printers(options().recordFile.empty() ? nullptr : &record);
    print(printers);
    if (!options().recordFile.empty()) std::ofstream(options().recordFile, std::ios::binary) << record.text();
}

}  // namespace kestrane::cli
