// Aluminium alloy 3004: the record and its four designations, its physical
// and elastic sets, tensile and yield strength after a 10,000 h hold by
// temper, the stress-strain curves at room temperature and in hot
// compression, the rupture and rotating-beam fatigue curves, and the creep
// data of the O, H32, H34 and H38 tempers of rod.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

// The mechanical properties of the class, beside those the family names.
enum MechanicalProperty : int {
  UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
  YS = DefinePropNames::YIELD_STRENGTH,
  SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
  CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN,
  SR = DefinePropNames::STRESS_RUPTURE,
  CS = DefinePropNames::CREEP_STRENGTH,
  IC = DefinePropNames::ISOCHRONOUS_CREEP
};

/// Alloy 3004 (unique ID 44), loaded once at index 660; its record and its
/// sets by property, phase and orientation.
const SingleAlloy& the3004() {
  static const SingleAlloy a(20, 660, 44);
  return a;
}
const Material& alloy() { return the3004().record(); }
template <typename... Key>
const BlockOfData& set(int property, Key... key) {
  return the3004().set(property, key...);
}

/// Test temperatures of the creep data (K).
const double C100 = TempConversion::convertCtoK(100);
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }

/// The creep data of the O temper: six test temperatures, and isochronous
/// curves at seven (250 F among them) on the ladder of durations.
const CreepRecipeBlock O_TEMPER = {
    0,
    0,
    {C100, F(300), F(350), F(400), F(450), F(500)},
    {{C100, 1, 7}, {F(250), 0, 6}, {F(300), 0, 7}, {F(350), 0, 7}, {F(400), 0, 8}, {F(450), 0, 8}, {F(500), 0, 6}}};

}  // namespace

TEST(AlAlloysP20, OneRecordOfAlloy3004) {
  const Grades& g = the3004().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ("3004", str(m.getFullName()));
  expectDesignations(m, {{0, "A93004"}, {1, "3.0526"}, {2, "AlMn1Mg1"}, {8, "A-M1G / A-MG1"}});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (1-1.5) Mn, (0.8-1.3) Mg,"));
  EXPECT_EQ(903.15, m.getTsol());
  EXPECT_EQ(928.15, m.getTliq());
  const PropertySets rows[] = {{RHO, 1},  {DLL, 1}, {CTE, 1},  {MTE, 1}, {K, 2},   {CP, 2}, {DIF, 2},
                               {E, 1},    {G, 1},   {NU, 1},   {B, 1},   {UTS, 4}, {YS, 4}, {SSC, 4},
                               {CSS, 13}, {SR, 21}, {FSN, 24}, {CS, 36}, {IC, 64}};
  EXPECT_EQ(184, expectSetsPerProperty(m, rows));
  EXPECT_EQ(184, DataTest::countDataSets(m));
}

