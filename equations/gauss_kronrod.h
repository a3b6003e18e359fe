// Adaptive Gauss-Kronrod quadrature: the 15-point Kronrod rule with its
// embedded 7-point Gauss rule on each piece, the piece with the largest
// error estimate halved until the estimates together meet the tolerance.
#pragma once

#include <functional>

namespace plotvane {

enum class QuadratureOutcome {
  Converged,
  NotFinite,  // the integrand had no finite value at a node
  TooManyPieces,
};

struct Quadrature {
  QuadratureOutcome outcome = QuadratureOutcome::Converged;
  long double value = 0;
  long double error = 0;       // the estimate of |value - integral|
  double narrowestPiece = 0;   // where halving stopped: tiny at a pole
};

struct QuadratureLimits {
  long double relative = 1e-14L;  // of |value|
  long double absolute = 0;
  int mostPieces = 2000;
};

// The integral of f from a to b (a < b, both finite).
Quadrature Integrate(const std::function<long double(double)>& f, double a, double b,
                     const QuadratureLimits& limits = {});

}  // namespace plotvane
