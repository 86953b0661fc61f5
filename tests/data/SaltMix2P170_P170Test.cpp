// zDefine2SaltMixP170 so far: the potassium chloride - potassium carbonate
// melts closing that group and the separator before the potassium
// chloride - potassium sulfate melts, every set the compilation's; its
// table of counts, the group that runs on from the class before, the
// separator, notes and sources, values worked from the texts, ranges, the
// expansion and the digits of its texts, and the way the melts run with
// their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p170() {
  static const Mixtures m(170, 170, 91);
  return m;
}

// In order of their KCl content.
const std::vector<long> K2CO3 = {4632, 4633, 4634, 4635, 4636, 4637, 4638, 4639, 4640};

}  // namespace

TEST(SaltMix2P170, AppendsItsRecordsInOrder) {
  expectClassCounts(170, {4, 4, 4, 4, 4, 4, 4, 4, 4, -1});
  expectIds(p170(), joined({K2CO3, {-1}}));
  expectHoldsAll(p170(), {"D", "D", "D", "D", "D", "D", "D", "D", "D", "-"});
  expectSeparatorsBetweenGroups(p170());
  expectRisingFirstSalt(p170(), K2CO3);
}

// The carbonate group goes on from the class before without a separator
// between the classes, KCl making each melt lighter.
TEST(SaltMix2P170, TheCarbonateGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(170, 4631);
  expectRunsAlong(Mixtures(169, 170), joined({{4628, 4631}, K2CO3}), RHO, 1100, -1);
  expectSeparatorBetween(p170().record(9), {"KCl", "K2CO3"}, {"KCl", "K2SO4"});
  expectNamesMarkedUp(p170());
}

TEST(SaltMix2P170, NotesSourcesAndVersions) {
  expectNotedSets(p170(), RHO, {});
  expectExpansionFromDensity(p170(), {K2CO3.begin(), K2CO3.end()});
  expectMeasuredOn(p170(), {});
  expectEutectics(p170(), {});
  expectVersionsAndSources(p170(), {{"878", 36}}, {{"1988", 36}});
}

TEST(SaltMix2P170, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p170(), {{4632, RHO, LIQUID, 1100, 1.70707, 1e-9}, {4640, RHO, LIQUID, 1250, 1.482025, 1e-9}});
}

// The 94.7 mol % KCl melt reaches 1250 K; the ends at 1148.16 K are kept
// as printed.
TEST(SaltMix2P170, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p170(), {4635, 4639}, p, 998, 1148.16);
    expectOneRange(p170(), {4633, 4637}, p, 1090, 1150);
    expectOneRange(p170(), {4640}, p, 1050, 1250);
  }
  expectRanges(p170(),
               {{4632, RHO, 970, 1150}, {4634, DLL, 920, 1150}, {4636, MTE, 1050, 1150}, {4638, CTE, 1000, 1150}});
}

// Cubic dL/L throughout, the coefficient its derivative.
TEST(SaltMix2P170, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p170(), 3.6e-7);
  expectExpansionWithinComputedBounds(p170(), K2CO3, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : K2CO3) degrees[uid] = 3;
  expectExpansionDegrees(p170(), degrees);
  expectMeanCoefficientDigits(p170(), K2CO3);
  expectDecimals(p170(), RHO, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p170(), p, 8);
}
