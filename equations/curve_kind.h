// A curve is a value with a kind: the statements that give it (one entry's
// or the whole table's), its kind, and its number among the curves of that
// kind the statements give. What the program asks of a curve is answered by
// its kind, in CurveKindRules: how many curves of the kind a run gave and
// their values, the letter that moves a point along one, the point at a
// value of that letter, the slope there, and the root-finder functions that
// find where it meets the frame and other curves.
//
// A new kind gets an enumerator, a class of rules in curve_kind.cpp, a
// drawing routine in graph/curve_drawing.cpp and its table head in
// equations/value_table.cpp; the callers ask the rules. The kinds to come
// fit the same questions: a parametric or polar curve moves along t (its
// argument letter) and PointAt turns the run's values into x and y; a
// relation or an inequality has no argument letter, so the rules will need
// to say that, and tracing, solving and the table to ask.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "equations/curve_table.h"
#include "equations/equation_state.h"
#include "equations/root_finder.h"
#include "equations/session.h"
#include "language/dual_evaluator.h"
#include "language/evaluator.h"
#include "language/math_functions.h"

namespace plotvane {

enum class CurveKind : std::int8_t {
  FunctionOfX,  // y = f(x): a y-statement
  FunctionOfY,  // x = g(y): an x-statement
};

// Every kind, in the order curves are numbered across kinds: the table's
// y-curves first, then its x-curves.
constexpr std::array<CurveKind, 2> kCurveKinds = {CurveKind::FunctionOfX, CurveKind::FunctionOfY};

// The statements of the whole curve table, rather than one entry's.
constexpr int kWholeTable = -1;

struct Curve {
  CurveKind kind = CurveKind::FunctionOfX;
  int entry = kWholeTable;
  int index = 0;  // among the curves of `kind` that the entry's (or the table's) statements give

  bool operator==(const Curve& o) const { return kind == o.kind && entry == o.entry && index == o.index; }
  bool operator!=(const Curve& o) const { return !(*this == o); }
};

struct CurvePoint {
  double x = 0.0;
  double y = 0.0;
};

// The rules of every kind are constants, never deleted through this base.
class CurveKindRules {
 public:
  // How many curves of this kind a run gave, and the value of one of them
  // (kNotDefined when the run did not give it).
  virtual int CountIn(const StatementResults& results) const = 0;
  virtual double ValueIn(const StatementResults& results, int index) const = 0;
  // The same of a run with derivatives.
  virtual std::optional<Dual> DualIn(const DualResults& results, int index) const = 0;
  // The most curves of this kind one run keeps.
  virtual int Most() const = 0;

  // The letter that moves a point along the curve (its argument) and the
  // letter of the value a run gives for it.
  virtual int ArgumentLetter() const = 0;
  virtual int ValueLetter() const = 0;
  // The point at an argument with the curve's value there, and back.
  virtual CurvePoint PointAt(double argument, double value) const = 0;
  virtual double ArgumentOf(const CurvePoint& p) const = 0;
  virtual double ValueOf(const CurvePoint& p) const = 0;
  // The argument a batch of runs over the curve's points goes over.
  virtual BatchArgument BatchOver() const = 0;
  // dy/dx at a point, from the derivative of the value by the argument:
  // infinite where the tangent is vertical, nothing where there is none.
  virtual std::optional<long double> SlopeOf(long double derivative) const = 0;

  // The root-finder functions of curves of this kind: the value at an
  // argument, the difference from another curve of the kind, and the
  // meeting with a curve of the other function kind.
  virtual CurveFunctionKind ValueFunction() const = 0;
  virtual CurveFunctionKind DifferenceFunction() const = 0;
  virtual CurveFunctionKind CrossingFunction() const = 0;
  // How the session keeps a picked curve of this kind.
  virtual PickedKind Picked() const = 0;

 protected:
  ~CurveKindRules() = default;
};

const CurveKindRules& RulesOf(CurveKind kind);
inline const CurveKindRules& RulesOf(const Curve& curve) { return RulesOf(curve.kind); }

// The other kind of function curve: a y-curve's is the x-curves'.
CurveKind OtherFunctionKind(CurveKind kind);

// The value of `curve` in a run of its statements: the "curve value or
// not defined" every caller asks for.
inline double ValueIn(const StatementResults& results, const Curve& curve) {
  return RulesOf(curve).ValueIn(results, curve.index);
}

// How many curves of every kind a run gave.
int CurvesIn(const StatementResults& results);

// The statements that give a curve, and its run for the root finder.
StatementRange StatementsOf(const CurveTable& table, const Curve& curve);
CurveRun RunOf(const CurveTable& table, const Curve& curve);

// Runs the statements of `entry` (or the whole table) with the letters as
// they are: how many curves of `kind` they give.
int CurveCount(Session& session, CurveKind kind, int entry);
// Runs the curve's statements with its argument letter set first: its value there.
double CurveValueAt(Session& session, const Curve& curve, double argument);

// The curve the session works on (the last one picked), if any; always
// numbered over the whole table.
std::optional<Curve> CurrentCurve(const EquationState& equations);
void SetCurrentCurve(EquationState& equations, const std::optional<Curve>& curve);

// The newest curve of a run: of kind `first` when the run gave one, else of
// kind `then`.
std::optional<Curve> NewestCurve(const StatementResults& results, int entry, CurveKind first, CurveKind then);

}  // namespace plotvane
