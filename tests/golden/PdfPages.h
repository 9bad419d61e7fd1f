#pragma once
// What a golden case checks of a PDF file a run wrote: how many pages it holds.
#include <filesystem>
#include <string>
#include <vector>

namespace kestrane::golden {

// "pages N" for the PDF file, or "missing" when there is no such file. The pages are counted
// as the file's page objects ("/Type /Page"; the page tree is "/Type /Pages").
std::vector<std::string> describePdf(const std::filesystem::path& file);

}  // namespace kestrane::golden
