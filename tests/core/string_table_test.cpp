#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvane {
namespace {

TEST(StringTableTest, SampleTextsAreExact) {
  struct Case {
    int id;
    std::string text;
  };
  // Placeholders such as %c and %g are expected unfilled, because the lookup returns the format
  // itself. Signs outside ASCII are single bytes, such as \xA7.
  const std::vector<Case> cases = {
      {1, "Unknown sign."},
      {10, "Equal sign needed.\n\n(Y is not a constant)"},
      {20, "Oops!  A sign is missing before the X\n\nI guess it should be a multiplication sign (*)"},
      {39, "\"Button number\" must be a number from 1 to 8."},
      {57, "4"},
      {61, "That has nothing to do with math!"},
      {257,
       "You have written a character that the program doesn't understand.  Delete this sign.\n\n"
       "Wrong:\nY  =  \xA7@\xA3#%!\nCorrect:\nY  =  X + 1"},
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
      {1024, "PI"},
      {1025, "//"},
      {1048, "LINE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const char* text = StringText(c.id);
    // Has to stop the test, since comparing a null pointer with a std::string is undefined.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text, c.text);
  }
}

TEST(StringTableTest, MessagesAndExplanationsComeInPairs) {
  for (int code = 1; code <= 28; ++code) {
    SCOPED_TRACE(code);
    ASSERT_NE(StringText(code), nullptr);
    ASSERT_NE(StringText(kStrExplanationBase + code), nullptr);
    // An empty explanation counts as a missing one.
    EXPECT_STRNE(StringText(kStrExplanationBase + code), "");
  }
  // Beyond 28 some codes are unused; every message but the reply count has
  // an explanation, and no explanation stands alone.
  for (int code = 29; code <= 61; ++code) {
    SCOPED_TRACE(code);
    // The reply count has a text but no explanation. Treating it as no message makes the
    // comparison below require that its explanation is absent.
    const bool has_message = StringText(code) != nullptr && code != kStrReplyCount;
    EXPECT_EQ(has_message, StringText(kStrExplanationBase + code) != nullptr);
  }
}

TEST(StringTableTest, KeywordsFillTheirRange) {
  // The position in this list is the offset from the first keyword, so the repeated "//" and
  // "ROUND" have to stay; dropping one would shift the keywords after it.
  const std::vector<std::string> keywords = {
      "PI",     "//",     "//",     "SQRT",   "SQUAREROOT", "ROUND", "ROUND",
      "MAGNITUDE", "ABS", "LN",     "LG",     "LOG",        "EXP",   "ANTILOG",
      "SIN",    "COS",    "TAN",    "COT",    "ARCSIN",     "ARCCOS", "ARCTAN",
      "SINH",   "COSH",   "TANH",   "LINE"};
  // The 25 entries have to fill the range exactly. A keyword added to the table but not here stops
  // the test at this point.
  ASSERT_EQ(static_cast<int>(keywords.size()), kStrLastKeyword - kStrFirstKeyword + 1);
  for (int i = 0; i < static_cast<int>(keywords.size()); ++i) {
    SCOPED_TRACE(kStrFirstKeyword + i);
    const char* text = StringText(kStrFirstKeyword + i);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text, keywords[i]);
  }
}

TEST(StringTableTest, AbsentNumbersGiveNull) {
  // Covers negative numbers, gaps between texts, the last index of the table, and numbers at and
  // past its size, which must give null instead of reading outside it.
  for (int id : {-1, 0, 45, 54, 55, 62, 256, 301, 310, 313, 318, 511, 775, 806, 887, 1023,
                 1049, kStringTableSize - 1, kStringTableSize, 100000}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(StringText(id), nullptr);
  }
}

TEST(StringTableTest, EmbeddedDataIsWellFormed) {
  const StringDataFault fault = FindEmbeddedStringDataFault();
  // The reason is null when there is no fault, and a null pointer must not be streamed, hence the
  // empty text.
  EXPECT_EQ(fault.line, 0) << (fault.reason ? fault.reason : "");
}

TEST(StringTableTest, MalformedLinesAreFoundByNumber) {
  struct Case {
    const char* what;
    std::string data;
    int line;  // 0: no fault
  };
  const std::vector<Case> cases = {
      {"comments, blanks, CR LF and every escape", "# head\n\n  \r\n1 \"a\\n\\r\\t\\\"\\\\\\247\\xA3\"\r\n", 0},
      {"empty text and trailing blanks", "2 \"\"  \n3\t\"x\"", 0},
      {"no blank after the number", "1\"a\"", 1},
      {"missing closing quote", "1 \"a\"\n2 \"b", 2},
      {"text after the closing quote", "1 \"a\" b", 1},
      {"unknown escape", "1 \"\\q\"", 1},
      {"short octal escape", "1 \"\\24\"", 1},
      {"octal escape below 0x80", "1 \"\\101\"", 1},
      {"octal escape above 0xFF", "1 \"\\400\"", 1},
      {"hex escape below 0x80", "1 \"\\x41\"", 1},
      {"hex escape with one digit", "1 \"\\xA\"", 1},
      {"raw byte above 0x7E", "1 \"\xA7\"", 1},
      {"raw tab in the text", "1 \"a\tb\"", 1},
      {"number too large", "# ok\n2048 \"a\"", 2},
      {"number given twice", "5 \"a\"\n5 \"b\"", 2},
      {"indented comment", "  # note", 1},
      {"first of several faults", "1 \"a\"\nx\n3 \"", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StringDataFault fault = FindStringDataFault(c.data);
    EXPECT_EQ(fault.line, c.line) << (fault.reason ? fault.reason : "");
    // A reason has to come with a fault and only then, so callers can test either member.
    EXPECT_EQ(fault.reason != nullptr, c.line != 0);
  }
}

}  // namespace
}  // namespace plotvane
