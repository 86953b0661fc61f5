// zDefine2SaltMixP204: the potassium fluoride - lithium fluoride melts at
// 70 to 90 mol % KF, closing the group of the class before, the lithium
// carbonate and sodium chloride melts, and the sodium fluoride melts that
// open the group of the class after, with the thermal conductivity of the
// 2014 model; every set its source's own.  Its table of counts, the groups
// across the classes' bounds, notes and sources, values worked from the
// texts, ranges, the expansion (quartic dL/L with coefficients of their
// own) and the digits of its texts, and the way the melts run with their
// make-up.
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
const std::vector<long> NAF = {4860, 4861};
// The melts whose dL/L is a quartic, printed with a coefficient of its
// own; the others' dL/L is a cubic.
const std::vector<long> QUARTIC = {6447, 6448, 4860};
const std::vector<long> CUBIC = {4853, 4854, 4855, 4856, 4857, 4858, 4859, 4861};
// The lithium fluoride melts whose density and pair are estimated from
// the neighbouring melts.
const std::vector<long> ESTIMATED = {6447, 6448};

}  // namespace

TEST(SaltMix2P204, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(204, {7, 7, 7, -1,
                          4, 4, 4, 4, 4, 4, -1,
                          2, 2, 2, -1,
                          7, 7});
  expectIds(p204(), joined({LIF, {-1}, LI2CO3, {-1}, NACL, {-1}, NAF}));
  expectHoldsAll(p204(), {"DPS", "DPS", "DPS", "-",
                          "D", "D", "D", "D", "D", "D", "-",
                          "P", "P", "P", "-",
                          "DKP", "DKP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p204());
}

// The lithium fluoride group goes on from the class before with no
// separator between the classes.
TEST(SaltMix2P204, ItsFirstGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(204);
  expectEndsWithTheGroupAfter(204);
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
  expectVersionsAndSources(
      p204(), {{"878", 63}, {"982", 2}},
      {{"1988", 63}, {ReferencesInternationalJournalOfThermophysics::IJTP_2014_MOLTEN_SALT_TC_MODEL.text(), 2}});
  expectNotedSets(p204(), TC, {});
  expectLiquidIdentifiers(p204());
}

TEST(SaltMix2P204, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p204(), {{6447, RES, LIQUID, 1200, 2.69572077e-3, 1e-8},
                              {6447, SIGMA, LIQUID, 1200, 370.958303, 1e-8},
                              {4853, DLL, LIQUID, 1340, 0.027808399, 1e-8},
                              {4860, TC, LIQUID, 1200, 9.73704659e-3, 1e-8}});
  EXPECT_NEAR(0.0, valueAt(p204().at(4853, DLL, LIQUID), DLL, 1080), 1e-10);
  for (long uid : NACL)
    for (int p : {RHO, DLL, MTE, CTE, ST}) {
      EXPECT_EQ(nullptr, p204().find(uid, p, LIQUID)) << uid << ", property " << p;
    }
}

// The surface tensions and the thermal conductivities end at 1173.16,
// 1248.16 and 1288.16 K, as their sources have them.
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
                        {7877, RES, 990, 1200},
                        {4860, TC, 1183, 1288.16},
                        {4860, RES, 1230, 1340},
                        {4861, RHO, 1125, 1350},
                        {4861, TC, 1183, 1248.16},
                        {4861, SIGMA, 1110, 1340}});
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
  expectDecimals(p204(), TC, 9);
}

// KF makes the lithium carbonate melts denser and lowers the lithium
// fluoride melts' surface tension.
TEST(SaltMix2P204, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p204(), LI2CO3, RHO, 1180, 1);
  expectRunsAlong(p204(), LIF, ST, 1100, -1);
}

// NaF makes the sodium fluoride melts denser and better conducting, of
// heat as of charge.
TEST(SaltMix2P204, TheSodiumFluorideMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p204(), NAF, RHO, 1250, -1);
  expectRunsAlong(p204(), NAF, TC, 1200, -1);
  expectRunsAlong(p204(), NAF, SIGMA, 1250, -1);
}
