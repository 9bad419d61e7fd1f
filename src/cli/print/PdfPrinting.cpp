// The printing module of kestrane-cli (see cli/PdfOutput.h): the program's PDF printers in a Qt
// application that needs no screen.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "cli/PdfOutput.h"
#include "print/PrintRecord.h"
#include "qt/QtPrinterPort.h"

namespace kestrane::cli {

namespace {

// The program's port on the paper of the command line, recording what it prints when asked.
class CommandLinePrinters final : public print::PrinterPort {
public:
    CommandLinePrinters(print::Paper paper, print::PrintRecord* record) : paper_(paper), record_(record) {}
    std::unique_ptr<print::PrintSurface> open(const print::PrintTarget& target) override {
        print::PrintTarget onPaper = target;
        if (onPaper.paper == print::Paper::Local) onPaper.paper = paper_;
        auto surface = printers_.open(onPaper);
        if (surface && record_) surface->recordInto(record_);
        return surface;
    }

private:
    qt::QtPrinterPort printers_;
    print::Paper paper_;
    print::PrintRecord* record_;
};

}  // namespace

}  // namespace kestrane::cli

extern "C" __attribute__((visibility("default"))) void kestrane_cli_print(
    const kestrane::cli::PrintOptions& options, const std::function<void(kestrane::print::PrinterPort&)>& print) {
    using namespace kestrane;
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
    cli::CommandLinePrinters printers(options.paper, options.recordFile.empty() ? nullptr : &record);
    print(printers);
    if (!options.recordFile.empty()) std::ofstream(options.recordFile, std::ios::binary) << record.text();
}

// The entry's type is the one kestrane-cli looks it up by.
static_assert(std::is_same_v<decltype(&kestrane_cli_print), kestrane::cli::PrintingEntry>);
