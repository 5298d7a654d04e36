/*
 * Turns the bytes of a file into a Document in one forward pass. ReadRtf chooses between plain
 * text and the Reader, whose loop passes bytes on to group, control or text handling; decoded
 * characters meet in Character, which routes them by the current group's destination. Groups copy
 * their parent's state on a stack, so formats and destinations end with the brace that closes
 * them. Fonts and colours gather in the Reader as their tables are read, and a run looks them up
 * when it starts, so a table has to come before the text that uses it.
 */
#include "rtf_reader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <utility>

#include "code_page.h"

namespace tolvane::rtf {
namespace {

// Characters beyond this are dropped. Each resolved CharFormat carries the font name, so the limit
// also bounds what a run costs.
constexpr std::size_t kMaxFontNameLength = 256;
constexpr int kMaxFallback = 255;  // \uc

// Where the characters of a group go. No word leads out of kSkip: it holds, nested groups
// included, until the group that set it closes.
enum class Destination : std::uint8_t { kText, kSkip, kFontTable, kColorTable };

// The character state of a group, by table index; resolved into a
// CharFormat only when a run starts.
struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool hidden = false;
  int fontSize = kDefaultFontSize;
  int font = -1;        // -1: the document's default font (\deff)
  int foreground = -1;  // colour table index; -1: automatic
  int background = -1;
  // Lets AppendText see that nothing changed since the last run without resolving fonts and
  // colours for each character.
  bool operator==(const CharState&) const = default;
};

// What an opening brace saves and a closing one restores. OpenGroup copies it whole, so a new
// field here is inherited by nested groups without further code.
struct GroupState {
  Destination destination = Destination::kText;
  CharState chars;
  ParagraphFormat paragraph;
  int fallback = 1;  // \uc: characters that stand in for each \u
};

enum class Word : std::uint8_t {
  kBold, kItalic, kUnderline, kUnderlineNone, kStrike, kHidden,
  kFontSize, kFont, kForeground, kBackground, kPlain,
  kParagraphDefaults, kAlign, kLeftIndent, kRightIndent, kFirstLineIndent,
  kSpaceBefore, kSpaceAfter, kLineSpacing, kLineSpacingMultiple,
  kParagraphEnd, kCharacter, kUnicode, kFallbackCount,
  kCodePage, kAnsiCodePage, kDefaultFont,
  kFontTable, kColorTable, kSkip,
  kFontCharset, kFontCodePage, kRed, kGreen, kBlue,
};

struct WordEntry {
  std::string_view name;
  Word word;
  char32_t value = 0;  // the character, code page or alignment it stands for
};

// Lets an alignment travel in WordEntry::value; TextWord casts it back.
constexpr char32_t Align(Alignment a) { return static_cast<char32_t>(a); }

// Sorted by name for the binary search in FindWord.
constexpr WordEntry kWords[] = {
    {"aftncn", Word::kSkip},
    {"aftnsep", Word::kSkip},
    {"aftnsepc", Word::kSkip},
    {"annotation", Word::kSkip},
    {"ansi", Word::kCodePage, 1252},
    {"ansicpg", Word::kAnsiCodePage},
    {"atnauthor", Word::kSkip},
    {"atndate", Word::kSkip},
    {"atnicn", Word::kSkip},
    {"atnid", Word::kSkip},
    {"atnparent", Word::kSkip},
    {"atnref", Word::kSkip},
    {"atntime", Word::kSkip},
    {"atrfend", Word::kSkip},
    {"atrfstart", Word::kSkip},
    {"author", Word::kSkip},
    {"b", Word::kBold},
    {"bkmkend", Word::kSkip},
    {"bkmkstart", Word::kSkip},
    {"blue", Word::kBlue},
    {"bullet", Word::kCharacter, 0x2022},
    {"buptim", Word::kSkip},
    {"category", Word::kSkip},
    {"cb", Word::kBackground},
    {"cell", Word::kCharacter, '\t'},
    {"cf", Word::kForeground},
    {"colorschememapping", Word::kSkip},
    {"colortbl", Word::kColorTable},
    {"comment", Word::kSkip},
    {"company", Word::kSkip},
    {"cpg", Word::kFontCodePage},
    {"creatim", Word::kSkip},
    {"datastore", Word::kSkip},
    {"deff", Word::kDefaultFont},
    {"do", Word::kSkip},
    {"doccomm", Word::kSkip},
    {"docvar", Word::kSkip},
    {"emdash", Word::kCharacter, 0x2014},
    {"emspace", Word::kCharacter, 0x2003},
    {"endash", Word::kCharacter, 0x2013},
    {"enspace", Word::kCharacter, 0x2002},
    {"f", Word::kFont},
    {"falt", Word::kSkip},
    {"fcharset", Word::kFontCharset},
    {"fi", Word::kFirstLineIndent},
    {"filetbl", Word::kSkip},
    {"fldinst", Word::kSkip},
    {"fonttbl", Word::kFontTable},
    {"footer", Word::kSkip},
    {"footerf", Word::kSkip},
    {"footerl", Word::kSkip},
    {"footerr", Word::kSkip},
    {"footnote", Word::kSkip},
    {"formfield", Word::kSkip},
    {"fs", Word::kFontSize},
    {"ftncn", Word::kSkip},
    {"ftnsep", Word::kSkip},
    {"ftnsepc", Word::kSkip},
    {"generator", Word::kSkip},
    {"green", Word::kGreen},
    {"header", Word::kSkip},
    {"headerf", Word::kSkip},
    {"headerl", Word::kSkip},
    {"headerr", Word::kSkip},
    {"highlight", Word::kBackground},
    {"hlinkbase", Word::kSkip},
    {"i", Word::kItalic},
    {"info", Word::kSkip},
    {"keywords", Word::kSkip},
    {"latentstyles", Word::kSkip},
    {"ldblquote", Word::kCharacter, 0x201C},
    {"li", Word::kLeftIndent},
    {"line", Word::kCharacter, '\n'},
    {"listoverridetable", Word::kSkip},
    {"listtable", Word::kSkip},
    {"lquote", Word::kCharacter, 0x2018},
    {"ltrmark", Word::kCharacter, 0x200E},
    {"mac", Word::kCodePage, 10000},
    {"manager", Word::kSkip},
    {"mmathPr", Word::kSkip},
    {"nestcell", Word::kCharacter, '\t'},
    {"nestrow", Word::kParagraphEnd},
    {"nextfile", Word::kSkip},
    {"nonshppict", Word::kSkip},
    {"objclass", Word::kSkip},
    {"objdata", Word::kSkip},
    {"object", Word::kSkip},
    {"objname", Word::kSkip},
    {"operator", Word::kSkip},
    {"panose", Word::kSkip},
    {"par", Word::kParagraphEnd},
    {"pard", Word::kParagraphDefaults},
    {"pc", Word::kCodePage, 437},
    {"pca", Word::kCodePage, 850},
    {"pgdsctbl", Word::kSkip},
    {"pict", Word::kSkip},
    {"plain", Word::kPlain},
    {"pn", Word::kSkip},
    {"printim", Word::kSkip},
    {"private", Word::kSkip},
    {"protusertbl", Word::kSkip},
    {"pxe", Word::kSkip},
    {"qc", Word::kAlign, Align(Alignment::kCenter)},
    {"qd", Word::kAlign, Align(Alignment::kJustify)},
    {"qj", Word::kAlign, Align(Alignment::kJustify)},
    {"ql", Word::kAlign, Align(Alignment::kLeft)},
    {"qmspace", Word::kCharacter, 0x2005},
    {"qr", Word::kAlign, Align(Alignment::kRight)},
    {"rdblquote", Word::kCharacter, 0x201D},
    {"red", Word::kRed},
    {"revtbl", Word::kSkip},
    {"revtim", Word::kSkip},
    {"ri", Word::kRightIndent},
    {"row", Word::kParagraphEnd},
    {"rquote", Word::kCharacter, 0x2019},
    {"rsidtbl", Word::kSkip},
    {"rtlmark", Word::kCharacter, 0x200F},
    {"rxe", Word::kSkip},
    {"sa", Word::kSpaceAfter},
    {"sb", Word::kSpaceBefore},
    {"sl", Word::kLineSpacing},
    {"slmult", Word::kLineSpacingMultiple},
    {"strike", Word::kStrike},
    {"striked", Word::kStrike},
    {"stylesheet", Word::kSkip},
    {"subject", Word::kSkip},
    {"tab", Word::kCharacter, '\t'},
    {"tc", Word::kSkip},
    {"template", Word::kSkip},
    {"themedata", Word::kSkip},
    {"title", Word::kSkip},
    {"txe", Word::kSkip},
    {"u", Word::kUnicode},
    {"uc", Word::kFallbackCount},
    {"ul", Word::kUnderline},
    {"uld", Word::kUnderline},
    {"uldash", Word::kUnderline},
    {"uldashd", Word::kUnderline},
    {"uldashdd", Word::kUnderline},
    {"uldb", Word::kUnderline},
    {"ulhwave", Word::kUnderline},
    {"ulldash", Word::kUnderline},
    {"ulnone", Word::kUnderlineNone},
    {"ulth", Word::kUnderline},
    {"ulthd", Word::kUnderline},
    {"ulthdash", Word::kUnderline},
    {"ulthdashd", Word::kUnderline},
    {"ulthdashdd", Word::kUnderline},
    {"ulthldash", Word::kUnderline},
    {"ululdbwave", Word::kUnderline},
    {"ulw", Word::kUnderline},
    {"ulwave", Word::kUnderline},
    {"userprops", Word::kSkip},
    {"v", Word::kHidden},
    {"wgrffmtfilter", Word::kSkip},
    {"windowcaption", Word::kSkip},
    {"writereservation", Word::kSkip},
    {"writereservhash", Word::kSkip},
    {"xe", Word::kSkip},
    {"xmlnstbl", Word::kSkip},
    {"zwbo", Word::kCharacter, 0x200B},
    {"zwj", Word::kCharacter, 0x200D},
    {"zwnj", Word::kCharacter, 0x200C},
};

// The comparison is strict, so a name entered twice stops the build just as a misplaced one does.
constexpr bool WordsAreSorted() {
  for (std::size_t i = 1; i < std::size(kWords); ++i) {
    if (!(kWords[i - 1].name < kWords[i].name)) return false;
  }
  return true;
}
static_assert(WordsAreSorted(), "kWords must stay sorted by name");

// lower_bound gives the first name not less than the one sought, so equality needs its own test:
// "bold" lands on "bullet" and yields nullptr. Case counts, as in "mmathPr".
const WordEntry* FindWord(std::string_view name) {
  const auto* end = std::end(kWords);
  const auto* it = std::lower_bound(
      std::begin(kWords), end, name,
      [](const WordEntry& e, std::string_view n) { return e.name < n; });
  return it != end && it->name == name ? it : nullptr;
}

// Plain ASCII ranges: unlike std::isalpha, they do not depend on the locale and take a negative
// char.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Control characters other than tab and line break draw as boxes or not
// at all: none of them is text a reader wants.
bool IsShown(char32_t c) { return c >= 0x20 || c == '\t' || c == '\n'; }

struct Font {
  Text name;
  const CodePageTable* codePage = nullptr;  // nullptr: the document's
};

// The font table entry being read.
struct FontEntry {
  // -1 until \f gives a number; CommitFont drops an entry that still has none.
  int number = -1;
  Font font;
};

// The colour table entry being read: a component seen makes it a colour,
// an entry without any is the automatic colour.
struct ColorEntry {
  Color color;
  bool given = false;
};

// Good for one Read, which moves doc_ out at the end. Between steps pos_ is the next unread byte
// and never exceeds the size of in_. The input is only viewed, so it must outlive the Reader.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  Document Read(std::size_t start);

