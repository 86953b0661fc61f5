// zDefine2SaltMixP346: antimony trichloride with antimony pentachloride
// from 51.14 to 80.13 mol % SbCl3, going on with the group
// zDefine2SaltMixP345 opens and going on into the next class.  Its table
// of counts, the chlorine amounts worked in double arithmetic, the
// estimates each set carries on its own, ranges, values worked from the
// quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p346Melts() {
  static const Mixtures m(346, 346, 7);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> CHLORIDES = {8496, 5942, 8497, 5943, 5944, 5945, 5946, 5947, 5948, 5949};

}  // namespace

TEST(SaltMix2P346, AppendsItsRecordsInOrder) {
  expectClassCounts(346, std::vector<int>(10, 7));
  expectIds(p346Melts(), CHLORIDES);
  expectHoldsAll(p346Melts(), std::vector<std::string>(10, "DPV"));
  expectOpensWithTheGroupBefore(346);
  expectEndsWithTheGroupAfter(346);
  expectSeparatorsBetweenGroups(p346Melts());
}

// 3x + 5y in double arithmetic: 368.70000000000005 for 65.65 mol % SbCl3,
// 356.15999999999997 for 71.92 and 353.46000000000004 for 73.27.
TEST(SaltMix2P346, EachMeltCarriesItsOwnAtoms) {
  expectComposedFrom(p346Melts(), 8496, {{50, 100}, {16, 397.72}});
  expectComposedFrom(p346Melts(), 5944, {{50, 100}, {16, 3 * 65.65 + 5 * 34.35}});
  expectComposedFrom(p346Melts(), 5945, {{50, 100}, {16, 3 * 71.92 + 5 * 28.08}});
  expectComposedFrom(p346Melts(), 5946, {{50, 100}, {16, 3 * 73.27 + 5 * 26.73}});
  expectAtomsPer100Mol(p346Melts(), {{5949, {{"Sb", 100}, {"Cl", 339.74}}}});
}

// The densities and viscosities of 51.14 and 56.81 mol % are estimated
// from the melts beside them; the pairs are noted on records of their own.
TEST(SaltMix2P346, NotesSourcesAndVersions) {
  expectNotedSets(p346Melts(), RHO, {8496, 8497});
  expectNotedSets(p346Melts(), VIS, {8496, 8497});
  expectNotedSets(p346Melts(), RES, {5943, 5944, 5947, 5948});
  EXPECT_EQ("", str(p346Melts().at(8496, SIGMA, LIQUID).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY),
            str(p346Melts().at(8496, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p346Melts().at(5943, VIS, LIQUID).getNote()));
  expectEutectics(p346Melts(), {});
  expectVersionsAndSources(p346Melts(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p346Melts());
}

// Every viscosity starts at 323 K, below the other sets; the estimated
// ones end at 354 K; the 78.22 mol % density ends at 340 K, its pair at
// 350 K.
TEST(SaltMix2P346, EachSetKeepsItsOwnRange) {
  const std::vector<long> to350 = {8496, 5942, 8497, 5943, 5944, 5945, 5946, 5947, 5949};
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p346Melts(), to350, p, 325, 350);
    expectOneRange(p346Melts(), {5948}, p, 325, 340);
  }
  expectOneRange(p346Melts(), CHLORIDES, RES, 325, 350);
  expectOneRange(p346Melts(), CHLORIDES, SIGMA, 325, 350);
  expectOneRange(p346Melts(), {8496, 8497}, VIS, 323, 354);
  expectOneRange(p346Melts(), {5942, 5943, 5944, 5945, 5946, 5947, 5948, 5949}, VIS, 323, 353.16);
}

TEST(SaltMix2P346, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p346Melts(), {{8496, RHO, LIQUID, 325, 2.524958725, 1e-9},
                                   {8496, RHO, LIQUID, 350, 2.47150955, 1e-9},
                                   {5948, RHO, LIQUID, 340, 2.612266, 1e-9},
                                   {5942, RES, LIQUID, 325, 78.5010552, 1e-8},
                                   {5942, SIGMA, LIQUID, 325, 0.0127386823, 1e-8},
                                   {8496, MTE, LIQUID, 325, 2.82244326e-4, 1e-8},
                                   {8496, CTE, LIQUID, 325, 2.82244520e-4, 1e-8}});
}

// Cubic dL/L with their derivative; the estimated densities' mean
// coefficient printed to six decimals.
TEST(SaltMix2P346, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p346Melts(), {});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p346Melts(), p, 8);
  expectDecimals(p346Melts(), RHO, 6);
  expectDecimals(p346Melts(), MTE, 8, {{8496, 6}, {8497, 6}});
}
