// The program's own word table, data/translate.txt: its form, and what it
// does to real verses in both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bitset>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_set>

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

using Pairs = std::vector<std::pair<Text, Text>>;

// The runs of three characters a text holds, a bit each (hashed, so some
// bits stand for several runs). A word with a run whose bit is clear is
// not in the text. Bits set for text since replaced only cost a search.
class Trigrams {
 public:
  explicit Trigrams(TextView text) { Add(text); }
  void Add(TextView text) {
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) bits_.set(Hash(&text[i]));
  }
  bool MayHold(TextView word) const {
    for (std::size_t i = 0; i + 3 <= word.size(); ++i) {
      if (!bits_.test(Hash(&word[i]))) return false;
    }
    return true;
  }

 private:
  static std::size_t Hash(const char32_t* run) {
    return (run[0] * 961u + run[1] * 31u + run[2]) % (1u << 16);
  }
  std::bitset<1u << 16> bits_;
};

// What "Translate" makes of `text`, with the pairs held in memory instead
// of read from the file for each of the seven passes. Two shortcuts leave
// the result alone: a pair whose old word cannot be in the text is not
// searched for, and once a pass changes nothing every later pass would
// find the same text, so they are skipped.
Text Translated(Text text, const Pairs& pairs) {
  for (int pass = 0; pass < 7; ++pass) {
    Trigrams held(text);
    bool changed = false;
    for (const auto& [old, modern] : pairs) {
      if (!held.MayHold(old)) continue;
      const std::size_t at = InStr(text, old);  // where the modern word goes
      if (at == 0) continue;
      ReplaceFirst(text, old, modern);
      // New runs hold a character of the modern word, so they start at
      // most two characters before it.
      const std::size_t start = at - 1 < 2 ? 0 : at - 3;
      held.Add(TextView(text).substr(start, modern.size() + 4));
      changed = true;
    }
    if (!changed) break;
  }
  return text;
}

// What "Reverse Translate Query" makes of a query, with the pairs held in
// memory. A pair whose modern word holds a character the query lacks
// cannot be found in it; a mask of 64 classes of characters says so
// without a search, and is made again after every replacement.
class Reversal {
 public:
  explicit Reversal(const Pairs& pairs) : pairs_(pairs) {
    for (const auto& pair : pairs_) masks_.push_back(Mask(pair.second));
  }
  Text operator()(Text query) const {
    std::uint64_t held = Mask(query);
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
      if ((masks_[i] & ~held) != 0) continue;
      if (ReplaceFirst(query, pairs_[i].second, pairs_[i].first)) held = Mask(query);
    }
    return query;
  }

 private:
  static std::uint64_t Mask(TextView text) {
    std::uint64_t mask = 0;
    for (char32_t c : text) mask |= std::uint64_t{1} << (c % 64);
    return mask;
  }
  const Pairs& pairs_;
  std::vector<std::uint64_t> masks_;
};

// The pairs of the word table at `path`, in file order.
Pairs ReadPairs(const Text& path) {
  Pairs pairs;
  LineReader table;
  EXPECT_TRUE(table.Open(path)) << ToUtf8(path);
  for (Text line; table.ReadLine(line);) {
    if (const auto pair = SplitPair(line)) pairs.emplace_back(pair->Old, pair->Modern);
  }
  return pairs;
}

// Runs work(k) for every k below `count`, spread over the machine's cores.
template <typename Work>
void ForEachInParallel(std::size_t count, const Work& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t k; (k = next++) < count;) work(k);
    });
  }
}  // the workers join here

// The most frequent old forms, followed over the whole text.
const std::set<Text>& OldForms() {
  static const std::set<Text> forms = {
      U"thee", U"thou", U"thy",  U"thine", U"ye",    U"hath",  U"hast",   U"shalt", U"doth",
      U"dost", U"art",  U"wilt", U"unto",  U"saith", U"spake", U"shew", U"cometh", U"goeth"};
  return forms;
}

