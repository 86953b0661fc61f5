// zDefine2SaltMixP115: the cadmium nitrate - sodium nitrate melts from
// 27 mol % Cd(NO3)2 on, a separator and the first cadmium nitrate -
// rubidium nitrate melts; its table of counts, notes, the pairs measured on
// neighbouring melts, values worked from the texts (a pair of ln y in T
// among them), the ranges, the ln y polynomials' degrees and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p115() {
  static const Mixtures m(115, 115, 223);
  return m;
}

// Each group in order of its Cd(NO3)2 content.
const std::vector<long> NANO3 = {7198, 7199, 7200, 6300, 7201, 7202, 6301, 7203,
                                 7204, 6302, 7205, 7206, 7207, 6303, 6304};
const std::vector<long> RBNO3 = {7208, 6305, 7209, 6306, 7210, 7211};

}  // namespace

TEST(SaltMix2P115, AppendsItsRecordsInOrder) {
  expectClassCounts(115, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, -1, 3, 3, 3, 3, 3, 3});
  expectIds(p115(), joined({NANO3, {-1}, RBNO3}));
  expectHoldsAll(p115(), {"PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS",
                          "PS", "PS", "PS", "S",  "-",  "PS", "PS", "PS", "PS", "PS", "PS"});
  expectSeparatorsBetweenGroups(p115());
}

// The melts numbered from 7198 on have a measured pair and an estimated
// surface tension; of the others two rubidium nitrate melts have an
// estimated pair and two sodium nitrate melts a pair measured on 40.4 and
// 47.1 mol %.
TEST(SaltMix2P115, NotesSourcesAndVersions) {
  expectNotedSets(p115(), ST, {7198, 7199, 7200, 7201, 7202, 7203, 7204, 7205, 7206, 7207, 7208, 7209, 7210, 7211});
  expectNotedSets(p115(), RES, {6305, 6306});
  expectMeasuredOn(p115(), {{6301, RES, 40.4, true}, {6302, RES, 47.1, true}});
  expectEutectics(p115(), {});
  expectVersionsAndSources(p115(), {{"878", 61}}, {{"1988", 61}});
}

// The 39.87 mol % melt's ln y pair at 500 K (about 0.06941 ohm-m and
// 14.41 S/m) and its surface tension.
TEST(SaltMix2P115, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p115(), {{6301, RES, LIQUID, 500, 6.9410821e-2, 1e-6},
                              {6301, SIGMA, LIQUID, 500, 14.406976, 1e-6},
                              {6301, ST, LIQUID, 600, 0.10426, 1e-9}});
}

// The ln y pairs run 453 - 593.16 K but the 53.8 mol % melt's, from 473 K;
// the Arrhenius ones end at 594 K but the 29 mol % melt's, 513 -
// 573.16 K; the widest surface tension is the 47.06 mol % melt's.
TEST(SaltMix2P115, EachSetKeepsItsOwnRange) {
  for (long uid : NANO3) {
    const BlockOfData* pair = DataTest::dataSet(p115().byId(uid), RES, LIQUID);
    if (!pair || pair->getEquationType() != EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS || uid == 7199) continue;
    EXPECT_EQ(594, high(*pair)) << uid;
  }
  expectRanges(p115(), {{7199, RES, 513, 573.16},
                        {6301, SIGMA, 453, 593.16},
                        {7207, RES, 473, 593.16},
                        {6302, ST, 420, 680},
                        {7206, ST, 456, 663.16},
                        {6304, ST, 580, 620},
                        {7208, RES, 513, 594},
                        {7211, ST, 446, 630}});
}

// Six sodium nitrate pairs are polynomials of ln y in T: sextics of seven
// terms, the most a segment holds, and two quintics.
TEST(SaltMix2P115, TheLnYPairsHaveTheirDegrees) {
  const std::map<long, int> degrees = {{6301, 6}, {7204, 6}, {6302, 6}, {7205, 6}, {7206, 5}, {7207, 5}};
  for (long uid : NANO3) {
    SCOPED_TRACE(uid);
    const BlockOfData* pair = DataTest::dataSet(p115().byId(uid), RES, LIQUID);
    if (!pair) continue;
    const auto it = degrees.find(uid);
    EXPECT_EQ(it != degrees.end() ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y
                                  : EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
              pair->getEquationType());
    if (it != degrees.end()) {
      const std::map<int, double> terms = powerTerms(pair->getEquation(0));
      EXPECT_EQ(it->second, terms.rbegin()->first);
      EXPECT_EQ((size_t)it->second + 1, terms.size());
    }
  }
}

// Cd(NO3)2 lowers the sodium nitrate melts' surface tension and the
// rubidium nitrate melts' conductance.
TEST(SaltMix2P115, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p115(), NANO3, ST, 600, -1);
  expectRunsAlong(p115(), RBNO3, SIGMA, 594, -1);
}