 private:
  // Needs a stack that is not empty: Read pushes a base group first and CloseGroup never pops it.
  // The reference does not survive opening or closing a group.
  GroupState& Top() { return stack_.back(); }

  void OpenGroup();
  void CloseGroup();
  void ReadControl();
  void ControlWord(std::string_view name, bool hasParam, int param);
  void ControlSymbol(char c);
  void TextWord(const WordEntry& entry, bool hasParam, int param);
  // A character of the input, after \'hh, \u and code page decoding.
  void Character(char32_t c);
  void Byte(unsigned char b);
  // Counts one character of the fallback after \u; true when it was one.
  bool SkipFallback();
  void Unicode(int param);
  void AppendText(char32_t c);
  void EndParagraph();
  void CommitFont();
  void CommitColor();
  // A page we have no table for reads as 1252.
  void SetCodePage(int number);

  const CodePageTable& CodePage() const;
  CharFormat Resolve(const CharState& chars) const;
  std::optional<Color> ColorAt(int index) const;

  std::string_view in_;
  std::size_t pos_ = 0;

  std::vector<GroupState> stack_;
  std::size_t overflow_ = 0;  // groups opened beyond kMaxDepth, not stacked
  int fallbackLeft_ = 0;      // characters after \u still to skip
  // A high surrogate waiting for its low half, 0 when none is.
  char32_t highSurrogate_ = 0;

