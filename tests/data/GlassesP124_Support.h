// The rules every Nikon (Hikari) Q-series glass record keeps, checked from
// the record alone: its glass codes, read from its other names, against its
// note and its index at 20 C; the room-temperature values and the expansion
// group tied together; the index families meeting and running the right way;
// and the internal transmission within 0 to 1, rising through its absorption
// edge.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/GlassesP072_Support.h"
#include "data/GlassesP082_Support.h"
#include "notes/ReferencesGlasses.h"

namespace GlassesTest {

/// The d and e codes a glass record names first in its other names.
struct GlassCodes {
  unsigned long d = 0, e = 0;
};

inline GlassCodes codesOf(const Material& m) {
  GlassCodes c;
  std::istringstream in(str(m.getOtherNames()));
  in >> c.d >> c.e;
  return c;
}

/// The neighbouring zones of a curve meet within `meet` at its inner
/// breakpoints.
inline void expectZonesMeet(const BlockOfData& d, int property, double meet) {
  for (int k = 1; k < d.getNumOfEqu(); ++k)
    EXPECT_NEAR(DataChecker::value(d, property, d.getTemperature(k) - 1e-9),
                DataChecker::value(d, property, d.getTemperature(k) + 1e-9), meet)
        << "at " << d.getTemperature(k);
}

/// How closely a record's curves are held to the rules (the catalogue's own
/// curves keep them less closely than the fitted ones): the lines' curves
/// and the 20 C curve at 293.15 K, and the lines of its own quoted curves
/// that do not rise with temperature throughout (0 to 4 for 435.8 to 656.3
/// nm).
struct QSeriesRules {
  long uid;
  double linesAtTwenty = 1e-4;
  std::vector<int> levelLines = {};
};

/// The Abbe number (n - 1) / (n_F - n_C) of an index function at the d line.
template <class N>
double abbeNumber(const N& n) {
  return (n(587.56) - 1) / (n(486.13) - n(656.27));
}

/// The expansion group on 243 to 573.16 K: dL/L nought at 293 K, its and the
/// mean CTE's reference temperature (the CTE's and the density's 0), the
/// mean CTE its quotient and the CTE its slope, the density `rho` at 293 K
/// carried along it as rho / (1 + dL/L)^3 within `densityNear`.
inline void expectExpansionGroup(const Glasses& g, long uid, double rho, double densityNear) {
  using P = DefinePropNames;
  EXPECT_NEAR(0, nikonValue(g, uid, P::DL_L, 0, -1, 293), 1e-11);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    const BlockOfData& d = g.at(uid, p, 0);
    EXPECT_EQ(243, d.getTemperature(0));
    EXPECT_EQ(573.16, d.getTemperature(1));
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK()) << p;
  }
  for (double T = 243; T <= 573.16; T += 10) {
    const double dll = nikonValue(g, uid, P::DL_L, 0, -1, T);
    if (std::abs(T - 293) > 1) {
      EXPECT_NEAR(dll / (T - 293), nikonValue(g, uid, P::MTE, 0, -1, T), 1e-12) << T;
    }
    EXPECT_NEAR((nikonValue(g, uid, P::DL_L, 0, -1, T + 0.01) - nikonValue(g, uid, P::DL_L, 0, -1, T - 0.01)) / 0.02,
                nikonValue(g, uid, P::CTE, 0, -1, T), 1e-11)
        << T;
    EXPECT_NEAR(rho / std::pow(1 + dll, 3), nikonValue(g, uid, P::DENSITY, 0, -1, T), densityNear) << T;
  }
}

