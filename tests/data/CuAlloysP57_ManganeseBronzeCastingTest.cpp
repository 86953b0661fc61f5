// The permanent mold brass C85700 and the manganese bronzes C86100 to
// C86700 (zDefineCuAlloysP57): the records and their counts, the mended
// designation, yield label and diffusivity, the constants computed from
// each record's own values, the resistivity pairs (C86500's a curve), the
// expansion chains and what they share, and the casting tempers.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C85700 = 12394, C86100 = 12395, C86200 = 12396, C86300 = 12397, C86400 = 12398, C86500 = 800, C86700 = 12399;
const long ALLOYS[] = {C85700, C86100, C86200, C86300, C86400, C86500, C86700};
const Coppers run(57, 57);

}  // namespace

TEST(CuAlloysP57, AppendsABrassAndSixManganeseBronzes) {
  expectAppends({57, 8, 1, C85700}, 290);
  expectRecordIds(run, {C85700, -1, C86100, C86200, C86300, C86400, C86500, C86700});
  expectSeparatorsAt(run, {1});
  expectMelting(run, {{C85700, 1176.15, 1193.15},
                      {C86100, 1173.15, 1213.15},
                      {C86200, 1173.15, 1213.15},
                      {C86300, 1158.15, 1196.15},
                      {C86400, 1133.15, 1153.15},
                      {C86500, 1135.15, 1153.15},
                      {C86700, 1135.15, 1153.15}});
  for (long uid : {C85700, C86100, C86200, C86300, C86400}) expectRecordCounts(run, {{uid, 4, 9}});
  expectRecordCounts(run, {{C86500, 8, 6}, {C86700, 4, 7}});
  expectDesignations(run.byId(C86300), {{0, "C86300"},
                                        {1, "2.0598"},
                                        {2, "CuZn25Al6Fe3Mn3"},
                                        {3, "CAC304"},
                                        {4, "B271 / B505 / B22 / B584"},
                                        {6, "430B / J461 / J462"},
                                        {7, "4862"}});
}

// The source's slips: C86100's designation mended to name its aluminium;
// C86200's yield label, "MM01", and C86500's diffusivity, its
// conductivity at 293 K and not k / (rho cp), as the source gives them.
TEST(CuAlloysP57, SourceSlips) {
  expectDesignations(run.byId(C86100), {{0, "C86100"}, {1, "2.0608"}, {2, "CuZn25Al5"}});
  EXPECT_EQ("MM01, M02 & M07 tempers, 0.5% offset", run.orientationLabel(C86200, DP::YIELD_STRENGTH, 0, 0));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::PERCENT_ELONGATION})
    EXPECT_EQ("M01, M02 & M07 tempers", run.orientationLabel(C86200, p, 0, 0)) << p;
  const double k = run.value(C86500, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
  EXPECT_NEAR(0.8682437, k, 1e-6);
  EXPECT_EQ(0.8682437, run.rt(C86500, DP::THERMAL_DIFFUSIVITY, 0));
}

// The diffusivity k / (rho cp) at 293 K; the resistivity stored twice,
// C86500's as the ASM handbook's curve with its note; C86700 has no
// conductivity or diffusivity.
TEST(CuAlloysP57, ConstantsAndResistivityPairs) {
  const double rho[] = {7.81e-8, 2.273e-7, 2.273e-7, 2.174e-7, 9.01e-8, 0, 1.031e-7};
  for (int i = 0; i < 7; ++i) {
    if (ALLOYS[i] == C86500) continue;
    SCOPED_TRACE(ALLOYS[i]);
    expectResistivityPair(run, ALLOYS[i], rho[i], "solid");
    if (ALLOYS[i] != C86700) expectDiffusivityFromOwnValues(run, ALLOYS[i], -1, -1);
  }
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(nullptr, DataTest::phase(run.byId(C86700), p, 0)) << p;
  const BlockOfData& r = run.at(C86500, DP::ELECTRICAL_RESISTIVITY, 0);
  expectTwin(r, run.at(C86500, DP::ELECTRICAL_CONDUCTIVITY, 0), "manganese bronze");
  EXPECT_EQ("manganese bronze", str(r.note));
  EXPECT_NEAR(8.395e-8, run.value(C86500, DP::ELECTRICAL_RESISTIVITY, 0, -1, 293), 1e-11);
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::ELASTIC_MODULUS, DP::ELECTRICAL_RESISTIVITY})
    EXPECT_FALSE(run.at(C86500, p, 0).isSinglePointData()) << p;
}

// The chains: C85700 and C86100 to C86300 share one mean coefficient to
// 573 K, C86100 and C86200 their density too; C86400 and C86700 share all
// four curves to 473 K; C86500's to 373 K.
TEST(CuAlloysP57, ExpansionChains) {
  const double hi[] = {573.16, 573.16, 573.16, 573.16, 473.16, 373.16, 473.16};
  const double density[] = {8.41, 7.97, 7.97, 7.83, 8.33, 8.33, 8.33};
  for (int i = 0; i < 7; ++i) expectExpansionChain(run, ALLOYS[i], 293, hi[i], density[i], 1e-4, 2e-11);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    if (p != DP::DENSITY)
      for (long uid : {C86100, C86200, C86300}) expectSameSet(run.at(C85700, p, 0), run.at(uid, p, 0), p);
    expectSameSet(run.at(C86100, p, 0), run.at(C86200, p, 0), p);
    expectSameSet(run.at(C86400, p, 0), run.at(C86700, p, 0), p);
  }
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY, DP::ELASTIC_MODULUS, DP::ELECTRICAL_RESISTIVITY})
    expectSameSet(run.at(C86100, p, 0), run.at(C86200, p, 0), p);
}

// The casting's temper on phase 0: the yield labelled with its offset
// (C86500's at 0.2% on orientation 0 and 0.5% on orientation 1), the notes
// the casting, temper and hardness and each property's close.
TEST(CuAlloysP57, CastingTempers) {
  for (long uid : ALLOYS) {
    SCOPED_TRACE(uid);
    const std::string casting = run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0);
    const std::string lead = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note);
    EXPECT_EQ(0u, lead.find(casting + ", ")) << lead;
    const std::string ys = str(run.at(uid, DP::YIELD_STRENGTH, 0, 0).note);
    EXPECT_EQ(lead + ", ", ys.substr(0, lead.size() + 2));
    // C86200's yield label opens "MM01" where its temper reads "M01".
    const std::string temper = (uid == C86200 ? "M" : "") + run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0);
    EXPECT_EQ(temper + ys.substr(lead.size()), run.orientationLabel(uid, DP::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(lead + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, 0, 0).note));
    EXPECT_EQ(uid == C86500, run.find(uid, DP::YIELD_STRENGTH, 0, 1) != nullptr);
    EXPECT_LT(run.rt(uid, DP::YIELD_STRENGTH, 0, 0), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  }
  EXPECT_EQ(193, run.rt(C86500, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(200, run.rt(C86500, DP::YIELD_STRENGTH, 0, 1));
  EXPECT_EQ("M01 & M02 tempers, 0.5% offset", run.orientationLabel(C86500, DP::YIELD_STRENGTH, 0, 1));
}
