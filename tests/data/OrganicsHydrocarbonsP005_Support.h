// The light hydrocarbons zDefineOrganicsHydrocarbonsP005 to P007 (n-butane,
// cyclopentane, isopentane), for their tests: the classes loaded together
// for the handbook checks, the expansion family of their liquid isobars and
// the pairs of heat capacity and specific heat, and the fluid isobars of
// n-butane laid on its density isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "support/DataTestSupport.h"

namespace OrganicsHydrocarbonsTest {
namespace LightLine {

/// The first and last of these classes.
constexpr int FIRST = 5;
constexpr int LAST = 7;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The liquid phase of these records' isobars and phase-level liquid sets.
constexpr int LIQUID_PHASE = 1;

/// Temperatures across a set's range: `n` + 1 points from its first to its
/// last breakpoint.
inline std::vector<double> across(const BlockOfData& d, int n) {
  std::vector<double> t;
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  for (int k = 0; k <= n; ++k) t.push_back(lo + (hi - lo) * k / n);
  return t;
}

/// Expects an isobar's dL/L to follow its density within `absolute`
/// everywhere on its range and the CTE and MTE to follow the dL/L (within
/// `relative`) where T is 5 K or more from the reference temperature.
inline void expectIsobarExpansion(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                  const BlockOfData& mte, double absolute, double relative) {
  const double ref = dll.getRefTemperatureK();
  for (double T : across(rho, 12)) EXPECT_NEAR(dLLFromDensity(rho, ref, T), valueAt(dll, P::DL_L, T), absolute) << T;
  std::vector<double> away;
  for (double T : across(rho, 12))
    if (std::fabs(T - ref) >= 5 && T > rho.getTemperature(0) + 0.02 && T < rho.getTemperature(1) - 0.02)
      away.push_back(T);
  expectExpansionOfDensity(rho, dll, cte, mte, away, relative);
}

/// Expects a specific-heat set to be its heat-capacity set per gram: the
/// same breakpoints, note, reference, equation type and version code, and
/// every value the heat capacity's over the molar mass (within `relative`).
inline void expectPerGram(const BlockOfData& hc, const BlockOfData& sh, double molarMass, double relative = 1e-8) {
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), sh.getTemperature(k));
  EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
  EXPECT_EQ((int)hc.getEquationType(), (int)sh.getEquationType());
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
  for (int s = 0; s < hc.getNumOfEqu(); ++s) {
    const double lo = hc.getTemperature(s), hi = hc.getTemperature(s + 1);
    for (int k = 1; k < 10; ++k) {
      const double T = lo + (hi - lo) * k / 10;
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / molarMass, valueAt(sh, P::SPECIFIC_HEAT, T),
                  relative * valueAt(sh, P::SPECIFIC_HEAT, T))
          << T;
    }
  }
}

/// A fluid isobar of one property: its orientation, equation type,
/// segments and the breakpoint of the phase change (-1 above the critical
/// pressure).
struct IsobarRow {
  int orientation, fit, segments, change;
};

/// Expects the fluid isobar of property `p` at the row's orientation to
/// carry the label of the density isobar there, the row's equation type and
/// segments, and the density isobar's start and 600 K as its range; below
/// the critical pressure its phase change where the liquid density isobar
/// ends, above it no liquid isobar.  A fatal failure where the segments or
/// the liquid isobar are not the row's.
inline void expectOnTheDensityIsobar(const Fluids& run, long uid, int p, const IsobarRow& r) {
  const BlockOfData& d = run.at(uid, p, FLUID, r.orientation);
  const BlockOfData& rho = run.at(uid, P::DENSITY, FLUID, r.orientation);
  EXPECT_EQ(run.orientationLabel(uid, P::DENSITY, FLUID, r.orientation),
            run.orientationLabel(uid, p, FLUID, r.orientation));
  EXPECT_EQ(r.fit, (int)d.getEquationType());
  ASSERT_EQ(r.segments, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(rho.getTemperature(0), d.getTemperature(0));
  EXPECT_DOUBLE_EQ(600, d.getTemperature(r.segments));
  const BlockOfData* liquid = run.find(uid, P::DENSITY, LIQUID, r.orientation);
  ASSERT_EQ(r.change < 0, liquid == nullptr);
  if (liquid) { EXPECT_DOUBLE_EQ(liquid->getTemperature(liquid->getNumOfEqu()), d.getTemperature(r.change)); }
}

}  // namespace LightLine
}  // namespace OrganicsHydrocarbonsTest
