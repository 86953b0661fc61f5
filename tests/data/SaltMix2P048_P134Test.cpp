// zDefine2SaltMixP134: the caesium perchlorate - lithium perchlorate, the
// caesium acetate - sodium acetate and the first caesium fluoride - caesium
// iodide melts, each group after a separator, every density and conductance
// the compilation's; its table of counts, the groups that follow the zinc
// chloride melts of the class before, notes and sources, compositions built
// from the atom amounts, values worked from the texts, ranges, the
// expansion (quartic dL/L from 12 to 50 mol % CsF, the 5 mol % perchlorate
// melt's as printed) and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p134() {
  static const Mixtures m(134, 134, 91);
  return m;
}

// Each group in order of its caesium salt's content.
const std::vector<long> PERCHLORATES = {4415, 4416, 4417};
const std::vector<long> ACETATES = {7358, 7359, 7360};
const std::vector<long> FLUORIDE_IODIDE = {4418, 4419, 4420, 4421, 4422, 4423, 4424};
const std::vector<long> WITH_DENSITY = joined({PERCHLORATES, FLUORIDE_IODIDE});
const std::vector<long> QUARTIC = {4418, 4419, 4420, 4421};

}  // namespace

TEST(SaltMix2P134, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(134, {-1, 6, 6, 6,
                          -1, 2, 2, 2,
                          -1, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p134(), joined({{-1}, PERCHLORATES, {-1}, ACETATES, {-1}, FLUORIDE_IODIDE}));
  expectHoldsAll(p134(), {"-", "DP", "DP", "DP",
                          "-", "P", "P", "P",
                          "-", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p134());
}

// The class opens with the separator after the zinc chloride melts that
// close the class before.
TEST(SaltMix2P134, ASeparatorFollowsTheZincChlorideMeltsOfTheClassBefore) { expectOpensWithSeparatorAfter(134, 8762); }

TEST(SaltMix2P134, NotesSourcesAndVersions) {
  expectNotedSets(p134(), RHO, {});
  expectNotedSets(p134(), RES, {});
  expectExpansionFromDensity(p134(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p134(), {});
  expectEutectics(p134(), {});
  expectVersionsAndSources(p134(), {{"878", 66}}, {{"1988", 66}});
}

// The acetate melts carry their conductance alone: nothing of a density.
TEST(SaltMix2P134, TheAcetateMeltsHaveNoDensity) {
  for (long uid : ACETATES) {
    SCOPED_TRACE(uid);
    const Material& m = p134().byId(uid);
    for (int p : {RHO, DLL, MTE, CTE}) EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID)) << p;
    EXPECT_NE(nullptr, DataTest::dataSet(m, RES, LIQUID));
    EXPECT_NE(nullptr, DataTest::dataSet(m, SIGMA, LIQUID));
  }
}

// The compositions follow the atom amounts: 15 CsClO4 - 85 LiClO4 holds
// 15 Cs, 100 Cl, 400 O and 85 Li in 600 atoms (printed to two decimals); every fluoride - iodide melt
// holds 100 Cs, 12 F and 88 I at 12 mol % CsF.
TEST(SaltMix2P134, CompositionsFollowTheAtomAmounts) {
  expectAtomAmounts(p134(), 4416, {{"Cs", 15}, {"Cl", 100}, {"O", 400}, {"Li", 85}});
  expectAtomAmounts(p134(), 4418, {{"Cs", 100}, {"F", 12}, {"I", 88}});
  for (long uid : FLUORIDE_IODIDE) {
    const Material& m = p134().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  }
}

TEST(SaltMix2P134, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p134(), {{4415, RHO, LIQUID, 510, 2.093467, 1e-9},
                              {4415, RHO, LIQUID, 600, 2.02972, 1e-9},
                              {4415, RES, LIQUID, 600, 0.01026033, 1e-6},
                              {4415, SIGMA, LIQUID, 600, 97.4627, 1e-6},
                              {7358, SIGMA, LIQUID, 600, 18.2786, 1e-5}});
}

TEST(SaltMix2P134, EveryPairIsAnArrheniusLine) {
  expectPairsOfFit(p134(), joined({PERCHLORATES, ACETATES, FLUORIDE_IODIDE}),
                   EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS);
}

TEST(SaltMix2P134, EachSetKeepsItsOwnRange) {
  expectRanges(p134(), {{4415, RHO, 510, 600},
                        {4415, SIGMA, 543, 633.16},
                        {4416, DLL, 550, 630},
                        {4416, RES, 543, 643.16},
                        {4417, MTE, 550, 620},
                        {4417, SIGMA, 533, 633.16},
                        {7358, SIGMA, 560, 630},
                        {7359, RES, 560, 620},
                        {7360, SIGMA, 570, 620},
                        {4418, SIGMA, 950, 1120},
                        {4420, SIGMA, 960, 1170},
                        {4421, RES, 980, 1170},
                        {4424, SIGMA, 990, 1180}});
  expectOneRange(p134(), FLUORIDE_IODIDE, RHO, 930, 1070);
  expectOneRange(p134(), FLUORIDE_IODIDE, CTE, 930, 1070);
}

TEST(SaltMix2P134, ExpansionFollowsEachDensity) { expectDerivedExpansion(p134(), WITH_DENSITY, QUARTIC); }

// The caesium salt makes the perchlorate and the fluoride - iodide melts
// denser; it lowers the perchlorates' conductance and raises the acetates';
// fluoride raises the iodide's.
TEST(SaltMix2P134, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p134(), PERCHLORATES, RHO, 580, 1);
  expectRunsAlong(p134(), PERCHLORATES, SIGMA, 600, -1);
  expectRunsAlong(p134(), ACETATES, SIGMA, 600, 1);
  expectRunsAlong(p134(), FLUORIDE_IODIDE, RHO, 1000, 1);
  expectRunsAlong(p134(), FLUORIDE_IODIDE, SIGMA, 1100, 1);
}
