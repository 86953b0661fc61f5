// zDefine2SaltMixP284: the magnesium chloride - sodium chloride melts from
// 80 to 90 mol % MgCl2, closing the group zDefine2SaltMixP282 opens, then,
// each after a separator, the magnesium chloride - rubidium chloride melts
// from 5.6 to 92.3 mol % MgCl2 and the magnesium fluoride - sodium cryolite
// melts from 6 to 94.1 mol % MgF2.  Its table of counts, the separators
// (the second naming manganese), the sums of atoms, the melt close to the
// eutectic, notes, sources and the viscosity measured on the equimolar
// fluoride melt, ranges, values worked from the quoted texts, the
// estimates from the neighbouring melts and the correlations' expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P280_Support.h"

using namespace p280;

namespace {

const Mixtures& p284Melts() {
  static const Mixtures m(284, 284, 71);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> SODIUM = {6592, 5446, 6593};
const std::vector<long> RUBIDIUM = {6594, 6595, 6596, 6597, 6598, 6599, 6600, 6601, 6602, 6603};
const std::vector<long> FLUORIDE = {8198, 8864, 8865, 8866, 8199, 8867, 8200, 8201};

}  // namespace

TEST(SaltMix2P284, AppendsItsRecordsInOrder) {
  expectClassCounts(284, {8, 8, 8, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 3, 3, 3, 3, 3, 3, 3, 2});
  expectIds(p284Melts(), joined({SODIUM, {-1}, RUBIDIUM, {-1}, FLUORIDE}));
  expectHoldsAll(p284Melts(), {"DPVS", "DPVS", "DPVS", "-", "S", "S", "S", "S", "S", "S", "S", "S", "S", "S", "-",
                               "PV", "PV", "PV", "PV", "PV", "PV", "PV", "P"});
  expectSeparatorsBetweenGroups(p284Melts());
  expectNoSetsOf(p284Melts(), joined({SODIUM, RUBIDIUM, FLUORIDE}), {TC, VP});
  expectNoSetsOf(p284Melts(), FLUORIDE, {RHO, DLL, MTE, CTE, ST});
}

TEST(SaltMix2P284, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(284);
  if (DataTest::isRegistered(classNames(282, 282)[0]) && DataTest::isRegistered(classNames(283, 283)[0]))
    expectSeparatorsBetweenGroups(Mixtures(282, 284, 71));
}

// The separator before the fluoride melts names manganese beside the
// salts on both sides, an element none of them holds: the correlations'
// own text, kept.
TEST(SaltMix2P284, TheSeparatorsNameTheSaltsBesideThem) {
  expectSeparatorNaming(p284Melts().record(3), {"MgCl2", "NaCl", "RbCl"});
  expectSeparatorNaming(p284Melts().record(14), {"MgCl2", "RbCl", "MgF2", "Na3AlF6", "Mn"});
  for (long i = 0; i < p284Melts().count(); ++i) {
    const Material& m = p284Melts().record(i);
    if (isSeparator(m)) continue;
    EXPECT_EQ(std::string::npos, str(m.getComposition()).find(" Mn")) << m.getUniqueID();
  }
}

// Every atom amount is summed from the two salts as it comes out; 40 mol %
// MgF2 melts at 924 C close to the eutectic at 57.5 mol % Na3AlF6, the only
// record of the class with a melting point or a note.
TEST(SaltMix2P284, TheSumsOfAtomsAndTheMeltNearTheEutectic) {
  expectAtomsPer100Mol(p284Melts(), {{5446, {{"Mg", 82.3}, {"Cl", 2 * 82.3 + 17.7}, {"Na", 17.7}}},
                                     {6600, {{"Mg", 48.4}, {"Cl", 2 * 48.4 + 51.6}, {"Rb", 51.6}}},
                                     {8199, {{"Mg", 37.3}, {"F", 2 * 37.3 + 6 * 62.7}, {"Na", 3 * 62.7}, {"Al", 62.7}}},
                                     {8201, {{"Mg", 94.1}, {"F", 2 * 94.1 + 6 * 5.9}, {"Na", 3 * 5.9}, {"Al", 5.9}}}});
  for (long i = 0; i < p284Melts().count(); ++i) {
    const Material& m = p284Melts().record(i);
    SCOPED_TRACE(i);
    const bool near = m.getUniqueID() == 8867;
    EXPECT_NEAR(near ? 1197.15 : 0.0, m.getTmp(), 1e-9);
    EXPECT_EQ(near ? "close to the eutectic composition at 57.5 mol % CC(Na3AlF6)CC" : "", str(m.getMaterialNote()));
  }
}

// The viscosity of 49.4 mol % MgF2 was measured on the equimolar melt,
// whose composition it carries and whose name its note gives.
TEST(SaltMix2P284, NotesSourcesAndVersions) {
  expectNotedSets(p284Melts(), RHO, {6592, 6593});
  expectNotedSets(p284Melts(), RES, {5446, 6593, 8864, 8865, 8866, 8867});
  expectNotedSets(p284Melts(), ST, {5446});
  expectNotedSets(p284Melts(), VIS, {5446, 8198, 8199});
  expectMeasuredOn(p284Melts(), {{8200, VIS, 50, true}});
  expectExpansionFromDensity(p284Melts(), {SODIUM.begin(), SODIUM.end()});
  expectVersionsAndSources(p284Melts(), {{"878", 57}}, {{"1988", 57}});
  expectLiquidIdentifiers(p284Melts());
}

// The pairs of the fluoride melts estimated from their neighbours end at
// 1424 K, the measured ones at 1423.16 K.
TEST(SaltMix2P284, EachSetKeepsItsOwnRange) {
  expectOneRange(p284Melts(), {8198, 8199, 8200, 8201}, RES, 1273, 1423.16);
  expectOneRange(p284Melts(), {8864, 8865, 8866, 8867}, SIGMA, 1273, 1424);
  expectOneRange(p284Melts(), {8198, 8864, 8865, 8866, 8199, 8867, 8200}, VIS, 1273, 1323.16);
  expectOneRange(p284Melts(), SODIUM, ST, 980, 1170);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p284Melts(), {6592}, p, 1050, 1110);
    expectOneRange(p284Melts(), {5446, 6593}, p, 1020, 1110);
  }
  expectRanges(p284Melts(), {{6594, ST, 1040, 1110}, {6598, ST, 970, 1080}, {6603, ST, 1030, 1100},
                             {5446, VIS, 984, 1073.16}, {6593, VIS, 1023, 1073.16}, {6593, RES, 1010, 1066}});
}

