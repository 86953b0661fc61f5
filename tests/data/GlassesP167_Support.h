// What the Ohara titanium flints from zDefineGlassesP167 on keep beyond the
// rules of every Ohara record: one catalogue glass of the class whose 435.8 nm
// curve against temperature carries its index over temperature at every
// wavelength, in proportion falling towards the red, and the class's other
// glasses another glass's 20 C curve carried over to their codes and that
// glass's change with temperature.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP151_Support.h"

namespace GlassesTest {

/// Each of the record's curves against temperature changes as its 435.8 nm
/// curve does times one factor, the factor falling from 1 at 435.8 nm to a
/// half (within 0.05) at 1014 nm; every line meets the 20 C curve at 293.15 K
/// within 1E-08, the 435.8 nm one (the catalogue's) within `blueNear`.
inline void expectChangeAsTheBlueLine(const Glasses& g, long uid, double blueNear) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto line = [&](int l, double T) { return nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T); };
  auto change = [&](int l, double T) { return line(l, T) - line(l, 293.15); };
  const BlockOfData& twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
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
inline void expectCarriedOver(const Glasses& g, long uid, const Glasses& indexClass, long indexRef, long changeRef) {
  expectIndexScaledFrom(g, uid, indexClass, indexRef);
  expectChangeWithTemperatureOf(g, uid, g, changeRef);
  expectDensityThroughExpansion(g, uid);
}

/// The strain, annealing, softening and working points a note names, in
/// degrees C (0 where it names none).
inline std::vector<int> criticalPointsOf(const std::string& note) {
  std::vector<int> points;
  for (const std::string name :
       {"strain point = $$", "annealing point = $$", "softening point = $$", "working point = $$"}) {
    const size_t at = note.find(name);
    points.push_back(at == std::string::npos ? 0 : std::stoi(note.substr(at + name.size())));
  }
  return points;
}

/// The melt falls throughout its range, ends at the working point its note
/// names (the softening point where it names none, if it names that) +
/// 273.16 K and passes
/// 10^13.5, 10^12, 10^6.6 and 10^3 Pa-s at the named points + 273 K within
/// `near` decades.
inline void expectMeltThroughNotedPoints(const Glasses& g, long uid, double near) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const double LEVELS[] = {13.5, 12.0, 6.6, 3.0};
  const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
  auto eta = [&](double T) { return DataChecker::value(melt, P::VISCOSITY, T); };
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
  for (double T = melt.getTemperature(0) + 10; T <= melt.getTemperature(1); T += 10)
    EXPECT_LT(eta(T), eta(T - 10)) << T;
  const std::vector<int> points = criticalPointsOf(str(g.byId(uid).getMaterialNote()));
  const int top = points[3] != 0 ? points[3] : points[2];
  if (top != 0) {
    EXPECT_DOUBLE_EQ(top + 273.16, melt.getTemperature(1));
  }
  for (int k = 0; k < 4; ++k) {
    if (points[k] != 0) {
      EXPECT_NEAR(LEVELS[k], std::log10(eta(points[k] + 273.0)), near) << k;
    }
  }
}

/// One mean CTE, the text of the mean CTE and the CTE, dL/L nought at 293 K
/// with that slope within `slopeNear`; the density of two decimals at 293 K
/// (within 3E-08 g/cm^3), through the expansion within `densityNear`.
inline void expectOneMeanCte(const Glasses& g, long uid, double slopeNear, double densityNear) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto at = [&](int p, double T) { return nikonValue(g, uid, p, 0, -1, T); };
  const BlockOfData &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0), &cte = g.at(uid, P::CTE, 0);
  EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-11);
  EXPECT_NEAR(at(P::MTE, 400) * 100, at(P::DL_L, 393), slopeNear);
  const double rho = std::round(100 * at(P::DENSITY, 293)) / 100;
  EXPECT_NEAR(rho, at(P::DENSITY, 293), 3e-8);
  const BlockOfData& d = g.at(uid, P::DENSITY, 0);
  for (double T = 293; T <= d.getTemperature(d.getNumOfEqu()); T += 5)
    EXPECT_NEAR(rho / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), densityNear) << T;
}

/// The record's transmission at 20 C: zones meeting within 1E-07, within 0
/// to 1, under 0.1 at its first breakpoint, rising through its edge to
/// `risesTo` nm and above 0.8 from `clearFrom` nm on.
inline void expectTransmissionEdge(const Glasses& g, long uid, double risesTo, double clearFrom) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, t.getRefTemperatureK());
  expectZonesMeet(t, P::TRANSMISSION_VS_WL, 1e-7);
  auto tr = [&](double x) { return DataChecker::value(t, P::TRANSMISSION_VS_WL, x); };
  EXPECT_LT(tr(t.getTemperature(0)), 0.1);
  for (double x = t.getTemperature(0) + 1; x <= t.getTemperature(t.getNumOfEqu()); x += 1) {
    EXPECT_GE(tr(x), 0) << x;
    EXPECT_LE(tr(x), 1) << x;
    if (x <= risesTo) {
      EXPECT_GT(tr(x), tr(x - 1)) << x;
    }
    if (x >= clearFrom) {
      EXPECT_GT(tr(x), 0.8) << x;
    }
  }
}

}  // namespace GlassesTest
