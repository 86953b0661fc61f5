// zDefine2SaltMixP290: the last two sodium bromide - lead(II) bromide
// melts, closing the group the class before opens; after a separator, the
// sodium bromide - rubidium bromide melts from 25 to 75 mol % NaBr; after
// a second, the sodium bromide - scandium bromide melts from 30 to 90
// mol %, each with its conductance alone; after a third, the sodium
// bromide - thallium(I) bromide melts from 10 to 70 mol %, each with its
// density alone, a group the class after goes on with.  Its table of
// counts, the groups across both bounds and its separators, notes,
// sources and versions, the atoms, ranges, values worked from the quoted
// texts, the way the melts run and the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p290run() {
  static const Mixtures m(290, 290, 22);
  return m;
}

const std::vector<long> LEAD = {8234, 8235};
const std::vector<long> RUBIDIUM = {6609, 5479, 6610};
const std::vector<long> SCANDIUM = {8236, 8237, 8238, 8239, 8240, 8241, 8242};
const std::vector<long> THALLIUM = {5480, 5481, 5482, 5483, 5484, 5485, 5486};

}  // namespace

TEST(SaltMix2P290, AppendsItsRecordsInOrder) {
  expectClassCounts(290, {2, 2, -1, 3, 7, 3, -1, 2, 2, 2, 2, 2, 2, 2, -1, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p290run(), joined({LEAD, {-1}, RUBIDIUM, {-1}, SCANDIUM, {-1}, THALLIUM}));
  expectHoldsAll(p290run(), {"P", "P", "-", "PS", "DPS", "PS", "-", "P", "P", "P", "P", "P", "P", "P", "-", "D", "D",
                             "D", "D", "D", "D", "D"});
  expectNoSetsOf(p290run(), joined({LEAD, SCANDIUM}), {RHO, DLL, MTE, CTE, ST, VIS, TC, VP});
  expectNoSetsOf(p290run(), {6609, 6610}, {RHO, DLL, MTE, CTE, VIS, TC, VP});
  expectNoSetsOf(p290run(), THALLIUM, {ST, RES, SIGMA, VIS, TC, VP});
}

// The lead bromide melts go on from the class before's 55 mol % NaBr with
// no separator, the thallium bromide melts run on into the class after;
// each separator's text is the correlations' own, naming the salts on
// both sides with stray symbols among them.
TEST(SaltMix2P290, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(290);
  if (DataTest::isRegistered(classNames(289, 289)[0])) expectGroupRunsOnFrom(290, 8233);
  expectEndsWithTheGroupAfter(290);
  expectSeparatorsBetweenGroups(p290run());
  expectSeparatorNaming(p290run().record(2), {"NaBr", "RbBr", "PbBr2", " Na ", " Br ", " Rb "});
  expectSeparatorNaming(p290run().record(6), {"NaBr", "RbBr", "ScBr3", " Na ", " Br ", " Rb "});
  expectSeparatorNaming(p290run().record(14), {"NaBr", "ScBr3", "TlBr", " Na ", " Br ", " Tl "});
}

// Only the pairs of 25 and 75 mol % NaBr - RbBr are estimated from the
// neighbouring melts; no density or surface tension is, and no set
// carries a composition of its own.
TEST(SaltMix2P290, NotesSourcesAndVersions) {
  expectNotedSets(p290run(), RES, {6609, 6610});
  expectNotedSets(p290run(), RHO, {});
  expectNotedSets(p290run(), ST, {});
  expectExpansionFromDensity(p290run(), {5479, 5480, 5481, 5482, 5483, 5484, 5485, 5486});
  expectMeasuredOn(p290run(), {});
  expectVersionsAndSources(p290run(), {{"878", 59}}, {{"1988", 59}});
  expectLiquidIdentifiers(p290run());
}

// The rubidium and thallium bromide names hold no formula with a digit and
// stay plain, the lead and scandium bromide names wrap the pair in the
// markup; each melt's atoms are the two salts'.
TEST(SaltMix2P290, NamesAndAtoms) {
  EXPECT_EQ("50 NaBr - 50 RbBr (mol %)", str(p290run().byId(5479).getFullName()));
  EXPECT_EQ("70 NaBr - 30 TlBr (mol %)", str(p290run().byId(5486).getFullName()));
  EXPECT_EQ("CC(30 NaBr - 70 ScBr3)CC (mol %)", str(p290run().byId(8236).getFullName()));
  expectAtomsPer100Mol(p290run(), {{8234, {{"Na", 65}, {"Br", 135}, {"Pb", 35}}},
                                   {6609, {{"Na", 25}, {"Br", 100}, {"Rb", 75}}},
                                   {8236, {{"Na", 30}, {"Br", 240}, {"Sc", 70}}},
                                   {8242, {{"Na", 90}, {"Br", 120}, {"Sc", 10}}},
                                   {5480, {{"Na", 10}, {"Br", 100}, {"Tl", 90}}}});
  for (long i = 0; i < p290run().count(); ++i) {
    const Material& m = p290run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// 50 mol % NaBr - RbBr holds seven sets on three ranges; the scandium
// bromide pairs all end at 1233.16 K from starts that do not follow the
// make-up; the thallium bromide densities share 1023-1063.16 K.
TEST(SaltMix2P290, EachSetKeepsItsOwnRange) {
  expectOneRange(p290run(), THALLIUM, RHO, 1023, 1063.16);
  expectOneRange(p290run(), THALLIUM, MTE, 1023, 1063.16);
  const double starts[] = {1193, 1113, 1033, 993, 873, 913, 993};
  for (size_t i = 0; i < SCANDIUM.size(); ++i)
    expectRanges(p290run(), {{SCANDIUM[i], RES, starts[i], 1233.16}, {SCANDIUM[i], SIGMA, starts[i], 1233.16}});
  expectRanges(p290run(), {{8234, RES, 940, 1020}, {8235, SIGMA, 960, 1020}, {6609, ST, 880, 1160},
                           {6609, RES, 970, 1146}, {5479, RHO, 970, 1130}, {5479, CTE, 970, 1130},
                           {5479, ST, 800, 1160}, {5479, RES, 960, 1150}, {6610, ST, 920, 1160},
                           {6610, SIGMA, 1005, 1186}});
}

// Worked from the quoted texts: 65 mol % NaBr - PbBr2 conducts 1.97 S/cm
// at 1000 K; the quartic dL/L of 50 mol % NaBr - RbBr 2.14 % at the top of
// its range.
TEST(SaltMix2P290, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p290run(), {{8234, SIGMA, LIQUID, 1000, 1 / std::exp(1155.15977 / 1000 - 6.43807160), 1e-9}});
  EXPECT_NEAR(0.021421, valueAt(p290run().at(5479, DLL, LIQUID), DLL, 1130), 1e-6);
}

// The lead bromide melts conduct more as NaBr is added, on from the class
// before's; the rubidium bromide melts too, and hold a higher surface
// tension; the scandium bromide melts conduct more as NaBr takes the place
// of ScBr3; the thallium bromide melts grow lighter.  Each group's pairs
// lie on one line in mol %.
TEST(SaltMix2P290, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p290run(), LEAD, SIGMA, 1000, 1);
  expectRunsAlongFromTheClassBefore(290, {8232, 8233, 8234, 8235}, SIGMA, 960, 1);
  expectRunsAlong(p290run(), RUBIDIUM, SIGMA, 1000, 1);
  expectRunsAlong(p290run(), RUBIDIUM, ST, 1000, 1);
  expectRunsAlong(p290run(), SCANDIUM, SIGMA, 1233, 1);
  expectRunsAlong(p290run(), THALLIUM, RHO, 1040, -1);
  expectArrheniusAlongMolPercent(p290run(), SIGMA, {{6609, 25}, {5479, 50}, {6610, 75}}, 1000);
  expectArrheniusAlongMolPercent(p290run(), SIGMA,
                                 {{8236, 30}, {8237, 40}, {8238, 50}, {8239, 60}, {8240, 70}, {8241, 80}, {8242, 90}},
                                 1233);
  expectPairFits(p290run(), {});
}

// The quoted dL/L of 50 mol % NaBr - RbBr is a quartic, the thallium
// bromide melts' derived cubics, each within the bounds the correlations'
// keeps.
TEST(SaltMix2P290, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p290run(), THALLIUM, {5479});
  expectExpansionWithinTheBounds(p290run(), joined({{5479}, THALLIUM}));
  expectDecimals(p290run(), RHO, 6);
  expectDecimals(p290run(), ST, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p290run(), p, 8);
}