  const CodePageTable* codePage_ = &DefaultCodePage();
  // Kept as a number and looked up at use, because \deff stands in the header before the font
  // table it refers to.
  int defaultFont_ = 0;
  std::map<int, Font> fonts_;
  // The position is the index that \cf, \cb and \highlight use, so automatic entries keep their
  // place as nullopt.
  std::vector<std::optional<Color>> colors_;
  FontEntry fontEntry_;
  ColorEntry colorEntry_;

  Document doc_;
  Paragraph paragraph_;
  CharState runChars_;  // the state the last run of paragraph_ was made from
};

// The start is the offset of the opening brace. The word \rtf itself has no entry in kWords and
// passes as an unknown word.
Document Reader::Read(std::size_t start) {
  pos_ = start;
  stack_.reserve(64);
  // The reader's own group, below the document's: after a stray "}" that
  // closes the document early, the rest still reads.
  stack_.emplace_back();
  while (pos_ < in_.size()) {
    const char c = in_[pos_++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': ReadControl(); break;
      case '\r':
      case '\n': break;  // line ends in RTF source are not text
      default: Byte(static_cast<unsigned char>(c)); break;
    }
  }
  // Runs are left here only when the closing brace is missing or text follows it; otherwise
  // CloseGroup has already ended the last paragraph.
  if (!paragraph_.runs.empty()) EndParagraph();
  return std::move(doc_);
}

