// Aluminium alloy 3003 and the separator before it: the record and its five
// designations, the sets of the as-fabricated metal, the tensile and
// stress-strain sets by temper, rupture and fatigue curves, and the creep
// data of the O, H12, H14 and H18 tempers of rod.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP,
              NEM = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr long A3003 = 43;

/// Alloy 3003 and the separator before it, loaded once at index 640.
const SingleAlloy& the3003() {
  static const SingleAlloy a(19, 640, A3003);
  return a;
}
const Grades& records() { return the3003().grades(); }
const Material& alloy() { return the3003().record(); }
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return the3003().set(property, phase, orientation);
}

double F(double f) { return TempConversion::convertFtoK(f); }
const double C100 = TempConversion::convertCtoK(100);

/// The creep data of the O, H12, H14 and H18 tempers: the H12 curves take
/// their 0.1% stress, the H18 ones their 0.1% and 0.2% stresses, from no
/// master curve.
const CreepRecipeBlock BLOCKS[] = {
    {0,
     0,
     {F(75), C100, F(300), F(350), F(400), F(450), F(500), F(600)},
     {{F(75), 0, 12},
      {C100, 0, 12},
      {F(250), 0, 12},
      {F(300), 0, 12},
      {F(350), 0, 12},
      {F(400), 0, 12},
      {F(450), 0, 9},
      {F(500), 0, 6},
      {F(550), 0, 4},
      {F(600), 0, 2},
      {F(650), 0, 0},
      {F(700), 0, 0}}},
    {4,
     12,
     {F(75), C100, F(300), F(350), F(400)},
     {{F(75), 1, 10}, {C100, 0, 12}, {F(250), 0, 12}, {F(300), 0, 11}, {F(350), 0, 8}, {F(400), 0, 6}},
     1},
    {8, 18, {F(75), C100, F(300)}, {{F(75), 0, 12}, {C100, 0, 12}, {F(250), 0, 9}, {F(300), 0, 6}}},
    {12,
     22,
     {F(75), C100, F(300), F(350), F(400)},
     {{F(75), 1, 12}, {C100, 0, 12}, {F(250), 0, 12}, {F(300), 0, 11}, {F(350), 0, 8}, {F(400), 0, 6}},
     2},
};

}  // namespace

