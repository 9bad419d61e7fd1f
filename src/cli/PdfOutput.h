#pragma once
// Printing from the command line into a PDF file, through the same surface as the program's
// printers.
#include <functional>
#include <iosfwd>
#include <string>

#include "print/PrinterPort.h"

namespace kestrane::cli {

// What every printing command of one command line shares: the paper (Local: the locale's) and
// a file that receives, as text, what was printed on each page (none: no such file).
struct PrintOptions {
    print::Paper paper = print::Paper::Local;
    std::string recordFile;
};
void setPrintOptions(const PrintOptions& options);

// Runs `print` with a port whose documents go to PDF files; text is measured and drawn with the
// fonts of a Qt application that needs no screen.
void withPdfPrinters(const std::function<void(print::PrinterPort&)>& print);

// Prints `drawing` as one document into the PDF `file`; when nothing could be printed, says so
// to `err` ("<notPrinted> <file>.") and returns false.
bool printToPdf(const std::string& file, const print::Drawing& drawing, std::ostream& err,
                const std::string& notPrinted = "Nothing could be printed to");

// The printing part is a module of its own, kestrane-cli-print.so beside kestrane-cli, loaded
// by withPdfPrinters when a command first prints: the commands that do not print never load Qt.
constexpr const char* kPrintingModule = "kestrane-cli-print.so";
constexpr const char* kPrintingEntry = "kestrane_cli_print";
using PrintingEntry = void (*)(const PrintOptions& options, const std::function<void(print::PrinterPort&)>& print);

}  // namespace kestrane::cli
