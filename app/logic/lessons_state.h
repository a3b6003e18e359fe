// What the Sliders and Table windows keep for the whole run: each slider's
// range, the letter Play moves, the table's first x, step and rows, and the
// field that shows the marker of their last error.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "language/input_errors.h"
#include "language/letters.h"

namespace plotvane {

// A slider stops at no more places than this between From and To.
constexpr int kMaxSliderPositions = 10000;
constexpr int kMaxTableRows = 100000;

struct SliderRange {
  double from = -10;
  double to = 10;
  double step = 0.1;
};

// The fields of one slider's row, in this order.
enum SliderControl : int { kSliderValue = 0, kSliderFrom = 1, kSliderTo = 2, kSliderStep = 3, kSliderControls = 4 };
// The fields of the Table window.
enum TableControl : int { kTableFrom = 0, kTableStep = 1, kTableRows = 2, kTableControls = 3 };

// One slider move's write into an equation field: the field, the letter,
// its text before and after.
struct SliderWrite {
  int field = 0;
  int letter = kNotALetter;
  std::string before;
  std::string after;
};
// The writes kept for the field's undo to be followed.
constexpr std::size_t kKeptSliderWrites = 100;

struct SlidersState {
  std::array<SliderRange, kLetterCount> ranges{};
  std::array<bool, kLetterCount> ranged{};  // the letter has a slider, and its range is in `ranges`
  int playing = kNotALetter;                 // the letter Play moves
  int playPosition = 0;
  int playDirection = 1;
  // The slider writes still in the equation fields, the last at the back:
  // a move of the same letter that finds its field as the last write left
  // it takes that write back first, so that the field's undo steps over
  // all moves of one letter to the typed text at once (a move of another
  // letter keeps it); an undo of the field that brings back what a write
  // replaced takes it off, and the letters follow the field.
  std::vector<SliderWrite> writes;
};

struct TableState {
  bool chosen = false;  // false: From and Step follow the x axis, Rows cover it
  double from = 0;
  double step = 0;
  int rows = 0;
};

// The field of a Sliders or Table window that shows the marker of the last
// error there: its window, the letter of its slider row, its control.
struct LessonMarker {
  int window = 0;  // kSlidersWindow or kTableWindow, 0 for none
  int letter = kNotALetter;
  int control = -1;
  ErrorSpan span;
};

struct LessonsState {
  SlidersState sliders;
  TableState table;
  LessonMarker marker;
};

}  // namespace plotvane
