// zDefine2SaltMixP281: the lithium cryolite - sodium cryolite melts from 55
// to 90 mol % Li3AlF6, closing the group the class before opens, and,
// after a separator, the lithium cryolite - rubidium cryolite melts from 20
// to 60 mol %.  Its table of counts, the group across the lower bound, the
// note of the melt near the eutectic, notes, sources and versions, ranges,
// values worked from the quoted texts, the estimates from the neighbouring
// melts and the expansion of the correlations and the six-point one of
// 72 mol %.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P280_Support.h"

using namespace p280;

namespace {

const Mixtures& p281Melts() {
  static const Mixtures m(281, 281, 71);
  return m;
}

// With the class before, for the estimates from its melts.
const std::vector<std::string>& bothClasses() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(280, 281));
  return names;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> SODIUM = {8195, 5425, 8196, 5426, 18343, 5427, 8863, 5428};
const std::vector<long> RUBIDIUM = {5429, 5430, 5431, 5432, 5433};

}  // namespace

TEST(SaltMix2P281, AppendsItsRecordsInOrder) {
  expectClassCounts(281, {7, 7, 7, 7, 8, 7, 7, 6, -1, 4, 4, 4, 4, 4});
  expectIds(p281Melts(), joined({SODIUM, {-1}, RUBIDIUM}));
  expectHoldsAll(p281Melts(), {"DPV", "DPV", "DPV", "DPV", "DPVQ", "DPV", "DPV", "DP", "-", "D", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p281Melts());
  expectNoSetsOf(p281Melts(), joined({SODIUM, RUBIDIUM}), {ST, TC});
  expectNoSetsOf(p281Melts(), RUBIDIUM, {RES, SIGMA, VIS, VP});
}

TEST(SaltMix2P281, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(281);
  const Mixtures own(281, 281);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// 62.5 mol % lies close to the eutectic at 36 mol % Na3AlF6 and carries
// that note with no melting point, the only record of the class with
// either; the note is set after the composition, which stays its own.
TEST(SaltMix2P281, TheMeltNearTheEutecticCarriesItsNote) {
  for (long i = 0; i < p281Melts().count(); ++i) {
    const Material& m = p281Melts().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getOtherNames())) << i;
    EXPECT_EQ(m.getUniqueID() == 8196 ? "close to the eutectic composition at 36 mol % CC(Na3AlF6)CC" : "",
              str(m.getMaterialNote()))
        << i;
  }
  expectAtomsPer100Mol(p281Melts(), {{8196, {{"Li", 187.5}, {"Al", 100}, {"F", 600}, {"Na", 112.5}}},
                                     {8863, {{"Li", 3 * 83.9}, {"Al", 100}, {"F", 600}, {"Na", 3 * 16.1}}},
                                     {5431, {{"Li", 120}, {"Al", 100}, {"F", 600}, {"Rb", 180}}}});
}

// The vapour pressure of 72 mol % is the 1981 compilation's (990).
TEST(SaltMix2P281, NotesSourcesAndVersions) {
  expectNotedSets(p281Melts(), RHO, {8195, 8196, 18343, 8863});
  expectNotedSets(p281Melts(), RES, {5425, 18343, 8863});
  expectNotedSets(p281Melts(), VIS, {8195, 5425, 8196, 5426, 18343, 5427});
  expectNotedSets(p281Melts(), VP, {});
  expectMeasuredOn(p281Melts(), {});
  expectExpansionFromDensity(p281Melts(), {8195, 5425, 8196, 5426, 18343, 5427, 8863, 5428, 5429, 5430, 5431, 5432,
                                           5433});
  expectVersionsAndSources(p281Melts(), {{"878", 75}, {"990", 1}}, {{"1988", 75}, {"1981", 1}});
  expectLiquidIdentifiers(p281Melts());
}

TEST(SaltMix2P281, EachSetKeepsItsOwnRange) {
  expectOneRange(p281Melts(), SODIUM, RES, 1180, 1370);
  expectOneRange(p281Melts(), SODIUM, SIGMA, 1180, 1370);
  expectOneRange(p281Melts(), {18343}, VP, 1200, 1470);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p281Melts(), SODIUM, p, 1230, 1320);
    expectOneRange(p281Melts(), {5429}, p, 1143, 1270);
    expectOneRange(p281Melts(), {5430, 5431, 5432, 5433}, p, 1080, 1270);
  }
  expectRanges(p281Melts(), {{8195, VIS, 1203, 1362}, {18343, VIS, 1190, 1383}, {8863, VIS, 1180, 1400}});
}

// Rubidium cryolite makes the heavier melts: 2.506 g/cm3 for 20 mol %
// Li3AlF6 at 1143 K against 2.026 for 90 Li3AlF6 - 10 Na3AlF6 at 1230 K.
TEST(SaltMix2P281, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p281Melts(), {{5429, RHO, LIQUID, 1143, 2.5056278, 1e-7},
                                   {5428, RHO, LIQUID, 1230, 2.0264, 1e-6},
                                   {5427, SIGMA, LIQUID, 1300, 353.448, 1e-5},
                                   {18343, VP, LIQUID, 1300, 11.2315, 1e-5}});
}

// The estimated densities lie on the lines between the measured ones: 55
// between 50 (the class before) and 60, 62.5 between 60 and 70, 72 between
// 70 and 80, 83.9 between 80 and 90 mol %; the pairs of 60, 72 and
// 83.9 mol % between those beside them (w = 2/3, 0.2, 0.39).
TEST(SaltMix2P281, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p281Melts(), RHO, {{8196, 5425, 5426, 62.5, 60, 70},
                                             {18343, 5426, 5427, 72, 70, 80},
                                             {8863, 5427, 5428, 83.9, 80, 90}});
  expectArrheniusBetween(p281Melts(), RES,
                         {{5425, 8195, 8196, 2.0 / 3}, {18343, 5426, 5427, 0.2}, {8863, 5427, 5428, 0.39}});
  if (bothClasses().size() < 2) return;
  const Mixtures both(bothClasses(), 71);
  expectInterpolatedLines(both, RHO, {{8195, 5424, 5425, 55, 50, 60}});
}

// Lithium cryolite lightens the sodium and the rubidium cryolite melts.
TEST(SaltMix2P281, TheMeltsRunWithLithiumCryolite) {
  expectRunsAlong(p281Melts(), {5425, 5426, 5427, 5428}, RHO, 1300, -1);
  expectRunsAlong(p281Melts(), RUBIDIUM, RHO, 1200, -1);
  expectRunsAlongFromTheClassBefore(281, {5423, 5424, 5425}, RHO, 1300, -1);
}

// The correlations' own expansion, dL/L to eight decimals (quartics for
// 60 mol % Li3AlF6 - Na3AlF6 and 30 to 60 mol % Li3AlF6 - Rb3AlF6, whose
// coefficients are not their derivatives); that of 72 mol % worked from
// its estimated density at six points, to nine.
TEST(SaltMix2P281, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p281Melts(), {8195, 8196, 5426, 18343, 5427, 8863, 5428, 5429},
                          {5425, 5430, 5431, 5432, 5433});
  expectExpansionWithinItsBounds(p281Melts());
  expectDensityRule(p281Melts(), {18343}, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p281Melts(), p, 8, {{18343, 9}});
  expectDecimals(p281Melts(), RHO, 6, {{8195, 8}, {8196, 8}, {8863, 8}, {18343, 9}});
  expectDecimals(p281Melts(), VP, 9);
}
