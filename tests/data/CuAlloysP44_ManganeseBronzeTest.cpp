// The copper-manganese-zinc alloy C66950 and the manganese bronzes C67300,
// C67400 and C67500 (zDefineCuAlloysP44): the records and their counts,
// the constants computed from each record's own values, the resistivity
// pairs, the expansion chains and what they share, and the tempers of the
// maker's data sheets and of the handbook.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C46400 = 779, C66950 = 12440, C67300 = 12349, C67400 = 9729, C67500 = 9730;
const Coppers run(44, 44);
const Coppers navalBrasses(34, 34);

}  // namespace

TEST(CuAlloysP44, AppendsFourAlloysAndASeparator) {
  expectAppends({44, 5, 1, C66950}, 216);
  ASSERT_EQ(5, run.end());
  const long ids[] = {C66950, -1, C67300, C67400, C67500};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  EXPECT_EQ(0, DataTest::countDataSets(run.record(1)));
  expectMelting(run, {{C66950, 0, 0}, {C67300, 0, 1138.15}, {C67400, 1138.15, 1158.15}, {C67500, 1138.15, 1163.15}});
  EXPECT_EQ("hardness (3000 kg) BHN 153", str(run.byId(C67300).getMaterialNote()));
  EXPECT_EQ("hardness (3000 kg) BHN 183", str(run.byId(C67400).getMaterialNote()));
  expectRecordCounts(run, {{C66950, 4, 20}, {C67300, 4, 12}, {C67400, 5, 23}, {C67500, 5, 20}});
}

// Diffusivity k / (rho cp) at 293 K (C66950's data sheet within 0.2%,
// C67300's maker's value its own, 5% under); the elastic constants from E
// and v (C66950) or E and G (the manganese bronzes); 0.38 J/(g-K) in
// cal/(g-K).
TEST(CuAlloysP44, ConstantsFromTheRecordsOwnValues) {
  expectDiffusivityFromOwnValues(run, C67400, -1, -1);
  expectDiffusivityFromOwnValues(run, C67500, -1, -1);
  const double fx9 = run.rt(C66950, DP::THERMAL_CONDUCTIVITY, 0) / (8.03 * 0.09 * 4.184);
  EXPECT_NEAR(fx9, run.rt(C66950, DP::THERMAL_DIFFUSIVITY, 0), 2e-3 * fx9);
  const double a673 = run.rt(C67300, DP::THERMAL_CONDUCTIVITY, 0) /
                      (run.value(C67300, DP::DENSITY, 0, -1, 293) * run.rt(C67300, DP::SPECIFIC_HEAT, 0) * 4.184);
  EXPECT_NEAR(0.95 * a673, run.rt(C67300, DP::THERMAL_DIFFUSIVITY, 0), 0.01 * a673);
  expectElasticFromEV(run, C66950);
  for (long uid : {C67300, C67400, C67500}) expectElasticFromEG(run, uid, -1, run.rt(uid, DP::ELASTIC_MODULUS, 0));
  for (long uid : {C67300, C67400})
    EXPECT_NEAR(0.38, run.rt(uid, DP::SPECIFIC_HEAT, 0) / ConstantsForSinglePointData::JOULES_TO_CALS, 1e-7) << uid;
}

// Each resistivity stored twice, the wrought ones' notes naming the
// condition.
TEST(CuAlloysP44, ResistivityPairs) {
  const struct {
    long uid;
    double rho;
    const char* phase;
  } pairs[] = {{C66950, 5.747e-7, "annealed"},
               {C67300, 9.58e-8, "wrought"},
               {C67400, 7.5e-8, "wrought"},
               {C67500, 7.18e-8, "annealed"}};
  for (const auto& p : pairs) expectResistivityPair(run, p.uid, p.rho, p.phase);
  EXPECT_EQ("wrought", str(run.at(C67300, DP::ELECTRICAL_RESISTIVITY, 0).note));
}

// The expansion chains, C66950's from 273 K; C67500's mean coefficient is
// the naval brasses'.
TEST(CuAlloysP44, ExpansionChains) {
  const struct {
    long uid;
    double lo, rho;
  } chains[] = {{C66950, 273, 8.03}, {C67300, 293, 7.95}, {C67400, 293, 8.08}, {C67500, 293, 8.36}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, c.lo, 573.16, c.rho, 1e-4);
  EXPECT_NEAR(-4.04e-4, run.value(C66950, DP::DL_L, 0, -1, 273), 1e-6);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(navalBrasses.at(C46400, p, 0), run.at(C67500, p, 0), p);
}

// The tempers: C66950's data sheet with the R680 tensile strength a
// minimum and no elongation; C67400's handbook rod and bar (version 978)
// before the maker's wrought values (948); the yield under the tensile
// strength everywhere.
TEST(CuAlloysP44, Tempers) {
  EXPECT_EQ("R680 temper, minimum value", str(run.at(C66950, DP::ULTIMATE_TENSILE_STRENGTH, 3, 0).note));
  EXPECT_EQ(nullptr, run.find(C66950, DP::PERCENT_ELONGATION, 3, 0));
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::TYPICAL_VALUE),
              run.orientationLabel(C66950, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
  }
  const std::string v978 = "978", v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  EXPECT_EQ(v978, str(run.at(C67400, DP::YIELD_STRENGTH, 2, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(v948, str(run.at(C67400, DP::YIELD_STRENGTH, 3, 0).getAddEditHistoryVersionStr()));
  EXPECT_DOUBLE_EQ(55 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C67400, DP::YIELD_STRENGTH, 2, 0));
  for (long uid : {C66950, C67300, C67400, C67500}) expectYieldBelowTensileValues(run, uid);
}
