// zDefine3SaltMixP01: aluminium chloride with lithium chloride and sodium
// chloride from 49.75 to 69.8 mol % AlCl3, going on with the group the
// class before ends with.  Its table of counts, atoms, the salt named at 0
// mol %, the two viscosities measured on neighbouring melts, notes,
// ranges, values worked from the quoted texts and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix3P00_Support.h"

using namespace p00;

namespace {

const Mixtures& p01Melts() {
  static const Mixtures m = ternaryRun(1, 1, 43);
  return m;
}

// In the order the class appends them, not that of their IDs.
const std::vector<long> IN_ORDER = {3809, 6796, 6797, 6798, 6799, 6801, 6800, 6803, 6802,
                                    3811, 3810, 3812, 6804, 6805, 6806, 6807, 3813, 3814};
const std::vector<long> PAIRS_ALONE = {6796, 6797, 6798, 6799, 6801, 6800, 6803, 6802, 6804, 6805, 6806, 6807};

}  // namespace

TEST(SaltMix3P01, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(1, {7, 2, 2, 2, 2, 2, 2, 2, 2, 7, 7, 7, 2, 2, 2, 2, 5, 5});
  expectIds(p01Melts(), IN_ORDER);
  expectNoSetsOf(p01Melts(), PAIRS_ALONE, {RHO, DLL, MTE, CTE, VIS, ST});
  expectNoSetsOf(p01Melts(), {3813, 3814}, {RES, SIGMA});
  // It goes on with the lithium melts the class before ends with.
  const Mixtures both = ternaryRun(0, 1);
  const Material& last = both.record(both.count() - p01Melts().count() - 1);
  EXPECT_EQ(3808, last.getUniqueID());
}

TEST(SaltMix3P01, EachMeltCarriesItsOwnAtoms) {
  expectComposedFrom(p01Melts(), 6798, {{12, 53.4}, {16, 206.79999999999998}, {2, 35}, {10, 11.6}});
  expectComposedFrom(p01Melts(), 3813, {{12, 69.8}, {16, 239.59999999999997}, {2, 20.1}, {10, 10.1}});
  // Named with 0 mol % LiCl, composed from its own name without lithium.
  EXPECT_EQ("SALTS Al Cl Na", str(p01Melts().byId(6796).getElementFamily()));
  expectComposedFrom(p01Melts(), 6796, {{12, 49.75}, {16, 199.5}, {10, 50.25}});
}

// The 69.8 mol % melts' viscosities were measured on the 70 mol % melts
// beside them; the first of them is the very text of 60 - 10 - 30 mol %.
TEST(SaltMix3P01, TheViscositiesMeasuredOnNeighbours) {
  const BlockOfData& v3813 = p01Melts().at(3813, VIS, LIQUID);
  EXPECT_EQ("data for 70 CC(AlCl3)CC - 20 LiCl - 10 NaCl (mol %)", str(v3813.getNote()));
  EXPECT_EQ("86.70 CC(AlCl3)CC, 7.88 LiCl, 5.43 NaCl (wt %) or 70 CC(AlCl3)CC, 20 LiCl, 10 NaCl (mol %) or 17.54 Al, "
            "79.03 Cl, 1.29 Li, 2.14 Na (wt %) or 20.59 Al, 70.59 Cl, 5.88 Li, 2.94 Na (at %), MW = 107.66 g/mol",
            str(v3813.getComposition()));
  EXPECT_EQ("85.42 CC(AlCl3)CC, 3.88 LiCl, 10.70 NaCl (wt %) or 70 CC(AlCl3)CC, 10 LiCl, 20 NaCl (mol %) or 17.29 Al, "
            "77.87 Cl, 0.635 Li, 4.21 Na (wt %) or 20.59 Al, 70.59 Cl, 2.94 Li, 5.88 Na (at %), MW = 109.27 g/mol",
            str(p01Melts().at(3814, VIS, LIQUID).getComposition()));
  EXPECT_EQ(str(p01Melts().at(3812, VIS, LIQUID).getEquation(0)), str(v3813.getEquation(0)));
  EXPECT_NEAR(valueAt(p01Melts().at(3812, VIS, LIQUID), VIS, 500), valueAt(v3813, VIS, 500), 1e-15);
  for (int p : {RHO, DLL, MTE, CTE}) EXPECT_EQ("", str(p01Melts().at(3813, p, LIQUID).getComposition())) << p;
}

TEST(SaltMix3P01, NotesSourcesAndVersions) {
  expectNotedSets(p01Melts(), RHO, {}, {3813});
  EXPECT_EQ("average of 2 datasets", str(p01Melts().at(3813, RHO, LIQUID).getNote()));
  expectNotedSets(p01Melts(), RES, {});
  expectVersionsAndSources(p01Melts(), {{"878", 62}}, {{"1988", 62}});
  expectLiquidIdentifiers(p01Melts());
}

TEST(SaltMix3P01, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p01Melts(), {3809}, p, 432, 606);
    expectOneRange(p01Melts(), {3811}, p, 426, 500);
  }
  expectRanges(p01Melts(), {{3810, RHO, 426, 482},
                            {3812, RHO, 426, 520},
                            {3813, RHO, 464, 535},
                            {3814, CTE, 464, 545},
                            {3809, RES, 429, 528.16},
                            {6800, SIGMA, 373, 573.16},
                            {3812, RES, 462, 512},
                            {3812, VIS, 387, 572},
                            {3813, VIS, 439, 533.16},
                            {3814, VIS, 439, 553.16}});
}

TEST(SaltMix3P01, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p01Melts(), {{3809, RHO, LIQUID, 500, 1.64825, 1e-9},
                                  {3809, DLL, LIQUID, 606, 0.0284873844, 1e-8},
                                  {3809, RES, LIQUID, 500, 0.01942368, 1e-8},
                                  {3809, SIGMA, LIQUID, 500, 51.48355, 1e-8},
                                  {3809, VIS, LIQUID, 500, 0.00197479418, 1e-8},
                                  {3812, VIS, LIQUID, 500, 0.00217116571, 1e-8}});
  EXPECT_NEAR(0.0, valueAt(p01Melts().at(3809, DLL, LIQUID), DLL, 432), 1e-10);
}

// A cubic dL/L with its derivative, a quadratic for the averaged density.
TEST(SaltMix3P01, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p01Melts(), {}, {}, {3813});
}
