/*
 * Checks how menu entries 0, 1 and 2 (background colour, text colour, font) ask a picker and pass
 * a confirmed answer on to the viewer's look. In the scripted tests the picker and the look append
 * to one shared log, so a single string comparison covers both the calls and their order. Answers
 * are queued before the clicks that use them up. Further tests run the look against a real text
 * box, and the last one drives real modal dialogs from a timer that must be started before the
 * blocking call. The widget tests need a QApplication to exist before their fixtures are built.
 */
#include "viewer_options.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Every call on the pickers and on the viewer's look, one line each.
using Transcript = std::string;

std::string FontLine(const QFont& font, bool familyGiven) {
  std::string line = familyGiven ? font.family().toStdString() : std::string("default");
  line += " " + QString::number(font.pointSizeF()).toStdString();
  if (font.italic()) line += " italic";
  if (font.bold()) line += " bold";
  return line;
}

// Pickers that answer from a script: a value confirms, nothing cancels.
class ScriptedPickers : public Pickers {
 public:
  ScriptedPickers(Transcript& log, std::deque<std::optional<QColor>>& colors,
                  std::deque<std::optional<QFont>>& fonts)
      : log_(log), colors_(colors), fonts_(fonts) {}

  std::optional<QColor> PickColor(const std::optional<QColor>& initial) override {
    log_ += "PickColor on " + (initial ? initial->name().toStdString() : "default") + "\n";
    return Next(colors_);
  }
  std::optional<QFont> PickFont(const QFont& initial) override {
    // The mask tells a family that was set explicitly from one QFont filled in by itself. The
    // latter is logged as "default", which keeps the expected text independent of the machine's
    // default font.
    const bool familyGiven = initial.resolveMask() & QFont::FamiliesResolved;
    log_ += "PickFont on " + FontLine(initial, familyGiven) + "\n";
    return Next(fonts_);
  }

 private:
  // Takes answers from the front, so a script lists them in click order. Colours and fonts have
  // separate queues, and the order between the two kinds shows only in the log.
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    EXPECT_FALSE(answers.empty()) << "a picker that the script does not answer";
    // EXPECT_FALSE records the failure but lets the test run on, and front() on an empty deque is
    // undefined, so an unscripted call ends as a cancel.
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // References, not copies: the fixture builds the pickers before a test body fills the queues,
  // and answers assigned later must still be seen here.
  Transcript& log_;
  std::deque<std::optional<QColor>>& colors_;
  std::deque<std::optional<QFont>>& fonts_;
};

class RecordingLook : public ViewerLook {
 public:
  explicit RecordingLook(Transcript& log) : log_(log) {}
  void SetVBoxBackColor(const QColor& c) override { Line("BackColor " + c.name().toStdString()); }
  void SetVBoxForeColor(const QColor& c) override { Line("ForeColor " + c.name().toStdString()); }
  void SetVBoxFontName(const QString& name) override { Line("FontName " + name.toStdString()); }
  void SetVBoxFontSize(float points) override {
    Line("FontSize " + QString::number(points).toStdString());
  }
  void SetVBoxFontItalic(bool italic) override { Line(italic ? "FontItalic on" : "FontItalic off"); }
  void SetVBoxFontBold(bool bold) override { Line(bold ? "FontBold on" : "FontBold off"); }

 private:
  void Line(const std::string& line) { log_ += line + "\n"; }
  Transcript& log_;
};

// Sets the family explicitly, so FontLine prints its name when such a font comes back as the next
// picker's starting value.
QFont Font(const char* family, double points, bool italic, bool bold) {
  QFont font{QString::fromLatin1(family)};
  font.setPointSizeF(points);
  font.setItalic(italic);
  font.setBold(bold);
  return font;
}

class ViewerOptionsTest : public ::testing::Test {
 protected:
  // The transcript since the last call.
  Transcript Take() { return std::exchange(log, {}); }

  // Declaration order matters: the look and the pickers inside options keep references to the log
  // and the queues, which must be built before them and destroyed after them.
  Transcript log;
  std::deque<std::optional<QColor>> colors;
  std::deque<std::optional<QFont>> fonts;
  RecordingLook look{log};
  ViewerOptions options{look, std::make_unique<ScriptedPickers>(log, colors, fonts)};
  // Bound once and read after later clicks, so it must refer to the live values inside options; a
  // copy would show the starting values for ever.
  const CommonDialog& CDLG1 = options.CDLG1();
};

TEST_F(ViewerOptionsTest, StartsWithTheDialogsStartingValues) {
  EXPECT_EQ(CDLG1.Color, 0u);
  EXPECT_EQ(CDLG1.Flags, 0);
  EXPECT_TRUE(CDLG1.FontName.isEmpty());
  EXPECT_EQ(CDLG1.FontSize, 8.0f);
  EXPECT_FALSE(CDLG1.FontItalic);
  EXPECT_FALSE(CDLG1.FontBold);
}

