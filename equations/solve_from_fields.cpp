#include "equations/solve_from_fields.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "equations/curve_kind.h"
#include "equations/root_finder.h"
#include "equations/typed_input.h"
#include "language/evaluator.h"
#include "language/math_functions.h"
#include "language/number_format.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

constexpr int kReadLength = 200;
constexpr int kMaxSolutions = 10;
constexpr int kScanSteps = 200;
constexpr double kToleranceFactor = 1e-9;

enum SolveString : int {
  kStrNoSolution = 805,
  kStrInfiniteSolutions = 807,
  kStrInTheInterval = 809,
  kStrMoreSolutions = 811,
  kStrSolutionsCaption = 812,
};

// Text `id` of the string table with its "%c" replaced by `letter`.
std::string StringWithLetter(int id, char letter) {
  const char* text = StringText(id);
  std::string s = text ? text : "";
  const std::size_t at = s.find("%c");
  if (at != std::string::npos) s.replace(at, 2, 1, letter);
  return s;
}

std::string StringOf(int id) {
  const char* text = StringText(id);
  return text ? text : "";
}

bool IsBlankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

bool IsBareNumberStart(char c) { return std::string_view("0123456789.,+-").find(c) != std::string_view::npos; }

bool IsLetter(char c) { return LetterIndex(static_cast<unsigned char>(c)) != kNotALetter; }

// The field read (F), the field answered (G), and the letters of both.
struct FieldRoles {
  int given = kXField;
  int answer = kYField;

  int GivenLetter() const { return given == kXField ? kLetterX : kLetterY; }
  int AnswerLetter() const { return given == kXField ? kLetterY : kLetterX; }
  char GivenChar() const { return given == kXField ? 'x' : 'y'; }
  char AnswerChar() const { return given == kXField ? 'y' : 'x'; }
  int MissingNumberError() const { return given == kXField ? kErrXNumberRequired : kErrYNumberRequired; }
  void Swap() { std::swap(given, answer); }
};

class FieldSolver {
 public:
  FieldSolver(Session& session, UserInterface& ui)
      : session_(session), lang_(session.language), eq_(session.equations), ui_(ui) {}

  void Run();

 private:
  bool ChooseField();
  double ReadGivenValue();
  void CutAtSecondEqualSign(int equalSign);
  void CutAtSeparatingComma(int equalSign);
  void WriteBack();
  [[noreturn]] void Raise(int code, int start, int end);
  void Solve(double v);
  void Evaluate(const Curve& curve);
  void FindSolutions(const Curve& curve, double v);
  void Classify(const Curve& curve);
  void Remember();
  void Fail(int code);
  std::string Format(double v) const {
    return FormatNumber(v, FormatKind::Result, session_.settings.numberFormat, session_.settings.axes);
  }
  InputField& Given() { return ui_.Field(roles_.given); }
  InputField& Answer() { return ui_.Field(roles_.answer); }
  double& MarkOf(int letter) { return letter == kLetterX ? eq_.mark.x : eq_.mark.y; }
  void RunWholeTable();

  Session& session_;
  LanguageState& lang_;
  EquationState& eq_;
  UserInterface& ui_;
  FieldRoles roles_;
  // The text being read, and where it starts in the field (leading blanks
  // that were skipped and not written back).
  std::string text_;
  int lead_ = 0;
  std::string box_;  // the "Solutions" message, shown last
};

void FieldSolver::Run() {
  ErrorState& error = lang_.error;
  error.code = 0;
  error.reportedCode = 0;
  error.field = kNoField;
  error.span.Clear();
  const int savedPosition = lang_.code.position;
  try {
    if (!ChooseField()) return;
    Solve(ReadGivenValue());
  } catch (const InputError& e) {
    lang_.code.position = savedPosition;
    Fail(e.code);
    return;
  }
  if (box_.empty()) return;
  // The graph (and what follows it) shows the new mark while the box is
  // up, not the point of the last click.
  ui_.InvalidateGraph();
  ui_.ShowMessage(box_, StringOf(kStrSolutionsCaption));
}

// The x field first, then the y field: the first that is modified and not blank.
bool FieldSolver::ChooseField() {
  for (const int f : {kXField, kYField}) {
    InputField& field = ui_.Field(f);
    if (!field.IsModified() || IsBlankText(field.Text())) continue;
    roles_.given = f;
    roles_.answer = f == kXField ? kYField : kXField;
    eq_.mark.kind = kMarkNone;
    const std::string typed = field.Text().substr(0, kReadLength);
    ui_.Field(kXField).SetModified(false);
    ui_.Field(kYField).SetModified(false);
    lead_ = static_cast<int>(typed.find_first_not_of(' '));
    text_ = typed.substr(lead_);
    return true;
  }
  return false;
}

void FieldSolver::WriteBack() {
  text_ = text_.substr(0, kFieldTextLimit);
  Given().SetText(text_);
  lead_ = 0;
}