void Reader::OpenGroup() {
  fallbackLeft_ = 0;
  // The base group occupies one entry, so the stack grows to kMaxDepth + 1 and the input gets
  // kMaxDepth groups of its own. Deeper ones are only counted and work on the deepest stacked
  // state.
  if (stack_.size() > kMaxDepth) {
    ++overflow_;
  } else {
    stack_.push_back(stack_.back());
  }
}

void Reader::CloseGroup() {
  fallbackLeft_ = 0;
  // The uncounted-for braces belong to the innermost groups, so they are matched before anything
  // is popped.
  if (overflow_ > 0) {
    --overflow_;
    return;
  }
  if (stack_.size() == 1) return;  // an extra "}": nothing to close
  // A table's last entry may lack its ";".
  if (Top().destination == Destination::kFontTable) CommitFont();
  // After a final ";" no component has been seen, and committing then would add a colour the table
  // does not have. CommitFont needs no such test, since it drops an empty entry itself.
  if (Top().destination == Destination::kColorTable && colorEntry_.given) CommitColor();
  // The document ends at its own "}": its last paragraph, which lacks a
  // \par, takes the formats in effect there.
  if (stack_.size() == 2 && !paragraph_.runs.empty()) EndParagraph();
  // Comes last, because the commits and EndParagraph above depend on the state of the group being
  // closed.
  stack_.pop_back();
}

