// The aluminium bronzes C95500 to C95800 and the copper-nickels C96200 and
// C96300 (zDefineCuAlloysP63): the records and their counts, the constants
// computed from each record's own values (C95500's mended conductivity
// among them), the resistivity pairs, the expansion chains, the casting
// tempers, the nickel aluminium bronzes' short-time strength, creep
// strength and stress rupture on their master curves, and C96200's
// modulus and creep rates beside their measured points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C95500 = 808, C95600 = 12423, C95700 = 12424, C95800 = 809, C96200 = 12425, C96300 = 12426;
const Coppers run(63, 63);

const double F400 = (400 - 32) / 1.8 + 273.15, F600 = (600 - 32) / 1.8 + 273.15;

}  // namespace

TEST(CuAlloysP63, AppendsFourAluminiumBronzesAndTwoCopperNickels) {
  expectAppends({63, 7, 1, C95500}, 350);
  expectRecordIds(run, {C95500, C95600, C95700, C95800, -1, C96200, C96300});
  expectSeparatorsAt(run, {4});
  expectMelting(run, {{C95500, 1311.15, 1328.15},
                      {C95600, 1255.15, 1278.15},
                      {C95700, 1223.15, 1263.15},
                      {C95800, 1316.15, 1333.15},
                      {C96200, 1372.15, 1423.15},
                      {C96300, 1422.15, 1472.15}});
  expectRecordCounts(
      run, {{C95500, 11, 5}, {C95600, 4, 9}, {C95700, 4, 9}, {C95800, 25, 9}, {C96200, 8, 5}, {C96300, 4, 6}});
  expectDesignations(run.byId(C95500), {{0, "C95500"},
                                        {1, "2.0940 / 2.0981"},
                                        {2, "CuAl10Ni5Fe4 / CuAl10Fe5Ni5 / CuAl10Fe"},
                                        {3, "CAC703"},
                                        {4, "B271 / B505 / B148 / B271 / B505 / B148"},
                                        {6, "J461 / J462"}});
}

// The diffusivity k / (rho cp) at 293 K of every record (C95500's stored
// conductivity, its digits transposed at the source, mended to agree);
// the resistivity stored twice; C95800's Poisson's ratio and bulk modulus
// from its elastic and shear moduli.
TEST(CuAlloysP63, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C95500, 2.041e-7}, {C95600, 2.041e-7}, {C95700, 5.556e-7},
               {C95800, 2.439e-7}, {C96200, 1.563e-7}, {C96300, 2.778e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    expectDiffusivityFromOwnValues(run, p.uid, -1, -1);
  }
  expectElasticFromEG(run, C95800, -1, run.rt(C95800, DP::ELASTIC_MODULUS, 0));
  EXPECT_EQ("948 978", str(run.at(C95800, DP::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, run.find(C95500, DP::ELASTIC_MODULUS, 0, -1));
  EXPECT_FALSE(run.at(C96200, DP::ELASTIC_MODULUS, 0).isSinglePointData());
}

// The handbook's chains from 293 K, C95600's to 473 K and the others' to
// 573 K; the nickel aluminium bronzes sharing one mean coefficient but not
// the density.
TEST(CuAlloysP63, ExpansionChains) {
  const struct {
    long uid;
    double hi, rho;
  } chains[] = {{C95500, 573.16, 7.53}, {C95600, 473.16, 7.69}, {C95700, 573.16, 7.53},
                {C95800, 573.16, 7.64}, {C96200, 573.16, 8.94}, {C96300, 573.16, 8.94}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, c.hi, c.rho, 1e-4);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C95500, p, 0), run.at(C95800, p, 0), p);
  EXPECT_NE(run.rt(C95500, DP::DENSITY, 0), run.rt(C95800, DP::DENSITY, 0));
  EXPECT_GT(run.value(C96200, DP::MTE, 0, -1, 573), run.value(C96300, DP::MTE, 0, -1, 573));
}

