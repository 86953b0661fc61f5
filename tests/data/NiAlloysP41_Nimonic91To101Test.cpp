// Nimonic 91, 95, 100 and 101 (zDefineNiAlloysP41): their records in append
// order and set counts, the single densities, Nimonic 91's tensile zones and
// rupture on its master curve, and Nimonic 100's expansion coefficients
// derived from its linear expansion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The ids don't follow the append order: Nimonic 100 has 9027 but stands between 1904 and 1905 in
// the row list that expectRows checks.
constexpr long N91 = 1903, N95 = 1904, N100 = 9027, N101 = 1905;
// Property indices, passed to at() after the alloy id and before phase and orientation: at(N91,
// RUPTURE, 0, 4) asks for property 22, phase 0, orientation 4.
constexpr int DLL = 0, K = 1, E = 3, UTS = 5, MTE = 8, CP = 9, YS = 13, CTE = 16, RUPTURE = 22, RHO = 24, EL = 29;

// Built on the first call and then shared by the tests here; it is const, so no test can change
// what a later one reads.
const Alloys& alloys() {
  static const Alloys a(41, 41);
  return a;
}

}  // namespace

TEST(NiAlloysP41, AppendsFourRecords) {
  // The last two numbers of a row add up to the total given to expectSetsPerProperty below: 10 + 1
  // = 11 here, 1 + 1 = 2 for Nimonic 95, 4 + 0 = 4 for Nimonic 100. The second is 1 for the three
  // alloys whose density the next test finds to be a single point.
  Row n91{N91,
          "Nimonic 91",
          {},
          "",
          "Ni",
          "bal. Ni, (27-30) Cr, (19-21) Co, 0.1 max C, (1.9-2.7) Ti, (0.9-1.5) Al, (0.4-1.1) Nb, (0.002-0.01) B, 1 max "
          "Si, 0.5 max Cu, 1 max Fe, 1 max Mn, Zr 0.1 max (wt %)",
          10,
          1};
  // Kelvin values of 1300 C and 1350 C. The rows of Nimonic 95 and 100 set neither limit and so
  // keep the defaults of Row.
  n91.solidus = 1573.15;
  n91.liquidus = 1623.15;
  Row n101{
      N101,
      "Nimonic 101",
      {},
      "",
      "Ni",
      "bal. Ni, 24.2 Cr, 19.7 Co, 3 Ti, 1.5 Mo, 1.4 Al, 1 Nb, 1 Si max, 1 Fe max, 1 Mn max, 0.5 Cu max, 0.1 C max, "
      "0.05 Zr, 0.02 Mg, 0.012 B (wt %)",
      2,
      1};
  n101.solidus = 1533.15;
  n101.liquidus = 1618.15;
  expectRows(
      alloys(), 41,
      {n91,
       {N95, "Nimonic 95", {}, "", "Ni", "bal. Ni, 19.1 Cr, 16.6 Co, 2.91 Ti, 2 Al, 0.38 Fe, 0.65 Si (wt %)", 1, 1},
       {N100,
        "Nimonic 100",
        {},
        "",
        "Ni",
        "bal. Ni, (18-22) Co, (10-12) Cr, (4.5-5.5) Mo, (4-6) Al, 2 Fe max, (1-2) Ti, 0.5 Si max, 0.3 C max (wt %)",
        4,
        0},
       n101});
  expectSetsPerProperty(alloys().byId(N91), {{E, 1}, {UTS, 1}, {CP, 1}, {YS, 1}, {RUPTURE, 5}, {RHO, 1}, {EL, 1}}, 11);
  expectSetsPerProperty(alloys().byId(N95), {{K, 1}, {RHO, 1}}, 2);
  expectSetsPerProperty(alloys().byId(N100), {{DLL, 1}, {MTE, 1}, {CTE, 1}, {RHO, 1}}, 4);
  expectSetsPerProperty(alloys().byId(N101), {{E, 1}, {CP, 1}, {RHO, 1}}, 3);
  for (long uid : {N91, N95, N100, N101}) {
    expectOwnIdentifiers(alloys().byId(uid));
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q << " " << r;
    });
  }
}

