// The import tool run as the build runs it, against SWORD libraries that
// lack the King James module or its data.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include "folder_contents.h"
#include "program_folder.h"

namespace fs = std::filesystem;

namespace tolvane {
namespace {

using testing::EntryNames;
using testing::FileBytes;
using testing::ProgramFolder;

struct ToolRun {
  int exitCode;
  std::string error;  // what it wrote on stderr
};

// Runs the tool with SWORD_PATH and HOME at `library`, so that no module
// of the machine is found.
ToolRun RunImport(const fs::path& library, const std::string& arguments) {
  const fs::path errors = library / "stderr.txt";
  const std::string command =
      "SWORD_PATH='" + library.string() + "' HOME='" + library.string() +
      "' ASAN_OPTIONS=detect_leaks=0 '" TOLVANE_IMPORT_TOOL "' " + arguments +
      " >/dev/null 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(errors)};
}

constexpr const char* kConf =
    "[engKJV2006eb]\n"
    "Abbreviation=KJV\n"
    "DataPath=./modules/texts/ztext/engKJV2006eb/\n"
    "ModDrv=zText\n"
    "SourceType=OSIS\n"
    "Encoding=UTF-8\n"
    "CompressType=ZIP\n"
    "BlockType=BOOK\n"
    "Versification=KJV\n";

// A failed import says why on stderr, exits non-zero and leaves the
// program folder as it was: the older text stands, nothing half-written.
TEST(ImportTool, WithoutTheModuleFailsAndKeepsTheOlderText) {
  const struct {
    const char* name;
    const char* conf;  // the library's one module, or none
    const char* message;
  } cases[] = {
      {"empty library", nullptr,
       "no SWORD Bible module with the abbreviation \"KJV\""},
      {"module without its data", kConf, "cannot read Gen.1.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder library;
    fs::create_directories(library.path() / "mods.d");
    if (c.conf != nullptr) library.WriteFile("mods.d/kjv.conf", c.conf);
    ProgramFolder program;
    program.WriteBook("Genesis.txt", "1:1 old\r\n");

    const ToolRun run =
        RunImport(library.path(), "'" + program.path().string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.error.find(c.message), std::string::npos) << run.error;
    EXPECT_EQ(EntryNames(program.path()), std::set<std::string>{"text"});
    EXPECT_EQ(EntryNames(program.path() / "text"),
              std::set<std::string>{"Genesis.txt"});
    EXPECT_EQ(FileBytes(program.path() / "text" / "Genesis.txt"),
              "1:1 old\r\n");
  }
}

TEST(ImportTool, WithoutAFolderShowsItsUsage) {
  ProgramFolder library;
  const ToolRun run = RunImport(library.path(), "");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.error.find("usage: tolvane_import <program folder>"),
            std::string::npos)
      << run.error;
}

}  // namespace
}  // namespace tolvane