// The sand-cast tempers of C95600 and C95700; the nickel aluminium bronzes'
// strength curves on phase 0 "sand cast", C95500's modulus on orientation
// 0 of the solid phase.
TEST(CuAlloysP63, TempersAndShortTimeStrength) {
  for (long uid : {C95600, C95700}) {
    expectCastingTemper(run, uid, 0);
    EXPECT_EQ("sand cast", run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  }
  EXPECT_EQ("solid", run.phaseLabel(C95500, DP::ELASTIC_MODULUS, 0));
  EXPECT_EQ("sand cast", run.orientationLabel(C95500, DP::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("808|3|0|0", str(run.at(C95500, DP::ELASTIC_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
  for (long uid : {C95500, C95800}) {
    const double hi = run.at(uid, DP::YIELD_STRENGTH, 0).getTemperature(1);
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      EXPECT_EQ("sand cast", run.phaseLabel(uid, p, 0)) << uid << " " << p;
      EXPECT_EQ(hi, run.at(uid, p, 0).getTemperature(1)) << uid << " " << p;
    }
    for (double T = 293; T <= hi; T += 20) {
      EXPECT_LT(run.value(uid, DP::YIELD_STRENGTH, 0, -1, T), run.value(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T))
          << uid << " " << T;
      EXPECT_GT(run.value(uid, DP::PERCENT_ELONGATION, 0, -1, T), 0) << uid << " " << T;
    }
  }
}

// Creep strength to 0.1% plastic strain (1% for C95800's tube on phase 2):
// each master curve (labelled by its bars) with its record and within its
// stated scatter of its test curves (the 75 mm bars' 600 F curve, the
// source's own, within 10%), each test curve falling with time and weaker
// at the higher temperature; C95800's two-segment 600 F curve meeting at
// 1,000 h.
TEST(CuAlloysP63, CreepStrengthOnMasterCurves) {
  const struct {
    long uid;
    int q, master, first;
    ElementTest::Lmp lmp;
    double extra;
  } masters[] = {{C95500, 0, 2, 0, {21.3, 477, 589, 8}, 0.1},  {C95800, 0, 2, 0, {22.7, 477, 589, 5}, 0.1},
                 {C95800, 0, 5, 3, {23.6, 477, 589, 10}, 0.1}, {C95800, 0, 8, 6, {18, 477, 589, 5}, 0.1},
                 {C95800, 1, 2, 0, {22.2, 477, 589, 10}, 0.1}, {C95800, 2, 2, 0, {17.5, 523, 574, 5}, 1.0}};
  for (const auto& m : masters) {
    SCOPED_TRACE(testing::Message() << m.uid << " phase " << m.q << " master " << m.master);
    const BlockOfData& master = run.at(m.uid, DP::CREEP_STRENGTH, m.q, m.master);
    EXPECT_EQ(0u, run.orientationLabel(m.uid, DP::CREEP_STRENGTH, m.q, m.master).find("Master curve (LMP)"));
    EXPECT_EQ(std::make_tuple(6, 0.0, m.lmp.c, m.lmp.minT, m.lmp.maxT, m.lmp.spread),
              std::make_tuple((int)master.getEquationType(), master.getRefTemperatureK(), master.getLMP_Constant(),
                              master.getLMP_MinT(), master.getLMP_MaxT(), master.getLMP_info().getPercentSpread()));
    expectMasterFollowsTests(run, m.uid, DP::CREEP_STRENGTH, m.q, m.master, m.lmp.c, m.lmp.spread / 100.0, 6, 2,
                             m.first);
    for (int o = m.first; o <= m.master; ++o) {
      const BlockOfData& d = run.at(m.uid, DP::CREEP_STRENGTH, m.q, o);
      expectExtras(d, m.extra, 1e10, 1.0);
      if (o == m.master) continue;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (double h = lo * 2; h <= hi; h *= 2)
        EXPECT_LT(run.value(m.uid, DP::CREEP_STRENGTH, m.q, o, h), run.value(m.uid, DP::CREEP_STRENGTH, m.q, o, h / 2))
            << o << " " << h;
    }
    EXPECT_LT(run.value(m.uid, DP::CREEP_STRENGTH, m.q, m.first + 1, 1000),
              run.value(m.uid, DP::CREEP_STRENGTH, m.q, m.first, 1000));
  }
  for (int o : {0, 3, 6}) EXPECT_DOUBLE_EQ(F400, run.at(C95800, DP::CREEP_STRENGTH, 0, o).getRefTemperatureK()) << o;
  EXPECT_DOUBLE_EQ(F600, run.at(C95500, DP::CREEP_STRENGTH, 0, 1).getRefTemperatureK());
  EXPECT_EQ(1, expectSegmentsMeet(run.byId(C95800), 1e-6));
  EXPECT_NEAR(100, run.value(C95800, DP::CREEP_STRENGTH, 0, 4, 1000), 1e-6);
  EXPECT_EQ("", str(run.at(C95800, DP::CREEP_STRENGTH, 2, 0).getComposition()));
  EXPECT_EQ("948", str(run.at(C95800, DP::CREEP_STRENGTH, 2, 2).getAddEditHistoryVersionStr()));
}

// C95800's tube: stress rupture falling with time, weaker at 300 C, on its
// master curve within 5%; its creep strength to 1% plastic strain under
// the rupture strength at both temperatures.
TEST(CuAlloysP63, TubeStressRuptureAboveItsCreepStrength) {
  ElementTest::expectLmp(&run.at(C95800, DP::STRESS_RUPTURE, 0, 2), run.orientation(C95800, DP::STRESS_RUPTURE, 0, 2),
                         {19, 523, 574, 5});
  expectMasterFollowsTests(run, C95800, DP::STRESS_RUPTURE, 0, 2, 19, 0.05, 10);
  for (double h = 100; h <= 1000; h *= 1.5) {
    EXPECT_LT(run.value(C95800, DP::STRESS_RUPTURE, 0, 1, h), run.value(C95800, DP::STRESS_RUPTURE, 0, 0, h)) << h;
    for (int o = 0; o < 2; ++o)
      EXPECT_LT(run.value(C95800, DP::CREEP_STRENGTH, 2, o, h), 0.9 * run.value(C95800, DP::STRESS_RUPTURE, 0, o, h))
          << o << " " << h;
  }
  EXPECT_EQ(523.15, run.at(C95800, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
  EXPECT_EQ(573.15, run.at(C95800, DP::STRESS_RUPTURE, 0, 1).getRefTemperatureK());
}

// C96200: the annealed bar's modulus falling from 4 K; its minimum creep
// rates at 300 F, 400 F and 500 F within 2% of each measured point, the
// stress rising with the rate and falling with the test temperature.
TEST(CuAlloysP63, CopperNickelCreepRatesFollowTheirPoints) {
  EXPECT_GT(run.value(C96200, DP::ELASTIC_MODULUS, 0, -1, 4), run.value(C96200, DP::ELASTIC_MODULUS, 0, -1, 534));
  EXPECT_EQ("948 994", str(run.at(C96200, DP::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(testing::Message() << "creep rate " << o);
    const Orientation* r = run.orientation(C96200, DP::CREEP_RATE, 0, o);
    ASSERT_TRUE(r && r->hasRawData());
    const std::vector<FXString> points = r->getRawData().getDataPoints();
    ASSERT_EQ(3u, points.size());
    double last = 0;
    for (const FXString& point : points) {
      const std::string line = str(point);
      const double rate = std::stod(line), stress = std::stod(line.substr(line.find(' ')));
      EXPECT_NEAR(stress, run.value(C96200, DP::CREEP_RATE, 0, o, rate), 0.02 * stress) << line;
      EXPECT_GT(stress, last);
      last = stress;
    }
    if (o > 0) {
      EXPECT_LT(run.value(C96200, DP::CREEP_RATE, 0, o, 2.7e-11), run.value(C96200, DP::CREEP_RATE, 0, o - 1, 2.7e-11));
    }
  }
  EXPECT_DOUBLE_EQ((300 - 32) / 1.8 + 273.15, run.at(C96200, DP::CREEP_RATE, 0, 0).getRefTemperatureK());
}
