// The nickel silvers C75200, C75400 and C75700 and the leaded nickel
// silvers C76300 and C76390 (zDefineCuAlloysP50): the records and their
// counts, the constants computed from each record's own values, the
// resistivity pairs, the expansion chains and what they share, the
// tempers, the conductivity lots of the 1935 measurements and C76300's
// strength and elongation after a short time at temperature.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C61300 = 786, C74500 = 9738, C75200 = 9739, C75400 = 9740, C75700 = 9741, C76300 = 16368, C76390 = 9742;
const Coppers run(50, 50);
const Coppers previous(49, 49);

}  // namespace

TEST(CuAlloysP50, AppendsFiveNickelSilversInTwoGroups) {
  expectAppends({50, 6, 1, C75200}, 245);
  expectRecordIds(run, {C75200, C75400, C75700, -1, C76300, C76390});
  expectSeparatorsAt(run, {3});
  EXPECT_EQ("", str(run.byId(C76390).getOtherNames()));
  expectMelting(run, {{C75200, 1343.15, 1383.15},
                      {C75400, 1313.15, 1348.15},
                      {C75700, 0, 1313.15},
                      {C76300, 0, 0},
                      {C76390, 1423.15, 1443.15}});
  expectRecordCounts(run, {{C75200, 5, 32}, {C75400, 5, 8}, {C75700, 5, 51}, {C76300, 6, 13}, {C76390, 5, 8}});
}

// v and K from E and G; the diffusivity k / (rho cp) at 293 K, the three
// lots' conductivity on orientation 0 (C75700's within the source's 0.1%);
// C76300's constants per condition.
TEST(CuAlloysP50, ConstantsFromTheRecordsOwnValues) {
  for (long uid : {C75200, C75400, C75700}) expectElasticFromEG(run, uid, -1, run.rt(uid, DP::ELASTIC_MODULUS, 0));
  for (long uid : {C75200, C75400}) expectDiffusivityFromOwnValues(run, uid, 0, -1);
  for (long uid : {C76300, C76390}) expectDiffusivityFromOwnValues(run, uid, -1, -1);
  const double k = run.value(C75700, DP::THERMAL_CONDUCTIVITY, 0, 0, 293);
  const double expected =
      k / (4.184 * run.rt(C75700, DP::SPECIFIC_HEAT, 0) * run.value(C75700, DP::DENSITY, 0, -1, 293));
  EXPECT_NEAR(expected, run.rt(C75700, DP::THERMAL_DIFFUSIVITY, 0), 2e-3 * expected);
  // C76300's annealed ratio is the source's 0.353 (E / (2 G) - 1 = 0.354).
  expectElasticFromEG(run, C76300, 1, run.rt(C76300, DP::ELASTIC_MODULUS, 0, 1));
  EXPECT_NEAR(130.0 / 96 - 1, run.rt(C76300, DP::POISSONS_RATIO, 0, 0), 2e-3);
  EXPECT_NEAR(130 * 48 / (3 * (3 * 48 - 130.0)), run.rt(C76300, DP::BULK_MODULUS, 0, 0), 0.01);
  EXPECT_EQ("cold worked", run.orientationLabel(C76300, DP::BULK_MODULUS, 0, 1));
}

TEST(CuAlloysP50, ResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C75200, 2.87e-7}, {C75400, 2.46e-7}, {C75700, 2.16e-7}, {C76300, 2.9e-7}, {C76390, 3.5e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "annealed");
    EXPECT_EQ("", str(run.at(p.uid, DP::ELECTRICAL_RESISTIVITY, 0).note)) << p.uid;
  }
}

// The expansion chains, C75700's from 273 K; C75200, C75400 and C76390
// share the iron aluminium bronzes' mean coefficient, each with its own
// density.
TEST(CuAlloysP50, ExpansionChains) {
  const struct {
    long uid;
    double lo, hi, rho;
  } chains[] = {{C75200, 293, 573.16, 8.73},
                {C75400, 293, 573.16, 8.70},
                {C75700, 273, 573.16, 8.67},
                {C76300, 293, 473.16, 8.80},
                {C76390, 293, 573.16, 8.80}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, c.lo, c.hi, c.rho, 1e-4);
  const Coppers aluminiumBronzes(38, 38);
  for (long uid : {C75200, C75400, C76390})
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(aluminiumBronzes.at(C61300, p, 0), run.at(uid, p, 0), p);
}

