// The classroom's palette on a white frame under a projector: every color
// dark enough to show, and every two apart for normal vision and for the
// two common red-green deficiencies. The deficiencies are simulated with
// the full-severity matrices of Machado, Oliveira and Fernandes (2009) on
// linear sRGB; distances are CIEDE2000 in CIELAB under D65.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "graph/plot_colors.h"

namespace plotvane::testing {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Measures how far apart the palette's colors look, for normal vision and for two simulated
// deficiencies. A color is decoded to linear light, multiplied by a vision matrix and converted to
// CIELAB; pairs of such results go through the color difference formula. One test checks that
// formula against known values, and the other relies on it to judge the palette. This identity
// matrix lets normal vision take the same path as the others.
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};

double Linear(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The color as seen through `vision`, in CIELAB (D65 white).
Triple LabSeen(Rgb color, const Matrix& vision) {
  const Triple rgb{Linear(color.red), Linear(color.green), Linear(color.blue)};
  Triple seen{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) seen[i] += vision[i][j] * rgb[j];
    // The matrices can leave the displayable range: under protanopia pure blue gives a red of
    // about -0.205, which becomes 0, and pure green gives 1.053, which becomes 1.
    seen[i] = std::clamp(seen[i], 0.0, 1.0);
  }
  const double x = 0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2];
  const double y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
  const double z = 0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2];
  const auto f = [](double t) {
    constexpr double d = 6.0 / 29;
    // Near black the cube root is too steep, so a straight line replaces it below (6/29)^3, about
    // 0.0089. Both branches give 6/29 there, so the curve has no jump.
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
  };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Degrees(double radians) { return radians * 180 / M_PI; }
double Radians(double degrees) { return degrees * M_PI / 180; }

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005), kL = kC = kH = 1.
double Ciede2000(const Triple& lab1, const Triple& lab2) {
  const auto [l1, a1, b1] = lab1;
  const auto [l2, a2, b2] = lab2;
  const double meanC = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
  const double c7 = std::pow(meanC, 7);
  // g is 0.5 for grays and falls towards 0 for strong colors, so a is stretched mainly where
  // chroma is small.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
  const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
  const auto hue = [](double b, double a) {
    const double h = Degrees(std::atan2(b, a));
    // atan2 returns -180 to 180 degrees; adding 360 to negatives turns -90 into 270.
    return h < 0 ? h + 360 : h;
  };
  const double h1 = c1p == 0 ? 0 : hue(b1, a1p), h2 = c2p == 0 ? 0 : hue(b2, a2p);
  double dh = 0;
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    // The difference takes the short way round the circle: from 350 to 10 it is -340, which
    // becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = l2 - l1, dC = c2p - c1p;
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
  const double meanL = (l1 + l2) / 2, meanCp = (c1p + c2p) / 2;
  // A gray has hue 0 here, so when one color is gray the sum is simply the other's hue and must
  // not be halved.
  double meanH = h1 + h2;
  if (c1p * c2p != 0) {
    meanH = (h1 + h2) / 2;
    // Hues on either side of 0 average to the opposite side: 350 and 20 give 185, and subtracting
    // 180 yields the true middle, 5.
    if (std::fabs(h1 - h2) > 180) meanH += h1 + h2 < 360 ? 180 : -180;
  }
  const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                   0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
  const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
  const double cp7 = std::pow(meanCp, 7);
  const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double sL = 1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
  const double sC = 1 + 0.045 * meanCp, sH = 1 + 0.015 * meanCp * t;
  // This term matters for blues, since dTheta peaks at a mean hue of 275 and fades quickly away
  // from it.
  const double rT = -std::sin(Radians(2 * dTheta)) * rC;
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                   rT * (dC / sC) * (dH / sH));
}

TEST(ClassroomPaletteTest, TheColourDifferenceMatchesPublishedPairs) {
  // Pairs 1, 7 and 17 of the published CIEDE2000 test data.
  struct Pair {
    Triple a, b;
    double expected;
  };
  for (const Pair& p : {Pair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                        Pair{{50, 0, 0}, {50, -1, 2}, 2.3669},
                        Pair{{50, 2.5, 0}, {73, 25, -18}, 27.1492}}) {
    // The expected values have four decimals, and the tolerance is one unit of the last.
    EXPECT_NEAR(Ciede2000(p.a, p.b), p.expected, 1e-4);
  }
}

TEST(ClassroomPaletteTest, EveryColourShowsOnWhiteAndEveryTwoStayApartInEveryVision) {
  constexpr double kDarkEnough = 65;     // CIE lightness L*
  constexpr double kFarEnoughApart = 10;  // CIEDE2000
  // White has a lightness of 100, so the limit keeps a gap of at least 35 to the background.
  for (const Rgb c : ClassroomPalette) EXPECT_LE(LabSeen(c, kNormal)[0], kDarkEnough);
  struct Vision {
    const char* name;
    const Matrix& matrix;
  };
  for (const Vision& v : {Vision{"normal", kNormal}, Vision{"deuteranopia", kDeuteranopia},
                          Vision{"protanopia", kProtanopia}}) {
    for (std::size_t i = 0; i < ClassroomPalette.size(); ++i) {
      for (std::size_t j = i + 1; j < ClassroomPalette.size(); ++j) {
        // The colors are compared after the simulation, because two that differ clearly in normal
        // vision can come close together once the matrix is applied.
        EXPECT_GE(Ciede2000(LabSeen(ClassroomPalette[i], v.matrix), LabSeen(ClassroomPalette[j], v.matrix)),
                  kFarEnoughApart)
            << v.name << ": " << CurveColorName(i) << " and " << CurveColorName(j);
      }
    }
  }
}

}  // namespace
}  // namespace plotvane::testing