std::size_t CountOldForms(TextView text) {
  const std::vector<Text> words = Words(text);
  return std::count_if(words.begin(), words.end(),
                       [](const Text& word) { return OldForms().contains(LCase(word)); });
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

  Pairs TablePairs() const { return ReadPairs(WordTablePath(appDir_)); }

  // The words a translation may show: those of the text, the book names,
  // the modern words of the table, and the chapter heading.
  void ReadAllowedWords() {
    allowed_ = {U"Chapter"};
    for (int n = 1; n <= kBookCount; ++n) {
      for (Text& word : Words(BookStem(scripture.BookFiles()[n]))) allowed_.insert(std::move(word));
      LineReader book;
      ASSERT_TRUE(book.Open(appDir_ + U"/text/" + scripture.BookFiles()[n]));
      for (Text line; book.ReadLine(line);) {
        for (Text& word : Words(line)) allowed_.insert(std::move(word));
      }
    }
    for (const auto& [old, modern] : TablePairs()) {
      for (Text& word : Words(modern)) allowed_.insert(std::move(word));
    }
  }

  // The words of `text` that are no allowed word, nor one with a plain "s"
  // or "es" added, each after a blank.
  std::string Damaged(TextView text) const {
    std::string damaged;
    for (const Text& word : Words(text)) {
      const auto stemAllowed = [&](TextView ending) {
        return word.ends_with(ending) &&
               allowed_.contains(word.substr(0, word.size() - ending.size()));
      };
      if (!allowed_.contains(word) && !stemAllowed(U"s") && !stemAllowed(U"es")) {
        damaged += " " + ToUtf8(word);
      }
    }
    return damaged;
  }

  Text appDir_;
  std::unordered_set<Text> allowed_;
};

// Every word a reader sees after "Translate" is a word of the text or a
// modern word of the table: no pair has cut into another word.
TEST_F(WordTableImportedTextTest, TranslationDamagesNoWord_ImportedText) {
  ASSERT_NO_FATAL_FAILURE(ReadAllowedWords());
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
  for (const auto& view : views) {
    const Text before = Show(view.ref, view.chapter);
    ASSERT_FALSE(before.empty()) << ToUtf8(view.ref);
    scripture.TranslateTextClick();
    const Text after = window.vboxText;
    EXPECT_NE(after, before) << ToUtf8(view.ref);
    EXPECT_EQ(Damaged(after), "") << ToUtf8(view.ref);
    if (view.complete) {
      EXPECT_EQ(CountOldForms(after), 0u) << ToUtf8(view.ref) << ToUtf8(after);
    }
    EXPECT_NE(after.find(view.shows), Text::npos) << ToUtf8(view.ref) << ToUtf8(after);
  }
}

// What "Translate" makes of a stretch of verses of one book: each verse as
// the verse view shows it, and each chapter that begins there as the
// chapter view does.
struct StretchTranslation {
  int book = 0;
  std::int16_t first = 0;  // the verses first to end - 1 of the book's list
  std::int16_t end = 0;
  std::size_t verses = 0;        // verse views shown
  std::string damaged;           // a line for each view with a damaged word
  std::size_t oldForms = 0;      // in the chapters before the translation
  std::size_t oldFormsLeft = 0;  // and after it
  std::string unlikeTranslate;   // where the translation in memory differs from "Translate"
};

