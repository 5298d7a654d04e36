#include "ten_commandments.h"

#include <sys/stat.h>

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "rtf_reader.h"

namespace tolvane::testing {
namespace {

constexpr const char* kOld = "{\\rtf1\\ansi {\\b Thou} shalt have no other gods.\\par}";
constexpr const char* kNew = "{\\rtf1\\ansi {\\b You} shall have no other gods.\\par}";

class TenCommandmentsTest : public DialogTest {
 protected:
  TenCommandmentsTest() {
    folder.WriteFile("tencommandments.rtf", kOld);
    folder.WriteFile("tencommandmentsn.rtf", kNew);
  }

  // Records every message box instead of showing it.
  TenCommandmentsMenu Menu() {
    return TenCommandmentsMenu(&mainWindow, AppDir(),
                               [this](QWidget*, const QString& text, const QString& title) {
                                 messages.push_back((title + QStringLiteral(": ") + text).toStdString());
                               });
  }

  static std::string Shown(const TenCommandments* window) {
    return window->RTBox1()->toPlainText().toStdString();
  }

  std::string Path(const char* name) const { return (folder.path() / name).string(); }

  // A document of `count` numbered lines: taller than the box from about 25.
  static std::string Lines(int count) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 1; i <= count; ++i) rtf += "Line " + std::to_string(i) + "\\par ";
    return rtf + "}";
  }

  // Chooses entry `index` and waits until the window shows.
  static TenCommandments* Opened(TenCommandmentsMenu& menu, std::int16_t index) {
    menu.TCClick(index);
    TenCommandments* window = menu.Loaded();
    EXPECT_TRUE(window != nullptr && QTest::qWaitForWindowExposed(window));
    return window;
  }

  std::vector<std::string> messages;
};

TEST_F(TenCommandmentsTest, HasItsDesignedSettingsAndControls) {
  const TenCommandments window(&mainWindow);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("The Ten Commandments"));
  ExpectDialogWindow(window, mainWindow, QRect(347, 209, 617, 471));

  const QPushButton* close = window.SSCommand1();
  EXPECT_EQ(close->text(), QStringLiteral("&Close"));
  EXPECT_EQ(close->geometry(), QRect(256, 440, 101, 21));
  EXPECT_EQ(close->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_DOUBLE_EQ(close->font().pointSizeF(), 8.25);

  const QTextEdit* box = window.RTBox1();
  EXPECT_EQ(box->geometry(), QRect(12, 8, 597, 421));
  EXPECT_TRUE(box->document()->isEmpty());
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(box->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 9.75);
}

// "&Old Version" reads the file without the "n", "&Translated" the one
// with it; each choice reads its file anew into the one window.
TEST_F(TenCommandmentsTest, EachEntryReadsItsFileAnewIntoTheOneWindow) {
  TenCommandmentsMenu menu = Menu();
  menu.TCClick(0);
  QPointer<TenCommandments> window = menu.Loaded();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Shown(window), "Thou shalt have no other gods.");
  // The document's own formatting shows.
  EXPECT_EQ(window->RTBox1()->document()->begin().begin().fragment().charFormat().fontWeight(),
            QFont::Bold);

  menu.TCClick(1);
  EXPECT_EQ(menu.Loaded(), window);
  EXPECT_EQ(Shown(window), "You shall have no other gods.");

  // A file changed meanwhile shows its new content; the same entry again
  // shows it once.
  folder.WriteFile("tencommandments.rtf", "{\\rtf1 Changed.\\par}");
  menu.TCClick(0);
  menu.TCClick(0);
  EXPECT_EQ(menu.Loaded(), window);
  EXPECT_EQ(Shown(window), "Changed.");
  EXPECT_TRUE(messages.empty());
}

// A document longer than the box opens at its top, also when the user had
// scrolled the one before it down.
TEST_F(TenCommandmentsTest, ADocumentOpensAtItsTop) {
  folder.WriteFile("tencommandments.rtf", Lines(80));
  TenCommandmentsMenu menu = Menu();
  TenCommandments* window = Opened(menu, 0);
  ASSERT_NE(window, nullptr);
  QScrollBar* scroll = window->RTBox1()->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0);
  EXPECT_EQ(scroll->value(), 0);
  scroll->setValue(scroll->maximum());
  menu.TCClick(0);
  EXPECT_EQ(scroll->value(), 0);
}

// The layout limits hold a document against the lines of the box as wide
// as they are with the scroll bar shown.
TEST_F(TenCommandmentsTest, LimitsDocumentsByTheNarrowestLinesOfTheBox) {
  folder.WriteFile("tencommandments.rtf", Lines(80));
  TenCommandmentsMenu menu = Menu();
  TenCommandments* window = Opened(menu, 0);
  ASSERT_NE(window, nullptr);
  const QTextEdit* box = window->RTBox1();
  ASSERT_TRUE(box->verticalScrollBar()->isVisible());
  const QTextDocument* doc = box->document();
  EXPECT_DOUBLE_EQ(window->RTBox1Lines().lineWidth, doc->textWidth() - 2 * doc->documentMargin());
}