void FieldSolver::Raise(int code, int start, int end) {
  lang_.error.span.Set(start, end);
  RaiseInputError(code);
}

// Letter, equal sign and the constant after it; returns the constant.
double FieldSolver::ReadGivenValue() {
  if (IsBareNumberStart(text_[0])) {
    // The letter and " = " go in front; a number that would lose its end
    // to make room is refused rather than read shorter.
    constexpr std::size_t kPrefixLength = 4;
    const int n = static_cast<int>(text_.size());
    if (n + static_cast<int>(kPrefixLength) > kFieldTextLimit) Raise(kErrNumberTooLong, 0, n);
    text_ = std::string(1, roles_.GivenChar()) + " = " + text_;
    WriteBack();
  }
  const int letter = LetterIndex(static_cast<unsigned char>(text_[0]));
  if (letter != kLetterX && letter != kLetterY) Raise(roles_.MissingNumberError(), 0, 1);
  if (letter != roles_.GivenLetter()) {
    // y typed into the x field, or x into the y field: the text goes where it belongs.
    Answer().SetText(text_.substr(0, kFieldTextLimit));
    Given().SetText(" ");
    roles_.Swap();
    text_ = text_.substr(0, kFieldTextLimit);
    lead_ = 0;
  }

  const int n = static_cast<int>(text_.size());
  if (n == 1) Raise(roles_.MissingNumberError(), 1, 2);
  int p = 1;
  while (p < n && text_[p] == ' ') ++p;
  if (p == n) Raise(roles_.MissingNumberError(), 1, 2);
  if (text_[p] != '=') Raise(kErrEqualSignExpected, p, p + 1);
  const int equalSign = p;
  if (equalSign == n - 1) Raise(roles_.MissingNumberError(), n, n + 1);

  CutAtSecondEqualSign(equalSign);
  CutAtSeparatingComma(equalSign);

  char copy[kReadLength + 2] = {};
  text_.copy(copy, text_.size());
  const int end = static_cast<int>(text_.size());
  const TypedConstant typed = CompileTypedConstant(lang_, copy, equalSign + 1, end);
  if (typed.result == kEmpty) Raise(roles_.MissingNumberError(), equalSign + 1, equalSign + 2);
  if (typed.result != kConstant) Raise(kErrNumberExpected, equalSign + 2, std::max(end, equalSign + 3));

  lang_.letters.values[roles_.GivenLetter()] = typed.value;
  MarkOf(roles_.GivenLetter()) = typed.value;
  return typed.value;
}

// "x = 3 = 4" and "x = 3, y = 5": only the first equation counts.
void FieldSolver::CutAtSecondEqualSign(int equalSign) {
  const std::size_t second = text_.find('=', equalSign + 1);
  if (second == std::string::npos) return;
  int k = static_cast<int>(second) - 1;
  while (k > equalSign && text_[k] == ' ') --k;
  text_.resize(k > equalSign && IsLetter(text_[k]) ? k : k + 1);
  WriteBack();
}

// A comma before a blank, or between a blank and a letter, separates; a
// decimal comma as in 3,5 stays.
void FieldSolver::CutAtSeparatingComma(int equalSign) {
  const int n = static_cast<int>(text_.size());
  for (int i = equalSign + 1; i + 1 < n; ++i) {
    if (text_[i] != ',') continue;
    const unsigned char next = static_cast<unsigned char>(text_[i + 1]);
    if (next == ' ' || (text_[i - 1] == ' ' && next > '9')) {
      text_.resize(i);
      WriteBack();
      return;
    }
  }
}

void FieldSolver::RunWholeTable() { RunStatements(lang_, WholeTableRun(eq_.curves).statements); }

void FieldSolver::Solve(double v) {
  const CurveTable& curves = eq_.curves;
  if (curves.count == 0) {
    Answer().SetText("");
    return;
  }
  RunWholeTable();
  std::optional<Curve> curve = CurrentCurve(eq_);
  if (!curve) {
    // The newest curve of the kind that answers directly, when there is one.
    const CurveKind direct = roles_.given == kXField ? CurveKind::FunctionOfX : CurveKind::FunctionOfY;
    curve = NewestCurve(lang_.results, kWholeTable, direct, OtherFunctionKind(direct));
  }
  if (!curve || curve->index < 0 || curve->index >= RulesOf(*curve).CountIn(lang_.results)) {
    Answer().SetText("");
    return;
  }
  if (RulesOf(*curve).ArgumentLetter() == roles_.GivenLetter()) {
    Evaluate(*curve);
  } else {
    FindSolutions(*curve, v);
  }
  if (eq_.mark.kind == kMarkCurvePoint) Classify(*curve);
}