// Entered with pos_ just past the backslash; leaves it after the whole control, including digits
// and the delimiter.
void Reader::ReadControl() {
  if (pos_ >= in_.size()) return;  // a "\" at the very end
  const char c = in_[pos_];
  if (c == '\'') {
    ++pos_;
    const int hi = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
    const int lo = hi >= 0 && pos_ + 1 < in_.size() ? HexValue(in_[pos_ + 1]) : -1;
    // lo is -1 whenever hi is, so one test covers both. In \'4g the 4 goes with the escape and g
    // reads as text; in \'g4 both characters stay.
    if (lo < 0) {
      // A broken escape is dropped; what follows it reads as usual.
      if (hi >= 0) ++pos_;
      return;
    }
    pos_ += 2;
    // For \'e9, hi is 14 and lo is 9, which makes byte 233 (0xE9), still to be decoded by the code
    // page.
    Byte(static_cast<unsigned char>(hi * 16 + lo));
    return;
  }
  // A symbol is one character long and takes neither parameter nor delimiter: a blank after it is
  // text.
  if (!IsLetter(c)) {
    ++pos_;
    ControlSymbol(c);
    return;
  }
  const std::size_t nameStart = pos_;
  while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
  const std::string_view name = in_.substr(nameStart, pos_ - nameStart);

  bool hasParam = false;
  bool negative = false;
  std::int64_t value = 0;
  // A minus sign belongs to the word only before a digit; in \b-x the hyphen is text.
  if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  while (pos_ < in_.size() && IsDigit(in_[pos_])) {
    hasParam = true;
    // Capping after each digit keeps the product far within 64 bits, however many digits follow.
    value = std::min(value * 10 + (in_[pos_] - '0'), kLimit);
    ++pos_;
  }
  // Only one blank is swallowed; a second one is text.
  if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter
  // kLimit is the size of the smallest int and one more than the largest: -2147483648 survives,
  // while 2147483648 becomes 2147483647.
  const int param = static_cast<int>(
      negative ? -value : std::min(value, kLimit - 1));

  // Handled here and not in ControlWord, which returns at once in a skipped group. The data of a
  // skipped picture has to be stepped over as well, or a brace in it would upset the group count.
  if (name == "bin") {
    // Binary data may hold any byte, braces too: step over it whole.
    const std::size_t length = hasParam && param > 0 ? static_cast<std::size_t>(param) : 0;
    // Limited to what is left, so a length larger than the input ends the loop in Read instead of
    // carrying pos_ past the end.
    pos_ += std::min(length, in_.size() - pos_);
    // The word and its data together count as one fallback character.
    SkipFallback();
    return;
  }
  ControlWord(name, hasParam, param);
}

void Reader::ControlSymbol(char c) {
  switch (c) {
    case '\\':
    case '{':
    case '}':
      Character(static_cast<unsigned char>(c));
      return;
    case '~': Character(0x00A0); return;  // non-breaking space
    case '-': Character(0x00AD); return;  // optional hyphen
    case '_': Character(0x2011); return;  // non-breaking hyphen
    case '\r':
    case '\n':
      // "\" before a line end is a paragraph mark.
      if (!SkipFallback() && Top().destination == Destination::kText) EndParagraph();
      return;
    case '*':
      // A destination the writer marks as safe to pass over: we pass it over,
      // whether we know it or not.
      Top().destination = Destination::kSkip;
      return;
    default:
      SkipFallback();  // \: \| and the rest mean nothing to a viewer
      return;
  }
}

void Reader::ControlWord(std::string_view name, bool hasParam, int param) {
  GroupState& top = Top();
  if (top.destination == Destination::kSkip) return;
  const WordEntry* entry = FindWord(name);
  // Comes before the test for unknown words, because those count as one fallback character too. A
  // word counted this way has no other effect.
  if (SkipFallback()) return;
  if (entry == nullptr) return;  // unknown words are ignored, their text kept

  switch (entry->word) {
    case Word::kSkip:
      top.destination = Destination::kSkip;
      return;
    case Word::kUnicode:
      if (hasParam) Unicode(param);
      return;
    case Word::kFallbackCount:
      top.fallback = std::clamp(param, 0, kMaxFallback);
      return;
    default:
      break;
  }

  switch (top.destination) {
    case Destination::kFontTable:
      switch (entry->word) {
        case Word::kFont:
          // Ends the entry before this one even if its ";" is missing. Where nothing is pending,
          // the commit does nothing.
          CommitFont();
          fontEntry_.number = param;
          return;
        case Word::kFontCharset:
          // For 0 the entry keeps its page, which is nullptr, the document's, unless \cpg has set
          // one.
          if (const int page = CodePageOfCharset(param); page != 0) {
            fontEntry_.font.codePage = FindCodePage(page);
          }
          return;
        case Word::kFontCodePage:
          if (const CodePageTable* page = FindCodePage(param)) fontEntry_.font.codePage = page;
          return;
        default:
          return;
      }
    case Destination::kColorTable: {
      // Clamped before the cast, which would otherwise wrap: 300 becomes 255, not 44.
      const auto component = static_cast<std::uint8_t>(std::clamp(param, 0, 255));
      switch (entry->word) {
        case Word::kRed: colorEntry_.color.red = component; break;
        case Word::kGreen: colorEntry_.color.green = component; break;
        case Word::kBlue: colorEntry_.color.blue = component; break;
        default: return;
      }
      // Reached only through one of the three components, so \red0\green0\blue0 is black and not
      // the automatic colour.
      colorEntry_.given = true;
      return;
    }
    case Destination::kText:
      TextWord(*entry, hasParam, param);
      return;
    case Destination::kSkip:
      return;
  }
}

