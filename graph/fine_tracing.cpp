#include "graph/fine_tracing.h"

#include <cmath>
#include <vector>

#include "graph/sample_columns.h"
#include "language/evaluator.h"

namespace plotvane {
namespace {

// The first samples, this many units apart and computed in one batch, find
// every feature wider than twice that; each second one is the middle that
// decides whether the two either side of it need more; the halving goes on
// down to kNarrowest units.
constexpr int kFirstStep = 4;
constexpr double kNarrowest = 1.0 / 512;
// A bend of a piece of curve narrower than kNarrowest that still jumps this
// far across is a jump of the function: the line stops there.
constexpr double kJump = 2;
// A point of the line is left out while the chord that skips it, and every
// point left out since the last one kept, passes this close to them: the
// line bends only where the curve does, at a fraction of the points.
constexpr double kMergeTolerance = 0.15;
constexpr std::size_t kLongestSkip = 64;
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
  FineSweep(const TraceSetup& setup, CurveKind kind, int curve, const SampleColumns* columns)
      : setup_(setup),
        columns_(columns != nullptr && columns->Ready() ? columns : nullptr),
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
  FineSample Classified(double along, double v) const;
  FineSample Grid(int k);
  void Span(const FineSample& a, const FineSample& b, int depth, const FineSample* middle = nullptr);
  void Edge(const FineSample& in, const FineSample& out, bool inFirst);
  void Emit(const FineSample& s);
  void EndPiece();

  const TraceSetup& setup_;
  const SampleColumns* const columns_;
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
  std::vector<FinePoint> skipped_;  // left out since the piece's last point but one
};

double DistanceFromChord(FinePoint p, FinePoint a, FinePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
  const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
  if (along < 0 || along > length) return kMergeTolerance + 1;  // behind an end: keep the point
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

FineSample FineSweep::At(double along) {
  ++evaluations_;
  LanguageState& language = setup_.session.language;
  language.letters.values[rules_.ArgumentLetter()] = ArgumentAt(along);
  RunStatements(language, setup_.statements);
  return Classified(along, rules_.ValueIn(language.results, curve_));
}

FineSample FineSweep::Classified(double along, double v) const {
  FineSample s{along, 0, std::isfinite(v)};
  if (s.defined) s.across = AcrossOf(v);
  return s;
}

// The k-th sample of the first ones, from the batch when there is one.
FineSample FineSweep::Grid(int k) {
  const double along = static_cast<double>(k) * kFirstStep;
  return columns_ != nullptr ? Classified(along, columns_->Value(k, curve_)) : At(along);
}

void FineSweep::Emit(const FineSample& s) {
  const double position = yCurve_ ? frame_.frameLeft + s.along : frame_.frameBottom - s.along;
  const FinePoint p = yCurve_ ? FinePoint{position, s.across} : FinePoint{s.across, position};
  if (!piece_.empty() && piece_.back().x == p.x && piece_.back().y == p.y) return;
  if (piece_.size() >= 2 && skipped_.size() < kLongestSkip) {
    const FinePoint anchor = piece_[piece_.size() - 2], last = piece_.back();
    bool straight = DistanceFromChord(last, anchor, p) <= kMergeTolerance;
    for (std::size_t i = 0; straight && i < skipped_.size(); ++i) {
      straight = DistanceFromChord(skipped_[i], anchor, p) <= kMergeTolerance;
    }
    if (straight) {
      skipped_.push_back(last);
      piece_.back() = p;
      return;
    }
  }
  skipped_.clear();
  piece_.push_back(p);
}

void FineSweep::EndPiece() {
  if (piece_.size() == 1) piece_.push_back(piece_.front());  // a single point: a dot
  if (piece_.size() > 1) setup_.surface.FinePolyline(piece_.data(), static_cast<int>(piece_.size()));
  piece_.clear();
  skipped_.clear();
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
void FineSweep::Span(const FineSample& a, const FineSample& b, int depth, const FineSample* middle) {
  const bool aIn = InBand(a), bIn = InBand(b);
  const double width = b.along - a.along;
  if (!aIn && !bIn) {
    // Both undefined or far outside: the curve may still cross the frame
    // in between, when the two are defined on opposite sides of it.
    const bool opposite = a.defined && b.defined && (a.across < bandLow_) != (b.across < bandLow_);
    if (!opposite || width <= kNarrowest || evaluations_ > kMostEvaluations) return;
    const FineSample m = middle != nullptr ? *middle : At(a.along + width / 2);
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
  const FineSample m = middle != nullptr ? *middle : At(a.along + width / 2);
  if (!InBand(m)) {
    Span(a, m, depth + 1);
    Span(m, b, depth + 1);
    return;
  }
  // The middle's distance from the chord.
  const double dx = width, dy = b.across - a.across;
  const double off = std::fabs((m.along - a.along) * dy - (m.across - a.across) * dx) / std::hypot(dx, dy);
  if (off <= kFineTolerance || evaluations_ > kMostEvaluations) {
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
  // Samples 0, 1, 2 ... kFirstStep apart, the last no further than the end.
  const int last = length_ / kFirstStep;
  FineSample previous = Grid(0);
  if (InBand(previous)) Emit(previous);
  int k = 0;
  for (; k + 2 <= last; k += 2) {
    const FineSample middle = Grid(k + 1), next = Grid(k + 2);
    Span(previous, next, 0, &middle);
    previous = next;
  }
  if (k < last) {
    const FineSample next = Grid(last);
    Span(previous, next, 0);
    previous = next;
  }
  // The end of the sweep, run last so that the letters are a run's there.
  Span(previous, At(length_), 0);
  EndPiece();
}

}  // namespace

void TraceCurvesFinely(const TraceSetup& setup, CurveKind kind, int count) {
  const SampleColumns columns(setup.session, setup.statements, setup.frame, kFirstStep, kind, count);
  for (int j = 0; j < count; ++j) {
    if (setup.beforeCurve) setup.beforeCurve(kind, j);
    FineSweep(setup, kind, j, &columns).Run();
  }
}

}  // namespace plotvane
