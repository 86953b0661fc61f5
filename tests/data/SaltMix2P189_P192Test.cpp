// zDefine2SaltMixP192: the potassium chloride - thorium(IV) chloride melts
// from 31.3 to 74.3 mol % KCl, going on with the group the class before
// opens; its table of counts, notes and sources, the pairs measured on
// neighbouring melts, values worked from the compilation's texts, ranges,
// the expansion (quartic dL/L of the compilation's under densities fitted
// here) and the digits of the texts, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p192() {
  static const Mixtures m(192, 192, 17);
  return m;
}

// In order of their KCl content.
const std::vector<long> THCL4 = {4771, 4772, 7845, 4773, 4774, 4775, 7846, 4776, 7847, 4777, 7848, 4778};
// The compilation's quartic dL/L.
const std::vector<long> QUARTIC = {7845, 7846, 7847, 4778};

}  // namespace

TEST(SaltMix2P192, AppendsItsRecordsInOrder) {
  expectClassCounts(192, std::vector<int>(12, 6));
  expectIds(p192(), THCL4);
  expectHoldsAll(p192(), std::vector<std::string>(12, "DP"));
  expectRisingFirstSalt(p192(), THCL4);
  // The records' names; those of the neighbouring melts, marking the ThCl4
  // formula alone, are the compilation's own (NotesSourcesAndVersions).
  for (long uid : THCL4) expectMarkupAsTheFormulasNeed(str(p192().byId(uid).getFullName()));
}

// The group goes on from the class before without a separator.
TEST(SaltMix2P192, TheThoriumGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(192, 7844);
  const Mixtures both(191, 192);
  expectRunsAlong(both, {4770, 7844, 4771}, RHO, 1100, -1);
}

TEST(SaltMix2P192, NotesSourcesAndVersions) {
  expectNotedSets(p192(), RHO, {7845, 7846, 7847, 7848});
  expectNotedSets(p192(), RES, {4771, 4772, 4775, 4776, 4777});
  expectExpansionFromDensity(p192(), {THCL4.begin(), THCL4.end()});
  // The 49.7 mol % KCl melt's pair was measured on 50.3 mol % KCl, the
  // record keeping its own composition.
  expectMeasuredOn(p192(), {{4773, RES, 44.1, true}, {4774, RES, 50.3, true}, {4778, RES, 74.2, true}});
  expectEutectics(p192(), {});
  expectVersionsAndSources(p192(), {{"878", 72}}, {{"1988", 72}});
  expectPairFits(p192(), {});
}

TEST(SaltMix2P192, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p192(), {{4771, RHO, LIQUID, 1000, 3.054, 1e-9},
                              {4771, RES, LIQUID, 900, 0.0246508875, 1e-8},
                              {4773, SIGMA, LIQUID, 1073.16, 81.6095862, 1e-8},
                              {4778, RES, LIQUID, 993, 9.88347216e-3, 1e-8},
                              {7845, DLL, LIQUID, 1073.16, 0.0316229688, 1e-8}});
}

TEST(SaltMix2P192, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p192(), {4772, 7845}, p, 843, 1073.16);
    expectOneRange(p192(), {7848, 4778}, p, 1003, 1123.16);
  }
  expectRanges(
      p192(),
      {{4771, RHO, 883, 1123.16}, {4771, RES, 900, 1124},      {4772, RES, 867, 1124},    {7845, RES, 853, 1124},
       {7848, RES, 973, 1124},    {4778, SIGMA, 993, 1124},    {4773, CTE, 713, 1073.16}, {4773, RES, 723, 1073.16},
       {4774, DLL, 748, 1073.16}, {4774, SIGMA, 743, 1073.16}, {4775, MTE, 723, 1073.16}, {4775, RES, 763, 1073.16},
       {7846, RHO, 793, 1073.16}, {7846, RES, 773, 1073.16},   {4776, RHO, 793, 1073.16}, {4776, RES, 856, 1073.16},
       {7847, RHO, 923, 1073.16}, {7847, RES, 903, 1073.16},   {4777, RHO, 923, 1123.16}, {4777, RES, 941, 1101}});
}

// Cubic dL/L over ranges up to 360 K keep within 8e-7 of the cube-root
// relation, their mean coefficients within 1.5e-4; under the compilation's quartic dL/L the densities fitted here
// fall by the fraction it was computed from (within 1.5e-7).
TEST(SaltMix2P192, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p192(), 8e-7, 1.5e-4);
  std::map<long, int> degrees;
  for (long uid : THCL4) degrees[uid] = 3;
  for (long uid : QUARTIC) degrees[uid] = 4;
  expectExpansionDegrees(p192(), degrees);
  expectQuarticWithItsOwnCoefficient(p192(), QUARTIC, 1.5e-7, 3e-6, 3e-6);
  // The 31.3 mol % KCl melt's mean coefficient printed to nine digits.
  expectDecimals(p192(), RHO, 6);
  expectDecimals(p192(), MTE, 6, {{4771, 8}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p192(), p, 8);
}

// KCl makes the melts lighter and better conducting.
TEST(SaltMix2P192, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p192(), THCL4, RHO, 1050, -1);
  expectRunsAlong(p192(), THCL4, SIGMA, 1050, 1);
}
