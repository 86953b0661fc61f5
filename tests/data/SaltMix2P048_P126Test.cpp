// zDefine2SaltMixP126: the last caesium chloride - lanthanum chloride melts,
// a separator and the first caesium chloride - lithium chloride melts, every
// set the compilation's; its table of counts, the group that runs on from
// the class before, notes and sources, values worked from the texts,
// ranges, the expansion (quartic dL/L at 20 and 25 mol % CsCl with LiCl)
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p126() {
  static const Mixtures m(126, 126, 91);
  return m;
}

// Each group in order of its CsCl content.
const std::vector<long> LACL3 = {4367, 4368, 7317, 4369, 7318};
const std::vector<long> LICL = {4370, 4371, 7319, 8754, 4372};
const std::vector<long> WITH_DENSITY = {4367, 4368, 7317, 4369, 4370, 4371, 7319, 8754, 4372};

}  // namespace

TEST(SaltMix2P126, AppendsItsRecordsInOrder) {
  expectClassCounts(126, {8, 8, 8, 8, 4, -1, 8, 8, 8, 8, 8});
  expectIds(p126(), joined({LACL3, {-1}, LICL}));
  expectHoldsAll(p126(), {"DPVS", "DPVS", "DPVS", "DPVS", "PVS", "-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p126());
}

// The lanthanum chloride group of the class before ends here, without a
// separator between the classes.
TEST(SaltMix2P126, TheLanthanumChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(125, 126);
  const long first = both.count() - p126().count();
  EXPECT_EQ(7316, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {7316, 4367, 4368}, RHO, 1100, -1);
}

TEST(SaltMix2P126, NotesSourcesAndVersions) {
  expectNotedSets(p126(), RHO, {7317, 7319, 8754});
  expectNotedSets(p126(), ST, {7317, 7318, 7319, 8754});
  expectNotedSets(p126(), VIS, {7317, 7318, 4370, 4371, 7319});
  expectNotedSets(p126(), RES, {4367, 4368, 4369, 4370, 4371, 8754, 4372});
  expectExpansionFromDensity(p126(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p126(), {});
  expectEutectics(p126(), {});
  expectVersionsAndSources(p126(), {{"878", 76}}, {{"1988", 76}});
}

TEST(SaltMix2P126, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p126(), {{4367, RHO, LIQUID, 1100, 2.7455, 1e-9},
                              {4368, SIGMA, LIQUID, 1150, 96.8, 1e-3},
                              {7318, ST, LIQUID, 1100, 0.077599106, 1e-6},
                              {4369, VIS, LIQUID, 1100, 0.39e-3, 3e-3},
                              {4370, SIGMA, LIQUID, 950, 566.2, 1e-3},
                              {8754, RHO, LIQUID, 1000, 1.9267421, 1e-6},
                              {4372, VIS, LIQUID, 1000, 0.971e-3, 1e-3}});
}

TEST(SaltMix2P126, EachSetKeepsItsOwnRange) {
  expectOneRange(p126(), LACL3, SIGMA, 1080, 1220);
  expectOneRange(p126(), LICL, RHO, 880, 1070);
  expectRanges(p126(), {{4367, RHO, 1060, 1180},
                        {4367, VIS, 1060, 1170},
                        {7317, ST, 1037, 1160},
                        {4369, MTE, 1020, 1160},
                        {7318, VIS, 1035, 1136},
                        {7318, ST, 1001, 1143.16},
                        {4370, SIGMA, 885, 1065},
                        {4371, RES, 838, 1019},
                        {8754, SIGMA, 780, 1024},
                        {4372, SIGMA, 730, 1038.16},
                        {4372, VIS, 840, 1050}});
}

TEST(SaltMix2P126, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p126(), {7319, 8754});
  expectExpansionWithinComputedBounds(p126(), WITH_DENSITY);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  degrees[7319] = degrees[8754] = 4;
  expectExpansionDegrees(p126(), degrees);
  expectCoefficientNearDerivative(p126(), {7319, 8754}, 2e-8);
  expectMeanCoefficientDigits(p126(), WITH_DENSITY);
}

// CsCl lowers the density and the surface tension of the lanthanum chloride
// melts; it makes molten LiCl denser, lowers its surface tension, its
// conductance and its viscosity.
TEST(SaltMix2P126, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p126(), {4367, 4368, 7317, 4369}, RHO, 1100, -1);
  expectRunsAlong(p126(), LACL3, ST, 1100, -1);
  expectRunsAlong(p126(), LICL, RHO, 1000, 1);
  expectRunsAlong(p126(), LICL, ST, 1000, -1);
  expectRunsAlong(p126(), LICL, SIGMA, 1000, -1);
  expectRunsAlong(p126(), LICL, VIS, 1000, -1);
}
