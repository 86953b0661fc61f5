// zDefine2SaltMixP124: the last caesium chloride - caesium iodide melt,
// caesium chloride with caesium sulfate, gallium chloride, potassium
// bromide and potassium chloride, every set the compilation's; its table of
// counts, the group that runs on from the class before, the sulfate melts'
// compositions, notes and sources, values worked from the texts, ranges,
// the expansion (quartic dL/L with a coefficient of its own) and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p124() {
  static const Mixtures m(124, 124, 91);
  return m;
}

// Each group in order of its CsCl content.
const std::vector<long> CS2SO4 = {6328, 6329};
const std::vector<long> GACL3 = {7298, 7299, 7300, 7301, 7302, 7303};
const std::vector<long> KBR = {7304, 7305, 7306, 7307, 7308, 7309, 7310, 7311, 7312};
const std::vector<long> KCL = {4359, 4360, 4361};
const std::vector<long> WITH_DENSITY = {6327, 4359, 4360, 4361};

}  // namespace

TEST(SaltMix2P124, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(124, {7, -1,
                          1, 1, -1,
                          2, 2, 2, 2, 2, 2, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2, -1,
                          7, 7, 7});
  expectIds(p124(), joined({{6327, -1}, CS2SO4, {-1}, GACL3, {-1}, KBR, {-1}, KCL}));
  expectHoldsAll(p124(), {"DPS", "-",
                          "S", "S", "-",
                          "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P", "-",
                          "DPV", "DPV", "DPV"});
  // clang-format on
  expectSeparatorsBetweenGroups(p124());
}

// The caesium iodide group of the class before ends here with its 88 mol %
// melt, without a separator between the classes.
TEST(SaltMix2P124, TheCaesiumIodideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(123, 124);
  const long first = both.count() - p124().count();
  EXPECT_EQ(4358, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4358, 6327}, RHO, 1000, -1);
}

// The sulfate melts count every atom of Cs2SO4: caesium at the CsCl mol %
// and twice the sulfate's, oxygen at four times the sulfate's.
TEST(SaltMix2P124, TheSulfateMeltsCountEveryAtom) {
  for (long uid : CS2SO4) {
    const Material& m = p124().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
    const std::map<std::string, double> atoms = listBefore(str(m.getComposition()), " (at %)");
    const double total = salts[0].molPercent * 2 + salts[1].molPercent * 7;
    EXPECT_NEAR(100 * (salts[0].molPercent + 2 * salts[1].molPercent) / total, atoms.at("Cs"), 0.006) << uid;
    EXPECT_NEAR(100 * 4 * salts[1].molPercent / total, atoms.at("O"), 0.006) << uid;
  }
}

TEST(SaltMix2P124, NotesSourcesAndVersions) {
  expectNotedSets(p124(), RHO, {});
  expectNotedSets(p124(), ST, {});
  expectNotedSets(p124(), RES, {6327, 7312});
  expectNotedSets(p124(), VIS, {});
  expectExpansionFromDensity(p124(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p124(), {});
  expectEutectics(p124(), {});
  expectVersionsAndSources(p124(), {{"878", 60}}, {{"1988", 60}});
}

TEST(SaltMix2P124, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p124(), {{6327, RHO, LIQUID, 1000, 2.879040, 1e-9},
                              {6327, SIGMA, LIQUID, 1100, 139.60154, 1e-6},
                              {6328, ST, LIQUID, 1200, 0.1052, 1e-9},
                              {7298, RES, LIQUID, 700, 3.0988135e-2, 1e-6},
                              {7304, SIGMA, LIQUID, 1060, 166.4, 1e-3},
                              {4360, DLL, LIQUID, 1100, 1.37617511e-2, 1e-8},
                              {4361, VIS, LIQUID, 1000, 1.2716329e-3, 1e-6}});
}

// The potassium bromide pairs share one range but the last, which reaches
// 1087 K; the sulfate surface tensions share theirs.
TEST(SaltMix2P124, EachSetKeepsItsOwnRange) {
  expectOneRange(p124(), {7304, 7305, 7306, 7307, 7308, 7309, 7310, 7311}, SIGMA, 1048, 1073.16);
  expectOneRange(p124(), CS2SO4, ST, 1060, 1450);
  expectRanges(p124(), {{6327, RHO, 950, 1130},
                        {6327, ST, 930, 1070},
                        {6327, SIGMA, 938, 1127},
                        {7298, SIGMA, 573, 873.16},
                        {7299, RES, 673, 973.16},
                        {7301, SIGMA, 773, 973.16},
                        {7303, SIGMA, 873, 973.16},
                        {7312, SIGMA, 1048, 1087},
                        {4359, RHO, 1030, 1140},
                        {4359, VIS, 983, 1083.16},
                        {4360, CTE, 1000, 1140},
                        {4360, SIGMA, 1030, 1150},
                        {4360, VIS, 898, 1103.16},
                        {4361, MTE, 970, 1140},
                        {4361, SIGMA, 1070, 1150},
                        {4361, VIS, 913, 1083.16}});
}

TEST(SaltMix2P124, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p124(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  // The 25 mol % potassium chloride melt's quartic drifts from its density
  // by up to 1.8e-6 at the top of its range (about a hundredth of
  // its dL/L there), which expectExpansionAsPrinted holds it to.
  expectExpansionWithinComputedBounds(p124(), {6327, 4360, 4361});
  expectExpansionDegrees(p124(), {{6327, 4}, {4359, 4}, {4360, 4}, {4361, 4}});
  expectCoefficientNearDerivative(p124(), {6327, 4360, 4361}, 2e-8);
  // The 25 mol % coefficient, a quadratic of a steeper curve, lies up to
  // its neighbours' steps further off its dL/L's derivative.
  expectCoefficientNearDerivative(p124(), {4359}, 8e-8);
  expectMeanCoefficientDigits(p124(), {4359, 4360, 4361});
}

// CsCl lowers the conductance of molten KBr and KCl and makes the
// potassium chloride melt denser; it lowers the sulfate melt's surface
// tension.
TEST(SaltMix2P124, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p124(), KBR, SIGMA, 1060, -1);
  expectRunsAlong(p124(), KCL, SIGMA, 1100, -1);
  expectRunsAlong(p124(), KCL, RHO, 1100, 1);
  expectRunsAlong(p124(), {6329, 6328}, ST, 1200, 1);
}
