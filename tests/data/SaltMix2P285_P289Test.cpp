// zDefine2SaltMixP289: the sodium bromide - sodium iodide melts from 40 to
// 80 mol % NaBr, going on with the group the class before opens; after a
// separator, the sodium bromide - sodium chromate melts from 10 to 90 mol
// % NaBr; after a second, the sodium bromide - lead(II) bromide melts from
// 8 to 55 mol % NaBr, each with its conductance alone, a group the class
// after goes on with.  Its table of counts, the groups across both bounds
// and its separators, notes, sources and versions, the atoms, ranges,
// values worked from the quoted texts, the way the melts run and the
// expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p289run() {
  static const Mixtures m(289, 289, 19);
  return m;
}

const std::vector<long> IODIDE = {5472, 5473, 5474};
const std::vector<long> CHROMATE = {5476, 8223, 5477, 8224, 5478};
const std::vector<long> LEAD = {8225, 8226, 8227, 8228, 8229, 8230, 8231, 8232, 8233};

}  // namespace

TEST(SaltMix2P289, AppendsItsRecordsInOrder) {
  expectClassCounts(289, {6, 6, 6, -1, 6, 6, 6, 6, 6, -1, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  expectIds(p289run(), joined({IODIDE, {-1}, CHROMATE, {-1}, LEAD}));
  expectHoldsAll(p289run(), {"DP", "DP", "DP", "-", "DP", "DP", "DP", "DP", "DP", "-", "P", "P", "P", "P", "P", "P",
                             "P", "P", "P"});
  expectNoSetsOf(p289run(), joined({IODIDE, CHROMATE}), {ST, VIS, TC, VP});
  expectNoSetsOf(p289run(), LEAD, {RHO, DLL, MTE, CTE, ST, VIS, TC, VP});
}

// The iodide melts go on from the class before's 20 mol % NaBr with no
// separator, the lead bromide melts run on into the class after; the
// first separator names both groups' salts and elements, the second is
// the correlations' own text (an Rb where the lead's Pb would stand, the
// three salts all named).
TEST(SaltMix2P289, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(289);
  if (DataTest::isRegistered(classNames(288, 288)[0])) expectGroupRunsOnFrom(289, 5471);
  expectEndsWithTheGroupAfter(289);
  expectSeparatorsBetweenGroups(p289run());
  expectSeparatorNaming(p289run().record(3), {"NaBr", "NaI", "Na2CrO4", " Na ", " Br ", " I ", " Cr ", " O "});
  expectSeparatorNaming(p289run().record(9), {"NaBr", "Na2CrO4", "PbBr2", " Cr ", " O ", " Na ", " Br "});
}

// Only the densities of 30 and 70 mol % NaBr - Na2CrO4 are estimated from
// the neighbouring melts, their expansion noted as calculated from the
// density alone; no pair is, and no set carries a composition of its own.
TEST(SaltMix2P289, NotesSourcesAndVersions) {
  expectNotedSets(p289run(), RHO, {8223, 8224});
  expectNotedSets(p289run(), RES, {});
  expectExpansionFromDensity(p289run(), {5472, 5473, 5474, 5476, 8223, 5477, 8224, 5478});
  expectMeasuredOn(p289run(), {});
  expectVersionsAndSources(p289run(), {{"878", 66}}, {{"1988", 66}});
  expectLiquidIdentifiers(p289run());
}

// The iodide names hold no formula with a digit and stay plain, the others
// wrap the pair in the markup; each melt's atoms are the two salts'.
TEST(SaltMix2P289, NamesAndAtoms) {
  EXPECT_EQ("40 NaBr - 60 NaI (mol %)", str(p289run().byId(5472).getFullName()));
  EXPECT_EQ("CC(30 NaBr - 70 Na2CrO4)CC (mol %)", str(p289run().byId(8223).getFullName()));
  EXPECT_EQ("CC(55 NaBr - 45 PbBr2)CC (mol %)", str(p289run().byId(8233).getFullName()));
  expectAtomsPer100Mol(p289run(), {{5472, {{"Na", 100}, {"Br", 40}, {"I", 60}}},
                                   {5476, {{"Na", 190}, {"Br", 10}, {"Cr", 90}, {"O", 360}}},
                                   {5478, {{"Na", 110}, {"Br", 90}, {"Cr", 10}, {"O", 40}}},
                                   {8225, {{"Na", 8}, {"Br", 192}, {"Pb", 92}}},
                                   {8233, {{"Na", 55}, {"Br", 145}, {"Pb", 45}}}});
  for (long i = 0; i < p289run().count(); ++i) {
    const Material& m = p289run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// A pair need not share its density's range: 40 mol % NaBr - NaI has its
// density on 950-1130 K and its pair on 963-1127 K, 60 mol % its pair up
// to 1133.16 K, 10 mol % NaBr - Na2CrO4 its pair from 1073 K only.
TEST(SaltMix2P289, EachSetKeepsItsOwnRange) {
  expectOneRange(p289run(), {8223, 5477, 8224, 5478}, RES, 1033, 1113.16);
  expectOneRange(p289run(), CHROMATE, CTE, 1033, 1113.16);
  expectOneRange(p289run(), {8226, 8227, 8228}, RES, 660, 1020);
  expectRanges(p289run(), {{5472, RHO, 950, 1130}, {5472, RES, 963, 1127}, {5473, DLL, 960, 1120},
                           {5473, SIGMA, 991, 1133.16}, {5474, MTE, 1000, 1120}, {5474, RES, 1007, 1127},
                           {5476, RES, 1073, 1113.16}, {8225, RES, 660, 920}, {8229, SIGMA, 680, 1020},
                           {8230, RES, 700, 1020}, {8231, RES, 760, 1020}, {8232, RES, 760, 1020},
                           {8233, RES, 800, 1020}});
}

// Worked from the quoted texts of 40 mol % NaBr - NaI: 2.6085 g/cm3 at
// 950 K, 2.44 S/cm at 1000 K, dL/L 2.12 % at the top of its range; the
// chromate estimates of 30 mol % NaBr 2.3450 g/cm3 at 1033 K and of 70
// mol % 2.2651 at 1113.16 K.
TEST(SaltMix2P289, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p289run(), {{5472, RHO, LIQUID, 950, 2.608545, 1e-7},
                                 {5472, SIGMA, LIQUID, 1000, 1 / std::exp(796.358236 / 1000 - 6.29386280), 1e-9},
                                 {8223, RHO, LIQUID, 1033, 2.34499175, 1e-9},
                                 {8224, RHO, LIQUID, 1113.16, 2.265108026, 1e-9}});
  EXPECT_NEAR(0.021174, valueAt(p289run().at(5472, DLL, LIQUID), DLL, 1130), 1e-6);
}

// The iodide melts grow lighter as NaI gives way to NaBr and conduct a
// little more, on from the class before's 20 mol % NaBr; the chromate
// melts conduct more as NaBr is added, the lead bromide melts too; each
// group's pairs but the iodides' quoted one lie on one line in mol %.
TEST(SaltMix2P289, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p289run(), IODIDE, RHO, 1050, -1);
  expectRunsAlong(p289run(), IODIDE, SIGMA, 1050, 1);
  expectRunsAlongFromTheClassBefore(289, {5471, 5472, 5473}, SIGMA, 1050, 1);
  expectRunsAlong(p289run(), CHROMATE, SIGMA, 1073, 1);
  expectRunsAlong(p289run(), LEAD, SIGMA, 900, 1);
  expectArrheniusAlongMolPercent(p289run(), SIGMA, {{5472, 40}, {5473, 60}, {5474, 80}}, 1000);
  expectArrheniusAlongMolPercent(p289run(), SIGMA, {{5476, 10}, {8223, 30}, {5477, 50}, {8224, 70}, {5478, 90}},
                                 1073);
  expectArrheniusAlongMolPercent(p289run(), SIGMA,
                                 {{8225, 8}, {8226, 15}, {8227, 20}, {8228, 25}, {8229, 30}, {8230, 35},
                                  {8231, 40}, {8232, 45}, {8233, 55}},
                                 900);
  expectPairFits(p289run(), {});
}

// The quoted dL/L of 40 and 60 mol % NaBr - NaI are quartics, the others'
// derived cubics, each within the bounds the correlations' keeps (60 mol
// %'s density the line its dL/L follows).
TEST(SaltMix2P289, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p289run(), joined({{5474}, CHROMATE}), {5472, 5473});
  expectExpansionWithinTheBounds(p289run(), joined({IODIDE, CHROMATE}));
  expectDecimals(p289run(), RHO, 6, {{8223, 8}, {8224, 8}});
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p289run(), p, 8);
}
