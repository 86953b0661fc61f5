// zDefine2SaltMixP183: the potassium chloride - sodium chloride melts from
// 34.85 to 90 mol % KCl, closing that group, a separator and the first
// potassium chloride - sodium iodide melts; its table of counts, the group
// that runs on from the class before, names without formula markup, notes,
// sources and versions, the pair measured on a neighbouring melt, values
// worked from the texts, ranges, the expansion and the digits of its
// texts, and the way the melts conduct with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p183() {
  static const Mixtures m(183, 183, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> NACL = {4714, 6417, 4715, 4716, 6418, 4717, 6419};
const std::vector<long> NAI = {4728, 6420};
const std::vector<long> WITH_DENSITY = {4714, 6417, 4715, 4716, 6418, 4717, 6419, 4728, 6420};
// The melts with a quartic dL/L.
const std::vector<long> QUARTICS = {6417, 6418, 4717};

}  // namespace

TEST(SaltMix2P183, AppendsItsRecordsInOrder) {
  expectClassCounts(183, {8, 8, 8, 8, 8, 8, 8, -1, 7, 7});
  expectIds(p183(), joined({NACL, {-1}, NAI}));
  expectHoldsAll(p183(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "-", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p183());
  expectRisingFirstSalt(p183(), NACL);
  expectRisingFirstSalt(p183(), NAI);
  for (long uid : joined({NACL, NAI})) {
    EXPECT_EQ(std::string::npos, str(p183().byId(uid).getFullName()).find("CC(")) << uid;
  }
}

// No separator between the classes: the sodium chloride group goes on from
// the 27.06 mol % KCl melt of the class before, conducting less as KCl
// rises.
TEST(SaltMix2P183, TheGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(183, 4713);
  expectRunsAlong(Mixtures(182, 183), joined({{4713}, NACL}), SIGMA, 1100, -1);
}

TEST(SaltMix2P183, NotesSourcesAndVersions) {
  expectNotedSets(p183(), RHO, {6417, 6418, 6419});
  expectNotedSets(p183(), ST, {4714, 4717, 4728});
  expectNotedSets(p183(), VIS, {6417, 6418, 6419});
  expectNotedSets(p183(), RES, {6417, 6418, 6419, 4728, 6420});
  expectExpansionFromDensity(p183(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p183(), {{4715, ST, 50, true}, {4716, ST, 60, true}, {4717, RES, 79.6, true}});
  expectEutectics(p183(), {});
  expectVersionsAndSources(p183(), {{"878", 70}}, {{"1988", 70}});
}

TEST(SaltMix2P183, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p183(), {{4714, RHO, LIQUID, 990, 1.5818849, 1e-8},
                              {4714, RES, LIQUID, 1100, 3.4255402e-3, 1e-7},
                              {4714, VIS, LIQUID, 1100, 1.138586e-3, 1e-6}});
}

TEST(SaltMix2P183, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p183(), NAI, p, 930, 1070);
    expectRanges(p183(), {{6417, p, 990, 1170},
                          {4715, p, 945, 1170},
                          {4716, p, 960, 1170},
                          {6418, p, 1005, 1170},
                          {4717, p, 1005, 1200},
                          {6419, p, 1060, 1200}});
  }
  expectRanges(p183(), {{4714, RHO, 990, 1185},
                        {4714, ST, 990, 1170},
                        {4714, RES, 970, 1210},
                        {6417, SIGMA, 959, 1199},
                        {4715, RES, 940, 1180},
                        {4716, RES, 960, 1180},
                        {6418, SIGMA, 999, 1196},
                        {4717, RES, 1010, 1200},
                        {6419, SIGMA, 1035, 1195},
                        {4728, RES, 927, 1070},
                        {6420, SIGMA, 913, 1070},
                        {4714, VIS, 1000, 1170},
                        {6418, VIS, 1016, 1170},
                        {6419, VIS, 1041, 1170},
                        {4715, ST, 980, 1170},
                        {4717, ST, 996.7, 1170},
                        {6419, ST, 1030, 1170},
                        {4728, ST, 1091, 1198.16},
                        {6420, ST, 1170, 1220}});
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it; the quartics' coefficient the cubic's derivative;
// the mean coefficient to seven digits where the unique ID is in the
// 6000s, to nine for the others.
TEST(SaltMix2P183, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p183(), 1.5e-7, 1.2e-4);
  expectExpansionWithinComputedBounds(p183(), WITH_DENSITY, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  for (long uid : QUARTICS) degrees[uid] = 4;
  expectExpansionDegrees(p183(), degrees);
  expectMeanCoefficientDigits(p183(), {4714, 6417, 4715, 4716, 6418, 4717, 6419, 4728});
  expectDecimals(p183(), MTE, 8, {{6417, 6}, {6418, 6}, {6419, 6}, {6420, 6}});
  for (int p : {RHO, ST}) expectDecimals(p183(), p, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p183(), p, 8);
}

// KCl makes both groups lighter, and the sodium chloride melts more fluid
// and lower in surface tension (on from the class before).
TEST(SaltMix2P183, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p183(), NAI, RHO, 1000, -1);
  expectRunsAlong(Mixtures(182, 183), joined({{4713}, NACL}), RHO, 1100, -1);
  expectRunsAlong(p183(), NACL, VIS, 1100, -1);
  expectRunsAlong(Mixtures(182, 183), joined({{4713}, NACL}), ST, 1100, -1);
}
