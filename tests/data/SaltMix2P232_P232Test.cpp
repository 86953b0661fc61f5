// zDefine2SaltMixP232: the potassium metavanadate - vanadium pentoxide
// melts from 18 to 89 mol % KVO3, going on with the group the class before
// opens.  Its table of counts, the group across the classes' bound,
// compositions, notes, sources, ranges, values worked from the
// correlations' texts, the estimated sets between their neighbours, the
// expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P232_Support.h"

using namespace SaltMix2P232Test;

namespace {

const Mixtures& p232() {
  static const Mixtures m(232, 232, 11);
  return m;
}

// The melts in order of their KVO3 content; the unique IDs run in two
// series, interleaved.
const std::vector<long> METAVANADATE = {7945, 5115, 7946, 7947, 5116, 7948, 7949, 7950, 5117, 5118, 5119, 5120};
// Every melt but the first holds a density group.
const std::vector<long> DENSE = {5115, 7946, 7947, 5116, 7948, 7949, 7950, 5117, 5118, 5119, 5120};
// The densities estimated from the neighbouring melts, their mean
// coefficient printed to six decimals and the density to eight.
const std::vector<long> ESTIMATED = {7946, 7947, 7948, 7949, 7950};
// The melts with a resistivity and conductivity pair.
const std::vector<long> PAIRED = {7945, 5115, 7946, 7947, 5116, 7948, 7949, 7950};

std::map<long, int> each(const std::vector<long>& uids, int decimals) {
  std::map<long, int> m;
  for (long uid : uids) m[uid] = decimals;
  return m;
}

}  // namespace

TEST(SaltMix2P232, AppendsItsRecordsInOrder) {
  expectClassCounts(232, {4, 7, 7, 7, 7, 7, 7, 8, 5, 5, 5, 5});
  expectIds(p232(), METAVANADATE);
  expectHoldsAll(p232(), {"PVS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPVS", "DS", "DS", "DS", "DS"});
  expectSeparatorsBetweenGroups(p232());
  expectNoSetsOf(p232(), {7945}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p232(), {5117, 5118, 5119, 5120}, {RES, SIGMA, VIS});
  expectNoSetsOf(p232(), METAVANADATE, {TC, SH, TD, HCAP});
  expectEutectics(p232(), {});
}

// The class goes on with the 9.4 mol % melt of the class before, with no
// separator between; as KVO3 takes the place of V2O5 the melts grow
// lighter, conduct better and their surface tension rises.
TEST(SaltMix2P232, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(232);
  expectRunsAlong(p232(), DENSE, RHO, 1000, -1);
  expectRunsAlong(p232(), METAVANADATE, ST, 1000, 1);
  for (double T : {1000.0, 1250.0}) {
    expectRunsAlong(p232(), PAIRED, SIGMA, T, 1);
    expectRunsAlongFromTheClassBefore(232, {7944, 7945, 5115}, SIGMA, T, 1);
  }
}

// The names carry the formula markup around the pair; the compositions
// are those the names and their atoms give (V = x + 2y, O = 3x + 5y, the
// sums in double arithmetic).
TEST(SaltMix2P232, CompositionsFromTheAtoms) {
  EXPECT_EQ("CC(18 KVO3 - 82 V2O5)CC (mol %)", str(p232().record(0).getFullName()));
  EXPECT_EQ("CC(50 KVO3 - 50 V2O5)CC (mol %)", str(p232().record(7).getFullName()));
  for (long i = 0; i < p232().count(); ++i)
    EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K V O", str(p232().record(i).getElementFamily())) << i;
  expectComposedFrom(p232(), 7945, {{18, 18}, {22, 18 + 2 * 82}, {7, 3 * 18 + 5 * 82}});
  expectComposedFrom(p232(), 7946, {{18, 24.4}, {22, 24.4 + 2 * 75.6}, {7, 3 * 24.4 + 5 * 75.6}});
  expectComposedFrom(p232(), 5119, {{18, 80.6}, {22, 80.6 + 2 * 19.4}, {7, 3 * 80.6 + 5 * 19.4}});
}

// The estimated sets carry the estimate's note, the 19 and 36 mol % melts'
// pairs on it as their base note; every other set carries none (the pairs
// but the reciprocal remark), and every set is the 1988 correlations'
// (878).
TEST(SaltMix2P232, NotesSourcesAndVersions) {
  expectNotedSets(p232(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p232(), ST, {7945, 7946, 7947, 7948, 7949, 7950});
  expectNotedSets(p232(), RES, {5115, 5116});
  expectNotedSets(p232(), VIS, {});
  EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p232().at(5116, RES, LIQUID).getNote()));
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p232().at(7945, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p232(), {DENSE.begin(), DENSE.end()});
  expectMeasuredOn(p232(), {});
  expectVersionsAndSources(p232(), {{"878", 74}}, {{"1988", 74}});
  expectLiquidIdentifiers(p232());
}

