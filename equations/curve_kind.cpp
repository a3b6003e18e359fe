/*
 * Answers questions about a curve by its kind, through two constant rule objects that differ in
 * one flag, and holds the steps that run statements or keep the picked curve. RunOf turns a curve
 * into its statement range, a run fills the session's results, and the rules read the curve's
 * value from them by index. A value read this way belongs to the latest run, and CurveCount and
 * CurveValueAt each start a new one.
 */
#include "equations/curve_kind.h"

#include <cmath>

namespace plotvane {
namespace {

// A function of one coordinate: y = f(x) (a y-statement) or x = g(y) (an
// x-statement). The two differ only in which letter is the argument, so
// one class serves both.
class FunctionRules final : public CurveKindRules {
 public:
  explicit constexpr FunctionRules(bool ofX) : ofX_(ofX) {}

  int CountIn(const StatementResults& r) const override { return ofX_ ? r.yCount : r.xCount; }
  double ValueIn(const StatementResults& r, int index) const override {
    const int count = CountIn(r);
    // The bound is the count of this run, not Most(), so a curve that the run did not give reads
    // as not defined.
    if (index < 0 || index >= count) return kNotDefined;
    return ofX_ ? r.y[index] : r.x[index];
  }
  std::optional<Dual> DualIn(const DualResults& r, int index) const override {
    const int count = ofX_ ? r.yCount : r.xCount;
    if (index < 0 || index >= count) return std::nullopt;
    return ofX_ ? r.y[index] : r.x[index];
  }
  int Most() const override { return ofX_ ? kMaxYResults : kMaxXResults; }

  int ArgumentLetter() const override { return ofX_ ? kLetterX : kLetterY; }
  int ValueLetter() const override { return ofX_ ? kLetterY : kLetterX; }
  CurvePoint PointAt(double argument, double value) const override {
    return ofX_ ? CurvePoint{argument, value} : CurvePoint{value, argument};
  }
  double ArgumentOf(const CurvePoint& p) const override { return ofX_ ? p.x : p.y; }
  double ValueOf(const CurvePoint& p) const override { return ofX_ ? p.y : p.x; }
  BatchArgument BatchOver() const override { return ofX_ ? BatchArgument::X : BatchArgument::Y; }
  std::optional<long double> SlopeOf(long double derivative) const override {
    if (ofX_) {
      // A y(x) that rises without bound here has no tangent.
      if (!std::isfinite(derivative)) return std::nullopt;
      return derivative;
    }
    // dy/dx of x(y) is 1 / (dx/dy): vertical where x(y) stands still,
    // horizontal where x(y) rises without bound.
    return derivative == 0 ? HUGE_VALL : 1 / derivative;
  }

  CurveFunctionKind ValueFunction() const override {
    return ofX_ ? CurveFunctionKind::YOfX : CurveFunctionKind::XOfY;
  }
  CurveFunctionKind DifferenceFunction() const override {
    return ofX_ ? CurveFunctionKind::YDifference : CurveFunctionKind::XDifference;
  }
  CurveFunctionKind CrossingFunction() const override {
    return ofX_ ? CurveFunctionKind::YCrossX : CurveFunctionKind::XCrossY;
  }
  PickedKind Picked() const override { return ofX_ ? kPickedYCurve : kPickedXCurve; }

 private:
  bool ofX_;
};

constexpr FunctionRules kFunctionOfX{true};
constexpr FunctionRules kFunctionOfY{false};

}  // namespace

const CurveKindRules& RulesOf(CurveKind kind) {
  switch (kind) {
    case CurveKind::FunctionOfX: return kFunctionOfX;
    case CurveKind::FunctionOfY: return kFunctionOfY;
  }
  // Reached only by a value outside the enumerators, which is treated as a y-curve.
  return kFunctionOfX;
}

CurveKind OtherFunctionKind(CurveKind kind) {
  return kind == CurveKind::FunctionOfX ? CurveKind::FunctionOfY : CurveKind::FunctionOfX;
}

int CurvesIn(const StatementResults& results) {
  int total = 0;
  for (const CurveKind kind : kCurveKinds) total += RulesOf(kind).CountIn(results);
  return total;
}

StatementRange StatementsOf(const CurveTable& table, const Curve& curve) {
  return RunOf(table, curve).statements;
}

CurveRun RunOf(const CurveTable& table, const Curve& curve) {
  // kWholeTable is -1 and must not reach EntryRun, which would index the start positions with it.
  return curve.entry == kWholeTable ? WholeTableRun(table, curve.index) : EntryRun(table, curve.entry, curve.index);
}

int CurveCount(Session& session, CurveKind kind, int entry) {
  // The index 0 only fills the field: the statement range does not depend on it.
  RunStatements(session.language, StatementsOf(session.equations.curves, {kind, entry, 0}));
  return RulesOf(kind).CountIn(session.language.results);
}

// The argument letter keeps the new value afterwards, and the session's results are those of this
// run; a caller that needs the old letter has to save it first.
double CurveValueAt(Session& session, const Curve& curve, double argument) {
  session.language.letters.values[RulesOf(curve).ArgumentLetter()] = argument;
  RunStatements(session.language, StatementsOf(session.equations.curves, curve));
  return ValueIn(session.language.results, curve);
}

std::optional<Curve> CurrentCurve(const EquationState& equations) {
  for (const CurveKind kind : kCurveKinds) {
    if (RulesOf(kind).Picked() == equations.pickedKind) return Curve{kind, kWholeTable, equations.currentCurve};
  }
  return std::nullopt;
}

void SetCurrentCurve(EquationState& equations, const std::optional<Curve>& curve) {
  // Clearing the pick leaves currentCurve at its old number, which CurrentCurve does not return as
  // long as no kind matches pickedKind.
  equations.pickedKind = curve ? RulesOf(*curve).Picked() : kPickedNothing;
  if (curve) equations.currentCurve = curve->index;
}

std::optional<Curve> NewestCurve(const StatementResults& results, int entry, CurveKind first, CurveKind then) {
  for (const CurveKind kind : {first, then}) {
    const int count = RulesOf(kind).CountIn(results);
    // Curves are numbered from 0, so when a run gave 3 of the kind the newest is number 2.
    if (count > 0) return Curve{kind, entry, count - 1};
  }
  return std::nullopt;
}

}  // namespace plotvane
