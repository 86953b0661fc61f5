// The nickel gear bronze C91700, the tin bronzes and leaded tin bronzes
// C92200 to C92900 and the bearing bronze C93200 (zDefineCuAlloysP60): the
// records and their counts, the constants computed from each record's own
// values (but C92200's diffusivity, its source's), the resistivity pairs,
// the expansion chains and what they share with the class before, the
// casting tempers, and C92200's curves from two further sources.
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

const long C91700 = 12406, C92200 = 805, C92300 = 12407, C92600 = 12408, C92700 = 12409, C92900 = 12410, C93200 = 12411;
const long C90300 = 12403, C91600 = 12405;
const Coppers run(60, 60);

}  // namespace

TEST(CuAlloysP60, AppendsSevenTinBronzesInThreeGroups) {
  expectAppends({60, 9, 2, C91700}, 320);
  expectRecordIds(run, {C91700, -1, C92200, C92300, C92600, C92700, C92900, -1, C93200});
  expectSeparatorsAt(run, {1, 7});
  expectMelting(run, {{C91700, 1123.15, 1288.15},
                      {C92200, 1098.15, 1263.15},
                      {C92300, 1127.15, 1273.15},
                      {C92600, 1116.15, 1255.15},
                      {C92700, 1116.15, 1255.15},
                      {C92900, 1130.15, 1304.15},
                      {C93200, 1127.15, 1250.15}});
  expectRecordCounts(run, {{C91700, 4, 12},
                           {C92200, 6, 7},
                           {C92300, 4, 9},
                           {C92600, 4, 7},
                           {C92700, 4, 9},
                           {C92900, 4, 9},
                           {C93200, 4, 9}});
}

// The diffusivity k / (rho cp) at 293 K, but C92200's: the source's value,
// a thousand times what its conductivity and density curves give; C92600
// without conductivity or diffusivity; the resistivity stored twice.
TEST(CuAlloysP60, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C91700, 1.724e-7}, {C92200, 1.205e-7}, {C92300, 1.429e-7}, {C92600, 1.923e-7},
               {C92700, 1.563e-7}, {C92900, 1.887e-7}, {C93200, 1.429e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    if (p.uid != C92600 && p.uid != C92200) expectDiffusivityFromOwnValues(run, p.uid, -1, -1);
  }
  EXPECT_EQ(0.0002128576, run.rt(C92200, DP::THERMAL_DIFFUSIVITY, 0));
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(nullptr, DataTest::phase(run.byId(C92600), p, 0)) << p;
}

// The handbook's chains from 293 K (to 373 K for C93200, 473 K for the
// others); C92200's 1943 expansion to 673 K; C91700 with C91600's mean
// coefficient and tempers, C92300 to C92700 with C90300's mean
// coefficient, each set the same.
TEST(CuAlloysP60, ExpansionChainsAndSharedSets) {
  const struct {
    long uid;
    double hi, rho;
  } chains[] = {{C91700, 473.16, 8.75}, {C92300, 473.16, 8.77}, {C92600, 473.16, 8.73},
                {C92700, 473.16, 8.78}, {C92900, 473.16, 8.87}, {C93200, 373.16, 8.91}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, c.hi, c.rho, 1e-4);
  expectStudyExpansion(run, C92200, 673.16, 8.64);
  const Coppers both(59, 60);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) {
    expectSameSet(both.at(C91600, p, 0), both.at(C91700, p, 0), p);
    for (long uid : {C92300, C92600, C92700}) expectSameSet(both.at(C90300, p, 0), both.at(uid, p, 0), p);
  }
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    for (int q = 0; q < 2; ++q) expectSameSet(both.at(C91600, p, q, 0), both.at(C91700, p, q, 0), p);
  }
}

// The casting tempers, C91700 alone with a second casting on phase 1;
// C92300's tensile note with the source's other hardness.
TEST(CuAlloysP60, CastingTempers) {
  for (long uid : {C91700, C92200, C92300, C92600, C92700, C92900, C93200}) {
    expectCastingTemper(run, uid, 0, uid != C92300);
    EXPECT_EQ(uid == C91700, DataTest::phase(run.byId(uid), DP::ULTIMATE_TENSILE_STRENGTH, 1) != nullptr) << uid;
  }
  expectCastingTemper(run, C91700, 1);
  const std::string yield = str(run.at(C92300, DP::YIELD_STRENGTH, 0, 0).note);
  EXPECT_EQ(yield.substr(0, yield.find("hardness 70")) + "hardness 65",
            str(run.at(C92300, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
  EXPECT_EQ("M01 temper", run.orientationLabel(C92600, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

// C92200's conductivity and modulus curves in place of single values: the
// conductivity rising to 523 K, the modulus's two segments meeting at 398 K
// and falling above room temperature.
TEST(CuAlloysP60, NavyBronzeCurves) {
  EXPECT_EQ(1, expectSegmentsMeet(run.byId(C92200), 1e-4));
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::ELASTIC_MODULUS})
    EXPECT_FALSE(run.at(C92200, p, 0).isSinglePointData()) << p;
  EXPECT_EQ(233, run.at(C92200, DP::ELASTIC_MODULUS, 0).getTemperature(0));
  EXPECT_EQ(563.16, run.at(C92200, DP::ELASTIC_MODULUS, 0).getTemperature(2));
  double k = 0, E = 1e9;
  for (double T = 303; T <= 523; T += 20) {
    EXPECT_GT(run.value(C92200, DP::THERMAL_CONDUCTIVITY, 0, -1, T), k) << T;
    k = run.value(C92200, DP::THERMAL_CONDUCTIVITY, 0, -1, T);
    EXPECT_LT(run.value(C92200, DP::ELASTIC_MODULUS, 0, -1, T), E) << T;
    E = run.value(C92200, DP::ELASTIC_MODULUS, 0, -1, T);
  }
}
