/*
 * Gives a test a directory of its own under the system's temporary path, with a text subfolder for
 * books, and deletes the whole tree when the object goes out of scope.
 */
#include "program_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace tolvane::testing {

ProgramFolder::ProgramFolder() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("tolvane-test-" + std::to_string(rd()));
    // create_directory returns false when the name is already taken, so an existing folder is not
    // adopted and the loop draws another number.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      std::filesystem::create_directory(path_ / "text");
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

ProgramFolder::~ProgramFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ProgramFolder::WriteBook(std::string_view name,
                              std::string_view bytes) const {
  WriteFile("text/" + std::string(name), bytes);
}

void ProgramFolder::WriteFile(std::string_view relative,
                              std::string_view bytes) const {
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path ImportedProgramFolder() {
#ifdef TOLVANE_PROGRAM_DIR
  const std::filesystem::path dir(TOLVANE_PROGRAM_DIR);
  if (std::filesystem::exists(dir / "text" / "Genesis.txt")) return dir;
#endif
  return {};
}

}  // namespace tolvane::testing
