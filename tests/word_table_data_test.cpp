// The program's own word table, data/translate.txt: its form, and what it
// does to real verses in both directions.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "line_reader.h"
#include "scripture_fixture.h"
#include "word_table.h"

namespace tolvane {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& TableBytes() {
  static const std::string bytes = ReadBytes(TOLVANE_WORD_TABLE);
  return bytes;
}

// Runs of letters: what a reader calls the words of a text.
std::vector<Text> Words(TextView text) {
  std::vector<Text> words;
  Text word;
  for (char32_t c : text) {
    if (ToLower(c) != ToUpper(c)) {
      word.push_back(c);
    } else if (!word.empty()) {
      words.push_back(std::exchange(word, {}));
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::vector<Text> TableLines() {
  std::vector<Text> lines;
  std::istringstream in(TableBytes());
  for (std::string line; std::getline(in, line, '\n');) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(FromUtf8(line));
  }
  return lines;
}

// The table also works where the old 16-bit size limit holds, and reads
// the same under any line reading.
TEST(WordTableFile, FitsTheOldLimitAndEndsLinesWithCrLf) {
  const std::string& bytes = TableBytes();
  ASSERT_FALSE(bytes.empty()) << TOLVANE_WORD_TABLE;
  EXPECT_LE(bytes.size(), 32767u);
  EXPECT_EQ(ToUtf8(FromUtf8(bytes)), bytes) << "not UTF-8";
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      EXPECT_EQ(bytes[i + 1], '\n') << "lone CR at byte " << i;
    } else if (bytes[i] == '\n') {
      EXPECT_EQ(bytes[i - 1], '\r') << "lone LF at byte " << i;
    }
  }
  for (const Text& line : TableLines()) {
    const auto pair = SplitPair(line);
    if (!pair) {
      EXPECT_TRUE(line.starts_with(U"#")) << ToUtf8(line);  // a note for the reader
    } else {
      // An empty word would put text in front of every verse or remove text.
      EXPECT_FALSE(pair->Old.empty() || pair->Modern.empty()) << ToUtf8(line);
    }
  }
}

TEST(WordTableFile, CoversTheFormsAReaderMeetsMost) {
  std::set<Text> old;
  for (const Text& line : TableLines()) {
    if (const auto pair = SplitPair(line)) {
      for (const Text& word : Words(pair->Old)) old.insert(LCase(word));
    }
  }
  for (const Text form : {U"thee", U"thou", U"thy", U"thine", U"ye", U"hath", U"hast", U"doth",
                          U"dost", U"art", U"wilt", U"shalt", U"shew", U"spake", U"saith",
                          U"unto", U"cometh", U"knoweth", U"believeth", U"knowest"}) {
    EXPECT_TRUE(old.contains(form)) << ToUtf8(form);
  }
}

class WordTableDataTest : public testing::ScriptureTest {
 protected:
  void SetUp() override {
    folder.WriteFile("translate.txt", TableBytes());
    StartUp();
  }
  Text Translate(const Text& text) {
    window.vboxText = text;
    scripture.DoTranslate();
    return window.vboxText;
  }
};

// Bare words carry their blanks, so the words that hold them stay whole.
TEST_F(WordTableDataTest, WordsHoldingAnOldWordStayWhole) {
  const Text words =
      U" heart part earth without thousand though yet eyes years Thyatira Kohath"
      U" haste waste Joktheel spoken showers worthy filthiness ";
  EXPECT_EQ(Translate(words), words);
  EXPECT_EQ(Translate(U" Thou art my son; hast thou eaten of the tree, that thou art naked?"),
            U" You are my son; have you eaten of the tree, that you are naked?");
  EXPECT_EQ(Translate(U" he that believeth on him sheweth it unto thee, "),
            U" he that believes on him shows it to you, ");
}

// The imported scripture text and this table, in the build's program folder.
class WordTableImportedTextTest : public testing::ScriptureTest {
 protected:
  void SetUp() override {
    const auto imported = testing::ImportedProgramFolder();
    ASSERT_FALSE(imported.empty()) << "the text import has not written the book folder";
    appDir_ = FromUtf8(imported.string());
    window.recordPanel1 = false;
    scripture.StartUp(appDir_, U"/nowhere");
  }

