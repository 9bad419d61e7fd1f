#pragma once
// The export of the current company's tenants or properties as comma-separated text (RFC 4180)
// for a spreadsheet or a mail merge: one line per record in file order, each ticked column its
// own field, lines ended by CR LF, no header, UTF-8. The file is written beside its target and
// renamed over it. Errors are thrown as FileError; asking and telling are left to the caller.
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/DataStore.h"

namespace kestrane {

enum class ExportSource { Tenants, Properties };

// A column the person can tick: the caption of its check box, the control that holds it,
// whether it starts ticked, and the width it is written at with its trailing blanks (0: the
// value trimmed).
struct ExportColumn {
    const char* caption;
    const char* control;
    bool ticked;
    std::size_t width;
};

namespace exporting {
inline constexpr const char* NoColumns = "Tick at least one column to export: with none ticked, every line would be empty.";
}  // namespace exporting

class ExportService {
public:
    explicit ExportService(DataStore& store) : store_(store) {}

    // The columns of a source in the order they are written.
    static const std::vector<ExportColumn>& columns(ExportSource source);
    // The file name offered: Tenant.txt or Property.txt.
    static std::string fileName(ExportSource source);
    // A column's name on the command line: its caption in lower case, blanks as hyphens
    // ("Tenant Name" is tenant-name).
    static std::string optionName(const ExportColumn& column);

    // The lines of every record, without their line ends; `ticked` holds one flag per column.
    std::vector<std::string> lines(ExportSource source, const std::vector<bool>& ticked);
    // Writes the lines to `file`, replacing a file of that name. The caller refuses an export
    // with no column ticked (exporting::NoColumns).
    void write(const std::filesystem::path& file, ExportSource source, const std::vector<bool>& ticked);

private:
    DataStore& store_;
};

// One field of an export line: in double quotes (inner quotes doubled) when it holds a comma, a
// double quote or a line break; a value that begins with "=", "+", "-" or "@" gets an apostrophe
// in front, inside quotes, so that a spreadsheet takes it as text, never as a formula.
std::string exportField(const std::string& value);

}  // namespace kestrane
