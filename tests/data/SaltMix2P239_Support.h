// The potassium fluorotitanate, tungstate and fluorozirconate melts of
// zDefine2SaltMixP239 on, for their tests: the classes of these melts
// landed so far, the expansion derived here from a supplied density, the
// lines estimated between neighbouring melts and the molar volumes of the
// tungstate melts their densities were supplied from.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"
#include "data/SaltMix2P242_Support.h"

namespace SaltMix2P239Test {

using namespace SaltMix2P200Test;
using SaltMix2P242Test::expectBetweenNeighbours;
using SaltMix2P242Test::expectInterpolatedLines;
using SaltMix2P242Test::expectSeparatorNaming;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(239, 241));
  return names;
}

/// Expects the expansion of each melt listed (its density supplied here)
/// as it is derived here from the density line, with x0 its lower end and
/// rho(x0) / rho the ratio: dL/L 0 at x0 and within `dllTolerance` of the
/// cube-root relation, the mean coefficient at x0 the relation's limit
/// -rho' / (3 rho(x0)) to 1e-8 and within `meanTolerance` of the
/// relation over T - x0 (in proportion) elsewhere, and within
/// `quotientTolerance` of dL/L / (T - x0); over 50 steps of the range.
inline void expectExpansionDerivedHere(const Mixtures& run, const std::vector<long>& uids, double dllTolerance,
                                       double meanTolerance, double quotientTolerance) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    const double limit = -powerTerms(rho.getEquation(0)).at(1) / (3 * rho0);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 1e-9);
    EXPECT_NEAR(limit, valueAt(mte, MTE, x0), 1e-8 * limit);
    for (int k = 1; k <= 50; ++k) {
      const double T = x0 + (x1 - x0) * k / 50;
      const double expansion = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      EXPECT_NEAR(expansion, valueAt(dll, DLL, T), dllTolerance) << T << " K";
      const double mean = expansion / (T - x0);
      EXPECT_NEAR(mean, valueAt(mte, MTE, T), meanTolerance * mean) << T << " K";
      const double quotient = valueAt(dll, DLL, T) / (T - x0);
      EXPECT_NEAR(quotient, valueAt(mte, MTE, T), quotientTolerance * quotient) << T << " K";
    }
  }
}

// ---- The molar volumes of the tungstate melts ----

/// Molten K2WO4, rho = 4.52 - 1.04e-3 T g/cm3 (T in K): 3.25 g/cm3 at
/// 1223 K, its melting point 1194 K; extended below it where a mixture's
/// range runs there.
inline double moltenPotassiumTungstate(double T) { return 4.52 - 1.04e-3 * T; }

/// The molar volume (cm3/mol) at T of the melt `uid` of the run, from its
/// density.
inline double molarVolume(const Mixtures& run, long uid, double T) {
  const double mw = meanMolecularWeight(saltsOf(str(run.byId(uid).getFullName())));
  return mw / valueAt(run.at(uid, RHO, LIQUID), RHO, T);
}

/// The density at T of the potassium tungstate melt `name` whose molar
/// volume lies on the line in mol % of K2WO4 between the melt `from` of
/// the run (`xFrom` mol %) and molten K2WO4: with lithium tungstate the
/// molar volumes of the two molten salts added, Li2WO4's the one the
/// melt `from` leaves with K2WO4's; with tungsten trioxide the mixture's
/// volume interpolated between the melt `from` and molten K2WO4.
inline double volumeOnTheLineToK2WO4(const Mixtures& run, long from, double xFrom, const std::string& name,
                                     double T) {
  const std::vector<Salt> salts = saltsOf(name);
  const double x = salts.at(0).molPercent;
  const double k2wo4 = meanMolecularWeight({{100, "K2WO4"}}) / moltenPotassiumTungstate(T);
  const double v = molarVolume(run, from, T) + (x - xFrom) / (100 - xFrom) * (k2wo4 - molarVolume(run, from, T));
  return meanMolecularWeight(salts) / v;
}

}  // namespace SaltMix2P239Test
