/*
 * Checks the numbered text catalog through its two views, UTF-8 from CatalogText and Windows-1252
 * from StringText. The first tests read the built-in texts by number, a sample of them word for
 * word and then whole ranges of numbers. The later ones hand small pieces of catalog data to
 * FindCatalogDataFault and TextCatalog, which pins down the line format and the way a translation
 * lies over the English texts. The expected texts are English, so English must be the chosen
 * language when these tests run.
 */
#include "resources/text_catalog.h"

#include "resources/string_table.h"
#include "resources/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvane {
namespace {

TEST(TextCatalogTest, SampleTextsAreExactInUtf8AndInWindows1252) {
  struct Case {
    int id;
    std::string text;
  };
  // The texts are compared raw: places such as %c and %s stand unfilled, and the \r\n in 807 must
  // not have become a plain \n.
  const std::vector<Case> cases = {
      {1, "Unknown sign."},
      {10, "Equal sign needed.\n\n(Y is not a constant)"},
      {20, "Oops!  A sign is missing before the X\n\nI guess it should be a multiplication sign (*)"},
      {39, "\"Button number\" must be a number from 1 to 8."},
      {57, "4"},
      {61, "That has nothing to do with math!"},
      {257,
       "You have written a character that the program doesn't understand.  Delete this sign.\n\n"
       "Wrong:\nY  =  \u00A7@\u00A3#%!\nCorrect:\nY  =  X + 1"},
      {294, "You must write a number here, \nnot something with X or Y"},
      {298,
       "Check that the printer has paper and is ON LINE.\nDelete any waiting jobs in \"Print "
       "Manager\".\nDelete any files in the directory C:\\WINDOWS\\TEMP"},
      {317, "...well, why should it?  There are other things in life than math!"},
      {768, "Plotvane"},
      {777, "y   =   a * x  +  b"},
      {786, "X-axis  FROM"},
      {801, "infinity"},
      {802, "- infinity"},
      {803, "not defined"},
      {807, "Infinite number of solutions to\r\n    %c = "},
      {838,
       "Tarvo setup \"%s\"\n\"%s\"   Font name\n%u %u   Font height and thickness\n"
       "%g %g %g %g   Axes\n%i   Color\n%i   Log-file\n%i %i %i %i   Number format"},
      {844, "\nButton number %i:\n\n\"%s\"   Name\n\"%s\"   Formula 1\n\"%s\"   Formula 2"},
      {870, "fixedsys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const char* text = CatalogText(c.id);
    // A null has to stop the test here, because the comparison with a std::string below would read
    // through the pointer.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text, c.text);
    ASSERT_NE(StringText(c.id), nullptr);
    EXPECT_EQ(StringText(c.id), Windows1252FromUtf8(c.text));
  }
  // The offset counts bytes: 86 up to the end of the blank line, 7 for "Wrong:" with its line end
  // and 6 for "Y  =  " make 99. The three characters are three bytes here, where UTF-8 would need
  // five.
  EXPECT_EQ(std::string(StringText(257)).substr(99, 3), "\xA7@\xA3");
}

// The core and the platform's widgets take the English texts in Windows-1252,
// so each of them must come back whole from it.
TEST(TextCatalogTest, EveryEnglishTextSurvivesWindows1252) {
  // Without this count the loop would also pass on a catalog that holds no text at all.
  int present = 0;
  for (int id = 0; id < kCatalogSize; ++id) {
    const char* text = CatalogText(id);
    if (!text) continue;
    ++present;
    SCOPED_TRACE(id);
    EXPECT_EQ(Utf8FromWindows1252(StringText(id)), text);
  }
  EXPECT_GT(present, 0);
}

TEST(TextCatalogTest, MessagesAndExplanationsComeInPairs) {
  for (int code = 1; code <= 28; ++code) {
    SCOPED_TRACE(code);
    ASSERT_NE(StringText(code), nullptr);
    // EXPECT_STRNE takes a null as different from "", so a missing explanation is caught by this
    // line and not by the next.
    ASSERT_NE(StringText(kStrExplanationBase + code), nullptr);
    EXPECT_STRNE(StringText(kStrExplanationBase + code), "");
  }
  // Beyond 28 some codes are unused; every message but the reply count has
  // an explanation, and no explanation stands alone.
  for (int code = 29; code <= 61; ++code) {
    SCOPED_TRACE(code);
    // The reply count is treated as if it had no message, so the comparison below demands that it
    // has no explanation either. For an unused code both sides are false, which passes.
    const bool has_message = StringText(code) != nullptr && code != kStrReplyCount;
    EXPECT_EQ(has_message, StringText(kStrExplanationBase + code) != nullptr);
  }
}

// The function keywords (once 1024 to 1048) belong to the formula language,
// not to the catalog a translation fills.
TEST(TextCatalogTest, AbsentNumbersGiveNull) {
  // -1, kCatalogSize and 100000 lie outside the table and must give null like the unused numbers
  // inside it.
  for (int id : {-1, 0, 55, 63, 256, 311, 313, 319, 511, 775, 806, 887, 1023, 1024, 1027,
                 1048, 1049, kCatalogSize - 1, kCatalogSize, 100000}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CatalogText(id), nullptr);
    EXPECT_EQ(StringText(id), nullptr);
  }
}

TEST(TextCatalogTest, EmbeddedDataIsWellFormed) {
  const CatalogDataFault fault = FindEnglishDataFault();
  EXPECT_EQ(fault.line, 0) << (fault.reason ? fault.reason : "");
}

TEST(TextCatalogTest, MalformedLinesAreFoundByNumber) {
  struct Case {
    const char* what;
    std::string data;
    int line;  // 0: no fault
  };
  const std::vector<Case> cases = {
      {"comments, blanks, CR LF and every escape", "# head\n\n  \r\n1 \"a\\n\\r\\t\\\"\\\\\"\r\n", 0},
      {"empty text and trailing blanks", "2 \"\"  \n3\t\"x\"", 0},
      {"UTF-8 characters as themselves", "4 \"\u00A7 \u00D7 \u0142 \u20AC\"", 0},
      {"a fixed text", "5 fixed \"%i\"\n6\tfixed\t\"b\"", 0},
      {"no blank after the number", "1\"a\"", 1},
      {"no blank after fixed", "1 fixed\"a\"", 1},
      {"a word other than fixed", "1 fix \"a\"", 1},
      {"missing closing quote", "1 \"a\"\n2 \"b", 2},
      {"text after the closing quote", "1 \"a\" b", 1},
      {"unknown escape", "1 \"\\q\"", 1},
      {"numeric escapes are gone", "1 \"\\247\"\n2 \"\\xA3\"", 1},
      {"a Windows-1252 byte, not UTF-8", "1 \"\xA7\"", 1},
      {"a cut UTF-8 sequence", "1 \"a\xC3\"", 1},
      {"raw tab in the text", "1 \"a\tb\"", 1},
      {"number too large", "# ok\n2048 \"a\"", 2},
      {"number given twice", "5 \"a\"\n5 \"b\"", 2},
      {"indented comment", "  # note", 1},
      {"first of several faults", "1 \"a\"\nx\n3 \"", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CatalogDataFault fault = FindCatalogDataFault(c.data);
    EXPECT_EQ(fault.line, c.line) << (fault.reason ? fault.reason : "");
    // A fault has both a line and a reason, or neither; the messages above rely on this when they
    // replace a null reason by "".
    EXPECT_EQ(fault.reason != nullptr, c.line != 0);
  }
}

// A translation replaces the texts it holds, leaves the others English and
// never touches a fixed one; its Windows-1252 view writes a letter the code
// page lacks as its plain letter and marks any other such character rather
// than dropping it.
TEST(TextCatalogTest, ATranslationReplacesOnlyItsOwnTextsAndNoFixedOne) {
  const TextCatalog german("1 \"Unbekanntes Zeichen \u00BB\u0142\u2192\u00AB.\"\n838 \"Format\"\n1999 \"nobody\"\n");
  EXPECT_STREQ(german.Utf8(1), "Unbekanntes Zeichen \u00BB\u0142\u2192\u00AB.");
  // » and « have their own bytes BB and AB, ł becomes a plain l, and the arrow, which has no plain
  // letter, becomes the mark 1A.
  EXPECT_EQ(std::string(german.Windows1252(1)), "Unbekanntes Zeichen \xBBl\x1A\xAB.");
  EXPECT_STREQ(german.Utf8(2), CatalogText(2));
  EXPECT_TRUE(german.IsFixed(838));
  EXPECT_FALSE(german.IsFixed(1));
  EXPECT_STREQ(german.Utf8(838), CatalogText(838));
  // English has no text 1999, so the translation's line for it adds nothing.
  EXPECT_EQ(german.Utf8(1999), nullptr);
  // A broken translation line is skipped, and the English text stays.
  const TextCatalog broken("1 \"a\xC3\"\n");
  EXPECT_STREQ(broken.Utf8(1), "Unknown sign.");
}

TEST(TextCatalogTest, ArgumentsGoWhereTheTextPutsThem) {
  struct Case {
    const char* text;
    std::string shown;
  };
  // Places are numbered from 1 and may repeat or come in any order, so a translation can move
  // them. With two arguments %3 stays as written, and so do a lone % at the end and %%, which is
  // not shortened to one sign.
  const std::vector<Case> cases = {
      {"F%1  or  Alt+%1", "Fone  or  Alt+one"},
      {"%2 before %1", "two before one"},
      {"no place", "no place"},
      {"%3 has no argument, nor has %", "%3 has no argument, nor has %"},
      {"100%% and %x stay", "100%% and %x stay"},
      {"ends in %1", "ends in one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WithArguments(c.text, {"one", "two"}), c.shown);
  }
}

}  // namespace
}  // namespace plotvane
