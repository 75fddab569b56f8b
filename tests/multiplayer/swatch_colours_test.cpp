// The six colours of the multiplayer swatches can be told apart by everyone: every two differ
// by a CIEDE2000 distance of at least 20, as they are and as a person with deuteranopia sees
// them (the simulation of Machado, Oliveira and Fernandes, 2009, at severity 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "multiplayer/multiplayer_player_select.h"
#include "multiplayer_test_support.h"
#include "platform/ui/image.h"

namespace {

using multiplayer_test::MatchRun;

// Measures how different the swatches of the running setup screen look, pair by pair. A screen
// colour passes through toLinear(), then for the second kind of vision through deuteranopia(),
// then through labOf(), and ciede2000() compares two of the results. The simulation works on
// linear values, so it has to stay between the two conversions. One test checks the formulas on
// known values, the other applies them to the swatches.
struct Lab {
  double L, a, b;
};
using Rgb = std::array<double, 3>;  // linear, 0 to 1

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Linear sRGB to CIELAB under D65.
Lab labOf(const Rgb& rgb) {
  const auto [r, g, b] = rgb;
  // Dividing by the white point makes white (1, 1, 1) give x = y = z = 1, hence L 100 with a and b
  // 0. The y row already sums to 1.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // The cube root is too steep near 0, so a line replaces it there. Both give 6/29 at the join,
  // and black gets 16/116, which makes L 0.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The deuteranopia matrix at severity 1.0, applied to linear RGB and clipped to the gamut.
Rgb deuteranopia(const Rgb& c) {
  constexpr double m[3][3] = {
      {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
  // The matrix can leave the range: pure red gives -0.01182 in the third channel, clamped to 0,
  // and red plus green gives 1.228 in the first, clamped to 1.
  Rgb out{};
  for (int i = 0; i < 3; ++i)
    out[static_cast<std::size_t>(i)] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
  return out;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

double ciede2000(const Lab& p, const Lab& q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2;
  // Stretches the a axis for weak colours: g is 0.5 at zero chroma and nears 0 for strong ones.
  const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dL = q.L - p.L, dC = c2p - c1p;
  double dh = 0;
  // Takes the short way round the hue circle: from 350 to 10 the difference is -340, which becomes
  // 20. A grey has no hue, so with one the difference stays 0.
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180)
      dh -= 360;
    else if (dh < -180)
      dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
  const double lMean = (p.L + q.L) / 2, cpMean = (c1p + c2p) / 2;
  // If one colour is grey its hue is 0, so the plain sum is already the other's hue. Otherwise the
  // mean must lie on the short arc: 350 and 10 give (360 - 360) / 2 = 0, not 180.
  double hMean = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::abs(h1 - h2) <= 180)
      hMean = (h1 + h2) / 2;
    else
      hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
  // Smallest, at 1, for a mean lightness of 50, so the same difference counts less among very dark
  // or very light colours.
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
  // Couples chroma and hue around blue: dTheta peaks at 30 for hue 275 and fades to almost 0 away
  // from it.
  const double rt = -std::sin(radians(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

// Published pairs of the CIEDE2000 formula's test data (Sharma, Wu and Dalal, 2005).
TEST(SwatchColours, TheColourDistanceMatchesThePublishedTestPairs) {
  struct Pair {
    Lab p, q;
    double distance;
  };
  // The first pair is a blue near hue 275, the second contains a grey, and the last has hues 0 and
  // 270, which takes the wrap-around branches.
  for (const Pair& c : {Pair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425}, Pair{{50, 0, 0}, {50, -1, 2}, 2.3669},
                        Pair{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                        Pair{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                        Pair{{50, 2.5, 0}, {50, 0, -2.5}, 4.3065}})
    EXPECT_NEAR(ciede2000(c.p, c.q), c.distance, 5e-4) << c.p.L << " " << c.p.a << " " << c.p.b;
  // The simulation keeps greys (each row of the matrix sums to 1) and folds red onto green.
  const Rgb grey = deuteranopia({0.5, 0.5, 0.5});
  // The rows sum to 1 only to within a millionth, hence the tolerance.
  for (double v : grey) EXPECT_NEAR(v, 0.5, 1e-5);
  // These are linear values already, so they skip toLinear().
  const double normal = ciede2000(labOf({0.8, 0.2, 0.1}), labOf({0.35, 0.45, 0.1}));
  const double seen = ciede2000(labOf(deuteranopia({0.8, 0.2, 0.1})), labOf(deuteranopia({0.35, 0.45, 0.1})));
  EXPECT_LT(seen, normal / 2);
}

TEST(SwatchColours, EveryTwoSwatchesDifferByAtLeast20InNormalAndDeuteranopeVision) {
  MatchRun run;
  run.openSetup();
  auto* select = run.driver().get<brindle::MultiplayerPlayerSelect>();
  ASSERT_NE(select, nullptr);
  std::array<Rgb, 6> linear{};
  for (std::size_t i = 0; i < linear.size(); ++i) {
    const eng::Color c = select->playerColors[i];
    // A see-through swatch would mix with what lies behind it, and its own RGB would not be the
    // colour seen.
    EXPECT_EQ(c.a, 1);
    linear[i] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
  }
  struct Vision {
    const char* name;
    // A plain function pointer is enough, since a lambda without captures converts to one.
    Rgb (*see)(const Rgb&);
  };
  for (Vision vision :
       {Vision{"normal vision", [](const Rgb& c) { return c; }}, Vision{"deuteranopia", deuteranopia}}) {
    // Six swatches make 15 pairs for each kind of vision; the message counts swatches from 0.
    for (std::size_t i = 0; i < linear.size(); ++i)
      for (std::size_t j = i + 1; j < linear.size(); ++j)
        EXPECT_GE(ciede2000(labOf(vision.see(linear[i])), labOf(vision.see(linear[j]))), 20.0)
            << "swatches " << i << " and " << j << " in " << vision.name;
  }
}

}  // namespace