// A cancelled picker applies nothing and keeps every value: no black
// background at a first cancel, no empty font name.
TEST_F(ViewerOptionsTest, ACancelledPickerChangesNothing) {
  colors = {std::nullopt, std::nullopt};
  fonts = {std::nullopt};
  options.ColorBClick(0);
  options.ColorBClick(1);
  options.ColorBClick(2);
  EXPECT_EQ(Take(),
            "PickColor on default\n"
            "PickColor on default\n"
            "PickFont on default 8\n");
  EXPECT_EQ(CDLG1.Color, 0u);
  EXPECT_TRUE(CDLG1.FontName.isEmpty());
  EXPECT_EQ(CDLG1.FontSize, 8.0f);
  EXPECT_FALSE(CDLG1.FontItalic || CDLG1.FontBold);
  // "&Font" sets Flags before its picker, cancelled or not.
  EXPECT_EQ(CDLG1.Flags, 1);
}

// Both colour entries share Color; once "&Font" has set Flags the colour
// picker opens on it, before that on its own default.
TEST_F(ViewerOptionsTest, ColourEntriesShareColorAndOpenOnItOnceFontSetFlags) {
  // Answers in click order: red for the background, a cancel for the text colour, then after the
  // font click blue for the text colour and a cancel for the background.
  colors = {QColor(255, 0, 0), std::nullopt, QColor(0, 0, 255), std::nullopt};
  fonts = {std::nullopt};
  options.ColorBClick(0);
  EXPECT_EQ(CDLG1.Color, 0x000000FFu);  // 0x00BBGGRR
  options.ColorBClick(1);
  EXPECT_EQ(Take(),
            "PickColor on default\n"
            "BackColor #ff0000\n"
            "PickColor on default\n");

  // The cancelled font picker is enough to switch the starting colour: the text colour picker now
  // opens on #ff0000, which the background entry stored. Blue then replaces it, with its 255 in
  // bits 16 to 23.
  options.ColorBClick(2);
  options.ColorBClick(1);
  EXPECT_EQ(CDLG1.Color, 0x00FF0000u);
  options.ColorBClick(0);
  EXPECT_EQ(Take(),
            "PickFont on default 8\n"
            "PickColor on #ff0000\n"
            "ForeColor #0000ff\n"
            "PickColor on #0000ff\n");
}

// "&Font" applies name, size, italic and bold in that order, and the next
// font picker opens on the font chosen.
TEST_F(ViewerOptionsTest, FontAppliesNameSizeItalicAndBoldInThatOrder) {
  QFont chosen = Font("Arial", 14, true, true);
  chosen.setUnderline(true);  // offered by the picker, never applied
  // The closing cancel lets the third click show what the picker opens on without applying
  // anything, so the second transcript ends at its PickFont line.
  fonts = {chosen, Font("Courier New", 10.5, false, false), std::nullopt};
  options.ColorBClick(2);
  EXPECT_EQ(Take(),
            "PickFont on default 8\n"
            "FontName Arial\n"
            "FontSize 14\n"
            "FontItalic on\n"
            "FontBold on\n");
  options.ColorBClick(2);
  options.ColorBClick(2);
  EXPECT_EQ(Take(),
            "PickFont on Arial 14 italic bold\n"
            "FontName Courier New\n"
            "FontSize 10.5\n"
            "FontItalic off\n"
            "FontBold off\n"
            "PickFont on Courier New 10.5\n");
  EXPECT_EQ(CDLG1.FontName, QStringLiteral("Courier New"));
  EXPECT_EQ(CDLG1.FontSize, 10.5f);
}

TEST_F(ViewerOptionsTest, AnIndexOutsideTheMenuDoesNothing) {
  // The nearest values beyond both ends of 0 to 2. The queues are empty, so a picker opened by
  // mistake would also fail in Next.
  options.ColorBClick(3);
  options.ColorBClick(-1);
  EXPECT_EQ(Take(), "");
}

// A text box in the viewer's design: text, a selection, a font with
// underline and strike-out, a highlight of its own.
class WidgetLookTest : public ::testing::Test {
 protected:
  WidgetLookTest() {
    box.setPlainText(QStringLiteral("In the beginning\nGod created"));
    QTextCursor cursor = box.textCursor();
    // The first call moves anchor and position to 3, the second moves only the position to 9,
    // which selects "the be". textCursor() returns a copy, so nothing shows in the box until
    // setTextCursor.
    cursor.setPosition(3);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    QFont font = Font("Arial", 12, false, false);
    font.setUnderline(true);
    font.setStrikeOut(true);
    box.setFont(font);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, kPaleYellow);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::darkGreen);
    box.setPalette(palette);
  }

  // What no write of the look may change.
  void ExpectTextAndSelectionKept() {
    EXPECT_EQ(box.toPlainText(), QStringLiteral("In the beginning\nGod created"));
    EXPECT_EQ(box.textCursor().selectionStart(), 3);
    EXPECT_EQ(box.textCursor().selectionEnd(), 9);
    // The highlight was set for every colour group, so it reads the same whichever group the box
    // is currently in.
    EXPECT_EQ(box.palette().color(QPalette::Highlight), QColor(Qt::darkGreen));
    EXPECT_TRUE(box.font().underline());
    EXPECT_TRUE(box.font().strikeOut());
  }

  QColor Color(QPalette::ColorGroup group, QPalette::ColorRole role) const {
    return box.palette().color(group, role);
  }

  const QColor kPaleYellow{255, 255, 192};
  QPlainTextEdit box;
  // Bound to the box before the constructor body styles it. A look that kept a whole font from
  // that moment and wrote it back would lose the underline and fail ExpectTextAndSelectionKept.
  WidgetLook look{box};
};

