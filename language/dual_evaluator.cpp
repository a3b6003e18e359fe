#include "language/dual_evaluator.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "language/math_functions.h"
#include "language/statement_walk.h"

namespace plotvane {
namespace {

constexpr long double kLn10 = 2.302585092994045684017991454684364208L;
constexpr long double kNoSlope = std::numeric_limits<long double>::quiet_NaN();

// factor * the slope of a: a part that does not change contributes nothing,
// even where the factor is infinite (0 * x at x = 0 of ln). A flat point of
// a part that does change, under an infinite factor, has no slope this
// rule can tell (sqrt(x ^ 2) at 0 is a corner, sqrt(x ^ 4) is flat).
long double Scaled(long double factor, const Dual& a) {
  if (!a.varies) return 0;
  if (a.slope == 0) return std::isfinite(factor) ? 0.0L : kNoSlope;
  return factor * a.slope;
}

// e * b ^ (e - 1) for the power rule, with b ^ 0 = 1 (the language's
// 0 ^ 0 is not defined, the derivative of x ^ 1 at 0 is).
long double PowerRuleFactor(long double b, long double e) {
  if (e == 0) return 0;
  const double ed = static_cast<double>(e);
  if (ed == e && WholeExponent(ed)) {
    const int n = static_cast<int>(ed) - 1;
    return n == 0 ? e : e * IntegerPower(b, n);
  }
  return e * std::pow(b, e - 1);
}

class DualRun {
 public:
  // `varies`: which letters depend on the variable; without it, those
  // with a slope other than 0.
  DualRun(const std::uint8_t* p, const double* values, const double* slopes, const bool* varies = nullptr)
      : p_(p), values_(values), slopes_(slopes), varies_(varies) {}

  Dual Run();
  const std::uint8_t* Position() const { return p_; }

 private:
  Dual Power(Dual b, Dual e) const;
  static Dual Function(std::uint8_t op, Dual a);
  // The chain rule for a varying operand a, whose function value is v.
  static Dual Slope(std::uint8_t op, Dual a, long double v);

  const std::uint8_t* p_;
  const double* values_;
  const double* slopes_;
  const bool* varies_;
};

Dual DualRun::Run() {
  const std::uint8_t op = *p_++;
  switch (op) {
    case kOpConstant: {
      double v;
      std::memcpy(&v, p_, sizeof v);
      p_ += sizeof v;
      return {v, 0};
    }
    case kOpLetter: {
      const std::uint8_t letter = *p_++;
      return {values_[letter], slopes_[letter], varies_ ? varies_[letter] : slopes_[letter] != 0};
    }
    case kOpAdd: {
      const Dual a = Run(), b = Run();
      return {a.value + b.value, a.slope + b.slope, a.varies || b.varies};
    }
    case kOpSubtract: {
      const Dual a = Run(), b = Run();
      return {a.value - b.value, a.slope - b.slope, a.varies || b.varies};
    }
    case kOpMultiply: {
      const Dual a = Run(), b = Run();
      return {a.value * b.value, Scaled(a.value, b) + Scaled(b.value, a), a.varies || b.varies};
    }
    case kOpDivide: {
      const Dual a = Run(), b = Run();
      const long double q = a.value / b.value;
      return {q, Scaled(1 / b.value, a) - Scaled(q / b.value, b), a.varies || b.varies};
    }
    case kOpPower: {
      const Dual b = Run(), e = Run();
      return Power(b, e);
    }
    case kOpPi:
      return {kPi, 0};
    default:
      if (op >= kOpNegate && op <= kOpLastFunction) return Function(op, Run());
      return {kNoSlope, kNoSlope};  // the compiler never writes another opcode
  }
}

Dual DualRun::Power(Dual b, Dual e) const {
  const long double v = PowerOperator(b.value, e.value);
  // d(b^e) = e b^(e-1) db + b^e ln(b) de
  const long double slope = Scaled(PowerRuleFactor(b.value, e.value), b) + Scaled(v * std::log(b.value), e);
  return {v, slope, b.varies || e.varies};
}

// The one-operand operations: the value as the evaluator computes it, the
// slope by the chain rule.
Dual DualRun::Function(std::uint8_t op, Dual a) {
  const long double v = op == kOpSqrt || op == kOpSquareRoot ? std::sqrt(a.value) : ApplyFunction(op, a.value);
  if (!a.varies) return {v, 0};  // also the constant parts of abs, round and line
  Dual d = Slope(op, a, v);
  d.varies = true;
  return d;
}

Dual DualRun::Slope(std::uint8_t op, Dual a, long double v) {
  const long double x = a.value, s = a.slope;
  switch (op) {
    case kOpNegate: return {v, -s};
    case kOpSquare: return {v, 2 * x * s};
    case kOpSqrt:
    case kOpSquareRoot: return {v, s / (2 * v)};
    case kOpRound:
    case kOpRound2: {
      // Steps: flat everywhere but at the halves, where the value jumps.
      const long double fraction = std::fabs(x - std::trunc(x));
      return {v, fraction == 0.5L ? kNoSlope : 0.0L};
    }
    case kOpMagnitude:
    case kOpAbs: return {v, x == 0 ? kNoSlope : (x > 0 ? s : -s)};
    case kOpLn: return {v, s / x};
    case kOpLg:
    case kOpLog: return {v, s / (x * kLn10)};
    case kOpExp: return {v, v * s};
    case kOpAntilog: return {v, v * kLn10 * s};
    case kOpSin: return {v, std::cos(x) * s};
    case kOpCos: return {v, -std::sin(x) * s};
    case kOpTan: return {v, (1 + v * v) * s};
    case kOpCot: return {v, -(1 + v * v) * s};
    case kOpArcsin: return {v, s / std::sqrt(1 - x * x)};
    case kOpArccos: return {v, -s / std::sqrt(1 - x * x)};
    case kOpArctan: return {v, s / (1 + x * x)};
    case kOpSinh: return {v, std::cosh(x) * s};
    case kOpCosh: return {v, std::sinh(x) * s};
    case kOpTanh: {
      // sech^2, not 1 - tanh^2, which loses its digits where tanh is near 1.
      const long double c = std::cosh(x);
      return {v, s / (c * c)};
    }
    case kOpLine: return {v, x > 0 && x < 1 ? 0.0L : kNoSlope};  // one-sided at its ends
    default: return {v, kNoSlope};
  }
}

}  // namespace

Dual EvaluateDual(const CodeArea& code, int position, const double* values, const double* slopes) {
  DualRun run(code.bytes.data() + position, values, slopes);
  return run.Run();
}

void RunStatementsDual(const CodeArea& code, int start, int end, const LetterTable& letters, int argument,
                       DualResults& results) {
  std::array<double, kLetterCount> values = letters.values;
  std::array<double, kLetterCount> slopes{};
  std::array<bool, kLetterCount> varies{};
  slopes[argument] = 1;
  varies[argument] = true;
  const auto evaluate = [&](const std::uint8_t*& p) {
    DualRun run(p, values.data(), slopes.data(), varies.data());
    const Dual d = run.Run();
    p = run.Position();
    // Stored values are doubles, as RunStatements stores them.
    return Dual{static_cast<double>(d.value), static_cast<double>(d.slope), d.varies};
  };
  WalkStatements(code, start, end, results, evaluate, [&](std::uint8_t letter, const Dual& stored) {
    values[letter] = static_cast<double>(stored.value);
    slopes[letter] = static_cast<double>(stored.slope);
    varies[letter] = stored.varies;
  });
}

}  // namespace plotvane
