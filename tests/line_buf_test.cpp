#include "line_buf.h"

#include <gtest/gtest.h>

#include <random>

namespace tolvane {
namespace {

TEST(LineBuf, LineHeadOfEachKindOfLine) {
  const Text noBlank2047(2047, U'x');
  const Text noBlank2048(2048, U'x');
  struct {
    const char* name;
    Text line, head;
  } const cases[] = {
      {"verse line", U"3:16 For God so loved", U"3:16 "},
      {"continuation line", U"and the earth.", U"and "},
      {"begins with a blank", U" indented", U" "},
      {"empty line", U"", U" "},
      {"no blank, short", U"Selah.", U"Selah. "},
      {"no blank, 2047 characters", noBlank2047, noBlank2047 + U" "},
      {"no blank in 2048 characters", noBlank2048, U""},
      {"first blank after 2048", noBlank2048 + U" tail", U""},
  };
  for (const auto& c : cases) {
    LineBuf buf;
    buf.LeftAlign(c.line);
    EXPECT_EQ(buf.LineHead(), c.head) << c.name;
  }
}

// Contains answers as a search of the whole padded buffer would: matches
// that end in the padding are found, those beyond character 2,048 are not.
TEST(LineBuf, ContainsEqualsASearchOfThePaddedBuffer) {
  const Text line2046 = Text(2045, U'y') + U"z";
  struct {
    Text line, what;
    bool found;
  } const cases[] = {
      {U"the war", U"war ", true},     // word at the end of the line
      {U"the war.", U"war ", false},   // followed by a mark
      {U"3:16 For God", U" for", false},
      {U"3:16 For God", U" For", true},
      {U"", U"  ", true},              // blanks alone, in the padding
      {line2046, U"z  ", true},        // two blanks of room left
      {line2046, U"z   ", false},      // one blank too many
      {Text(2048, U'a'), U"a ", false},
      {U"abc", Text(2049, U' '), false},
      {U"abc", U"", true},
  };
  for (const auto& c : cases) {
    LineBuf buf;
    buf.LeftAlign(c.line);
    EXPECT_EQ(buf.Contains(c.what), c.found) << ToUtf8(c.what);
    EXPECT_EQ(buf.Padded().find(c.what) != Text::npos, c.found) << ToUtf8(c.what);
  }
}

TEST(LineBuf, ContainsAgreesWithThePaddedBufferOnRandomLines) {
  std::mt19937 rng(20261221);
  const Text alphabet = U"ab ";
  auto random_text = [&](std::size_t max) {
    Text t(std::uniform_int_distribution<std::size_t>(0, max)(rng), U' ');
    for (auto& c : t) c = alphabet[rng() % alphabet.size()];
    return t;
  };
  for (int i = 0; i < 3000; ++i) {
    // Lines near the width and short queries rich in blanks.
    Text line = random_text(8);
    if (i % 2 == 0) line = Text(2040, U'b') + line;
    const Text what = random_text(6);
    LineBuf buf;
    buf.LeftAlign(line);
    ASSERT_EQ(buf.Contains(what), buf.Padded().find(what) != Text::npos)
        << "line of " << line.size() << " ending '" << ToUtf8(line.substr(line.size() > 8 ? line.size() - 8 : 0))
        << "', query '" << ToUtf8(what) << "'";
  }
}

TEST(LineBuf, CutsAt2048AndLowerCasesInPlace) {
  LineBuf buf;
  buf.LeftAlign(Text(2048, U'A') + U"TAIL");
  buf.LowerCase();
  EXPECT_EQ(buf.Padded(), Text(2048, U'a'));
  EXPECT_FALSE(buf.Contains(U"tail"));
}

// Lines read as bytes (kept as bytes when ASCII) answer exactly as the same
// lines given as characters.
TEST(LineBuf, BytesAndCharactersAnswerAlike) {
  const std::string lines[] = {
      "1:1 In the beginning", "caf\xC3\xA9 au lait", "LORD\x92s house",
      std::string(2046, 'a') + "\xC3\xA9\xC3\xA9" "b", "", "no-blank"};
  const Text queries[] = {U"the ", U"caf\u00E9", U"lord\u2019s", U"\u00E9b",
                          U"\u00E9 ", U"  ", U"k", U"blank ", U""};
  for (const auto& bytes : lines) {
    LineBuf fromBytes;
    LineBuf fromChars;
    fromBytes.LeftAlignUtf8(bytes);
    fromChars.LeftAlign(FromUtf8(bytes));
    fromBytes.LowerCase();
    fromChars.LowerCase();
    EXPECT_EQ(fromBytes.Padded(), fromChars.Padded()) << bytes;
    EXPECT_EQ(fromBytes.LineHead(), fromChars.LineHead()) << bytes;
    for (const auto& q : queries) {
      EXPECT_EQ(fromBytes.Contains(q), fromChars.Contains(q)) << bytes << " / " << ToUtf8(q);
      EXPECT_EQ(fromBytes.Contains(q), fromBytes.Padded().find(q) != Text::npos)
          << bytes << " / " << ToUtf8(q);
    }
  }
}

// The width counts characters, not bytes.
TEST(LineBuf, CutsUtf8LinesAt2048Characters) {
  std::string bytes;
  for (int i = 0; i < 2048; ++i) bytes += "\xC3\xA9";  // 2,048 characters, 4,096 bytes
  LineBuf buf;
  buf.LeftAlignUtf8(bytes + "x");
  EXPECT_EQ(buf.Padded(), Text(2048, U'\u00E9'));
  EXPECT_FALSE(buf.Contains(U"x"));
  EXPECT_EQ(buf.LineHead(), U"");
}

}  // namespace
}  // namespace tolvane
