// zDefine2SaltMixP112: the cadmium nitrate - potassium nitrate melts from
// 21.3 to 42.9 mol % Cd(NO3)2, no separator; its table of counts, notes,
// the pairs measured on neighbouring melts, values worked from the texts,
// the ranges, the expansion over the narrowest ranges of the family, and
// the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p112() {
  static const Mixtures m(112, 112, 171);
  return m;
}

// In order of their Cd(NO3)2 content; all but the first have a density.
const std::vector<long> KNO3 = {7169, 4314, 7170, 7171, 4315, 7172, 6291, 4316, 7173, 4317, 7174};
const std::vector<long> WITH_DENSITY = {KNO3.begin() + 1, KNO3.end()};

}  // namespace

TEST(SaltMix2P112, AppendsItsRecordsInOrder) {
  expectClassCounts(112, {3, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p112(), KNO3);
  expectHoldsAll(p112(), {"PS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p112());
}

// The melts numbered from 7169 on have an estimated density and surface
// tension and a measured pair; of the others 6291 has an estimated
// density, 4315 an estimated pair and 4316 and 4317 estimated surface
// tensions with pairs measured on 35.2 and 40.4 mol %.
TEST(SaltMix2P112, NotesSourcesAndVersions) {
  expectNotedSets(p112(), RHO, {7170, 7171, 7172, 6291, 7173, 7174});
  expectExpansionFromDensity(p112(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectNotedSets(p112(), ST, {7169, 7170, 7171, 7172, 4316, 7173, 4317, 7174});
  expectNotedSets(p112(), RES, {4315});
  expectMeasuredOn(p112(), {{4316, RES, 35.2, true}, {4317, RES, 40.4, true}});
  expectEutectics(p112(), {});
  expectVersionsAndSources(p112(), {{"878", 73}}, {{"1988", 73}});
}

// The 25 mol % melt's expansion over its 10 K (1.474e-3, its mean
// coefficient the tenth of it) and the 35 mol % melt's pair at 500 K
// (about 0.06182 ohm-m and 16.18 S/m).
TEST(SaltMix2P112, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p112(), {{4314, DLL, LIQUID, 570, 1.4740015e-3, 1e-6},
                              {4314, MTE, LIQUID, 570, 1.4740008e-4, 1e-6},
                              {4314, RHO, LIQUID, 565, 2.12609945, 1e-9},
                              {4316, RES, LIQUID, 500, 6.1822477e-2, 1e-6},
                              {4316, SIGMA, LIQUID, 500, 16.175347, 1e-6}});
  EXPECT_NEAR(0, valueAt(p112().at(4314, DLL, LIQUID), DLL, 560), 3e-10);
}

// Every density ends at 570 K, every pair at 594 K and every surface
// tension at 630 K; the narrowest densities span 10 K.
TEST(SaltMix2P112, EachSetKeepsItsOwnRange) {
  for (long uid : KNO3) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(594, high(p112().at(uid, SIGMA, LIQUID)));
    EXPECT_EQ(630, high(p112().at(uid, ST, LIQUID)));
  }
  for (long uid : WITH_DENSITY) {
    EXPECT_EQ(570, high(p112().at(uid, RHO, LIQUID))) << uid;
  }
  expectRanges(p112(), {{4314, RHO, 560, 570},
                        {7170, MTE, 560, 570},
                        {7171, DLL, 560, 570},
                        {4315, CTE, 535, 570},
                        {4317, RHO, 480, 570},
                        {7169, RES, 493, 594},
                        {4314, ST, 450, 630},
                        {6291, ST, 520, 630}});
}

// Quadratic dL/L at 25 and 30 mol %, the 30 mol % melt's with a quadratic
// mean coefficient; cubics under the others, even over 10 K.
TEST(SaltMix2P112, TheExpansionIsDerivedFromEachDensity) {
  Expansion e{WITH_DENSITY, {{4314, 2}, {4315, 2}}};
  e.meanDegrees = {{4315, 2}};
  expectExpansionDerived(p112(), e);
}

// Cd(NO3)2 raises the melts' density and lowers their conductance.
TEST(SaltMix2P112, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p112(), WITH_DENSITY, RHO, 565, 1);
  expectRunsAlong(p112(), KNO3, SIGMA, 570, -1);
}
