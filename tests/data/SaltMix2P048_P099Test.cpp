// zDefine2SaltMixP099: the cadmium chloride - caesium chloride group and the
// first cadmium chloride - potassium bromide melts; its table of counts,
// notes, values worked from the texts (the 50 mol % melt's pair mended),
// the ranges, the expansion within the bounds it was computed to, and the
// way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p099() {
  static const Mixtures m(99, 99, 91);
  return m;
}

// Each group in order of its CdCl2 content.
const std::vector<long> CSCL = {4240, 4241, 4242, 7129, 4243, 4244, 4245};
const std::vector<long> KBR = {4246, 4247, 4248, 8703, 8704, 4249};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({CSCL, KBR});
  return uids;
}

}  // namespace

// The class opens with the separator after the iodide melts.
TEST(SaltMix2P099, AppendsItsRecordsInOrder) {
  expectClassCounts(99, {-1, 4, 4, 4, 6, 4, 4, 4, -1, 5, 5, 5, 6, 6, 6});
  expectIds(p099(), joined({{-1}, CSCL, {-1}, KBR}));
  expectHoldsAll(p099(), {"-", "D", "D", "D", "DP", "D", "D", "D", "-", "DS", "DS", "DS", "DVS", "DVS", "DVS"});
  expectSeparatorsBetweenGroups(p099());
}

// The 50 mol % melt's pair is measured beside its estimated density.
TEST(SaltMix2P099, NotesSourcesAndVersions) {
  expectNotedSets(p099(), RHO, {7129, 8703, 8704});
  expectExpansionFromDensity(p099(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p099(), RES, {});
  expectNotedSets(p099(), ST, {8703, 8704});
  expectNotedSets(p099(), VIS, {4249});
  expectMeasuredOn(p099(), {});
  expectEutectics(p099(), {});
  expectVersionsAndSources(p099(), {{"878", 63}}, {{"1988", 63}});
}

// The first melt of each kind as the compilation gives it, and the 50 mol %
// melt's pair as mended: 0.32 S/cm at 850 K.
TEST(SaltMix2P099, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p099(), {{4240, RHO, LIQUID, 920, 2.83172, 1e-9},
                              {4240, DLL, LIQUID, 1090, 0.021591661, 1e-7},
                              {4246, ST, LIQUID, 1100, 0.08289, 1e-9},
                              {8703, VIS, LIQUID, 800, 0.0018207540, 1e-7},
                              {7129, SIGMA, LIQUID, 850, 3203.7813, 1e-7}});
}

// The pair is kept as printed: its constant makes the melt conduct a
// hundred times as much as molten CdCl2 (about 2.0 S/cm at 873 K) over its
// whole range, 32 S/cm at 850 K.
TEST(SaltMix2P099, ThePrintedPairIsKept) {
  const BlockOfData& sigma = p099().at(7129, SIGMA, LIQUID);
  for (double T = low(sigma); T <= high(sigma); T += 10) {
    EXPECT_GT(valueAt(sigma, SIGMA, T), 2000) << T << " K";
    EXPECT_LT(valueAt(sigma, SIGMA, T), 20000) << T << " K";
  }
}

// The pair lies wholly below the density's range; the estimated densities
// of 32.7 and 37.9 mol % cover 940 to 980 K, their viscosities end below.
TEST(SaltMix2P099, EachSetKeepsItsOwnRange) {
  expectRanges(p099(), {{4240, RHO, 920, 1090},
                        {7129, RES, 823, 873.16},
                        {7129, SIGMA, 823, 873.16},
                        {7129, RHO, 940, 1070},
                        {4246, ST, 980, 1180},
                        {8703, ST, 831, 1040},
                        {8703, VIS, 683, 930},
                        {8704, VIS, 644, 918.16},
                        {4249, VIS, 659, 918.16},
                        {4249, RHO, 740, 980}});
  expectOneRange(p099(), {8703, 8704}, DLL, 940, 980);
}

TEST(SaltMix2P099, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p099()); }

// The dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and the mean
// coefficient times (T - x0) within 6.2e-7 of it, over the whole range;
// every dL/L a cubic, the mean coefficient to seven digits where the
// density is estimated.
TEST(SaltMix2P099, ExpansionWithinItsComputedBounds) {
  expectExpansionWithinComputedBounds(p099(), withDensity());
  std::map<long, int> cubics;
  for (long uid : withDensity()) cubics[uid] = 3;
  expectExpansionDegrees(p099(), cubics);
  expectMeanCoefficientDigits(p099(), withDensity());
}

// The heavier CdCl2 raises the density of both groups; in potassium bromide
// it lowers the surface tension and raises the viscosity.
TEST(SaltMix2P099, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p099(), CSCL, RHO, 1000, 1);
  expectRunsAlong(p099(), KBR, RHO, 960, 1);
  expectRunsAlong(p099(), KBR, ST, 900, -1);
  expectRunsAlong(p099(), {8703, 8704, 4249}, VIS, 800, 1);
}
