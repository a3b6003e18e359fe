#include "app/logic/slider_operations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/logic/lesson_fields.h"
#include "equations/curve_kind.h"
#include "equations/number_definitions.h"
#include "equations/shortest_decimal.h"
#include "equations/trace_mark.h"
#include "graph/axes.h"
#include "resources/lesson_texts.h"

namespace plotvane {
namespace {

constexpr double kDefaultLimit = 10;
constexpr double kDefaultStep = 0.1;
constexpr int kDefaultRangeSteps = 100;
// The largest value whose range the axes' rounding to single precision
// (twice the value, then up to a round limit) still holds.
constexpr double kLargestRoundedLimit = std::numeric_limits<float>::max() / 8;
// A position's value is the shortest decimal within this part of a step.
constexpr double kPositionTolerance = 1e-6;
// Step counts this close to a whole number are that number.
constexpr double kWholeSteps = 1e-9;

int PositionOf(const SliderRange& range, int last, double value) {
  const double steps = std::round((value - range.from) / range.step);
  if (!(steps > 0)) return 0;
  return steps >= last ? last : static_cast<int>(steps);
}

Slider MakeSlider(const NumberDefinition& d, int field, const SliderRange& range) {
  Slider s;
  s.letter = d.letter;
  s.field = field;
  s.start = d.start;
  s.end = d.end;
  s.value = d.value;
  s.range = range;
  s.lastPosition = LastSliderPosition(range);
  s.position = PositionOf(range, s.lastPosition, d.value);
  return s;
}

// A picked point before a slider move: the curve and the place on it.
struct KeptPick {
  std::optional<Curve> curve;
  double argument = 0;
};

KeptPick KeepPick(const EquationState& eq) {
  const std::optional<Curve> curve = CurrentCurve(eq);
  if (eq.mark.kind == kMarkNone || !curve) return {};
  return {curve, RulesOf(*curve).ArgumentOf({eq.mark.x, eq.mark.y})};
}

// The point comes back on the same curve at the same argument, when the
// curve is still there and defined there.
void RestorePick(Session& session, UserInterface& ui, const KeptPick& kept) {
  EquationState& eq = session.equations;
  if (!kept.curve || eq.curves.count == 0) return;
  SetCurrentCurve(eq, kept.curve);
  if (!MarkCurveAt(session, ui, kept.argument)) SetCurrentCurve(eq, std::nullopt);
  SelectEntry(session);
}

// Enter after a slider's write, the picked point kept on its curve. A
// step of a drag or of Play: the drag's own input and the keys typed into
// another field meanwhile must arrive.
bool EnterKeepingPick(Session& session, UserInterface& ui) {
  const KeptPick kept = KeepPick(session.equations);
  ui.CloseErrorWindow();
  ui.SetBusyKeepingInput(true);
  ProcessEnter(session, ui);
  const bool ok = !session.language.error.Pending();
  if (ok) RestorePick(session, ui, kept);
  ui.InvalidateGraph();
  ui.SetBusyKeepingInput(false);
  return ok;
}

}  // namespace

int SliderRangeError(const SliderRange& r, int& control) {
  control = kSliderTo;
  if (!(r.from < r.to)) return kErrRangeOrder;
  control = kSliderStep;
  if (!(r.step > 0)) return kErrStepNotPositive;
  if (!((r.to - r.from) / r.step < kMaxSliderPositions - 1 + kWholeSteps)) return kErrTooManyPositions;
  return 0;
}

// The pointer is into this list's own entries: it must not outlive the list, and must be found
// again after the list is assigned.
const Slider* SliderList::Find(int letter) const {
  for (int i = 0; i < count; ++i) {
    if (entries[i].letter == letter) return &entries[i];
  }
  return nullptr;
}

SliderRange DefaultSliderRange(double value) {
  if (value >= -kDefaultLimit && value <= kDefaultLimit) return {-kDefaultLimit, kDefaultLimit, kDefaultStep};
  if (!(std::fabs(value) <= kLargestRoundedLimit)) {
    // Beyond the axes' single precision: from 0 to twice the value in
    // doubles, or to the value itself where twice is too large.
    const double end = std::isfinite(2 * value) ? 2 * value : value;
    if (!std::isfinite(end)) return {-kDefaultLimit, kDefaultLimit, kDefaultStep};
    const double from = std::min(0.0, end), to = std::max(0.0, end);
    return {from, to, (to - from) / kDefaultRangeSteps};
  }
  float from = static_cast<float>(std::min(0.0, 2 * value));
  float to = static_cast<float>(std::max(0.0, 2 * value));
  float step = 0;
  NormalizeAxis(from, to, step);
  return {from, to, (static_cast<double>(to) - from) / kDefaultRangeSteps};
}

int LastSliderPosition(const SliderRange& range) {
  const double steps = (range.to - range.from) / range.step;
  if (!(steps > 0)) return 0;
  // In doubles 0.3 / 0.1 falls just below 3, and floor alone would lose the last place; the small
  // addition gives 3. A true fraction such as 2.5 still gives 2.
  return static_cast<int>(std::min<double>(std::floor(steps + kWholeSteps), kMaxSliderPositions - 1));
}

double SliderValueAt(const SliderRange& range, int position) {
  const double v = range.from + position * range.step;
  // A step of 0.1 allows 1e-7 either way, little beside the half step at which PositionOf would
  // choose a neighbour.
  const double near = range.step * kPositionTolerance;
  return ShortestDecimalWithin(v - near, v + near);
}

SliderList FindSliders(const SlidersState& sliders, UserInterface& ui) {
  SliderList list;
  NumberDefinitions found;
  for (const int field : {kEquationField1, kEquationField2}) {
    // Both fields add to the same list of definitions; the count before the second search tells
    // which entries belong to which field.
    const int before = found.count;
    FindNumberDefinitions(ui.Field(field).Text(), found);
    for (int i = before; i < found.count; ++i) {
      const NumberDefinition& d = found.entries[i];
      const SliderRange range = sliders.ranged[d.letter] ? sliders.ranges[d.letter] : DefaultSliderRange(d.value);
      list.entries[list.count++] = MakeSlider(d, field, range);
    }
  }
  return list;
}

SliderList ListSliders(ProgramState& state, UserInterface& ui) {
  SlidersState& sliders = state.lessons.sliders;
  const SliderList list = FindSliders(sliders, ui);
  std::array<bool, kLetterCount> listed{};
  for (int i = 0; i < list.count; ++i) {
    const Slider& s = list.entries[i];
    listed[s.letter] = true;
    sliders.ranges[s.letter] = s.range;
  }
  // A letter that left loses its mark here, so when it returns it gets a default range from its
  // new value, not its old range.
  sliders.ranged = listed;
  if (sliders.playing != kNotALetter && !listed[sliders.playing]) sliders.playing = kNotALetter;
  return list;
}

bool MoveSlider(ProgramState& state, UserInterface& ui, int letter, double value) {
  SliderList list = ListSliders(state, ui);
  const Slider* slider = list.Find(letter);
  if (!slider || !std::isfinite(value)) return false;
  Session& session = state.session;
  SlidersState& sliders = state.lessons.sliders;
  // The last move's write of this letter, untouched since, is taken back:
  // one undo of the field then brings back what was typed, however long
  // the drag. The write of another letter stays: its value was set.
  std::vector<SliderWrite>& writes = sliders.writes;
  const bool takeBack = !writes.empty() && writes.back().field == slider->field && writes.back().letter == letter &&
                        ui.Field(slider->field).Text() == writes.back().after;
  if (takeBack) writes.pop_back();  // before the undo below, which is ours, not the user's
  const bool undone = takeBack && ui.Field(slider->field).UndoLastChange();
  if (undone) {
    list = FindSliders(sliders, ui);
    slider = list.Find(letter);
    if (!slider) return false;
  }
  InputField& field = ui.Field(slider->field);
  const std::string number = PlainNumberText(value, session.settings.numberFormat.pointSeparator == 0);
  const std::string text = field.Text();
  const bool same = text.substr(slider->start, slider->end - slider->start) == number;
  if (same && !undone) return true;
  ErrorState& error = session.language.error;
  if (text.size() - (slider->end - slider->start) + number.size() > static_cast<std::size_t>(kFieldTextLimit)) {
    error.field = slider->field;
    error.span.Set(slider->start, slider->end);
    ReportInputError(ui, error, kErrNumberTooLong);
    return false;
  }
  // Replaced as typing would, so the field's undo brings the old number
  // back. Back at the typed text, nothing of ours is left to take back.
  if (!same) {
    field.SetSelection(slider->start, slider->end);
    field.ReplaceSelection(number);
    if (writes.size() >= kKeptSliderWrites) writes.erase(writes.begin());
    writes.push_back({slider->field, letter, text, field.Text()});
  }
  field.SetModified(true);
  return EnterKeepingPick(session, ui);
}

bool FollowSliderUndo(ProgramState& state, UserInterface& ui, int field) {
  std::vector<SliderWrite>& writes = state.lessons.sliders.writes;
  if (writes.empty() || writes.back().field != field) return false;
  const std::string text = ui.Field(field).Text();
  if (text == writes.back().after || text != writes.back().before) return false;
  writes.pop_back();
  ui.Field(field).SetModified(true);
  EnterKeepingPick(state.session, ui);
  return true;
}

bool MoveSliderTo(ProgramState& state, UserInterface& ui, int letter, int position) {
  const SliderList list = ListSliders(state, ui);
  const Slider* slider = list.Find(letter);
  if (!slider) return false;
  // Positions beyond either end stop at From or at the last place.
  return MoveSlider(state, ui, letter, SliderValueAt(slider->range, std::clamp(position, 0, slider->lastPosition)));
}

void WriteSliderFields(const ProgramState& state, const Slider& slider, const SliderFields& fields) {
  const Settings& settings = state.session.settings;
  const double values[kSliderControls] = {slider.value, slider.range.from, slider.range.to, slider.range.step};
  for (int c = 0; c < kSliderControls; ++c) {
    // An unchanged text stays as it is, with its selection: the field may
    // be the one the user is about to type into.
    const std::string text = LessonNumberText(settings, values[c]);
    if (fields[c]->Text() != text) fields[c]->SetText(text);
    fields[c]->SetModified(false);
  }
}

bool EnterSliderFields(ProgramState& state, UserInterface& ui, int letter, const SliderFields& fields) {
  Session& session = state.session;
  if (Recompute(session, ui)) return false;
  const SliderList list = ListSliders(state, ui);
  const Slider* slider = list.Find(letter);
  if (!slider) return false;
  state.lessons.marker = {};
  double read[kSliderControls] = {slider->value, slider->range.from, slider->range.to, slider->range.step};
  bool typed[kSliderControls] = {};
  int c = 0;
  try {
    for (; c < kSliderControls; ++c) {
      if (fields[c]->IsModified()) typed[c] = ReadConstantField(session.language, *fields[c], read[c]);
    }
  } catch (const InputError& e) {
    ReportLessonFieldError(state, ui, kSlidersWindow, letter, c, *fields[c], e.code);
    return false;
  }
  const SliderRange range{read[kSliderFrom], read[kSliderTo], read[kSliderStep]};
  int control = 0;
  if (const int code = SliderRangeError(range, control)) {
    // The field the user typed into, of the two a wrong order is about.
    if (code == kErrRangeOrder && typed[kSliderFrom] && !typed[kSliderTo]) control = kSliderFrom;
    ReportLessonFieldError(state, ui, kSlidersWindow, letter, control, *fields[control], code);
    return false;
  }
  const double value = read[kSliderValue];
  if (typed[kSliderValue] && !(value >= range.from && value <= range.to)) {
    ReportLessonFieldError(state, ui, kSlidersWindow, letter, kSliderValue, *fields[kSliderValue],
                           kErrValueOutsideRange);
    return false;
  }
  state.lessons.sliders.ranges[letter] = range;
  bool moved = true;
  if (typed[kSliderValue]) moved = MoveSlider(state, ui, letter, read[kSliderValue]);
  const SliderList now = ListSliders(state, ui);
  if (const Slider* shown = now.Find(letter)) WriteSliderFields(state, *shown, fields);
  return moved;
}

bool StartPlay(ProgramState& state, UserInterface& ui, int letter) {
  const SliderList list = ListSliders(state, ui);
  const Slider* slider = list.Find(letter);
  if (!slider || slider->lastPosition == 0) return false;
  SlidersState& sliders = state.lessons.sliders;
  sliders.playing = letter;
  sliders.playPosition = slider->position;
  // From the last position Play can only go down, so it starts backwards there.
  sliders.playDirection = slider->position >= slider->lastPosition ? -1 : 1;
  return true;
}

bool PlayFrame(ProgramState& state, UserInterface& ui) {
  SlidersState& sliders = state.lessons.sliders;
  const int letter = sliders.playing;
  if (letter == kNotALetter) return false;
  const SliderList list = ListSliders(state, ui);
  const Slider* slider = list.Find(letter);
  if (!slider) return false;  // the letter left: ListSliders has stopped Play
  int next = sliders.playPosition + sliders.playDirection;
  // With 200 as the last position, 201 turns the direction and gives 199, so each end shows for
  // one frame. If the range has shrunk since, the clamp below brings the position back inside.
  if (next > slider->lastPosition || next < 0) {
    sliders.playDirection = -sliders.playDirection;
    next = sliders.playPosition + sliders.playDirection;
  }
  sliders.playPosition = std::clamp(next, 0, slider->lastPosition);
  if (!MoveSliderTo(state, ui, letter, sliders.playPosition)) {
    StopPlay(state);
    return false;
  }
  // Asked again, because the move lists the sliders and that can stop Play.
  return sliders.playing != kNotALetter;
}

void StopPlay(ProgramState& state) { state.lessons.sliders.playing = kNotALetter; }

bool IsPlaying(const ProgramState& state) { return state.lessons.sliders.playing != kNotALetter; }

}  // namespace plotvane
