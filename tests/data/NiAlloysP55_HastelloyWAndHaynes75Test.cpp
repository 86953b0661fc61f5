// Hastelloy W and Haynes 75 (zDefineNiAlloysP55): the two records and the
// separator between them with their set counts, Hastelloy W's liquidus and
// two-segment mean expansion, and Haynes 75's resistivity pair, expansion
// and rupture on its master curve.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HW = 1930, H75 = 1931;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, COND = 10, YS = 13, CTE = 16, RUPTURE = 22, RHO = 24,
              EL = 29;

const Alloys& alloys() {
  static const Alloys a(55, 55);
  return a;
}

}  // namespace

TEST(NiAlloysP55, AppendsTwoAlloysAroundASeparator) {
  Row w{HW,
        "Hastelloy W",
        {{0, "N10004"}},
        "ERNiMo-3",
        "Ni",
        "bal. Ni, 24 Mo, 6 Fe, 5 Cr, 2.5 Co, 1 Mn, 1 Si, 0.6 V, 0.12 C (wt %)",
        7,
        0};
  w.liquidus = 1588.15;
  expectRows(
      alloys(), 55,
      {w,
       separator("Ni"),
       {H75, "Haynes 75", {}, "", "Ni", "bal. Ni, 20 Cr, 5 Fe, 0.4 Ti, 0.11 C, 1 Mn, 1 Si, 0.5 Cu (wt %)", 17, 0}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(HW), oneEach({DLL, CTE, RHO, MTE, UTS, YS, EL}), 7);
  expectSetsPerProperty(a.byId(H75), oneEach({DLL, CTE, RHO, MTE, K, E, RES, COND, UTS, YS, EL}, {{RUPTURE, 6}}), 17);
  for (long uid : {HW, H75}) {
    expectOwnIdentifiers(a.byId(uid));
    expectDefaultVersionsAndContinuity(a.byId(uid));
  }
  EXPECT_EQ(0, DataTest::countDataSets(a.record(1)));
}

TEST(NiAlloysP55, HastelloyW) {
  const Alloys& a = alloys();
  const BlockOfData& mte = a.at(HW, MTE, 0);
  ASSERT_EQ(2, mte.getNumOfEqu());
  EXPECT_EQ("1.319285707E-05", str(mte.getEquation(0)));
  EXPECT_EQ(873, mte.getTemperature(1));
  EXPECT_EQ("annealed & quenched", a.phaseLabel(HW, UTS, 0));
  EXPECT_NE(std::string::npos, str(a.at(HW, UTS, 0).note).find("$$1458K$$"));
  EXPECT_NE(std::string::npos, str(a.at(HW, YS, 0).note).find("$$1185C$$"));
  EXPECT_EQ(nullptr, a.find(HW, RUPTURE, 0, 0));
  EXPECT_EQ(0, a.byId(HW).getTsol());
}

// Haynes 75: one resistivity curve under both properties, dL/L zero at 293 K
// with its mean coefficient exact, the tensile strength above the yield
// strength, and five rupture curves near their master curve.
TEST(NiAlloysP55, Haynes75) {
  const Alloys& a = alloys();
  expectTwin(a.at(H75, RES, 0), a.at(H75, COND, 0), "interpolated between $$20C$$ and $$200C$$");
  EXPECT_NEAR(0, valueAt(a.at(H75, DLL, 0), DLL, 293), 1e-12);
  for (double T : {373.0, 800.0, 1273.16})
    EXPECT_NEAR(valueAt(a.at(H75, DLL, 0), DLL, T) / (T - 293), valueAt(a.at(H75, MTE, 0), MTE, T), 1e-11);
  for (double T : {293.0, 923.0, 1253.16})
    EXPECT_LT(valueAt(a.at(H75, YS, 0), YS, T), valueAt(a.at(H75, UTS, 0), UTS, T));
  expectMasterCurve(&a.at(H75, RUPTURE, 0, 5), a.orientation(H75, RUPTURE, 0, 5), {20, 923, 1145, 5}, 19.37, 26.3);
  for (int o = 0; o < 5; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 100 * o), a.at(H75, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(6, expectOnMasterCurve(a, H75, RUPTURE, 0, o, 5, 0.1)) << o;
  }
}
