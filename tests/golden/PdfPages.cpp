/*
 * Counts the page objects of a PDF file: each "/Type /Page" not followed by "s", which would be
 * the page tree.
 */
#include "golden/PdfPages.h"

#include <string_view>

#include "support/TempFolder.h"

namespace kestrane::golden {

std::vector<std::string> describePdf(const std::filesystem::path& file) {
    // A missing file reads "missing".
    if (!std::filesystem::is_regular_file(file)) return {"missing"};
    const std::string bytes = test::readBytes(file);
    constexpr std::string_view kPage = "/Type /Page";
    int pages = 0;
    for (std::size_t at = bytes.find(kPage); at != std::string::npos; at = bytes.find(kPage, at + kPage.size())) {
        const std::size_t after = at + kPage.size();
        // "/Type /Pages" is the page tree; a match at the very end of the file still counts.
        if (after < bytes.size() && bytes[after] == 's') continue;
        ++pages;
    }
    return {"pages " + std::to_string(pages)};
}

}  // namespace kestrane::golden
