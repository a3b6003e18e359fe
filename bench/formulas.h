// The formulas the evaluator benchmark compares: as typed into equation
// field 1, as muparser and ExprTk read them, and written out in C++.
#pragma once

#include "bench/native_math.h"

namespace plotvane_bench {

// The linear formula's coefficients; our input defines them in the same line.
constexpr double kSlope = 2.0;
constexpr double kIntercept = -3.0;

struct Square {
  static constexpr const char* name = "square";
  static constexpr const char* ours = "y = x^2 - 4";
  static constexpr const char* muparser = "x^2 - 4";
  template <class R>
  static R Native(R x) { return x * x - 4; }
};

struct SineTimesSquare {
  static constexpr const char* name = "sine";
  static constexpr const char* ours = "y = sin(x) * x^2 + 3";
  static constexpr const char* muparser = "sin(x) * x^2 + 3";
  template <class R>
  static R Native(R x) { return Sin(x) * (x * x) + 3; }
};

struct RootQuotient {
  static constexpr const char* name = "root_quotient";
  static constexpr const char* ours = "y = sqrt(x^2 + 1) / (x - 0.5)";
  static constexpr const char* muparser = "sqrt(x^2 + 1) / (x - 0.5)";
  template <class R>
  static R Native(R x) { return Sqrt(x * x + 1) / (x - 0.5); }
};

struct Cubic {
  static constexpr const char* name = "cubic";
  static constexpr const char* ours = "y = 2 * x^3 - 3 * x^2 + x - 7";
  static constexpr const char* muparser = "2 * x^3 - 3 * x^2 + x - 7";
  template <class R>
  static R Native(R x) { return 2 * (x * x * x) - 3 * (x * x) + x - 7; }
};

struct Gauss {
  static constexpr const char* name = "gauss";
  static constexpr const char* ours = "y = exp(-x^2 / 2)";
  static constexpr const char* muparser = "exp(-x^2 / 2)";
  template <class R>
  static R Native(R x) { return Exp(-(x * x) / 2); }
};

struct Linear {
  static constexpr const char* name = "linear";
  // a and b are folded into numbers by the analysis.
  static constexpr const char* ours = "y = a * x + b, a = 2, b = -3";
  // muparser and ExprTk are given a and b as constants (muparser also as
  // variables, in a row of its own).
  static constexpr const char* muparser = "a * x + b";
  template <class R>
  static R Native(R x) { return kSlope * x + kIntercept; }
};

}  // namespace plotvane_bench