void Reader::TextWord(const WordEntry& entry, bool hasParam, int param) {
  GroupState& top = Top();
  CharState& chars = top.chars;
  ParagraphFormat& para = top.paragraph;
  // A toggle without a parameter turns on; with one, 0 turns off.
  const bool on = !hasParam || param != 0;
  const int length = hasParam ? param : 0;
  const int indent = std::clamp(length, -kMaxIndent, kMaxIndent);
  switch (entry.word) {
    case Word::kBold: chars.bold = on; break;
    case Word::kItalic: chars.italic = on; break;
    case Word::kUnderline: chars.underline = on; break;
    case Word::kUnderlineNone: chars.underline = false; break;
    case Word::kStrike: chars.strike = on; break;
    case Word::kHidden: chars.hidden = on; break;
    case Word::kFontSize:
      // A bare \fs gives 24; \fs0 is raised to 2 and \fs9999 cut to 3276.
      chars.fontSize = hasParam ? std::clamp(param, kMinFontSize, kMaxFontSize)
                                : kDefaultFontSize;
      break;
    case Word::kFont: chars.font = hasParam ? param : 0; break;
    case Word::kForeground: chars.foreground = hasParam ? param : 0; break;
    case Word::kBackground: chars.background = hasParam ? param : 0; break;
    // Also ends hidden text and returns the font to -1, the document's default. Paragraph formats
    // stay, as they are \pard's to reset.
    case Word::kPlain: chars = CharState{}; break;
    case Word::kParagraphDefaults: para = ParagraphFormat{}; break;
    case Word::kAlign: para.alignment = static_cast<Alignment>(entry.value); break;
    case Word::kLeftIndent: para.leftIndent = indent; break;
    case Word::kRightIndent: para.rightIndent = indent; break;
    case Word::kFirstLineIndent: para.firstLineIndent = indent; break;
    case Word::kSpaceBefore: para.spaceBefore = std::clamp(length, 0, kMaxSpacing); break;
    case Word::kSpaceAfter: para.spaceAfter = std::clamp(length, 0, kMaxSpacing); break;
    case Word::kLineSpacing:
      para.lineSpacing = std::clamp(length, -kMaxSpacing, kMaxSpacing);
      break;
    case Word::kLineSpacingMultiple: para.lineSpacingMultiple = on; break;
    case Word::kParagraphEnd: EndParagraph(); break;
    case Word::kCharacter: Character(entry.value); break;
    // The latest word wins: \ansi selects 1252, and an \ansicpg after it replaces that choice.
    case Word::kCodePage: SetCodePage(static_cast<int>(entry.value)); break;
    case Word::kAnsiCodePage: SetCodePage(param); break;
    case Word::kDefaultFont: defaultFont_ = param; break;
    case Word::kFontTable:
      top.destination = Destination::kFontTable;
      // Only the entry in progress is cleared; fonts already committed stay.
      fontEntry_ = FontEntry{};
      break;
    case Word::kColorTable:
      top.destination = Destination::kColorTable;
      colorEntry_ = ColorEntry{};
      break;
    default: break;  // table words outside their table
  }
}

bool Reader::SkipFallback() {
  if (fallbackLeft_ == 0) return false;
  --fallbackLeft_;
  return true;
}

