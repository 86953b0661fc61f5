// Checks of the Nikon (Hikari) glasses from zDefineGlassesP082 on that their
// classes share: the note made of the glass codes and critical temperatures
// (or the codes alone), the melt through those points or no liquid phase at
// all, the density at 293 K, where the index at 20 C begins, and the
// internal transmission against the catalogue's values at the ends of its
// zones.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/GlassesP072_Support.h"

namespace GlassesTest {

/// What the catalogue gives of a glass beyond its identity: its codes, its
/// strain, annealing and softening points in C (0: none given), its density
/// at 293 K, the first breakpoint of its index at 20 C, and its transmission
/// zones' breakpoints (nm), the transmittance there and each zone's degree;
/// whether the note names the three points (a glass may carry its melt's
/// points in its sister melt's note only), how far above the softening point
/// in C its melt ends, in K, how near (g/cm^3) its density follows dL/L, how
/// near its density at 293 K is the row's (the catalogue's rounding), how near
/// its transmission is the row's at the breakpoints and how near its zones
/// meet.
struct NikonCatalogueRow {
  long uid;
  unsigned long d, e;
  int strain, annealing, softening;
  double rho293, indexFrom;
  std::vector<double> x, t;
  std::vector<int> degrees;
  bool pointsInNote = true;
  double meltEndAbove = 273.16;
  double densitySlack = 5e-6;
  double rho293Slack = 2e-6;
  double transmissionSlack = 5e-5;
  double transmissionMeet = 1e-6;
};

/// The number of powers of x a polynomial text writes, its degree.
inline int nikonDegree(const BlockOfData& d, int k) {
  const std::string text = str(d.getEquation(k));
  return (int)std::count(text.begin(), text.end(), 'x');
}

/// One glass against what the catalogue gives of it.
inline void expectNikonCatalogueRecord(const Glasses& g, const NikonCatalogueRow& r) {
  using P = DefinePropNames;
  const std::string codes = str(ConstantsForRefractiveIndexData::getGlassCodeStr(r.d, r.e));
  if (r.strain > 0) {
    const std::string points = ", " + str(UserLabels::getGlassCriticalTempsC(r.strain, r.annealing, r.softening));
    EXPECT_EQ(codes + (r.pointsInNote ? points : ""), str(g.byId(r.uid).getMaterialNote()));
    expectNikonMelts(g, {{r.uid, r.strain + 273.0, r.annealing + 273.0, r.softening + 273.0}});
    EXPECT_DOUBLE_EQ(r.softening + r.meltEndAbove, g.at(r.uid, P::VISCOSITY, 1).getTemperature(1));
  } else {
    EXPECT_EQ(codes, str(g.byId(r.uid).getMaterialNote()));
    DataTest::forEachDataSet(g.byId(r.uid), [](int property, int phase, int, const BlockOfData&) {
      EXPECT_EQ(0, phase) << "property " << property;
    });
  }
  // The density through (1 + dL/L)^3 from its value at 293 K to two
  // decimals, and the diffusivity from the conductivity, specific heat
  // (cal, 4.184 J) and that density, both to the catalogue's rounding.
  EXPECT_NEAR(r.rho293, nikonValue(g, r.uid, P::DENSITY, 0, -1, 293), r.rho293Slack);
  for (double T = 243; T <= 573; T += 30)
    EXPECT_NEAR(r.rho293 / std::pow(1 + nikonValue(g, r.uid, P::DL_L, 0, -1, T), 3),
                nikonValue(g, r.uid, P::DENSITY, 0, -1, T), r.densitySlack)
        << T;
  const double diffusivity = nikonValue(g, r.uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15);
  EXPECT_NEAR(nikonValue(g, r.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) /
                  (4.184 * nikonValue(g, r.uid, P::SPECIFIC_HEAT, 0, -1, 293.15) * r.rho293),
              diffusivity, 5e-5 * diffusivity);
  EXPECT_EQ(r.indexFrom, g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getTemperature(0));

  const BlockOfData& t = g.at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
  ASSERT_EQ(r.x.size(), r.t.size());
  ASSERT_EQ(r.degrees.size() + 1, r.x.size());
  ASSERT_EQ((int)r.degrees.size(), t.getNumOfEqu());
  for (size_t k = 0; k < r.x.size(); ++k) {
    EXPECT_EQ(r.x[k], t.getTemperature((int)k));
    if (k < r.degrees.size()) {
      EXPECT_EQ(r.degrees[k], nikonDegree(t, (int)k)) << "zone " << k;
    }
    // The catalogue's values to their four decimals (or as the row says), from both sides.
    for (double side : {-1e-9, 1e-9}) {
      const double x = std::min(std::max(r.x[k] + side, r.x.front()), r.x.back());
      EXPECT_NEAR(r.t[k], DataChecker::value(t, P::TRANSMISSION_VS_WL, x), r.transmissionSlack) << r.x[k] << " nm";
    }
  }
  expectNikonTransmissions(g, {r.uid}, r.transmissionMeet, r.t.front());
}

template <size_t N>
void expectNikonCatalogue(const Glasses& g, const NikonCatalogueRow (&rows)[N]) {
  for (const NikonCatalogueRow& r : rows) {
    SCOPED_TRACE(r.uid);
    expectNikonCatalogueRecord(g, r);
  }
}

}  // namespace GlassesTest
