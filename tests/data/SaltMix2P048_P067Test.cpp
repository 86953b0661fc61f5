// zDefine2SaltMixP067: its table of counts (five separators), what each
// melt holds, notes, sources and versions, values worked from the texts,
// ranges of their own and the expansion in two degrees; the barium sulfate
// melts' names write "Ba2SO4" while their atoms count BaSO4.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p067() {
  static const Mixtures m(67, 67, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P067, AppendsItsRecordsInOrder) {
  expectClassCounts(67, {4, -1, 4, 4, 4, 4, 4, -1, 4, 4, 4, -1, 2, -1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 2, 2, 2});
  expectIds(p067(), {3981, -1,   3982, 3983, 3984, 3985, 3986, -1,   3987, 3988, 3989, -1,   6983,
                     -1,   6182, 6183, 6184, 6185, 6186, 6187, 6188, 6189, -1,   6984, 6985, 6986});
  expectHoldsAll(p067(), {"D", "-", "D", "D", "D", "D", "D", "-", "D", "D", "D", "-", "P",
                          "-", "S", "S", "S", "S", "S", "S", "S", "S", "-", "P", "P", "P"});
}

TEST(SaltMix2P067, NotesSourcesAndVersions) {
  expectNotedSets(p067(), RHO, {});
  expectNotedSets(p067(), ST, {});
  expectNotedSets(p067(), RES, {});
  expectMeasuredOn(p067(), {});
  expectEutectics(p067(), {});
  expectVersionsAndSources(p067(), {{"878", 52}}, {{"1988", 52}});
  expectExpansionFromDensity(p067(), {3981, 3982, 3983, 3984, 3985, 3986, 3987, 3988, 3989});
}

// 5 Ba(NO3)2 - 95 NaNO3 (3982), given whole by the compilation: its dL/L at
// 710 K is the cube root of the density ratio less 1.
TEST(SaltMix2P067, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p067(), {{3982, RHO, LIQUID, 580, 2.0261068, 1e-9},
                              {3982, RHO, LIQUID, 710, 1.9336066, 1e-9},
                              {3982, DLL, LIQUID, 710, 1.569832e-2, 1e-6},
                              {6983, RES, LIQUID, 1673, 2.024032e-3, 1e-6},
                              {6983, SIGMA, LIQUID, 1973, 757.7891, 1e-6},
                              {6182, ST, LIQUID, 1180, 0.142348, 1e-9},
                              {6984, RES, LIQUID, 1140, 2.397660e-3, 1e-6}});
  for (long uid : {3981L, 3982L, 3986L, 3989L}) {
    const BlockOfData& d = p067().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(d, DLL, low(d)), 2e-10) << uid;
  }
}

// The barium sulfate melts count one barium per formula unit in their atoms
// (2.5 mol %: 0.358 at % Ba beside 14.34 S), while their molecular weight
// follows the name's formula as the composition builder reads it.
TEST(SaltMix2P067, TheBariumSulfateMeltsCountBaSO4) {
  const std::map<std::string, double> atoms = listBefore(str(p067().byId(6985).getComposition()), " (at %)");
  ASSERT_EQ(4u, atoms.size());
  EXPECT_NEAR(100 * 2.5 / 697.5, atoms.at("Ba"), 0.001);
  EXPECT_NEAR(100 * 100 / 697.5, atoms.at("S"), 0.005);
  EXPECT_NEAR(meanMolecularWeight(saltsOf(str(p067().byId(6985).getFullName()))), p067().byId(6985).getMolecularWeight(),
              0.01);
}

TEST(SaltMix2P067, GroupsKeepTheirOwnRanges) {
  expectRanges(p067(), {{3981, RHO, 730, 770},  {3982, CTE, 580, 710},  {3985, RHO, 670, 720},
                        {3986, MTE, 700, 730},  {3988, RHO, 550, 690},  {6983, RES, 1673, 1973},
                        {6186, ST, 1200, 1310}, {6189, ST, 1180, 1355}, {6986, SIGMA, 1100, 1190}});
}

// 10 to 20 mol % barium nitrate with sodium nitrate have a quadratic dL/L
// with linear coefficients, the other melts a cubic with quadratics; every
// coefficient is its dL/L differentiated term by term.  The potassium
// nitrate group ends here with its ninth melt.
TEST(SaltMix2P067, ExpansionFollowsEachDensityAndTheGroupEnds) {
  expectExpansionAsPrinted(p067());
  for (long uid : {3981L, 3982L, 3983L, 3984L, 3985L, 3986L, 3987L, 3988L, 3989L})
    EXPECT_EQ(uid >= 3984 && uid <= 3986 ? 2 : 3, powerTerms(p067().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first)
        << uid;
  expectSeparatorsBetweenGroups(p067());
  const Mixtures seam(66, 67, 6);
  const long first = Mixtures(66, 66, 6).count();
  expectSeparatorsBetweenGroups(seam, {16});
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(9, first + 1 - start);
}
