// Turning points: the roots of the exact derivative where it changes
// sign, listed for the selected entry and snapped to by a click. The
// expected values are closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "equations/pick_point.h"
#include "equations/turning_points.h"
#include "tests/core/graph_fixture.h"

namespace plotvane::testing {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Expected {
  TurnKind kind;
  double x, y;
};

class TurningPointsTest : public GraphTest {
 protected:
  TurningPointList Of(const char* equation) {
    Enter(equation);
    EXPECT_EQ(Error(), 0) << equation;
    return TurningPointsOfSelectedEntry(session);
  }
};

TEST_F(TurningPointsTest, TheRootsOfTheDerivativeWhereItChangesSign) {
  const double e = std::exp(-1.0), s = std::sqrt(3.0) / 2;
  const struct {
    const char* equation;
    std::vector<Expected> points;
  } cases[] = {
      {"y = x ^ 3 / 3 - x", {{TurnKind::Maximum, -1, 2.0 / 3}, {TurnKind::Minimum, 1, -2.0 / 3}}},
      {"y = x * exp(-x)", {{TurnKind::Maximum, 1, e}}},
      // cos x = -1/2: x = +-2pi/3, +-4pi/3, +-8pi/3 in -10 .. 10.
      {"y = sin(x) + x / 2",
       {{TurnKind::Minimum, -8 * kPi / 3, -s - 4 * kPi / 3},
        {TurnKind::Maximum, -4 * kPi / 3, s - 2 * kPi / 3},
        {TurnKind::Minimum, -2 * kPi / 3, -s - kPi / 3},
        {TurnKind::Maximum, 2 * kPi / 3, s + kPi / 3},
        {TurnKind::Minimum, 4 * kPi / 3, -s + 2 * kPi / 3},
        {TurnKind::Maximum, 8 * kPi / 3, s + 4 * kPi / 3}}},
      {"y = (x - 2) ^ 4 - 1", {{TurnKind::Minimum, 2, -1}}},  // a root of the derivative of order three
      {"x = y ^ 2 - 1", {{TurnKind::Minimum, -1, 0}}},        // of x by y
      {"y = x ^ 3", {}},                                      // the derivative only touches 0
      {"y = abs(x)", {}},                                     // a corner, no root of the derivative
      {"y = 1 / x ^ 2", {}},                                  // a sign change at a pole
  };
  for (const auto& c : cases) {
    const TurningPointList list = Of(c.equation);
    EXPECT_FALSE(list.flat || list.more) << c.equation;
    ASSERT_EQ(list.points.size(), c.points.size()) << c.equation;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      const TurningPoint& p = list.points[i];
      EXPECT_EQ(p.kind, c.points[i].kind) << c.equation << " #" << i;
      EXPECT_NEAR(p.x, c.points[i].x, 4e-15 * std::max(1.0, std::fabs(c.points[i].x))) << c.equation << " #" << i;
      EXPECT_NEAR(p.y, c.points[i].y, 4e-15 * std::max(1.0, std::fabs(c.points[i].y))) << c.equation << " #" << i;
    }
  }
}

TEST_F(TurningPointsTest, TheBoxSaysWhyThereAreNone) {
  const TurningPointList flat = Of("y = round(x)");
  EXPECT_TRUE(flat.flat);
  EXPECT_TRUE(flat.points.empty());
  EXPECT_EQ(TurningPointsText(flat, session.settings),
            "no turning points: the curve is flat on a stretch, where every point is as high as its neighbours");
  EXPECT_EQ(TurningPointsText(Of("y = x ^ 3"), session.settings), "no turning points in the view");
  EXPECT_EQ(TurningPointsText(Of("y = x ^ 3 / 3 - x"), session.settings),
            "maximum: x = -1, y = 0,66667\r\nminimum: x = 1, y = -0,66667");
  // A million turns in the view: ten of them and the word that there are more.
  const TurningPointList many = Of("y = sin(100000 * x)");
  EXPECT_TRUE(many.more);
  EXPECT_EQ(many.points.size(), static_cast<std::size_t>(kMostTurningPoints));
  for (const TurningPoint& p : many.points) EXPECT_NEAR(std::fabs(p.y), 1, 1e-9);
}

class TurningPointSnapTest : public TurningPointsTest {
 protected:
  void Click(double x, double y) {
    const Axes& a = session.settings.axes;
    PickPoint(session, ui, frame(), ColumnOf(frame(), a, x), RowOf(frame(), a, y));
  }
};

TEST_F(TurningPointSnapTest, AClickNearAMaximumSnapsToItExactly) {
  Enter("y = x ^ 3 / 3 - x");
  DrawScreen();
  Click(-0.9, 0.7);
  EXPECT_EQ(session.equations.mark.kind, kMarkTurningPoint);
  EXPECT_EQ(session.equations.mark.x, -1);
  EXPECT_EQ(session.equations.mark.y, 2.0 / 3);  // the double nearest 2/3
  EXPECT_EQ(X(), "x = -1");
  Click(3, 6);  // far from both
  EXPECT_EQ(session.equations.mark.kind, kMarkCurvePoint);
  // A turning point on an axis stays the axis point it was.
  Enter("y = x ^ 2 - 4");
  DrawScreen();
  Click(0.1, -4);
  EXPECT_EQ(session.equations.mark.kind, kMarkAxisPoint);
}

}  // namespace
}  // namespace plotvane::testing
