#pragma once
// descriptions.dat: the one-time charge descriptions that the charges tab offers in its lists
// and adds to, one a line.
#include <string>
#include <string_view>
#include <vector>

#include "core/files/DataStore.h"

namespace kestrane {

class ChargeDescriptions {
public:
    static constexpr std::string_view FileName = "descriptions.dat";
    static constexpr std::string_view WorkName = "tmpdescriptions.dat";
    // The lists show this many characters from the end of a description, the width the first
    // run right-aligns the descriptions in.
    static constexpr std::size_t ShownWidth = 33;

    explicit ChargeDescriptions(const DataStore& store) : store_(store) {}

    // The lines of the file; FileError 53 when it is missing.
    std::vector<std::string> load() const;
    // The number of lines; an empty file is made first when there is none.
    int count() const;
    void append(const std::string& description) const;
    // Writes the file anew, through the work file, in ascending order of character codes.
    void writeSorted(std::vector<std::string> descriptions) const;

    // What a list shows of a description: its last 33 characters.
    static std::string shown(std::string_view description);

private:
    const DataStore& store_;
};

}  // namespace kestrane
