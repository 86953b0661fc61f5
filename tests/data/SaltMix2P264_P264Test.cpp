// zDefine2SaltMixP264: the lithium fluoride - sodium fluoride melts from 62
// to 90 mol % LiF, going on with the group the class before opens; after a
// separator, the lithium fluoride - cryolite melts from 20 to 60 mol % LiF,
// a group the class after goes on with.  Its table of counts, the groups
// across both bounds and its separator, notes, sources and versions, the
// one name printed from a format, the atoms, ranges, values worked from
// the quoted texts, the way the melts run with lithium fluoride, the
// estimates between their neighbours and the expansion of each density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P264_Support.h"

using namespace p264;

namespace {

const Mixtures& p264run() {
  static const Mixtures m(264, 264, 23);
  return m;
}

const std::vector<long> SODIUM = {8120, 5305, 5306, 18299, 5307};
const std::vector<long> CRYOLITE = {5308, 8121, 5309, 8122, 18376, 8855, 8123, 5310};
constexpr long REVISED = 18376;
constexpr long JOINED = 18299;

}  // namespace

TEST(SaltMix2P264, AppendsItsRecordsInOrder) {
  expectClassCounts(264, {6, 6, 6, 6, 6, -1, 6, 6, 6, 6, 7, 7, 7, 7});
  expectIds(p264run(), joined({SODIUM, {-1}, CRYOLITE}));
  expectHoldsAll(p264run(), {"DP", "DP", "DP", "DP", "DP", "-", "DP", "DP", "DP", "DP", "DPQ", "DPV", "DPV", "DPV"});
  expectNoSetsOf(p264run(), joined({SODIUM, CRYOLITE}), {ST, TC});
  expectNoSetsOf(p264run(), joined({SODIUM, {5308, 8121, 5309, 8122, REVISED}}), {VIS});
  expectNoSetsOf(p264run(), joined({SODIUM, {5308, 8121, 5309, 8122, 8855, 8123, 5310}}), {VP});
}

// The sodium fluoride melts go on from the class before's last (60 mol %
// LiF) with no separator; the cryolite melts run on into the class after.
// The one separator names both groups' salts and elements (the class
// before's two around its lone lithium sulfide eutectic name the groups
// beside them, not the eutectic's Li2S).
TEST(SaltMix2P264, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(264);
  if (DataTest::isRegistered(classNames(263, 263)[0])) expectGroupRunsOnFrom(264, 5304, {5, 7});
  expectEndsWithTheGroupAfter(264);
  expectSeparatorsBetweenGroups(p264run());
  expectSeparatorNaming(p264run().record(5), {"LiF", "NaF", "Na3AlF6", " Li ", " F ", " Na ", " Al "});
}

// The estimates from the neighbouring melts: the densities of 62 and 85
// mol % with sodium fluoride and of 25 to 56.2 mol % with cryolite; the
// pairs of 80 and 90 mol % with NaF and of 20, 40, 47.4, 53.9 and 60 mol %
// with cryolite; two of the three viscosities.  The expansion of 85 mol %
// joins the estimate to its own note, that of 47.4 mol % (the later
// revision, 990 throughout) the other way round.  The vapour pressure
// alone cites the 1981 compilation.
TEST(SaltMix2P264, NotesSourcesAndVersions) {
  expectNotedSets(p264run(), RHO, {8120, JOINED, 8121, 8122, REVISED, 8855, 8123});
  expectNotedSets(p264run(), RES, {5306, 5307, 5308, 5309, REVISED, 8855, 5310});
  expectNotedSets(p264run(), VIS, {8123, 5310});
  expectNotedSets(p264run(), VP, {}, {REVISED});
  EXPECT_EQ("boiling point technique", str(p264run().at(REVISED, VP, LIQUID).getNote()));
  std::vector<long> plain;
  for (long uid : joined({SODIUM, CRYOLITE}))
    if (uid != JOINED && uid != REVISED) plain.push_back(uid);
  expectExpansionFromDensity(p264run(), {plain.begin(), plain.end()});
  const std::string calculated = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  const std::string estimate = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
  for (int p : {DLL, MTE, CTE}) {
    EXPECT_EQ(estimate + ", " + calculated, str(p264run().at(JOINED, p, LIQUID).getNote())) << p;
    EXPECT_EQ(calculated + ", " + estimate, str(p264run().at(REVISED, p, LIQUID).getNote())) << p;
  }
  DataTest::forEachDataSet(p264run().byId(REVISED), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << p;
  });
  expectMeasuredOn(p264run(), {});
  expectVersionsAndSources(p264run(), {{"878", 75}, {"990", 7}}, {{"1988", 81}, {"1981", 1}});
  expectLiquidIdentifiers(p264run());
}

