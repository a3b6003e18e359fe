// All points of an interval where a function of one variable reaches a
// target value: a scan for sign changes with bracket refinement, a search
// for roots the curve only touches, stretches where the function equals the
// target, and the places where it is not defined.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "equations/analysis.h"
#include "language/statement_batch.h"

namespace plotvane {

// What FindRoots returns: 0 .. maxN roots found, maxN + 1 when there are
// more (the first maxN are in out), or kInfiniteRoots when the function
// equals the target on a whole stretch (out[0] and out[1] are its ends).
using RootResult = int;
constexpr RootResult kInfiniteRoots = -1;

// The most values a function computes ahead in one batch.
constexpr int kMostAhead = 64;

// A reference to any callable `long double (double)`: the curve functions
// below, or a plain function in tests. Calling it allocates nothing; the
// callable must outlive the reference. A callable that also has
// `bool RunsAhead()` and `void RunAhead(const double*, int, long double*)`
// can compute the values at several arguments in one batch, as many calls
// in that order would. One with `long double Slope(double)` gives the exact
// derivative (not a number where there is none), with which the roots of
// the curves that only touch the target are found to full precision.
class RootFunction {
 public:
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::remove_cv_t<F>, RootFunction>>>
  RootFunction(F& callable)  // NOLINT: implicit on purpose, like a function pointer
      : context_(const_cast<void*>(static_cast<const void*>(&callable))), call_(&Call<F>), ahead_(AheadOf<F>()),
        slope_(SlopeOf<F>()) {}

  long double operator()(double argument) const { return call_(context_, argument); }
  // The derivative at `argument`; not a number when the callable has none.
  long double Slope(double argument) const {
    return slope_ != nullptr ? slope_(context_, argument) : __builtin_nanl("");
  }
  // Whether RunAhead may be used: the values then depend on the argument alone.
  bool RunsAhead() const { return ahead_ != nullptr && ahead_(context_, nullptr, 0, nullptr); }
  // n <= kMostAhead values; the letters are then those of the last one.
  void RunAhead(const double* arguments, int n, long double* values) const {
    ahead_(context_, arguments, n, values);
  }

 private:
  template <typename F>
  static long double Call(void* context, double argument) {
    return static_cast<long double>((*static_cast<F*>(context))(argument));
  }
  // With n = 0 only asks whether the callable can run ahead now.
  using Ahead = bool (*)(void*, const double*, int, long double*);
  template <typename F, typename = void>
  struct HasAhead : std::false_type {};
  template <typename F>
  struct HasAhead<F, std::void_t<decltype(std::declval<F&>().RunsAhead())>> : std::true_type {};
  template <typename F>
  static bool CallAhead(void* context, const double* arguments, int n, long double* values) {
    F& f = *static_cast<F*>(context);
    if (n == 0) return f.RunsAhead();
    f.RunAhead(arguments, n, values);
    return true;
  }
  template <typename F, typename = void>
  struct HasSlope : std::false_type {};
  template <typename F>
  struct HasSlope<F, std::void_t<decltype(std::declval<F&>().Slope(0.0))>> : std::true_type {};
  template <typename F>
  static long double CallSlope(void* context, double argument) {
    return static_cast<long double>(static_cast<F*>(context)->Slope(argument));
  }
  template <typename F>
  static constexpr auto SlopeOf() -> long double (*)(void*, double) {
    if constexpr (HasSlope<F>::value) {
      return &CallSlope<F>;
    } else {
      return nullptr;
    }
  }
  template <typename F>
  static constexpr Ahead AheadOf() {
    if constexpr (HasAhead<F>::value) {
      return &CallAhead<F>;
    } else {
      return nullptr;
    }
  }

  void* context_;
  long double (*call_)(void*, double);
  Ahead ahead_;
  long double (*slope_)(void*, double);
};

// Searches [lo, hi] for f(x) = c with scan step `step`; `tol` is the
// caller's tolerance on the function value. `out` needs room for at least
// max(maxN, 2) values; roots come out increasing.
RootResult FindRoots(double lo, double hi, double c, double step, double tol, double* out,
                     std::int16_t maxN, RootFunction f);

// Where f stops being defined between `good`, where it is, and `bad`,
// where it is not, to full precision: the shortest decimal of the last
// bracket when f is defined there (`closed` then true: the end is a point
// of the curve, as sqrt(9 - x ^ 2) ends at 3), else the last defined double.
double DefinedEnd(RootFunction f, double good, double bad, bool& closed);

// The six functions that run the statements of a CurveRun for a given x or
// y and return a curve's value, or the difference of two, by the curve
// numbers of the run (curve, secondXCurve, secondYCurve). They leave x and y
// in the letter table changed. A curve number that the run did not produce
// gives "not defined".
enum class CurveFunctionKind {
  YOfX,         // x := argument; y-curve curve
  XOfY,         // y := argument; x-curve curve
  XDifference,  // y := argument; x-curve curve - x-curve secondXCurve
  YDifference,  // x := argument; y-curve curve - y-curve secondYCurve
  YCrossX,      // x := argument; y := y-curve secondYCurve; x-curve secondXCurve - argument
  XCrossY,      // y := argument; x := x-curve secondXCurve; y-curve secondYCurve - argument
};

long double YOfX(Session& session, const CurveRun& run, double x);
long double XOfY(Session& session, const CurveRun& run, double y);
long double XDifference(Session& session, const CurveRun& run, double y);
long double YDifference(Session& session, const CurveRun& run, double x);
long double YCrossX(Session& session, const CurveRun& run, double x);
long double XCrossY(Session& session, const CurveRun& run, double y);
// The exact derivative of one of the four that run the statements once per
// value, by a dual-number run that leaves the letters as they are; not a
// number for the two crossings and where the curve has no derivative.
long double CurveSlope(const Session& session, CurveFunctionKind kind, const CurveRun& run, double argument);

// One of the six, bound to a session and a run, to hand to FindRoots. Its
// runs go through the compiled program of the run's statements; the four
// that run the statements once per value also run ahead in batches.
class CurveFunction {
 public:
  CurveFunction(Session& session, CurveFunctionKind kind, const CurveRun& run)
      : session_(session), kind_(kind), run_(run) {}
  long double operator()(double argument);

  bool RunsAhead();
  void RunAhead(const double* arguments, int n, long double* values);
  long double Slope(double argument) const { return CurveSlope(session_, kind_, run_, argument); }

 private:
  // The program that sets `letter` before a run, fetched at its first use.
  const StatementProgram& Program(int letter);

  Session& session_;
  CurveFunctionKind kind_;
  CurveRun run_;
  std::shared_ptr<const StatementProgram> overX_, overY_;
};

}  // namespace plotvane