// A document taller than the box is laid out once, beside the scroll bar,
// both into the window shown and into the one "&Close" hid: never first
// across the whole box and again once the scroll bar appears. A short one
// still shows without the scroll bar.
TEST_F(TenCommandmentsTest, LaysALongDocumentOutOnceBesideTheScrollBar) {
  folder.WriteFile("tencommandments.rtf", Lines(300));
  TenCommandmentsMenu menu = Menu();
  TenCommandments* window = Opened(menu, 1);
  ASSERT_NE(window, nullptr);
  QTextEdit* box = window->RTBox1();
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "hidden" : "shown");
    menu.TCClick(1);
    if (hidden) window->SSCommand1()->click();
    std::vector<QSizeF> layouts;
    const QMetaObject::Connection recording =
        QObject::connect(box->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                         [&layouts](const QSizeF& size) { layouts.push_back(size); });
    ASSERT_EQ(Opened(menu, 0), window);
    QCoreApplication::processEvents();
    QObject::disconnect(recording);
    ASSERT_TRUE(box->verticalScrollBar()->isVisible());
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    const double width = box->document()->textWidth();
    for (const QSizeF& size : layouts) {
      if (size.height() > box->viewport()->height()) {
        EXPECT_EQ(size.width(), width);
      }
    }
  }
  menu.TCClick(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(box->verticalScrollBar()->isVisible());
}

// The limits estimate a document at the scale the box draws it at: never
// fewer lines or less height than the box lays out, at any dpi (the suite
// runs again at 72 and 144).
TEST_F(TenCommandmentsTest, EstimatesNoDocumentSmallerThanItsLayout) {
  const auto times = [](int count, const std::string& piece) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
  };
  const std::string words = times(400, "Thou shalt not kill. ");
  const struct {
    const char* name;
    std::string rtf;
  } cases[] = {
      {"the program's own kind", "\\pard\\sa120\\fs24 " + times(40, "{\\b 12} " + words.substr(0, 99) + "\\par ")},
      {"a letter a line, exactly 4 inches apart", "\\fs2\\li8655\\sl-5760 " + times(300, "M ")},
      {"at least 4 inches apart", "\\fs2\\li8655\\sl5760 " + times(300, "M ")},
      {"double spaced", "\\sl480\\slmult1 " + words},
      {"paragraphs far apart", "\\sb3000\\sa3000 " + times(200, "a\\par ")},
      {"indented on the right", "\\ri8000 " + words},
      {"the first line indented", "\\fi8000 " + words},
      {"hanging", "\\li8000\\fi-8000 " + words},
      {"indented out of the box", "\\li-3000\\ri-3000 " + words},
      {"a large font", "\\fs400 " + words.substr(0, 420)},
      {"tabs", times(400, "a\\tab ")},
  };
  TenCommandmentsMenu menu = Menu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rtf = "{\\rtf1 " + c.rtf + "}";
    folder.WriteFile("tencommandments.rtf", rtf);
    menu.TCClick(0);
    const TenCommandments* window = menu.Loaded();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(messages.empty()) << messages.front();
    QTextDocument* doc = window->RTBox1()->document();
    const double height = doc->documentLayout()->documentSize().height() - 2 * doc->documentMargin();
    int lines = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines += b.layout()->lineCount();
    const LayoutExtent estimate = EstimateLayout(rtf::ReadRtf(rtf), window->RTBox1Lines());
    EXPECT_LE(lines, estimate.lines);
    EXPECT_LE(height, estimate.height);
  }
}

