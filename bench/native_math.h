// The library functions the native formulas call, for two kinds of number.
// In double they are the C library's. In long double they compute as the
// program does: intermediates in the extended format, sine, cosine, exp and
// ln of the argument rounded to a double, roots in the extended format, and
// a fractional power as 2^(e * log2 b). A loop over the long double forms is
// the fastest exact evaluation the compiler itself makes of a formula.
#pragma once

#include <cmath>

namespace plotvane_bench {

inline double Sin(double x) { return std::sin(x); }
inline double Cos(double x) { return std::cos(x); }
inline double Exp(double x) { return std::exp(x); }
inline double Ln(double x) { return std::log(x); }
inline double Sqrt(double x) { return std::sqrt(x); }
inline double Abs(double x) { return std::fabs(x); }
inline double Pow(double b, double e) { return std::pow(b, e); }

inline long double Sin(long double x) { return std::sin(static_cast<double>(x)); }
inline long double Cos(long double x) { return std::cos(static_cast<double>(x)); }
inline long double Exp(long double x) { return std::exp(static_cast<double>(x)); }
inline long double Ln(long double x) { return std::log(static_cast<double>(x)); }
inline long double Sqrt(long double x) { return std::sqrt(x); }
inline long double Abs(long double x) { return std::fabs(x); }
// For the positive bases of the formulas, and 0 (2^-inf is 0).
inline long double Pow(long double b, long double e) { return std::exp2(e * std::log2(b)); }

}  // namespace plotvane_bench
