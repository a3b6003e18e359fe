// Curves on a surface that draws between the units: every drawn line lies
// within half a unit of the true curve, and the true curve within half a
// unit of a drawn line, right up to the edges of its domain.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

constexpr double kHalfUnit = 0.5;

struct Segment {
  FinePoint a, b;
};

double DistanceToSegment(FinePoint p, const Segment& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

class FineTracingTest : public GraphTest {
 protected:
  FineTracingTest() { surface.finePositions = surface.smooth = true; }

  std::vector<Segment> DrawnSegments() const {
    std::vector<Segment> segments;
    for (const RecordingSurface::Call* c : surface.Find(Op::Polyline)) {
      for (std::size_t i = 1; i < c->fine.size(); ++i) segments.push_back({c->fine[i - 1], c->fine[i]});
    }
    return segments;
  }

  // The device point of (x, y), in the units of FinePoint.
  FinePoint Device(long double x, long double y) const {
    const PlotFrame& f = frame();
    return {static_cast<double>(f.frameLeft + (x - session.settings.axes.xFrom) * f.xScale),
            static_cast<double>(f.frameBottom + (session.settings.axes.yFrom - y) * f.yScale)};
  }
  // The distance from a device point to the curve: the nearest of its
  // points a few units either side, sampled 1/2048 unit apart.
  double DistanceToCurve(FinePoint p, const std::function<long double(long double)>& f) const {
    const PlotFrame& frame = view.plotFrame;
    double best = std::numeric_limits<double>::infinity();
    const long double x0 = session.settings.axes.xFrom + (p.x - frame.frameLeft) / frame.xScale;
    for (int k = -2 * 2048; k <= 2 * 2048; ++k) {
      const long double x = x0 + k / (2048.0L * frame.xScale);
      const long double y = f(x);
      if (!std::isfinite(y)) continue;
      const FinePoint q = Device(x, y);
      best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
    }
    return best;
  }
  bool InFrame(FinePoint p) const {
    const PlotFrame& f = frame();
    return f.frameLeft <= p.x && p.x <= f.frameRight && f.frameTop <= p.y && p.y <= f.frameBottom;
  }
};

using Formula = std::function<long double(long double)>;

struct Case {
  const char* input;
  Formula f;  // NaN where the curve is not defined
};

// Each case on the window's small square and on a large one.
template <std::size_t n>
std::vector<std::pair<Case, int>> CasesAndSides(const Case (&cases)[n]) {
  std::vector<std::pair<Case, int>> all;
  for (const int side : {330, 1300}) {
    for (const Case& c : cases) all.push_back({c, side});
  }
  return all;
}

TEST_F(FineTracingTest, TheLineStaysWithinHalfAUnitOfTheCurveToItsDomainEdges) {
  const Case cases[] = {
      {"y = x ^ 2 / 4 - 3", [](long double x) { return x * x / 4 - 3; }},
      {"y = x ^ 3 / 20 - x", [](long double x) { return x * x * x / 20 - x; }},
      {"y = 5 * sin(x)", [](long double x) { return 5 * std::sin(x); }},
      {"y = 2 / (x - 1)", [](long double x) { return x == 1 ? NAN : 2 / (x - 1); }},
      {"y = sqrt(x + 9) * 2", [](long double x) { return x < -9 ? NAN : std::sqrt(x + 9) * 2; }},
      {"y = 3 * sqrt(16 - x ^ 2)", [](long double x) { return std::fabs(x) > 4 ? NAN : 3 * std::sqrt(16 - x * x); }},
  };
  for (const auto& [c, side] : CasesAndSides(cases)) {
    SCOPED_TRACE(::testing::Message() << c.input << " on " << side);
    Enter(c.input);
    surface.calls.clear();
    view.graphAreaRight = side + side / 2;  // room for the whole square
    DrawGraph(surface, PlotDevice::Screen, 0, side, side, 0, session, view);
    ASSERT_GT(frame().frameRight - frame().frameLeft, side / 2);
    const std::vector<Segment> drawn = DrawnSegments();
    ASSERT_FALSE(drawn.empty());
    const PlotFrame f = frame();
    // Every drawn point in the frame, and the middle of every drawn
    // segment, lies near the curve.
    double worstDrawn = 0;
    for (const Segment& s : drawn) {
      for (const FinePoint p : {s.a, FinePoint{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2}}) {
        if (InFrame(p)) worstDrawn = std::max(worstDrawn, DistanceToCurve(p, c.f));
      }
    }
    EXPECT_LE(worstDrawn, kHalfUnit);
    // Every point of the curve in the frame, its edge points too, lies
    // near a drawn line.
    double worstCurve = 0;
    for (long double x = axes().xFrom; x <= axes().xTo; x += 1 / (8.0L * f.xScale)) {
      for (const long double at : {x, std::nextafter(x, -INFINITY)}) {
        const long double y = c.f(at);
        if (!std::isfinite(y)) continue;
        const FinePoint p = Device(at, y);
        if (!InFrame(p)) continue;
        double nearest = std::numeric_limits<double>::infinity();
        for (const Segment& s : drawn) nearest = std::min(nearest, DistanceToSegment(p, s));
        worstCurve = std::max(worstCurve, nearest);
      }
    }
    EXPECT_LE(worstCurve, kHalfUnit);
  }
}

TEST_F(FineTracingTest, TheRootReachesTheEdgeOfItsDomain) {
  Enter("y = sqrt(x + 9) * 2");
  DrawScreen();
  const std::vector<Segment> drawn = DrawnSegments();
  ASSERT_FALSE(drawn.empty());
  const FinePoint edge = Device(-9, 0);
  EXPECT_LE(std::hypot(drawn.front().a.x - edge.x, drawn.front().a.y - edge.y), kHalfUnit);
}

TEST_F(FineTracingTest, APoleAndAJumpAreNotJoinedAcross) {
  Enter("y = 2 / (x - 1)");
  DrawScreen();
  const FinePoint pole = Device(1, 0);
  for (const Segment& s : DrawnSegments()) {
    // No segment runs from one side of the pole to the other inside the frame.
    EXPECT_FALSE(std::min(s.a.x, s.b.x) < pole.x - 1 && std::max(s.a.x, s.b.x) > pole.x + 1);
  }
}

}  // namespace
}  // namespace plotvane::testing