// "&Close" empties and hides; the next choice shows it where the user left
// it. The close box empties and destroys; the next choice creates it anew
// at its designed place.
TEST_F(TenCommandmentsTest, CloseHidesAndTheCloseBoxDestroys) {
  mainWindow.show();
  TenCommandmentsMenu menu = Menu();
  menu.TCClick(0);
  QPointer<TenCommandments> first = menu.Loaded();
  ASSERT_TRUE(QTest::qWaitForWindowActive(first));
  EXPECT_TRUE(first->SSCommand1()->hasFocus());
  QTest::keyClick(first, Qt::Key_Escape);
  EXPECT_TRUE(first->isVisible());

  first->move(first->pos() + QPoint(25, 35));
  const QRect moved = first->geometry();
  first->SSCommand1()->click();
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(first->RTBox1()->document()->isEmpty());
  EXPECT_EQ(menu.Loaded(), first);
  menu.TCClick(1);
  EXPECT_EQ(menu.Loaded(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->geometry(), moved);
  EXPECT_EQ(Shown(first), "You shall have no other gods.");

  CloseBox(*first);
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(first->RTBox1()->document()->isEmpty());
  EXPECT_EQ(menu.Loaded(), nullptr);
  EXPECT_TRUE(WaitUntilGone(first));
  EXPECT_TRUE(mainWindow.isVisible());

  menu.TCClick(0);
  ASSERT_NE(menu.Loaded(), nullptr);
  EXPECT_EQ(menu.Loaded()->geometry(), QRect(347, 209, 617, 471));
  EXPECT_EQ(Shown(menu.Loaded()), "Thou shalt have no other gods.");
}

// Bad input never crashes or hangs: a file that cannot be read shows the
// "Error" box naming it over the empty box; broken RTF shows what it holds.
TEST_F(TenCommandmentsTest, BadFilesShowAnErrorOrWhatCanBeRead) {
  const std::string path = Path("tencommandments.rtf");
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string shown;
    std::string message;  // empty: none
  };
  const std::vector<Case> cases = {
      {"missing", [&] { std::filesystem::remove(path); }, "",
       "Error: Cannot read " + path + "\rThe file does not exist."},
      {"a folder", [&] { std::filesystem::create_directory(path); }, "",
       "Error: Cannot read " + path + "\rIt is not a file."},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "",
       "Error: Cannot read " + path + "\rIt is not a file."},
      {"binary", [&] { folder.WriteFile("tencommandments.rtf", std::string("MZ\0\x90\0", 5)); }, "",
       "Error: Cannot read " + path + "\rIt is not an RTF document."},
      {"too large",
       [&] {
         folder.WriteFile("tencommandments.rtf",
                          std::string(TenCommandments::kMaxFileBytes + 1, 'a'));
       },
       "", "Error: Cannot read " + path + "\rThe file is too large."},
      // Past the limits of what the box lays out in about a second.
      {"too long to lay out",
       [&] {
         std::string rtf = "{\\rtf1 ";
         for (std::size_t i = 0; i <= kMaxPieces; ++i) rtf += "\\par ";
         folder.WriteFile("tencommandments.rtf", rtf + "}");
       },
       "", "Error: Cannot read " + path + "\rThe document is too long to show."},
      {"a word too long",
       [&] { folder.WriteFile("tencommandments.rtf", std::string(kMaxWordLength + 1, 'x')); }, "",
       "Error: Cannot read " + path + "\rIt has a word too long to show."},
      {"too many fonts",
       [&] {
         std::string rtf = "{\\rtf1 ";
         for (std::size_t i = 0; i < kMaxFonts; ++i) rtf += "{\\fs" + std::to_string(100 + i) + " a}";
         folder.WriteFile("tencommandments.rtf", rtf + "}");
       },
       "", "Error: Cannot read " + path + "\rIt has too many fonts to show."},
      {"plain text", [&] { folder.WriteFile("tencommandments.rtf", "Just words\r\nand more"); },
       "Just words\nand more", ""},
      {"cut off", [&] { folder.WriteFile("tencommandments.rtf", "{\\rtf1 {\\b Thou shalt"); },
       "Thou shalt", ""},
      {"unbalanced", [&] { folder.WriteFile("tencommandments.rtf", "{\\rtf1 a}}}b\\par}{"); },
       "a\nb", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    c.make();
    messages.clear();
    TenCommandmentsMenu menu = Menu();
    menu.TCClick(1);  // something in the box first
    menu.TCClick(0);
    ASSERT_NE(menu.Loaded(), nullptr);
    EXPECT_TRUE(menu.Loaded()->isVisible());
    EXPECT_EQ(Shown(menu.Loaded()), c.shown);
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.message});
    // The other document still shows after it.
    menu.TCClick(1);
    EXPECT_EQ(Shown(menu.Loaded()), "You shall have no other gods.");
  }
}

// The program folder's own two documents, as the build puts them there.
TEST(TenCommandmentsDocuments, BothShow_ImportedText) {
  const std::filesystem::path program = ImportedProgramFolder();
  if (program.empty()) GTEST_SKIP() << "no imported text";
  QWidget mainWindow;
  std::vector<std::string> messages;
  TenCommandmentsMenu menu(&mainWindow, QString::fromStdString(program.string()),
                           [&](QWidget*, const QString& text, const QString&) {
                             messages.push_back(text.toStdString());
                           });
  menu.TCClick(0);
  const QString old = menu.Loaded()->RTBox1()->toPlainText();
  EXPECT_TRUE(old.startsWith(QStringLiteral("The Ten Commandments\n")));
  EXPECT_TRUE(old.contains(QStringLiteral("Thou shalt have no other gods before me.")));
  menu.TCClick(1);
  const QString translated = menu.Loaded()->RTBox1()->toPlainText();
  EXPECT_TRUE(translated.startsWith(QStringLiteral("The Ten Commandments\n")));
  EXPECT_TRUE(translated.contains(QStringLiteral("You are to worship no other god but me.")));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace tolvane::testing
