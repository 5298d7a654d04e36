/*
 * Checks that StagedPath builds a file or folder beside its target and puts it in place only on
 * Commit, and that WriteBytes reports failures. Each test fills the stage inside a block and looks
 * at the folder after it, when the destructor has run too, so leftovers from either step would
 * show as extra entry names.
 */
#include "staged_path.h"

#include <gtest/gtest.h>

#include "folder_contents.h"
#include "program_folder.h"

namespace fs = std::filesystem;

namespace tolvane::import {
namespace {

using testing::EntryNames;
using testing::FileBytes;
using testing::ProgramFolder;

// The new folder takes the old one's place whole: none of the old files
// stay, and neither the stage nor the old copy is left beside it.
TEST(StagedPath, CommitReplacesAnOlderFolder) {
  ProgramFolder folder;
  folder.WriteBook("Genesis.txt", "old");
  folder.WriteBook("Stray.txt", "old");
  {
    StagedPath text(folder.path() / "text");
    // The stage is a sibling of the target, so it shows up in the listing of the program folder if
    // it is left behind.
    EXPECT_EQ(text.staged().parent_path(), folder.path());
    fs::create_directory(text.staged());
    WriteBytes(text.staged() / "Genesis.txt", "1:1 new\r\n");
    // Until Commit, readers of the target still get the old content.
    EXPECT_EQ(FileBytes(folder.path() / "text" / "Genesis.txt"), "old");
    text.Commit();
  }
  EXPECT_EQ(EntryNames(folder.path()), std::set<std::string>{"text"});
  EXPECT_EQ(EntryNames(folder.path() / "text"),
            std::set<std::string>{"Genesis.txt"});
  EXPECT_EQ(FileBytes(folder.path() / "text" / "Genesis.txt"), "1:1 new\r\n");
}

TEST(StagedPath, CommitMovesAFolderInWhereThereWasNone) {
  ProgramFolder folder;
  // fs::remove deletes a directory only when it is empty, which holds here because no book has
  // been written.
  fs::remove(folder.path() / "text");
  {
    StagedPath text(folder.path() / "text");
    fs::create_directory(text.staged());
    WriteBytes(text.staged() / "Ruth.txt", "1:1 x\r\n");
    text.Commit();
  }
  EXPECT_EQ(EntryNames(folder.path()), std::set<std::string>{"text"});
  EXPECT_EQ(FileBytes(folder.path() / "text" / "Ruth.txt"), "1:1 x\r\n");
}

TEST(StagedPath, CommitReplacesAnOlderFile) {
  ProgramFolder folder;
  folder.WriteFile("tencommandments.rtf", "old");
  {
    StagedPath rtf(folder.path() / "tencommandments.rtf");
    // For a file target the stage is the file itself, so no directory is created first.
    WriteBytes(rtf.staged(), "{\\rtf1 new}");
    rtf.Commit();
  }
  // The text entry is the folder that ProgramFolder brings with it, untouched by this commit.
  EXPECT_EQ(EntryNames(folder.path()),
            (std::set<std::string>{"tencommandments.rtf", "text"}));
  EXPECT_EQ(FileBytes(folder.path() / "tencommandments.rtf"), "{\\rtf1 new}");
}

// A run that fails before its commit leaves the older target as it was,
// and takes its stage away, also one left over by an earlier failed run.
TEST(StagedPath, WithoutCommitTheOlderTargetStandsAndTheStageGoes) {
  ProgramFolder folder;
  folder.WriteBook("Genesis.txt", "old");
  {
    // Leaves the block without Commit, so the destructor has to remove the half-written stage.
    StagedPath text(folder.path() / "text");
    fs::create_directory(text.staged());
    WriteBytes(text.staged() / "Genesis.txt", "half");
  }
  {
    // Stands in for a failed run: this object is still alive, with its stage on disk, when a
    // second one is made for the same target.
    StagedPath text(folder.path() / "text");
    fs::create_directory(text.staged());
    WriteBytes(text.staged() / "Leftover.txt", "stale");
    StagedPath again(folder.path() / "text");
    // Checked before either destructor runs, so the stale stage must already have gone when the
    // second object was set up. At the end of the block the second is destroyed first, then the
    // first.
    EXPECT_FALSE(fs::exists(again.staged()));
  }
  EXPECT_EQ(EntryNames(folder.path()), std::set<std::string>{"text"});
  EXPECT_EQ(FileBytes(folder.path() / "text" / "Genesis.txt"), "old");
}

TEST(WriteBytes, FailureNamesTheFileAndTheReason) {
  ProgramFolder folder;
  // The parent folder does not exist, so the file cannot be opened for writing.
  const fs::path file = folder.path() / "missing" / "Genesis.txt";
  try {
    WriteBytes(file, "1:1 x\r\n");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos)
        << e.what();
    // This is the system's English wording for a missing path, so the check depends on the message
    // language.
    EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace tolvane::import
