// zDefine2SaltMixP293: the last sodium chloride - sodium nitrate melts,
// closing the group zDefine2SaltMixP291 opens; after a separator, the
// sodium chloride - sodium tetraborate melts, each with its conductance
// alone; after a second, the first sodium chloride - sodium carbonate
// melts, a group the class after goes on with.  Its table of counts, the
// groups across both bounds and its separators, the melts the viscosities
// were measured on, notes, sources and versions, the atoms, ranges, values
// worked from the quoted texts, the way the melts run and the expansion of
// each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p293run() {
  static const Mixtures m(293, 293, 16);
  return m;
}

const std::vector<long> NITRATE = {5505, 8247, 8248, 5506};
const std::vector<long> BORATE = {8258, 8259, 8260, 8261};
const std::vector<long> CARBONATE = {5512, 5513, 5514, 5515, 5516, 5517};

}  // namespace

TEST(SaltMix2P293, AppendsItsRecordsInOrder) {
  expectClassCounts(293, {7, 7, 7, 5, -1, 2, 2, 2, 2, -1, 4, 4, 4, 4, 4, 6});
  expectIds(p293run(), joined({NITRATE, {-1}, BORATE, {-1}, CARBONATE}));
  expectHoldsAll(p293run(), {"DPV", "DPV", "DPV", "DV", "-", "P", "P", "P", "P", "-", "D", "D", "D", "D", "D", "DP"});
  expectNoSetsOf(p293run(), BORATE, {RHO, DLL, MTE, CTE, ST, VIS, TC, VP});
  expectNoSetsOf(p293run(), {5512, 5513, 5514, 5515, 5516}, {ST, RES, SIGMA, VIS, TC, VP});
}

// The nitrate melts go on from the class before's 11 mol % NaCl with no
// separator, the carbonate melts run on into the class after; the
// separators' texts are the correlations' own (N and C named, B not), the
// salts of both sides named.
TEST(SaltMix2P293, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(293);
  if (DataTest::isRegistered(classNames(292, 292)[0])) expectGroupRunsOnFrom(293, 8246);
  expectEndsWithTheGroupAfter(293);
  expectSeparatorsBetweenGroups(p293run());
  for (long i : {4, 9}) {
    const std::string family = str(p293run().record(i).getElementFamily()) + " ";
    EXPECT_NE(std::string::npos, family.find(" N ")) << i;
    EXPECT_NE(std::string::npos, family.find(" C ")) << i;
    EXPECT_EQ(std::string::npos, family.find(" B ")) << i;
  }
}

// The viscosities of 11.92 and 13.9 mol % are the data of 12 and 14 mol %,
// each named in its note; the estimates from the neighbouring melts: the
// pair of 11.92 mol %, the densities and viscosities of 12.29 and 13.2
// mol % (their expansion noted as calculated from the density alone).
TEST(SaltMix2P293, NotesSourcesAndVersions) {
  expectMeasuredOn(p293run(), {{5505, VIS, 12, true}, {5506, VIS, 14, true}});
  EXPECT_EQ("data for 12 NaCl - 88 CC(NaNO3)CC (mol %)", str(p293run().at(5505, VIS, LIQUID).getNote()));
  expectNotedSets(p293run(), RHO, {8247, 8248});
  expectNotedSets(p293run(), RES, {5505});
  expectNotedSets(p293run(), VIS, {8247, 8248});
  expectExpansionFromDensity(p293run(), {5505, 8247, 8248, 5506, 5512, 5513, 5514, 5515, 5516, 5517});
  expectVersionsAndSources(p293run(), {{"878", 60}}, {{"1988", 60}});
  expectLiquidIdentifiers(p293run());
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts'.
TEST(SaltMix2P293, NamesAndAtoms) {
  EXPECT_EQ("CC(7.5 NaCl - 92.5 Na2B4O7)CC (mol %)", str(p293run().byId(8258).getFullName()));
  expectAtomsPer100Mol(p293run(), {{5506, {{"Na", 100}, {"Cl", 13.9}, {"N", 86.1}, {"O", 258.3}}},
                                   {8258, {{"Na", 192.5}, {"Cl", 7.5}, {"B", 370}, {"O", 647.5}}},
                                   {8261, {{"Na", 150.7}, {"Cl", 49.3}, {"B", 202.8}, {"O", 354.9}}},
                                   {5512, {{"Na", 181.8}, {"Cl", 18.2}, {"C", 81.8}, {"O", 245.4}}},
                                   {5517, {{"Na", 133.3}, {"Cl", 66.7}, {"C", 33.3}, {"O", 99.9}}}});
  for (long i = 0; i < p293run().count(); ++i) {
    const Material& m = p293run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// 11.92 mol % holds three ranges; 66.7 mol % NaCl - Na2CO3 its density on
// 1098-1148.16 K and its pair on 930-1310 K.
TEST(SaltMix2P293, EachSetKeepsItsOwnRange) {
  expectOneRange(p293run(), {8258, 8259}, RES, 1020, 1130);
  expectOneRange(p293run(), {8260, 8261}, SIGMA, 1080, 1130);
  expectRanges(p293run(), {{5505, RHO, 660, 720}, {5505, RES, 657, 721}, {5505, VIS, 648, 723.16},
                           {8247, RHO, 673, 720}, {8247, RES, 660, 720}, {8247, VIS, 653, 723.16},
                           {8248, SIGMA, 673, 723.16}, {8248, VIS, 667, 722}, {5506, CTE, 673, 723.16},
                           {5506, VIS, 680, 720}, {5512, RHO, 1100, 1150}, {5513, DLL, 998, 1148.16},
                           {5515, MTE, 1023, 1148.16}, {5517, RHO, 1098, 1148.16}, {5517, RES, 930, 1310}});
}

// Worked from the quoted texts of 11.92 mol %: 1.8347 g/cm3 at 680 K,
// 1.33 S/cm at 650 K, 2.21 mPa s at 680 K.
TEST(SaltMix2P293, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p293run(), {{5505, RHO, LIQUID, 680, 1.834652, 1e-7},
                                 {5505, SIGMA, LIQUID, 650, 1 / std::exp(1255.70798 / 650 - 6.82144767), 1e-9},
                                 {5505, VIS, LIQUID, 680, std::exp(3876.96879 / 680 - 11.8162398), 1e-9}});
}

// The nitrate melts flow more slowly as NaCl is added, on from the
// class before's; the tetraborate melts conduct more as NaCl takes the
// place of the borate, their pairs on one line in mol %; the carbonate
// melts grow lighter.
TEST(SaltMix2P293, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p293run(), NITRATE, VIS, 690, 1);
  expectRunsAlong(p293run(), BORATE, SIGMA, 1100, 1);
  expectArrheniusAlongMolPercent(p293run(), SIGMA, {{8258, 7.5}, {8259, 23.5}, {8260, 39.2}, {8261, 49.3}}, 1100);
  expectRunsAlong(p293run(), CARBONATE, RHO, 1120, -1);
  expectPairFits(p293run(), {});
}

// Every dL/L is a cubic (11.92 mol %'s quoted, the others derived), each
// within the bounds the correlations' keeps.
TEST(SaltMix2P293, ExpansionFollowsEachDensity) {
  const std::vector<long> groups = joined({NITRATE, CARBONATE});
  expectCubicsAndQuartics(p293run(), groups, {});
  expectExpansionWithinTheBounds(p293run(), groups);
  expectDecimals(p293run(), RHO, 6, {{8247, 8}, {8248, 8}});
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p293run(), p, 8);
}
