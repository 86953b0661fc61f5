// zDefine2SaltMixP187: the potassium chloride - lead(II) chloride melts
// from 40 to 70 mol % KCl inside their group; its table of counts, the
// group that runs on from the class before, notes, sources and versions,
// the sets measured on neighbouring melts, values worked from the texts,
// ranges, the expansion and the digits of its texts, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p187() {
  static const Mixtures m(187, 187, 91);
  return m;
}

// In order of their KCl content.
const std::vector<long> PBCL2 = {7804, 8793, 8794, 7805, 8795, 4756, 8796, 7806, 6424, 8797, 6426, 7807};
// The melt whose density is the compilation's, and the melts with a
// density.
constexpr long COMPILATIONS_DENSITY = 7804;
const std::vector<long> WITH_DENSITY = {7804, 8793, 8794, 7805, 8795, 4756};

}  // namespace

TEST(SaltMix2P187, AppendsItsRecordsInOrder) {
  expectClassCounts(187, {8, 8, 8, 8, 8, 8, 4, 4, 4, 4, 4, 3});
  expectIds(p187(), PBCL2);
  expectHoldsAll(p187(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "PVS", "PVS", "PVS", "PVS", "PVS", "PV"});
  expectRisingFirstSalt(p187(), PBCL2);
}

// No separator between the classes: the group goes on from the 36.2 mol %
// KCl melt of the class before.
TEST(SaltMix2P187, TheGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(187, 4755);
  EXPECT_FALSE(isSeparator(p187().record(0)));
}

TEST(SaltMix2P187, NotesSourcesAndVersions) {
  expectNotedSets(p187(), RHO, {7804, 8793, 8794, 7805, 8795});
  expectNotedSets(p187(), RES, {8793, 8794, 8795, 4756, 8796, 6424, 8797, 6426});
  expectNotedSets(p187(), VIS, {7804, 4756, 7806, 6424, 6426, 7807});
  expectNotedSets(p187(), ST, {7804, 8793, 8794, 7805, 8795, 8796, 7806, 8797});
  expectExpansionFromDensity(p187(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p187(), {{7805, VIS, 50.3, true}, {4756, ST, 51.15, true}});
  expectEutectics(p187(), {});
  expectVersionsAndSources(p187(), {{"878", 71}}, {{"1988", 71}});
}

// A pair without a base note: the resistivity says only that it is the
// reciprocal, the conductivity carries no note.
TEST(SaltMix2P187, PairsWithoutABaseNote) { expectPairsWithoutABaseNote(p187(), {7804, 7805, 7806, 7807}); }

TEST(SaltMix2P187, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p187(), {{7804, RHO, LIQUID, 860, 3.6544561, 1e-8},
                              {7804, SIGMA, LIQUID, 900, 161.845419, 1e-6},
                              {7804, VIS, LIQUID, 900, 1.897115e-3, 1e-6},
                              {7804, ST, LIQUID, 800, 0.11423292, 1e-7}});
}

TEST(SaltMix2P187, EachSetKeepsItsOwnRange) {
  expectOneRange(p187(), {7806, 6424, 8797, 6426, 7807}, RES, 780, 980);
  expectOneRange(p187(), {7804, 8793, 8794, 7805, 8795, 4756, 8796, 7806, 6424, 8797}, VIS, 880, 970);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p187(), {7804, 8793, 8794, 7805, 8795}, p, 860, 950);
    expectRanges(p187(), {{4756, p, 770, 950}});
  }
  expectRanges(p187(), {{7804, RES, 700, 940},
                        {8795, SIGMA, 745, 963.16},
                        {4756, RES, 752, 967},
                        {6426, VIS, 891, 970},
                        {7807, VIS, 903, 970},
                        {7804, ST, 774, 839},
                        {4756, ST, 765, 825},
                        {6426, ST, 870, 895}});
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it, to seven digits.
TEST(SaltMix2P187, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p187(), 1.5e-7, 1.2e-4);
  expectExpansionWithinComputedBounds(p187(), WITH_DENSITY, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p187(), degrees);
  expectMeanCoefficientDigits(p187(), WITH_DENSITY);
  expectDecimals(p187(), MTE, 6, {{4756, 8}});
  expectDecimals(p187(), RHO, 6, {{COMPILATIONS_DENSITY, 8}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p187(), p, 8);
  expectDecimals(p187(), ST, 6);
}

// KCl makes the melts better conducting at the top of the range (on from
// the class before's lines) and raises their surface tension toward
// molten KCl's.
TEST(SaltMix2P187, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p187(), {7806, 6424, 8797, 6426, 7807}, SIGMA, 900, -1);
  expectRunsAlong(p187(), {7804, 8793, 8794, 7805, 8795, 4756, 8796, 7806, 6424, 8797, 6426}, ST, 850, 1);
  expectRunsAlong(p187(), PBCL2, VIS, 950, 1);
}