// The later revision prints its name from a format with one decimal each,
// the markup around the cryolite formula alone; the other cryolite names
// wrap the whole pair, the sodium fluoride names carry none.  Each melt's
// atoms are the two salts' (three elements with NaF, four with cryolite).
TEST(SaltMix2P264, NamesAndAtoms) {
  EXPECT_EQ("47.4 LiF - 52.6 CC(Na3AlF6)CC (mol %)", str(p264run().byId(REVISED).getFullName()));
  for (long uid : SODIUM) EXPECT_EQ(std::string::npos, str(p264run().byId(uid).getFullName()).find("CC(")) << uid;
  for (long uid : CRYOLITE) {
    if (uid == REVISED) continue;
    const std::string name = str(p264run().byId(uid).getFullName());
    EXPECT_EQ(0u, name.find("CC(")) << name;
    EXPECT_NE(std::string::npos, name.find(" Na3AlF6)CC (mol %)")) << name;
  }
  expectAtomsPer100Mol(p264run(), {{8120, {{"Li", 62}, {"F", 100}, {"Na", 38}}},
                                   {5307, {{"Li", 90}, {"F", 100}, {"Na", 10}}},
                                   {5308, {{"Li", 20}, {"F", 500}, {"Na", 240}, {"Al", 80}}},
                                   {8122, {{"Li", 42.8}, {"F", 386}, {"Na", 171.6}, {"Al", 57.2}}},
                                   {REVISED, {{"Li", 47.4}, {"F", 363}, {"Na", 157.8}, {"Al", 52.6}}},
                                   {8123, {{"Li", 56.2}, {"F", 319}, {"Na", 131.4}, {"Al", 43.8}}}});
  for (long i = 0; i < p264run().count(); ++i) {
    const Material& m = p264run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// Each set keeps its own range.
TEST(SaltMix2P264, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p264run(), SODIUM, p, 1130, 1320);
    expectOneRange(p264run(), CRYOLITE, p, 1220, 1320);
  }
  expectOneRange(p264run(), {8121}, RES, 1280, 1370);
  expectOneRange(p264run(), {8122, REVISED, 8855, 8123}, RES, 1220, 1370);
  expectOneRange(p264run(), {8855, 8123, 5310}, VIS, 1180, 1320);
  expectRanges(p264run(), {{8120, RES, 1030, 1340}, {5305, SIGMA, 1020, 1340}, {5306, RES, 1060, 1340},
                           {JOINED, RES, 1060, 1340}, {5307, SIGMA, 1090, 1340}, {5308, RES, 1278, 1370},
                           {5309, SIGMA, 1229, 1370}, {5310, RES, 1184, 1352}, {REVISED, VP, 1280, 1460}});
}

// Worked from the quoted texts: 62 mol % LiF conducts 7.03 S/cm at
// 1300 K; the 47.4 mol % cryolite melt's vapour pressure rises from 3.4 to
// 34 mm Hg over its range; 53.9 mol % flows at 1.42 mPa s at 1250 K.
TEST(SaltMix2P264, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p264run(), {{8120, RES, LIQUID, 1300, 1.4232508e-3, 1e-6},
                                 {8120, SIGMA, LIQUID, 1300, 702.61685, 1e-6},
                                 {REVISED, VP, LIQUID, 1280, 3.3640469, 1e-6},
                                 {REVISED, VP, LIQUID, 1460, 34.046530, 1e-6},
                                 {8855, VIS, LIQUID, 1250, 1.4155585e-3, 1e-6},
                                 {5310, VIS, LIQUID, 1180, 2.0009757e-3, 1e-6},
                                 {5308, DLL, LIQUID, 1320, 1.3614379e-2, 1e-6},
                                 {JOINED, DLL, LIQUID, 1320, 1.8293102e-2, 1e-6},
                                 {REVISED, RHO, LIQUID, 1300, 2.0434979, 1e-7}});
}

// Both groups grow lighter and conduct more as lithium fluoride takes the
// place of the heavier salt, the sodium fluoride melts on from the class
// before's.
TEST(SaltMix2P264, TheMeltsRunWithLithiumFluoride) {
  expectRunsAlong(p264run(), SODIUM, RHO, 1300, -1);
  expectRunsAlong(p264run(), SODIUM, SIGMA, 1300, 1);
  expectRunsAlong(p264run(), CRYOLITE, RHO, 1300, -1);
  expectRunsAlong(p264run(), CRYOLITE, SIGMA, 1300, 1);
  expectRunsAlongFromTheClassBefore(264, {5303, 5304, 8120, 5305}, RHO, 1300, -1);
  expectRunsAlongFromTheClassBefore(264, {5303, 5304, 8120, 5305}, SIGMA, 1300, 1);
  expectPairFits(p264run(), {});
}