// The handbook's density and expansion carry two version codes, the
// recommended values of conductivity and specific heat their own, all
// else the default.
TEST(AlAlloysP20, VersionCodesByGroup) {
  DataTest::forEachDataSet(alloy(), [](int p, int q, int o, const BlockOfData& d) {
    const char* version = (p == RHO || p == DLL || p == CTE || p == MTE) ? "948 994"
                          : (p == K || p == CP)                          ? "994"
                                                                         : "948";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ("44|24|0|-1", str(set(RHO, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(293.0, set(DLL, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, set(MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, set(CTE, 0).getRefTemperatureK());
}

// The melt's conductivity starts at the liquidus, where the source's 656
// (the liquidus in degrees Celsius) lay inside the solid's range; the solid
// curves end at 873.16 K but the specific heat at 873.15 K.
TEST(AlAlloysP20, MeltStartsAtTheLiquidus) {
  const BlockOfData &solid = set(K, 0), &melt = set(K, 1);
  EXPECT_EQ(890.0, solid.getTemperature(1));
  EXPECT_EQ(alloy().getTliq(), melt.getTemperature(0));
  EXPECT_GT(melt.getTemperature(0), alloy().getTsol());
  EXPECT_LT(valueAt(melt, K, 1000), valueAt(solid, K, 890));
  EXPECT_EQ(929.0, set(CP, 1).getTemperature(0));
  EXPECT_EQ(873.15, set(CP, 0).getTemperature(1));
  EXPECT_EQ(873.16, set(RHO, 0).getTemperature(1));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(alloy(), DIF, 1)));
}

// The four tempers of the held rod, stored H32, H34, H38, then O; the three
// H tempers end in one yield piece, which their own pieces meet at 533 K.
TEST(AlAlloysP20, HeldStrengthByTemper) {
  const char* tempers[] = {"O temper", "H32 temper", "H34 temper", "H38 temper"};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(tempers[o], str(DataTest::orientationLabel(alloy(), UTS, 0, o)));
    EXPECT_EQ(std::string(tempers[o]) + ", value after hold of 10,000 h", str(set(YS, 0, o).note));
  }
  EXPECT_EQ("10,000 h hold", str(DataTest::phaseLabel(alloy(), YS, 0)));
  EXPECT_EQ("44|5|0|1", str(set(UTS, 0, 1).getDatasetUniqueIdentifierStr()));
  const BlockOfData& h32 = set(YS, 0, 1);
  for (int o = 2; o < 4; ++o) {
    const BlockOfData& h = set(YS, 0, o);
    EXPECT_EQ(str(h32.getEquation(3)), str(h.getEquation(3))) << o;
    EXPECT_NEAR(valueAt(h32, YS, 533.0), valueAt(h, YS, 532.999), 0.05) << o;
  }
  for (int o = 0; o < 4; ++o) EXPECT_LT(valueAt(set(YS, 0, o), YS, 298), valueAt(set(UTS, 0, o), UTS, 298)) << o;
}

// Room-temperature curves start at their 0.2% offset yield and have 293.15
// K; the hot-compression curves carry the strain rate of their phase and
// the temperature of their label, Fahrenheit for two of them.
TEST(AlAlloysP20, StressStrainCurves) {
  const double yield[] = {67, 201, 247, 273};
  const char* elongation[] = {"15.6% elongation", "8% elongation", "6.9% elongation", "6.6% elongation"};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = set(SSC, q, 0);
    EXPECT_NEAR(yield[q], valueAt(d, SSC, 0), 0.02 * yield[q]) << q;
    EXPECT_TRUE(endsWith(str(d.note), std::string(elongation[q]) + ", initial yield calculated as 0.2% offset")) << q;
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
  }
  const double rates[] = {0.05, 0.1, 1, 6.6, 15};
  const int temperatures[] = {3, 2, 3, 2, 3};
  for (int q = 0; q < 5; ++q) {
    ASSERT_EQ(temperatures[q], orientations(alloy(), CSS, q)) << q;
    for (int o = 0; o < temperatures[q]; ++o)
      EXPECT_EQ(rates[q], set(CSS, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << o;
  }
  EXPECT_NEAR(TempConversion::convertFtoK(900), set(CSS, 2, 2).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(755.372, set(CSS, 4, 2).getRefTemperatureK(), 1e-3);
  EXPECT_EQ("tested at $$900F$$", str(DataTest::orientationLabel(alloy(), CSS, 4, 2)));
  EXPECT_EQ("0.05/s", str(DataTest::phaseLabel(alloy(), CSS, 0)));
  // A faster rate or a lower temperature takes a higher flow stress.
  EXPECT_GT(valueAt(set(CSS, 4, 0), CSS, 0.5), valueAt(set(CSS, 2, 0), CSS, 0.5));
  EXPECT_GT(valueAt(set(CSS, 2, 0), CSS, 0.5), valueAt(set(CSS, 0, 0), CSS, 0.5));
  EXPECT_GT(valueAt(set(CSS, 0, 1), CSS, 0.5), valueAt(set(CSS, 0, 2), CSS, 0.5));
}

// Rupture phases of 6, 4, 3 and 4 test temperatures with the master curve
// last (H34 has no 100 C curve); the O-temper curves follow its master
// curve, and a harder temper is no weaker than the O temper at the same
// temperature and time.
TEST(AlAlloysP20, RuptureCurves) {
  const int temperatures[] = {6, 4, 3, 4};
  const int lowest[] = {373, 373, 422, 373};
  for (int q = 0; q < 4; ++q) {
    ASSERT_EQ(temperatures[q] + 1, orientations(alloy(), SR, q)) << q;
    const BlockOfData& master = set(SR, q, temperatures[q]);
    EXPECT_EQ(6, (int)master.getEquationType()) << q;
    EXPECT_EQ(lowest[q], master.getLMP_MinT()) << q;
    EXPECT_EQ(534, master.getLMP_MaxT()) << q;
  }
  EXPECT_EQ("44|22|2|3", str(set(SR, 2, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("H32 temper rolled & drawn rod", str(set(SR, 1, 0).note));
  EXPECT_EQ("H32 temper, rolled & drawn rod", str(set(SR, 1, 4).note));
  EXPECT_EQ(10000.0, set(SR, 0, 5).getTemperature(1));
  const BlockOfData& oMaster = set(SR, 0, 6);
  const double tests[] = {TempConversion::convertCtoK(100), TempConversion::convertFtoK(300),
                          TempConversion::convertFtoK(350), TempConversion::convertFtoK(400),
                          TempConversion::convertFtoK(450), TempConversion::convertFtoK(500)};
  for (int o = 0; o < 6; ++o)
    for (double hours : {1.0, 100.0, 10000.0}) {
      const double lmp = tests[o] * (21 + std::log10(hours)) / 1000;
      EXPECT_NEAR(valueAt(oMaster, SR, lmp), valueAt(set(SR, 0, o), SR, hours), 0.01 * valueAt(oMaster, SR, lmp))
          << o << " at " << hours << " h";
    }
  // the O temper's orientation, then a harder temper's phase and orientation at that temperature
  const int sameTemperature[][3] = {{0, 1, 0}, {1, 1, 1}, {1, 2, 0}, {3, 3, 2}, {5, 3, 3}, {0, 3, 0}};
  for (const auto& c : sameTemperature)
    EXPECT_GE(valueAt(set(SR, c[1], c[2]), SR, 100.0), valueAt(set(SR, 0, c[0]), SR, 100.0)) << c[1] << "|" << c[2];
  // one text for the H-temper curves at 400 F and at 500 F, and for H34 and H38 at 300 F
  for (int q = 2; q < 4; ++q) {
    expectSameCurve(set(SR, 1, 2), set(SR, q, q == 2 ? 1 : 2));
    expectSameCurve(set(SR, 1, 3), set(SR, q, q == 2 ? 2 : 3));
  }
  expectSameCurve(set(SR, 2, 0), set(SR, 3, 1));
}

// Rotating-beam curves at R = -1 in six tempers and four temperatures, from
// 1E4 cycles (1E5 for H19 at 300 F and 400 F and H39 at 300 F) to 1E8,
// ending a little above the endurance limit their note gives.
TEST(AlAlloysP20, RotatingBeamFatigue) {
  const int limits[6][4] = {{97, 62, 55, 45},  {110, 90, 70, 55}, {125, 75, 55, 34},
                            {125, 75, 55, 41}, {125, 90, 70, 52}, {125, 85, 59, 41}};
  for (int q = 0; q < 6; ++q) {
    ASSERT_EQ(4, orientations(alloy(), FSN, q)) << q;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(FSN, q, o);
      const bool late = (q == 3 && (o == 1 || o == 2)) || (q == 5 && o == 1);
      EXPECT_EQ(late ? 1e5 : 1e4, d.getTemperature(0)) << q << "|" << o;
      EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NE(std::string::npos, str(d.note).find("SS(" + std::to_string(limits[q][o]) + " MPa)SS")) << q << "|" << o;
      const double end = valueAt(d, FSN, 1e8);
      EXPECT_GT(end, limits[q][o]) << q << "|" << o;
      EXPECT_LT(end, 1.1 * limits[q][o]) << q << "|" << o;
    }
  }
  EXPECT_EQ(0u, str(set(FSN, 1, 0).note).find("H14 temper, rolled rods and shapes, plate, rotating beam,"));
  EXPECT_EQ(0u, str(set(FSN, 1, 1).note).find("H14 temper, rolled rods and shapes, rotating beam,"));
  expectSameCurve(set(FSN, 2, 0), set(FSN, 4, 0));
  EXPECT_NE(str(set(FSN, 3, 0).getEquation(0)), str(set(FSN, 5, 0).getEquation(0)));
  EXPECT_EQ("44|6|5|3", str(set(FSN, 5, 3).getDatasetUniqueIdentifierStr()));
}

// The O temper keeps the creep recipe, its quoted isochronous curves
// included; its master curves span its test temperatures from 0.1 h to
// 1,000 h; no creep strength of a temper lies above its rupture strength.
TEST(AlAlloysP20, CreepOfTheOTemper) {
  EXPECT_EQ(55, expectCreepRecipe(alloy(), O_TEMPER));
  const double constants[] = {36, 30, 26, 23};
  for (int l = 0; l < 4; ++l) {
    const BlockOfData& master = set(CS, l, 6);
    EXPECT_EQ(constants[l], master.getLMP_Constant()) << l;
    EXPECT_NEAR(LarsonMillerCheck::parameter(C100, constants[l], 0.1), master.getTemperature(0), 0.01) << l;
    EXPECT_NEAR(LarsonMillerCheck::parameter(F(500), constants[l], 1000), master.getTemperature(1), 0.01) << l;
  }
  EXPECT_EQ("44|30|3|6", str(set(CS, 3, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, the3004().find(IC, 0, 0));
  EXPECT_EQ(nullptr, the3004().find(IC, 0, 8));
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 1, 6)));
  EXPECT_EQ(1000.0, set(IC, 1, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(140.94, valueAt(set(IC, 0, 1), IC, 0.001), 0.01);
  EXPECT_NEAR(171.15, valueAt(set(IC, 0, 1), IC, 0.01), 0.01);
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 5, 1}, {6, 6, 2}, {7, 9, 3}};
  EXPECT_EQ(32, expectRuptureAboveCreep(alloy(), tempers));
}

// The H tempers: creep strength without master curves, isochronous curves
// at their own breakpoints passing through the creep strength of their
// temper at the same strain, temperature and time.
TEST(AlAlloysP20, CreepOfTheHTempers) {
  const int curves[] = {1, 1, 1, 2, 2, 1};  // phases 4 to 9
  for (int q = 4; q < 10; ++q) EXPECT_EQ(curves[q - 4], orientations(alloy(), CS, q)) << q;
  EXPECT_EQ(nullptr, the3004().find(CS, 9, 0));
  EXPECT_EQ(2, orientations(alloy(), IC, 7));
  for (int q = 8; q < 11; ++q) EXPECT_EQ(nullptr, the3004().find(IC, q, 0)) << q;
  EXPECT_EQ("100 h", str(DataTest::orientationLabel(alloy(), IC, 9, 3)));
  EXPECT_EQ("30 h", str(DataTest::orientationLabel(alloy(), IC, 0, 3)));
  // isochronous (phase, orientation, strain) against creep strength (phase, orientation, hours)
  struct Pair {
    int icPhase, icOrientation;
    double strain;
    int csPhase, csOrientation;
    double hours;
  };
  const Pair pairs[] = {{7, 0, 0.002, 4, 0, 0.1}, {7, 1, 0.002, 4, 0, 1},   {7, 1, 0.005, 5, 0, 1},
                        {8, 1, 0.005, 6, 0, 1},   {8, 2, 0.005, 6, 0, 10},  {9, 1, 0.002, 7, 0, 1},
                        {9, 2, 0.005, 8, 0, 10},  {9, 3, 0.005, 8, 0, 100}, {10, 1, 0.002, 7, 1, 1},
                        {10, 2, 0.01, 9, 1, 10}};
  for (const Pair& p : pairs) {
    const BlockOfData &ic = set(IC, p.icPhase, p.icOrientation), &cs = set(CS, p.csPhase, p.csOrientation);
    EXPECT_NEAR(valueAt(cs, CS, p.hours), valueAt(ic, IC, p.strain), 0.01 * valueAt(cs, CS, p.hours))
        << p.icPhase << "|" << p.icOrientation;
    EXPECT_EQ(cs.getRefTemperatureK(), ic.getRefTemperatureK()) << p.icPhase << "|" << p.icOrientation;
    EXPECT_EQ(0.0, valueAt(ic, IC, 0.0));
  }
  EXPECT_EQ(0.002, set(IC, 10, 1).getTemperature(1));
  EXPECT_EQ(0.01, set(IC, 10, 1).getTemperature(2));
  EXPECT_EQ(1.0, set(CS, 9, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NE(std::string::npos, str(set(IC, 9, 1).note).find("EE(1^-3)EE strain"));
}
