// What the Sliders window does: one slider for every letter the equation
// fields give a plain number. Moving one writes the number into the field
// and recomputes as Enter does; From, To and Step set its range; Play moves
// it back and forth. The window and the terminal calculator only turn
// drags, clicks and keys into these calls.
#pragma once

#include <array>

#include "app/logic/program_state.h"

namespace plotvane {

struct Slider {
  int letter = kNotALetter;
  int field = kEquationField1;  // the equation field that defines it
  int start = 0;                // the number in that field's text: [start, end)
  int end = 0;
  double value = 0;
  SliderRange range;
  int lastPosition = 0;  // the position of To (or just below it); From is 0
  int position = 0;      // where the value stands, within 0 .. lastPosition
};

struct SliderList {
  std::array<Slider, kLetterCount> entries{};
  int count = 0;

  const Slider* Find(int letter) const;
};

// The sliders of the equation fields' texts as they are now, field 1 first:
// known letters with their range, new ones with the default range.
SliderList FindSliders(const SlidersState& sliders, UserInterface& ui);

// FindSliders, and the state learns the list: a letter met for the first
// time keeps its default range, a letter no longer defined by a number is
// forgotten (it leaves the window), and Play stops when its letter left.
SliderList ListSliders(ProgramState& state, UserInterface& ui);

// -10 .. 10 in steps of 0.1 for a value in that range; otherwise a range
// normalized as an axis is, from 0 to twice the value, in a hundredth of it.
SliderRange DefaultSliderRange(double value);

// Whether the range is usable: 0, or its error (30, 31, 36) with the
// control it is about in `control`.
int SliderRangeError(const SliderRange& r, int& control);

// The slider's last position: From + lastPosition * Step is the last place
// at or below To.
int LastSliderPosition(const SliderRange& range);
// The value at a position: From + position * Step, as the shortest decimal
// that close, so that steps of 0.1 give 0.3 and not 0.30000000000000004.
double SliderValueAt(const SliderRange& range, int position);

// Writes `value` into the letter's equation field in place of its number
// (the shortest text that reads back as the value, with the decimal sign of
// the number format) and recomputes as Enter does. A picked point stays on
// its curve at its x. False when the letter has no slider, the text would
// not fit the field (error 29 on the number), or the Enter ended in an error.
bool MoveSlider(ProgramState& state, UserInterface& ui, int letter, double value);
// The slider dragged to `position`.
bool MoveSliderTo(ProgramState& state, UserInterface& ui, int letter, int position);

// The text of equation field `field` changed: where that took the last
// slider write back (the field's undo: it holds again what the write
// replaced), the letters, the graph and the sliders follow at once, as
// they followed the write. Returns whether it recomputed.
bool FollowSliderUndo(ProgramState& state, UserInterface& ui, int field);

// One row of the window: its value, From, To and Step fields.
using SliderFields = std::array<InputField*, kSliderControls>;

// The row's fields as the letter's slider is now, in the number format;
// their modified marks cleared. A field that shows its text already is
// left alone (its selection too).
void WriteSliderFields(const ProgramState& state, const Slider& slider, const SliderFields& fields);

// Enter in one of the row's fields: the modified ones read as constants
// (an empty one is written again). From at or above To (error 30), a step
// of 0 or below (31) or more than kMaxSliderPositions places (36), or a
// text that is no constant (38), or a value below From or above To (45)
// is the Sliders window's error, with the text marked, and changes nothing. A new value then moves the slider.
// Returns false after an error.
bool EnterSliderFields(ProgramState& state, UserInterface& ui, int letter, const SliderFields& fields);

// Play: the letter moves a step each frame from where it stands to To,
// back to From, and on, until StopPlay. Each frame goes as a slider move;
// an error there stops Play. PlayFrame returns whether Play goes on.
bool StartPlay(ProgramState& state, UserInterface& ui, int letter);
bool PlayFrame(ProgramState& state, UserInterface& ui);
void StopPlay(ProgramState& state);
bool IsPlaying(const ProgramState& state);

// Play runs about 20 frames a second.
constexpr int kPlayFrameMilliseconds = 50;

}  // namespace plotvane
