/*
 * Checks the way from a rendered verse to a line of a book file. CleanVerseText drops pilcrows and
 * tags, decodes entities, folds white space to single blanks and, unless told otherwise, turns
 * typographic quotes into ASCII ones. VerseLine then puts the reference in front and the line end
 * behind.
 */
#include "verse_text.h"

#include <gtest/gtest.h>

namespace tolvane::import {
namespace {

struct CleanCase {
  const char* name;
  std::string rendered;
  std::string expected;
};

// What SWORD's plain rendering hands over, and the text a book file gets.
TEST(CleanVerseText, GivesTheTextATypedQueryFinds) {
  // Several cases pin the order of the steps. "&lt;selah&gt;" keeps its brackets, so decoded ones
  // must not be taken for a tag. "&nbsp;" followed by a blank gives one blank, so folding has to
  // see decoded text, and "&#8217;" ends as an ASCII apostrophe, so quotes are replaced after
  // decoding too.
  const CleanCase cases[] = {
      {"plain", "In the beginning God created the heaven and the earth.",
       "In the beginning God created the heaven and the earth."},
      {"leading pilcrow", "\xC2\xB6 For God so loved the world,",
       "For God so loved the world,"},
      {"pilcrow inside", "mercy. \xC2\xB6 And he said", "mercy. And he said"},
      {"trailing line ends and blanks", "I shall not want. \n\n",
       "I shall not want."},
      {"title on its own line", "A Psalm of David.\n   LORD, how are they",
       "A Psalm of David. LORD, how are they"},
      {"tabs and no-break spaces", "the\t\tLORD\xC2\xA0\xC2\xA0thy God",
       "the LORD thy God"},
      {"apostrophe", "thy neighbour\xE2\x80\x99s house",
       "thy neighbour's house"},
      {"single and double quotes",
       "\xE2\x80\x98yea\xE2\x80\x99 \xE2\x80\x9Cnay\xE2\x80\x9D",
       "'yea' \"nay\""},
      {"tags left over",
       "the <divineName>LORD</divineName> thy God<l eID=\"x\"/>",
       "the LORD thy God"},
      {"named entities", "Jacob &amp; Esau &quot;went&quot; &apos;out&apos;",
       "Jacob & Esau \"went\" 'out'"},
      {"entity of a markup character is text", "&lt;selah&gt;", "<selah>"},
      {"numeric entities", "LORD&#8217;s and LORD&#x2019;s",
       "LORD's and LORD's"},
      {"no-break space entity folds", "Amen.&nbsp; Amen.", "Amen. Amen."},
      {"not an entity", "salt & light &bogus; &#xZZ; &#0;",
       "salt & light &bogus; &#xZZ; &#0;"},
      {"unclosed angle bracket is text", "a < b", "a < b"},
      {"letters beyond ASCII stay", "\xC3\x86neas \xE2\x80\x94 sin",
       "\xC3\x86neas \xE2\x80\x94 sin"},
      {"only white space", " \xC2\xB6 \r\n", ""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CleanVerseText(c.rendered), c.expected) << c.name;
  }
}

// Documents that are only read keep the module's typographic quotes, but
// are cleaned in every other way.
TEST(CleanVerseText, TypographicKeepsQuotesOnly) {
  // The pilcrow, the double blank, the tags and the line end still go; just the apostrophe
  // survives.
  EXPECT_EQ(CleanVerseText(" \xC2\xB6 thy  neighbour\xE2\x80\x99s <w>ox</w>\n",
                           Quotes::kTypographic),
            "thy neighbour\xE2\x80\x99s ox");
  // AsciiQuotes does the quote step by itself, for text that kept its quotes.
  EXPECT_EQ(AsciiQuotes("neighbour\xE2\x80\x99s \xE2\x80\x9Cox\xE2\x80\x9D"),
            "neighbour's \"ox\"");
}

TEST(VerseLine, ChapterColonVerseBlankTextCrLf) {
  // VerseLine adds the CR LF itself, so the text is passed without one; the numbers are not
  // padded.
  EXPECT_EQ(VerseLine(3, 16, "For God so loved the world,"),
            "3:16 For God so loved the world,\r\n");
  EXPECT_EQ(VerseLine(119, 176, "I have gone astray"),
            "119:176 I have gone astray\r\n");
}

}  // namespace
}  // namespace tolvane::import
