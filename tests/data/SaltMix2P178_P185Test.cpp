// zDefine2SaltMixP185: the last potassium chloride - sodium carbonate
// melts, and after separators the potassium chloride - sodium sulfate and
// - neodymium(III) chloride melts and the first potassium chloride -
// lead(II) bromide melts; its table of counts, the group that runs on from
// the class before, the separators, notes, sources and versions, values
// worked from the texts, ranges, the expansion and the digits of its texts,
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p185() {
  static const Mixtures m(185, 185, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> NA2CO3 = {4741, 4742, 4743};
const std::vector<long> NA2SO4 = {7793, 7794, 7795, 7796, 7797, 7798};
const std::vector<long> NDCL3 = {4744, 4745, 4746, 4747, 4748, 4749, 6421, 6422, 6423};
const std::vector<long> PBBR2 = {8786, 8787, 8788};
const std::vector<long> WITH_DENSITY = {4741, 4742, 4743, 4744, 4745, 4746, 4747, 4748, 4749};

}  // namespace

TEST(SaltMix2P185, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(185, {4, 4, 4, -1,
                          2, 2, 2, 2, 2, 2, -1,
                          4, 4, 4, 4, 4, 4, 1, 1, 1, -1,
                          1, 1, 1});
  expectIds(p185(), joined({NA2CO3, {-1}, NA2SO4, {-1}, NDCL3, {-1}, PBBR2}));
  expectHoldsAll(p185(), {"D", "D", "D", "-",
                          "P", "P", "P", "P", "P", "P", "-",
                          "D", "D", "D", "D", "D", "D", "S", "S", "S", "-",
                          "V", "V", "V"});
  // clang-format on
  expectSeparatorsBetweenGroups(p185());
  for (const std::vector<long>& group : {NA2CO3, NA2SO4, NDCL3, PBBR2}) expectRisingFirstSalt(p185(), group);
}

// No separator between the classes: the carbonate group goes on from the
// 77.8 mol % KCl melt of the class before.
TEST(SaltMix2P185, TheGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(185, 4740); }

TEST(SaltMix2P185, NotesSourcesAndVersions) {
  expectNotedSets(p185(), RHO, {});
  expectNotedSets(p185(), RES, {});
  expectNotedSets(p185(), ST, {});
  expectNotedSets(p185(), VIS, {});
  expectExpansionFromDensity(p185(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p185(), {});
  expectEutectics(p185(), {});
  expectVersionsAndSources(p185(), {{"878", 54}}, {{"1988", 54}});
}

TEST(SaltMix2P185, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p185(), {{4741, RHO, LIQUID, 980, 1.69209, 1e-9},
                              {4741, RHO, LIQUID, 1150, 1.613125, 1e-9},
                              {7793, RES, LIQUID, 1000, 5.19834e-3, 1e-6},
                              {7793, SIGMA, LIQUID, 1000, 192.369, 1e-6},
                              {6421, ST, LIQUID, 1200, 0.072813, 1e-6},
                              {8786, VIS, LIQUID, 700, 4.66980e-3, 1e-5}});
}

TEST(SaltMix2P185, EachSetKeepsItsOwnRange) {
  expectOneRange(p185(), {7793, 7794, 7795, 7798}, RES, 980, 1060);
  expectRanges(p185(), {{7796, SIGMA, 920, 1060},
                        {7797, RES, 920, 1070},
                        {4741, RHO, 980, 1150},
                        {4742, DLL, 1048, 1148.16},
                        {4743, MTE, 1040, 1150},
                        {4744, CTE, 997, 1277},
                        {4745, RHO, 1045, 1283.16},
                        {4746, RHO, 1021, 1281},
                        {4747, DLL, 1083, 1283.16},
                        {4748, MTE, 1105, 1283.16},
                        {4749, CTE, 1093, 1278.16},
                        {6421, ST, 1173, 1223.16}});
  expectOneRange(p185(), {6422, 6423}, ST, 1073, 1223.16);
  expectOneRange(p185(), PBBR2, VIS, 668, 791);
}

// dL/L within 3e-7 of the cube-root relation (a cubic on up to 280 K) and
// the mean coefficient within 1.2e-4 of it; every text to nine digits but
// the densities'.
TEST(SaltMix2P185, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p185(), 3e-7, 1.2e-4);
  expectExpansionWithinComputedBounds(p185(), WITH_DENSITY, 3e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p185(), degrees);
  expectMeanCoefficientDigits(p185(), WITH_DENSITY);
  expectDecimals(p185(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p185(), p, 8);
  expectDecimals(p185(), ST, 6);
}

// KCl makes the neodymium chloride melts lighter and raises their surface
// tension toward molten KCl's, makes the sulfate melts better conducting
// and the lead bromide melts a little more fluid.
TEST(SaltMix2P185, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p185(), {6421, 6422, 6423}, ST, 1200, 1);
  expectRunsAlong(p185(), PBBR2, VIS, 700, -1);
  expectRunsAlong(p185(), {4744, 4745, 4746, 4747, 4748, 4749}, RHO, 1150, -1);
  expectRunsAlong(p185(), NA2SO4, SIGMA, 1000, 1);
}
