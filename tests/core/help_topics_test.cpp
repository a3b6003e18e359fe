/*
 * Checks that the help texts in the catalog and the topics shown from them agree. One table gives
 * each topic its range of text numbers and its opening line, and most tests walk that table,
 * comparing the joined topic, the page's variant and the free numbers against it. The rules of the
 * join itself are tried on a small made-up catalog passed in as a lookup function. The last tests
 * cover the version number in the About text, whose format must come out the same whatever the C
 * locale.
 */
#include "resources/help_topics.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/text_catalog.h"
#include "resources/windows1252.h"

namespace plotvane {
namespace {

// The range includes both ends, so a topic with a single text has the same number twice.
struct TopicRow {
  int topic;
  int first_text;
  int last_text;
  std::string first_line;
};

// Every help topic with the texts it owns and the line it opens with.
const std::vector<TopicRow>& AllTopics() {
  // Built on the first call and kept, so the returned reference stays valid for every test.
  static const std::vector<TopicRow> rows = {
      {kHelpHowToMakeACurve, 512, 515, "How to make a curve:"},
      {kHelpSeveralCurves, 516, 519, "How to have several curves simultaneously:"},
      {kHelpHowToFindXAndY, 520, 523, "How to find x and y:"},
      {kHelpHowToSolveEquations, 524, 527, "How to solve equations with one unknown:"},
      {kHelpArithmeticSigns, 528, 530, "Arithmetic signs and symbols:"},
      {kHelpMathematicalFunctions, 532, 535, "Mathematical functions:"},
      {kHelpPocketCalculator, 536, 538, "How to use the program as a pocket calculator:"},
      {kHelpUsingTheMouse, 540, 542, "How to use the mouse:"},
      {kHelpUsingTheKeyboard, 544, 547, "How to use the keyboard instead of the mouse:"},
      {kHelpDecimals, 576, 578,
       "Here you can decide how you want results written and how accurate."},
      {kHelpDefineButton, 580, 583, "How to make your own buttons with formulas:"},
      {kHelpLogFile, 584, 586, "Log-file:"},
      {kHelpReadSetup, 588, 589, "Read setup:"},
      {kHelpSaveSetup, 592, 594, "Save setup:"},
      {kHelpAxes, 596, 599, "Axes:"},
      {kHelpColorsFreeze, 600, 603, "Colors / Freeze:"},
      {kHelpPrint, 604, 607, "Print:"},
      {kHelpPrinting, 608, 609, "If you want a printout, then just close this Help box and wait."},
      {kHelpPrintSize, 612, 612, "Print size:"},
      {kHelpSelectPrinter, 616, 618, "Select printer:"},
      {kHelpExportImageToClipboard, 620, 622, "Export Image to clipboard."},
      {kHelpExportImageToWmfFile, 624, 626, "Export Image to WMF file:"},
      {kHelpExportImageToBmpFile, 628, 630, "Export Image to BMP file:"},
      {kHelpExportResultToClipboard, 632, 634, "Export Result to clipboard:"},
      {kHelpOverwrite, 636, 637, "There is already a file with the name you have chosen."},
      {kHelpExportImageToPngFile, 640, 642, "Export Image to PNG file:"},
      {kHelpExportImageToSvgFile, 644, 646, "Export Image to SVG file:"},
      {kHelpExportImageToPdfFile, 648, 650, "Export Image to PDF file:"},
      {kHelpSliders, 664, 667, "Sliders:"},
      {kHelpTable, 668, 670, "Table:"},
  };
  return rows;
}

TEST(HelpTopicsTest, EveryTopicOpensWithItsLineAndJoinsExactlyItsTexts) {
  for (const TopicRow& row : AllTopics()) {
    SCOPED_TRACE(row.topic);
    // A topic's number is its first text's distance from the base: with a base of 512, the topic
    // that opens at 516 is number 4.
    ASSERT_EQ(row.first_text, kHelpTextBase + row.topic);
    std::string expected;
    for (int id = row.first_text; id <= row.last_text; ++id) {
      SCOPED_TRACE(id);
      const char* text = CatalogText(id);
      // Must stop the test here, because strlen and the append below cannot take a null pointer.
      ASSERT_NE(text, nullptr);
      EXPECT_GT(std::strlen(text), 0u);
      EXPECT_LE(Utf8CharacterCount(text), static_cast<std::size_t>(kHelpTextMaxChars));
      // Appends the text whole, so a topic that lost characters to the length limit would fail the
      // comparison below.
      expected += text;
    }
    const std::string shown = HelpTopicText(row.topic);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the topic begins with the line. The newline makes sure the line ends there too.
    EXPECT_EQ(shown.rfind(row.first_line + "\n", 0), 0u) << shown.substr(0, 80);
    EXPECT_EQ(shown, expected);
  }
}

// The page has no Ctrl+X or Ctrl+Y (the browser's cut and redo), no
// Alt+Backspace (its undo is Ctrl+Z) and no File / Exit: its topics never
// promise them, and a topic the page does not change reads as the desktop's.
TEST(HelpTopicsTest, ThePageTopicsDescribeOnlyThePagesKeys) {
  int changed = 0;
  for (const TopicRow& row : AllTopics()) {
    SCOPED_TRACE(row.topic);
    const std::string page = PageHelpTopicText(row.topic);
    // Exit is looked for with its quotation marks, as a menu item; the bare word would pass.
    for (const char* missing : {"Ctrl+X", "Ctrl+Y", "Alt+Backspace", "\"Exit\""}) {
      EXPECT_EQ(page.find(missing), std::string::npos) << missing;
    }
    EXPECT_EQ(page.rfind(row.first_line + "\n", 0), 0u) << page.substr(0, 80);
    if (page != HelpTopicText(row.topic)) ++changed;
  }
  // Pins the number of topics that differ from the desktop's, so changing another one for the page
  // means updating this count.
  EXPECT_EQ(changed, 3);  // finding x and y, the keyboard, the Sliders window
  // These numbers lie outside the table's ranges, so the length check of the first test does not
  // reach them.
  for (int id : {1190, 1191, 1193, 1194, 1195}) {
    ASSERT_NE(CatalogText(id), nullptr) << id;
    EXPECT_LE(Utf8CharacterCount(CatalogText(id)), static_cast<std::size_t>(kHelpTextMaxChars)) << id;
  }
}

TEST(HelpTopicsTest, ShortTopicsStopAtTheirLastText) {
  // Arithmetic signs has three texts, Print size one: the next number is
  // free, so the join ends there and does not run into another topic.
  EXPECT_EQ(CatalogText(531), nullptr);
  EXPECT_EQ(HelpTopicText(kHelpArithmeticSigns),
            std::string(CatalogText(528)) + CatalogText(529) + CatalogText(530));
  for (int id = 613; id <= 615; ++id) EXPECT_EQ(CatalogText(id), nullptr) << id;
  EXPECT_EQ(HelpTopicText(kHelpPrintSize), CatalogText(612));
}

TEST(HelpTopicsTest, NoTextOutsideTheTopicsAndTheAboutBox) {
  std::set<int> owned = {kAboutFirstText, kAboutSecondText};
  for (const TopicRow& row : AllTopics()) {
    for (int id = row.first_text; id <= row.last_text; ++id) owned.insert(id);
  }
  // Works in both directions: a text nobody owns fails, and so does an owned number without a
  // text. Topics from 640 on are beyond this sweep.
  for (int id = 512; id <= 637; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CatalogText(id) != nullptr, owned.count(id) == 1);
  }
  EXPECT_EQ(HelpTopicText(36), "");  // 548-551 are free
}

// Each sharp s takes two bytes in UTF-8, so a cut that counted bytes would give a different result
// from one that counts characters.
std::string Sharps(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "\u00DF";
  return out;
}

// Has the same shape as CatalogText, with null for a missing number. The map is static so that the
// returned pointers outlive the call.
const char* FakeTexts(int id) {
  static const std::map<int, std::string> texts = {
      {10, "first "}, {11, std::string(300, 'a')}, {12, "third"}, {13, ""}, {14, "never"},
      {20, "alone"},  {22, "after a gap"}, {40, Sharps(300)},   {41, std::string(254, 'o') + Sharps(2)},
      {42, "next"},
  };
  const auto it = texts.find(id);
  return it == texts.end() ? nullptr : it->second.c_str();
}

TEST(HelpTopicsTest, JoinCutsLongTextsAndStopsAtAMissingOrEmptyOne) {
  // Text 11 has 300 characters and is cut to 255, and the join still goes on to text 12. The empty
  // text 13 adds nothing.
  EXPECT_EQ(JoinTexts(10, 4, &FakeTexts), "first " + std::string(255, 'a') + "third");
  EXPECT_EQ(JoinTexts(10, 2, &FakeTexts), "first " + std::string(255, 'a'));
  // Number 21 is missing, so text 22 is left out although it lies within the four asked for.
  EXPECT_EQ(JoinTexts(20, 4, &FakeTexts), "alone");
  // Shows that an empty text ends the join and is not just skipped: otherwise text 14 would
  // appear.
  EXPECT_EQ(JoinTexts(13, 2, &FakeTexts), "");
  EXPECT_EQ(JoinTexts(30, 4, &FakeTexts), "");
  // The cut counts characters, not bytes, and never splits one.
  EXPECT_EQ(JoinTexts(40, 1, &FakeTexts), Sharps(255));
  // 254 letters and one sharp s make 255 characters in 256 bytes; only the second sharp s is
  // dropped.
  EXPECT_EQ(JoinTexts(41, 2, &FakeTexts), std::string(254, 'o') + Sharps(1) + "next");
}

TEST(HelpTopicsTest, AboutTextNamesPlotvaneAndItsVersion) {
  const std::string about = AboutText();
  EXPECT_EQ(about.rfind("Plotvane\n", 0), 0u) << about;
  EXPECT_NE(about.find("1.16"), std::string::npos) << about;
  EXPECT_EQ(about.find('%'), std::string::npos) << about;
  // The unformatted texts must still hold the placeholder, which shows that the number above was
  // filled in and not typed into the catalog.
  const std::string format = JoinTexts(kAboutFirstText, 2, &CatalogText);
  EXPECT_NE(format.find("%4.2f"), std::string::npos);
  EXPECT_LE(Utf8CharacterCount(CatalogText(kAboutFirstText)), static_cast<std::size_t>(kHelpTextMaxChars));
  EXPECT_LE(Utf8CharacterCount(CatalogText(kAboutSecondText)), static_cast<std::size_t>(kHelpTextMaxChars));
}

class HelpVersionFormatTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The locale belongs to the whole process, so it is put back even after a failed or skipped
  // test, or later tests would run under it.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(HelpVersionFormatTest, WritesFixedTwoDecimalsPaddedToFour) {
  // A null result means the system lacks this locale and the old one is still set, so running on
  // would only repeat the test under that one.
  if (std::setlocale(LC_ALL, GetParam()) == nullptr) GTEST_SKIP() << GetParam() << " not installed";
  struct Case {
    const char* format;
    double version;
    const char* text;
  };
  // Besides plain numbers, these hold the edges: 1e-9 rounds to 0.00, negative zero keeps its
  // sign, a doubled percent sign becomes one, and other placeholders or a lone percent sign at the
  // end stay as written.
  const std::vector<Case> cases = {
      {"Version %4.2f", 1.16, "Version 1.16"},
      {"%4.2f", 0.5, "0.50"},
      {"[%4.2f]", 12.5, "[12.50]"},
      {"%4.2f", -0.0, "-0.00"},
      {"%4.2f|", 1e-9, "0.00|"},
      {"100%% sure, %4.2f", 2.0, "100% sure, 2.00"},
      {"%d and %s stay", 1.16, "%d and %s stay"},
      {"ends in %", 1.16, "ends in %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatVersionText(c.format, c.version), c.text);
  }
}

// German writes a decimal comma in the C library's own number formatting, so this run fails if the
// version's point depends on the locale.
INSTANTIATE_TEST_SUITE_P(Locales, HelpVersionFormatTest, ::testing::Values("C", "de_DE.UTF-8"));

}  // namespace
}  // namespace plotvane
