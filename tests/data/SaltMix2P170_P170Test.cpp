// zDefine2SaltMixP170: the potassium chloride - potassium carbonate melts
// closing that group, the separator and the first potassium chloride -
// potassium sulfate melts with their surface tensions, every set the
// compilation's; its table of counts, the group that runs on from the
// class before, the separator, notes and sources, the surface tensions
// measured on melts close by and the one estimated between its
// neighbours, values worked from the texts, ranges, the expansion and the
// digits of its texts, and the way the melts run with their KCl content.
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
const std::vector<long> K2SO4 = {4641, 4642, 6370, 4643, 4644};
// The sulfate melts with a density: all but the 39.8 mol % KCl melt.
const std::vector<long> K2SO4_DENSITY = {4641, 4642, 4643, 4644};

}  // namespace

TEST(SaltMix2P170, AppendsItsRecordsInOrder) {
  expectClassCounts(170, {4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 5, 5, 1, 5, 5});
  expectIds(p170(), joined({K2CO3, {-1}, K2SO4}));
  expectHoldsAll(p170(), {"D", "D", "D", "D", "D", "D", "D", "D", "D", "-", "DS", "DS", "S", "DS", "DS"});
  expectSeparatorsBetweenGroups(p170());
  expectRisingFirstSalt(p170(), K2CO3);
  expectRisingFirstSalt(p170(), K2SO4);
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
  expectNotedSets(p170(), ST, {4643});
  const std::vector<long> withDensity = joined({K2CO3, K2SO4_DENSITY});
  expectExpansionFromDensity(p170(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p170(), {{4641, ST, 20.8, true}, {4642, ST, 30.1, true}, {4644, ST, 55.3, true}});
  expectEutectics(p170(), {});
  expectVersionsAndSources(p170(), {{"878", 57}}, {{"1988", 57}});
}

// The surface tension of the 44.8 mol % KCl melt lies on the line between
// those of the 39.8 mol % melt and of the 55.3 mol % melt its neighbour
// was measured on, its range ends rounded to whole kelvin; the sulfate
// melts' surface tensions and densities fall as KCl is added.
TEST(SaltMix2P170, TheSulfateMeltsSurfaceTensions) {
  expectInterpolatedLine(p170(), ST, 4643, 44.8, 6370, 39.8, 4644, 55.3);
  expectRunsAlong(p170(), K2SO4, ST, 1100, -1);
  expectRunsAlong(p170(), K2SO4_DENSITY, RHO, 1250, -1);
}

TEST(SaltMix2P170, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p170(), {{4632, RHO, LIQUID, 1100, 1.70707, 1e-9},
                              {4640, RHO, LIQUID, 1250, 1.482025, 1e-9},
                              {4641, RHO, LIQUID, 1300, 1.82758, 1e-9},
                              {4641, ST, LIQUID, 1100, 0.137606, 1e-9},
                              {6370, ST, LIQUID, 1200, 0.122402, 1e-9}});
}

// The 94.7 mol % KCl melt reaches 1250 K; the ends at 1148.16 K are kept
// as printed; each sulfate melt's surface tension keeps a range of its own.
TEST(SaltMix2P170, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p170(), {4635, 4639}, p, 998, 1148.16);
    expectOneRange(p170(), {4633, 4637}, p, 1090, 1150);
    expectOneRange(p170(), {4640}, p, 1050, 1250);
  }
  expectRanges(p170(), {{4632, RHO, 970, 1150},
                        {4634, DLL, 920, 1150},
                        {4636, MTE, 1050, 1150},
                        {4638, CTE, 1000, 1150},
                        {4641, CTE, 1300, 1360},
                        {4641, ST, 1030, 1220},
                        {4642, RHO, 1240, 1330},
                        {4642, ST, 1030, 1200},
                        {6370, ST, 1040, 1230},
                        {4643, MTE, 1160, 1220},
                        {4643, ST, 1046, 1227},
                        {4644, DLL, 1120, 1180},
                        {4644, ST, 1060, 1220}});
}

// Cubic dL/L throughout, the coefficient its derivative.
TEST(SaltMix2P170, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p170(), 3.6e-7);
  const std::vector<long> withDensity = joined({K2CO3, K2SO4_DENSITY});
  expectExpansionWithinComputedBounds(p170(), withDensity, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : withDensity) degrees[uid] = 3;
  expectExpansionDegrees(p170(), degrees);
  expectMeanCoefficientDigits(p170(), withDensity);
  expectDecimals(p170(), RHO, 6);
  expectDecimals(p170(), ST, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p170(), p, 8);
}
