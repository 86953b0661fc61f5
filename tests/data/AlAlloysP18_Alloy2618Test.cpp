// Aluminium alloy 2618 and the separator before it: the record, the elastic
// sets it shares with 2319, the long-hold strengths, rupture curves with
// their master curves, and the creep data of four tempers: creep strength
// by strain level with master curves, and isochronous curves that pass
// through those master curves on the fixed ladder of durations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr long A2618 = 42, A2319 = 41;

/// Classes P17 and P18, loaded once at index 620: 2319 is the fourth
/// record, the separator before 2618 the seventh.
const Grades& records() {
  static const Grades g(17, 18, 620, 8);
  return g;
}
const Material& alloy() { return records().byId(A2618); }
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(A2618, property, phase, orientation);
}

/// How far past its master's stated spread a quoted rupture curve may lie.
constexpr double SPREAD_SLACK = 1.1;

double F(double f) { return TempConversion::convertFtoK(f); }

/// The creep data of T6 sheet, T651 plate, T61 forgings and T6511
/// extrusions.
const CreepRecipeBlock BLOCKS[] = {
    {0,
     0,
     {F(300), F(350), F(400), F(500)},
     {{F(300), 2, 12}, {F(350), 1, 12}, {F(400), 1, 10}, {F(450), 1, 8}, {F(500), 1, 6}}},
    {4, 5, {F(350), F(400)}, {{F(350), 0, 8}, {F(375), 0, 7}, {F(400), 0, 6}}},
    {8,
     8,
     {F(300), F(350), F(400), F(500), F(600)},
     {{F(300), 1, 7}, {F(350), 0, 6}, {F(400), 0, 5}, {F(450), 0, 4}, {F(500), 0, 5}, {F(550), 0, 7}, {F(600), 0, 4}}},
    {12,
     15,
     {F(300), F(350), F(400), F(450), F(500)},
     {{F(300), 0, 12}, {F(350), 0, 12}, {F(400), 0, 11}, {F(450), 0, 8}, {F(500), 0, 6}}},
};

}  // namespace

TEST(AlAlloysP18, ASeparatorAndAlloy2618) {
  const Grades& g = records();
  ASSERT_EQ(g.start() + 8, g.end());
  const Material& separator = g.record(6);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("-----", str(separator.getFullName()));
  EXPECT_EQ("Al", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  const Material& m = g.record(7);
  EXPECT_EQ(A2618, m.getUniqueID());
  EXPECT_EQ("2618", str(m.getFullName()));
  EXPECT_EQ("A92618", str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (1.9-2.7) Cu, (1.3-1.8) Mg, (0.9-1.3) Fe, (0.9-1.2) Ni,"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(833.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1},   {G, 1},   {NU, 1},  {B, 1},
                               {UTS, 6}, {YS, 6},  {SSC, 1}, {SR, 20}, {FSN, 4}, {CS, 80}, {IC, 169}};
  EXPECT_EQ(294, expectSetsPerProperty(m, rows));
  EXPECT_EQ(294, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  for (const char* id : {"42|0|0|-1", "42|5|1|1", "42|4|0|0", "42|22|2|5", "42|30|0|0", "42|39|19|6"}) {
    bool found = false;
    DataTest::forEachDataSet(
        m, [&](int, int, int, const BlockOfData& d) { found = found || str(d.getDatasetUniqueIdentifierStr()) == id; });
    EXPECT_TRUE(found) << id;
  }
}

// The expansion, density and elastic sets come from the blocks 2319 writes
// too: the elastic ones are 2319's, text for text.
TEST(AlAlloysP18, ElasticSetsAreThoseOf2319) {
  const Material& filler = records().byId(A2319);
  for (int p : {E, G, NU, B}) {
    const BlockOfData* mine = DataTest::dataSet(alloy(), p, 0);
    const BlockOfData* theirs = DataTest::dataSet(filler, p, 0);
    ASSERT_TRUE(mine && theirs) << p;
    expectSameCurve(*mine, *theirs);
    EXPECT_EQ(str(theirs->note), str(mine->note));
    EXPECT_EQ(str(theirs->getReference()), str(mine->getReference()));
  }
  for (int p : {DLL, CTE, RHO, MTE})
    EXPECT_NE(str(set(p, 0).getEquation(0)), str(records().at(A2319, p, 0).getEquation(0)));
}

// Long-hold strengths: the yield notes end with the offset, the T651 yield
// after 1,000 h starts at 20 K, the others at 4 K or 77 K; the stress-strain
// curve carries no strain rate; the fatigue curves are R = -1, smooth.
TEST(AlAlloysP18, LongHoldStrengthStressStrainAndFatigue) {
  for (int p : {UTS, YS})
    for (int q = 0; q < 3; ++q)
      for (int o = 0; o < 2; ++o) {
        const BlockOfData& d = set(p, q, o);
        EXPECT_EQ(p == YS, endsWith(str(d.note), ", 0.2% offset")) << p << "|" << q << "|" << o;
        EXPECT_NE(std::string::npos, str(d.note).find(o == 0 ? "hold of 1,000 h" : "hold of 10,000 h"));
        EXPECT_EQ(q == 1 ? (p == YS && o == 0 ? 20.0 : 4.0) : 77.0, d.getTemperature(0)) << p << "|" << q << "|" << o;
        EXPECT_EQ(643.16, d.getTemperature(d.getNumOfEqu()));
      }
  EXPECT_EQ("10,000 h hold", str(DataTest::orientationLabel(alloy(), UTS, 1, 1)));
  const BlockOfData& ss = set(SSC, 0, 0);
  EXPECT_EQ(1e10, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, ss.getKtForFatigue());
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& f = set(FSN, 0, o);
    EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, f.getKtForFatigue());
  }
}

