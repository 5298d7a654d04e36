// A program folder of the tests' own, made in a fresh temporary folder and
// removed again: book files and data files written byte for byte.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "text.h"

namespace tolvane::testing {

class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  Text text() const { return FromUtf8(path_.string()); }

  // Writes text/<name> with exactly these bytes.
  void WriteBook(std::string_view name, std::string_view bytes) const;
  // Writes <relative> under the folder with exactly these bytes.
  void WriteFile(std::string_view relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// The imported text of the build's program folder, for the few tests that
// need the whole scripture; empty when the import has not run.
std::filesystem::path ImportedProgramFolder();

}  // namespace tolvane::testing
