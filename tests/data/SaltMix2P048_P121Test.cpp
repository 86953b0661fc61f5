// zDefine2SaltMixP121: the last caesium bromide - caesium chloride melts,
// caesium bromide with caesium fluoride, caesium iodide and potassium
// bromide, and the first caesium bromide - potassium chloride melts, every
// set the compilation's; its table of counts, the groups that run on across
// the classes, the separators' and families' texts as they stand, notes and
// sources, values worked from the texts, ranges, the expansion (quartic
// dL/L at 75 mol % CsBr) and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p121() {
  static const Mixtures m(121, 121, 91);
  return m;
}

// Each group in order of its CsBr content.
const std::vector<long> CSCL = {6316, 4348, 6317};
const std::vector<long> CSF = {7261, 7262, 7263, 7264, 7265, 7266, 7267};
const std::vector<long> CSI = {7268, 7269, 7270};
const std::vector<long> KBR = {6318, 6319, 6320};
const std::vector<long> KCL = {7271, 7272, 7273, 7274, 7275, 7276, 7277, 7278};

/// The element symbols of a record's family text after the SALTS tag, in
/// order.
std::vector<std::string> familySymbols(const Material& m) {
  std::istringstream in(str(m.getElementFamily()));
  std::vector<std::string> symbols;
  std::string tag;
  in >> tag;
  for (std::string s; in >> s;) symbols.push_back(s);
  return symbols;
}

}  // namespace

TEST(SaltMix2P121, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(121, {7, 7, 7, -1,
                          2, 2, 2, 2, 2, 2, 2, -1,
                          2, 2, 2, -1,
                          1, 1, 1, -1,
                          2, 2, 2, 2, 2, 2, 2, 2});
  expectIds(p121(), joined({CSCL, {-1}, CSF, {-1}, CSI, {-1}, KBR, {-1}, KCL}));
  expectHoldsAll(p121(), {"DPS", "DPS", "DPS", "-",
                          "P", "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "-",
                          "S", "S", "S", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p121());
}

// The caesium chloride group the class before opens goes on here without a
// separator: the first record follows the last of zDefine2SaltMixP120 in
// the one group.
TEST(SaltMix2P121, TheCaesiumChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(120, 121);
  const long first = both.count() - p121().count();
  EXPECT_FALSE(isSeparator(both.record(first)));
  EXPECT_FALSE(isSeparator(both.record(first - 1)));
  EXPECT_EQ(4347, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
}

// The separators' and the records' family texts are stored as the
// compilation gives them: the fluoride and iodide melts name caesium twice,
// the separator before the fluoride melts names potassium, which no melt
// beside it holds.
TEST(SaltMix2P121, FamilyTextsAsTheyStand) {
  for (long uid : joined({CSF, CSI})) {
    const std::vector<std::string> symbols = familySymbols(p121().byId(uid));
    ASSERT_EQ(4u, symbols.size()) << uid;
    EXPECT_EQ("Cs", symbols[0]) << uid;
    EXPECT_EQ("Cs", symbols[2]) << uid;
  }
  for (long uid : joined({CSCL, KBR, KCL})) {
    const std::vector<std::string> symbols = familySymbols(p121().byId(uid));
    EXPECT_EQ(symbols.size(), std::set<std::string>(symbols.begin(), symbols.end()).size()) << uid;
  }
  const std::vector<std::string> opener = familySymbols(p121().record(3));
  EXPECT_NE(opener.end(), std::find(opener.begin(), opener.end(), "K"));
  // Each composition names each element once.
  for (long uid : CSF) expectCompositionOf(str(p121().byId(uid).getComposition()), str(p121().byId(uid).getFullName()));
}

TEST(SaltMix2P121, NotesSourcesAndVersions) {
  expectNotedSets(p121(), RHO, {6316, 6317});
  expectNotedSets(p121(), ST, {});
  expectNotedSets(p121(), RES, {6316, 6317});
  expectNotedSets(p121(), VIS, {});
  expectExpansionFromDensity(p121(), {CSCL.begin(), CSCL.end()});
  expectMeasuredOn(p121(), {});
  expectEutectics(p121(), {});
  expectVersionsAndSources(p121(), {{"878", 60}}, {{"1988", 60}});
}

TEST(SaltMix2P121, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p121(), {{6316, RHO, LIQUID, 1000, 2.917376, 1e-9},
                              {4348, ST, LIQUID, 1000, 0.0798, 1e-9},
                              {4348, DLL, LIQUID, 1000, 7.89936214e-3, 1e-8},
                              {7261, SIGMA, LIQUID, 1100, 232.44114, 1e-6},
                              {7268, RES, LIQUID, 1000, 1.1845819e-2, 1e-6},
                              {7271, SIGMA, LIQUID, 1073, 200.99536, 1e-6}});
}

// The potassium chloride pairs share one range, the potassium bromide
// surface tensions their upper end and slope.
TEST(SaltMix2P121, EachSetKeepsItsOwnRange) {
  expectOneRange(p121(), KCL, SIGMA, 1048, 1073.16);
  expectOneRange(p121(), CSCL, RHO, 940, 1070);
  expectOneRange(p121(), CSCL, ST, 930, 1070);
  expectRanges(p121(), {{6316, SIGMA, 968, 1136},
                        {4348, RES, 963, 1128.16},
                        {6317, SIGMA, 963, 1131},
                        {7261, SIGMA, 970, 1170},
                        {7265, SIGMA, 970, 1190},
                        {7266, SIGMA, 990, 1170},
                        {7267, SIGMA, 950, 1170},
                        {7268, SIGMA, 948, 1103.16},
                        {7270, RES, 948, 1118.16},
                        {6318, ST, 970, 1170},
                        {6319, ST, 880, 1170},
                        {6320, ST, 900, 1170}});
  for (long uid : KBR) EXPECT_EQ(-7e-5, powerTerms(p121().at(uid, ST, LIQUID).getEquation(0)).at(1)) << uid;
}

TEST(SaltMix2P121, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p121(), {4348});
  expectExpansionWithinComputedBounds(p121(), CSCL);
  expectExpansionDegrees(p121(), {{6316, 3}, {4348, 4}, {6317, 3}});
  expectCoefficientNearDerivative(p121(), {4348}, 2e-8);
  expectMeanCoefficientDigits(p121(), CSCL);
}

// CsBr makes the caesium chloride melt denser, lowers its surface tension
// and that of potassium bromide, and the conductance of caesium fluoride;
// it raises that of caesium iodide, and lowers that of potassium chloride.
TEST(SaltMix2P121, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p121(), CSCL, RHO, 1000, 1);
  expectRunsAlong(p121(), CSCL, ST, 1000, -1);
  expectRunsAlong(p121(), CSF, SIGMA, 1100, -1);
  expectRunsAlong(p121(), CSI, SIGMA, 1000, 1);
  expectRunsAlong(p121(), KBR, ST, 1000, -1);
  expectRunsAlong(p121(), KCL, SIGMA, 1060, -1);
}
