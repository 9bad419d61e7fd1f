/*
 * Keeps the one-time charge descriptions as a text file in the data store, one description a line.
 * It loads and counts the lines, appends one, rewrites the file sorted through a work file, and
 * cuts a description to the tail that the lists show.
 */
#include "property/ChargeDescriptions.h"

#include <algorithm>

#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "core/text/Cp1252.h"
#include "core/text/Utf8.h"

namespace kestrane {

std::vector<std::string> ChargeDescriptions::load() const { return textfile::readLines(store_.dataFile(FileName)); }

int ChargeDescriptions::count() const {
    // The empty file is made first so that load has a file to read before any description has been
    // added.
    fsys::createEmptyFileIfMissing(store_.dataFile(FileName));
    return static_cast<int>(load().size());
}

void ChargeDescriptions::append(const std::string& description) const {
    textfile::appendLines(store_.dataFile(FileName), {description});
}

// Each comparison converts both texts to CP-1252, so the order follows the single-byte codes and
// not the UTF-8 bytes.
void ChargeDescriptions::writeSorted(std::vector<std::string> descriptions) const {
    // By the codes of the characters as stored; equal texts keep their places.
    std::stable_sort(descriptions.begin(), descriptions.end(),
                     [](const std::string& a, const std::string& b) { return utf8ToCp1252(a) < utf8ToCp1252(b); });
    textfile::writeLines(store_.dataFile(FileName), store_.dataFile(WorkName), descriptions);
}

std::string ChargeDescriptions::shown(std::string_view description) {
    return std::string(utf8::right(description, ShownWidth));
}

}  // namespace kestrane