// The correlations' estimated densities are the lines interpolated in
// mol % between the melts beside them (62 mol % with NaF from the class
// before's 60 mol %); the supplied pairs lie on lines in mol % through the
// correlations' own (with cryolite one up to 47.4 mol %, another on
// towards the class after's 66.7 mol %), so an estimated pair lies between
// its neighbours.
TEST(SaltMix2P264, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p264run(), RHO, {{JOINED, 5306, 5307, 85, 80, 90}, {8121, 5308, 5309, 25, 20, 40},
                                           {8122, 5309, 5310, 42.8, 40, 60}, {REVISED, 5309, 5310, 47.4, 40, 60},
                                           {8855, 5309, 5310, 53.9, 40, 60}, {8123, 5309, 5310, 56.2, 40, 60}});
  if (DataTest::isRegistered(classNames(263, 263)[0]))
    expectInterpolatedLines(Mixtures(263, 264), RHO, {{8120, 5304, 5305, 62, 60, 70}});
  expectArrheniusAlongMolPercent(p264run(), SIGMA, {{8120, 62}, {5305, 70}, {5306, 80}, {JOINED, 85}, {5307, 90}}, 1300);
  expectArrheniusAlongMolPercent(p264run(), SIGMA,
                                 {{5308, 20}, {8121, 25}, {5309, 40}, {8122, 42.8}, {REVISED, 47.4}}, 1300);
  expectArrheniusAlongMolPercent(p264run(), SIGMA, {{REVISED, 47.4}, {8855, 53.9}, {8123, 56.2}, {5310, 60}}, 1300);
  for (double T : {1230.0, 1300.0, 1370.0})
    expectBetweenNeighbours(p264run(), SIGMA, T, {{5309, 8121, 8122, 40, 25, 42.8}, {8855, REVISED, 8123, 53.9, 47.4, 56.2}});
  expectBetweenNeighbours(p264run(), SIGMA, 1300, {{5306, 5305, JOINED, 80, 70, 85}});
}

// The correlations' expansion of 62 mol % comes out of its density line
// sampled every 20 K, as does that derived here for 70, 80 and 90 mol %;
// the cryolite melts' every 10 K over their shorter range.  The quartic
// dL/L of 20 mol % (quoted) follows its density line with the exponent
// 0.333333 to within 1e-9, its printed coefficient within 1e-5 of the
// quartic's slope; the expansion of 85 and 47.4 mol % (quoted) keeps to
// the correlations' invariants.
TEST(SaltMix2P264, ExpansionFollowsEachDensity) {
  std::vector<long> cubic;
  for (long uid : joined({SODIUM, CRYOLITE}))
    if (uid != 5308) cubic.push_back(uid);
  expectCubicsAndQuartics(p264run(), cubic, {5308});
  expectExpansionSampledEvery(p264run(), {8120, 5305, 5306, 5307}, 20);
  expectExpansionSampledEvery(p264run(), {8121, 5309, 8122, 8855, 8123, 5310}, 10);
  expectExpansionKeepsItsInvariants(p264run(), {JOINED, REVISED}, 5e-8, 2.5e-5);
  const BlockOfData& rho = p264run().at(5308, RHO, LIQUID);
  const BlockOfData& dll = p264run().at(5308, DLL, LIQUID);
  const BlockOfData& mte = p264run().at(5308, MTE, LIQUID);
  for (int k = 1; k <= 50; ++k) {
    const double T = 1220 + 100.0 * k / 50;
    const double expansion = std::pow(valueAt(rho, RHO, 1220) / valueAt(rho, RHO, T), 0.333333) - 1;
    EXPECT_NEAR(expansion, valueAt(dll, DLL, T), 1e-9) << T << " K";
    EXPECT_NEAR(expansion / (T - 1220), valueAt(mte, MTE, T), 2.5e-5 * valueAt(mte, MTE, T)) << T << " K";
  }
  const double slope = valueAt(p264run().at(5308, CTE, LIQUID), CTE, 1270);
  expectCoefficientNearDerivative(p264run(), {5308}, 1e-5 * slope);
  expectDecimals(p264run(), RHO, 8, {{5305, 6}, {5306, 6}, {5307, 6}, {5308, 6}, {5309, 6}, {5310, 6}, {JOINED, 9}, {REVISED, 9}});
  for (int p : {DLL, MTE, CTE}) expectDecimals(p264run(), p, 8, {{JOINED, 9}, {REVISED, 9}});
  expectDecimals(p264run(), RES, 8, {{REVISED, 9}});
  expectDecimals(p264run(), VIS, 8);
  expectDecimals(p264run(), VP, 9);
}
