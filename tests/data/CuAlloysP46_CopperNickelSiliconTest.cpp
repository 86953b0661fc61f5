// The silicon red brass C69400, the copper-nickel-silicon alloys C70250
// and C70350 and the copper-nickel C70400 (zDefineCuAlloysP46): the
// records and their counts, the constants computed from each record's own
// values, the resistivity pairs, the expansion chains and what they share,
// the tempers with the mended note, and the melt of C70250.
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

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C44300 = 778, C69400 = 9733, C70250 = 820, C70350 = 12441, C70400 = 9734;
const Coppers run(46, 46);
const Coppers admiraltyBrasses(33, 33);

}  // namespace

TEST(CuAlloysP46, AppendsFourAlloysAndASeparator) {
  expectAppends({46, 5, 1, C69400}, 226);
  ASSERT_EQ(5, run.end());
  const long ids[] = {C69400, -1, C70250, C70350, C70400};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  expectMelting(run, {{C69400, 1093.15, 1193.15}, {C70250, 1348.15, 1368.15}, {C70350, 0, 0}, {C70400, 0, 1394.15}});
  expectRecordCounts(run, {{C69400, 5, 17}, {C70250, 6, 42}, {C70350, 4, 15}, {C70400, 5, 26}});
}

// Diffusivity k / (rho cp) at 293 K, C69400's from its chill-cast
// conductivity; G and K from E and v (C70250, C70350) or v and K from E
// and G (C70400).
TEST(CuAlloysP46, ConstantsFromTheRecordsOwnValues) {
  expectDiffusivityFromOwnValues(run, C69400, 0, -1);
  for (long uid : {C70250, C70350, C70400}) expectDiffusivityFromOwnValues(run, uid, -1, -1);
  EXPECT_EQ(nullptr, run.find(C69400, DP::THERMAL_CONDUCTIVITY, 0));
  for (long uid : {C70250, C70350}) expectElasticFromEV(run, uid);
  expectElasticFromEG(run, C70400, -1, run.rt(C70400, DP::ELASTIC_MODULUS, 0));
}

TEST(CuAlloysP46, ResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C69400, 2.8e-7}, {C70250, 4.009535e-8}, {C70350, 3.4482e-8}, {C70400, 1.17e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "annealed");
    EXPECT_EQ("", str(run.at(p.uid, DP::ELECTRICAL_RESISTIVITY, 0).note)) << p.uid;
  }
  EXPECT_NEAR(3.571e6, run.rt(C69400, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e3);
}

// The expansion chains: C69400's mean coefficient is the admiralty
// brasses', C70250 and C70350 share theirs from 273 K.
TEST(CuAlloysP46, ExpansionChains) {
  const struct {
    long uid;
    double lo, rho;
  } chains[] = {{C69400, 293, 8.19}, {C70250, 273, 8.82}, {C70350, 273, 8.82}, {C70400, 293, 8.94}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, c.lo, 573.16, c.rho, 1e-4);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) {
    expectSameSet(admiraltyBrasses.at(C44300, p, 0), run.at(C69400, p, 0), p);
  }
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) expectSameSet(run.at(C70250, p, 0), run.at(C70350, p, 0), p);
}

// The tempers: C69400's rod notes (the 1 inch rod's tensile note without
// the blank of its yield and elongation notes, as its source writes it); C70400's annealed strip
// yield at 0.5% extension under load, its harder tempers at 0.2% offset;
// C70350's minima; the yield under the tensile strength.
TEST(CuAlloysP46, Tempers) {
  const std::string rod = "soft anneal, hardness Rockwell 85 B, LL(1 inch)LL rod";
  EXPECT_EQ("soft anneal, hardness Rockwell85 B, LL(1 inch)LL rod",
            str(run.at(C69400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1).note));
  EXPECT_EQ(rod + ", in LL(2 inch)LL", str(run.at(C69400, DP::PERCENT_ELONGATION, 0, 1).note));
  EXPECT_EQ(rod + ", " + str(ConstantsForSinglePointData::YS_0p5_PERCENT_UNDER_LOAD),
            str(run.at(C69400, DP::YIELD_STRENGTH, 0, 1).note));
  EXPECT_DOUBLE_EQ(90 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C69400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(12 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C70400, DP::YIELD_STRENGTH, 0, 0));
  const std::string underLoad = str(ConstantsForSinglePointData::YS_0p5_PERCENT_UNDER_LOAD);
  for (int q = 0; q < 6; ++q) {
    const std::string ys = str(run.at(C70400, DP::YIELD_STRENGTH, q, 0).note);
    EXPECT_EQ(q == 0, ys.find(underLoad) != std::string::npos) << q;
  }
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE),
              run.orientationLabel(C70350, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
  }
  for (long uid : {C69400, C70250, C70350, C70400}) expectYieldBelowTensileValues(run, uid);
}

// C70250's melt: the diffusivity on a liquid phase beside the solid value,
// the viscosity on the liquid phase alone, falling as the melt warms.
TEST(CuAlloysP46, Melt) {
  EXPECT_TRUE(run.at(C70250, DP::THERMAL_DIFFUSIVITY, 0).isSinglePointData());
  EXPECT_EQ("liquid", run.phaseLabel(C70250, DP::THERMAL_DIFFUSIVITY, 1));
  EXPECT_EQ("bal. Cu, 2.74 Ni, 0.63 Si, 0.11 Mg, 0.15 others (wt %)",
            str(run.at(C70250, DP::THERMAL_DIFFUSIVITY, 1).getComposition()));
  EXPECT_EQ(nullptr, run.find(C70250, DP::VISCOSITY, 0));
  EXPECT_NEAR(4.37e-3, run.value(C70250, DP::VISCOSITY, 1, -1, 1425), 1e-5);
  EXPECT_NEAR(2.82e-3, run.value(C70250, DP::VISCOSITY, 1, -1, 1700), 1e-5);
}
