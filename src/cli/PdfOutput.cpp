#include "cli/PdfOutput.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace kestrane::cli {

namespace {

PrintOptions& options() {
    static PrintOptions shared;
    return shared;
}

// The printing module: beside this program in the build tree, in the program's own library
// folder (KESTRANE_PRINTING_DIR, relative to the program's folder) once installed. Both are found
// from where the program is, so an installed tree moved elsewhere still finds its own module.
std::filesystem::path printingModule() {
    std::error_code ec;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    const auto beside = folder / kPrintingModule;
    if (std::filesystem::exists(beside, ec)) return beside;
    return (folder / KESTRANE_PRINTING_DIR / kPrintingModule).lexically_normal();
}

// The entry of the printing module; a program without it says so and stops.
PrintingEntry printingPart() {
    const auto module = printingModule();
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = handle ? ::dlsym(handle, kPrintingEntry) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        std::cerr << "kestrane-cli: the printing part " << module.string() << " could not be loaded"
                  << (why ? std::string(": ") + why : std::string()) << "\n";
        std::exit(1);
    }
    PrintingEntry print = nullptr;
    static_assert(sizeof(print) == sizeof(entry));
    std::memcpy(&print, &entry, sizeof(print));
    return print;
}

}  // namespace

void setPrintOptions(const PrintOptions& chosen) { options() = chosen; }

void withPdfPrinters(const std::function<void(print::PrinterPort&)>& print) {
    static const PrintingEntry entry = printingPart();
    entry(options(), print);
}

bool printToPdf(const std::string& file, const print::Drawing& drawing, std::ostream& err, const std::string& notPrinted) {
    bool printed = false;
    withPdfPrinters([&](print::PrinterPort& printers) {
        auto surface = printers.open(print::PrintTarget{"", 1, file});
        if (!surface) return;
        drawing(*surface);
        printed = true;
    });
    if (!printed) err << notPrinted << " " << file << ".\n";
    return printed;
}

}  // namespace kestrane::cli
