#pragma once
// Tenant comments (comments.dat, keyed by tenant code) and rental comments
// (RentalComments.dat, keyed by property name): text files of two-line records, a key line and
// one line of comment text.
#include <string>

#include "core/files/DataStore.h"

namespace kestrane {

inline constexpr const char* TenantCommentsFile = "comments.dat";
inline constexpr const char* RentalCommentsFile = "RentalComments.dat";

// The comment of `key` as a comment box shows it: its text lines in file order, each followed
// by CR LF. A missing file is created empty.
std::string showComments(DataStore& store, const std::string& file, const std::string& key);

// Replaces the tenant's records by one record for each non-empty line of the box's trimmed
// text, placed first, followed by the records of every other key in file order.
void saveTenantComments(DataStore& store, const std::string& tenantCode, const std::string& boxText);

// The same for a property's rental comments, after the box's trailing blanks, line breaks and
// characters after "z" are removed; every line of the text makes a record.
void saveRentalComments(DataStore& store, const std::string& propertyName, const std::string& boxText);

// A renamed property keeps its rental comments: every record of the old name takes the new one.
void renameRentalComments(DataStore& store, const std::string& oldName, const std::string& newName);

}  // namespace kestrane
