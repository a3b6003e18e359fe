/*
 * Moves axis limits between the window's text fields and the session's axes, and computes new ones
 * from arrow steps or sampled curves. Enter, the arrows, Auto and Close first recompute the
 * equations and stop if that returns true, then read the modified fields; Regret skips the
 * reading. Changes end in ShowAxes, which normalizes the axes before rewriting the fields, while
 * Close only normalizes and repaints.
 */
#include "graph/axes_operations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "equations/curve_kind.h"
#include "equations/typed_input.h"
#include "language/evaluator.h"
#include "language/math_functions.h"
#include "language/statement_batch.h"
#include "language/number_format.h"

namespace plotvane {
namespace {

constexpr int kAutoSamples = 51;

FormatKind LabelKind(int i) { return i < 2 ? FormatKind::XAxisLabel : FormatKind::YAxisLabel; }

// The axes are copied because AxisLimit hands out a writable reference. Clearing the modified mark
// keeps ReadAxisFields from compiling this formatted text and storing it over the limit it was
// made from.
void WriteField(InputField& field, const Settings& settings, int i) {
  Axes axes = settings.axes;
  field.SetText(FormatNumber(AxisLimit(axes, i), LabelKind(i), settings.numberFormat, settings.axes));
  field.SetModified(false);
}

// Compiles one field's text as a constant. Returns false when the limit
// makes the axes unusable (the caller then puts all of them back).
bool ReadOneField(Session& session, InputField& field, int i) {
  LanguageState& language = session.language;
  Axes& axes = session.settings.axes;
  std::string text = field.Text().substr(0, kAxisFieldTextLength - 1);
  const int length = static_cast<int>(text.size());
  std::vector<char> copy(text.begin(), text.end());
  // The compiler needs a terminating zero and may change its input, so it gets this copy and not
  // the field's own text.
  copy.push_back('\0');
  const TypedConstant typed = CompileTypedConstant(language, copy.data(), 0, length);
  if (typed.result == kEmpty) {
    WriteField(field, session.settings, i);
    return true;
  }
  if (typed.result != kConstant) {
    // The whole text that was read is marked; the error raised next ends up in the catch of
    // ReadAxisFields.
    language.error.span.Set(0, length);
    RaiseInputError(kErrAxisNumberExpected);
  }
  // Narrowed first, so that the check sees the very value the axes would store.
  const float limit = static_cast<float>(typed.value);
  if (IsSpecial(ClassifyX(limit, axes))) return false;
  AxisLimit(axes, i) = limit;
  return true;
}

// Marks the error in field i as the main window marks its fields, and
// reports it as the Axes window's.
void ReportFieldError(AxesWindowState& window, Session& session, UserInterface& ui, InputField& field, int i,
                      int code) {
  window.markedLimit = i;
  window.marker = MarkToolFieldError(session.language.error, field, code);
  ReportInputError(ui, session.language.error, code, nullptr, kAxesWindow);
}

// The smallest and largest value of each of the 51 runs over the sampled
// axis, each kept when it is finite.
struct SampledExtremes {
  std::vector<double> minima;
  std::vector<double> maxima;
};

// The statements of the whole table must just have run: their counts are
// those of every sample. The 51 runs are one batch over the argument of the
// curves of `kind`.
SampledExtremes SampleCurves(Session& session, CurveKind kind, double from, double to) {
  LanguageState& language = session.language;
  const CurveTable& curves = session.equations.curves;
  StatementResults& results = language.results;
  const Axes& axes = session.settings.axes;
  SampledExtremes out;
  // 51 samples span 50 gaps: from -5 to 5 they lie 0.2 apart.
  const double d = (to - from) / (kAutoSamples - 1);
  std::array<double, kAutoSamples> arguments;
  double v = from;
  for (int k = 0; k < kAutoSamples; ++k, v += d) arguments[k] = v;
  const CurveKindRules& rules = RulesOf(kind);
  const int count = rules.CountIn(results);
  std::vector<double> sampled(static_cast<std::size_t>(kAutoSamples) * count);
  language.programs.Find(language.code, curves.start[0], curves.End(), rules.BatchOver(), count)
      ->Run(language.letters, results, arguments.data(), kAutoSamples, sampled.data());
  if (count == 0) return out;
  for (int k = 0; k < kAutoSamples; ++k) {
    // The batch stores its values sample by sample, so those of sample k start at k * count.
    const double* values = sampled.data() + static_cast<std::size_t>(k) * count;
    double low = values[0], high = values[0];
    for (int j = 1; j < count; ++j) {
      const double w = values[j];
      if (!(w >= low)) low = w;  // a value that is not a number replaces it too
      if (w > high) high = w;
    }
    // The two lists are filtered separately: they can differ in length, and their indices no
    // longer tell the sample.
    if (!IsSpecial(ClassifyY(low, axes))) out.minima.push_back(low);
    if (!IsSpecial(ClassifyY(high, axes))) out.maxima.push_back(high);
  }
  return out;
}

}  // namespace

float& AxisLimit(Axes& axes, int i) {
  switch (i) {
    case 0: return axes.xFrom;
    case 1: return axes.xTo;
    case 2: return axes.yFrom;
    default: return axes.yTo;
  }
}

void WriteAxisFields(const Settings& settings, const AxisLimitFields& fields) {
  for (int i = 0; i < kAxisLimitCount; ++i) WriteField(*fields[i], settings, i);
}

void ShowAxes(Session& session, UserInterface& ui, const AxisLimitFields& fields) {
  NormalizeAxes(session.settings.axes);
  WriteAxisFields(session.settings, fields);
  ui.InvalidateGraph();
}

bool ReadAxisFields(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields) {
  LanguageState& language = session.language;
  language.error.span.Clear();
  language.error.field = kNoField;
  window.markedLimit = -1;
  Axes& axes = session.settings.axes;
  const Axes before = axes;
  // Declared outside the try so that the handler still knows which field raised the error.
  int i = 0;
  try {
    bool usable = true;
    for (; i < kAxisLimitCount && usable; ++i) {
      if (fields[i]->IsModified()) usable = ReadOneField(session, *fields[i], i);
    }
    if (!usable) {
      // A refused limit is no input error: the old axes return, the result is still true, and a
      // caller that goes on to ShowAxes replaces the refused text with the old limit.
      axes = before;
    } else if (!(axes.xTo > axes.xFrom && axes.yTo > axes.yFrom)) {
      axes = before;
    }
    NormalizeAxesOrRestore(axes, before);
    return true;
  } catch (const InputError& e) {
    ReportFieldError(window, session, ui, *fields[i], i, e.code);
    return false;
  }
}

void EnterAxisFields(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields) {
  if (Recompute(session, ui)) return;
  // After an error the fields are not rewritten, so the wrong text and its marker stay visible.
  if (ReadAxisFields(window, session, ui, fields)) ShowAxes(session, ui, fields);
}

bool StepAxisLimit(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields,
                   int i, int direction) {
  if (Recompute(session, ui)) return false;
  if (!ReadAxisFields(window, session, ui, fields)) return false;
  Axes& axes = session.settings.axes;
  const bool x = i < 2;
  float& from = x ? axes.xFrom : axes.yFrom;
  float& to = x ? axes.xTo : axes.yTo;
  float& step = x ? axes.xStep : axes.yStep;
  // With only one step between the limits, moving one inward would make them meet.
  if (!(to - from > step)) return false;
  ui.SetBusy(true);
  const Axes before = axes;
  float& limit = AxisLimit(axes, i);
  const float old = limit;
  // Normalizing may choose a new step and round outward: on -12 .. 12 with step 1, raising the
  // upper limit gives 13, the step becomes 2 and the limit 14.
  limit = limit + step * direction;
  NormalizeAxis(from, to, step);
  // If the limit ended where it began, 2.4 of the newly chosen steps are tried. While that step
  // holds, the rounding below makes this two whole steps inward or three outward.
  if (limit == old) limit = limit + step * 2.4f * direction;
  NormalizeAxesOrRestore(axes, before);
  ui.SetBusy(false);
  ShowAxes(session, ui, fields);
  return true;
}

void AutoScale(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields) {
  if (Recompute(session, ui)) return;
  if (!ReadAxisFields(window, session, ui, fields)) return;
  LanguageState& language = session.language;
  EquationState& equations = session.equations;
  Axes& axes = session.settings.axes;
  // This run supplies the statement counts that SampleCurves relies on.
  RunStatements(language, WholeTableRun(equations.curves).statements);
  // The y range fits the y-curves; without any, the x range the x-curves.
  const std::optional<Curve> fitted =
      NewestCurve(language.results, kWholeTable, CurveKind::FunctionOfX, CurveKind::FunctionOfY);
  if (!fitted) return;
  const bool fitY = fitted->kind == CurveKind::FunctionOfX;
  SampledExtremes s = fitY ? SampleCurves(session, fitted->kind, axes.xFrom, axes.xTo)
                           : SampleCurves(session, fitted->kind, axes.yFrom, axes.yTo);
  if (s.minima.size() < 2 || s.maxima.size() < 2) return;
  std::sort(s.minima.begin(), s.minima.end());
  std::sort(s.maxima.begin(), s.maxima.end());
  // The lowest tenth of the minima and the highest tenth of the maxima are
  // set aside, so that the values near a pole do not decide the range.
  double low = s.minima[s.minima.size() / 10];
  // With 51 maxima the index is 51 - 1 - 5 = 45, so the five largest are passed over.
  double high = s.maxima[s.maxima.size() - 1 - s.maxima.size() / 10];
  const double r = high - low;
  if (r > 0) {
    // An extreme set aside comes back if it lies less than twice the trimmed range away. For a
    // trimmed range 0 .. 10, a lowest value of -15 is taken back, while -500 stays out.
    if (low - s.minima.front() < 2 * r) low = s.minima.front();
    if (s.maxima.back() - high < 2 * r) high = s.maxima.back();
  } else {
    // The trimmed range is empty or reversed, so the full extremes are used.
    low = s.minima.front();
    high = s.maxima.back();
    if (!(high > low)) {  // the curves are constant
      // A constant 3 gives 0 .. 6 and a constant 0 gives -5 .. 5; high is set first because it
      // needs the old low.
      const double h = low != 0 ? std::fabs(low) : 5;
      high = low + h;
      low = low - h;
    }
  }
  const double sampledStep = fitY ? axes.xStep : axes.yStep;
  // A range over a million steps of the sampled axis, or a limit beyond 1e12 in size, leaves the
  // axes unchanged.
  if (high - low > 1e6 * sampledStep) return;
  if (std::fabs(low) > 1e12 || std::fabs(high) > 1e12) return;
  (fitY ? axes.yFrom : axes.xFrom) = static_cast<float>(low);
  (fitY ? axes.yTo : axes.xTo) = static_cast<float>(high);
  ShowAxes(session, ui, fields);
}

void RegretAxes(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields) {
  Recompute(session, ui);
  // Swapping, not copying, is what lets a second call undo the first. The fields are not read, so
  // text typed but not yet entered is overwritten by ShowAxes.
  std::swap(window.regret, session.settings.axes);
  ShowAxes(session, ui, fields);
}

bool CloseAxesWindow(AxesWindowState& window, Session& session, UserInterface& ui, const AxisLimitFields& fields) {
  if (Recompute(session, ui)) return false;
  if (!ReadAxisFields(window, session, ui, fields)) return false;
  NormalizeAxes(session.settings.axes);
  ui.InvalidateGraph();
  return true;
}

}  // namespace plotvane
