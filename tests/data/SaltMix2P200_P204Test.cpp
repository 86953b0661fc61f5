// zDefine2SaltMixP204 as far as it goes: the potassium fluoride - lithium
// fluoride melts at 70 to 90 mol % KF, closing the group of the class
// before, and the lithium carbonate and sodium chloride melts; every set
// the compilation's (the sodium fluoride melts that close the class are
// still to come).  Its table of counts, the group across the classes'
// bound, notes and sources, values worked from the texts, ranges, the
// expansion (quartic dL/L with coefficients of their own) and the digits
// of its texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p204() {
  static const Mixtures m(204, 204, 23);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> LIF = {6447, 4853, 6448};
const std::vector<long> LI2CO3 = {4854, 4855, 4856, 4857, 4858, 4859};
const std::vector<long> NACL = {7875, 7876, 7877};
// The melts whose dL/L is a quartic, printed with a coefficient of its
// own; the others' dL/L is a cubic.
const std::vector<long> QUARTIC = {6447, 6448};
const std::vector<long> CUBIC = {4853, 4854, 4855, 4856, 4857, 4858, 4859};
// The lithium fluoride melts whose density and pair are estimated from
// the neighbouring melts.
const std::vector<long> ESTIMATED = {6447, 6448};

}  // namespace

TEST(SaltMix2P204, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(204, {7, 7, 7, -1,
                          4, 4, 4, 4, 4, 4, -1,
                          2, 2, 2});
  expectIds(p204(), joined({LIF, {-1}, LI2CO3, {-1}, NACL}));
  expectHoldsAll(p204(), {"DPS", "DPS", "DPS", "-",
                          "D", "D", "D", "D", "D", "D", "-",
                          "P", "P", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p204());
}

// The lithium fluoride group goes on from the class before with no
// separator between the classes.
TEST(SaltMix2P204, ItsFirstGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(204);
  expectRunsAlong(Mixtures(203, 204), {4850, 6445, 4851, 6446, 4852, 6447, 4853, 6448}, ST, 1100, -1);
}

TEST(SaltMix2P204, NotesSourcesAndVersions) {
  expectNotedSets(p204(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p204(), RES, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p204(), ST, {});
  const std::vector<long> withDensity = joined({QUARTIC, CUBIC});
  expectExpansionFromDensity(p204(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p204(), {});
  expectEutectics(p204(), {});
  expectVersionsAndSources(p204(), {{"878", 51}}, {{"1988", 51}});
  expectLiquidIdentifiers(p204());
}

TEST(SaltMix2P204, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p204(), {{6447, RES, LIQUID, 1200, 2.69572077e-3, 1e-8},
                              {6447, SIGMA, LIQUID, 1200, 370.958303, 1e-8},
                              {4853, DLL, LIQUID, 1340, 0.027808399, 1e-8}});
  EXPECT_NEAR(0.0, valueAt(p204().at(4853, DLL, LIQUID), DLL, 1080), 1e-10);
  for (long uid : NACL)
    for (int p : {RHO, DLL, MTE, CTE, ST}) {
      EXPECT_EQ(nullptr, p204().find(uid, p, LIQUID)) << uid << ", property " << p;
    }
}

// The surface tensions end at 1173.16 K, as the compilation has them.
TEST(SaltMix2P204, EachSetKeepsItsOwnRange) {
  expectOneRange(p204(), LIF, ST, 1073, 1173.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p204(), LI2CO3, p, 1140, 1220);
  expectRanges(p204(), {{6447, RHO, 1080, 1340},
                        {6447, RES, 1050, 1340},
                        {4853, CTE, 1080, 1340},
                        {4853, SIGMA, 1110, 1340},
                        {6448, MTE, 1140, 1340},
                        {6448, RES, 1125, 1340},
                        {7875, RES, 990, 1270},
                        {7876, SIGMA, 1000, 1230},
                        {7877, RES, 990, 1200}});
}

// Each melt's expansion as the compilation computed it from its density:
// a cubic dL/L with its derivative for the coefficient, or a quartic whose
// coefficient is a quadratic of its own within 8e-9 1/K (1e-4) of the
// derivative.
TEST(SaltMix2P204, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p204(), 1.5e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p204(), joined({QUARTIC, CUBIC}), 1.5e-7, 1e-6);
  expectCoefficientNearDerivative(p204(), QUARTIC, 8e-9);
  expectCubicsAndQuartics(p204(), CUBIC, QUARTIC);
  expectMeanCoefficientDigits(p204(), joined({QUARTIC, CUBIC}));
  expectPairFits(p204(), {});
  for (int p : {RHO, ST}) expectDecimals(p204(), p, 6);
  expectDecimals(p204(), MTE, 8, {{6447, 6}, {6448, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p204(), p, 8);
}

// KF makes the lithium carbonate melts denser and lowers the lithium
// fluoride melts' surface tension.
TEST(SaltMix2P204, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p204(), LI2CO3, RHO, 1180, 1);
  expectRunsAlong(p204(), LIF, ST, 1100, -1);
}
