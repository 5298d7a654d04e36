/*
 * Checks what Scripture.StartUp leaves behind: the filled book list, the first book's verses and
 * the program folder it settled on. Choosing entry 0 triggers the listing through the click
 * handler the fixture connects, so one call fills both lists.
 */
#include <gtest/gtest.h>

#include "scripture_fixture.h"

namespace tolvane {
namespace {

using StartUpTest = testing::ScriptureTest;

// Calls scripture.StartUp directly because the fixture's own StartUp clears the transcript, which
// the end of this test reads.
TEST_F(StartUpTest, FillsTheBookListWithThe66StemsAndListsGenesis) {
  folder.WriteBook("Genesis.txt", "1:1 In the beginning\r\n1:2 And the earth\r\n");
  scripture.StartUp(folder.text(), U"/nowhere");

  ASSERT_EQ(window.browseBox.size(), 66u);
  const std::pair<int, Text> entries[] = {
      {0, U"Genesis"},   {8, U"1Samuel"},       {15, U"Nehamiah"},
      {21, U"SongOfSolomon"}, {35, U"Zephania"}, {38, U"Malachi"},
      {39, U"Matthew"},  {42, U"John"},          {50, U"Collossians"},
      {61, U"1John"},    {63, U"3John"},         {65, U"Revelation"},
  };
  for (const auto& [index, stem] : entries) {
    EXPECT_EQ(window.browseBox[index], stem) << index;
    // BookFiles is read from index 1 while the list starts at 0, so Genesis is entry 0 but file 1.
    EXPECT_EQ(scripture.BookFiles()[index + 1], stem + U".txt") << index;
  }
  EXPECT_EQ(window.browseIndex, 0);
  EXPECT_EQ(window.foundBox, (std::vector<Text>{U"Genesis.1:1 ", U"Genesis.1:2 "}));
  EXPECT_EQ(scripture.HitCount(), 2);
  EXPECT_EQ(scripture.SearchState(), -1);

  // The first book is listed inside the write of ListIndex, before the
  // start-up returns.
  const auto calls = window.calls;
  const auto select = std::find(calls.begin(), calls.end(), "BrowseBox.ListIndex = 0");
  ASSERT_NE(select, calls.end());
  EXPECT_EQ(*(select + 1), "FoundBox.Clear");
}

// Blanks alone trim to nothing and fall back to the current directory, whose own blanks stay.
TEST_F(StartUpTest, AppDirIsTheTrimmedFolderOrTheCurrentDirectory) {
  struct {
    Text folder, current, appDir;
  } const cases[] = {
      {U"/opt/tolvane", U"/cwd", U"/opt/tolvane"},
      {U"  /opt/tolvane  ", U"/cwd", U"/opt/tolvane"},
      {U"", U"/cwd", U"/cwd"},
      {U"   ", U" /cwd ", U" /cwd "},  // the current directory is not trimmed
  };
  for (const auto& c : cases) {
    // A fresh fake has no click handler connected, so selecting the first book lists nothing and
    // the folders need not exist.
    testing::FakeMainWindow fake;
    Scripture s(fake);
    s.StartUp(c.folder, c.current);
    EXPECT_EQ(s.AppDir(), c.appDir) << ToUtf8(c.folder);
  }
}

}  // namespace
}  // namespace tolvane