// Rupture phases of 4, 2, 5 and 5 test temperatures, each with its master
// curve last, about which its curves lie within the master's spread (the
// T61 forgings' 500 F curve strays 16% from its 15% master near 30 h); the
// rupture strength of each temper lies above its creep strengths but for
// the source's own 1% curve of T61 forgings at 300 F, which touches its
// 300 F rupture curve near 600 h.
TEST(AlAlloysP18, RuptureCurvesAboveTheCreepStrength) {
  const int temperatures[] = {4, 2, 5, 5};
  for (int q = 0; q < 4; ++q) {
    ASSERT_EQ(temperatures[q] + 1, orientations(alloy(), SR, q)) << q;
    const BlockOfData& master = set(SR, q, temperatures[q]);
    EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(alloy(), SR, q, temperatures[q])));
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    for (int o = 0; o < temperatures[q]; ++o) {
      const BlockOfData& d = set(SR, q, o);
      EXPECT_LT(0, LarsonMillerCheck::expectOnMaster(d, SR, master, d.getRefTemperatureK(), master.getLMP_Constant(),
                                                     LarsonMillerCheck::logTimes(d, 8),
                                                     SPREAD_SLACK * master.getLMP_info().percentSpread / 100.0,
                                                     LarsonMillerCheck::RelativeTo::MASTER, 0.05))
          << q << "|" << o;
    }
  }
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 7, 1}, {8, 11, 2}, {12, 15, 3}};
  EXPECT_EQ(64, expectRuptureAboveCreep(alloy(), tempers, {{11, 0}}));
}

// The creep data of the four tempers keep the creep recipe, every
// isochronous curve passing through the four master curves of its temper;
// the creep-strength curves end at 1000 h but the T651 plate's at 350 F (10 h
// at 0.1%, 100 h at 0.2%) and the T61 forgings' 0.1% curves at 500 F and
// 600 F and 0.2% curve at 600 F (100 h).
TEST(AlAlloysP18, CreepDataKeepTheRecipe) {
  int sets = 0;
  for (const CreepRecipeBlock& b : BLOCKS) sets += expectCreepRecipe(alloy(), b);
  EXPECT_EQ(169, sets);
  for (const CreepRecipeBlock& b : BLOCKS)
    for (int l = 0; l < 4; ++l)
      for (int o = 0; o < (int)b.creepKelvin.size(); ++o) {
        const int q = b.creepPhase + l;
        const bool short100 = (q == 8 && o >= 3) || (q == 9 && o == 4) || (q == 5 && o == 0);
        EXPECT_EQ(q == 4 && o == 0 ? 10.0
                  : short100       ? 100.0
                                   : 1000.0,
                  set(CS, q, o).getTemperature(1))
            << q << "|" << o;
      }
  EXPECT_EQ(22.5, set(CS, 12, 5).getLMP_Constant());
  EXPECT_EQ(589, set(CS, 8, 5).getLMP_MaxT());
  EXPECT_EQ(15, set(CS, 11, 5).getLMP_info().percentSpread);
  EXPECT_EQ("calculated from the creep strength data", str(set(CS, 3, 4).getReference()));
  EXPECT_EQ("0.1% total strain, T6 temper, sheet", str(DataTest::phaseLabel(alloy(), CS, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), IC, 0, 1));
  EXPECT_EQ("1,000,000 h", str(DataTest::orientationLabel(alloy(), IC, 15, 12)));
  EXPECT_NE(std::string::npos, str(set(IC, 16, 12).note).find("data for 1,000,000 h,"));
  EXPECT_NE(std::string::npos, str(set(IC, 0, 2).note).find("Larson-Miller parameter"));
  EXPECT_EQ("tested at $$350F$$, total strain, T651 temper, plate", str(DataTest::phaseLabel(alloy(), IC, 5)));
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 8, 6)));
}