TEST(AlAlloysP19, ASeparatorAndAlloy3003) {
  const Grades& g = records();
  ASSERT_EQ(g.start() + 2, g.end());
  EXPECT_EQ(-1, g.record(0).getUniqueID());
  EXPECT_EQ("-----", str(g.record(0).getFullName()));
  EXPECT_EQ("Al", str(g.record(0).getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(g.record(0)));
  const Material& m = g.record(1);
  EXPECT_EQ(A3003, m.getUniqueID());
  EXPECT_EQ("3003", str(m.getFullName()));
  expectDesignations(m, {{0, "A93003"}, {1, "3.0517"}, {2, "AlMn1Cu / AlMnCu"}, {3, "A3003"}, {8, "A-M1"}});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (1-1.5) Mn, (0.05-0.2) Cu,"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(916.15, m.getTsol());
  EXPECT_EQ(928.15, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {K, 1},   {CP, 1},   {DIF, 1},  {E, 1},   {G, 1},
                               {NU, 1},  {B, 1},   {RHO, 1}, {MTE, 1},  {NEM, 1},  {EMI, 1}, {UTS, 6},
                               {YS, 6},  {SSC, 5}, {SR, 28}, {FSN, 15}, {CS, 100}, {IC, 278}};
  EXPECT_EQ(451, expectSetsPerProperty(m, rows));
  EXPECT_EQ(451, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ("43|16|0|-1", str(set(CTE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("", str(set(CTE, 0).note));
  EXPECT_EQ(293.0, set(DLL, 0, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, set(MTE, 0, 0).getRefTemperatureK());
  EXPECT_EQ("-4.187842877E-03", str(set(DLL, 0, 0).getEquation(0)));
}

// The elastic constants are those the high-purity grades take; the H14 exposures are labelled differently for the
// tensile and the yield strength.
TEST(AlAlloysP19, ElasticAndTensileSets) {
  for (int p : {E, G, NU, B}) {
    const BlockOfData* grade = DataTest::dataSet(highPurityGrades().record(0), p, 0);
    ASSERT_NE(nullptr, grade) << p;
    expectSameCurve(set(p, 0), *grade);
  }
  const char* uts[] = {"100 h hold", "1000 h at T", "10,000 h at T"};
  const char* ys[] = {"100 h hold", "1000 h hold", "10,000 h hold"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(uts[o], str(DataTest::orientationLabel(alloy(), UTS, 2, o)));
    EXPECT_EQ(ys[o], str(DataTest::orientationLabel(alloy(), YS, 2, o)));
  }
  EXPECT_EQ("4.012954865E+01", str(set(YS, 0, 0).getEquation(1)));
  EXPECT_EQ(0.0, set(UTS, 0, 0).getRefTemperatureK());
}

// Stress-strain curves at 20 C with no strain rate, their notes giving the
// elongation with one decimal below 20%; rupture phases of 8, 5, 6 and 5
// test temperatures with the master curve last; rotating-beam curves at R =
// -1, the H14 and H24 tempers sharing their 20 C curve.
TEST(AlAlloysP19, StressStrainRuptureAndFatigue) {
  const char* elongation[] = {"27% elongation", "9.8% elongation", "4.5% elongation", "3.5% elongation",
                              "10.8% elongation"};
  for (int q = 0; q < 5; ++q) {
    const BlockOfData& d = set(SSC, q, 0);
    EXPECT_TRUE(endsWith(str(d.note), elongation[q])) << q;
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
  }
  const int temperatures[] = {8, 5, 6, 5};
  const int spreads[] = {10, 5, 10, 5};
  for (int q = 0; q < 4; ++q) {
    ASSERT_EQ(temperatures[q] + 1, orientations(alloy(), SR, q)) << q;
    const BlockOfData& master = set(SR, q, temperatures[q]);
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    EXPECT_EQ(6, (int)master.getEquationType());
    EXPECT_EQ(spreads[q], master.getLMP_info().percentSpread);
    EXPECT_EQ(q == 0 ? 2 : 1, master.getNumOfEqu());
  }
  EXPECT_EQ(1000.0, set(SR, 0, 7).getTemperature(1));
  EXPECT_EQ(100000.0, set(SR, 0, 6).getTemperature(1));
  EXPECT_NEAR(C100, set(SR, 1, 1).getRefTemperatureK(), 1e-9);
  const int fatigue[] = {4, 4, 4, 3};
  for (int q = 0; q < 4; ++q) {
    ASSERT_EQ(fatigue[q], orientations(alloy(), FSN, q)) << q;
    for (int o = 0; o < fatigue[q]; ++o) {
      const BlockOfData& d = set(FSN, q, o);
      EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_TRUE(endsWith(str(d.note), "MPa)SS, maximum stress")) << q << "|" << o;
    }
  }
  const BlockOfData &h14 = set(FSN, 1, 0), &h24 = set(FSN, 3, 0);
  expectSameCurve(h14, h24);
  EXPECT_EQ(5416400.0, h14.getTemperature(1));
}

// The creep data of the four tempers keep the creep recipe; their time
// ranges; the rupture strength of each temper lies above its creep
// strengths at the same temperature and time, but for the source's own 1%
// curve of H12 rod at 75 F, which touches its 75 F rupture curve.
TEST(AlAlloysP19, CreepDataKeepTheRecipe) {
  int sets = 0;
  for (const CreepRecipeBlock& b : BLOCKS) sets += expectCreepRecipe(alloy(), b);
  EXPECT_EQ(278, sets);
  const double ends[][4] = {{10000, 100000, 100000, 100000}, {1000, 1000, 10000, 10000}, {10, 10, 10, 100}};
  for (int l = 0; l < 4; ++l)
    for (int o = 0; o < 8; ++o)
      EXPECT_EQ(o < 5 ? 100000.0 : ends[o - 5][l], set(CS, l, o).getTemperature(1)) << l << "|" << o;
  for (int q = 4; q < 16; ++q) EXPECT_EQ(1000.0, set(CS, q, 0).getTemperature(1)) << q;
  EXPECT_EQ(645, set(CS, 1, 8).getLMP_MaxT());
  EXPECT_EQ(589, set(CS, 0, 8).getLMP_MaxT());
  EXPECT_EQ(423, set(CS, 8, 3).getLMP_MaxT());
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), IC, 10, 1));
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), IC, 22, 0));
  EXPECT_EQ("tested at $$100C$$, total strain, O temper, rolled & drawn rod",
            str(DataTest::phaseLabel(alloy(), IC, 1)));
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 7, 1}, {8, 11, 2}, {12, 15, 3}};
  EXPECT_EQ(84, expectRuptureAboveCreep(alloy(), tempers, {{7, 0}}));
}
