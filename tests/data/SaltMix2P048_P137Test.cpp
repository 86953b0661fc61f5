// zDefine2SaltMixP137: the last caesium iodide - lithium iodide melts and,
// after a separator, the caesium iodide - neodymium iodide melts, every
// density and conductance the compilation's; its table of counts, the
// lithium iodide group that runs on from the class before, estimated
// densities and pairs, the pairs measured on the whole-number melts next to
// six neodymium iodide melts, values worked from the texts, ranges, the
// expansion (quartic, quadratic and cubic dL/L, the 53.4 mol % melt's as
// printed) and the way the melts run with their CsI content.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p137() {
  static const Mixtures m(137, 137, 91);
  return m;
}

// Each group in order of its CsI content.
const std::vector<long> LII = {4439, 7380, 7381, 4440};
const std::vector<long> NDI3 = {7382, 4441, 7383, 4442, 4443, 4444, 4445, 4446, 7384};
const std::vector<long> NDI3_WITH_DENSITY = {4441, 7383, 4442, 4443, 4444, 4445, 4446};
const std::vector<long> WITH_DENSITY = joined({LII, NDI3_WITH_DENSITY});
const std::vector<long> QUARTIC = {7380, 7381, 4440, 4445};
constexpr long QUADRATIC = 4446;

}  // namespace

TEST(SaltMix2P137, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(137, {6, 6, 6, 6,
                          -1, 2, 6, 6, 6, 6, 6, 6, 6, 2});
  expectIds(p137(), joined({LII, {-1}, NDI3}));
  expectHoldsAll(p137(), {"DP", "DP", "DP", "DP",
                          "-", "P", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p137());
}

// The lithium iodide group goes on from the class before without a
// separator between the classes.
TEST(SaltMix2P137, TheLithiumIodideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(136, 137);
  const long first = both.count() - p137().count();
  EXPECT_EQ(7379, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4437, 4438, 7379, 4439}, RHO, 1000, 1);
  expectRunsAlong(both, {7378, 4437, 4438, 7379, 4439}, SIGMA, 950, -1);
}

TEST(SaltMix2P137, NotesSourcesAndVersions) {
  expectNotedSets(p137(), RHO, {7380, 7381, 7383});
  expectNotedSets(p137(), RES, {4439, 4440});
  expectExpansionFromDensity(p137(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p137(), {{4441, RES, 20, true},
                            {4442, RES, 40, true},
                            {4443, RES, 50, true},
                            {4444, RES, 60, true},
                            {4445, RES, 70, true},
                            {4446, RES, 80, true}});
  expectEutectics(p137(), {});
  expectVersionsAndSources(p137(), {{"878", 70}}, {{"1988", 70}});
}

// The 40.81 and 50 mol % melts share one pair on one range, each under the
// name of its own neighbour; the 50 mol % neighbour has the melt's own
// atoms.
TEST(SaltMix2P137, TwoMeltsShareOnePair) {
  const BlockOfData& a = p137().at(4442, SIGMA, LIQUID);
  const BlockOfData& b = p137().at(4443, SIGMA, LIQUID);
  EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
  EXPECT_EQ(low(a), low(b));
  EXPECT_EQ(high(a), high(b));
  EXPECT_NE(str(a.getNote()), str(b.getNote()));
  EXPECT_NE(str(a.getComposition()), str(b.getComposition()));
  for (long uid : NDI3_WITH_DENSITY) {
    if (uid == 7383) continue;
    EXPECT_EQ(str(p137().at(uid, RES, LIQUID).getComposition()), str(p137().at(uid, SIGMA, LIQUID).getComposition()))
        << uid;
  }
  expectAtomAmounts(p137(), 4444, {{"Cs", 59.93}, {"I", 180.14}, {"Nd", 40.07}});
}

TEST(SaltMix2P137, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p137(), {{4439, RHO, LIQUID, 950, 3.00952, 1e-9},
                              {4439, RHO, LIQUID, 1140, 2.808804, 1e-9},
                              {4439, RES, LIQUID, 1000, 0.0074729, 1e-5},
                              {4439, SIGMA, LIQUID, 1000, 133.82, 1e-4},
                              {4439, SIGMA, LIQUID, 867, 90.849, 1e-4},
                              {4441, SIGMA, LIQUID, 1100, 44.63, 1e-3}});
}

TEST(SaltMix2P137, EveryPairIsAnArrheniusLine) {
  expectPairsOfFit(p137(), joined({LII, NDI3}), EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS);
}

TEST(SaltMix2P137, EachSetKeepsItsOwnRange) {
  expectOneRange(p137(), NDI3, SIGMA, 1092, 1187);
  expectRanges(p137(), {{4439, RHO, 950, 1140},
                        {4439, RES, 867, 1020},
                        {7380, SIGMA, 860, 990},
                        {7381, DLL, 950, 1110},
                        {7381, SIGMA, 880, 1070},
                        {4440, MTE, 920, 1110},
                        {4440, RES, 890, 1078.16},
                        {4441, RHO, 1090, 1180},
                        {4442, CTE, 950, 1180},
                        {4443, RHO, 910, 1180},
                        {4444, DLL, 950, 1140},
                        {4445, RHO, 1050, 1180},
                        {4446, MTE, 1090, 1170}});
}

TEST(SaltMix2P137, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p137(), {7380, 7381, 4440, 4445, QUADRATIC});
  std::vector<long> notQuadratic = WITH_DENSITY;
  notQuadratic.erase(std::find(notQuadratic.begin(), notQuadratic.end(), QUADRATIC));
  expectExpansionWithinComputedBounds(p137(), notQuadratic);
  std::map<long, int> degrees;
  for (long uid : notQuadratic) degrees[uid] = 3;
  for (long uid : QUARTIC) degrees[uid] = 4;
  expectExpansionDegrees(p137(), degrees);
  expectCoefficientNearDerivative(p137(), QUARTIC, 2e-8);
  expectMeanCoefficientDigits(p137(), notQuadratic);
}

// The 79.83 mol % melt's dL/L is a quadratic, a little further from the
// cube-root relation than a cubic, with the mean coefficient and the
// coefficient quadratics of their own, the coefficient near its slope.
TEST(SaltMix2P137, TheQuadraticExpansion) {
  expectExpansionWithinComputedBounds(p137(), {QUADRATIC}, 4e-7);
  for (int p : {DLL, MTE, CTE}) {
    EXPECT_EQ(2, powerTerms(p137().at(QUADRATIC, p, LIQUID).getEquation(0)).rbegin()->first) << p;
  }
  expectCoefficientNearDerivative(p137(), {QUADRATIC}, 5e-7);
}

// CsI makes molten NdI3 lighter and molten LiI a little denser; it lowers
// the conductance of molten LiI.
TEST(SaltMix2P137, TheMeltsRunAsTheirCsIContentGoes) {
  expectRunsAlong(p137(), NDI3_WITH_DENSITY, RHO, 1100, -1);
  expectRunsAlong(p137(), LII, RHO, 1000, 1);
  expectRunsAlong(p137(), LII, SIGMA, 950, -1);
}
