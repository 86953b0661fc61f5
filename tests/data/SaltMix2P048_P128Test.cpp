// zDefine2SaltMixP128: the last caesium chloride - lithium chloride melt,
// caesium chloride with lithium sulfate and magnesium chloride and the
// first caesium chloride - manganese chloride melts, every set the
// compilation's; its table of counts, the groups that run on across the
// classes, the sulfate melts' compositions, notes and sources, values
// worked from the texts, ranges, the expansion and the way the melts run
// with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p128() {
  static const Mixtures m(128, 128, 91);
  return m;
}

// Each group in order of its CsCl content.
const std::vector<long> LI2SO4 = {6330, 6331, 6332, 6333, 6334, 6335, 6336, 6337};
const std::vector<long> MGCL2 = {4378, 4379, 4380};
const std::vector<long> MNCL2 = {4381, 4382, 4383, 4384, 4385};
const std::vector<long> WITH_DENSITY = {4377, 4378, 4379, 4380, 4381, 4382, 4383, 4384, 4385};

}  // namespace

TEST(SaltMix2P128, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(128, {8, -1,
                          1, 1, 1, 1, 1, 1, 1, 1, -1,
                          4, 5, 5, -1,
                          6, 6, 6, 6, 6});
  expectIds(p128(), joined({{4377, -1}, LI2SO4, {-1}, MGCL2, {-1}, MNCL2}));
  expectHoldsAll(p128(), {"DPVS", "-",
                          "S", "S", "S", "S", "S", "S", "S", "S", "-",
                          "D", "DS", "DS", "-",
                          "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p128());
}

// The lithium chloride group of the classes before ends here with its
// 90 mol % melt, without a separator between the classes.
TEST(SaltMix2P128, TheLithiumChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(127, 128);
  const long first = both.count() - p128().count();
  EXPECT_EQ(7323, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4376, 7323, 4377}, RHO, 1000, 1);
}

// The sulfate melts count every atom of Li2SO4: lithium at twice the
// sulfate's mol %, oxygen at four times.
TEST(SaltMix2P128, TheSulfateMeltsCountEveryAtom) {
  for (long uid : LI2SO4) {
    const Material& m = p128().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
    const std::map<std::string, double> atoms = listBefore(str(m.getComposition()), " (at %)");
    const double total = salts[0].molPercent * 2 + salts[1].molPercent * 7;
    EXPECT_NEAR(100 * 2 * salts[1].molPercent / total, atoms.at("Li"), 0.006) << uid;
    EXPECT_NEAR(100 * 4 * salts[1].molPercent / total, atoms.at("O"), 0.006) << uid;
  }
}

TEST(SaltMix2P128, NotesSourcesAndVersions) {
  expectNotedSets(p128(), RHO, {});
  expectNotedSets(p128(), ST, {});
  expectNotedSets(p128(), VIS, {});
  expectNotedSets(p128(), RES, {4377});
  expectExpansionFromDensity(p128(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p128(), {});
  expectEutectics(p128(), {});
  expectVersionsAndSources(p128(), {{"878", 60}}, {{"1988", 60}});
}

TEST(SaltMix2P128, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p128(), {{4377, RHO, LIQUID, 950, 2.70197, 1e-6},
                              {4377, VIS, LIQUID, 1000, 1.1424323e-3, 1e-6},
                              {6330, ST, LIQUID, 1273, 0.20060727, 1e-7},
                              {6337, ST, LIQUID, 1000, 0.11865, 1e-9},
                              {4379, ST, LIQUID, 1000, 0.0703905, 1e-6},
                              {4382, SIGMA, LIQUID, 1000, 17.41, 1e-3},
                              {4385, RES, LIQUID, 1000, 1 / 82.48, 1e-3}});
}

TEST(SaltMix2P128, EachSetKeepsItsOwnRange) {
  expectOneRange(p128(), LI2SO4, ST, 1173, 1373.16);
  expectRanges(p128(), {{4377, RHO, 880, 1070},
                        {4377, ST, 880, 1070},
                        {4377, SIGMA, 880, 1070},
                        {4377, VIS, 910, 1070},
                        {4378, RHO, 980, 1070},
                        {4379, ST, 980, 1080},
                        {4380, DLL, 950, 1070},
                        {4381, RHO, 910, 970},
                        {4381, SIGMA, 903, 1082},
                        {4382, SIGMA, 858, 1102},
                        {4383, MTE, 880, 970},
                        {4384, RES, 900, 1110},
                        {4385, CTE, 900, 970},
                        {4385, SIGMA, 913, 1096}});
}

TEST(SaltMix2P128, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p128());
  expectExpansionWithinComputedBounds(p128(), WITH_DENSITY);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p128(), degrees);
  expectMeanCoefficientDigits(p128(), WITH_DENSITY);
}

// CsCl lowers the surface tension of molten Li2SO4 (the 0.25 to 1 mol %
// melts within 0.0002 N/m of one another at 1273 K) and makes the
// manganese chloride melts denser; from 30 mol % on it lowers their
// conductance.
TEST(SaltMix2P128, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p128(), {6332, 6333, 6334, 6335, 6336, 6337}, ST, 1273, -1);
  expectRunsAlong(p128(), LI2SO4, ST, 1000, -1);
  expectRunsAlong(p128(), MNCL2, RHO, 950, 1);
  expectRunsAlong(p128(), {4383, 4384, 4385}, SIGMA, 1000, -1);
  expectRunsAlong(p128(), MGCL2, RHO, 1000, 1);
}
