// zDefine2SaltMixP168: the potassium formate - potassium acetate melts, the
// potassium chloride - potassium fluoride melts and the first potassium
// chloride - potassium iodide melts, separators between the groups, every
// set the compilation's but one coefficient of expansion worked out from
// its dL/L; its table of counts, the separators, the names' markup, notes
// and sources, the pairs measured on neighbouring melts, values worked
// from the texts, ranges, the expansion and the digits of its texts, and
// the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p168() {
  static const Mixtures m(168, 168, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> FORMATE = {7762, 7763, 7764, 7765};
const std::vector<long> KF = {4605, 4606, 4607, 4608, 4609, 4610};
const std::vector<long> KI = {4611, 4612, 4613, 4614};
const std::vector<long> WITH_DENSITY = joined({KF, KI});
// The quartic dL/L, each with a coefficient of its own.
const std::vector<long> QUARTIC = {4605, 4609, 4611};
// The coefficient the compilation leaves out, worked out from the dL/L.
constexpr long WORKED_OUT = 4606;

}  // namespace

TEST(SaltMix2P168, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(168, {2, 2, 2, 2, -1,
                          6, 6, 6, 6, 6, 6, -1,
                          6, 6, 6, 6});
  expectIds(p168(), joined({FORMATE, {-1}, KF, {-1}, KI}));
  expectHoldsAll(p168(), {"P", "P", "P", "P", "-",
                          "DP", "DP", "DP", "DP", "DP", "DP", "-",
                          "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p168());
  for (const std::vector<long>& group : {FORMATE, KF, KI}) expectRisingFirstSalt(p168(), group);
}

// The formate group follows the separator that closes the class before;
// each separator of the class names the salts of the groups on both sides.
TEST(SaltMix2P168, TheGroupsAndTheirSeparators) {
  const Mixtures both(167, 168);
  const long first = both.count() - p168().count();
  EXPECT_TRUE(isSeparator(both.record(first - 1)));
  EXPECT_EQ(FORMATE[0], both.record(first).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectSeparatorBetween(p168().record(4), {"KCHO2", "KC2H3O2"}, {"KCl", "KF"});
  expectSeparatorBetween(p168().record(11), {"KCl", "KF"}, {"KCl", "KI"});
}

// The formates' names wrap the whole pair in the label markup, the
// chlorides' names and the notes naming the melts measured carry none.
TEST(SaltMix2P168, NamesCarryTheMarkupTheirFormulasNeed) { expectNamesMarkedUp(p168()); }

// Both salts of each group hold one potassium atom: 100 K in every melt,
// with the carbon, hydrogen and oxygen of both formate salts added.
TEST(SaltMix2P168, EachMeltHoldsOneHundredPotassiumAtoms) {
  SaltMix2P134Test::expectAtomAmounts(p168(), 7762, {{"K", 100}, {"C", 150}, {"H", 200}, {"O", 200}});
  SaltMix2P134Test::expectAtomAmounts(p168(), 4607, {{"K", 100}, {"Cl", 50}, {"F", 50}});
  SaltMix2P134Test::expectAtomAmounts(p168(), 4614, {{"K", 100}, {"Cl", 45.15}, {"I", 54.85}});
}

TEST(SaltMix2P168, NotesSourcesAndVersions) {
  expectNotedSets(p168(), RHO, {});
  expectNotedSets(p168(), RES, {});
  expectExpansionFromDensity(p168(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p168(), {{4612, RES, 15.3, true}, {4613, RES, 24.67, true}});
  expectEutectics(p168(), {});
  expectVersionsAndSources(p168(), {{"878", 68}}, {{"1988", 68}});
  expectPairFits(p168(), {});
}

TEST(SaltMix2P168, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p168(), {{7762, SIGMA, LIQUID, 590, 32.6273784, 1e-8},
                              {7765, SIGMA, LIQUID, 600, 51.9173981, 1e-8},
                              {4605, RHO, LIQUID, 1100, 1.84971, 1e-9},
                              {4605, DLL, LIQUID, 1230, 0.0172694692, 1e-8},
                              {4605, SIGMA, LIQUID, 1200, 325.77998, 1e-8},
                              {WORKED_OUT, RHO, LIQUID, 1100, 1.74161, 1e-9},
                              {WORKED_OUT, CTE, LIQUID, 1150, 1.21095338e-4, 1e-8},
                              {4611, RHO, LIQUID, 1000, 2.35412, 1e-9},
                              {4612, RES, LIQUID, 1100, 6.22970376e-3, 1e-8},
                              {4614, RHO, LIQUID, 1100, 2.001036, 1e-9}});
}

// The formates' pairs share 580-600 K; each chloride melt keeps a pair
// range of its own, apart from its density's.
TEST(SaltMix2P168, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p168(), FORMATE, p, 580, 600);
  expectRanges(p168(),
               {{4605, RHO, 1090, 1230}, {4605, RES, 1110, 1290},  {4606, CTE, 1000, 1150}, {4606, SIGMA, 1030, 1270},
                {4607, MTE, 1060, 1250}, {4607, RES, 1030, 1240},  {4608, DLL, 1060, 1250}, {4608, RES, 1000, 1240},
                {4609, RHO, 1000, 1200}, {4609, RES, 1000, 1250},  {4610, CTE, 1020, 1170}, {4610, RES, 1030, 1270},
                {4611, RHO, 960, 1170},  {4611, RES, 970, 1170},   {4612, DLL, 980, 1170},  {4612, RES, 950, 1170},
                {4613, RHO, 920, 1180},  {4613, SIGMA, 910, 1170}, {4614, MTE, 900, 1170},  {4614, RES, 890, 1170}});
}

// Cubic dL/L but on three melts, whose quartic comes with a quadratic
// coefficient of its own within 1e-4 of its slope; the coefficient worked
// out for 37 mol % KCl with KF is its cubic's derivative like the others.
TEST(SaltMix2P168, ExpansionFollowsEachDensity) {
  // The iodide melts of 25.67 and 45.15 mol % KCl, over the longest
  // ranges (260 and 270 K), keep within 3.6e-7 of the cube-root relation,
  // the others within 1.5e-7.
  expectExpansionWithinItsBounds(p168(), 3.6e-7);
  const std::vector<long> longest = {4613, 4614};
  std::vector<long> others;
  for (long uid : WITH_DENSITY)
    if (uid != longest[0] && uid != longest[1]) others.push_back(uid);
  expectExpansionWithinComputedBounds(p168(), others, 1.5e-7, 1e-6);
  expectExpansionWithinComputedBounds(p168(), longest, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  for (long uid : QUARTIC) degrees[uid] = 4;
  expectExpansionDegrees(p168(), degrees);
  expectCoefficientNearDerivative(p168(), QUARTIC, 1e-4);
  expectMeanCoefficientDigits(p168(), WITH_DENSITY);
  expectDecimals(p168(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p168(), p, 8);
}

// KCl makes the fluoride and iodide melts lighter; KCHO2 makes the
// formate melts conduct better.
TEST(SaltMix2P168, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p168(), KF, RHO, 1100, -1);
  expectRunsAlong(p168(), KI, RHO, 1100, -1);
  expectRunsAlong(p168(), FORMATE, SIGMA, 590, 1);
}
