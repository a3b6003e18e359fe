// The program's string table: messages, explanations, captions, file names,
// formats and the function keywords, shared by every part of the program.
#pragma once

#include <string_view>

namespace plotvane {

// String numbers the core refers to by name.
enum StringId : int {
  kStrUnknownSignMessage = 1,
  kStrReplyCount = 57,
  kStrExplanationBase = 256,
  kStrAppName = 768,
  kStrOkCaption = 769,
  kStrEnterCaption = 774,
  kStrHelpButtonCaption = 780,
  kStrErrorCaption = 792,
  kStrHelpBoxCaption = 793,
  kStrDefaultButtonName = 776,
  kStrDefaultButtonFormula1 = 777,
  kStrDefaultButtonFormula2 = 778,
  kStrInfinity = 801,
  kStrMinusInfinity = 802,
  kStrNotDefined = 803,
  kStrFirstKeyword = 1024,
  kStrLastKeyword = 1048,
};

// The text of string `id` as Windows-1252 bytes, or nullptr when the table
// has no string of that number. The table is read-only and built once.
const char* StringText(int id);

// String numbers run from 0 to kStringTableSize - 1.
constexpr int kStringTableSize = 2048;

// The first malformed line of string data written like resources/strings.txt
// (lines counted from 1), or line 0 and no reason when every line is good.
struct StringDataFault {
  int line = 0;
  const char* reason = nullptr;
};

// Checks `data` line by line as the table reads it: a number below
// kStringTableSize, blanks, one quoted text with known escapes, each number
// once. The table skips bad lines, so a fault here means missing strings.
StringDataFault FindStringDataFault(std::string_view data);

// The same check for the data built into the program.
StringDataFault FindEmbeddedStringDataFault();

}  // namespace plotvane