void Reader::Unicode(int param) {
  // Values above 32767 are written as negative 16-bit numbers; characters
  // beyond U+FFFF as a pair of surrogates, each its own \u.
  std::int64_t value = param;
  if (value < 0) value += 65536;
  if (value >= 0xD800 && value <= 0xDBFF) {
    if (highSurrogate_ != 0) Character(0xFFFD);
    highSurrogate_ = static_cast<char32_t>(value);
  } else if (value >= 0xDC00 && value <= 0xDFFF) {
    if (highSurrogate_ == 0) {
      Character(0xFFFD);
    } else {
      // Cleared before the call, since Character takes a surrogate still pending for one without a
      // partner.
      const char32_t high = std::exchange(highSurrogate_, 0);
      Character(0x10000 + ((high - 0xD800) << 10) + (static_cast<char32_t>(value) - 0xDC00));
    }
  } else if (value < 0 || value > 0x10FFFF) {
    // A value still negative here came from a parameter below -65536.
    Character(0xFFFD);
  } else {
    Character(static_cast<char32_t>(value));
  }
  fallbackLeft_ = Top().fallback;
}

// Serves raw bytes and \'hh alike: \'41 is the letter A, and \'0a is dropped just as other control
// bytes are. Only bytes from 0x80 up depend on the code page.
void Reader::Byte(unsigned char b) {
  if (b == '\t' || (b >= 0x20 && b < 0x80)) {
    Character(b);
  } else if (b >= 0x80) {
    Character(Decode(CodePage(), b));
  } else {
    SkipFallback();  // other control bytes are no text
  }
}

void Reader::Character(char32_t c) {
  GroupState& top = Top();
  if (top.destination == Destination::kSkip) return;
  // Comes before the surrogate test, so the fallback written between the two halves of a pair does
  // not separate them.
  if (SkipFallback()) return;
  if (highSurrogate_ != 0) {
    // A high surrogate that no low one followed.
    highSurrogate_ = 0;
    // highSurrogate_ is already 0, so this goes one level deep, and the character in hand follows
    // the replacement.
    Character(0xFFFD);
  }
  switch (top.destination) {
    case Destination::kText:
      if (!top.chars.hidden && IsShown(c)) AppendText(c);
      return;
    case Destination::kFontTable:
      if (c == ';') {
        CommitFont();
      } else if (fontEntry_.font.name.size() < kMaxFontNameLength && IsShown(c)) {
        fontEntry_.font.name.push_back(c);
      }
      return;
    case Destination::kColorTable:
      // Colours are made of control words alone; other characters between them, blanks included,
      // mean nothing.
      if (c == ';') CommitColor();
      return;
    case Destination::kSkip:
      return;
  }
}

// Starts a run only when it has a character to put in it and the format differs from the last
// run's, which keeps the promise Paragraph makes about its runs.
void Reader::AppendText(char32_t c) {
  std::vector<Run>& runs = paragraph_.runs;
  const CharState& chars = Top().chars;
  // runs.empty() is needed as well, since runChars_ still holds the state of the previous
  // paragraph's last run.
  if (runs.empty() || !(chars == runChars_)) {
    runChars_ = chars;
    CharFormat format = Resolve(chars);
    // Different states can resolve alike, such as two colour indexes with the same colour; the
    // text then joins the run already there.
    if (runs.empty() || !(format == runs.back().format)) {
      runs.push_back(Run{std::move(format), {}});
    }
  }
  runs.back().text.push_back(c);
}

// Stores a paragraph without runs too, as a blank line. The group's own formats are untouched, so
// the next paragraph has them as well until \pard or another word changes them.
void Reader::EndParagraph() {
  const GroupState& top = Top();
  paragraph_.format = top.paragraph;
  paragraph_.markFormat = Resolve(top.chars);
  doc_.paragraphs.push_back(std::move(paragraph_));
  // A moved-from Paragraph has no promised content, and AppendText relies on finding no runs.
  paragraph_ = Paragraph{};
}

// The exchange leaves a fresh entry on either way out, so a rejected one cannot leak its charset
// into the next.
void Reader::CommitFont() {
  FontEntry entry = std::exchange(fontEntry_, FontEntry{});
  Text& name = entry.font.name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // An empty name makes the search return npos, which min turns into 0, a valid count for erase.
  name.erase(0, std::min(name.find_first_not_of(U' '), name.size()));
  if (entry.number < 0 || name.empty()) return;
  // A number defined twice keeps its later font.
  fonts_[entry.number] = std::move(entry.font);
}