// Sodium cryolite with 6 mol % MgF2 conducts about 2.5 S/cm at 1300 K and
// flows at 2.5 mPa s there, as molten Na3AlF6 nearly does.
TEST(SaltMix2P284, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p284Melts(), {{8198, SIGMA, LIQUID, 1300, 252.047, 1e-5},
                                   {8198, VIS, LIQUID, 1300, 2.53676e-3, 1e-5},
                                   {6594, ST, LIQUID, 1073, 0.08508346, 1e-7},
                                   {6593, RHO, LIQUID, 1050, 1.6772454, 1e-7}});
}

// 82.3 mol % MgCl2 between 80 and 90 (its pair and viscosity within 7.6e-6,
// the source's own rounding); the pairs of 10, 20 and 30 mol % MgF2
// between 6 and 37.3, that of 40 between 37.3 and 49.4.
TEST(SaltMix2P284, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p284Melts(), ST, {{5446, 6592, 6593, 82.3, 80, 90}});
  expectArrheniusBetween(p284Melts(), RES, {{8864, 8198, 8199, 4 / 31.3}, {8865, 8198, 8199, 14 / 31.3},
                                           {8866, 8198, 8199, 24 / 31.3}, {8867, 8199, 8200, 2.7 / 12.1}});
  for (int p : {RES, VIS}) expectArrheniusBetween(p284Melts(), p, {{5446, 6592, 6593, 0.23}}, 1e-5);
}

// Magnesium chloride lowers the surface tension of the rubidium chloride
// melts and magnesium fluoride slows the cryolite melts.
TEST(SaltMix2P284, TheMeltsRunWithTheirFirstSalt) {
  expectRunsAlong(p284Melts(), RUBIDIUM, ST, 1050, -1);
  expectRunsAlong(p284Melts(), {8198, 8864, 8865, 8866, 8199, 8867}, VIS, 1300, 1);
  expectRunsAlongFromTheClassBefore(284, {5445, 6592, 5446, 6593}, ST, 1100, -1);
}

// The correlations' own expansion, cubic dL/L to eight decimals, the
// coefficient its derivative.
TEST(SaltMix2P284, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p284Melts(), SODIUM, {});
  expectExpansionWithinItsBounds(p284Melts());
  for (int p : {RHO, ST}) expectDecimals(p284Melts(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p284Melts(), p, 8);
}
