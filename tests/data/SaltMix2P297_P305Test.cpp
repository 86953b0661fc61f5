// zDefine2SaltMixP305: the sodium chloride - zinc chloride melts from 65 to
// 84.9 mol % NaCl, closing the group that opens in zDefine2SaltMixP302,
// then the sodium chloride - zirconium chloride, sodium chlorate - sodium
// nitrate and sodium perchlorate - sodium nitrate melts, each after a
// separator.  Its table of counts, the groups across the class's bounds,
// the atoms of each melt, notes, sources and versions, ranges, values
// worked from the quoted texts and the expansion of the correlations.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p305Melts() {
  static const Mixtures m(305, 305, 47);
  return m;
}

const std::vector<long> ZINC = {5598, 8879, 8880, 8881};
const std::vector<long> ZIRCONIUM = {8309, 8310, 8311, 8312, 8313, 8314, 8315};
const std::vector<long> CHLORATE = {5599, 5600, 5601};
const std::vector<long> PERCHLORATE = {5602, 5603, 5604};

}  // namespace

TEST(SaltMix2P305, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(305, {5, 1, 1, 1, -1, 2, 2, 2, 2, 2, 2, 2, -1, 8, 8, 8, -1, 5, 5, 5});
  expectIds(p305Melts(), joined({ZINC, {-1}, ZIRCONIUM, {-1}, CHLORATE, {-1}, PERCHLORATE}));
  expectHoldsAll(p305Melts(), {"DV", "V", "V", "V", "-", "P", "P", "P", "P", "P", "P", "P", "-",
                               "DPVS", "DPVS", "DPVS", "-", "DV", "DV", "DV"});
  // clang-format on
  expectSeparatorsBetweenGroups(p305Melts());
  expectNoSetsOf(p305Melts(), {8879, 8880, 8881}, {RHO, DLL, MTE, CTE, RES, SIGMA});
  expectNoSetsOf(p305Melts(), ZIRCONIUM, {RHO, DLL, MTE, CTE, VIS, ST});
  expectNoSetsOf(p305Melts(), joined({ZINC, PERCHLORATE}), {RES, SIGMA, ST});
  expectNoSetsOf(p305Melts(), joined({ZINC, ZIRCONIUM, CHLORATE, PERCHLORATE}), {TC, VP});
}

// The zinc chloride group closes here without a separator at the class's
// first bound; the perchlorate group runs on into the next class.
TEST(SaltMix2P305, ItsGroupsRunAcrossTheClassesBounds) {
  expectGroupRunsOnFrom(305, 8308);
  const Mixtures own(305, 305);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

TEST(SaltMix2P305, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p305Melts(), {{5598, {{"Na", 65}, {"Cl", 135}, {"Zn", 35}}},
                                     {8309, {{"Na", 68.1}, {"Cl", 195.7}, {"Zr", 31.9}}},
                                     {5599, {{"Na", 100}, {"Cl", 38.9}, {"O", 300}, {"N", 61.1}}},
                                     {5604, {{"Na", 100}, {"Cl", 38.5}, {"O", 338.5}, {"N", 61.5}}}});
}

// Only the viscosity of 65 mol % NaCl - ZnCl2 is estimated; the pairs
// carry the reciprocal's note alone and no set a composition of its own.
TEST(SaltMix2P305, NotesSourcesAndVersions) {
  expectNotedSets(p305Melts(), RHO, {});
  expectNotedSets(p305Melts(), RES, {});
  expectNotedSets(p305Melts(), VIS, {5598});
  expectNotedSets(p305Melts(), ST, {});
  expectMeasuredOn(p305Melts(), {});
  for (long uid : joined({ZIRCONIUM, CHLORATE}))
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
              str(p305Melts().at(uid, RES, LIQUID).getNote()))
        << uid;
  expectExpansionFromDensity(p305Melts(), {5598, 5599, 5600, 5601, 5602, 5603, 5604});
  expectVersionsAndSources(p305Melts(), {{"878", 61}}, {{"1988", 61}});
  expectLiquidIdentifiers(p305Melts());
  expectTwoSegmentSets(p305Melts(), {});
  expectPairFits(p305Melts(), {});
}

// The sets of one chlorate melt keep ranges of their own.
TEST(SaltMix2P305, EachSetKeepsItsOwnRange) {
  expectOneRange(p305Melts(), {8311, 8312, 8313, 8314, 8315}, RES, 1023, 1073.16);
  expectOneRange(p305Melts(), {5599, 5600}, SIGMA, 520, 550);
  expectRanges(p305Melts(), {{8309, SIGMA, 923, 1073.16}, {8310, RES, 723, 873.16}, {5598, RHO, 740, 840},
                             {5598, VIS, 816, 976}, {8881, VIS, 1059, 1150}, {5601, CTE, 510, 560},
                             {5601, ST, 520, 550}, {5601, RES, 520, 560}, {5601, VIS, 510, 560},
                             {5604, DLL, 500, 670}, {5604, VIS, 530, 700}});
}

TEST(SaltMix2P305, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p305Melts(), {{5604, RHO, LIQUID, 500, 2.0405, 1e-7},
                                   {5598, VIS, LIQUID, 900, 0.00144727098, 1e-7},
                                   {8313, SIGMA, LIQUID, 1050, 219.04399, 1e-7},
                                   {5601, RES, LIQUID, 540, 0.0242364632, 1e-7},
                                   {5599, ST, LIQUID, 540, 0.1046662, 1e-7}});
}

// Sodium chlorate and perchlorate make the nitrate melts denser and more
// viscous.
TEST(SaltMix2P305, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p305Melts(), CHLORATE, RHO, 540, 1);
  expectRunsAlong(p305Melts(), CHLORATE, VIS, 540, 1);
  expectRunsAlong(p305Melts(), PERCHLORATE, RHO, 600, 1);
  expectRunsAlong(p305Melts(), PERCHLORATE, VIS, 600, 1);
}

// The correlations' own expansion: cubic dL/L throughout.
TEST(SaltMix2P305, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p305Melts(), joined({{5598}, CHLORATE, PERCHLORATE}), {});
  expectExpansionWithinComputedBounds(p305Melts(), joined({{5598}, CHLORATE, PERCHLORATE}), 3e-7, 2.5e-6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p305Melts(), p, 8);
  for (int p : {RHO, ST}) expectDecimals(p305Melts(), p, 6);
}
