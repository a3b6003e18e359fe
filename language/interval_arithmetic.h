// The operations of the language on intervals, each rounded outward: the
// four rules, the power operator and the one-operand functions. The
// interval evaluator applies them; they keep every true value inside.
#pragma once

#include <cstdint>

#include "language/interval_evaluator.h"

namespace plotvane {

Interval IntervalAdd(const Interval& a, const Interval& b);
Interval IntervalSubtract(const Interval& a, const Interval& b);
Interval IntervalMultiply(const Interval& a, const Interval& b);
Interval IntervalDivide(const Interval& a, const Interval& b);
Interval IntervalPower(const Interval& base, const Interval& exponent);

// The one-operand operations, opcodes kOpNegate .. kOpLastFunction.
Interval IntervalFunction(std::uint8_t opcode, const Interval& a);

// A value computed in extended precision (a few of its units from the true
// one), as an interval of doubles one unit of a double further out on
// either side; `exact`: the value is known to be exact.
Interval AroundExtended(long double v, bool exact = false);

// The bounds of a sum, product and quotient of two doubles, rounded down
// and up: the double itself where the operation was exact.
double AddDown(double a, double b);
double AddUp(double a, double b);
double MultiplyDown(double a, double b);
double MultiplyUp(double a, double b);
double DivideDown(double a, double b);
double DivideUp(double a, double b);

}  // namespace plotvane
