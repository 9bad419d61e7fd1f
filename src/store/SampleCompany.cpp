#include "store/SampleCompany.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "SampleSource.h"
#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "store/RecordDump.h"

namespace kestrane::sample {

namespace {

// "@M/DD": M months from today's month, on day DD or the month's last day.
Date sampleDate(const std::string& token, const Date& today) {
    const std::size_t slash = token.find('/');
    if (token.size() < 4 || token[0] != '@' || slash == std::string::npos)
        throw std::invalid_argument("a sample date is written @M/DD: " + token);
    const int months = std::stoi(token.substr(1, slash - 1));
    const int day = std::stoi(token.substr(slash + 1));
    const Date month = Date{today.year, today.month, 1}.addMonths(months);
    return Date{month.year, month.month, std::min(day, daysInMonth(month.year, month.month))};
}

bool isHistory(const std::string& file) { return file == "History.dat" || file == "expenses.dat"; }

// The record with its "@M/DD" texts made dates: text in the short date form, or the day number
// of a reminder's date; the past of the ledger and the expenses ends today.
nlohmann::json dated(nlohmann::json record, const std::string& file, const Date& today, const ShortDateForm& form) {
    for (auto& [field, value] : record.items()) {
        if (!value.is_string()) continue;
        const std::string text = value.get<std::string>();
        if (!text.starts_with('@')) continue;
        Date date = sampleDate(text, today);
        if (isHistory(file) && today.serial() < date.serial()) date = today;
        if (field == "ReminderDate") {
            // A reminder is ahead: one that would fall before today falls a month later.
            if (date.serial() < today.serial()) date = date.addMonths(1);
            value = date.serial();
        }
        else value = form.format(date);
    }
    return record;
}

}  // namespace

void writeCompany(DataStore& store, const Date& today, const ShortDateForm& form) {
    const auto source = nlohmann::json::parse(SampleSource);
    std::filesystem::create_directories(store.dataPath());
    for (const auto& [file, records] : source.at("files").items()) {
        std::vector<std::string> lines;
        for (const auto& record : records) lines.push_back(dated(record, file, today, form).dump());
        loadRecords(store.dataFile(file), lines);
    }
    for (const char* file : {"comments.dat", "RentalComments.dat"}) {
        std::vector<std::string> lines;
        for (const auto& pair : source.at(file)) {
            lines.push_back(pair.at(0).get<std::string>());
            lines.push_back(pair.at(1).get<std::string>());
        }
        textfile::writeLines(store.dataFile(file), lines);
    }
}

bool holdsData(const DataStore& store) {
    for (const char* file : {"Property.dat", "Tenant.dat", "History.dat"})
        if (fsys::lengthOrZero(store.dataFile(file)) > 0) return true;
    return false;
}

}  // namespace kestrane::sample
