// Pyromet alloy 31V, Custom Age 625 Plus and HR6W (zDefineNiAlloysP09): the
// records with their three element families, the resistivity the Pyromet
// alloys share, the compression grid of Custom Age 625 Plus, its fatigue
// metadata and the rupture curves of HR6W on their master curve.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long P31V = 3105, CA625 = 1852, HR6W = 3218, P31 = 1851;

const Alloys& ageHardened() {
  static const Alloys a(9, 9);
  return a;
}

}  // namespace

TEST(NiAlloysP09, AppendsItsRecordsInOrder) {
  expectRows(ageHardened(), 9,
             {{P31V, "Pyromet alloy 31V", {{0, "N07032"}}, "", "Ni Fe",
               "(13-17) Fe, 57 Ni, 22.7 Cr, 2 Mo, 2.3 Ti, 1.3 Al, 0.85 Nb, 0.005 B, 0.04 C, 0.2 Mn max, 0.2 Si max, 0.015 P, "
               "0.01 S max (wt %)",
               17, 0},
              {CA625, "Custom Age 625 Plus", {{0, "N07716"}, {4, "B805"}, {7, "5854"}}, "", "Ni",
               "(59-63) Ni, (19-22) Cr, (7-9.5) Mo, (4-7) Fe, (2.75-4) Nb, (1-1.6) Ti, 0.35 Al max, 0.03 C max, 0.2 Mn max, "
               "0.015 P max, 0.01 S max, 0.2 Si max (wt %)",
               21, 0, 1533.15, 1628.15},
              {HR6W, "HR6W", {{0, "N06674"}, {4, "B166 / B167 / B167-08 / B168 / B168-18"}}, "2684 559/2", "Fe",
               "bal. Ni, (21.5-24.5) Cr, (20-27) Fe, (6-8) W, (0.05-0.2) Ti, (0.1-0.35) Nb, (0.005-0.006) B, 0.02 N max, 0.1 C "
               "max, 1 Si max, 1.5 Mn max (wt %)",
               15, 0}});
  for (long uid : {P31V, CA625, HR6W}) expectOwnIdentifiers(ageHardened().byId(uid));
}

// Both Pyromet alloys take the one data-sheet resistivity from one place.
TEST(NiAlloysP09, PyrometAlloysShareTheirResistivity) {
  static const Alloys p08(8, 8);
  const Alloys& a = ageHardened();
  expectTwin(a.at(P31V, 2, 0), a.at(P31V, 10, 0), "");
  for (int p : {2, 10}) {
    expectSameCurve(a.at(P31V, p, 0), p08.at(P31, p, 0));
    EXPECT_EQ(str(a.at(P31V, p, 0).note), str(p08.at(P31, p, 0).note));
  }
  // the three heat treatments: the second's elongation breaks at 811 K, the third ends at 923.16 K
  EXPECT_EQ(922, a.at(P31V, 5, 0, 1).getTemperature(1));
  EXPECT_EQ(811, a.at(P31V, 29, 0, 1).getTemperature(1));
  for (int p : {5, 13, 29}) EXPECT_EQ(923.16, a.at(P31V, p, 0, 2).getTemperature(1));
}

TEST(NiAlloysP09, CompressionGridOfCustomAge625Plus) {
  const Alloys& a = ageHardened();
  // [phase][orientation]: one segment where the curve has no breakpoint between its ends
  const int segments[3][3] = {{1, 2, 2}, {2, 1, 1}, {1, 2, 2}};
  expectFlowCurveGrid(a, CA625, {0.001, 0.1, 20}, {950, 1050, 1150}, [&](int p, int o) { return segments[p][o]; }, 0.3);
  // the constant middle segments of the strength curves
  EXPECT_EQ(1592.821322, valueAt(a.at(CA625, 5, 1), 5, 840));
  EXPECT_EQ(787.0000023, valueAt(a.at(CA625, 13, 0), 13, 700));
  expectExtras(a.at(CA625, 6, 0, 0), 0.05, 1e10, 1.0);
  expectExtras(a.at(CA625, 6, 1, 0), 0.05, 1e10, 2.0);
  EXPECT_EQ(str(a.at(CA625, 5, 1).getReference()), str(a.at(CA625, 13, 1).getReference()));
  EXPECT_EQ(std::string::npos, str(a.at(CA625, 5, 1).getReference()).find("|||"));
}

TEST(NiAlloysP09, RuptureOfHr6wFollowsItsMasterCurve) {
  const Alloys& a = ageHardened();
  const BlockOfData& master = a.at(HR6W, 22, 0, 6);
  expectMasterCurve(&master, a.orientation(HR6W, 22, 0, 6), {20, 923, 1174, 3}, 20.24, 28.47);
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = a.at(HR6W, 22, 0, o);
    const double T = TempConversion::convertCtoK(650 + 50 * o);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(o == 0 ? 90 : 10, d.getTemperature(0));
    EXPECT_EQ(o == 5 ? 20000 : 100000, d.getTemperature(1));
    const double t = 1000, lmp = T * (20 + std::log10(t)) / 1000;
    EXPECT_NEAR(valueAt(master, 22, lmp), valueAt(d, 22, t), 0.03 * valueAt(master, 22, lmp)) << o;
  }
  EXPECT_EQ(str(a.at(HR6W, 0, 0).getReference()), "Nippon Steel and Sumitomo Metal Data sheet");
  EXPECT_NE(str(a.at(HR6W, 24, 0).getReference()), str(a.at(HR6W, 0, 0).getReference()));
  expectExtras(a.at(HR6W, 14, 0, 0), -1, 1e10, 1.0);
  EXPECT_EQ(1e-6, a.at(HR6W, 4, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}
