// zDefine2SaltMixP194: the last potassium chloride - yttrium(III)
// chloride melts, closing the group the class before opens, the separator
// after them and the first, zinc-chloride-rich potassium chloride - zinc
// chloride melts with their pairs as ln-y polynomials of T; its table of counts, the group that runs
// on from the class before, notes and sources, the pair measured on a
// neighbouring melt, the composition, values worked from the
// compilation's texts, ranges, the expansion and the digits of the texts,
// the lines fitted here along the group, and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p194() {
  static const Mixtures m(194, 194, 59);
  return m;
}

// In order of their KCl content.
const std::vector<long> YCL3 = {8921, 4785, 8922, 7852, 7853, 4786, 7854, 8923, 7855};
const std::vector<long> WITH_DENSITY = {8921, 4785, 8922, 7852, 7853, 4786};
const std::vector<long> ZNCL2 = {4787, 6437, 4788};

}  // namespace

TEST(SaltMix2P194, AppendsItsRecordsInOrder) {
  expectClassCounts(194, {7, 7, 7, 7, 7, 7, 3, 3, 3, -1, 7, 7, 7});
  expectIds(p194(), joined({YCL3, {-1}, ZNCL2}));
  expectHoldsAll(p194(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "PS", "PS", "PS", "-", "DPS", "DPS", "DPS"});
  for (const std::vector<long>& group : {YCL3, ZNCL2}) expectRisingFirstSalt(p194(), group);
  expectNamesMarkedUp(p194());
  // The separator before the zinc chloride melts names K, Cl and Zn alone
  // as symbols, and the three salts of both groups.
  expectSeparatorBetween(p194().record(9), {"KCl", "YCl3"}, {"KCl", "ZnCl2"});
  EXPECT_EQ(std::string::npos, str(p194().record(9).getElementFamily()).find(" Y ")) << "no Y";
}

// The group goes on from the class before without a separator, KCl
// raising the conductance and lowering the density from melt to melt.
TEST(SaltMix2P194, TheYttriumGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(194, 4784);
  const Mixtures both(193, 194);
  expectRunsAlong(both, {4784, 8921, 4785, 8922}, RHO, 1200, -1);
  expectRunsAlong(both, {4784, 8921, 4785}, SIGMA, 1000, 1);
}

// 72 sets: nine densities with their expansion, twelve surface tensions
// and twelve pairs, one measured on a neighbouring melt, the zinc
// chloride melts' pairs ln-y polynomials of degree 5.
TEST(SaltMix2P194, NotesSourcesAndVersions) {
  expectNotedSets(p194(), RHO, {8921, 8922, 7852, 7853, 6437});
  expectNotedSets(p194(), ST, {4785, 7852, 7853, 4786, 7854, 7855, 4787, 4788});
  expectNotedSets(p194(), RES, {8921, 8922, 8923, 4787, 6437, 4788});
  std::set<long> withDensity(WITH_DENSITY.begin(), WITH_DENSITY.end());
  withDensity.insert(ZNCL2.begin(), ZNCL2.end());
  expectExpansionFromDensity(p194(), withDensity);
  expectMeasuredOn(p194(), {{4785, RES, 70.49, true}});
  expectEutectics(p194(), {});
  expectVersionsAndSources(p194(), {{"878", 72}}, {{"1988", 72}});
  std::map<long, std::pair<int, int>> lnY;
  for (long uid : ZNCL2) lnY[uid] = {(int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 5};
  expectPairFits(p194(), lnY);
}

// Three chlorine atoms to a YCl3: 60 KCl - 40 YCl3 is 180 Cl in 280
// atoms; the melt 70.1 KCl - 29.9 YCl3's pair was measured on holds 159.02
// Cl in 259.02, the record itself 159.8 in 259.8.  Two to a ZnCl2: 2.48
// KCl - 97.52 ZnCl2 is 197.52 Cl in 297.52 atoms.
TEST(SaltMix2P194, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 180 / 280.0, atomPercent(p194().byId(8921).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 159.8 / 259.8, atomPercent(p194().byId(4785).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 159.02 / 259.02, atomPercent(p194().at(4785, SIGMA, LIQUID).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 197.52 / 297.52, atomPercent(p194().byId(4787).getComposition(), "Cl"), 0.006);
}

TEST(SaltMix2P194, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p194(), {{8921, RHO, LIQUID, 1200, 1.927755315, 1e-9},
                              {8921, ST, LIQUID, 1200, 0.07868, 1e-9},
                              {8921, RES, LIQUID, 854, 0.0182269271, 1e-8},
                              {4785, SIGMA, LIQUID, 1174, 128.208139, 1e-8}});
}

TEST(SaltMix2P194, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p194(), {8921, 4785, 8922, 7852, 7853}, p, 1154, 1272);
    expectOneRange(p194(), {4786}, p, 1073, 1273.16);
    expectOneRange(p194(), {4787, 6437}, p, 600, 760);
    expectOneRange(p194(), {4788}, p, 580, 860);
  }
  expectOneRange(p194(), ZNCL2, RES, 610, 850);
  expectOneRange(p194(), ZNCL2, SIGMA, 610, 850);
  expectOneRange(p194(), {8921, 4785, 8922, 7852, 7853, 4786, 7854, 8923}, ST, 1123, 1248.16);
  expectRanges(p194(), {{7855, ST, 1109, 1248.16},
                        {8921, RES, 854, 1004},
                        {4785, SIGMA, 1073, 1174},
                        {8922, RES, 1067, 1161},
                        {7852, RES, 1063, 1154},
                        {7853, SIGMA, 1073, 1164},
                        {4786, RES, 1012, 1148.16},
                        {7854, RES, 993, 1144},
                        {8923, SIGMA, 997, 1147},
                        {7855, RES, 1003, 1154},
                        {4787, ST, 589, 959},
                        {6437, ST, 584, 951},
                        {4788, ST, 600, 961}});
}

// Every dL/L a cubic, the coefficient its derivative.
TEST(SaltMix2P194, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p194());
  std::map<long, int> degrees;
  for (const std::vector<long>& group : {WITH_DENSITY, ZNCL2}) {
    for (long uid : group) degrees[uid] = 3;
  }
  expectExpansionDegrees(p194(), degrees);
  expectDecimals(p194(), RHO, 6, {{8921, 8}});
  for (int p : {MTE, ST}) expectDecimals(p194(), p, 6);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p194(), p, 8);
}

// The surface tensions fitted here run straight with the mol % of KCl
// from the compilation's 60 mol % melt, the lines of ln resistivity from
// 75 mol % KCl on.
TEST(SaltMix2P194, TheFittedLinesRunAlongTheGroup) {
  expectLinesAlongMolPercent(p194(), YCL3, ST);
  expectLinesAlongMolPercent(p194(), ZNCL2, ST);
  expectLinesAlongMolPercent(p194(), ZNCL2, RHO);
  expectLinesAlongMolPercent(p194(), {8922, 7852, 7853, 4786, 7854, 8923, 7855}, RES);
}

// KCl makes the melts lighter, more conducting and raises their surface
// tension towards molten KCl's.
TEST(SaltMix2P194, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p194(), WITH_DENSITY, RHO, 1200, -1);
  expectRunsAlong(p194(), YCL3, SIGMA, 1100, 1);
  expectRunsAlong(p194(), YCL3, ST, 1200, 1);
  expectRunsAlong(p194(), ZNCL2, RHO, 700, -1);
  expectRunsAlong(p194(), ZNCL2, ST, 700, 1);
}