// A table usually opens with a bare ";", which stores nullopt at index 0. In
// "{\colortbl;\red255\green0\blue0;}" red is therefore \cf1, and \cf0 is automatic.
void Reader::CommitColor() {
  const ColorEntry entry = std::exchange(colorEntry_, ColorEntry{});
  colors_.push_back(entry.given ? std::optional<Color>(entry.color) : std::nullopt);
}

void Reader::SetCodePage(int number) {
  const CodePageTable* page = FindCodePage(number);
  codePage_ = page != nullptr ? page : &DefaultCodePage();
}

// The page of the current font where its \fcharset names one, else the
// document's; a font name reads in the page of its own entry.
const CodePageTable& Reader::CodePage() const {
  const CodePageTable* page = nullptr;
  if (stack_.back().destination == Destination::kFontTable) {
    // A charset counts only for the bytes of the name that come after it.
    page = fontEntry_.font.codePage;
  } else {
    const int number = stack_.back().chars.font;
    const auto it = fonts_.find(number < 0 ? defaultFont_ : number);
    if (it != fonts_.end()) page = it->second.codePage;
  }
  return page != nullptr ? *page : *codePage_;
}

std::optional<Color> Reader::ColorAt(int index) const {
  // Covers -1 as well as an index the table does not reach, such as \cf5 with three entries: both
  // read as automatic.
  if (index < 0 || static_cast<std::size_t>(index) >= colors_.size()) return std::nullopt;
  return colors_[static_cast<std::size_t>(index)];
}

// Works with the tables as they are now. A font number not found leaves the name empty. The hidden
// flag has no counterpart in CharFormat, because Character drops hidden text before a run can
// form.
CharFormat Reader::Resolve(const CharState& chars) const {
  CharFormat format;
  format.bold = chars.bold;
  format.italic = chars.italic;
  format.underline = chars.underline;
  format.strike = chars.strike;
  format.fontSize = chars.fontSize;
  const auto it = fonts_.find(chars.font < 0 ? defaultFont_ : chars.font);
  if (it != fonts_.end()) format.fontName = it->second.name;
  format.foreground = ColorAt(chars.foreground);
  format.background = ColorAt(chars.background);
  return format;
}

// Where "{\rtf" starts after a byte order mark and white space, if it does.
std::optional<std::size_t> RtfStart(std::string_view bytes) {
  std::size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' ||
                              bytes[i] == '\n')) {
    ++i;
  }
  // i may equal the size here; substr allows that and gives an empty view.
  if (bytes.substr(i, 5) != "{\\rtf") return std::nullopt;
  return i;
}

Document ReadPlainText(std::string_view bytes) {
  Document doc;
  // Looks at the whole input before any line is read. UTF-16 text with ASCII characters in it
  // counts as binary too, as half the bytes of those are NUL.
  if (bytes.find('\0') != std::string_view::npos) {
    doc.input = InputKind::kBinary;
    return doc;
  }
  doc.input = InputKind::kPlainText;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = bytes.size();
    Text line = FromUtf8(bytes.substr(i, end - i));
    std::erase_if(line, [](char32_t c) { return !IsShown(c) || c == '\n'; });
    // Added before the line is known to hold anything, so a blank line remains as a paragraph
    // without runs.
    Paragraph& paragraph = doc.paragraphs.emplace_back();
    if (!line.empty()) paragraph.runs.push_back(Run{{}, std::move(line)});
    // A line ends at CR LF, CR or LF; the end of the last line is no line.
    i = end;
    // CR LF counts as one end: "a\r\n\nb" gives a, a blank line and b, while "a\n" gives a alone.
    if (i < bytes.size()) i += bytes.substr(i, 2) == "\r\n" ? 2 : 1;
  }
  return doc;
}

}  // namespace

// The Reader never sets the input kind; kRtf is the default of Document.
Document ReadRtf(std::string_view bytes) {
  const std::optional<std::size_t> start = RtfStart(bytes);
  if (!start) return ReadPlainText(bytes);
  return Reader(bytes).Read(*start);
}

}  // namespace tolvane::rtf