/// Identity, room-temperature values and expansion group: the note the
/// codes of the other names give, Tg a catalogue temperature in whole
/// degrees C; shear and bulk modulus from E and Poisson's ratio, the
/// diffusivity from the conductivity, specific heat (cal, 4.184 J) and the
/// density at 293 K to two decimals; dL/L nought at 293 K, the mean CTE its
/// quotient and the CTE its slope, the density through (1 + dL/L)^3.
inline void expectQSeriesRecord(const Glasses& g, long uid) {
  using P = DefinePropNames;
  const Material& m = g.byId(uid);
  const GlassCodes c = codesOf(m);
  const std::string other = str(m.getOtherNames());
  EXPECT_EQ(" nikon hikari", other.substr(other.size() - 13));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(c.d, c.e)), str(m.getMaterialNote()));
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  EXPECT_NEAR(std::round(m.getTg() - 273.15), m.getTg() - 273.15, 1e-9);
  EXPECT_GT(m.getTg(), 700);

  auto rt = [&](int p) { return nikonValue(g, uid, p, 0, -1, 293.15); };
  const double E = rt(P::ELASTIC_MODULUS), v = rt(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + v)), rt(P::SHEAR_MODULUS), 0.01);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), rt(P::BULK_MODULUS), 0.01);
  const double rho = std::round(100 * nikonValue(g, uid, P::DENSITY, 0, -1, 293)) / 100;
  EXPECT_NEAR(rho, nikonValue(g, uid, P::DENSITY, 0, -1, 293), 2e-6);
  const double td = rt(P::THERMAL_DIFFUSIVITY);
  EXPECT_NEAR(rt(P::THERMAL_CONDUCTIVITY) / (4.184 * rt(P::SPECIFIC_HEAT) * rho), td, 1e-4 * td);

  expectExpansionGroup(g, uid, rho, 1e-5);
}

/// The index: the 20 C curve's three zones meeting, through the codes' n_d
/// and n_e to their three digits, its own Abbe number 0.2 to 0.5 above the
/// d code's, which the lines at 293.15 K and the mean of the 10 C and 30 C
/// curves give to its digit; every curve against wavelength falling; the
/// lines' curves against temperature meeting each test temperature's curve
/// (at the d line within 1E-05) and the 20 C curve as the rules say; the
/// lines and the nine other test temperatures' curves rising with
/// temperature, the d line by less than 8E-06/K and by more than 1E-06/K
/// over the range, as a dense glass's does.
inline void expectQSeriesIndex(const Glasses& g, const QSeriesRules& r) {
  using P = DefinePropNames;
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  const GlassCodes c = codesOf(g.byId(r.uid));
  const BlockOfData& twenty = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
  ASSERT_EQ(3, twenty.getNumOfEqu());
  EXPECT_EQ(2058, twenty.getTemperature(3));
  expectZonesMeet(twenty, P::REFRACTIVE_INDEX_VS_WL, 1e-8);
  auto n20 = [&](double wl) { return DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl); };
  EXPECT_EQ((long)(c.d / 1000), std::lround(1000 * (n20(587.6) - 1)));
  EXPECT_EQ((long)(c.e / 1000), std::lround(1000 * (n20(546.1) - 1)));
  const double codeAbbe = (c.d % 1000) / 10.0;
  EXPECT_GT(abbeNumber(n20), codeAbbe + 0.2);
  EXPECT_LT(abbeNumber(n20), codeAbbe + 0.5);
  auto line = [&](int l, double T) { return nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T); };
  EXPECT_EQ((long)(c.d % 1000), std::lround(10 * (line(3, 293.15) - 1) / (line(1, 293.15) - line(4, 293.15))));
  auto mean = [&](double wl) {
    return (nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 4, wl) +
            nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 6, wl)) /
           2;
  };
  EXPECT_EQ((long)(c.d % 1000), std::lround(10 * abbeNumber(mean)));

  for (int o = 0; o < 10; ++o) {
    const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    for (double wl = n.getTemperature(0) + 1; wl <= n.getTemperature(n.getNumOfEqu()); wl += 1)
      EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl - 1))
          << TEMPS_C[o] << " C, " << wl << " nm";
  }
  for (int l = 0; l < 5; ++l) {
    SCOPED_TRACE(testing::Message() << LINES[l] << " nm");
    EXPECT_NEAR(n20(LINES[l]), line(l, 293.15), r.linesAtTwenty);
    const bool level = std::find(r.levelLines.begin(), r.levelLines.end(), l) != r.levelLines.end();
    for (int o = 0; o < 10; ++o) {
      const double T = TEMPS_C[o] + 273.15, byWl = nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, LINES[l]);
      if (o != 5) {
        EXPECT_NEAR(byWl, line(l, T), l == 3 ? 1e-5 : 4e-4) << TEMPS_C[o] << " C";
      }
      if (o > 0 && o != 5 && !level) {
        const double before = nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o == 6 ? 4 : o - 1, LINES[l]);
        EXPECT_GT(byWl, before) << TEMPS_C[o] << " C";
      }
    }
    for (double T = 209; T <= 358.16 && !level; T += 1) EXPECT_GT(line(l, T), line(l, T - 1)) << T << " K";
  }
  for (double T = 209; T <= 358; T += 1) {
    const double dndT = line(3, T + 0.5) - line(3, T - 0.5);
    EXPECT_GT(dndT, 0) << T << " K";
    EXPECT_LT(dndT, 8e-6) << T << " K";
  }
  EXPECT_GT((line(3, 358.15) - line(3, 208.15)) / 150, 1e-6);
}

