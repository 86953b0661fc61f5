// zDefine2SaltMixP117: the last cadmium nitrate - thallium(I) nitrate
// melts, the cadmium thiocyanate - tetrapropylammonium thiocyanate melts,
// cadmium sulfate with lithium sulfate and the first cerium(III) chloride -
// potassium chloride melts, between three separators; its table of counts,
// notes, values worked from the texts, the ranges, the chloride melts'
// expansion as the compilation prints it and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p117() {
  static const Mixtures m(117, 117, 264);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> TLNO3 = {7227, 7228, 7229, 7230, 7231, 7232, 7233, 7234,
                                 7235, 7236, 7237, 7238, 7239, 7240, 7241, 7242};
const std::vector<long> SCN = {8730, 8731, 8732, 8733};
const std::vector<long> CECL3 = {4325, 4326, 4327, 4328};

}  // namespace

TEST(SaltMix2P117, AppendsItsRecordsInOrder) {
  expectClassCounts(117, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 1, 1, 1, 1, -1, 2, -1, 4, 4, 4, 4});
  expectIds(p117(), joined({TLNO3, {-1}, SCN, {-1}, {7243}, {-1}, CECL3}));
  expectHoldsAll(p117(), {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P",
                          "P", "P", "-", "V", "V", "V", "V", "-", "P", "-", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p117(), {16});
}

// The first separator names the thiocyanate group by its second salt
// alone, as the compilation's text has it; the second one names both.
TEST(SaltMix2P117, TheSeparatorsNameTheirSalts) {
  const std::string first = str(p117().record(16).getElementFamily());
  const std::string second = str(p117().record(21).getElementFamily());
  EXPECT_EQ(std::string::npos, first.find("Cd(SCN)2")) << first;
  EXPECT_NE(std::string::npos, second.find(" Cd(SCN)2 ")) << second;
}

// No set of the class carries a note but the expansion's.
TEST(SaltMix2P117, NotesSourcesAndVersions) {
  expectNotedSets(p117(), RHO, {});
  expectExpansionFromDensity(p117(), {CECL3.begin(), CECL3.end()});
  expectNotedSets(p117(), RES, {});
  expectNotedSets(p117(), VIS, {});
  expectMeasuredOn(p117(), {});
  expectEutectics(p117(), {});
  expectVersionsAndSources(p117(), {{"878", 54}}, {{"1988", 54}});
}

// The first melt of each group.
TEST(SaltMix2P117, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p117(), {{7227, RES, LIQUID, 500, 2.8507662e-2, 1e-6},
                              {7227, SIGMA, LIQUID, 500, 35.078288, 1e-6},
                              {8730, VIS, LIQUID, 350, 0.10355545, 1e-6},
                              {7243, SIGMA, LIQUID, 1150, 417.48526, 1e-6},
                              {4325, RHO, LIQUID, 1100, 1.8095, 1e-9}});
}

// Every thallium nitrate pair ends at 570 K but the 23.1 mol % melt's, at
// 530 K; the lower ends run from 390 to 550 K.
TEST(SaltMix2P117, EachSetKeepsItsOwnRange) {
  for (long uid : TLNO3) {
    SCOPED_TRACE(uid);
    const BlockOfData& pair = p117().at(uid, RES, LIQUID);
    EXPECT_EQ(uid == 7231 ? 530 : 570, high(pair));
    EXPECT_GE(low(pair), 390);
    EXPECT_LE(low(pair), 550);
  }
  for (long uid : SCN) expectRanges(p117(), {{uid, VIS, 330, 370}});
  for (long uid : CECL3) expectRanges(p117(), {{uid, RHO, 1075, 1170}, {uid, CTE, 1075, 1170}});
  expectRanges(p117(),
               {{7231, RES, 400, 530}, {7235, SIGMA, 390, 570}, {7242, RES, 550, 570}, {7243, RES, 1120, 1170}});
}

// The chloride melts' expansion as the compilation prints it: cubic dL/L,
// the 25 and 40 mol % melts' coefficient the derivative of a cubic of its
// own, within 3 parts in 1e5 of their dL/L's slope.
TEST(SaltMix2P117, TheExpansionIsDerivedFromEachDensity) {
  Expansion e{CECL3};
  e.ownCoefficient = {4327, 4328};
  expectExpansionDerived(p117(), e);
  expectCoefficientNearDerivative(p117(), {4327, 4328}, 3e-9);
}

// Cd(SCN)2 stiffens the thiocyanate melts; CeCl3 raises the density of the
// chloride melts.
TEST(SaltMix2P117, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p117(), SCN, VIS, 350, 1);
  expectRunsAlong(p117(), CECL3, RHO, 1100, 1);
}
