// zDefine2SaltMixP147: the last copper(I) sulfide - iron(II) sulfide melts,
// the copper(I) sulfide - nickel sulfide and the dysprosium(III) iodide -
// potassium iodide melts, each of those after a separator, every set the
// compilation's; its table of counts, the group that runs on from the
// class before, notes and sources, the viscosities measured on
// neighbouring melts, the one sextic of ln y, values worked from the
// texts, ranges and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p147() {
  static const Mixtures m(147, 147, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> FES = {8769, 7451, 8770, 7452, 8771, 8772};
const std::vector<long> NI3S2 = {8773, 8774, 8775, 7453, 7454, 7455, 7456, 7457, 7458};
const std::vector<long> KI = {7459, 7460, 7461, 7462, 7463, 7464, 7465, 7466, 7467};

}  // namespace

TEST(SaltMix2P147, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(147, {3, 3, 3, 3, 3, 3, -1,
                          1, 1, 1, 3, 3, 3, 3, 3, 3, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2});
  expectIds(p147(), joined({FES, {-1}, NI3S2, {-1}, KI}));
  expectHoldsAll(p147(), {"PV", "PV", "PV", "PV", "PV", "PV", "-",
                          "V", "V", "V", "PV", "PV", "PV", "PV", "PV", "PV", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p147());
}

// The iron sulfide group goes on from the class before without a separator
// between the classes; Cu2S makes those melts flow more easily up to
// 35.9 mol % and more slowly from there on.
TEST(SaltMix2P147, TheIronSulfideGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(147, 7450);
  const Mixtures both(146, 147);
  expectRunsAlong(both, {8768, 7450}, VIS, 1600, -1);
  expectRunsAlong(both, joined({{7450}, FES}), VIS, 1600, 1);
}

// The 39.37 mol % nickel sulfide melt's viscosity is the text of the
// 26.87 mol % iron sulfide melt's, on the same breakpoints.
TEST(SaltMix2P147, OneViscosityStandsTwice) {
  const Mixtures both(146, 147);
  ElementTest::expectSameSegments(both.at(8768, VIS, LIQUID), both.at(8775, VIS, LIQUID));
  EXPECT_EQ("", str(both.at(8775, VIS, LIQUID).getNote()));
}

TEST(SaltMix2P147, NotesSourcesAndVersions) {
  expectNotedSets(p147(), RES, {8769, 8770, 8771, 8772});
  expectNotedSets(p147(), VIS, {7451, 7452});
  expectMeasuredOn(p147(), {{7453, VIS, 50.1, true},
                            {7454, VIS, 60.15, true},
                            {7455, VIS, 69.43, true},
                            {7456, VIS, 77.88, true},
                            {7457, VIS, 85.84, true},
                            {7458, VIS, 93.09, true}});
  expectEutectics(p147(), {});
  expectVersionsAndSources(p147(), {{"878", 57}}, {{"1988", 57}});
}

// The 69.3 mol % nickel sulfide pair alone is a sextic of ln y in T, seven
// terms in both its sets.
TEST(SaltMix2P147, TheOneSexticOfLnY) {
  expectPairFits(p147(), {{7455, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}}});
  for (int p : {RES, SIGMA}) EXPECT_EQ(7u, powerTerms(p147().at(7455, p, LIQUID).getEquation(0)).size());
}

TEST(SaltMix2P147, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p147(), {{8769, VIS, LIQUID, 1600, 2.09731727e-3, 1e-8},
                              {8769, RES, LIQUID, 1600, 2.07399508e-5, 1e-8},
                              {8772, SIGMA, LIQUID, 1600, 16555.1147, 1e-8},
                              {8773, VIS, LIQUID, 1600, 2.97132568e-3, 1e-8},
                              {7453, SIGMA, LIQUID, 1600, 629463.845, 1e-8},
                              {7455, RES, LIQUID, 1570, 7.6886e-6, 1e-3},
                              {7455, RES, LIQUID, 1770, 2.2063e-6, 1e-3},
                              {7458, VIS, LIQUID, 1600, 2.92065836e-3, 1e-8},
                              {7459, SIGMA, LIQUID, 1300, 156.01411, 1e-8},
                              {7467, RES, LIQUID, 1300, 0.0195704831, 1e-8}});
}

// The sulfide melts share one viscosity range and the iodide melts one
// conductance range; the iron sulfide pairs keep their own.
TEST(SaltMix2P147, EachSetKeepsItsOwnRange) {
  expectOneRange(p147(), joined({FES, NI3S2}), VIS, 1473, 1774);
  expectOneRange(p147(), {7453, 7454, 7455, 7456, 7457, 7458}, RES, 1470, 1770);
  expectOneRange(p147(), KI, SIGMA, 1248, 1330);
  expectRanges(
      p147(),
      {{8769, RES, 1308, 1649}, {7451, SIGMA, 1330, 1670}, {8771, RES, 1337, 1688.16}, {8772, SIGMA, 1352, 1726}});
}

// Cu2S makes the iron and nickel sulfide melts conduct less; the nickel
// sulfide melts flow most easily at 50 mol %; DyI3 makes the potassium
// iodide melts conduct less.
TEST(SaltMix2P147, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p147(), FES, SIGMA, 1600, -1);
  expectRunsAlong(p147(), {7453, 7454, 7455, 7456, 7457, 7458}, SIGMA, 1600, -1);
  expectRunsAlong(p147(), {8773, 8774, 8775, 7453}, VIS, 1600, -1);
  expectRunsAlong(p147(), {7453, 7454, 7455, 7456, 7457, 7458}, VIS, 1600, 1);
  expectRunsAlong(p147(), KI, SIGMA, 1300, -1);
}