/// The transmission: zones of at most degree 4 meeting within `meet` (1E-07),
/// within 0 to 1 over its whole range, rising from below `edgeBelow` (0.1) at
/// its first breakpoint through its absorption edge to `risesTo` (460 nm),
/// above `clear` (0.95) from 550 to 2000 nm, and added in 9.84.
inline void expectQSeriesTransmission(const Glasses& g, long uid, double meet = 1e-7, double edgeBelow = 0.1,
                                      double risesTo = 460, double clear = 0.95) {
  using P = DefinePropNames;
  const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ("984", str(t.getAddEditHistoryVersionStr()));
  EXPECT_EQ(2400, t.getTemperature(t.getNumOfEqu()));
  for (int k = 0; k < t.getNumOfEqu(); ++k) EXPECT_LE(nikonDegree(t, k), 4) << k;
  expectZonesMeet(t, P::TRANSMISSION_VS_WL, meet);
  auto tr = [&](double x) { return DataChecker::value(t, P::TRANSMISSION_VS_WL, x); };
  EXPECT_LT(tr(t.getTemperature(0)), edgeBelow);
  for (double x = t.getTemperature(0); x <= 2400; x += 1) {
    EXPECT_GE(tr(x), 0) << x;
    EXPECT_LE(tr(x), 1) << x;
    if (x > t.getTemperature(0) && x <= risesTo) {
      EXPECT_GT(tr(x), tr(x - 1) - 1e-8) << x;
    }
    if (x >= 550 && x <= 2000) {
      EXPECT_GT(tr(x), clear) << x;
    }
  }
}

/// Every data set of the record: 27 of them, naming the catalogue, added in
/// 9.44 but the transmission, identified by the record's unique ID and the
/// set's place.
inline void expectQSeriesSets(const Glasses& g, long uid) {
  int sets = 0;
  DataTest::forEachDataSet(g.byId(uid), [&](int property, int phase, int orientation, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesGlasses::NIKON_HIKARI_GLASSES), str(d.getReference())) << property;
    EXPECT_EQ(property == DefinePropNames::TRANSMISSION_VS_WL ? "984" : "944", str(d.getAddEditHistoryVersionStr()))
        << property;
    EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(property) + "|" + std::to_string(phase) + "|" +
                  std::to_string(orientation),
              str(d.getDatasetUniqueIdentifierStr()));
    ++sets;
  });
  EXPECT_EQ(27, sets);
}

/// All the rules for each record.
template <size_t N>
void expectQSeriesRules(const Glasses& g, const QSeriesRules (&rules)[N]) {
  for (const QSeriesRules& r : rules) {
    SCOPED_TRACE(r.uid);
    expectQSeriesRecord(g, r.uid);
    expectQSeriesIndex(g, r);
    expectQSeriesTransmission(g, r.uid);
    expectQSeriesSets(g, r.uid);
  }
}

}  // namespace GlassesTest
