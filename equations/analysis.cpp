/*
 * Turns the text of the two equation fields into curve code or calculator results each time Enter
 * is pressed. ProcessEnter hands edited equations to a short-lived Analysis, which copies both
 * fields into one buffer, scans it for definitions, compiles it in repeated passes and then shows
 * values or adds an entry to the curve table. The stages share the session's letter flags, code
 * area, error span and y counters, so Run must reset these before the first scan and keep the
 * stages in order. Input errors are thrown from any stage and end in Fail, which restores the
 * letters and discards the new code.
 */
#include "equations/analysis.h"

#include <cfenv>
#include <cstring>
#include <optional>
#include <string>

#include "equations/analysis_log.h"
#include "equations/curve_kind.h"
#include "equations/definitions.h"
#include "equations/solve_from_fields.h"
#include "equations/syntax_precheck.h"
#include "equations/typed_input.h"
#include "language/number_format.h"

namespace plotvane {
namespace {

// Both working copies live in one buffer so that a marker position tells
// its field: equation field 1 at 0, equation field 2 at kCopy2.
constexpr int kCopyLength = 200;
// The extra byte holds the terminator of copy 1, so a full field 1 uses 0 to 200 and field 2
// begins at 201.
constexpr int kCopy2 = kCopyLength + 1;
constexpr int kBufferSize = 2 * (kCopyLength + 1);
// The passes end by themselves; this only guards against a loop.
constexpr int kMaxPasses = 500;

struct WorkingCopies {
  char text[kBufferSize + 1] = {};
  int start[2] = {0, kCopy2};
  int length[2] = {0, 0};

  // Text beyond kCopyLength is cut off; the field itself keeps it.
  void Read(int copy, const std::string& fieldText) {
    const int n = static_cast<int>(fieldText.size() < kCopyLength ? fieldText.size() : kCopyLength);
    std::memcpy(text + start[copy], fieldText.data(), n);
    text[start[copy] + n] = '\0';
    length[copy] = n;
  }
  int End(int copy) const { return start[copy] + length[copy]; }
  // Blanks the text but keeps its length, so End and all marker positions stay valid while a later
  // pass finds nothing left to compile.
  void Empty(int copy) { std::memset(text + start[copy], ' ', length[copy]); }
};

std::string FormatResult(double v, const Settings& settings) {
  return FormatNumber(v, FormatKind::Result, settings.numberFormat, settings.axes);
}

// The state of one Enter, used for a single Run. compiler_ is handed copies_.text and the address
// of definitions_, so both are declared before it, and the object must stay where it was built.
class Analysis {
 public:
  Analysis(Session& session, UserInterface& ui)
      : session_(session),
        lang_(session.language),
        eq_(session.equations),
        letters_(session.language.letters),
        flags_(session.language.letters.flags.data()),
        results_(session.language.results),
        span_(session.language.error.span),
        definitions_(session.language.results, session.equations.yAssignCount),
        compiler_(CompileContext{copies_.text, session.language.code, session.language.letters,
                                 session.language.error.span, session.language.mode, &definitions_}),
        ui_(ui),
        log_(session, ui) {}

  void Run();

 private:
  void PreScanDefinitions();
  void Passes();
  void CompileBareExpression(int copy, int piece, CompileResult& result);
  [[noreturn]] void RaiseUnrememberedY();
  void ReplaceByConstantY(int piece, double v);
  void Results();
  void ShowCalculatorLetters();
  void ShowConstantYResults();
  void Fail(int code);
  // Every result text goes into its field through here, and so into the log.
  void ShowResult(int field, const std::string& text);

