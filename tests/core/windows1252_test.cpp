/*
 * Checks the conversions between Windows-1252 bytes and UTF-8 text, first against each other over
 * the whole byte range, then against tables of written-out byte sequences. The way to UTF-8 gives
 * each byte a character, while the way back is lossy: some characters fold into a minus, and what
 * has no byte or is malformed becomes the substitute byte. The last two tests therefore run in the
 * direction from UTF-8 only.
 */
#include "language/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvane {
namespace {

// A string rather than a char, so that the expected values below can be joined with +.
const std::string kSub(1, static_cast<char>(kUnmappableByte));

// The en dash 0x96 comes back as the minus the equation language knows.
TEST(Windows1252Test, EveryByteButTheEnDashSurvivesARoundTrip) {
  std::string all_bytes;
  // The counter is an int because an 8-bit one would wrap before reaching 256. Byte 0 is included,
  // so the conversions must go by the string's length and not stop at a NUL.
  for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
  std::string expected = all_bytes;
  expected[0x96] = '-';
  const std::string utf8 = Utf8FromWindows1252(all_bytes);
  EXPECT_EQ(Windows1252FromUtf8(utf8), expected);
}

TEST(Windows1252Test, PastedDashesAreMinusSigns) {
  EXPECT_EQ(Windows1252FromUtf8("y = x \xE2\x88\x92 2"), "y = x - 2");  // U+2212 minus sign
  EXPECT_EQ(Windows1252FromUtf8("y = \xE2\x80\x93x"), "y = -x");       // U+2013 en dash
  EXPECT_EQ(Windows1252FromUtf8("\xE2\x80\x94"), "\x97") << "the em dash keeps its byte";
}

TEST(Windows1252Test, BytesAndTheirCharacters) {
  struct Case {
    const char* what;
    std::string byte;
    std::string utf8;
  };
  // Each row is checked in both directions, so a byte that does not come back as itself, such as
  // 0x96, cannot stand here. For 0xD7 the character is U+00D7, whose UTF-8 form is 0xC0 | 3, 0x80
  // | 0x17, that is C3 97.
  const std::vector<Case> cases = {
      {"ASCII stays as it is", "y = 2 * x", "y = 2 * x"},
      {"euro sign", "\x80", "\xE2\x82\xAC"},
      {"undefined 0x81 keeps its value", "\x81", "\xC2\x81"},
      {"undefined 0x9D keeps its value", "\x9D", "\xC2\x9D"},
      {"left double quotation mark", "\x93", "\xE2\x80\x9C"},
      {"Y with diaeresis at 0x9F", "\x9F", "\xC5\xB8"},
      {"no-break space", "\xA0", "\xC2\xA0"},
      {"middle dot", "\xB7", "\xC2\xB7"},
      {"multiplication sign", "\xD7", "\xC3\x97"},
      {"division sign", "\xF7", "\xC3\xB7"},
      {"sharp s and y with diaeresis", "\xDF\xFF", "\xC3\x9F\xC3\xBF"},
      {"a formula with signs", "y = 2\xD7x \xF7 3", "y = 2\xC3\x97x \xC3\xB7 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8FromWindows1252(c.byte), c.utf8);
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.byte);
  }
}

TEST(Windows1252Test, CharactersWithoutAByteBecomeSub) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string expected;
  };
  // U+0081 passes through as byte 0x81, but U+0080 cannot do the same: byte 0x80 already means
  // U+20AC. A well-formed character costs one substitute however many bytes it has.
  const std::vector<Case> cases = {
      {"C1 control U+0080, whose byte holds the euro sign", "\xC2\x80", kSub},
      {"C1 control U+009F", "\xC2\x9F", kSub},
      {"Greek pi", "y = \xCF\x80", "y = " + kSub},
      {"division slash U+2215", "1 \xE2\x88\x95 2", "1 " + kSub + " 2"},
      {"four-byte emoji is one character", "\xF0\x9F\x98\x80!", kSub + "!"},
      {"last code point U+10FFFF", "\xF4\x8F\xBF\xBF", kSub},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.expected);
  }
}

TEST(Windows1252Test, MalformedSequencesBecomeSub) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string expected;
  };
  // A sequence broken off after a valid start costs one substitute, and reading resumes at the
  // byte that did not fit. E2 82 before x gives one; in E0 80 AF the 80 may not follow E0, so all
  // three bytes count singly. The literal "a\x80" "b" is split because the hex escape would take
  // in the b.
  const std::vector<Case> cases = {
      {"stray continuation byte", "a\x80" "b", "a" + kSub + "b"},
      {"invalid lead bytes", "\xC0\xC1\xF5\xFF", kSub + kSub + kSub + kSub},
      {"overlong slash", "\xC0\xAF", kSub + kSub},
      {"overlong three-byte form", "\xE0\x80\xAF", kSub + kSub + kSub},
      {"surrogate", "\xED\xA0\x80", kSub + kSub + kSub},
      {"above U+10FFFF", "\xF4\x90\x80\x80", kSub + kSub + kSub + kSub},
      {"truncated at the end counts once", "x\xE2\x82", "x" + kSub},
      {"truncated before ASCII keeps the ASCII", "\xE2\x82x", kSub + "x"},
      {"truncated before a new sequence keeps it", "\xC3\xE2\x82\xAC", kSub + "\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.expected);
  }
}

}  // namespace
}  // namespace plotvane
