/*
 * Reads and rewrites the two comment files, made of two-line records: a key line and a text line.
 * readRecords pairs the lines, and showComments gathers the text lines of one key. The save and
 * rename functions build the whole file anew in memory and write it through a .tmp work file next
 * to it. Keys on file are always compared trimmed.
 */
#include "property/Comments.h"

#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/Fields.h"
#include "core/text/TextItems.h"

namespace kestrane {

namespace {

struct CommentRecord {
    std::string key;
    std::string line;
};

std::vector<CommentRecord> readRecords(const std::filesystem::path& file) {
    fsys::createEmptyFileIfMissing(file);
    const auto lines = textfile::readLines(file);
    std::vector<CommentRecord> records;
    // A last line without a partner is dropped, so a file of 5 lines gives 2 records.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) records.push_back({lines[i], lines[i + 1]});
    return records;
}

// The key's new records first, then every record of another key in file order.
void replaceKey(DataStore& store, const std::string& name, const std::string& key, const std::vector<std::string>& lines) {
    const auto file = store.dataFile(name);
    std::vector<std::string> out;
    for (const auto& line : lines) {
        out.push_back(key);
        out.push_back(line);
    }
    // Every old record of the key is skipped, so an empty lines vector removes the key's comments
    // altogether.
    for (const auto& r : readRecords(file)) {
        if (trimmed(r.key) == key) continue;
        out.push_back(r.key);
        out.push_back(r.line);
    }
    auto work = file;
    work.replace_extension(".tmp");
    textfile::writeLines(file, work, out);
}

// Only spaces, tabs, CR and LF count as blanks, at either end.
std::string trimmedText(const std::string& text) {
    std::size_t b = 0, e = text.size();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (b < e && space(text[b])) ++b;
    while (e > b && space(text[e - 1])) --e;
    return text.substr(b, e - b);
}

}  // namespace

std::string showComments(DataStore& store, const std::string& file, const std::string& key) {
    std::string box;
    const std::string wanted = trimmed(key);
    for (const auto& r : readRecords(store.dataFile(file)))
        if (trimmed(r.key) == wanted) box += r.line + "\r\n";
    return box;
}

void saveTenantComments(DataStore& store, const std::string& tenantCode, const std::string& boxText) {
    std::vector<std::string> lines;
    // Empty lines inside a tenant's comment are dropped, so blank lines between paragraphs are not
    // kept.
    for (const auto& line : splitLines(trimmedText(boxText)))
        if (!line.empty()) lines.push_back(line);
    replaceKey(store, TenantCommentsFile, trimmed(tenantCode), lines);
}

void renameRentalComments(DataStore& store, const std::string& oldName, const std::string& newName) {
    const auto file = store.dataFile(RentalCommentsFile);
    std::vector<std::string> out;
    bool renamed = false;
    for (const auto& r : readRecords(file)) {
        const bool moves = trimmed(r.key) == oldName;
        renamed = renamed || moves;
        out.push_back(moves ? newName : r.key);
        out.push_back(r.line);
    }
    // When no record had the old name, the file is left unwritten.
    if (!renamed) return;
    auto work = file;
    work.replace_extension(".tmp");
    textfile::writeLines(file, work, out);
}

void saveRentalComments(DataStore& store, const std::string& propertyName, const std::string& boxText) {
    // Trailing blanks and line breaks are dropped; the text the person typed is kept whole.
    std::string text = boxText;
    while (!text.empty() && static_cast<unsigned char>(text.back()) < 33) text.pop_back();
    std::vector<std::string> lines;
    // Empty lines inside the text are kept here, unlike for tenants. A box holding only blanks
    // gives no records and so removes the property's comments.
    if (!trimmedText(text).empty()) lines = splitLines(trimmedText(text));
    replaceKey(store, RentalCommentsFile, trimmed(propertyName), lines);
}

}  // namespace kestrane