  // The viewer text after a click on `ref` in its book's verse list.
  Text Show(const Text& ref, bool chapter) {
    scripture.ListChapters(ref.substr(0, ref.find(U'.')));
    window.showChapter = chapter ? 1 : 0;
    ClickResult(ref);
    return window.vboxText;
  }

  std::set<Text> Found(const Text& query) {
    Search(query);
    return {window.foundBox.begin(), window.foundBox.end()};
  }

  Text appDir_;
};

// Every word a reader sees after "Translate" is a word of the text or a
// modern word of the table: no pair has cut into another word.
TEST_F(WordTableImportedTextTest, TranslationDamagesNoWord_ImportedText) {
  std::set<Text> allowed = {U"Chapter"};  // the heading of a chapter
  for (int n = 1; n <= kBookCount; ++n) {
    for (Text& word : Words(BookStem(scripture.BookFiles()[n]))) allowed.insert(std::move(word));
    LineReader book;
    ASSERT_TRUE(book.Open(appDir_ + U"/text/" + scripture.BookFiles()[n]));
    for (Text line; book.ReadLine(line);) {
      for (Text& word : Words(line)) allowed.insert(std::move(word));
    }
  }
  LineReader table;
  ASSERT_TRUE(table.Open(WordTablePath(appDir_)));
  for (Text line; table.ReadLine(line);) {
    if (const auto pair = SplitPair(line)) {
      for (Text& word : Words(pair->Modern)) allowed.insert(std::move(word));
    }
  }

  const struct {
    Text ref;
    bool chapter;
    Text shows;     // a piece of the translation
    bool complete;  // no old form left
  } views[] = {
      {U"John.3:16 ", false, U"that whosoever believes in him should not perish", true},
      {U"Psalms.23:1 ", true, U"for you are with me; your rod and your staff", true},
      {U"Exodus.20:1 ", true, U"20:3 You shall have no other gods before me.", true},
      {U"Isaiah.53:1 ", true, U"53:4 Surely he has borne our griefs", true},
      {U"John.14:1 ", true, U"14:1 Let not your heart be troubled: you believe in God", true},
      // Longer than seven passes reach for some forms ("O LORD, hast").
      {U"Matthew.5:1 ", true, U"5:39 But I say to you", false},
      {U"Psalms.119:1 ", true, U"119:105 Your word is a lamp to my feet", false},
  };
  const std::set<Text> oldForms = {U"thee", U"thou", U"thy",  U"thine", U"ye",    U"hath",
                                   U"hast", U"doth", U"dost", U"art",   U"wilt",  U"shalt",
                                   U"shew", U"spake", U"saith", U"unto"};
  for (const auto& view : views) {
    const Text before = Show(view.ref, view.chapter);
    ASSERT_FALSE(before.empty()) << ToUtf8(view.ref);
    scripture.TranslateTextClick();
    const Text after = window.vboxText;
    EXPECT_NE(after, before) << ToUtf8(view.ref);
    std::string damaged;
    std::string left;
    for (const Text& word : Words(after)) {
      if (!allowed.contains(word)) damaged += " " + ToUtf8(word);
      if (view.complete && oldForms.contains(LCase(word))) left += " " + ToUtf8(word);
    }
    EXPECT_EQ(damaged, "") << ToUtf8(view.ref);
    EXPECT_EQ(left, "") << ToUtf8(view.ref);
    EXPECT_NE(after.find(view.shows), Text::npos) << ToUtf8(view.ref) << ToUtf8(after);
  }
}

// A modern query turned back to the old words finds verses that the modern
// query did not.
TEST_F(WordTableImportedTextTest, ReverseTranslationFindsVersesTheModernQueryMissed_ImportedText) {
  const std::pair<Text, Text> queries[] = {
      {U"you shall", U"thou shalt"},
      {U"show", U"shew"},
      {U"says", U"saith"},
  };
  for (const auto& [modern, old] : queries) {
    const std::set<Text> before = Found(modern);
    window.sbox = modern;
    scripture.RevTranslateClick();
    EXPECT_EQ(window.sbox, old);
    const std::set<Text> after = Found(window.sbox);
    std::size_t added = 0;
    for (const Text& ref : after) added += before.contains(ref) ? 0 : 1;
    EXPECT_GT(added, 100u) << ToUtf8(modern);
  }
}

}  // namespace
}  // namespace tolvane
