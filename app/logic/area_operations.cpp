/*
 * Works from a single range of the argument, which feeds the two fields, the shading on the graph
 * and the measured integral and area. Until a pair has been entered successfully, the range is
 * derived from the axes at each call and so follows them; afterwards state.area holds it. The
 * graph shades its own copy, state.graph.area, which has to be set on opening and on entry and
 * emptied on closing. The window's text and the JSON both rest on MeasureArea.
 */
#include "app/logic/area_operations.h"

#include <cmath>

#include "app/logic/json_writer.h"
#include "app/logic/lesson_fields.h"
#include "app/logic/tool_windows.h"
#include "language/input_errors.h"
#include "language/windows1252.h"
#include "resources/calculus_texts.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

// The argument's axis of the curve the window measures: x unless it is an x-curve.
GraphArea AxisRange(ProgramState& state) {
  const Axes& a = state.session.settings.axes;
  // Without a curve this is empty and the x range is taken, so callers get a range in either case.
  const std::optional<AreaCurves> curves = AreaCurvesOfSelectedEntry(state.session);
  const bool ofY = curves && RulesOf(curves->curve).ArgumentLetter() == kLetterY;
  return ofY ? GraphArea{true, a.yFrom, a.yTo} : GraphArea{true, a.xFrom, a.xTo};
}

}  // namespace

const char* const kAreaControlNames[kAreaControls] = {"from", "to"};

GraphArea CurrentAreaRange(ProgramState& state) {
  return state.areaChosen ? state.area : AxisRange(state);
}

void WriteAreaFields(ProgramState& state, const AreaFields& fields) {
  const GraphArea range = CurrentAreaRange(state);
  const double values[kAreaControls] = {range.from, range.to};
  for (int c = 0; c < kAreaControls; ++c) {
    fields[c]->SetText(LessonNumberText(state.session.settings, values[c]));
    // With the mark cleared, the next Enter keeps the stored double instead of reading back the
    // formatted text, which may show fewer digits.
    fields[c]->SetModified(false);
  }
}

bool EnterAreaFields(ProgramState& state, UserInterface& ui, const AreaFields& fields) {
  Session& session = state.session;
  // Comes before any change to the range or the marker, so a pending input error leaves both as
  // they were.
  if (Recompute(session, ui)) return false;
  state.lessons.marker = {};
  const GraphArea range = CurrentAreaRange(state);
  // Starts from the current range, so a field the user left alone keeps its full value: with 0 to
  // 3 and just To changed to 5, the result is 0 to 5.
  double read[kAreaControls] = {range.from, range.to};
  // Declared outside the try so that the handler still knows which field failed.
  int c = 0;
  try {
    for (; c < kAreaControls; ++c) {
      if (fields[c]->IsModified()) ReadConstantField(session.language, *fields[c], read[c]);
      if (!std::isfinite(read[c])) RaiseInputError(kErrAxisNumberExpected);
    }
  } catch (const InputError& e) {
    ReportLessonFieldError(state, ui, kAreaWindow, kNotALetter, c, *fields[c], e.code);
    return false;
  }
  // Equal ends are refused too: From 2 and To 2 is an error, reported at the From field.
  if (!(read[kAreaFrom] < read[kAreaTo])) {
    ReportLessonFieldError(state, ui, kAreaWindow, kNotALetter, kAreaFrom, *fields[kAreaFrom], kErrAreaRangeOrder);
    return false;
  }
  // Reached after both checks, so a chosen range is finite and has From below To.
  state.areaChosen = true;
  state.area = {true, read[kAreaFrom], read[kAreaTo]};
  state.graph.area = state.area;
  WriteAreaFields(state, fields);
  ui.InvalidateGraph();
  return true;
}

void AreaWindowOpened(ProgramState& state) { state.graph.area = CurrentAreaRange(state); }

void AreaWindowClosed(ProgramState& state) { state.graph.area = GraphArea{}; }

AreaMeasure MeasureArea(ProgramState& state) {
  AreaMeasure measure{CurrentAreaRange(state), std::nullopt};
  const std::optional<AreaCurves> curves = AreaCurvesOfSelectedEntry(state.session);
  if (curves) measure.result = AreaOf(state.session, curves->curve, curves->second, measure.range.from, measure.range.to);
  return measure;
}

std::string AreaWindowText(ProgramState& state) {
  const AreaMeasure measure = MeasureArea(state);
  if (!measure.result) {
    // A std::string must not be built from a null pointer, so a missing text becomes an empty one.
    const char* none = StringText(kStrAreaNoCurve);
    return none ? none : "";
  }
  return AreaText(*measure.result, state.session.settings);
}

std::string AreaJson(ProgramState& state) {
  if (!IsToolWindowOpen(state, kAreaWindow)) return "";
  const AreaMeasure measure = MeasureArea(state);
  // Without a curve or a found area, "area" is a string instead of an object, so a reader of the
  // JSON has to accept both.
  if (!measure.result || measure.result->outcome != AreaOutcome::Found) {
    return ", \"area\": " + JsonString(Utf8FromWindows1252(AreaWindowText(state)));
  }
  return ", \"area\": {\"from\": " + JsonNumber(measure.range.from) + ", \"to\": " + JsonNumber(measure.range.to) +
         ", \"integral\": " + JsonNumber(measure.result->integral) + ", \"area\": " +
         JsonNumber(measure.result->area) + "}";
}

}  // namespace plotvane
