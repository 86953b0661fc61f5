// zDefine2SaltMixP254: the lithium chloride - magnesium chloride melts from
// 77.1 to 95.3 mol % LiCl, going on with the group of the class before; the
// class after opens its own with a separator.  Its table of counts, the
// group across the classes' bound, notes and sources, ranges, values
// worked from the quoted texts, the way the melts run with lithium chloride
// and the expansion derived from each density, the quartic of 94.3 mol %
// the correlations' own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P252_Support.h"

using namespace SaltMix2P252Test;

namespace {

const Mixtures& p254() {
  static const Mixtures m(254, 254, 23);
  return m;
}

const std::vector<long> MAGNESIUM = {8839, 8069, 8840, 5251, 6538, 8070, 8071, 8841, 5252, 8842};
const std::vector<long> CUBIC = {8839, 8069, 8840, 5251, 6538, 8070, 8071, 8841};

}  // namespace

TEST(SaltMix2P254, AppendsItsRecordsInOrder) {
  expectClassCounts(254, {8, 7, 8, 8, 8, 8, 8, 8, 8, 4});
  expectIds(p254(), MAGNESIUM);
  expectHoldsAll(p254(), {"DPVS", "DPS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "PVS"});
  expectNoSetsOf(p254(), MAGNESIUM, {VP, TC});
  expectNoSetsOf(p254(), {8842}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p254(), {8069}, {VIS});
  expectLiquidIdentifiers(p254());
}

// The group goes on from the class before with no separator between, and
// the class ends with a melt.
TEST(SaltMix2P254, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(254);
  EXPECT_FALSE(isSeparator(p254().record(p254().count() - 1)));
  expectSeparatorsBetweenGroups(p254());
}

// The estimates from the neighbouring melts, property by property; no set
// was measured on another melt and no melt carries a melting point.
TEST(SaltMix2P254, NotesAndSources) {
  expectNotedSets(p254(), RHO, {8839, 8069, 8840, 6538, 8070, 8071, 8841});
  expectNotedSets(p254(), RES, {8839, 8840, 5251, 6538, 8841, 5252});
  expectNotedSets(p254(), VIS, {5251, 6538, 5252});
  expectNotedSets(p254(), ST, {8839, 8069, 8840, 8070, 8071, 8841, 5252, 8842});
  const std::vector<long> dense = joined({CUBIC, {5252}});
  expectExpansionFromDensity(p254(), {dense.begin(), dense.end()});
  expectMeasuredOn(p254(), {});
  expectEutectics(p254(), {});
  expectVersionsAndSources(p254(), {{"878", 75}}, {{"1988", 75}});
}

TEST(SaltMix2P254, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p254(), MAGNESIUM, p, 910, 1130);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p254(), {8839, 8069, 8840}, p, 1020, 1080);
    expectOneRange(p254(), {6538, 8070, 8071, 8841}, p, 1030, 1080);
    expectRanges(p254(), {{5251, p, 980, 1080}, {5252, p, 1030, 1120}});
  }
  expectRanges(p254(), {{8069, ST, 982, 1038.16}, {5252, ST, 919, 1053.16}, {8842, ST, 916, 1055},
                        {8841, VIS, 920, 1010}, {5252, VIS, 926, 1004}, {8842, VIS, 930, 1000}});
}

// The quartic of 94.3 mol % is about 4e-10 at its reference temperature,
// and its coefficient, apart from the quartic's derivative, gives the
// values the correlations print at both ends.
TEST(SaltMix2P254, ValuesWorkedFromTheTexts) {
  EXPECT_NEAR(4.35e-10, valueAt(p254().at(5252, DLL, LIQUID), DLL, 1030), 1e-11);
  expectWorkedValues(p254(), {{5252, CTE, LIQUID, 1030, 1.98658e-4, 3e-6},
                              {5252, CTE, LIQUID, 1120, 2.13802e-4, 3e-6},
                              {5251, RHO, LIQUID, 1000, 1.53976, 1e-6},
                              {8842, SIGMA, LIQUID, 1000, 588.41187, 1e-6},
                              {8842, ST, LIQUID, 1000, 0.11493106, 1e-6}});
}

// Toward molten LiCl the melts grow lighter, conduct more and hold a higher
// surface tension; they flow more freely too, as at 960 K.  At 1000 K the
// correlations' viscosities of 82, 82.8 and 84 mol % (two of them their
// estimates) lie up to 0.2 % above that of 80.7 mol %, their lines crossing
// near 990 K: the source's own, kept as quoted.
TEST(SaltMix2P254, TheMeltsRunWithLithiumChloride) {
  expectRunsAlong(p254(), CUBIC, RHO, 1050, -1);
  expectRunsAlong(p254(), {8841, 5252}, RHO, 1050, -1);
  expectRunsAlong(p254(), MAGNESIUM, RES, 1000, -1);
  expectRunsAlong(p254(), MAGNESIUM, ST, 1000, 1);
  const std::vector<long> flowing = {8839, 8840, 5251, 6538, 8070, 8071, 8841, 5252, 8842};
  expectRunsAlong(p254(), flowing, VIS, 960, -1);
  expectRunsAlong(p254(), {8840, 5251, 6538, 8070}, VIS, 1000, 1);
  for (long uid : {5251, 6538, 8070}) {
    EXPECT_NEAR(valueAt(p254().at(8840, VIS, LIQUID), VIS, 1000), valueAt(p254().at(uid, VIS, LIQUID), VIS, 1000),
                2e-3 * valueAt(p254().at(8840, VIS, LIQUID), VIS, 1000))
        << uid;
  }
  expectPairFits(p254(), {});
}

// The expansion keeps to each density as the correlations derive theirs:
// a cubic dL/L but for 94.3 mol %, the mean coefficient printed to six
// decimals where the density is an estimate printed to eight.
TEST(SaltMix2P254, ExpansionFollowsEachDensity) {
  expectExpansionDerivedFromDensity(p254(), CUBIC, {5252});
  const std::map<long, int> estimates = {{8839, 8}, {8069, 8}, {8840, 8}, {8070, 8}, {8071, 8}, {8841, 8}};
  expectDecimals(p254(), RHO, 6, estimates);
  std::map<long, int> six;
  for (const auto& e : estimates) six[e.first] = 6;
  expectDecimals(p254(), MTE, 8, six);
  for (int p : {DLL, CTE, VIS, RES}) expectDecimals(p254(), p, 8);
  expectDecimals(p254(), ST, 6);
}
