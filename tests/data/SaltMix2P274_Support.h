// The lithium carbonate, lithium molybdate, lithium sulfide, lithium
// sulfate and lithium tungstate melts of zDefine2SaltMixP274 on, for their
// tests: the classes of these melts landed so far, the expansion the 1979
// survey computed from each density, the lines estimated from the
// neighbouring melts, and the molten carbonates' and sulfates' handbook
// lines their audit holds them to.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

namespace p274 {

using namespace SaltMix2P258Test;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(274, 279));
  return names;
}

/// One unit of the last of `decimals` decimals of v's mantissa.
inline double lastDigit(double v, int decimals) {
  return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - decimals);
}

/// Expects the expansion of each melt listed to be the one the survey
/// computed from its density line: dL/L = (rho(x0) / rho)^(1/3) - 1 at
/// `points` temperatures evenly spread over the range, the least-squares
/// cubic set to 0 at x0; the coefficient the printed cubic's derivative
/// term by term; the mean coefficient the least-squares quadratic through
/// dL/L / (T - x0) at the points after x0.  Each coefficient within
/// `units` of its ninth decimal, the mean's x term (small beside the other
/// two) within 1e-7 of itself.
inline void expectDensityRule(const Mixtures& run, const std::vector<long>& uids, int points, double units = 3) {
  for (long uid : uids) {
    SCOPED_TRACE(testing::Message() << uid << ", " << points << " points");
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    std::vector<double> ts, ys, after, means;
    for (int k = 0; k < points; ++k) {
      const double T = x0 + k * (x1 - x0) / (points - 1);
      const double y = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      ts.push_back(T);
      ys.push_back(y);
      if (k > 0) {
        after.push_back(T);
        means.push_back(y / (T - x0));
      }
    }
    const std::map<int, double> dll = powerTerms(run.at(uid, DLL, LIQUID).getEquation(0));
    const std::map<int, double> mte = powerTerms(run.at(uid, MTE, LIQUID).getEquation(0));
    const std::map<int, double> cte = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    const std::map<int, double> cubic = leastSquares(ts, ys, 3), quadratic = leastSquares(after, means, 2);
    ASSERT_EQ(4u, dll.size());
    ASSERT_EQ(3u, mte.size());
    ASSERT_EQ(3u, cte.size());
    for (int k = 1; k <= 3; ++k)
      EXPECT_NEAR(cubic.at(k), dll.at(k), units * lastDigit(cubic.at(k), 9)) << "dL/L, power " << k;
    double atX0 = 0;
    for (const auto& t : dll) atX0 += t.second * std::pow(x0, t.first);
    EXPECT_NEAR(0.0, atX0, 5e-11) << "dL/L at x0";
    for (int k = 0; k <= 2; ++k) {
      const double tolerance = k == 1 ? 1e-7 * std::fabs(quadratic.at(k)) : units * lastDigit(quadratic.at(k), 9);
      EXPECT_NEAR(quadratic.at(k), mte.at(k), tolerance) << "mean, power " << k;
      EXPECT_NEAR((k + 1) * dll.at(k + 1), cte.at(k), units * lastDigit(cte.at(k), 9)) << "coefficient, power " << k;
    }
  }
}

/// An Arrhenius line (the pair's resistivity, a viscosity) estimated from
/// the neighbouring melts: the record, the two melts on either side and the
/// weight w of the one above.
struct ArrheniusBetween {
  long uid, below, above;
  double w;
};

/// Expects each line listed to pass, at both ends of its own range, through
/// (1 - w) p + w q of the values p and q of the lines on either side there
/// (also beyond their own ranges): ln y a line of 1/T through the two
/// interpolated values, to the digits printed (or within `relative` where
/// the source rounded its estimate further).
inline void expectArrheniusBetween(const Mixtures& run, int property, const std::vector<ArrheniusBetween>& listed,
                                   double relative = 2e-6) {
  for (const ArrheniusBetween& b : listed) {
    SCOPED_TRACE(testing::Message() << b.uid << ", property " << property);
    const BlockOfData& own = run.at(b.uid, property, LIQUID);
    const BlockOfData& lo = run.at(b.below, property, LIQUID);
    const BlockOfData& hi = run.at(b.above, property, LIQUID);
    for (double T : {low(own), high(own)}) {
      const double expected = (1 - b.w) * valueAt(lo, property, T) + b.w * valueAt(hi, property, T);
      EXPECT_NEAR(expected, valueAt(own, property, T), relative * expected) << T << " K";
    }
  }
}

/// The molten salts the audit of these melts compares with, rho = a + b T
/// (g/cm3): Li2CO3 1.79 g/cm3 at 1100 K (melting at 996 K), Na2CO3 1.98 at
/// 1131 K, K2CO3 1.92 at 1174 K, Li2SO4 2.00 at 1132 K and Na2SO4 2.07 at
/// 1157 K, each falling as the handbooks have it.
inline double moltenDensity(const std::string& formula, double T) {
  const std::map<std::string, std::pair<double, double>> lines = {{"Li2CO3", {2.2026, -3.729e-4}},
                                                                 {"Na2CO3", {2.4797, -4.487e-4}},
                                                                 {"K2CO3", {2.4141, -4.421e-4}},
                                                                 {"Li2SO4", {2.464, -4.07e-4}},
                                                                 {"Na2SO4", {2.628, -4.83e-4}}};
  const auto it = lines.find(formula);
  if (it == lines.end()) {
    ADD_FAILURE() << "no molten " << formula << " line";
    return 0;
  }
  return it->second.first + it->second.second * T;
}

/// The density of a melt of two of those salts with their molar volumes
/// added.
inline double molarVolumesAdded(const std::string& name, double T) {
  return molarVolumesAddedDensity(saltsOf(name), T, moltenDensity);
}

/// Adds to the audit the density of the melt at both ends of its range
/// against its two molten salts' molar volumes added.
inline void densityAgainstMolarVolumes(MeltAudit& audit, long uid, double tolerance) {
  const Material* m = audit.find(uid);
  if (!m) return;
  const std::string name = str(m->getFullName());
  const BlockOfData& d = audit.run.at(uid, RHO, LIQUID);
  for (double T : {low(d), high(d)}) audit.valueOf(uid, RHO, T, molarVolumesAdded(name, T), tolerance);
}

}  // namespace p274
