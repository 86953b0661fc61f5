// What the Ohara niobium flints and phosphate flints from zDefineGlassesP156
// on keep beyond the rules of the glasses of zDefineGlassesP151 to P155: a
// 20 C index through the catalogue's n_d and n_e of four decimals, and a
// transmission of 10 mm through whole thousandths at its breakpoints, from
// the catalogue's value at its first breakpoint to its value at 2400 nm, its
// zones meeting with their slopes.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/GlassesP151_Support.h"

namespace GlassesTest {

/// The catalogue's values of one record: n_d and n_e to four decimals (or
/// three), the transmission at the first breakpoint and at 2400 nm (-1 where
/// the catalogue gives none).
struct OharaLineValues {
  long uid;
  double nd, ne;
  double firstTransmission, lastTransmission;
};

/// The record's 20 C curve gives the catalogue's n_d and n_e to their four
/// decimals (within `near`); its transmission takes whole thousandths at every
/// breakpoint (within 5E-07), starts and ends at the catalogue's values, and
/// its zones meet with their slopes (within 2E-05 per nm) at the inner
/// breakpoints.
inline void expectOharaLineValues(const Glasses& g, const OharaLineValues& v, double near = 5e-5) {
  using P = DefinePropNames;
  SCOPED_TRACE(v.uid);
  const BlockOfData& twenty = g.at(v.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  EXPECT_NEAR(v.nd, DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, 587.56), near);
  EXPECT_NEAR(v.ne, DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, 546.07), near);
  const BlockOfData& t = g.at(v.uid, P::TRANSMISSION_VS_WL, 0, 0);
  auto tr = [&](double wl) { return DataChecker::value(t, P::TRANSMISSION_VS_WL, wl); };
  const int zones = t.getNumOfEqu();
  EXPECT_NEAR(v.firstTransmission, tr(t.getTemperature(0)), 5e-7);
  if (v.lastTransmission >= 0) {
    EXPECT_NEAR(v.lastTransmission, tr(t.getTemperature(zones)), 5e-7);
  }
  for (int k = 0; k <= zones; ++k) {
    const double at = tr(t.getTemperature(k));
    EXPECT_NEAR(std::round(1000 * at) / 1000, at, 5e-7) << t.getTemperature(k) << " nm";
  }
  // The slopes on both sides of an inner breakpoint, each zone's own (to second
  // order in 0.1 nm).
  const double h = 0.1;
  for (int k = 1; k < zones; ++k) {
    const double wl = t.getTemperature(k), in = 1e-9;
    const double left = (3 * tr(wl - in) - 4 * tr(wl - h) + tr(wl - 2 * h)) / (2 * h);
    const double right = (-3 * tr(wl + in) + 4 * tr(wl + h) - tr(wl + 2 * h)) / (2 * h);
    EXPECT_NEAR(left, right, 2e-5) << wl << " nm";
  }
}

/// The record's transmission takes the catalogue's `values` at its
/// breakpoints (within 5E-07), its conductivity is the catalogue's `k293` at
/// 293 K (within 5E-06), and it has a melt exactly when `melt` says so.
inline void expectOharaCatalogueValues(const Glasses& g, long uid, const std::vector<double>& values, double k293,
                                       bool melt) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
  ASSERT_EQ((int)values.size(), t.getNumOfEqu() + 1);
  for (int k = 0; k <= t.getNumOfEqu(); ++k) {
    EXPECT_NEAR(values[k], DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k)), 5e-7) << k;
  }
  EXPECT_NEAR(k293, nikonValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 5e-6);
  EXPECT_EQ(melt, g.find(uid, P::VISCOSITY, 1) != nullptr);
}

}  // namespace GlassesTest
