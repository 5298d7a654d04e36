/*
 * Reads a whole file or folder listing at once, so that tests can compare it exactly with what
 * they expect.
 */
#include "folder_contents.h"

#include <fstream>
#include <sstream>

namespace tolvane::testing {

std::string FileBytes(const std::filesystem::path& file) {
  // Binary mode keeps CR LF pairs unchanged on every platform.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::set<std::string> EntryNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace tolvane::testing
