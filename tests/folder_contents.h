// What a test finds on disk: a file's bytes, a folder's entry names.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tolvane::testing {

// The file's bytes; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

// The names of the folder's entries, files and folders alike.
std::set<std::string> EntryNames(const std::filesystem::path& folder);

}  // namespace tolvane::testing