TEST_F(WidgetLookTest, EachWriteChangesItsOwnAttributeOnly) {
  look.SetVBoxBackColor(QColor(0, 0, 128));
  // Qt draws a widget from the Inactive group while its window lacks focus, so a colour written to
  // Active alone would vanish when the user switches windows.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    EXPECT_EQ(Color(group, QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(Color(group, QPalette::Text), QColor(Qt::black));
  }
  look.SetVBoxForeColor(QColor(255, 255, 0));
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    EXPECT_EQ(Color(group, QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(Color(group, QPalette::Text), QColor(255, 255, 0));
  }
  ExpectTextAndSelectionKept();

  look.SetVBoxFontName(QStringLiteral("Courier New"));
  EXPECT_EQ(box.font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(box.font().pointSizeF(), 12.0);
  look.SetVBoxFontSize(15.5f);
  EXPECT_EQ(box.font().pointSizeF(), 15.5);
  // Each font write has to start from the box's current font: italic must leave bold off, bold
  // must leave italic on, and the family and size written earlier must survive both.
  look.SetVBoxFontItalic(true);
  EXPECT_TRUE(box.font().italic());
  EXPECT_FALSE(box.font().bold());
  look.SetVBoxFontBold(true);
  EXPECT_TRUE(box.font().bold());
  EXPECT_TRUE(box.font().italic());
  EXPECT_EQ(box.font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(box.font().pointSizeF(), 15.5);
  ExpectTextAndSelectionKept();
  // The document draws in the box's font.
  EXPECT_EQ(box.document()->defaultFont().family(), QStringLiteral("Courier New"));
}

// The first "&Background Color" cancelled leaves the pale yellow viewer as
// it was, and a cancelled "&Font" its font.
TEST_F(WidgetLookTest, CancelledPickersLeaveTheViewerAsItWas) {
  Transcript log;
  std::deque<std::optional<QColor>> colors = {std::nullopt, std::nullopt};
  std::deque<std::optional<QFont>> fonts = {std::nullopt};
  ViewerOptions options(look, std::make_unique<ScriptedPickers>(log, colors, fonts));
  options.ColorBClick(0);
  options.ColorBClick(1);
  options.ColorBClick(2);
  EXPECT_EQ(Color(QPalette::Active, QPalette::Base), kPaleYellow);
  EXPECT_EQ(Color(QPalette::Active, QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(box.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(box.font().pointSizeF(), 12.0);
  ExpectTextAndSelectionKept();
}

// Answers the next modal dialog once it shows.
void AnswerNextDialog(std::function<void(QDialog&)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  // Captured by value, because this function has returned by the time the timer fires.
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // Stopped first, so that events handled during the answer cannot trigger it twice. The timer
    // has no parent and is running its own signal here, hence deleteLater instead of delete.
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start();
}

// Qt's own pickers open on the value given and tell a confirm, with the
// choice, from a cancel.
TEST(QtPickers, OpenOnTheValueGivenAndTellConfirmFromCancel) {
  QtPickers pickers;
  QColor opened;
  AnswerNextDialog([&opened](QDialog& dialog) {
    auto& picker = dynamic_cast<QColorDialog&>(dialog);
    // Read before the new colour is set. That colour differs from the starting one, so the result
    // compared below can only come from the choice made in the dialog.
    opened = picker.currentColor();
    picker.setCurrentColor(QColor(0, 128, 0));
    picker.accept();
  });
  EXPECT_EQ(pickers.PickColor(QColor(200, 10, 20)), QColor(0, 128, 0));
  EXPECT_EQ(opened, QColor(200, 10, 20));
  AnswerNextDialog([](QDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(pickers.PickColor(std::nullopt), std::nullopt);

  QFont openedFont;
  AnswerNextDialog([&openedFont](QDialog& dialog) {
    auto& picker = dynamic_cast<QFontDialog&>(dialog);
    openedFont = picker.currentFont();
    // Accepted unchanged, so the returned font should have the size the dialog opened with.
    picker.accept();
  });
  const std::optional<QFont> font = pickers.PickFont(Font("Arial", 14, true, false));
  // Stops the test here on an empty result, since font is dereferenced below. The family is not
  // compared, because what the dialog can offer depends on the installed fonts.
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(openedFont.pointSizeF(), 14.0);
  EXPECT_TRUE(openedFont.italic());
  EXPECT_EQ(font->pointSizeF(), 14.0);
  AnswerNextDialog([](QDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(pickers.PickFont(Font("Arial", 14, false, false)), std::nullopt);
}

}  // namespace
}  // namespace tolvane
