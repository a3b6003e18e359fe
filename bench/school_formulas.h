// Twelve formulas of the kind a class types in: polynomials, sine and
// cosine mixed, roots, exponentials and logarithms, absolute values, powers
// with constants, a hyperbola, a definition inside the entry and powers
// with fractional exponents. Written as for bench/formulas.h; `exprtk` where
// ExprTk names a function otherwise than muparser.
#pragma once

#include "bench/native_math.h"

namespace plotvane_bench {

// The text fields hold one formula in different notations, and Native must compute the same
// values, so a change to one needs the same change in the others. R is double or long double and
// selects the overloads of native_math.h.
struct SchoolQuadratic {
  static constexpr const char* name = "school_quadratic";
  static constexpr const char* ours = "y = 0.5 * x^2 - 2 * x + 1";
  static constexpr const char* muparser = "0.5 * x^2 - 2 * x + 1";
  template <class R>
  static R Native(R x) { return 0.5 * (x * x) - 2 * x + 1; }
};

struct SchoolQuartic {
  static constexpr const char* name = "school_quartic";
  static constexpr const char* ours = "y = x^4 - 5 * x^2 + 4";
  static constexpr const char* muparser = "x^4 - 5 * x^2 + 4";
  template <class R>
  static R Native(R x) {
    // The fourth power is the square squared, so no Pow call is needed: x = 2 gives s = 4 and 16 -
    // 20 + 4 = 0.
    const R s = x * x;
    return s * s - 5 * s + 4;
  }
};

struct SchoolWaves {
  static constexpr const char* name = "school_waves";
  static constexpr const char* ours = "y = 2 * sin(x) + cos(2 * x)";
  static constexpr const char* muparser = "2 * sin(x) + cos(2 * x)";
  // The integer factors convert to R, so each argument keeps the type that selects the overload.
  template <class R>
  static R Native(R x) { return 2 * Sin(x) + Cos(2 * x); }
};

struct SchoolBeat {
  static constexpr const char* name = "school_beat";
  static constexpr const char* ours = "y = sin(3 * x) * cos(x / 2)";
  static constexpr const char* muparser = "sin(3 * x) * cos(x / 2)";
  template <class R>
  static R Native(R x) { return Sin(3 * x) * Cos(x / 2); }
};

struct SchoolCircle {
  static constexpr const char* name = "school_circle";
  static constexpr const char* ours = "y = sqrt(25 - x^2)";
  static constexpr const char* muparser = "sqrt(25 - x^2)";
  // Real only for x from -5 to 5; beyond that the radicand is negative and the root is NaN.
  template <class R>
  static R Native(R x) { return Sqrt(25 - x * x); }
};

struct SchoolDecay {
  static constexpr const char* name = "school_decay";
  static constexpr const char* ours = "y = 3 * exp(-x / 4)";
  static constexpr const char* muparser = "3 * exp(-x / 4)";
  template <class R>
  static R Native(R x) { return 3 * Exp(-x / 4); }
};

struct SchoolLogarithm {
  static constexpr const char* name = "school_logarithm";
  static constexpr const char* ours = "y = ln(x^2 + 1)";
  static constexpr const char* muparser = "ln(x^2 + 1)";
  static constexpr const char* exprtk = "log(x^2 + 1)";
  // The argument is at least 1 for real x, so the logarithm is defined everywhere and never
  // negative.
  template <class R>
  static R Native(R x) { return Ln(x * x + 1); }
};

struct SchoolVee {
  static constexpr const char* name = "school_vee";
  static constexpr const char* ours = "y = abs(x - 2) - 3";
  static constexpr const char* muparser = "abs(x - 2) - 3";
  template <class R>
  static R Native(R x) { return Abs(x - 2) - 3; }
};

struct SchoolShiftedCube {
  static constexpr const char* name = "school_shifted_cube";
  static constexpr const char* ours = "y = (x - 1)^3 / 4";
  static constexpr const char* muparser = "(x - 1)^3 / 4";
  template <class R>
  static R Native(R x) {
    const R d = x - 1;
    // Evaluated left to right, the cube comes before the division: x = 3 gives d = 2 and 8 / 4 =
    // 2.
    return d * d * d / 4;
  }
};

struct SchoolHyperbola {
  static constexpr const char* name = "school_hyperbola";
  static constexpr const char* ours = "y = 1 / x + 2";
  static constexpr const char* muparser = "1 / x + 2";
  // At x = 0 the IEEE division gives an infinity with the sign of the zero, not a trap as an
  // integer division might.
  template <class R>
  static R Native(R x) { return 1 / x + 2; }
};

// The entry defines u from x and the curve from u.
struct SchoolDefinition {
  static constexpr const char* name = "school_definition";
  static constexpr const char* ours = "y = u^2 - u, u = x / 2 + 1";
  // A single expression without the definition, so u is written out at both uses.
  static constexpr const char* muparser = "(x / 2 + 1)^2 - (x / 2 + 1)";
  template <class R>
  static R Native(R x) {
    const R u = x / 2 + 1;
    return u * u - u;
  }
};

// Fractional exponents go through Power, not through multiplying out.
struct SchoolRootPowers {
  static constexpr const char* name = "school_root_powers";
  static constexpr const char* ours = "y = 2 ^ (x / 2) + abs(x) ^ 1.5";
  static constexpr const char* muparser = "2 ^ (x / 2) + abs(x) ^ 1.5";
  // R(1.5) has to be converted: with a long double base, a plain 1.5 would make the call to Pow
  // ambiguous. Abs keeps the base from going negative, as the logarithm in the long double Pow
  // requires. For x = 4 the sum is 2^2 + 4^1.5 = 4 + 8 = 12.
  template <class R>
  static R Native(R x) { return Pow(R(2), x / 2) + Pow(Abs(x), R(1.5)); }
};

}  // namespace plotvane_bench