// The data sheet's tempers (every yield strength of C75200 a minimum, the
// R360 temper's of C75700 a maximum, its R550 and R620 tempers without an
// elongation) and the handbook's sheet of C75700 in ksi, its annealed
// sheet by grain size on phase 5.
TEST(CuAlloysP50, Tempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE), maximum = "maximum value";
  std::map<int, std::string> ys;
  for (int q = 0; q < 8; ++q) ys[q] = minimum;
  expectDataSheetTempers(
      run, C75200,
      {8,
       {{7, minimum}},
       ys,
       {{0, minimum}, {1, minimum}, {2, minimum}, {3, minimum}, {4, minimum}, {5, maximum}, {6, maximum}, {7, maximum}},
       {7},
       {}});
  const std::map<int, std::string> el = {{0, minimum}, {1, minimum}, {2, minimum}};
  expectDataSheetTempers(
      run, C75700,
      {5, {}, {{0, maximum}, {1, minimum}, {2, minimum}, {3, minimum}, {4, minimum}}, el, {}, {3, 4}, 0, {}, false});
  for (int q = 5; q <= 10; ++q) {
    EXPECT_NE(nullptr, run.find(C75700, DP::PERCENT_ELONGATION, q, 0)) << q;
    for (int o = 0; o < 6; ++o) {
      EXPECT_EQ(o < (q == 5 ? 5 : 1), run.find(C75700, DP::ULTIMATE_TENSILE_STRENGTH, q, o) != nullptr)
          << q << " " << o;
    }
  }
  EXPECT_EQ(365.435, run.rt(C75700, DP::ULTIMATE_TENSILE_STRENGTH, 5, 0));
  EXPECT_EQ("annealed, 70 micron grain size, hardness Rockwell 69 F, LL(0.04 inch)LL sheet, " +
                str(ConstantsForSinglePointData::YS_0p5_PERCENT_UNDER_LOAD),
            str(run.at(C75700, DP::YIELD_STRENGTH, 5, 0).note));
  EXPECT_EQ(90 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C76390, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("hard, hardness Rockwell 90 B, LL(0.25 inch)LL diameter rod, 0.2% offset",
            str(run.at(C76390, DP::YIELD_STRENGTH, 0, 0).note));
  for (long uid : {C75200, C75700, C76390}) expectYieldBelowTensileValues(run, uid);
}

// The conductivity of the 1935 lots, rising as they warm: C75700's is the
// lot that C74500 carries, stored once for both.
TEST(CuAlloysP50, AnnealedLots) {
  expectSameSet(previous.at(C74500, DP::THERMAL_CONDUCTIVITY, 0, 0), run.at(C75700, DP::THERMAL_CONDUCTIVITY, 0, 0),
                DP::THERMAL_CONDUCTIVITY);
  for (long uid : {C75200, C75400, C75700}) {
    const BlockOfData& k = run.at(uid, DP::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(str(k.note), run.orientationLabel(uid, DP::THERMAL_CONDUCTIVITY, 0, 0)) << uid;
    EXPECT_EQ(0u, str(k.getComposition()).find("bal. Cu, ")) << uid;
    EXPECT_LT(run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, 0, 293), run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, 0, 473));
    EXPECT_EQ(nullptr, run.find(uid, DP::THERMAL_CONDUCTIVITY, 0)) << uid;
  }
}

// C76300 annealed after a short time at temperature: the tensile strength
// falls from 293 K to 723 K, the elongation's two segments meet at 573 K.
TEST(CuAlloysP50, ShortTimeAtTemperature) {
  EXPECT_EQ(1, expectSegmentsMeet(run.byId(C76300), 1e-3));
  EXPECT_EQ(573, run.at(C76300, DP::PERCENT_ELONGATION, 0).getTemperature(1));
  double previousUts = 1e9;
  for (double T = 293; T <= 723; T += 30) {
    const double uts = run.value(C76300, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T);
    EXPECT_LT(uts, previousUts) << T;
    previousUts = uts;
    EXPECT_GT(run.value(C76300, DP::PERCENT_ELONGATION, 0, -1, T), 25) << T;
  }
  EXPECT_NEAR(431, run.value(C76300, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293), 1);
  EXPECT_EQ("annealed", run.phaseLabel(C76300, DP::ULTIMATE_TENSILE_STRENGTH, 0));
}
