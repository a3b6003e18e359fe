#include "graph/derivative_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "equations/curve_derivative.h"
#include "graph/sample_columns.h"

namespace plotvane {
namespace {

// Halvings of a step in which the derivative moves by much before the move
// counts as a jump rather than a steep stretch.
constexpr int kJumpHalvings = 12;

constexpr double kFarAway = 1e9;

struct DevicePoint {
  double x, y;
};

// Turns visible segments into dashes: a pattern of drawn and left-out
// lengths runs on along a piece and starts afresh with the next one.
class Dashes {
 public:
  Dashes(DrawingSurface& surface, double on, double off) : surface_(surface), on_(on), off_(off) {}

  void Segment(DevicePoint a, DevicePoint b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    double done = 0;
    while (done < length) {
      const double left = (drawing_ ? on_ : off_) - phase_;
      const double step = std::min(left, length - done);
      const DevicePoint from = Along(a, b, done / length), to = Along(a, b, (done + step) / length);
      if (drawing_) {
        if (points_.empty()) Add(from);
        Add(to);
      }
      done += step;
      phase_ += step;
      if (phase_ >= (drawing_ ? on_ : off_)) Switch();
    }
  }
  // The piece ends: the dash drawn so far is put out.
  void Break() {
    Flush();
    drawing_ = true;
    phase_ = 0;
  }

 private:
  static DevicePoint Along(DevicePoint a, DevicePoint b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  void Add(DevicePoint p) {
    points_.push_back({static_cast<std::int16_t>(std::lround(p.x)), static_cast<std::int16_t>(std::lround(p.y))});
  }
  void Switch() {
    if (drawing_) Flush();
    drawing_ = !drawing_;
    phase_ = 0;
  }
  void Flush() {
    if (points_.size() >= 2) surface_.Polyline(points_.data(), static_cast<int>(points_.size()));
    points_.clear();
  }

  DrawingSurface& surface_;
  const double on_, off_;
  bool drawing_ = true;
  double phase_ = 0;
  std::vector<SurfacePoint> points_;
};

// The part of segment a-b inside the frame (Liang-Barsky), if any.
bool ClipToFrame(const PlotFrame& f, DevicePoint& a, DevicePoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - f.frameLeft, f.frameRight - a.x, a.y - f.frameTop, f.frameBottom - a.y};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const DevicePoint from{a.x + t0 * dx, a.y + t0 * dy}, to{a.x + t1 * dx, a.y + t1 * dy};
  a = from;
  b = to;
  return true;
}

// The curve's value and its derivative at one argument.
struct Sample {
  double value, derivative;
};

class DerivativeSweep {
 public:
  DerivativeSweep(const TraceSetup& setup, CurveKind kind, int curve)
      : setup_(setup), kind_(kind), curve_(curve), yCurve_(RulesOf(kind).ArgumentLetter() == kLetterX),
        axes_(setup.session.settings.axes), frame_(setup.frame),
        dashes_(setup.surface, Dash(setup.frame), Dash(setup.frame) * 0.6) {}

  void Run() {
    const SweepPositions sweep(frame_, yCurve_);
    const int step = setup_.sampleStep * sweep.direction;
    std::optional<Sample> previous;
    double previousArgument = 0;
    for (int position = sweep.first;; position += step) {
      if (sweep.direction * position > sweep.direction * sweep.last) position = sweep.last;
      const double argument = SweepArgument(frame_, axes_, yCurve_, position);
      const std::optional<Sample> sample = SampleAt(argument);
      if (!sample || !previous || Jumps(previousArgument, *previous, argument, *sample)) {
        dashes_.Break();
      } else {
        DevicePoint a = Device(previousArgument, previous->derivative), b = Device(argument, sample->derivative);
        if (ClipToFrame(frame_, a, b)) {
          dashes_.Segment(a, b);
        } else {
          dashes_.Break();
        }
      }
      previous = sample;
      previousArgument = argument;
      if (position == sweep.last) break;
    }
    dashes_.Break();
  }

 private:
  static double Dash(const PlotFrame& f) { return std::max(3.0, (f.frameRight - f.frameLeft) / 60.0); }

  std::optional<Sample> SampleAt(double argument) const {
    const std::optional<ValueAndDerivative> d =
        ValueAndDerivativeAt(setup_.session, setup_.statements, kind_, curve_, argument);
    if (!d) return std::nullopt;
    return Sample{static_cast<double>(d->value), static_cast<double>(d->derivative)};
  }
  // A value as a device coordinate across the sweep; far off values are
  // held at a distance where the frame's edge is still crossed at the
  // right place to the pixel.
  double Across(double v) const {
    const double across = yCurve_ ? frame_.frameBottom + (axes_.yFrom - v) * frame_.yScale
                                  : frame_.frameLeft + (v - axes_.xFrom) * frame_.xScale;
    return std::clamp(across, -kFarAway, kFarAway);
  }
  DevicePoint Device(double argument, double v) const {
    const double position = yCurve_ ? frame_.frameLeft + (argument - axes_.xFrom) * frame_.xScale
                                    : frame_.frameBottom + (axes_.yFrom - argument) * frame_.yScale;
    return yCurve_ ? DevicePoint{position, Across(v)} : DevicePoint{Across(v), position};
  }
  double Move(const Sample& a, const Sample& b, bool ofValue) const {
    return ofValue ? std::fabs(Across(b.value) - Across(a.value))
                   : std::fabs(Across(b.derivative) - Across(a.derivative));
  }
  // A move of the curve or of its derivative much larger than the step
  // before is followed into ever shorter steps: a continuous move shrinks
  // with the step, a jump (a corner of the curve) or a pole stays.
  bool Jumps(double a, Sample sa, double b, Sample sb) {
    bool jumps = false;
    for (const bool ofValue : {true, false}) {
      const double first = Move(sa, sb, ofValue);
      double& before = ofValue ? valueMove_ : derivativeMove_;
      const bool suspect = first > 2 && first > 3 * before + 1;
      before = first;
      if (suspect && !jumps) jumps = Stays(a, sa, b, sb, ofValue, first);
    }
    return jumps;
  }
  bool Stays(double a, Sample sa, double b, Sample sb, bool ofValue, double first) const {
    for (int i = 0; i < kJumpHalvings; ++i) {
      const double m = a + (b - a) / 2;
      const std::optional<Sample> sm = SampleAt(m);
      if (!sm) return true;
      if (Move(sa, *sm, ofValue) >= Move(*sm, sb, ofValue)) {
        b = m;
        sb = *sm;
      } else {
        a = m;
        sa = *sm;
      }
      if (Move(sa, sb, ofValue) <= first / 8) return false;
    }
    return true;
  }

  const TraceSetup& setup_;
  const CurveKind kind_;
  const int curve_;
  const bool yCurve_;
  const Axes& axes_;
  const PlotFrame frame_;
  Dashes dashes_;
  // The moves across the last step, in device units.
  double valueMove_ = 0, derivativeMove_ = 0;
};

}  // namespace

void TraceDerivatives(const TraceSetup& setup, CurveKind kind, int count) {
  for (int j = 0; j < count; ++j) DerivativeSweep(setup, kind, j).Run();
}

}  // namespace plotvane
