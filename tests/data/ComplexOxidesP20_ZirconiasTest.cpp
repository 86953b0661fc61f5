// The zirconia-alumina melts and the ceria-, magnesia- and yttria-
// stabilised zirconias (zDefineComplexOxidesP20): the record table with its
// four separators and its mol % compositions, the melts' expansion from
// their density and the shared melt, the stated moduli, the tested samples,
// the resistivity twin, the cubic crystal's creep curves and the histories.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long CE12 = 661, MG2 = 665, NILCRA = 17088, TZP = 666, Y8 = 669, Y94 = 670;
const Oxides& run() { return classRun(20, 1300, 22); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, MG = 11, AL = 12, Y = 38, ZR = 39, CE = 57;

std::string byWeight(const char* zr, const char* al) {
  return std::string(zr) + " CC(ZrO2)CC - " + al + " CC(Al2O3)CC (wt %)";
}

TEST(ComplexOxidesP20_Zirconias, RecordsInOrder) {
  const int separators[] = {0, 8, 13, 16};
  const std::string zrAl = "Zr O Al " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string zrCe = "Zr O Ce " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string zrMg = "Zr O Mg " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string zrY = "Zr O Y " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string names[] = {byWeight("40", "60"), byWeight("42.5", "57.5"), byWeight("45", "55"),
                               byWeight("50", "50"), byWeight("55", "45"),     byWeight("60", "40"),
                               byWeight("80", "20")};
  const struct {
    double zr, al, o;
    const char* mol;
  } mixtures[] = {{35.6, 128.8, 264.4, "35.6 CC(ZrO2)CC - 64.4 CC(Al2O3)CC (mol %)"},
                  {38, 124, 262, "38 CC(ZrO2)CC - 62 CC(Al2O3)CC (mol %)"},
                  {40.4, 119.2, 259.6, "40.4 CC(ZrO2)CC - 59.6 CC(Al2O3)CC (mol %)"},
                  {45.3, 109.4, 254.7, "45.3 CC(ZrO2)CC - 54.7 CC(Al2O3)CC (mol %)"},
                  {50.3, 99.4, 249.7, "50.3 CC(ZrO2)CC - 49.7 CC(Al2O3)CC (mol %)"},
                  {55.4, 89.2, 244.6, "55.4 CC(ZrO2)CC - 44.6 CC(Al2O3)CC (mol %)"},
                  {76.8, 46.4, 223.2, "76.8 CC(ZrO2)CC - 23.2 CC(Al2O3)CC (mol %)"}};
  const int meltSets[] = {4, 4, 4, 4, 5, 4, 5};
  for (int i = 0; i < 7; ++i) {
    const MaterialRow row[] = {
        {i + 1, 15137L + i, names[i].c_str(), zrAl,
         compoundsAndAtoms(mixtures[i].mol, {{ZR, mixtures[i].zr}, {AL, mixtures[i].al}, {O, mixtures[i].o}}),
         meltSets[i], 0}};
    expectMaterials(run(), row);
  }
  const char* ce[] = {"88 CC(ZrO2)CC - 12 CC(CeO2)CC (mol %)", "85.5 CC(ZrO2)CC - 14.5 CC(CeO2)CC (mol %)",
                      "84.5 CC(ZrO2)CC - 15.5 CC(CeO2)CC (mol %)", "83.5 CC(ZrO2)CC - 16.5 CC(CeO2)CC (mol %)"};
  const char* mg[] = {"98 CC(ZrO2)CC - 2 MgO (mol %)", "90 CC(ZrO2)CC - 10 MgO (mol %)"};
  const char* y[] = {"97 CC(ZrO2)CC - 3 CC(Y2O3)CC (mol %)", "93.5 CC(ZrO2)CC - 6.5 CC(Y2O3)CC (mol %)",
                     "93 CC(ZrO2)CC - 7 CC(Y2O3)CC (mol %)", "92 CC(ZrO2)CC - 8 CC(Y2O3)CC (mol %)",
                     "90.6 CC(ZrO2)CC - 9.4 CC(Y2O3)CC (mol %)"};
  const MaterialRow materials[] = {
      {9, CE12, ce[0], zrCe, compoundsAndAtoms(ce[0], {{ZR, 88}, {O, 200}, {CE, 12}}), 1, 4},
      {10, 662, ce[1], zrCe, compoundsAndAtoms(ce[1], {{ZR, 85.5}, {O, 200}, {CE, 14.5}}), 1, 1},
      {11, 663, ce[2], zrCe, compoundsAndAtoms(ce[2], {{ZR, 84.5}, {O, 200}, {CE, 15.5}}), 1, 1},
      {12, 664, ce[3], zrCe, compoundsAndAtoms(ce[3], {{ZR, 83.5}, {O, 200}, {CE, 16.5}}), 1, 1},
      {14, MG2, mg[0], zrMg, compoundsAndAtoms(mg[0], {{ZR, 98}, {O, 198}, {MG, 2}}), 3, 0},
      {15, NILCRA, mg[1], zrMg, compoundsAndAtoms(mg[1], {{ZR, 90}, {O, 190}, {MG, 10}}), 7, 9},
      {17, TZP, y[0], zrY, compoundsAndAtoms(y[0], {{ZR, 97}, {O, 203}, {Y, 6}}), 11, 0},
      {18, 667, y[1], zrY, compoundsAndAtoms(y[1], {{ZR, 93.5}, {O, 206.5}, {Y, 13}}), 1, 1},
      {19, 668, y[2], zrY, compoundsAndAtoms(y[2], {{ZR, 93}, {O, 207}, {Y, 14}}), 1, 1},
      {20, Y8, y[3], zrY, compoundsAndAtoms(y[3], {{ZR, 92}, {O, 208}, {Y, 16}}), 4, 3},
      {21, Y94, y[4], zrY, compoundsAndAtoms(y[4], {{ZR, 90.6}, {O, 209.4}, {Y, 18.8}}), 17, 0},
  };
  for (int sep : separators) SimpleOxidesTest::expectSeparator(run().record(sep), "O");
  expectMaterials(run(), materials);
  EXPECT_EQ(run().start() + 22, run().end());
  for (long uid : {666L, 667L, 668L, 669L, 670L}) EXPECT_EQ("PSZ", str(run().byId(uid).getOtherNames())) << uid;
}

// Each melt expands from its first breakpoint as its density falls; the
// 42.5, 45 and 50 wt % melts hold one and the same four sets.
TEST(ComplexOxidesP20_Zirconias, MeltsFromTheirDensity) {
  for (long uid = 15137; uid <= 15143; ++uid) {
    const BlockOfData& rho = run().at(uid, P::DENSITY, 1);
    const double t0 = rho.getTemperature(0), t1 = rho.getTemperature(1);
    EXPECT_DOUBLE_EQ(t0, run().at(uid, P::DL_L, 1).getRefTemperatureK()) << uid;
    EXPECT_DOUBLE_EQ(t0, run().at(uid, P::MTE, 1).getRefTemperatureK()) << uid;
    EXPECT_NEAR(0, value(uid, P::DL_L, 1, -1, t0), 1e-9) << uid;
    for (int i = 0; i <= 10; ++i) {
      const double x = t0 + (t1 - t0) * i / 10;
      EXPECT_NEAR(1.0,
                  value(uid, P::DENSITY, 1, -1, x) * std::pow(1 + value(uid, P::DL_L, 1, -1, x), 3) /
                      value(uid, P::DENSITY, 1, -1, t0),
                  2e-4)
          << uid << " at " << x;
    }
  }
  for (long uid : {15139L, 15140L})
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      FeAlloysTest::expectSameCurve(run().at(15138, p, 1), run().at(uid, p, 1));
      EXPECT_EQ(str(run().at(15138, p, 1).note), str(run().at(uid, p, 1).note)) << uid << " " << p;
    }
}