  Session& session_;
  LanguageState& lang_;
  EquationState& eq_;
  LetterTable& letters_;
  std::uint8_t* flags_;
  StatementResults& results_;
  ErrorSpan& span_;
  WorkingCopies copies_;
  DefinitionRule definitions_;
  Compiler compiler_;
  UserInterface& ui_;
  AnalysisLog log_;
  // The letters as they were before this input; Fail puts them back.
  LetterTable backup_;
  // The flags of both fields from the latest pass, which Results still needs after the loop.
  CompileResult combined_ = kEmpty;
};

void Analysis::Run() {
  CurveTable& curves = eq_.curves;
  CodeArea& code = lang_.code;
  eq_.yAssignCount = 0;
  results_.xCount = results_.yCount = 0;
  lang_.error.code = 0;
  lang_.error.reportedCode = 0;
  lang_.error.field = kNoField;
  span_.Clear();
  eq_.mark.kind = kMarkNone;

  // The entries that remain keep indexes 0 to n - 1. This input works in slot n with its code from
  // runStart on, but the slot counts as an entry only once Results raises curves.count.
  curves.RemoveUnfrozen(code);
  const int n = curves.count;
  curves.runStart = curves.End();
  code.position = curves.runStart;
  SetCurrentCurve(eq_, std::nullopt);
  eq_.selectedEntry = n > 0 ? n - 1 : 0;
  // Taken before the try, because Fail restores from it even when the full-table check below
  // throws.
  backup_ = letters_;

  try {
    // A full table has no entry n to give a color.
    if (n > kMaxFrozenEntries) RaiseInputError(kErrTooManyEquations);
    curves.color[n] = static_cast<std::int8_t>(session_.settings.currentColor);
    curves.frozen[n] = 0;
    curves.derivative[n] = session_.settings.derivative ? 1 : 0;
    InputField& field1 = ui_.Field(kEquationField1);
    InputField& field2 = ui_.Field(kEquationField2);
    copies_.Read(0, field1.Text());
    copies_.Read(1, field2.Text());
    field1.SetModified(false);
    field2.SetModified(false);
    log_.Start(field1.Text(), field2.Text());

    backup_ = letters_;
    // Constants of earlier inputs stay known; whatever depended on x or y is forgotten.
    flags_[kLetterX] &= kFlagRemembered;
    flags_[kLetterY] &= kFlagRemembered | kFlagGivenNow | kFlagYCurve;
    // A value from 1 to 3 shrinks to kFlagRemembered; 0 and anything above 3 become 0. The masks
    // on x and y must come first, since the bits they leave are judged here too.
    for (int l = 0; l < kLetterCount; ++l) flags_[l] = (flags_[l] >= 1 && flags_[l] <= 3) ? kFlagRemembered : 0;

    PreScanDefinitions();
    // x counts as having a value while the passes run; Results takes the flag away again in curves
    // mode.
    flags_[kLetterX] |= kFlagRemembered;
    results_.x.fill(0.0);
    results_.y.fill(0.0);
    ui_.Field(kXField).SetText("");
    ui_.Field(kYField).SetText("");

    for (int copy = 0; copy < 2; ++copy) SyntaxPrecheck(compiler_, copies_.start[copy], copies_.End(copy));
    curves.color[n] = static_cast<std::int8_t>(session_.settings.currentColor);
    // The passes append at code.position, so it is put back to runStart after the prechecks, which
    // were given the compiler.
    code.position = curves.runStart;

    Passes();
    Results();
    log_.Succeeded();
  } catch (const InputError& e) {
    Fail(e.code);
  }
}

// Finds each letter standing alone before an equal sign, so that the compiler knows all
// definitions of both fields before it reads any. In "y = 2 * x - 3" the sign is at 2, the blank
// at 1 is skipped and y at 0 is marked. In "ab = 3" the b follows another letter, so nothing is
// marked.
void Analysis::PreScanDefinitions() {
  const char* text = copies_.text;
  for (int copy = 0; copy < 2; ++copy) {
    const int first = copies_.start[copy];
    for (int q = first; q < copies_.End(copy); ++q) {
      if (text[q] != '=') continue;
      int k = q - 1;
      while (k >= first && text[k] == ' ') --k;
      if (k < first) continue;
      const int letter = LetterIndex(static_cast<unsigned char>(text[k]));
      if (letter == kNotALetter) continue;
      if (k != first && LetterIndex(static_cast<unsigned char>(text[k - 1])) != kNotALetter) continue;
      // x and y may be defined several times, as several curves; any other letter only once across
      // both fields.
      if ((flags_[letter] & kFlagDefinedHere) && letter != kLetterX && letter != kLetterY) {
        span_.Set(k, k + 1);
        RaiseInputError(kErrDefinedTwice);
      }
      flags_[letter] |= kFlagDefinedHere;
      if (letter == kLetterY) ++eq_.yAssignCount;
    }
  }
}

// The first pass runs undecided, and its flags settle whether the input is a calculation or
// curves. Another pass follows only while combined_ holds every bit of kDeferred, now with the
// mode known.
void Analysis::Passes() {
  CodeArea& code = lang_.code;
  AnalysisMode& mode = lang_.mode;
  mode = AnalysisMode::Undecided;
  for (int pass = 0;; ++pass) {
    if (pass == kMaxPasses) RaiseInputError(kErrCircular);
    CompileResult fieldResult[2] = {kEmpty, kEmpty};
    // Field 2 goes first, so its results get the lower indexes in results_.y.
    for (int copy = 1; copy >= 0; --copy) {
      const int piece = code.position;
      CompileResult r = compiler_.CompileRange(copies_.start[copy], copies_.End(copy));
      if ((r & kPending) && !(r & kStatement)) {
        r &= ~kConstant;  // read again in the next pass
        code.position = piece;
      } else if (r == kEmpty) {
        code.position = piece;  // a lone sign leaves no code behind
      } else if (!(r & kStatement)) {
        CompileBareExpression(copy, piece, r);
      }
      fieldResult[copy] = r;
    }
    combined_ = fieldResult[0] | fieldResult[1];
    const bool curves = results_.yCount > 1 || eq_.yAssignCount > 1 || UsesXAtAll(combined_) ||
                        (flags_[kLetterX] & (kFlagUsesX | kFlagDefinedHere));
    mode = curves ? AnalysisMode::Curves : AnalysisMode::Calculator;
    if ((combined_ & kDeferred) != kDeferred) break;
  }
}

// A bare expression without an equal sign: a y result or the curve y = expression.
void Analysis::CompileBareExpression(int copy, int piece, CompileResult& r) {
  CodeArea& code = lang_.code;
  const AnalysisMode mode = lang_.mode;
  // Counted in the undecided pass only, because a deferred expression comes back here in the next
  // one.
  if (mode == AnalysisMode::Undecided) ++eq_.yAssignCount;
  if (results_.yCount == kMaxYResults) {
    span_.Clear();
    RaiseInputError(kErrTooManyEquations);
  }
  if (UsesYAtAll(r)) {
    if (mode == AnalysisMode::Undecided) {
      // What a bare y means depends on the mode: a calculation uses the remembered value, curves
      // need an equal sign. Until the mode is known the code is dropped and the text kept for the
      // next pass.
      r |= kDeferred;
      code.position = piece;
      return;
    }
    if (mode == AnalysisMode::Curves) {
      span_.Set(copies_.start[copy], copies_.End(copy));
      RaiseInputError(kErrEqualSignNeeded);
    }
    if (!(flags_[kLetterY] & kFlagRemembered)) RaiseUnrememberedY();
    const double v = static_cast<double>(EvaluateAt(code, piece, letters_.values.data()));
    results_.y[0] = v;
    ReplaceByConstantY(piece, v);
  } else if (UsesXAtAll(r)) {
    // The expression's code already stands at piece, so it moves up to let a statement header for
    // y go in front, without compiling it again.
    code.Shift(piece, kStatementHeaderSize);
    code.bytes[piece] = kOpStatement;
    code.bytes[piece + 1] = kLetterY;
    ++results_.yCount;
    flags_[kLetterY] |= kFlagYCurve | kFlagDefinedHere;
    r |= kStatement;
  } else {
    const double v = static_cast<double>(EvaluateAt(code, piece, letters_.values.data()));
    results_.y[results_.yCount] = v;
    ReplaceByConstantY(piece, v);
  }
  // Keeps a later pass from counting this expression twice; the deferred case returned earlier and
  // so keeps its text.
  copies_.Empty(copy);
}

// Error 28 on the y without a value that the compiler met.
void Analysis::RaiseUnrememberedY() {
  const int y = compiler_.UnrememberedY();
  span_.Set(y, y + 1);
  RaiseInputError(kErrYBothSidesNotRemembered);
}

// Overwrites the expression's code from piece on with the statement y = v, and gives the letter y
// that value for whatever is compiled after it.
void Analysis::ReplaceByConstantY(int piece, double v) {
  CodeArea& code = lang_.code;
  letters_.values[kLetterY] = v;
  code.position = piece;
  code.WriteByte(kOpStatement);
  code.WriteByte(kLetterY);
  code.WriteConstant(v);
  flags_[kLetterY] |= kFlagDefinedHere | kFlagRemembered | kFlagGivenNow;
  ++results_.yCount;
}

// Runs once the passes have ended. Errors are raised before the new entry is committed at the end,
// so a failed input never raises curves.count.
void Analysis::Results() {
  CodeArea& code = lang_.code;
  CurveTable& curves = eq_.curves;
  const bool calculator = lang_.mode == AnalysisMode::Calculator;

  if (combined_ & kPending) {
    // Narrows the mark to one character: the first of the span, or the last when only its end is
    // known.
    if (span_.HasStart()) {
      span_.end = span_.start + 1;
    } else if (span_.HasEnd()) {
      span_.start = span_.end - 1;
    }
    RaiseInputError(kErrCircular);
  }
  if (calculator) {
    if ((flags_[kLetterY] & kFlagUsesX) && !(flags_[kLetterY] & kFlagRemembered)) RaiseUnrememberedY();
    if (results_.yCount > 0) {
      RunStatements(code, curves.runStart, code.position, letters_, results_);
      letters_.values[kLetterY] = results_.y[0];
      // y stays known for the next input: after "2 + 3" shows 5, entering "y + 1" gives 6.
      flags_[kLetterY] = kFlagRemembered;
      ShowResult(kYField, "y = " + FormatResult(results_.y[0], session_.settings));
      eq_.resultValues.Clear();
      eq_.resultValues.Add(results_.y[0]);
    } else {
      ShowCalculatorLetters();
    }
  } else {
    // With curves, x and y are variables, so neither may pass on a value to the next input.
    flags_[kLetterX] &= ~(kFlagRemembered | kFlagGivenNow);
    flags_[kLetterY] &= ~(kFlagRemembered | kFlagGivenNow);
  }
  if ((flags_[kLetterX] & kFlagUsesX) && results_.yCount == 0 && eq_.yAssignCount == 0) {
    // No single place is at fault, so the span is cleared and Fail marks no field.
    span_.Clear();
    RaiseInputError(kErrWhereIsY);
  }
  if (!calculator && !(flags_[kLetterY] & kFlagYCurve) && results_.yCount > 0) ShowConstantYResults();

  if (CurvesIn(results_) != 0) {
    // The texts go into the slot before count rises; afterwards start[count] holds the end of this
    // entry's code, which is where the next one begins.
    curves.typed[curves.count] = {ui_.Field(kEquationField1).Text(), ui_.Field(kEquationField2).Text()};
    ++curves.count;
    curves.start[curves.count] = static_cast<std::uint16_t>(code.position);
    SetCurrentCurve(eq_, std::nullopt);
    SelectEntry(session_);
  }
}

// The constants this input defined, in letter order: the first half in the
// x field, the rest in the y field.
void Analysis::ShowCalculatorLetters() {
  int defined[kLetterCount];
  int k = 0;
  for (int l = 0; l < kLetterCount; ++l) {
    if (flags_[l] & kFlagGivenNow) defined[k++] = l;
  }
  if (k == 0) return;
  eq_.resultValues.Clear();
  // One letter goes to the y field alone; of three, one goes to the x field and two to the y
  // field.
  const int inXField = k > 1 ? k / 2 : 0;
  std::string xText, yText;
  for (int i = 0; i < k; ++i) {
    const int l = defined[i];
    std::string& out = i < inXField ? xText : yText;
    if (!out.empty()) out += ",  ";
    out += static_cast<char>(LetterDisplayChar(l));
    out += " = " + FormatResult(letters_.values[l], session_.settings);
    eq_.resultValues.Add(letters_.values[l]);
  }
  if (!xText.empty()) ShowResult(kXField, xText);
  ShowResult(kYField, yText);
}

// Constant y results in reading order, which is the reverse of their order
// in the results: later fields and later parts of a field ran first.
void Analysis::ShowConstantYResults() {
  const int m = results_.yCount;
  auto join = [&](int from, int downTo) {
    std::string text = "y = ";
    for (int i = from; i >= downTo; --i) {
      if (i != from) text += ", ";
      text += FormatResult(results_.y[i], session_.settings);
    }
    return text;
  };
  // With two results, 7 from field 2 and 5 from field 1, y[0] is 7 and y[1] is 5, so the x field
  // shows 5 and the y field 7. With three, the x field takes y[2] and y[1].
  if (m > 1) {
    ShowResult(kXField, join(m - 1, m / 2));
    ShowResult(kYField, join(m / 2 - 1, 0));
  } else {
    ShowResult(kYField, join(0, 0));
  }
  eq_.resultValues.Clear();
  for (int i = 0; i < m && i < kMaxResultValues; ++i) eq_.resultValues.Add(results_.y[i]);
}

// Undoes the input after an error, leaving the typed equations in their fields. The span must
// become relative to its field before the place is marked: a start of 205 lies in field 2, at 205
// - 201 = 4.
void Analysis::Fail(int code) {
  ErrorState& error = lang_.error;
  error.code = code;
  error.field = kNoField;
  if (span_.HasStart()) {
    const int copy = span_.start >= kCopy2 ? 1 : 0;
    error.field = copy == 1 ? kEquationField2 : kEquationField1;
    span_.start -= copies_.start[copy];
    span_.end -= copies_.start[copy];
  }
  if (error.field != kNoField) MarkMissingSignPlace(ui_.Field(error.field), code, span_);
  letters_ = backup_;
  lang_.code.position = eq_.curves.runStart;
  eq_.yAssignCount = 0;
  results_.xCount = results_.yCount = 0;
  ReportInputError(ui_, error, code);
  log_.Failed(code, error.field != kNoField);
}

void Analysis::ShowResult(int field, const std::string& text) {
  ui_.Field(field).SetText(text);
  log_.Result(text);
}

}  // namespace

// Masked, a division by zero while evaluating gives an infinity or NaN instead of a trap. The call
// also resets the rounding mode and clears the status flags.
void MaskFloatingPointExceptions() {
  // The default environment masks every exception; restore it in case a
  // library changed it.
  std::fesetenv(FE_DFL_ENV);
}

void CollapseSelections(UserInterface& ui) {
  for (int f = kEquationField1; f <= kYField; ++f) {
    InputField& field = ui.Field(f);
    int start, end;
    field.GetSelection(start, end);
    field.SetSelection(end, end);
  }
}

void AnalyseEquations(Session& session, UserInterface& ui) { Analysis(session, ui).Run(); }

// Makes selectedEntry follow the current curve; with none, it is the last entry, or 0 for an empty
// table.
void SelectEntry(Session& session) {
  EquationState& eq = session.equations;
  CurveTable& curves = eq.curves;
  const std::optional<Curve> current = CurrentCurve(eq);
  if (!current) {
    eq.selectedEntry = curves.count > 0 ? curves.count - 1 : 0;
  } else {
    // The entry whose curves of the kind reach the current one's number.
    int total = 0;
    // index counts the curves of one kind from 0 across all entries. If the entries have 2, 1 and
    // 3 of them, index 2 is passed when the total reaches 3, at entry 1.
    int i = 0;
    for (; i < curves.count; ++i) {
      total += CurveCount(session, current->kind, i);
      if (total > current->index) break;
    }
    eq.selectedEntry = i;
  }
}

// Solves from the x and y fields only when they alone were edited. Edited equations take
// precedence, and Enter without any edit analyses them again.
void ProcessEnter(Session& session, UserInterface& ui) {
  MaskFloatingPointExceptions();
  InputField& field1 = ui.Field(kEquationField1);
  InputField& field2 = ui.Field(kEquationField2);
  const bool equationsModified = field1.IsModified() || field2.IsModified();
  const bool valuesModified = ui.Field(kXField).IsModified() || ui.Field(kYField).IsModified();
  if (equationsModified || !valuesModified) {
    CollapseSelections(ui);
    AnalyseEquations(session, ui);
  } else {
    SolveFromFields(session, ui);
  }
  for (int f = kEquationField1; f <= kYField; ++f) ui.Field(f).SetModified(false);
}

// Returns true when an error is pending, not on success. Such an error forces a new run even if
// the equations were not edited since.
bool Recompute(Session& session, UserInterface& ui) {
  ui.CloseErrorWindow();
  const bool modified = ui.Field(kEquationField1).IsModified() || ui.Field(kEquationField2).IsModified();
  if (modified || session.language.error.Pending()) {
    ui.SetBusy(true);
    ProcessEnter(session, ui);
    ui.InvalidateGraph();
    ui.SetBusy(false);
  }
  return session.language.error.Pending();
}

}  // namespace plotvane
