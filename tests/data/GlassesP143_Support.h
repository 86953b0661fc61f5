// What the Ohara lanthanum glasses of zDefineGlassesP143 to P150 keep beyond
// the rules of every Ohara record: the density through the record's own
// expansion within 1.5 parts per million, the index carried over temperature
// by a reference glass's change with temperature, and the transmission
// S-LAH60V's curve carried over to the record's own breakpoints.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "data/GlassesP125_Support.h"

namespace GlassesTest {

constexpr long OHARA_S_LAH60V = 10853;
constexpr long OHARA_L_LAL13 = 10803;

/// S-LAH60V (zDefineGlassesP143), the catalogue's record throughout, and
/// L-LAL13 (zDefineGlassesP129), the lanthanum crown the S-LAL glasses take
/// their change with temperature from.
inline const Glasses& oharaLanthanumFlints() { return oharaClass(143, 4); }
inline const Glasses& oharaLanthanumCrownReference() { return oharaClass(129, 3); }

/// The density on 243 to 573.16 K is its own 293 K value over (1 + dL/L)^3
/// within `near` (relative).
inline void expectDensityThroughExpansion(const Glasses& g, long uid, double near = 1.5e-6) {
  using P = DefinePropNames;
  const double rho = nikonValue(g, uid, P::DENSITY, 0, -1, 293);
  for (double T = 243; T <= 573.16; T += 5) {
    const double dll = nikonValue(g, uid, P::DL_L, 0, -1, T);
    EXPECT_NEAR(1.0, nikonValue(g, uid, P::DENSITY, 0, -1, T) * std::pow(1 + dll, 3) / rho, near) << uid << ", " << T;
  }
}

/// Each curve against temperature of the record runs `scale` times as fast
/// as the same wavelength's curve of `ref` (in `refClass`) from 293.15 K, the
/// lines `own` (by orientation) aside; its value at 293.15 K is the 20 C
/// curve's at that wavelength.
inline void expectChangeWithTemperatureOf(const Glasses& g, long uid, const Glasses& refClass, long ref,
                                          double scale = 1.0, const std::set<int>& own = {}) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  for (int l = 0; l < 7; ++l) {
    if (own.count(l) != 0) continue;
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, l);
    const BlockOfData& r = refClass.at(ref, P::REFRACTIVE_INDEX_VS_T, 0, l);
    const double wl = n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    EXPECT_NEAR(DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-8)
        << l;
    auto change = [&](const BlockOfData& d, double T) {
      return DataChecker::value(d, P::REFRACTIVE_INDEX_VS_T, T) -
             DataChecker::value(d, P::REFRACTIVE_INDEX_VS_T, 293.15);
    };
    for (double T = 243; T <= 343.16; T += 10) EXPECT_NEAR(scale * change(r, T), change(n, T), 2e-9) << l << ", " << T;
  }
}

/// The ratio of the record's slope at 293.15 K to S-LAH60V's on orientation
/// `l` of the index against temperature.
inline double slopeOverSLah60V(const Glasses& g, long uid, int l) {
  using P = DefinePropNames;
  auto slope = [&](const BlockOfData& d) {
    return DataChecker::value(d, P::REFRACTIVE_INDEX_VS_T, 293.65) -
           DataChecker::value(d, P::REFRACTIVE_INDEX_VS_T, 292.65);
  };
  return slope(g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, l)) /
         slope(oharaLanthanumFlints().at(OHARA_S_LAH60V, P::REFRACTIVE_INDEX_VS_T, 0, l));
}

/// The transmission at each breakpoint of the record is S-LAH60V's at the
/// wavelength moved by the shift of its first breakpoint from S-LAH60V's,
/// the shift whole to 450 nm and fading out by 800 nm, within 1E-07; the
/// ends of the catalogue's own zones `own` (by index) aside.
inline void expectTransmissionOfSLah60V(const Glasses& g, long uid, const std::set<int>& own = {}) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
  const BlockOfData& s = oharaLanthanumFlints().at(OHARA_S_LAH60V, P::TRANSMISSION_VS_WL, 0, 0);
  const double shift = t.getTemperature(0) - s.getTemperature(0);
  for (int k = 0; k <= t.getNumOfEqu(); ++k) {
    if (own.count(k) != 0 || own.count(k - 1) != 0) continue;
    const double wl = t.getTemperature(k);
    const double weight = std::min(1.0, std::max(0.0, (800 - wl) / 350));
    EXPECT_NEAR(DataChecker::value(s, P::TRANSMISSION_VS_WL, std::max(s.getTemperature(0), wl - shift * weight)),
                DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 1e-7)
        << wl << " nm";
  }
}

}  // namespace GlassesTest
