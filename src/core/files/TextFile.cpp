/*
 * Reads and writes whole text files, converting between the Windows-1252 bytes on disk and UTF-8
 * strings at the boundary; splitLines and joinLines turn the text into lines and back.
 */
#include "core/files/TextFile.h"

#include "core/platform/FileSystem.h"
#include "core/text/Cp1252.h"
#include "core/text/TextItems.h"

namespace kestrane::textfile {

std::vector<std::string> readLines(const std::filesystem::path& file) {
    return splitLines(cp1252ToUtf8(fsys::readFile(file)));
}

std::vector<std::string> readItems(const std::filesystem::path& file) {
    return readTextItems(cp1252ToUtf8(fsys::readFile(file)));
}

void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    fsys::replaceFile(file, utf8ToCp1252(joinLines(lines)));
}

// This overload hands the work path to replaceFile, which puts the new content there before it
// takes the file's place.
void writeLines(const std::filesystem::path& file, const std::filesystem::path& work,
                const std::vector<std::string>& lines) {
    fsys::replaceFile(file, work, utf8ToCp1252(joinLines(lines)));
}

// Adds the joined lines at the end of the file without rewriting what is already there.
void appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    fsys::appendToFile(file, utf8ToCp1252(joinLines(lines)));
}

}  // namespace kestrane::textfile
