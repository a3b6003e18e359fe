#include "graph/curve_tracing.h"

#include <cstdlib>
#include <limits>

#include "equations/root_finder.h"
#include "graph/point_buffer.h"
#include "graph/sample_columns.h"
#include "language/evaluator.h"
#include "language/math_functions.h"

namespace plotvane {
namespace {

constexpr int kRefineHalvings = 10;
// Stands for a point far outside when no nearer one is known.
constexpr int kFarOutside = 32000;

// Value classes of a sample: those of ClassifyX / ClassifyY, with 4 or-ed in
// when the device coordinate does not fit 16 bits.
constexpr int kInside = static_cast<int>(ValueClass::Inside);
constexpr int kBelow = static_cast<int>(ValueClass::Below);
constexpr int kAbove = static_cast<int>(ValueClass::Above);
constexpr int kUndefined = static_cast<int>(ValueClass::Undefined);
constexpr int kTooFar = 4;

bool FiniteOutside(int valueClass) { return valueClass == kBelow || valueClass == kAbove; }
// Odd classes lie on the low-value side.
bool LowSide(int valueClass) { return (valueClass & 1) != 0; }

struct Sample {
  int valueClass;
  int across;  // the device coordinate across the sweep
};

// One sweep. A y-curve runs over columns left to right with the row across;
// an x-curve runs over rows bottom to top with the column across. Positions
// and across coordinates are turned into device points only at the end.
class Sweep {
 public:
  // `columns`, when ready, holds the values at the samples; `start`, when
  // given, is the value at the start position from a run already made.
  Sweep(const TraceSetup& setup, CurveKind kind, int curve, const SampleColumns* columns, const double* start)
      : rules_(RulesOf(kind)),
        surface_(setup.surface),
        session_(setup.session),
        statements_(setup.statements),
        axes_(setup.session.settings.axes),
        frame_(setup.frame),
        sampleStep_(setup.sampleStep),
        clipping_(setup.clipping),
        yCurve_(rules_.ArgumentLetter() == kLetterX),
        curve_(curve),
        columns_(columns != nullptr && columns->Ready() ? columns : nullptr),
        start_(start),
        buffer_(setup.surface),
        direction_(SweepPositions(frame_, yCurve_).direction),
        first_(SweepPositions(frame_, yCurve_).first),
        last_(SweepPositions(frame_, yCurve_).last),
        acrossLimit_(yCurve_ ? frame_.frameBottom : frame_.frameRight),
        farClass_(yCurve_ ? kBelow : kAbove),
        lowEdge_(yCurve_ ? frame_.frameBottom : frame_.frameLeft),
        highEdge_(yCurve_ ? frame_.frameTop : frame_.frameRight) {}

  void Run();

 private:
  double ArgumentAt(int position) const { return SweepArgument(frame_, axes_, yCurve_, position); }
  int PositionOf(double argument) const {
    return yCurve_ ? ColumnOf(frame_, axes_, argument) : RowOf(frame_, axes_, argument);
  }
  SurfacePoint PointAt(int position, int across) const {
    const auto p = static_cast<std::int16_t>(position), q = static_cast<std::int16_t>(across);
    return yCurve_ ? SurfacePoint{p, q} : SurfacePoint{q, p};
  }
  int PositionOf(SurfacePoint p) const { return yCurve_ ? p.x : p.y; }
  int AcrossOf(SurfacePoint p) const { return yCurve_ ? p.y : p.x; }
  // Whether a position lies before the last one of the sweep.
  bool Before(int position, int limit) const { return direction_ * position < direction_ * limit; }
  bool NearTheFrame(int across) const { return 1 <= across && across <= acrossLimit_ + 4 * sampleStep_; }
  int EdgeOf(int valueClass) const { return LowSide(valueClass) ? lowEdge_ : highEdge_; }

  Sample Classify(double v) const;
  Sample Evaluate(double argument);
  Sample SampleAt(int k, int position);
  // Where the curve passes between an argument where it is inside the
  // visible range and one where it is not: the place the two halve
  // towards, with the rows (or columns) and the outside class seen there.
  struct Boundary {
    double inside, outside;
    int inAcross, outAcross;
    int outClass;
  };
  Boundary Bisect(Boundary b);
  void Enter(int position, int previous, const Sample& sample);
  void Leave(int position, const Sample& sample);
  void Cross(int position, int previous, int now);
  void DrawPiece();

