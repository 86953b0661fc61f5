// The potassium metavanadate - vanadium pentoxide melts of
// zDefine2SaltMixP231 and zDefine2SaltMixP232, for their tests: a line
// interpolated in mol % between the lines of two neighbouring melts, and
// the lines of the molten salts and of the correlations' own melts their
// handbook audit holds them to.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

namespace SaltMix2P232Test {

using namespace SaltMix2P221Test;

/// Expects the line of one property of each melt listed (the pair's
/// Arrhenius line in 1/T for RES) to be the one whose slope and constant
/// are interpolated linearly in mol % between the lines of the melts on
/// either side (to the digits printed); the ranges are left alone.
inline void expectInterpolatedLines(const Mixtures& run, int property, const std::vector<Between>& estimated) {
  for (const Between& b : estimated) {
    SCOPED_TRACE(testing::Message() << b.uid << ", property " << property);
    const double f = (b.x - b.xBelow) / (b.xAbove - b.xBelow);
    const std::map<int, double> own = powerTerms(run.at(b.uid, property, LIQUID).getEquation(0));
    const std::map<int, double> below = powerTerms(run.at(b.below, property, LIQUID).getEquation(0));
    const std::map<int, double> above = powerTerms(run.at(b.above, property, LIQUID).getEquation(0));
    ASSERT_EQ(2u, own.size());
    for (int power : {0, 1})
      EXPECT_NEAR(below.at(power) + f * (above.at(power) - below.at(power)), own.at(power),
                  5e-7 * std::fabs(own.at(power)))
          << "power " << power;
  }
}

// ---- The lines these melts were fitted to ----

/// Molten V2O5 and KVO3, rho = a + b T (g/cm3, T in K), as the molar
/// volumes of the correlations' 19 and 36 mol % KVO3 lines, taken as
/// linear in the mole fraction, give them: V2O5 2.44 g/cm3 at 1000 K, KVO3
/// 2.38 there (extended below its melting point, 793 K, where a mixture's
/// range runs there).
inline const std::vector<MoltenSaltLine>& vanadateMeltLines() {
  static const std::vector<MoltenSaltLine> lines = {{"V2O5", 2.702, -2.64e-4}, {"KVO3", 2.616, -2.38e-4}};
  return lines;
}

/// The density of a molten salt of vanadateMeltLines at T.
inline double vanadateMeltDensity(const std::string& formula, double T) {
  for (const MoltenSaltLine& l : vanadateMeltLines())
    if (formula == l.formula) return l.a + l.b * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 1;
}

/// The density of the mixture the name gives with the molar volumes of
/// molten KVO3 and V2O5 added.
inline double vanadateVolumesAddedDensity(const std::string& name, double T) {
  return molarVolumesAddedDensity(saltsOf(name), T, vanadateMeltDensity);
}

/// The surface tension (N/m) of the melt with `molPercent` KVO3 at T:
/// linear in mol % from molten V2O5 (0.1005 - 1.18e-5 T, the line the
/// correlations' estimates at 9.4 and 18 mol % are interpolated from)
/// through their 19 mol % melt (0.1045 - 1.37e-5 T).
inline double vanadateSurfaceTension(double molPercent, double T) {
  const double pentoxide = 0.1005 - 1.18e-5 * T, at19 = 0.1045 - 1.37e-5 * T;
  return pentoxide + molPercent / 19 * (at19 - pentoxide);
}

}  // namespace SaltMix2P232Test
