// The aluminium bronzes C63020, C63200, C63600 and C63800
// (zDefineCuAlloysP41): the four records and their counts, the constants
// computed from each record's own values, the expansion chains and what
// they share, the tempers, C63200's curves of an additively built batch,
// its rupture master curve and its isochronous curves against its creep
// curves, and C63800's spring sheet.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C19500 = 9678, C63000 = 789, C63020 = 16373, C63200 = 790, C63600 = 9724, C63800 = 791;
const Coppers run(40, 41);
const Coppers ironCobaltCopper(22, 22);
const int IC = DP::ISOCHRONOUS_CREEP;

double extra1(const BlockOfData& d) { return d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(); }

}  // namespace

TEST(CuAlloysP41, AppendsFourAluminiumBronzes) {
  expectAppends({41, 4, 0, C63020}, 202);
  ASSERT_EQ(5, run.end());
  const long ids[] = {C63020, C63200, C63600, C63800};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ids[i], run.record(i + 1).getUniqueID()) << i;
  expectMelting(run, {{C63020, 0, 0}, {C63200, 1313.15, 1333.15}, {C63600, 0, 1306.15}, {C63800, 1273.15, 1303.15}});
  EXPECT_EQ("", str(run.byId(C63600).getOtherNames()));
  expectRecordCounts(run, {{C63020, 5, 8}, {C63200, 39, 7}, {C63600, 5, 15}, {C63800, 8, 26}});
}

// Each record's resistivity stored twice; its diffusivity k / (rho cp) at
// 293 K; where given, v = E / (2 G) - 1 and K = E G / (3 (3 G - E)), E
// C63200's plate modulus at 293 K.
TEST(CuAlloysP41, ConstantsFromTheRecordsOwnValues) {
  for (long uid : {C63020, C63200, C63600, C63800}) {
    const BlockOfData& rho = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0), 1 / run.rt(uid, DP::ELECTRICAL_CONDUCTIVITY, 0)) << uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(DP::ELECTRICAL_CONDUCTIVITY, rho.note)),
              str(run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0).note));
    expectDiffusivityFromOwnValues(run, uid, -1, -1);
  }
  EXPECT_NEAR(0.42, run.rt(C63020, DP::SPECIFIC_HEAT, 0) / ConstantsForSinglePointData::JOULES_TO_CALS, 1e-7);
  expectElasticFromEG(run, C63020, -1, run.rt(C63020, DP::ELASTIC_MODULUS, 0));
  expectElasticFromEG(run, C63200, -1, run.value(C63200, DP::ELASTIC_MODULUS, 0, 0, 293));
}

// The expansion chains: C63020's from 273 K, C63200's the handbook's of
// C63000 and C63600's that of C19500, each with its own density; C63800's
// dL/L, interpolated, within 5e-5 of its mean coefficient times (T - 293
// K).
TEST(CuAlloysP41, ExpansionChains) {
  expectExpansionChain(run, C63020, 273, 573.16, 7.60, 1e-3);
  expectExpansionChain(run, C63200, 293, 573.16, 7.64, 1e-3);
  expectExpansionChain(run, C63600, 293, 573.16, 8.33, 1e-3);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) {
    expectSameSet(run.at(C63000, p, 0), run.at(C63200, p, 0), p);
    expectSameSet(ironCobaltCopper.at(C19500, p, 0), run.at(C63600, p, 0), p);
  }
  expectInterpolatedExpansion(run, C63800, 293, 8.28, 1e-8, 5e-5);
}

