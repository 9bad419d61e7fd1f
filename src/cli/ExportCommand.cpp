/*
 * Writes the tenants or the properties to a file with a chosen set of columns. runExport checks
 * the source word and its options, and tickedColumns turns --columns into one flag per column of
 * ExportService::columns. Only when at least one flag is set does it open the company and pass the
 * flags to ExportService::write. Usage errors return 2, and no columns or a failed write return 1.
 */
#include "cli/ExportCommand.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "admin/ExportService.h"
#include "cli/CompanyRun.h"
#include "cli/Options.h"

namespace kestrane::cli {

namespace {

constexpr const char* kUsage = "usage: kestrane-cli export tenants|properties [--columns NAME,NAME...] --out FILE\n";

std::string columnNames(ExportSource source) {
    std::string names;
    // Joins the columns' option names with commas for the message that lists the valid names.
    for (const auto& c : ExportService::columns(source)) names += (names.empty() ? "" : ",") + ExportService::optionName(c);
    return names;
}

// One flag per column of the source: the named ones, or the window's defaults without
// `--columns`; nothing, with a message, when a name is not a column of the source.
std::optional<std::vector<bool>> tickedColumns(ExportSource source, const std::optional<std::string>& names,
                                               std::ostream& err) {
    const auto& columns = ExportService::columns(source);
    std::vector<bool> ticked;
    // With --columns every flag starts false and only the named ones are set; without it the
    // window's defaults stand.
    for (const auto& c : columns) ticked.push_back(!names && c.ticked);
    if (!names) return ticked;
    std::size_t at = 0;
    // Splits on commas, with npos clamped to the end. The <= reads the name after the last comma,
    // and empty names are skipped, so "a,,b," ticks only a and b.
    while (at <= names->size()) {
        const std::size_t end = std::min(names->find(',', at), names->size());
        const std::string name = names->substr(at, end - at);
        at = end + 1;
        if (name.empty()) continue;
        const auto found = std::ranges::find_if(columns, [&](const auto& c) { return ExportService::optionName(c) == name; });
        if (found == columns.end()) {
            err << "There is no column " << name << "; the columns are " << columnNames(source) << ".\n" << kUsage;
            return std::nullopt;
        }
        // Naming a column twice just sets its flag again.
        ticked[static_cast<std::size_t>(found - columns.begin())] = true;
    }
    return ticked;
}

}  // namespace

int runExport(const std::vector<std::string>& args, const Clock& clock, std::ostream&, std::ostream& err) {
    if (args.empty() || (args[0] != "tenants" && args[0] != "properties")) {
        err << kUsage;
        return 2;
    }
    const auto source = args[0] == "tenants" ? ExportSource::Tenants : ExportSource::Properties;
    const auto options = valuedOptions(std::vector<std::string>(args.begin() + 1, args.end()), {"--columns", "--out"});
    if (!options || !options->contains("--out")) {
        err << kUsage;
        return 2;
    }
    const std::optional<std::string> names =
        options->contains("--columns") ? std::optional(options->at("--columns")) : std::nullopt;
    const auto ticked = tickedColumns(source, names, err);
    if (!ticked) return 2;
    if (std::ranges::none_of(*ticked, [](bool t) { return t; })) {
        err << exporting::NoColumns << "\n";
        return 1;
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    const std::string& file = options->at("--out");
    try {
        ExportService(run.session.store).write(file, source, *ticked);
    } catch (const FileError& e) {
        err << "The " << args[0] << " were not exported to " << file << ": " << e.forPerson() << "\n";
        run.session.store.closeAll();
        return 1;
    }
    run.session.store.closeAll();
    return 0;
}

}  // namespace kestrane::cli
