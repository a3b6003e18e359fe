#include "equations/gauss_kronrod.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

namespace plotvane {
namespace {

// The nodes of the 15-point Kronrod rule on [-1, 1] (the positive ones and
// 0; the odd ones are the 7-point Gauss rule's) and the weights of both.
constexpr long double kNodes[8] = {
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0.0L};
constexpr long double kKronrodWeights[8] = {
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
constexpr long double kGaussWeights[4] = {0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
                                          0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

// Units of the last place of a double, of the integral of |f|, that the
// rounding of the integrand's values alone may cost.
constexpr long double kRoundingUlps = 50;

struct Piece {
  double a, b;
  long double value, error;
  long double size;  // the integral of |f|: what rounding is relative to
  bool operator<(const Piece& o) const { return error < o.error; }
};

// One piece by both rules: false when a value is not finite.
bool Rule(const std::function<long double(double)>& f, double a, double b, Piece& piece) {
  const long double half = (static_cast<long double>(b) - a) / 2, centre = (static_cast<long double>(a) + b) / 2;
  const long double mid = f(static_cast<double>(centre));
  if (!std::isfinite(mid)) return false;
  long double kronrod = kKronrodWeights[7] * mid, gauss = kGaussWeights[3] * mid, size = std::fabs(kronrod);
  for (int i = 0; i < 7; ++i) {
    const long double left = f(static_cast<double>(centre - half * kNodes[i]));
    const long double right = f(static_cast<double>(centre + half * kNodes[i]));
    if (!std::isfinite(left) || !std::isfinite(right)) return false;
    kronrod += kKronrodWeights[i] * (left + right);
    size += kKronrodWeights[i] * (std::fabs(left) + std::fabs(right));
    if (i % 2 == 1) gauss += kGaussWeights[i / 2] * (left + right);
  }
  // The Gauss rule's error bounds the Kronrod rule's.
  piece = {a, b, kronrod * half, std::fabs((kronrod - gauss) * half), size * std::fabs(half)};
  return true;
}

}  // namespace

Quadrature Integrate(const std::function<long double(double)>& f, double a, double b, const QuadratureLimits& limits) {
  Quadrature q;
  Piece whole{};
  if (!Rule(f, a, b, whole)) {
    q.outcome = QuadratureOutcome::NotFinite;
    return q;
  }
  std::priority_queue<Piece> pieces;
  pieces.push(whole);
  long double value = whole.value, error = whole.error, size = whole.size;
  q.narrowestPiece = b - a;
  // The values themselves carry the rounding of a double: no rule does better.
  const auto rounding = [&size] { return kRoundingUlps * std::numeric_limits<double>::epsilon() * size; };
  while (error > std::max({limits.absolute, limits.relative * std::fabs(value), rounding()})) {
    if (static_cast<int>(pieces.size()) >= limits.mostPieces) {
      q.outcome = QuadratureOutcome::TooManyPieces;
      break;
    }
    const Piece worst = pieces.top();
    const double mid = worst.a + (worst.b - worst.a) / 2;
    Piece left{}, right{};
    if (!(mid > worst.a && mid < worst.b)) {  // no double between the ends is left
      q.outcome = QuadratureOutcome::TooManyPieces;
      break;
    }
    if (!Rule(f, worst.a, mid, left) || !Rule(f, mid, worst.b, right)) {
      q.outcome = QuadratureOutcome::NotFinite;
      break;
    }
    pieces.pop();
    pieces.push(left);
    pieces.push(right);
    q.narrowestPiece = std::min(q.narrowestPiece, mid - worst.a);
    value += left.value + right.value - worst.value;
    error += left.error + right.error - worst.error;
    size += left.size + right.size - worst.size;
  }
  // The sums drift as pieces come and go: the pieces' own values are added once.
  value = 0;
  error = 0;
  size = 0;
  for (; !pieces.empty(); pieces.pop()) {
    value += pieces.top().value;
    error += pieces.top().error;
    size += pieces.top().size;
  }
  q.value = value;
  q.error = error + rounding();
  return q;
}

}  // namespace plotvane
