// zDefine2SaltMixP167: the potassium bromide - zinc sulfate melts from
// 45.42 to 64.91 mol % KBr, closing that group, and the separator before
// the potassium formate - potassium acetate melts, every set the
// compilation's; its table of counts, the group that runs on from the class
// before, the separator, notes and sources, the pairs measured on
// neighbouring melts (the 45.42 mol % KBr pair on the melt its atoms
// give), the densities estimated between the measured ones of both
// classes, values worked from the texts, ranges, the expansion and the
// digits of its texts, and the way the melts run with their KBr content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p167() {
  static const Mixtures m(167, 167, 91);
  return m;
}

// In order of their KBr content; 64.91 mol % KBr has a conductance alone.
const std::vector<long> ZNSO4 = {4601, 4602, 7759, 4603, 4604, 7760};
const std::vector<long> WITH_DENSITY = {4601, 4602, 7759, 4603, 4604};

}  // namespace

TEST(SaltMix2P167, AppendsItsRecordsInOrder) {
  expectClassCounts(167, {6, 6, 6, 6, 6, 2, -1});
  expectIds(p167(), joined({ZNSO4, {-1}}));
  expectHoldsAll(p167(), {"DP", "DP", "DP", "DP", "DP", "P", "-"});
  expectSeparatorsBetweenGroups(p167());
  expectRisingFirstSalt(p167(), ZNSO4);
}

// The zinc sulfate group goes on from the class before without a separator
// between the classes, KBr making each melt lighter; the class closes with
// the separator before the formate melts.
TEST(SaltMix2P167, TheZincSulfateGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(167, 7758);
  expectRunsAlong(Mixtures(166, 167), joined({{7758}, WITH_DENSITY}), RHO, 800, -1);
  expectSeparatorBetween(p167().record(p167().count() - 1), {"KBr", "ZnSO4"}, {"KCHO2", "KC2H3O2"});
}

// Five names mark up the sulfate alone, as the compilation prints them; the
// 64.91 mol % KBr melt's name wraps the whole pair.
TEST(SaltMix2P167, NamesCarryTheMarkupTheCompilationGives) {
  expectNamesMarkedUp(p167(), {4601, 4602, 7759, 4603, 4604});
}

// The compilation gives the 45.42 mol % KBr pair the atoms of 45.08 mol %
// KBr under the name of 27.29 mol %, the 26.38 mol % melt's neighbour: the
// pair carries the melt its atoms give, and its note names that melt.
TEST(SaltMix2P167, NotesSourcesAndVersions) {
  expectNotedSets(p167(), RHO, {7759});
  expectNotedSets(p167(), RES, {});
  expectExpansionFromDensity(p167(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(
      p167(), {{4601, RES, 45.08, true}, {4602, RES, 50, true}, {4603, RES, 55.1, true}, {4604, RES, 60.44, true}});
  expectEutectics(p167(), {});
  expectVersionsAndSources(p167(), {{"878", 32}}, {{"1988", 32}});
  expectPairFits(p167(), {});
}

// The estimated densities of 34.5 to 40.63 mol % KBr of the class before
// lie between its 33.4 mol % melt and the 45.42 mol % one of this class;
// that of 52.28 mol % KBr is the compilation's interpolation at 52.25 mol %.
TEST(SaltMix2P167, EstimatedDensitiesLieBetweenTheMeasuredOnes) {
  const Mixtures both(166, 167);
  expectInterpolatedBetween(both, 4600, 4601, {7753, 7754, 7755, 7756, 7757, 7758});
  expectInterpolatedDensities(p167(), {{7759, 4602, 4603, 52.25, 49.88, 54.48}});
}

TEST(SaltMix2P167, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p167(), {{4601, RHO, LIQUID, 800, 2.68356, 1e-9},
                              {7759, RHO, LIQUID, 800, 2.64385304, 1e-8},
                              {4604, RHO, LIQUID, 820, 2.560364, 1e-9},
                              {4604, DLL, LIQUID, 820, 4.92164404e-3, 1e-8},
                              {4601, SIGMA, LIQUID, 750, 17.7783483, 1e-8},
                              {4604, RES, LIQUID, 800, 0.0261767247, 1e-8},
                              {7760, SIGMA, LIQUID, 820, 54.9498185, 1e-8}});
}

// The pairs reach down to 750 K, the densities with their expansion only
// to 770 K.
TEST(SaltMix2P167, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p167(), WITH_DENSITY, p, 770, 820);
  for (int p : {RES, SIGMA}) expectOneRange(p167(), ZNSO4, p, 750, 820);
}

// Cubic dL/L throughout, the coefficient its derivative; the estimated
// density's mean coefficient printed to seven digits.
TEST(SaltMix2P167, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p167());
  expectExpansionWithinComputedBounds(p167(), WITH_DENSITY, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p167(), degrees);
  expectMeanCoefficientDigits(p167(), WITH_DENSITY);
  expectDecimals(p167(), RHO, 6, {{7759, 8}});
  expectDecimals(p167(), MTE, 8, {{7759, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p167(), p, 8);
}

// KBr makes the melts lighter and, from 49.88 mol % on, conduct better.
TEST(SaltMix2P167, TheMeltsRunAsTheirKBrContentGoes) {
  expectRunsAlong(p167(), WITH_DENSITY, RHO, 800, -1);
  expectRunsAlong(p167(), {4602, 7759, 4603, 4604, 7760}, SIGMA, 800, 1);
}