// The stated shear and bulk moduli follow from E and v: the 12 mol % ceria
// zirconia's and 8YSZ's from their modulus curve at 293 K, the Nilcra
// grade's from its stated E.
TEST(ComplexOxidesP20_Zirconias, StatedModuli) {
  for (long uid : {CE12, Y8}) {
    const double e = value(uid, P::ELASTIC_MODULUS, 0, -1, 293), v = value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(1.0, e / (2 * (1 + v)) / value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-4) << uid;
    EXPECT_NEAR(1.0, e / (3 * (1 - 2 * v)) / value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-4) << uid;
  }
  expectIsotropicSingleModuli(run(), NILCRA, 1e-4);
  EXPECT_NEAR(0.47 / 4.184, value(NILCRA, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  for (int p : {P::MTE, P::CTE}) EXPECT_NEAR(1.02e-5, value(NILCRA, p, 0, -1, 700), 1e-15) << p;
  FeAlloysTest::expectTwin(run().at(NILCRA, P::ELECTRICAL_RESISTIVITY, 0),
                           run().at(NILCRA, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  for (double x = 293; x <= 1573; x += 40) {
    const double e = value(TZP, P::ELASTIC_MODULUS, 0, -1, x), g = value(TZP, P::SHEAR_MODULUS, 0, -1, x);
    EXPECT_NEAR(1.0, 2 * g * (1 + value(TZP, P::POISSONS_RATIO, 0, -1, x)) / e, 0.01) << x;
    EXPECT_NEAR(1.0, e * g / (3 * (3 * g - e)) / value(TZP, P::BULK_MODULUS, 0, -1, x), 0.02) << x;
  }
}

// The magnesia PSZ's conductivity and specific heat name the 5 wt % MgO
// sample, its modulus the 8 wt % one, each with its zirconia balance
// written out (the source's "ZrO2, 5 MgO" gives no composition).
TEST(ComplexOxidesP20_Zirconias, TestedSamples) {
  const std::string five = compounds("95 ZrO2, 5 MgO (wt %)"), eight = compounds("92 ZrO2, 8 MgO (wt %)");
  EXPECT_NE(five, eight);
  EXPECT_EQ(std::string::npos, five.find("error")) << five;
  EXPECT_EQ(std::string::npos, eight.find("error")) << eight;
  EXPECT_EQ(five, str(run().at(MG2, P::THERMAL_CONDUCTIVITY, 0).composition.getComposition()));
  EXPECT_EQ(five, str(run().at(MG2, P::SPECIFIC_HEAT, 0).composition.getComposition()));
  EXPECT_EQ(eight, str(run().at(MG2, P::ELASTIC_MODULUS, 0).composition.getComposition()));
}

// The cubic crystal's creep: phase by direction, orientation by test
// temperature (converted from Celsius), each line through its measured
// points, every set naming the creep sample.
TEST(ComplexOxidesP20_Zirconias, CreepCurves) {
  const char* directions[] = {"single crystal, [111] direction", "single crystal, [110] direction",
                              "single crystal, [100] direction"};
  const double celsius[] = {1650, 1750, 1850};
  const std::string sample = compoundsAndAtoms("90.5 ZrO2 - 9.5 Y2O3 (mol %)", {{ZR, 90.5}, {O, 209.5}, {Y, 19}});
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(directions[q], run().phaseLabel(Y94, P::CREEP_RATE, q));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(Y94, P::CREEP_RATE, q, o);
      EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(3, d.getEquationType());
      EXPECT_EQ(sample, str(d.composition.getComposition()));
      EXPECT_EQ(q == 2 ? 5 : 4, expectCreepThroughItsPoints(run(), Y94, q, o, 0.25)) << q << " " << o;
    }
  }
}

// The melts carry "958" (their surface tension "974"), the Nilcra grade
// "980", the creep curves "994"; every other set the default.
TEST(ComplexOxidesP20_Zirconias, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 22, [&](long uid, int p, int, int) {
    if (uid >= 15137 && uid <= 15143) return std::string(p == P::SURFACE_TENSION ? "974" : "958");
    if (uid == NILCRA) return std::string("980");
    if (p == P::CREEP_RATE) return std::string("994");
    return byDefault;
  });
}

}  // namespace