// x given and a y-curve, or y given and an x-curve: the run just made has the answer.
void FieldSolver::Evaluate(const Curve& curve) {
  const double w = ValueIn(lang_.results, curve);
  Answer().SetText(std::string(1, roles_.AnswerChar()) + " = " + Format(w));
  // Where the curve has no value (a pole, cot(0)) there is no point to mark.
  eq_.mark.kind = std::isfinite(w) ? kMarkCurvePoint : kMarkNone;
  MarkOf(roles_.AnswerLetter()) = w;
  Remember();
  eq_.resultValues.Clear();
  eq_.resultValues.Add(eq_.mark.x);
  eq_.resultValues.Add(eq_.mark.y);
}

// y given and a y-curve, or x given and an x-curve: every place of the
// visible range where the curve reaches the value.
void FieldSolver::FindSolutions(const Curve& curve, double v) {
  const Axes& axes = session_.settings.axes;
  const CurveKindRules& rules = RulesOf(curve);
  const bool xSought = rules.ArgumentLetter() == kLetterX;
  const double from = xSought ? axes.xFrom : axes.yFrom;
  const double to = xSought ? axes.xTo : axes.yTo;
  const double otherRange = xSought ? static_cast<double>(axes.yTo) - axes.yFrom
                                    : static_cast<double>(axes.xTo) - axes.xFrom;
  const double step = (to - from) / kScanSteps;
  const double tol = otherRange * kToleranceFactor;
  if (!(step > 0) || !(tol > 0)) return;

  double out[kMaxSolutions + 2] = {};
  CurveFunction f(session_, rules.ValueFunction(), RunOf(eq_.curves, curve));
  const RootResult found = FindRoots(from, to, v, step, tol, out, kMaxSolutions, f);

  const char sought = roles_.AnswerChar();
  if (found == kInfiniteRoots) {
    Answer().SetText("");
    box_ = StringWithLetter(kStrInfiniteSolutions, roles_.GivenChar()) + Format(v) + StringOf(kStrInTheInterval) +
           Format(out[0]) + " < " + sought + " < " + Format(out[1]);
    return;
  }
  if (found == 0) {
    Answer().SetText(StringWithLetter(kStrNoSolution, sought));
    return;
  }
  const std::string first = std::string(1, sought) + " = " + Format(out[0]);
  Answer().SetText(first);
  const int shown = std::min<int>(found, kMaxSolutions);
  if (found > 1) {
    box_ = first;
    for (int i = 1; i < shown; ++i) box_ += "\r\n" + first.substr(0, 4) + Format(out[i]);
    if (found > kMaxSolutions) box_ += StringOf(kStrMoreSolutions);
  }
  eq_.mark.kind = kMarkCurvePoint;
  MarkOf(roles_.AnswerLetter()) = out[0];
  Remember();
  eq_.resultValues.Clear();
  if (shown == 1) {
    eq_.resultValues.Add(eq_.mark.x);
    eq_.resultValues.Add(eq_.mark.y);
  } else {
    for (int i = 0; i < shown; ++i) eq_.resultValues.Add(out[i]);
  }
}

// The letter y holds the point's y and counts as remembered, as after a
// calculation with one result.
void FieldSolver::Remember() {
  lang_.letters.values[kLetterY] = eq_.mark.y;
  lang_.letters.flags[kLetterY] = kFlagRemembered;
}

// Red where another curve passes through the point too, blue on an axis.
void FieldSolver::Classify(const Curve& curve) {
  const Axes& axes = session_.settings.axes;
  const StatementResults& results = lang_.results;
  PointMark& mark = eq_.mark;
  lang_.letters.values[kLetterX] = mark.x;
  RunWholeTable();
  for (const CurveKind kind : kCurveKinds) {
    const CurveKindRules& rules = RulesOf(kind);
    const double at = rules.ValueOf({mark.x, mark.y});
    for (int i = 0; i < rules.CountIn(results); ++i) {
      if (Curve{kind, kWholeTable, i} == curve) continue;
      const double w = rules.ValueIn(results, i);
      const ValueClass where = rules.ValueLetter() == kLetterY ? ClassifyY(w, axes) : ClassifyX(w, axes);
      if (w == at && !IsSpecial(where)) {
        mark.kind = kMarkIntersection;
        return;
      }
    }
  }
  if (mark.x * mark.y == 0) mark.kind = kMarkAxisPoint;
}

void FieldSolver::Fail(int code) {
  ErrorState& error = lang_.error;
  ErrorSpan& span = error.span;
  error.code = code;
  error.field = roles_.given;
  if (span.HasStart()) {
    span.start += lead_;
    span.end += lead_;
  }
  MarkMissingSignPlace(Given(), code, span);
  eq_.mark.kind = kMarkNone;
  ReportInputError(ui_, error, code);
}

}  // namespace

void SolveFromFields(Session& session, UserInterface& ui) { FieldSolver(session, ui).Run(); }

}  // namespace plotvane
