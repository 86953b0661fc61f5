// Astroloy, B-1900, ChS88U and FGH96 (zDefineNiAlloysP76): the four records
// with their set counts and version codes, the expansion curves and their
// relations, the conductivity of B-1900 from its diffusivity, Astroloy's
// rupture on the quoted master curve and its strain-life curve, and the hot
// compression grid and strain-life curves of FGH96.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long ASTROLOY = 1949, B1900 = 1950, CHS88U = 18565, FGH96 = 3367;
constexpr int DLL = 0, K = 1, E = 3, UTS = 5, MTE = 8, CP = 9, HOT = 12, YS = 13, EN = 14, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29;

const Alloys& alloys() {
  static const Alloys a(76, 76);
  return a;
}

}  // namespace

TEST(NiAlloysP76, AppendsTheFourAlloys) {
  expectRows(
      alloys(), 76,
      {{ASTROLOY,
        "Astroloy",
        {{0, "N13017"}},
        "Astroloy M",
        "Ni",
        "bal. Ni, (16-18) Co, (14-16) Cr, (4.5-5.5) Mo, (3.85-4.15) Al, (3.3-3.7) Ti, (0.04-0.1) C, (0.025-0.035) B "
        "(wt %)",
        16,
        0},
       {B1900,
        "B-1900",
        {},
        "",
        "Ni",
        "64 Ni, 10 Co, 8 Cr, 6 Mo, 6 Al, 4 Ta, 1 Ti, 0.1 C, 0.015 B, 0.1 Zr (wt %)",
        11,
        0,
        1558.15,
        1578.15},
       {CHS88U, "ChS88U", {}, "", "Ni", "54.55 Ni, 14.44 Cr, 10.24 Co, 8.24 C, 5.22 Ti, 4.12 O, 3.18 Al (wt %)", 5, 0},
       {FGH96,
        "FGH96 / FGH4096",
        {},
        "",
        "Ni",
        "bal. Ni, 16 Cr, 13 Co, 4 W, 4 Mo, 0.7 Nb, 2.2 Al, 3.7 Ti, 0.05 C, 0.04 Zr, 0.016 B, 0.1 Fe (wt %)",
        19,
        1}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(ASTROLOY), oneEach({DLL, CTE, RHO, MTE, UTS, YS, EL, EN}, {{RUPTURE, 8}}), 16);
  expectSetsPerProperty(a.byId(B1900), oneEach({DLL, CTE, RHO, MTE, DIF, CP, K, E, UTS, YS, EL}), 11);
  expectSetsPerProperty(a.byId(CHS88U), oneEach({RHO, DLL, CTE, MTE, CP}), 5);
  expectSetsPerProperty(a.byId(FGH96), oneEach({RHO, E}, {{HOT, 16}, {EN, 2}}), 20);
  for (long uid : {ASTROLOY, B1900, CHS88U, FGH96}) {
    expectOwnIdentifiers(a.byId(uid));
    DataTest::forEachDataSet(a.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const char* code = uid == CHS88U ? "992" : uid == FGH96 && p == HOT ? "952" : "948";
      EXPECT_EQ(code, str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
    });
  }
}

// Expansion: Astroloy and B-1900 from their mean coefficients, ChS88U from
// its quoted density; the densities of the first two follow from dL/L, and
// B-1900's conductivity is its diffusivity times rho cp.
TEST(NiAlloysP76, ExpansionAndThermalRelations) {
  const Alloys& a = alloys();
  expectExpansionFollowsDlL(a, ASTROLOY, 1e-6, 1e-6);
  expectExpansionFollowsDlL(a, B1900, 1e-6, 1e-6);
  expectExpansionFollowsDlL(a, CHS88U, 1e-6, 1e-6);
  expectDensityFollowsDlL(a, ASTROLOY, 7.91, 2e-5);
  expectDensityFollowsDlL(a, B1900, 8.22, 2e-5);
  expectDensityFollowsDlL(a, CHS88U, valueAt(a.at(CHS88U, RHO, 0), RHO, 293), 3e-5);
  for (double T = 293; T <= 1293; T += 25) {
    const double k = valueAt(a.at(B1900, DIF, 0), DIF, T) * JOULES_PER_CALORIE * valueAt(a.at(B1900, CP, 0), CP, T) *
                     valueAt(a.at(B1900, RHO, 0), RHO, T);
    EXPECT_NEAR(1, valueAt(a.at(B1900, K, 0), K, T) / k, 3e-3) << T;
  }
}

// Astroloy: rupture of bar on the quoted master curve, strain-life from half
// a cycle.
TEST(NiAlloysP76, RuptureAndFatigueOfAstroloy) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(ASTROLOY, RUPTURE, 0, 7), a.orientation(ASTROLOY, RUPTURE, 0, 7), {21.0, 922, 1256, 5}, 21.2,
                    30.13);
  for (int o = 0; o < 7; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 100 * o), a.at(ASTROLOY, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(3, expectOnMasterCurve(a, ASTROLOY, RUPTURE, 0, o, 7, 2e-3)) << o;
  }
  const BlockOfData& d = expectFatigueSet(a, ASTROLOY, EN, 0, 0, -1, 1, TempConversion::convertFtoK(1200));
  EXPECT_EQ(0.5, d.getTemperature(0));
}

// FGH96: the compression grid over four rates and four temperatures on the
// Zener-Hollomon factor of the quoted curve; the strain-life curves at 480 C
// and 650 C, the latter the former at 0.7 of the cycles.
TEST(NiAlloysP76, CompressionGridAndFatigueOfFGH96) {
  const Alloys& a = alloys();
  expectFlowCurveGrid(
      a, FGH96, {0.01, 0.1, 1, 10}, {1040, 1070, 1100, 1130},
      [](int p, int o) { return (p == 2 && o >= 2) || (p == 3 && o == 3) ? 3 : 2; }, 0.4);
  const BlockOfData& quoted = a.at(FGH96, HOT, 2, 3);
  EXPECT_NEAR(174.868395, valueAt(quoted, HOT, 0), 1e-6);
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = a.at(FGH96, HOT, q, o);
      EXPECT_EQ(0.67, d.getTemperature(d.getNumOfEqu()));
      const double factor = std::pow(d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1 / 4.5) *
                            std::exp(450000.0 / (4.5 * 8.314) * (1 / d.getRefTemperatureK() - 1 / 1403.15));
      for (double e = 0.3; e <= 0.67; e += 0.05)
        EXPECT_NEAR(1, valueAt(d, HOT, e) / (factor * valueAt(quoted, HOT, e)), 0.08);
    }
  const double celsius[2] = {480, 650};
  for (int o = 0; o < 2; ++o) expectFatigueSet(a, FGH96, EN, 0, o, -1, 1, TempConversion::convertCtoK(celsius[o]));
  for (double N = 500; N <= 30000; N *= 2)
    EXPECT_NEAR(1, valueAt(a.at(FGH96, EN, 0, 1), EN, N) / valueAt(a.at(FGH96, EN, 0, 0), EN, N / 0.7), 1e-6) << N;
  EXPECT_NEAR(8.34, valueAt(a.at(FGH96, RHO, 0), RHO, 293), 1e-9);
  EXPECT_EQ(923.16, a.at(FGH96, E, 0, 0).getTemperature(1));
}
