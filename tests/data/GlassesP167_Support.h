// What the Ohara titanium flints from zDefineGlassesP167 on keep beyond the
// rules of every Ohara record: one catalogue glass of the class whose 435.8 nm
// curve against temperature carries its index over temperature at every
// wavelength, in proportion falling towards the red, and the class's other
// glasses another glass's 20 C curve carried over to their codes and that
// glass's change with temperature.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include "data/GlassesP151_Support.h"

namespace GlassesTest {

/// Each of the record's curves against temperature changes as its 435.8 nm
/// curve does times one factor, the factor falling from 1 at 435.8 nm to a
/// half (within 0.05) at 1014 nm; every line meets the 20 C curve at 293.15 K
/// within 1E-08, the 435.8 nm one (the catalogue's) within `blueNear`.
inline void expectChangeAsTheBlueLine(const Glasses &g, long uid, double blueNear) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto line = [&](int l, double T) { return nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T); };
  auto change = [&](int l, double T) { return line(l, T) - line(l, 293.15); };
  const BlockOfData &twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  auto n20 = [&](int l) {
    const double wl =
        g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, l).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    return DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl);
  };
  double before = 1.0;
  for (int l = 1; l < 7; ++l) {
    const double factor = change(l, 343.15) / change(0, 343.15);
    EXPECT_LT(factor, before) << l;
    before = factor;
    for (double T = 243; T <= 333.16; T += 10) EXPECT_NEAR(factor * change(0, T), change(l, T), 2e-9) << l << ", " << T;
    EXPECT_NEAR(n20(l), line(l, 293.15), 1e-8) << l;
  }
  EXPECT_NEAR(0.5, before, 0.05);
  EXPECT_NEAR(n20(0), line(0, 293.15), blueNear);
}

/// The record's 20 C curve `indexRef`'s (in `indexClass`) carried over to its
/// codes, its change with temperature `changeRef`'s (in the record's class),
/// its density through its own expansion.
inline void expectCarriedOver(const Glasses &g, long uid, const Glasses &indexClass, long indexRef, long changeRef) {
  expectIndexScaledFrom(g, uid, indexClass, indexRef);
  expectChangeWithTemperatureOf(g, uid, g, changeRef);
  expectDensityThroughExpansion(g, uid);
}

}  // namespace GlassesTest
