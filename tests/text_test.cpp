/*
 * Checks the helpers that decode bytes to Text and back, map letter case, trim blanks and find one
 * text in another. Expected values are U literals, one element for each code point, so an outcome
 * is compared without a further conversion. The table tests pass a case name or the searched text
 * to EXPECT_EQ, which lets the loop run on after a failure.
 */
#include "text.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  Text expected;
};

// Valid UTF-8 reads as such; every byte that does not start a valid
// sequence reads as Windows-1252, the bytes after it read on their own.
TEST(FromUtf8, ReadsUtf8AndFallsBackToWindows1252) {
  // In the surrogate case ED A0 80 would spell U+D800, which is refused; ED, A0 and 80 are then
  // read singly, and 80 becomes U+20AC.
  const DecodeCase cases[] = {
      {"ascii", "In the beginning", U"In the beginning"},
      {"two-byte", "caf\xC3\xA9", U"caf\u00E9"},
      {"three-byte", "\xE2\x80\x99", U"\u2019"},
      {"four-byte", "\xF0\x9F\x93\x96", U"\U0001F4D6"},
      {"lone 1252 quote", "LORD\x92s", U"LORD\u2019s"},
      {"lone e acute", "caf\xE9", U"caf\u00E9"},
      {"unassigned 1252 byte", "\x81", U"\u0081"},
      {"truncated sequence", "\xE2\x80", U"\u00E2\u20AC"},
      {"overlong", "\xC0\xAF", U"\u00C0\u00AF"},
      {"surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"},
      {"valid after invalid", "\xFF\xC3\xA9", U"\u00FF\u00E9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.name;
  }
}

TEST(ToUtf8, RoundTripsEveryPlane) {
  const Text text = U"a\u00E9\u2019\U0001F4D6";
  EXPECT_EQ(ToUtf8(text), "a\xC3\xA9\xE2\x80\x99\xF0\x9F\x93\x96");
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

TEST(CaseMapping, WorksOnEveryLetterNotOnlyAToZ) {
  // The last sigma becomes U+03C3, not the word-final U+03C2: letters are mapped without regard to
  // their neighbours.
  EXPECT_EQ(LCase(U"LORD \u00C9GYPTE \u0394\u0399\u039F\u03A3 \u0416"),
            U"lord \u00E9gypte \u03B4\u03B9\u03BF\u03C3 \u0436");
  // The capital lies outside Latin-1, so subtracting 32 would give U+00DF instead.
  EXPECT_EQ(ToUpper(U'\u00FF'), U'\u0178');
  EXPECT_EQ(ToLower(U'1'), U'1');
  EXPECT_EQ(ToLower(U':'), U':');
}

TEST(ProperCase, UpperFirstOfEachBlankSeparatedWordLowerTheRest) {
  EXPECT_EQ(ProperCase(U"and GOD said"), U"And God Said");
  EXPECT_EQ(ProperCase(U"3:16 "), U"3:16 ");
  EXPECT_EQ(ProperCase(U"  two  blanks"), U"  Two  Blanks");
  // A comma starts no new word.
  EXPECT_EQ(ProperCase(U"jerusalem,and"), U"Jerusalem,and");
  EXPECT_EQ(ProperCase(U"\u00E9lan"), U"\u00C9lan");
  EXPECT_EQ(ProperCase(U""), U"");
}

TEST(Trim, RemovesBlanksOnly) {
  EXPECT_EQ(Trim(U"  John 3  "), U"John 3");
  EXPECT_EQ(Trim(U"   "), U"");
  EXPECT_EQ(Trim(U"\tx\t"), U"\tx\t");
  // The no-break space stops the trimming, though a blank stood before it.
  EXPECT_EQ(Trim(U" \u00A0x "), U"\u00A0x");
}

TEST(InStr, OneBasedWithTheEmptyTextRules) {
  struct {
    Text text, what;
    std::size_t expected;
  } const cases[] = {
      {U"abcabc", U"c", 3},
      {U"abcabc", U"x", 0},
      {U"abc", U"", 1},   // the empty text is found at 1 of a non-empty text
      {U"", U"", 0},      // and not at all in the empty text
      {U"", U"a", 0},
      {U"ab", U"abc", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InStr(c.text, c.what), c.expected) << ToUtf8(c.what);
  }
}

}  // namespace
}  // namespace tolvane