// The verse view of every verse of the text, translated by itself, damages
// no word, nor does the view of any chapter; and the chapters, translated,
// keep no more old forms than the table is known to leave. Stretches of
// verses run in parallel, each over a window and a library of its own,
// since showing a verse reads its book from the start.
TEST_F(WordTableImportedTextTest, NoVerseOfTheTextTranslatesToADamagedWord_ImportedText) {
  ASSERT_NO_FATAL_FAILURE(ReadAllowedWords());
  const Pairs pairs = TablePairs();
  constexpr int kStretch = 250;  // verses; Psalms makes ten stretches
  std::vector<StretchTranslation> stretches;
  for (int n = 1; n <= kBookCount; ++n) {
    scripture.ListChapters(BookStem(scripture.BookFiles()[n]));
    for (int first = 0; first < scripture.HitCount(); first += kStretch) {
      const int end = std::min(first + kStretch, int{scripture.HitCount()});
      StretchTranslation& stretch = stretches.emplace_back();
      stretch.book = n;
      stretch.first = static_cast<std::int16_t>(first);
      stretch.end = static_cast<std::int16_t>(end);
    }
  }

  const auto translate = [&](StretchTranslation& stretch) {
    testing::FakeMainWindow stretchWindow;
    stretchWindow.recordPanel1 = false;
    Scripture library(stretchWindow);
    library.StartUp(appDir_, U"/nowhere");
    const Text file = library.BookFiles()[stretch.book];
    library.ListChapters(BookStem(file));
    const auto chapterOf = [&](std::int16_t i) {
      const Text& ref = library.Hits(i).Ref;
      return ref.substr(0, ref.find(U':'));
    };
    // The verse view with the most old forms, for "Translate" itself.
    Text sample;
    Text sampleTranslated;
    std::size_t sampleForms = 0;
    for (std::int16_t i = stretch.first; i < stretch.end; ++i) {
      const Text& ref = library.Hits(i).Ref;
      library.LoadText(i);
      const Text shown = stretchWindow.vboxText;
      stretch.verses += shown.empty() ? 0 : 1;
      const Text translated = Translated(shown, pairs);
      if (const std::string damaged = Damaged(translated); !damaged.empty()) {
        stretch.damaged += ToUtf8(Trim(ref)) + ":" + damaged + "\n";
      }
      if (const std::size_t forms = CountOldForms(shown); forms >= sampleForms) {
        sampleForms = forms;
        sample = shown;
        sampleTranslated = translated;
      }
      if (i == 0 || chapterOf(i) != chapterOf(static_cast<std::int16_t>(i - 1))) {
        (void)library.DoChapter(file, ref);
        const Text chapter = Translated(stretchWindow.vboxText, pairs);
        if (const std::string damaged = Damaged(chapter); !damaged.empty()) {
          stretch.damaged += ToUtf8(chapterOf(i)) + " (chapter):" + damaged + "\n";
        }
        stretch.oldForms += CountOldForms(stretchWindow.vboxText);
        stretch.oldFormsLeft += CountOldForms(chapter);
      }
      stretchWindow.ClearCalls();
    }
    stretchWindow.vboxText = sample;
    library.DoTranslate();
    if (stretchWindow.vboxText != sampleTranslated) stretch.unlikeTranslate += ToUtf8(sample);
  };
  ForEachInParallel(stretches.size(), [&](std::size_t k) { translate(stretches[k]); });

  std::size_t verses = 0;
  std::string damaged;
  std::size_t oldForms = 0;
  std::size_t oldFormsLeft = 0;
  std::string unlikeTranslate;
  for (const StretchTranslation& stretch : stretches) {
    verses += stretch.verses;
    damaged += stretch.damaged;
    oldForms += stretch.oldForms;
    oldFormsLeft += stretch.oldFormsLeft;
    unlikeTranslate += stretch.unlikeTranslate;
  }
  EXPECT_EQ(unlikeTranslate, "");
  EXPECT_EQ(verses, 31102u);
  EXPECT_EQ(damaged, "");
  EXPECT_EQ(oldForms, 36281u);
  // A bound on the table's quality, lowered whenever the table gets better.
  EXPECT_LE(oldFormsLeft, 94u) << "of " << oldForms << " old forms left";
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

// Queries a reader types in modern words: the ordinary ones, which the old
// text also uses, come back unchanged and find what they found before the
// translation was asked for; the modern forms turn into the old ones.
TEST_F(WordTableImportedTextTest, ReverseTranslationLeavesOrdinaryQueriesAlone_ImportedText) {
  const struct {
    Text query;
    Text reversed;
    std::size_t verses;  // found by the reversed query
  } queries[] = {
      {U"to make yourselves", U"to make yourselves", 1},
      {U"and hide yourselves", U"and hide yourselves", 1},
      {U"I know your", U"I know your", 3},
      {U"Lord, have mercy", U"Lord, have mercy", 2},
      {U"the lambs, shall be", U"the lambs, shall be", 7},
      {U"he did, are they not", U"he did, are they not", 14},
      {U"Micaiah, shall we go", U"Micaiah, shall we go", 2},
      {U"love your neighbour", U"love thy neighbour", 8},
      {U"you shall not steal", U"thou shalt not steal", 3},
      {U"show me", U"shew me", 23},
      {U"O LORD, you are my God", U"O LORD, thou art my God", 1},
  };
  for (const auto& q : queries) {
    window.sbox = q.query;
    scripture.RevTranslateClick();
    EXPECT_EQ(window.sbox, q.reversed) << ToUtf8(q.query);
    EXPECT_EQ(Found(window.sbox).size(), q.verses) << ToUtf8(q.query);
  }
}

// The windows of one to four words of a verse's translation, past its
// line head, that a reader who clicked "Translate" might type: all of
// them, and those whose reverse translation the search then finds in the
// verse; each sorted.
struct RoundTrip {
  std::vector<Text> shown;
  std::vector<Text> found;
};

RoundTrip RoundTrips(const Text& line, const Pairs& pairs, const Reversal& reversal) {
  const Text translated = Translated(line, pairs);
  std::vector<Text> words;
  for (std::size_t at = translated.find(U' '); at < translated.size();) {
    const std::size_t end = std::min(translated.find(U' ', at + 1), translated.size());
    if (end > at + 1) words.push_back(translated.substr(at + 1, end - at - 1));
    at = end;
  }
  const Text lowered = LCase(line);
  RoundTrip trip;
  for (std::size_t first = 0; first < words.size(); ++first) {
    Text window;
    for (std::size_t n = first; n < std::min(first + 4, words.size()); ++n) {
      if (n > first) window += U' ';
      window += words[n];
      trip.shown.push_back(window);
      // Found as the search finds it: two characters at least, case folded.
      const Text query = reversal(window);
      if (Trim(query).size() >= 2 && lowered.find(LCase(query)) != Text::npos) {
        trip.found.push_back(window);
      }
    }
  }
  for (std::vector<Text>* windows : {&trip.shown, &trip.found}) {
    std::sort(windows->begin(), windows->end());
    windows->erase(std::unique(windows->begin(), windows->end()), windows->end());
  }
  return trip;
}

// A reader translates a verse, types a piece of what it shows, turns it
// back and searches: over the whole text, every piece that the translation
// still shows and the earlier table turned back, this table turns back too.
// The pieces it no longer shows are those whose wording the table now
// translates further ("thou LORD art among" shows as "you LORD are among");
// they are bounded apart.
TEST_F(WordTableImportedTextTest, ReverseTranslationFindsWhatTheTranslationShows_ImportedText) {
  struct Verse {
    Text ref;
    Text line;
  };
  std::vector<Verse> verses;
  for (int n = 1; n <= kBookCount; ++n) {
    const Text& file = scripture.BookFiles()[n];
    LineReader book;
    ASSERT_TRUE(book.Open(appDir_ + U"/text/" + file));
    for (Text line; book.ReadLine(line);) {
      verses.push_back({BookStem(file) + U"." + line.substr(0, line.find(U' ')), line});
    }
  }
  ASSERT_EQ(verses.size(), 31102u);

  // The word table as it stood at commit 0ad2a15, before pairs whose
  // modern side is ordinary text turned such queries into old forms.
  const Pairs earlier = ReadPairs(FromUtf8(TOLVANE_EARLIER_WORD_TABLE));
  const Pairs now = TablePairs();
  const Reversal reverseEarlier(earlier);
  const Reversal reverseNow(now);
  std::vector<std::size_t> foundEarlier(verses.size());
  std::vector<std::size_t> foundNow(verses.size());
  // Found before and not now: windows the translation still shows, and
  // windows it no longer shows.
  std::vector<std::size_t> lost(verses.size());
  std::vector<std::string> lostWindows(verses.size());
  std::vector<std::size_t> unshown(verses.size());
  std::vector<std::string> unshownWindows(verses.size());
  std::vector<std::string> unlikeReverseTranslate(verses.size());
  ForEachInParallel(verses.size(), [&](std::size_t k) {
    const RoundTrip before = RoundTrips(verses[k].line, earlier, reverseEarlier);
    const RoundTrip after = RoundTrips(verses[k].line, now, reverseNow);
    foundEarlier[k] = before.found.size();
    foundNow[k] = after.found.size();
    std::vector<Text> gone;
    std::set_difference(before.found.begin(), before.found.end(), after.found.begin(),
                        after.found.end(), std::back_inserter(gone));
    for (const Text& window : gone) {
      const std::string line = ToUtf8(verses[k].ref) + " \"" + ToUtf8(window) + "\"\n";
      if (std::binary_search(after.shown.begin(), after.shown.end(), window)) {
        ++lost[k];
        lostWindows[k] += line;
      } else {
        ++unshown[k];
        unshownWindows[k] += line;
      }
    }
    // Now and then the pairs in memory are checked against the command.
    if (k % 1000 == 0 && !after.found.empty()) {
      testing::FakeMainWindow sampleWindow;
      Scripture library(sampleWindow);
      library.StartUp(appDir_, U"/nowhere");
      sampleWindow.sbox = after.found.back();
      library.DoReverseTranslate();
      if (sampleWindow.sbox != reverseNow(after.found.back())) {
        unlikeReverseTranslate[k] = ToUtf8(after.found.back());
      }
    }
  });

  const auto sum = [](const std::vector<std::size_t>& counts) {
    return std::accumulate(counts.begin(), counts.end(), std::size_t{0});
  };
  const auto sample = [](const std::vector<std::string>& lines) {
    std::string shown;
    for (const std::string& line : lines) {
      if (shown.size() < 2000) shown += line;
    }
    return shown;
  };
  EXPECT_EQ(sample(unlikeReverseTranslate), "");
  EXPECT_GE(sum(foundNow), sum(foundEarlier));
  EXPECT_EQ(sum(lost), 0u) << "among them:\n" << sample(lostWindows);
  // A bound on the table's quality, lowered whenever the table gets better.
  EXPECT_LE(sum(unshown), 387u) << "of " << sum(foundEarlier) << " found before, among them:\n"
                                << sample(unshownWindows);
}

}  // namespace
}  // namespace tolvane
