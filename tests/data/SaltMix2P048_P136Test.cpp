// zDefine2SaltMixP136: the caesium iodide - lanthanum iodide and the first
// caesium iodide - lithium iodide melts, each group after a separator,
// every density and conductance the compilation's; its table of counts,
// the groups that follow the gadolinium iodide melts of the class before,
// estimated densities and pairs, the pairs measured on the whole-number
// melts next to five lanthanum iodide melts, values worked from the texts,
// ranges, the expansion (the 21.1 mol % melt's as printed) and the way the
// melts run with their CsI content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p136() {
  static const Mixtures m(136, 136, 91);
  return m;
}

// Each group in order of its CsI content.
const std::vector<long> LAI3 = {7374, 7375, 4431, 7376, 4432, 4433, 4434, 4435, 4436, 7377};
const std::vector<long> LII = {7378, 4437, 4438, 7379};
const std::vector<long> WITH_DENSITY = {4431, 7376, 4432, 4433, 4434, 4435, 4436, 4437, 4438, 7379};

}  // namespace

TEST(SaltMix2P136, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(136, {-1, 2, 2, 6, 6, 6, 6, 6, 6, 6, 2,
                          -1, 2, 6, 6, 6});
  expectIds(p136(), joined({{-1}, LAI3, {-1}, LII}));
  expectHoldsAll(p136(), {"-", "P", "P", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "P",
                          "-", "P", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p136());
}

// The class opens with the separator after the gadolinium iodide melts
// that close the class before.
TEST(SaltMix2P136, ASeparatorFollowsTheGadoliniumIodideMeltsOfTheClassBefore) {
  expectOpensWithSeparatorAfter(136, 7373);
}

// The estimated densities and the estimated pairs fall on different melts:
// 7376 and 7379 the one, 4431, 4437 and 4438 the other.
TEST(SaltMix2P136, NotesSourcesAndVersions) {
  expectNotedSets(p136(), RHO, {7376, 7379});
  expectNotedSets(p136(), RES, {4431, 4437, 4438});
  expectExpansionFromDensity(p136(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p136(), {{4432, RES, 40, true},
                            {4433, RES, 50, true},
                            {4434, RES, 60, true},
                            {4435, RES, 70, true},
                            {4436, RES, 80, true}});
  expectEutectics(p136(), {});
  expectVersionsAndSources(p136(), {{"878", 68}}, {{"1988", 68}});
}

// Both sets of a pair measured on a neighbour carry one composition; the
// melt keeps the composition of its own name.
TEST(SaltMix2P136, ThePairsOfTheNeighbouringMelts) {
  for (long uid : {4432, 4433, 4434, 4435, 4436}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(p136().at(uid, RES, LIQUID).getComposition()), str(p136().at(uid, SIGMA, LIQUID).getComposition()));
    const Material& m = p136().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  }
  expectAtomAmounts(p136(), 4433, {{"Cs", 49.67}, {"I", 200.66}, {"La", 50.33}});
  expectAtomAmounts(p136(), 7378, {{"Cs", 5.4}, {"I", 100}, {"Li", 94.6}});
  expectAtomAmounts(p136(), 7379, {{"Cs", 46.8}, {"I", 100}, {"Li", 53.2}});
}

TEST(SaltMix2P136, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p136(), {{4431, RHO, LIQUID, 1030, 4.056646, 1e-9},
                              {4431, RHO, LIQUID, 1180, 3.876376, 1e-9},
                              {7374, RES, LIQUID, 1100, 0.01983326, 1e-6},
                              {7374, SIGMA, LIQUID, 1100, 50.420, 1e-4},
                              {7378, SIGMA, LIQUID, 870, 301.58, 1e-4},
                              {4432, SIGMA, LIQUID, 1100, 48.40, 1e-3}});
}

TEST(SaltMix2P136, EveryPairIsAnArrheniusLine) {
  expectPairsOfFit(p136(), joined({LAI3, LII}), EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS);
}

// The lanthanum iodide pairs share one range whatever their densities';
// the lithium iodide pairs begin below their densities.
TEST(SaltMix2P136, EachSetKeepsItsOwnRange) {
  expectOneRange(p136(), LAI3, SIGMA, 1095, 1198.16);
  expectRanges(p136(), {{4431, RHO, 1030, 1180},
                        {7376, CTE, 1030, 1180},
                        {4432, DLL, 1000, 1180},
                        {4435, MTE, 1030, 1180},
                        {4436, RHO, 1040, 1170},
                        {7378, SIGMA, 870, 1050},
                        {4437, RHO, 900, 1100},
                        {4437, RES, 878, 1067},
                        {4438, DLL, 890, 1090},
                        {4438, SIGMA, 880, 1070},
                        {7379, RHO, 950, 1090},
                        {7379, RES, 870, 1030}});
}

TEST(SaltMix2P136, ExpansionFollowsEachDensity) { expectDerivedExpansion(p136(), WITH_DENSITY); }

// CsI makes molten LaI3 lighter and molten LiI a little denser; it lowers
// the conductance of molten LiI.
TEST(SaltMix2P136, TheMeltsRunAsTheirCsIContentGoes) {
  expectRunsAlong(p136(), {4431, 7376, 4432, 4433, 4434, 4435, 4436}, RHO, 1100, -1);
  expectRunsAlong(p136(), {4437, 4438, 7379}, RHO, 1000, 1);
  expectRunsAlong(p136(), LII, SIGMA, 950, -1);
}