TEST(NiAlloysP41, SingleDensitiesAndFirstValues) {
  const Alloys& a = alloys();
  const struct {
    long uid;
    double density;
  } densities[] = {{N91, 8.08}, {N95, 8.18}, {N101, 8.04}};
  // Nimonic 100 is left out because its row counts no set of this kind. The other densities are
  // stored as given, so they are compared without a tolerance, and they carry no note, reference
  // or reference temperature.
  for (const auto& d : densities) {
    const BlockOfData& rho = a.at(d.uid, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << d.uid;
    EXPECT_DOUBLE_EQ(d.density, valueAt(rho, RHO, 293.15));
    EXPECT_EQ("", str(rho.note));
    EXPECT_EQ("", str(rho.getReference()));
    EXPECT_EQ(0, rho.getRefTemperatureK());
  }
  // The conductivity starts at 273 K, so the next check reads it at the very lower end of its
  // range.
  EXPECT_EQ(273, a.at(N95, K, 0).getTemperature(0));
  EXPECT_NEAR(0.1099, valueAt(a.at(N95, K, 0), K, 273), 1e-4);
  EXPECT_EQ("", str(a.at(N101, CP, 0).note));
  EXPECT_EQ("solution annealed & aged", a.phaseLabel(N91, UTS, 0));
  EXPECT_EQ("solid", a.phaseLabel(N91, E, 0));
  for (int p : {UTS, YS, EL}) expectZonesMeet(a.at(N91, p, 0), p, 1e-6);
  for (double T : {293.0, 773.0, 1023.0, 1273.16})
    EXPECT_LT(valueAt(a.at(N91, YS, 0), YS, T), valueAt(a.at(N91, UTS, 0), UTS, T)) << T;
}

// The rupture curves follow the master curve (C = 20) within 0.2 %; the
// master curve cites the numbered data sheet, the curves the unnumbered one.
TEST(NiAlloysP41, Nimonic91RuptureOnItsMasterCurve) {
  const Alloys& a = alloys();
  // Orientations 0 to 3 are the curves at one temperature each; orientation 4 is the master curve
  // they are compared with. Its abscissa is T (C + log10 t) / 1000 with T in kelvin and t in
  // hours, here from 22 to 25.7.
  const BlockOfData& m = a.at(N91, RUPTURE, 0, 4);
  expectMasterCurve(&m, a.orientation(N91, RUPTURE, 0, 4), {20, 1023, 1144, 99999}, 22, 25.7);
  const int celsius[] = {750, 800, 850, 870};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a.at(N91, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_NE(str(m.getReference()), str(d.getReference()));
    // The result must exceed 2 as well, so a curve for which the helper returns 0 fails instead of
    // passing unnoticed.
    EXPECT_LT(2, expectOnMasterCurve(a, N91, RUPTURE, 0, o, 4, 0.002)) << o;
  }
  // Both ends of the 750 C curve can be checked by hand against the master curve: 30 h gives
  // 1023.15 (20 + 1.477) / 1000 = 21.97, near the 22 where the master curve reads 250, and 100,000
  // h gives 25.58, just short of the 25.7 where it reads 106.
  EXPECT_NEAR(251, valueAt(a.at(N91, RUPTURE, 0, 0), RUPTURE, 30), 1);
  EXPECT_NEAR(110, valueAt(a.at(N91, RUPTURE, 0, 0), RUPTURE, 100000), 1);
  EXPECT_NEAR(250, valueAt(m, RUPTURE, 22), 1);
  EXPECT_NEAR(106, valueAt(m, RUPTURE, 25.7), 1);
}

// Nimonic 100: dL/L is zero at 293 K, the mean coefficient is dL/L over
// (T - 293) and the coefficient its derivative.
TEST(NiAlloysP41, Nimonic100ExpansionCoefficients) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(N100, DLL, 0), &mte = a.at(N100, MTE, 0), &cte = a.at(N100, CTE, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-11);
  // The expansion and its mean coefficient are both measured from 293 K and must name the same
  // reference; the derivative depends on none and stores 0.
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(1.6001e-5, valueAt(mte, MTE, 1000), 1e-9);
  // The temperatures stay clear of 293 K, where dL/L over (T - 293) would be 0 / 0. At 1000 K the
  // mean coefficient 1.6001e-5 times 707 K gives dL/L = 0.0113.
  for (double T : {400.0, 700.0, 1000.0, 1255.0}) {
    EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(mte, MTE, T), 1e-10) << T;
    // A central difference over T - 0.5 to T + 0.5; the step is 1 K, so no division is needed.
    EXPECT_NEAR((valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5)), valueAt(cte, CTE, T), 1e-10) << T;
  }
}
