// zDefine2SaltMixP138: the caesium nitrite - caesium nitrate, caesium
// nitrite - lithium nitrite and caesium nitrate - potassium nitrate melts,
// each group after a separator, every set the compilation's; its table of
// counts, the groups that follow the neodymium iodide melts of the class
// before, notes and sources, compositions built from the atom amounts, the
// ln y pairs, values worked from the texts, ranges, the expansion (the
// 25 mol % nitrate melt's as printed) and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p138() {
  static const Mixtures m(138, 138, 91);
  return m;
}

// Each group in order of its caesium salt's content.
const std::vector<long> CSNO3 = {7386, 7387, 7388, 7389, 7390, 7391, 7392, 7393};
const std::vector<long> LINO2 = {7394, 7395, 7396, 7397, 7398, 7399, 7400, 7401, 7402, 7403, 7404};
const std::vector<long> LN_Y = {7397, 7398, 7399, 7400, 7401};
const std::vector<long> KNO3 = {4447, 4448, 4449};

}  // namespace

TEST(SaltMix2P138, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(138, {-1, 2, 2, 2, 2, 2, 2, 2, 2,
                          -1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                          -1, 8, 8, 8});
  expectIds(p138(), joined({{-1}, CSNO3, {-1}, LINO2, {-1}, KNO3}));
  expectHoldsAll(p138(), {"-", "P", "P", "P", "P", "P", "P", "P", "P",
                          "-", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P",
                          "-", "DPVS", "DPVS", "DPVS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p138());
}

// The class opens with the separator after the neodymium iodide melts that
// close the class before.
TEST(SaltMix2P138, ASeparatorFollowsTheNeodymiumIodideMeltsOfTheClassBefore) {
  expectOpensWithSeparatorAfter(138, 7384);
}

TEST(SaltMix2P138, NotesSourcesAndVersions) {
  for (int p : {RHO, ST, RES, VIS}) expectNotedSets(p138(), p, {});
  expectExpansionFromDensity(p138(), {KNO3.begin(), KNO3.end()});
  expectMeasuredOn(p138(), {});
  expectEutectics(p138(), {});
  expectVersionsAndSources(p138(), {{"878", 62}}, {{"1988", 62}});
}

// Caesium and nitrogen stay at 100 in every nitrite - nitrate melt; only
// the oxygen changes.
TEST(SaltMix2P138, CompositionsFollowTheAtomAmounts) {
  for (long uid : CSNO3) {
    SCOPED_TRACE(uid);
    const Material& m = p138().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    const std::map<std::string, double> atoms = listBefore(str(m.getComposition()), " (at %)");
    EXPECT_NEAR(atoms.at("Cs"), atoms.at("N"), 1e-9);
  }
  expectAtomAmounts(p138(), 7386, {{"Cs", 100}, {"N", 100}, {"O", 290}});
  expectAtomAmounts(p138(), 7394, {{"Cs", 10}, {"N", 100}, {"O", 200}, {"Li", 90}});
}

// From 40 to 60 mol % CsNO2 in LiNO2 the pairs are sextics of ln y in T;
// every other pair is an Arrhenius line.
TEST(SaltMix2P138, TheLnYPairs) {
  for (long uid : joined({CSNO3, LINO2, KNO3})) {
    const bool lnY = std::find(LN_Y.begin(), LN_Y.end(), uid) != LN_Y.end();
    for (int p : {RES, SIGMA}) {
      EXPECT_EQ(lnY ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
                p138().at(uid, p, LIQUID).getEquationType())
          << uid;
    }
  }
  for (long uid : LN_Y) EXPECT_EQ(6, powerTerms(p138().at(uid, RES, LIQUID).getEquation(0)).rbegin()->first) << uid;
}

TEST(SaltMix2P138, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p138(), {{7386, SIGMA, LIQUID, 700, 59.304, 1e-4},
                              {7386, RES, LIQUID, 700, 0.0168623, 1e-5},
                              {7397, RES, LIQUID, 500, 0.0293227, 1e-5},
                              {7397, SIGMA, LIQUID, 500, 34.103, 1e-4},
                              {7397, SIGMA, LIQUID, 393, 4.8572, 1e-4},
                              {4447, RHO, LIQUID, 578, 2.2056574, 1e-9},
                              {4447, ST, LIQUID, 620, 0.10632, 1e-9},
                              {4447, VIS, LIQUID, 700, 1.86346e-3, 1e-5}});
}

TEST(SaltMix2P138, EachSetKeepsItsOwnRange) {
  expectOneRange(p138(), {7387, 7388, 7389, 7390, 7391, 7392, 7393}, SIGMA, 675, 730);
  expectRanges(p138(), {{7386, SIGMA, 695, 730},
                        {7394, RES, 473, 553.16},
                        {7396, SIGMA, 433, 593.16},
                        {7397, RES, 393, 633.16},
                        {7399, SIGMA, 393, 673.16},
                        {7402, RES, 513, 713.16},
                        {7404, SIGMA, 673, 713.16},
                        {4447, RHO, 578, 778.16},
                        {4447, ST, 620, 673.16},
                        {4447, SIGMA, 590, 670},
                        {4447, VIS, 600, 770},
                        {4448, DLL, 565, 773.16},
                        {4448, ST, 560, 673.16},
                        {4449, RHO, 619, 785},
                        {4449, ST, 540, 673.16},
                        {4449, RES, 640, 680},
                        {4449, VIS, 630, 770}});
}

TEST(SaltMix2P138, ExpansionFollowsEachDensity) { expectDerivedExpansion(p138(), KNO3); }

// CsNO2 raises the conductance of molten CsNO3; CsNO3 makes molten KNO3
// denser, lowers its surface tension and conductance and thickens it.
TEST(SaltMix2P138, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p138(), CSNO3, SIGMA, 700, 1);
  expectRunsAlong(p138(), KNO3, RHO, 650, 1);
  expectRunsAlong(p138(), KNO3, ST, 640, -1);
  expectRunsAlong(p138(), KNO3, SIGMA, 650, -1);
  expectRunsAlong(p138(), KNO3, VIS, 700, 1);
}
