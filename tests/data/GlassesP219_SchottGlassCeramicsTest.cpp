// The Schott materials of zDefineGlassesP219 landed so far: the lithium aluminosilicate glass-ceramic Ceran, a
// separator, the doped glasses S7000, S7005 and S7010N and a separator. Ceran's expansion from the household-appliance
// chapter (dL/L nought from 14 to 22 C, the mean CTE its quotient, the density along it); the doped glasses' data
// sheet: room-temperature values, the index at 587.6 nm and limited expansion and conductivity data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long CERAN = 1424, S7000 = 10631, S7005 = 10632, S7010N = 10633;
const long DOPED[] = {S7000, S7005, S7010N};

const Glasses& classP219() { return oharaClass(219, 6); }

// clang-format off
const CountRow ROWS[] = {
    {CERAN, "Schott Ceran", 3, 0}, {-1, "-----", 0, 0}, {S7000, "Schott S7000", 5, 5}, {S7005, "Schott S7005", 5, 5},
    {S7010N, "Schott S7010N", 5, 5}, {-1, "-----", 0, 0}};
// clang-format on

// Ceran of the family "Si Al Li", without Tg; the doped glasses with Tg, their compositions naming the dopants.
TEST(GlassesP219_SchottGlassCeramics, AppendsTheMaterialsBeforeZerodur) {
  const Glasses& g = classP219();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(18, total.curves);
  EXPECT_EQ(15, total.singles);
  expectSchottBareSeparator(g.record(1));
  expectSchottBareSeparator(g.record(5));
  EXPECT_EQ("Si Al Li GLASSES", str(g.byId(CERAN).getElementFamily()));
  EXPECT_EQ("CC(Li2O-Al2O3-SiO2)CC", str(g.byId(CERAN).getComposition()));
  EXPECT_EQ(0, g.byId(CERAN).getTg());
  const double TG_C[] = {454, 456, 453};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ("Si GLASSES", str(g.byId(DOPED[i]).getElementFamily()));
    EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(DOPED[i]).getTg());
    EXPECT_NE(std::string::npos, str(g.byId(DOPED[i]).getComposition()).find("doped glass"));
  }
}

// Ceran: dL/L nought from 287 to 295 K, in five zones meeting to 1023.16 K, the mean CTE its quotient by (T - 293 K)
// within 5E-08/K (nought to 295.7 K), the density 2.56 g/cm^3 carried along it; all from the chapter.
TEST(GlassesP219_SchottGlassCeramics, CeransExpansion) {
  const Glasses& g = classP219();
  auto at = [&](int p, double T) { return schottValue(g, CERAN, p, 0, T); };
  const BlockOfData &dll = g.at(CERAN, P::DL_L, 0), &mte = g.at(CERAN, P::MTE, 0);
  EXPECT_EQ(5, dll.getNumOfEqu());
  EXPECT_EQ(5, mte.getNumOfEqu());
  EXPECT_DOUBLE_EQ(1023.16, dll.getTemperature(5));
  EXPECT_DOUBLE_EQ(295.7, mte.getTemperature(1));
  expectZonesMeet(dll, P::DL_L, 1e-8);
  for (double T = 287; T <= 295; T += 1) EXPECT_EQ(0, at(P::DL_L, T)) << T;
  for (double T = 287; T <= 295.7; T += 0.5) EXPECT_EQ(0, at(P::MTE, T)) << T;
  for (double T = 300; T <= 1023; T += 10) {
    EXPECT_NEAR(at(P::DL_L, T) / (T - 293), at(P::MTE, T), 5e-8) << T;
    EXPECT_NEAR(2.56 / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 1e-4) << T;
  }
  EXPECT_LT(at(P::MTE, 400), 0);
  DataTest::forEachDataSet(g.byId(CERAN), [&](int property, int, int, const BlockOfData& d) {
    EXPECT_NE(std::string::npos, str(d.getReference()).find("household appliances")) << property;
    EXPECT_EQ("936", str(d.getAddEditHistoryVersionStr())) << property;
  });
}

// The doped glasses: G and K worked out from E and v, the index at 587.6 nm, dL/L the mean CTE times (T - 293 K) and
// the CTE its slope from 293 to 573.16 K, the conductivity to 363.16 K; S7005 and S7010N one expansion group.
TEST(GlassesP219_SchottGlassCeramics, TheDopedGlasses) {
  const Glasses& g = classP219();
  const double N[] = {1.5632, 1.5623, 1.5597};
  for (int i = 0; i < 3; ++i) {
    const long uid = DOPED[i];
    SCOPED_TRACE(uid);
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    const double E = at(P::ELASTIC_MODULUS, 293.15), v = at(P::POISSONS_RATIO, 293.15);
    EXPECT_NEAR(E / (2 * (1 + v)), at(P::SHEAR_MODULUS, 293.15), 1e-7);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), at(P::BULK_MODULUS, 293.15), 1e-7);
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_DOUBLE_EQ(587.6, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(N[i], DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-9);
    EXPECT_NEAR(2.88, at(P::DENSITY, 293), 5e-3);
    for (double T = 303; T <= 573; T += 30) {
      EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 2e-11) << T;
      EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 2e-11) << T;
    }
    EXPECT_DOUBLE_EQ(363.16, g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
    expectSchottLeavesOut(g, uid, {P::TRANSMISSION_VS_WL, P::SPECIFIC_HEAT, P::REFRACTIVE_INDEX_VS_WL});
  }
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    EXPECT_EQ(setTexts(g.at(S7005, p, 0)), setTexts(g.at(S7010N, p, 0))) << p;
  EXPECT_NE(setTexts(g.at(S7000, P::DL_L, 0)), setTexts(g.at(S7005, P::DL_L, 0)));
}

}  // namespace