// Each set keeps its own range; the upper bounds 1178.16, 1253.16 and
// 1263.16 K stand as written.
TEST(SaltMix2P232, EachSetKeepsItsOwnRange) {
  expectRanges(p232(),
               {{7945, RES, 1000, 1250},  {7945, SIGMA, 1000, 1250}, {7945, VIS, 910, 1250},   {7945, ST, 950, 1275},
                {5115, RHO, 950, 1275},   {5115, RES, 986, 1250},    {7946, CTE, 950, 1150},   {7946, SIGMA, 910, 1250},
                {7946, ST, 950, 1236},    {7947, RES, 835, 1250},    {7947, ST, 950, 1178.16}, {5116, ST, 950, 1150},
                {7948, ST, 920, 1179},    {7949, ST, 891, 1207},     {7950, VIS, 910, 1250},   {7950, ST, 855, 1242},
                {5117, MTE, 895, 1250},   {5117, ST, 843, 1253.16},  {5118, DLL, 850, 1275},   {5119, RHO, 740, 1260},
                {5119, ST, 738, 1263.16}, {5120, ST, 750, 1250}});
  for (long uid : DENSE) {
    const double x0 = low(p232().at(uid, RHO, LIQUID));
    EXPECT_EQ(x0, p232().at(uid, DLL, LIQUID).getRefTemperatureK()) << uid;
    EXPECT_EQ(x0, p232().at(uid, MTE, LIQUID).getRefTemperatureK()) << uid;
    for (int p : {RHO, CTE, ST}) EXPECT_EQ(0.0, p232().at(uid, p, LIQUID).getRefTemperatureK()) << uid << ", " << p;
  }
  for (long uid : PAIRED)
    for (int p : {RES, SIGMA}) EXPECT_EQ(0.0, p232().at(uid, p, LIQUID).getRefTemperatureK()) << uid << ", " << p;
}

// The correlations' own texts: the 18 mol % melt's resistivity and
// conductivity one text (0.0323375 ohm-m at 1100 K), its viscosity
// 44.2934 mPa s at 1000 K and surface tension 0.0893295 N/m at 1100 K; the
// 19 mol % melt's density 2.403 g/cm3 at 1100 K, surface tension 0.0908
// N/m at 1000 K and estimated resistivity 0.0313435 ohm-m at 1100 K; the
// 24.4 mol % melt's estimated density 2.426141 g/cm3 at 1000 K.
TEST(SaltMix2P232, ValuesWorkedFromTheTexts) {
  for (long uid : PAIRED)
    EXPECT_EQ(str(p232().at(uid, RES, LIQUID).getEquation(0)), str(p232().at(uid, SIGMA, LIQUID).getEquation(0)))
        << uid;
  expectWorkedValues(p232(), {{7945, RES, LIQUID, 1100, 0.0323375, 1e-5},
                              {7945, SIGMA, LIQUID, 1100, 1 / 0.0323375, 1e-5},
                              {7945, VIS, LIQUID, 1000, 44.2934e-3, 1e-5},
                              {7945, ST, LIQUID, 1100, 0.0893295, 1e-6},
                              {5115, RHO, LIQUID, 1100, 2.403, 1e-6},
                              {5115, ST, LIQUID, 1000, 0.0908, 1e-6},
                              {5115, RES, LIQUID, 1100, 0.0313435, 1e-5},
                              {7946, RHO, LIQUID, 1000, 2.426141, 1e-6}});
}

// The estimated sets lie on the lines interpolated in mol % between the
// measured melts on either side: the correlations' density at 24.4 mol %
// between 19 and 36 mol % (which fixes the line at 36), their pair at 19
// mol % between 18 and 24.4 (which fixes the line at 24.4); those
// supplied here as they do.
TEST(SaltMix2P232, EstimatedSetsLieBetweenTheirNeighbours) {
  expectInterpolatedDensities(p232(), {{7946, 5115, 5116, 24.4, 19, 36},
                                       {7947, 5115, 5116, 32.2, 19, 36},
                                       {7948, 5116, 5117, 40.4, 36, 51.7},
                                       {7949, 5116, 5117, 44.6, 36, 51.7},
                                       {7950, 5116, 5117, 50, 36, 51.7}});
  expectInterpolatedLines(p232(), RES, {{5115, 7945, 7946, 19, 18, 24.4}, {5116, 7947, 7948, 36, 32.2, 40.4}});
  expectInterpolatedLines(p232(), ST,
                          {{7946, 5115, 5116, 24.4, 19, 36},
                           {7947, 5115, 5116, 32.2, 19, 36},
                           {7948, 5116, 5117, 40.4, 36, 51.7},
                           {7949, 5116, 5117, 44.6, 36, 51.7},
                           {7950, 5116, 5117, 50, 36, 51.7}});
}

// The expansion keeps to each density: dL/L a cubic within 2e-8 of the
// cube-root relation (the correlations' and those derived here), the mean
// coefficient within 5e-6 of dL/L / (T - x0), the coefficient the cubic's
// derivative; every pair and viscosity an Arrhenius line.
TEST(SaltMix2P232, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p232(), 2e-8, 5e-6);
  expectExpansionWithinComputedBounds(p232(), DENSE, 2e-8, 3e-8);
  expectCubicsAndQuartics(p232(), DENSE, {});
  expectPairFits(p232(), {});
  for (long uid : {7945, 7950})
    EXPECT_EQ((int)EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, (int)p232().at(uid, VIS, LIQUID).getEquationType())
        << uid;
  expectDecimals(p232(), RHO, 6, each(ESTIMATED, 8));
  expectDecimals(p232(), MTE, 8, each(ESTIMATED, 6));
  expectDecimals(p232(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p232(), p, 8);
}
