// The potassium hydroxide - potassium carbonate and potassium
// metaphosphate - potassium orthophosphate melts of zDefine2SaltMixP226 and
// P227, for their tests: lines linear in mol % through two of the
// correlations' melts, a density interpolated between or scaled from its
// neighbours', and the well-established lines of the molten salts their
// handbook audit holds them to (the molar volumes of the two salts added).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

namespace SaltMix2P226Test {

using namespace SaltMix2P221Test;

/// Expects the Arrhenius line of the property of each melt listed (ln y =
/// A / T + B) to be the one whose A and B are linear in mol % of the first
/// salt through those of the two melts named (`below` at `xBelow`,
/// `above` at `xAbove`, the mol % their sets were measured on), between
/// them or beyond, to the digits printed.
inline void expectLinesThrough(const Mixtures& run, int property, const std::vector<Between>& listed) {
  for (const Between& b : listed) {
    SCOPED_TRACE(testing::Message() << b.uid << ", property " << property);
    const std::map<int, double> own = powerTerms(run.at(b.uid, property, LIQUID).getEquation(0));
    const std::map<int, double> below = powerTerms(run.at(b.below, property, LIQUID).getEquation(0));
    const std::map<int, double> above = powerTerms(run.at(b.above, property, LIQUID).getEquation(0));
    ASSERT_EQ(2u, own.size());
    const double f = (b.x - b.xBelow) / (b.xAbove - b.xBelow);
    for (int power : {0, 1}) {
      EXPECT_NEAR(below.at(power) + f * (above.at(power) - below.at(power)), own.at(power),
                  5e-8 * std::fabs(own.at(power)))
          << "power " << power;
    }
  }
}

/// Expects the density of each melt listed, at both ends of its range, to
/// be interpolated linearly in mol % between those of the melts on either
/// side there, within the 1e-4 g/cm3 the line's printed digits leave.
inline void expectDensityInterpolatedAtItsEnds(const Mixtures& run, const std::vector<Between>& listed) {
  for (const Between& b : listed) {
    const BlockOfData& d = run.at(b.uid, RHO, LIQUID);
    const double f = (b.x - b.xBelow) / (b.xAbove - b.xBelow);
    for (double T : {low(d), high(d)}) {
      const double lo = valueAt(run.at(b.below, RHO, LIQUID), RHO, T);
      const double hi = valueAt(run.at(b.above, RHO, LIQUID), RHO, T);
      EXPECT_NEAR(lo + f * (hi - lo), valueAt(d, RHO, T), 1e-4) << b.uid << " at " << T << " K";
    }
  }
}

/// Expects the coefficient of each melt listed to be its cubic dL/L's
/// derivative printed again: 3, 2 and 1 times the dL/L's coefficients of
/// x3, x2 and x, each rounded to the decimals printed, digit for digit.
inline void expectCoefficientPrintedAsTheDerivative(const Mixtures& run, const std::vector<long>& uids,
                                                    int decimals) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const std::map<int, double> dll = powerTerms(run.at(uid, DLL, LIQUID).getEquation(0));
    const std::map<int, double> cte = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    ASSERT_EQ(4u, dll.size());
    ASSERT_EQ(3u, cte.size());
    for (int power : {1, 2, 3}) {
      char printed[32];
      std::snprintf(printed, sizeof printed, "%.*E", decimals, power * dll.at(power));
      EXPECT_EQ(std::strtod(printed, nullptr), cte.at(power - 1)) << "power " << power;
    }
  }
}

// ---- The handbook lines of the molten salts ----

/// The molten hydroxide and carbonate, rho = a + b T (g/cm3, T in K): KOH
/// 1.70 g/cm3 at 700 K, K2CO3 2.11 at 680 K (its line extended far below
/// its melting point, 1164 K, as a mixture rich in KOH holds it), each
/// falling as the handbooks have it.
inline double hydroxideMeltDensity(const std::string& formula, double T) {
  if (formula == "KOH") return 2.013 - 4.5e-4 * T;
  if (formula == "K2CO3") return 2.4141 - 4.421e-4 * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 1;
}

/// The density of the potassium hydroxide - potassium carbonate melt the
/// name gives with the molar volumes of its molten salts added.
inline double hydroxideVolumesAdded(const std::string& name, double T) {
  return molarVolumesAddedDensity(saltsOf(name), T, hydroxideMeltDensity);
}

/// Expects the density of each hydroxide melt listed, at both ends of its
/// range, to be that of `base` (a melt of the same salts) there times the
/// ratio of the molar volumes added at its own composition to those at
/// base's, within the 1e-4 g/cm3 the line's printed digits leave.
inline void expectDensityScaledFrom(const Mixtures& run, long base, const std::vector<long>& uids) {
  const std::string baseName = str(run.byId(base).getFullName());
  for (long uid : uids) {
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    const std::string name = str(run.byId(uid).getFullName());
    for (double T : {low(d), high(d)}) {
      const double scaled = valueAt(run.at(base, RHO, LIQUID), RHO, T) * hydroxideVolumesAdded(name, T) /
                            hydroxideVolumesAdded(baseName, T);
      EXPECT_NEAR(scaled, valueAt(d, RHO, T), 1e-4) << uid << " at " << T << " K";
    }
  }
}

/// Molten KPO3, rho = 2.381 - 2.5e-4 T (g/cm3, T in K): 2.106 g/cm3 at
/// 1100 K, falling as the handbooks have it.
inline double metaphosphateMeltDensity(double T) { return 2.381 - 2.5e-4 * T; }

/// The molar volume of K3PO4 in these melts (cm3/mol): that of K4P2O7, as
/// the correlations' 70.3 mol % KPO3 - K4P2O7 melt (5083,
/// zDefine2SaltMixP228) gives it with molten KPO3's, less KPO3's own
/// (K4P2O7 holds the atoms of one KPO3 and one K3PO4).
inline double orthophosphateMolarVolume(double T) {
  static const Mixtures pyrophosphates(228, 228);
  const double rho = valueAt(pyrophosphates.at(5083, RHO, LIQUID), RHO, T);
  const double kpo3 = meanMolecularWeight({{100, "KPO3"}}) / metaphosphateMeltDensity(T);
  const double mixture = meanMolecularWeight({{70.3, "KPO3"}, {29.7, "K4P2O7"}}) / rho;
  const double k4p2o7 = (mixture - 0.703 * kpo3) / 0.297;
  return k4p2o7 - kpo3;
}

/// The density of the potassium metaphosphate - orthophosphate melt the
/// name gives with the molar volumes of molten KPO3 and of K3PO4
/// (orthophosphateMolarVolume) added.
inline double orthophosphateVolumesAdded(const std::string& name, double T) {
  return molarVolumesAddedDensity(saltsOf(name), T, [](const std::string& formula, double t) {
    if (formula == "KPO3") return metaphosphateMeltDensity(t);
    return meanMolecularWeight({{100, formula}}) / orthophosphateMolarVolume(t);
  });
}

}  // namespace SaltMix2P226Test