  const CurveKindRules& rules_;
  DrawingSurface& surface_;
  Session& session_;
  const StatementRange statements_;
  const Axes& axes_;
  const PlotFrame frame_;
  const int sampleStep_;
  const bool clipping_;
  const bool yCurve_;
  const int curve_;
  const SampleColumns* const columns_;
  const double* const start_;
  // The argument of the last sample taken from the columns, and the count
  // of runs then: while no run follows, the letters are still those of the
  // batch and must be brought to that sample's at the end.
  double lastSample_ = 0;
  std::uint64_t runsAtLastSample_ = 0;
  bool sampledAhead_ = false;
  PointBuffer buffer_;
  const int direction_;  // +1: columns to the right; -1: rows upwards
  const int first_, last_;
  const int acrossLimit_;  // the frame edge a refinement may stop a little beyond
  const int farClass_;     // the outside class whose far sentinel is +32000
  const int lowEdge_, highEdge_;
  int current_ = kInside;  // class of the last sample
};

Sample Sweep::Classify(double v) const {
  int valueClass = static_cast<int>(yCurve_ ? ClassifyY(v, axes_) : ClassifyX(v, axes_));
  const int across =
      yCurve_ ? RowOf(frame_, axes_, v) : ColumnOf(frame_, axes_, v);
  if (across == std::numeric_limits<std::int16_t>::max() || across == std::numeric_limits<std::int16_t>::min()) {
    valueClass |= kTooFar;
  }
  return {valueClass, across};
}

Sample Sweep::Evaluate(double argument) {
  LanguageState& language = session_.language;
  language.letters.values[rules_.ArgumentLetter()] = argument;
  RunStatements(language, statements_);
  return Classify(rules_.ValueIn(language.results, curve_));
}

Sample Sweep::SampleAt(int k, int position) {
  if (columns_ == nullptr) return Evaluate(ArgumentAt(position));
  lastSample_ = ArgumentAt(position);
  runsAtLastSample_ = session_.language.results.runs;
  sampledAhead_ = true;
  return Classify(columns_->Value(k, curve_));
}

void Sweep::Run() {
  Sample start;
  if (start_ != nullptr) {
    start = Classify(*start_);
  } else {
    start = Evaluate(yCurve_ ? axes_.xFrom : axes_.yFrom);
  }
  buffer_.Clear();
  if (start.valueClass == kInside) buffer_.Append(PointAt(first_, start.across));
  current_ = start.valueClass;

  // The first sample repeats the start position.
  int k = 0;
  for (int position = first_; !Before(last_, position); position += direction_ * sampleStep_, ++k) {
    const int previous = current_;
    const Sample sample = SampleAt(k, position);
    current_ = sample.valueClass;
    if (sample.valueClass == kInside) {
      if (previous == kInside) {
        buffer_.Append(PointAt(position, sample.across));
      } else {
        Enter(position, previous, sample);
      }
    } else if (previous == kInside) {
      Leave(position, sample);
    } else {
      Cross(position, previous, sample.valueClass);
    }
  }
  buffer_.Draw();
  if (sampledAhead_ && session_.language.results.runs == runsAtLastSample_) columns_->RunAt(lastSample_);
}

// The curve enters the visible range between the previous sample and this
// one: bisect for the place, then start the piece there.
void Sweep::Enter(int position, int previous, const Sample& sample) {
  const Boundary b = Bisect({ArgumentAt(position), ArgumentAt(position - direction_ * sampleStep_), sample.across,
                             -kFarOutside, previous});
  if (FiniteOutside(b.outClass)) {
    int across = b.outAcross;
    if (across < 0 && b.outClass == farClass_) across = kFarOutside;
    if (!clipping_) across = EdgeOf(b.outClass);
    buffer_.Append(PointAt(PositionOf(b.outside), across));
  } else {
    // The curve begins where it becomes defined or finite.
    buffer_.Append(PointAt(PositionOf(b.inside), b.inAcross));
  }
  buffer_.Append(PointAt(position, sample.across));
}

Sweep::Boundary Sweep::Bisect(Boundary b) {
  int lastIn = b.inAcross;
  for (int i = 0; i < kRefineHalvings; ++i) {
    const double m = (b.inside + b.outside) * 0.5;
    const Sample at = Evaluate(m);
    if (at.valueClass != kInside) {
      b.outside = m;
      b.outAcross = at.across;
      b.outClass = at.valueClass;
      if (FiniteOutside(b.outClass) && NearTheFrame(b.outAcross)) break;
    } else {
      b.inside = m;
      b.inAcross = at.across;
      if (b.outClass == kUndefined && std::abs(lastIn - b.inAcross) <= 1) break;
      lastIn = b.inAcross;
    }
  }
  return b;
}

// The curve leaves the visible range between the last point of the piece
// and this sample: bisect for the place, end the piece there and draw it.
void Sweep::Leave(int position, const Sample& sample) {
  if (buffer_.Count() == 0) return;
  const SurfacePoint lastPoint = buffer_.Last();
  const Boundary b = Bisect({ArgumentAt(PositionOf(lastPoint)), ArgumentAt(position), AcrossOf(lastPoint),
                             sample.across, sample.valueClass});
  int exitPosition, exitAcross;
  if (FiniteOutside(b.outClass)) {
    exitPosition = PositionOf(b.outside);
    exitAcross = clipping_ ? b.outAcross : EdgeOf(b.outClass);
    current_ = b.outClass;
  } else {
    exitPosition = PositionOf(b.inside);
    exitAcross = b.inAcross;
    // An isolated undefined sample: end the piece one unit early and let the
    // next sample start a new one at once, so a gap stays visible.
    if (sample.valueClass == kUndefined && Before(position, last_) && buffer_.Count() > 1 &&
        Evaluate(ArgumentAt(position + direction_ * sampleStep_)).valueClass == kInside) {
      current_ = kInside;
      exitPosition -= direction_;
    }
  }
  const int lastPosition = PositionOf(lastPoint);
  const bool beyond = direction_ * (exitPosition - lastPosition) > 0 ||
                      (exitPosition == lastPosition && exitAcross != AcrossOf(lastPoint));
  if (beyond) buffer_.Append(PointAt(exitPosition, exitAcross));
  DrawPiece();
}

// Both samples outside, on opposite sides: the curve may have crossed the
// whole frame in between. Find where it passes the two edges.
void Sweep::Cross(int position, int previous, int now) {
  if (!((previous == kBelow && now == kAbove) || (previous == kAbove && now == kBelow))) return;
  const double lo = ArgumentAt(position - direction_ * sampleStep_);
  const double hi = ArgumentAt(position);
  const double lowValue = yCurve_ ? axes_.yFrom : axes_.xFrom;
  const double highValue = yCurve_ ? axes_.yTo : axes_.xTo;
  const bool fromLow = previous == kBelow;
  const double firstTarget = fromLow ? lowValue : highValue;
  const double secondTarget = fromLow ? highValue : lowValue;
  const int firstEdge = fromLow ? lowEdge_ : highEdge_;
  const int secondEdge = fromLow ? highEdge_ : lowEdge_;
  const double step = (yCurve_ ? axes_.yStep : axes_.xStep) * 0.1;
  const double tolerance = (yCurve_ ? axes_.xStep : axes_.yStep) * 0.01;

  CurveFunction f(session_, rules_.ValueFunction(), {statements_, curve_});
  double out[2];
  if (FindRoots(lo, hi, firstTarget, step, tolerance, out, 1, f) != 0 && lo <= out[0] && out[0] <= hi) {
    const double first = out[0];
    if (FindRoots(first, hi, secondTarget, step, tolerance, out, 1, f) != 0 && first <= out[0] &&
        out[0] <= hi) {
      const SurfacePoint line[2] = {PointAt(PositionOf(first), firstEdge), PointAt(PositionOf(out[0]), secondEdge)};
      surface_.Polyline(line, 2);
    }
  }
}

// A piece of a single point becomes a 2-unit stroke across the sweep.
void Sweep::DrawPiece() {
  if (buffer_.Count() == 1 || (buffer_.Count() == 2 && buffer_[0] == buffer_[1])) {
    const SurfacePoint p = buffer_[0];
    const int position = PositionOf(p), across = AcrossOf(p);
    const int toward = yCurve_ ? 1 : -1;  // (x, y + 1) to (x, y - 1); (x - 1, y) to (x + 1, y)
    buffer_.Clear();
    buffer_.Append(PointAt(position, across + toward));
    buffer_.Append(PointAt(position, across - toward));
  }
  buffer_.Draw();
}

// The graph's own run at xFrom gives the start of y-curve 0.
constexpr Curve kFirstYCurve{CurveKind::FunctionOfX, kWholeTable, 0};

}  // namespace

void TraceCurve(const TraceSetup& setup, CurveKind kind, int j) {
  const double start = ValueIn(setup.session.language.results, kFirstYCurve);
  Sweep(setup, kind, j, nullptr, kind == kFirstYCurve.kind && j == 0 ? &start : nullptr).Run();
}

void TraceCurves(const TraceSetup& setup, CurveKind kind, int count) {
  const double start = ValueIn(setup.session.language.results, kFirstYCurve);
  const SampleColumns columns(setup.session, setup.statements, setup.frame, setup.sampleStep, kind, count);
  for (int j = 0; j < count; ++j) {
    if (setup.beforeCurve) setup.beforeCurve(kind, j);
    Sweep(setup, kind, j, &columns, kind == kFirstYCurve.kind && j == 0 ? &start : nullptr).Run();
  }
}

}  // namespace plotvane
