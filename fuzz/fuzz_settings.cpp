// Rprtdata.lst as the start-up, the receipts window and a company change read it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFolder.h"
#include "billing/ReceiptService.h"
#include "core/settings/SettingsFile.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The input becomes the company's Rprtdata.lst. SettingsFile below opens that path itself, so
    // the store that is returned goes unused.
    fuzz::withFile("Rprtdata.lst", bytes);
    const SettingsFile settings(fuzz::folder() / "MyBus" / "Rprtdata.lst");
    (void)settings.defaultCompany();
    (void)settings.firstValue("Company1=");
    (void)settings.lastValue("BackupOption=");
    (void)readReceiptsPerPage(settings);
    // Every line the reader yields goes through the key matcher, including lines that the earlier
    // lookups may have passed over.
    for (const auto& line : settings.readLines()) (void)lineHasKey(line, SettingsFile::DefaultCompanyKey);
    return 0;
}
