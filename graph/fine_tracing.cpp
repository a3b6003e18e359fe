#include "graph/fine_tracing.h"

#include <cmath>
#include <vector>

#include "language/evaluator.h"

namespace plotvane {
namespace {

// The first samples, this many units apart, find every feature wider than
// that; between them the halving goes on down to kNarrowest units.
constexpr double kFirstStep = 4;
constexpr double kNarrowest = 1.0 / 512;
// A bend of a piece of curve narrower than kNarrowest that still jumps this
// far across is a jump of the function: the line stops there.
constexpr double kJump = 2;
// The halvings that find an edge of the domain.
constexpr int kEdgeHalvings = 60;
// The most evaluations of one curve, so that no curve of endless wiggles
// (sin(1 / x) near 0) holds the drawing up.
constexpr int kMostEvaluations = 40000;

struct FineSample {
  double along = 0;   // units from the start of the sweep
  double across = 0;  // the device coordinate across the sweep
  bool defined = false;
};

class FineSweep {
 public:
  FineSweep(const TraceSetup& setup, CurveKind kind, int curve)
      : setup_(setup),
        rules_(RulesOf(kind)),
        axes_(setup.session.settings.axes),
        frame_(setup.frame),
        yCurve_(rules_.ArgumentLetter() == kLetterX),
        curve_(curve),
        length_(yCurve_ ? frame_.frameRight - frame_.frameLeft : frame_.frameBottom - frame_.frameTop),
        low_(yCurve_ ? frame_.frameTop : frame_.frameLeft),
        high_(yCurve_ ? frame_.frameBottom : frame_.frameRight) {
    const double span = high_ - low_;
    bandLow_ = low_ - span;
    bandHigh_ = high_ + span;
  }

  void Run();

 private:
  double ArgumentAt(double along) const {
    return yCurve_ ? axes_.xFrom + along / frame_.xScale : axes_.yFrom + along / frame_.yScale;
  }
  double AcrossOf(double v) const {
    return yCurve_ ? frame_.frameBottom + (axes_.yFrom - v) * frame_.yScale
                   : frame_.frameLeft + (v - axes_.xFrom) * frame_.xScale;
  }
  bool InBand(const FineSample& s) const { return s.defined && bandLow_ <= s.across && s.across <= bandHigh_; }
  FineSample At(double along);
  void Span(const FineSample& a, const FineSample& b, int depth);
  void Edge(const FineSample& in, const FineSample& out, bool inFirst);
  void Emit(const FineSample& s);
  void EndPiece();

  const TraceSetup& setup_;
  const CurveKindRules& rules_;
  const Axes& axes_;
  const PlotFrame frame_;
  const bool yCurve_;
  const int curve_;
  const int length_;
  const double low_, high_;
  double bandLow_ = 0, bandHigh_ = 0;  // beyond these a point is far outside
  int evaluations_ = 0;
  std::vector<FinePoint> piece_;
};

FineSample FineSweep::At(double along) {
  ++evaluations_;
  LanguageState& language = setup_.session.language;
  language.letters.values[rules_.ArgumentLetter()] = ArgumentAt(along);
  RunStatements(language, setup_.statements);
  const double v = rules_.ValueIn(language.results, curve_);
  FineSample s{along, 0, std::isfinite(v)};
  if (s.defined) s.across = AcrossOf(v);
  return s;
}

void FineSweep::Emit(const FineSample& s) {
  const double position = yCurve_ ? frame_.frameLeft + s.along : frame_.frameBottom - s.along;
  const FinePoint p = yCurve_ ? FinePoint{position, s.across} : FinePoint{s.across, position};
  if (piece_.empty() || piece_.back().x != p.x || piece_.back().y != p.y) piece_.push_back(p);
}

void FineSweep::EndPiece() {
  if (piece_.size() == 1) piece_.push_back(piece_.front());  // a single point: a dot
  if (piece_.size() > 1) setup_.surface.FinePolyline(piece_.data(), static_cast<int>(piece_.size()));
  piece_.clear();
}

// Where the curve stops being drawable between a sample in the band and one
// that is not (undefined, or far outside): halved down to the last bit, so
// that the line reaches the edge of the domain.
void FineSweep::Edge(const FineSample& in, const FineSample& out, bool inFirst) {
  FineSample a = in, b = out;
  for (int i = 0; i < kEdgeHalvings; ++i) {
    const double m = (a.along + b.along) / 2;
    if (m == a.along || m == b.along) break;
    const FineSample s = At(m);
    (InBand(s) ? a : b) = s;
  }
  // The edge point, and the shape of the curve between it and the sample.
  if (inFirst) {
    Span(in, a, 0);
    EndPiece();
  } else {
    EndPiece();
    Emit(a);
    Span(a, in, 0);
  }
}

// The curve from sample a (already emitted when in the band) to sample b.
void FineSweep::Span(const FineSample& a, const FineSample& b, int depth) {
  const bool aIn = InBand(a), bIn = InBand(b);
  const double width = b.along - a.along;
  if (!aIn && !bIn) {
    // Both undefined or far outside: the curve may still cross the frame
    // in between, when the two are defined on opposite sides of it.
    const bool opposite = a.defined && b.defined && (a.across < bandLow_) != (b.across < bandLow_);
    if (!opposite || width <= kNarrowest || evaluations_ > kMostEvaluations) return;
    const FineSample m = At(a.along + width / 2);
    if (InBand(m)) {
      Edge(m, a, false);
      Edge(m, b, true);
    } else {
      Span(a, m, depth + 1);
      Span(m, b, depth + 1);
    }
    return;
  }
  if (aIn != bIn) {
    if (aIn) Edge(a, b, true); else Edge(b, a, false);
    return;
  }
  const FineSample m = At(a.along + width / 2);
  if (!InBand(m)) {
    Span(a, m, depth + 1);
    Span(m, b, depth + 1);
    return;
  }
  // The middle's distance from the chord.
  const double dx = width, dy = b.across - a.across;
  const double off = std::fabs((m.along - a.along) * dy - (m.across - a.across) * dx) / std::hypot(dx, dy);
  if (off <= kFineTolerance || evaluations_ > kMostEvaluations) {
    Emit(m);
    Emit(b);
    return;
  }
  if (width <= kNarrowest) {
    // Still bent at the narrowest: a jump, when it is a long way across.
    if (std::fabs(dy) > kJump) {
      EndPiece();
      Emit(b);
    } else {
      Emit(m);
      Emit(b);
    }
    return;
  }
  Span(a, m, depth + 1);
  Span(m, b, depth + 1);
}

void FineSweep::Run() {
  piece_.clear();
  const int steps = std::max(1, static_cast<int>(std::ceil(length_ / kFirstStep)));
  FineSample previous = At(0);
  if (InBand(previous)) Emit(previous);
  for (int k = 1; k <= steps; ++k) {
    const FineSample next = At(static_cast<double>(length_) * k / steps);
    Span(previous, next, 0);
    previous = next;
  }
  EndPiece();
}

}  // namespace

void TraceCurveFinely(const TraceSetup& setup, CurveKind kind, int j) { FineSweep(setup, kind, j).Run(); }

}  // namespace plotvane
