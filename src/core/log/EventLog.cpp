#include "core/log/EventLog.h"

#include <cstdio>

#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/text/Cp1252.h"

namespace kestrane {

namespace {
constexpr std::size_t kZone = 14;
}

std::string EventLog::zoned(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line.resize((line.size() / kZone + 1) * kZone, ' ');
        line += items[i];
    }
    return line;
}

void EventLog::start() {
    try {
        fsys::replaceFile(file_, "");
    } catch (const FileError&) {
        // The log must never stop the program.
    }
}

void EventLog::write(const std::vector<std::string>& items) {
    const DateTime now = clock_.now();
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    std::vector<std::string> all = {time, form_.format(now.date)};
    all.insert(all.end(), items.begin(), items.end());
    try {
        fsys::appendToFile(file_, utf8ToCp1252Lossy(zoned(all)) + "\r\n");
    } catch (const FileError&) {
        // A log that cannot be written is no reason to stop the operation it records.
    }
}

void EventLog::entry(std::string_view operation) { write({"Open " + std::string(operation)}); }

void EventLog::plainEntry(std::string_view name) { write({std::string(name)}); }

void EventLog::error(std::string_view operation, int number, std::string_view description) {
    // A number is written with its sign place and a blank after it.
    std::string shown(1, ' ');
    shown += std::to_string(number);
    shown += ' ';
    write({std::string(operation), shown, std::string(description)});
}

void EventLog::error(std::string_view operation, const FileError& e) { error(operation, e.number(), e.description()); }

}  // namespace kestrane
