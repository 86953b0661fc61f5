// zDefine2SaltMixP203: the potassium fluoride - lanthanum fluoride melts at
// 78, 80 and 90 mol % KF, closing the group of the class before, and the
// first lithium fluoride melts from 10 to 65 mol % KF, with the eutectic, a
// group the class after goes on with; every set the compilation's.  Its
// table of counts, the groups across the classes' bounds, notes, sources
// and the eutectic, values worked from the texts, ranges, the expansion
// (quartic dL/L with coefficients of their own) and the digits of its
// texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p203() {
  static const Mixtures m(203, 203, 41);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> LAF3 = {4846, 4847, 4848};
const std::vector<long> LIF = {6443, 4849, 6444, 4850, 6445, 4851, 6446, 4852};
// The melts whose dL/L is a quartic, printed with a coefficient of its
// own; the others' dL/L is a cubic.
const std::vector<long> QUARTIC = {6445, 6446};
const std::vector<long> CUBIC = {4846, 4847, 4848, 6443, 4849, 6444, 4850, 4851, 4852};
// The lithium fluoride melts whose density and pair are estimated from
// the neighbouring melts.
const std::vector<long> ESTIMATED = {6443, 6444, 6445, 6446};

}  // namespace

TEST(SaltMix2P203, AppendsItsRecordsInOrder) {
  expectClassCounts(203, {6, 6, 6, -1, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p203(), joined({LAF3, {-1}, LIF}));
  expectHoldsAll(p203(), {"DP", "DP", "DP", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p203());
}

// The lanthanum fluoride group goes on from the class before and the
// lithium fluoride group into the class after, with no separator at
// either bound.
TEST(SaltMix2P203, ItsFirstAndLastGroupsRunOnAcrossTheClasses) {
  expectOpensWithTheGroupBefore(203);
  expectEndsWithTheGroupAfter(203);
  expectRunsAlong(Mixtures(202, 203), {4844, 4845, 4846, 4847, 4848}, RHO, 1250, -1);
}

// The 50 mol % melt is the eutectic, melting at 492 C (765.15 K).
TEST(SaltMix2P203, NotesSourcesAndTheEutectic) {
  expectNotedSets(p203(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p203(), RES, {4846, 6443, 6444, 6445, 6446});
  expectNotedSets(p203(), ST, {4849, 4852});
  const std::vector<long> withDensity = joined({LAF3, LIF});
  expectExpansionFromDensity(p203(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p203(), {});
  expectEutectics(p203(), {{4851, 492}});
  expectVersionsAndSources(p203(), {{"878", 74}}, {{"1988", 74}});
  expectLiquidIdentifiers(p203());
  for (long i = 0; i < p203().count(); ++i) {
    const Material& m = p203().record(i);
    EXPECT_EQ(m.getUniqueID() == 4851, !str(m.getMaterialNote()).empty()) << i;
  }
}

TEST(SaltMix2P203, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p203(), {{4846, RHO, LIQUID, 1200, 2.54956, 1e-9},
                              {4846, RES, LIQUID, 1200, 4.36106968e-3, 1e-8},
                              {4846, SIGMA, LIQUID, 1200, 229.301541, 1e-8},
                              {4846, DLL, LIQUID, 1350, 0.0300232029, 1e-8},
                              {4851, ST, LIQUID, 1100, 0.158679, 1e-9}});
  EXPECT_EQ(nullptr, DataTest::dataSet(p203().record(0), ST, LIQUID));
}

// Every surface tension spans 1073 - 1173.16 K; each pair keeps a range of
// its own.
TEST(SaltMix2P203, EachSetKeepsItsOwnRange) {
  expectOneRange(p203(), LIF, ST, 1073, 1173.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p203(), {4849, 6444, 4850, 6445, 4851, 6446}, p, 1120, 1340);
  expectRanges(p203(), {{4846, RHO, 1050, 1350},
                        {4846, RES, 1074, 1340},
                        {4847, SIGMA, 1080, 1340},
                        {4848, MTE, 1095, 1350},
                        {4848, RES, 1080, 1340},
                        {6443, CTE, 1120, 1340},
                        {6443, RES, 1137, 1340},
                        {4849, SIGMA, 1130, 1340},
                        {6444, RES, 1120, 1340},
                        {4850, RES, 1100, 1340},
                        {6445, SIGMA, 1060, 1340},
                        {4851, RES, 1020, 1340},
                        {6446, SIGMA, 1020, 1340},
                        {4852, DLL, 980, 1340},
                        {4852, RES, 1020, 1340}});
}

// Each melt's expansion as the compilation computed it from its density:
// a cubic dL/L with its derivative for the coefficient, or a quartic whose
// coefficient is a quadratic of its own within 5e-9 1/K (5e-5) of the
// derivative; every dL/L within 6e-7 of the cube-root relation, the mean
// coefficient within 1.5e-4 of the dL/L over T - x0.
TEST(SaltMix2P203, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p203(), 6e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p203(), joined({QUARTIC, CUBIC}), 6e-7, 1.5e-6);
  expectCoefficientNearDerivative(p203(), QUARTIC, 5e-9);
  expectCubicsAndQuartics(p203(), CUBIC, QUARTIC);
  expectMeanCoefficientDigits(p203(), joined({QUARTIC, CUBIC}));
  expectPairFits(p203(), {});
  for (int p : {RHO, ST}) expectDecimals(p203(), p, 6);
  expectDecimals(p203(), MTE, 8, {{6443, 6}, {6444, 6}, {6445, 6}, {6446, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p203(), p, 8);
}

// KF makes the lanthanum fluoride melts lighter and lowers the lithium
// fluoride melts' conductance and surface tension.
TEST(SaltMix2P203, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p203(), LAF3, RHO, 1200, -1);
  expectRunsAlong(p203(), LIF, SIGMA, 1300, -1);
  expectRunsAlong(p203(), LIF, ST, 1100, -1);
}
