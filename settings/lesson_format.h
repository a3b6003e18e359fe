// The lesson file (".pvl"): everything a pupil sees and can go back to, kept
// as the typed texts (the equation fields, the x and y fields, the text of
// every curve entry) with the axes, sliders, table, boxes, buttons, number
// format, font and look. A UTF-8 JSON object whose first keys name the format
// and its version; the README describes every key. Texts are the formula
// language's Windows-1252 here and UTF-8 in the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "equations/session.h"
#include "settings/setup_file.h"

namespace plotvane {

constexpr char kLessonFormatName[] = "plotvane-lesson";
constexpr int kLessonFormatVersion = 1;
constexpr char kLessonExtension[] = ".pvl";
// No lesson of this program is larger; a larger file is refused unread.
constexpr std::size_t kLessonSizeLimit = 1024 * 1024;
// No text a lesson keeps is longer, in UTF-8 bytes.
constexpr std::size_t kLessonTextLimit = 4096;

struct LessonEntry {
  EntryTexts fields;  // the two equation fields that made the entry
  int color = 0;
  bool frozen = false;
  bool derivative = false;  // its derivative is drawn too
};

struct LessonSlider {
  int letter = 0;
  double from = -10;
  double to = 10;
  double step = 0.1;
};

struct LessonTable {
  bool chosen = false;  // false: the table follows the x axis
  double from = 0;
  double step = 0;
  int rows = 0;
};

struct LessonContents {
  EntryTexts fields;  // the two equation fields
  std::string x;
  std::string y;
  std::vector<LessonEntry> entries;  // in the order of the curve table
  // The axes, the next entry's color, the number format, the buttons and
  // the font, as a setup keeps them; its log mode is no part of a lesson.
  SetupContents setup;
  std::vector<LessonSlider> sliders;
  LessonTable table;
  bool grid = false;
  bool tangent = false;
  bool derivative = false;  // the next entry's derivative is drawn
  bool relations = false;   // the Relations switch, under which the entries are made
  Look look = Look::Program;
};

enum class LessonFault {
  None,
  NotALesson,  // no JSON object that names this format first (junk, a setup)
  Damaged,     // JSON cut short or wrong, a key of the wrong shape, nesting too deep
  TooLarge,    // the file or one of its texts is larger than any lesson's
  OutOfRange,  // a number no lesson holds (an axis beyond the float range, color 12)
};

struct LessonParse {
  LessonFault fault = LessonFault::None;
  // Keys this version does not know, or a later version, were skipped.
  bool newer = false;
};

// Whether the bytes begin as a lesson does: '{' and the format's name as the
// first key (what the file type of the package looks for too).
bool BeginsAsLesson(std::string_view bytes);

// The lesson as the file's bytes. The same contents give the same bytes
// on every system.
std::string LessonText(const LessonContents& contents);

// Reads a lesson's bytes into `contents`, which is changed only when the
// fault is None. A key that is missing keeps the value `contents` has.
LessonParse ReadLessonText(std::string_view bytes, LessonContents& contents);

}  // namespace plotvane
