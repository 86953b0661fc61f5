// The beryllium copper casting alloys C82000, C82200, C82400, C82500 and
// C82600 (zDefineCuAlloysP53): the records and their counts, the constants
// computed from each record's own values, the resistivity pairs, the
// expansion chains and what they share, and the sand-cast tempers.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C82000 = 12378, C82200 = 12379, C82400 = 12380, C82500 = 12381, C82600 = 12383;
const long ALLOYS[] = {C82000, C82200, C82400, C82500, C82600};
const Coppers run(53, 53);

}  // namespace

TEST(CuAlloysP53, AppendsASeparatorAndFiveBerylliumCoppers) {
  expectAppends({53, 6, 1, -1}, 265);
  expectRecordIds(run, {-1, C82000, C82200, C82400, C82500, C82600});
  expectSeparatorsAt(run, {0});
  expectMelting(run, {{C82000, 1243.15, 1363.15},
                      {C82200, 1313.15, 1373.15},
                      {C82400, 1173.15, 1268.15},
                      {C82500, 1128.15, 1253.15},
                      {C82600, 1128.15, 1228.15}});
  expectRecordCounts(run, {{C82000, 4, 18}, {C82200, 4, 18}, {C82400, 4, 15}, {C82500, 4, 18}, {C82600, 4, 18}});
  for (long uid : ALLOYS) expectDesignations(run.byId(uid), {{0, str(run.byId(uid).getFullName()).substr(4).c_str()}});
}

// The diffusivity k / (rho cp) at 293 K; one specific heat, 0.419 J/(g-K),
// for all five.
TEST(CuAlloysP53, ConstantsFromTheRecordsOwnValues) {
  for (long uid : ALLOYS) {
    expectDiffusivityFromOwnValues(run, uid, -1, -1);
    EXPECT_NEAR(0.419 * ConstantsForSinglePointData::JOULES_TO_CALS, run.rt(uid, DP::SPECIFIC_HEAT, 0), 1e-9) << uid;
  }
}

TEST(CuAlloysP53, ResistivityPairs) {
  const double rho[] = {3.85e-8, 3.83e-8, 6.94e-8, 8.62e-8, 9.09e-8};
  for (int i = 0; i < 5; ++i) {
    expectResistivityPair(run, ALLOYS[i], rho[i], "solid");
    EXPECT_EQ("", str(run.at(ALLOYS[i], DP::ELECTRICAL_RESISTIVITY, 0).note)) << ALLOYS[i];
  }
}

// C82000's chain to 573 K, the others' to 473 K (dL/L within 2e-11 of 0 at
// 293 K, as the printed texts give it); C82400, C82500 and C82600 share
// their mean coefficient, C82500 and C82600 their density too.
TEST(CuAlloysP53, ExpansionChains) {
  const double rho[] = {8.62, 8.75, 8.41, 8.35, 8.35};
  for (int i = 0; i < 5; ++i) expectExpansionChain(run, ALLOYS[i], 293, i == 0 ? 573.16 : 473.16, rho[i], 1e-4, 2e-11);
  for (long uid : {C82500, C82600})
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C82400, p, 0), run.at(uid, p, 0), p);
  expectSameSet(run.at(C82500, DP::DENSITY, 0), run.at(C82600, DP::DENSITY, 0), DP::DENSITY);
  EXPECT_NE(str(run.at(C82400, DP::DENSITY, 0).getEquation(0)), str(run.at(C82500, DP::DENSITY, 0).getEquation(0)));
}

// The sand-cast tempers on phase 0, one orientation per temper in each
// alloy's own order (C82400 has no M01 temper); the yield's orientation
// labelled with its 0.2% offset, the notes the temper and its hardness
// (none for C82000's O11 temper) and each property's close.
TEST(CuAlloysP53, SandCastTempers) {
  for (long uid : ALLOYS) {
    SCOPED_TRACE(uid);
    const int tempers = uid == C82400 ? 3 : 4;
    EXPECT_EQ(nullptr, run.find(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, tempers));
    EXPECT_EQ(nullptr, DataTest::phase(run.byId(uid), DP::ULTIMATE_TENSILE_STRENGTH, 1));
    for (int o = 0; o < tempers; ++o) {
      const std::string temper = run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, o);
      const std::string lead = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).note);
      EXPECT_EQ("sand cast", run.phaseLabel(uid, DP::YIELD_STRENGTH, 0));
      EXPECT_EQ("sand cast, " + temper, lead.substr(0, 11 + temper.size()));
      EXPECT_EQ(temper + ", 0.2% offset", run.orientationLabel(uid, DP::YIELD_STRENGTH, 0, o));
      EXPECT_EQ(temper, run.orientationLabel(uid, DP::PERCENT_ELONGATION, 0, o));
      EXPECT_EQ(lead + ", 0.2% offset", str(run.at(uid, DP::YIELD_STRENGTH, 0, o).note));
      EXPECT_EQ(lead + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, 0, o).note));
    }
    expectYieldBelowTensileValues(run, uid);
  }
  EXPECT_EQ("sand cast, O11 temper", str(run.at(C82000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1).note));
  EXPECT_EQ("O11 temper", run.orientationLabel(C82400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(690, run.rt(C82400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("solid", run.phaseLabel(C82000, DP::ELASTIC_MODULUS, 0));
}
