// zDefine2SaltMixP169: the potassium chloride - potassium iodide melts
// closing that group, the potassium chloride - potassium nitrate melts and
// the first potassium chloride - potassium carbonate melts, separators
// between the groups, every set the compilation's; its table of counts, the
// group that runs on from the class before, the separators, the melt close
// to the eutectic, notes and sources, values worked from the texts, ranges,
// the expansion and the digits of its texts, and the way the melts run
// with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p169() {
  static const Mixtures m(169, 169, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> KI = {4615, 4616};
const std::vector<long> KNO3 = {4617, 4618, 4619};
const std::vector<long> K2CO3 = {4623, 4624, 4625, 4626, 4627, 4628, 4629, 4630, 4631};
const std::vector<long> MELTS = joined({KI, KNO3, K2CO3});

}  // namespace

TEST(SaltMix2P169, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(169, {6, 6, -1,
                          4, 4, 4, -1,
                          4, 4, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p169(), joined({KI, {-1}, KNO3, {-1}, K2CO3}));
  expectHoldsAll(p169(), {"DP", "DP", "-",
                          "D", "D", "D", "-",
                          "D", "D", "D", "D", "D", "D", "D", "D", "D"});
  // clang-format on
  expectSeparatorsBetweenGroups(p169());
  for (const std::vector<long>& group : {KI, KNO3, K2CO3}) expectRisingFirstSalt(p169(), group);
}

// The iodide group goes on from the class before without a separator
// between the classes, KCl making each melt lighter.  The separator before
// the carbonates names no nitrogen, though the nitrate melts before it hold
// it, as the compilation prints it.
TEST(SaltMix2P169, TheIodideGroupRunsOnAndTheSeparators) {
  expectGroupRunsOnFrom(169, 4614);
  expectRunsAlong(Mixtures(168, 169), {4611, 4612, 4613, 4614, 4615, 4616}, RHO, 1100, -1);
  expectSeparatorBetween(p169().record(2), {"KCl", "KI"}, {"KCl", "KNO3"});
  expectSeparatorBetween(p169().record(6), {"KCl", "KNO3"}, {"KCl", "K2CO3"});
  EXPECT_EQ(std::string::npos, (str(p169().record(6).getElementFamily()) + " ").find(" N "));
}

// The carbonate melt of 62.1 mol % KCl melts at 632 C, close to the
// eutectic at 61.6 mol %; no other record carries a melting point.
TEST(SaltMix2P169, OneMeltLiesCloseToTheEutectic) {
  expectCloseToTheEutectic(p169(), 4630, 632, 1);
  expectNamesMarkedUp(p169());
}

TEST(SaltMix2P169, NotesSourcesAndVersions) {
  expectNotedSets(p169(), RHO, {});
  expectNotedSets(p169(), RES, {});
  expectExpansionFromDensity(p169(), {MELTS.begin(), MELTS.end()});
  expectMeasuredOn(p169(), {});
  expectVersionsAndSources(p169(), {{"878", 60}}, {{"1988", 60}});
  expectPairFits(p169(), {});
}

TEST(SaltMix2P169, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p169(), {{4615, RHO, LIQUID, 1100, 1.874448, 1e-9},
                              {4615, SIGMA, LIQUID, 920, 132.704994, 1e-8},
                              {4616, RES, LIQUID, 1170, 4.64262053e-3, 1e-8},
                              {4617, RHO, LIQUID, 700, 1.7902, 1e-9},
                              {4619, RHO, LIQUID, 890, 1.649589, 1e-9},
                              {4623, RHO, LIQUID, 1160, 1.880204, 1e-9},
                              {4625, RHO, LIQUID, 1148.16, 1.83484317, 1e-8},
                              {4630, RHO, LIQUID, 1100, 1.75144, 1e-9}});
}

// The 61.12 mol % KCl iodide pair reaches below its density; the
// 19.8 mol % KCl carbonate melt's sets span 20 K; the ends at 1148.16 K are
// kept as printed.
TEST(SaltMix2P169, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p169(), {4625, 4629}, p, 998, 1148.16);
    expectOneRange(p169(), {4626, 4627, 4630}, p, 1090, 1150);
    expectOneRange(p169(), {4628, 4631}, p, 920, 1150);
  }
  expectRanges(p169(), {{4615, RHO, 960, 1180},
                        {4615, RES, 920, 1170},
                        {4616, CTE, 990, 1170},
                        {4616, SIGMA, 990, 1170},
                        {4617, RHO, 620, 800},
                        {4618, DLL, 710, 830},
                        {4619, MTE, 770, 890},
                        {4623, RHO, 1150, 1170},
                        {4623, CTE, 1150, 1170},
                        {4624, DLL, 1000, 1060}});
}

// Cubic dL/L but on 61.12 mol % KCl with KI, a quartic with a quadratic
// coefficient of its own within 1e-4 of its slope.
TEST(SaltMix2P169, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p169(), 3.6e-7);
  expectExpansionWithinComputedBounds(p169(), MELTS, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : MELTS) degrees[uid] = 3;
  degrees[4615] = 4;
  expectExpansionDegrees(p169(), degrees);
  expectCoefficientNearDerivative(p169(), {4615}, 1e-4);
  expectMeanCoefficientDigits(p169(), MELTS);
  expectDecimals(p169(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p169(), p, 8);
}

// KCl makes the nitrate and the carbonate melts lighter.
TEST(SaltMix2P169, TheMeltsRunAsTheirKClContentGoes) {
  expectRunsAlong(p169(), KNO3, RHO, 790, -1);
  expectRunsAlong(p169(), {4625, 4626, 4627, 4628, 4629, 4630, 4631}, RHO, 1100, -1);
}