// C63600 gives no yield strength; C63800's sheet tempers with the yield
// under the tensile strength, the spring temper as curves to 773 K whose
// segments meet, the extra spring temper's minimum values.
TEST(CuAlloysP41, Tempers) {
  EXPECT_EQ(0, countSets(run.byId(C63600), DP::YIELD_STRENGTH).all());
  EXPECT_DOUBLE_EQ(60 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C63600, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (int q = 0; q < 8; ++q) {
    SCOPED_TRACE(q);
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      const BlockOfData& d = run.at(C63800, p, q, 0);
      EXPECT_EQ(q != 6, d.isSinglePointData()) << p;
      const std::string note = str(d.note);
      EXPECT_EQ(q == 7, note.size() > minimum.size() && note.rfind(minimum) == note.size() - minimum.size()) << p;
      if (q == 6) {
        EXPECT_EQ(773.16, d.getTemperature(2)) << p;
        EXPECT_NEAR(DataChecker::value(d, p, d.getTemperature(1) - 1e-9),
                    DataChecker::value(d, p, d.getTemperature(1) + 1e-9), 0.01)
            << p;
      }
    }
    EXPECT_LT(run.rt(C63800, DP::YIELD_STRENGTH, q, 0), run.rt(C63800, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
  }
  EXPECT_DOUBLE_EQ(861.875, run.rt(C63800, DP::ULTIMATE_TENSILE_STRENGTH, 7, 0));
  EXPECT_EQ(3, run.rt(C63800, DP::PERCENT_ELONGATION, 7, 0));
}

// The additively built batch: a stress-strain curve from its yield at a
// rate not given, and an axial fatigue curve under its tensile strength
// falling with the cycles.
TEST(CuAlloysP41, AdditivelyBuiltBatch) {
  const BlockOfData& ss = run.at(C63200, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_EQ(1e10, extra1(ss));
  EXPECT_NEAR(431, run.value(C63200, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0), 0.02 * 431);
  EXPECT_EQ(293.15, ss.getRefTemperatureK());
  const BlockOfData& sn = run.at(C63200, DP::FATIGUE_S_N_CURVE, 0, 0);
  expectExtras(sn, -1, 1e10, 1.0);
  EXPECT_EQ(str(ss.reference), str(sn.reference));
  EXPECT_EQ(str(ss.getComposition()), str(sn.getComposition()));
  EXPECT_LT(run.value(C63200, DP::FATIGUE_S_N_CURVE, 0, 0, 680), 751);
  EXPECT_GT(run.value(C63200, DP::FATIGUE_S_N_CURVE, 0, 0, 680), run.value(C63200, DP::FATIGUE_S_N_CURVE, 0, 0, 3.8e6));
}

// The sheet's rupture master curve follows its four tests within its
// spread; the rod's creep master curves carry their strain and their
// constants.
TEST(CuAlloysP41, MasterCurves) {
  const BlockOfData& m = run.at(C63200, DP::STRESS_RUPTURE, 0, 4);
  EXPECT_EQ(523, m.getLMP_MinT());
  EXPECT_EQ(823, m.getLMP_MaxT());
  expectMasterFollowsTests(run, C63200, DP::STRESS_RUPTURE, 0, 4, m.getLMP_Constant(),
                           m.getLMP_info().getPercentSpread() / 100.0, 12);
  EXPECT_EQ(nullptr, run.find(C63200, DP::STRESS_RUPTURE, 0, 5));
  const double constants[] = {1.63, 1.8};
  for (int q : {1, 2}) {
    const BlockOfData& c = run.at(C63200, DP::CREEP_STRENGTH, q, 1);
    EXPECT_EQ(6, c.getEquationType()) << q;
    EXPECT_EQ(constants[q - 1], c.getLMP_Constant()) << q;
    EXPECT_EQ(extra1(run.at(C63200, DP::CREEP_STRENGTH, q, 0)), extra1(c)) << q;
  }
  EXPECT_EQ(nullptr, run.find(C63200, DP::CREEP_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run.find(C63200, DP::CREEP_STRENGTH, 3, 1));
}

// The isochronous curves: the orientation is the place of the time in the
// one list of times; the rod's curves at 200 C give at 0.05% to 0.5%
// plastic strain the creep strengths of its creep curves at that time, from
// no stress at no strain.
TEST(CuAlloysP41, IsochronousCurves) {
  const double TIMES[] = {100, 170, 250, 330, 400, 475, 550, 620, 700, 770, 850, 920, 1000, 2000};
  const double strains[] = {0.0005, 0.001, 0.002, 0.005};
  for (int o = 0; o <= 12; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(C63200, IC, 0, o);
    EXPECT_EQ(TIMES[o], extra1(d));
    EXPECT_EQ(0, run.value(C63200, IC, 0, o, 0));
    for (int s = 0; s < 4; ++s) {
      const double creep = run.value(C63200, DP::CREEP_STRENGTH, s, 0, TIMES[o]);
      EXPECT_NEAR(creep, run.value(C63200, IC, 0, o, strains[s]), 0.002 * creep) << strains[s];
    }
  }
  EXPECT_EQ("100 h", run.orientationLabel(C63200, IC, 0, 0));
  EXPECT_EQ("1,000 h", run.orientationLabel(C63200, IC, 0, 12));
  EXPECT_EQ(nullptr, run.find(C63200, IC, 1, 0));
  EXPECT_EQ(1000, extra1(run.at(C63200, IC, 1, 12)));
  for (int q : {2, 3}) {
    EXPECT_EQ(2000, extra1(run.at(C63200, IC, q, 13))) << q;
    EXPECT_EQ("2,000 h", run.orientationLabel(C63200, IC, q, 13)) << q;
  }
}
