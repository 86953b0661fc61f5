// zDefine2SaltMixP101: the separator and the first cadmium chloride -
// potassium chloride melts; its table of counts, notes, the pairs and the
// viscosity measured on neighbouring melts, values worked from the texts,
// the ranges, the expansion (the 46 mol % melt's quartic dL/L and its
// coefficient of its own) within the bounds it was computed to, and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p101() {
  static const Mixtures m(101, 101, 91);
  return m;
}

// In order of their CdCl2 content.
const std::vector<long> KCL = {7130, 6265, 8708, 4255, 8709, 6266, 7131, 8710, 4256, 7132};
const std::vector<long> WITH_DENSITY = {4255, 8709, 6266, 7131, 8710, 4256, 7132};
const std::vector<long> WITH_SURFACE_TENSION = {6265, 8708, 4255, 8709, 6266, 7131, 8710, 4256, 7132};

}  // namespace

// The class opens with the separator after the potassium bromide melts.
TEST(SaltMix2P101, AppendsItsRecordsInOrder) {
  expectClassCounts(101, {-1, 2, 3, 4, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p101(), joined({{-1}, KCL}));
  expectHoldsAll(p101(), {"-", "P", "PS", "PVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p101());
}

// Four pairs and one viscosity measured on neighbouring melts; the 46 mol %
// melt's own pair carries no composition.
TEST(SaltMix2P101, NotesSourcesAndVersions) {
  expectNotedSets(p101(), RHO, {8709, 6266, 7131, 8710, 7132});
  expectExpansionFromDensity(p101(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectNotedSets(p101(), RES, {8708, 8709, 8710});
  expectNotedSets(p101(), ST, {8708, 4255, 8709, 7131, 8710, 7132});
  expectNotedSets(p101(), VIS, {4255, 6266, 7131, 4256});
  expectMeasuredOn(p101(), {{6265, RES, 20.4, true},
                            {4255, RES, 25.2, true},
                            {6266, RES, 30.8, true},
                            {4256, RES, 40.8, true},
                            {7132, VIS, 45.6, true}});
  expectEutectics(p101(), {});
  expectVersionsAndSources(p101(), {{"878", 65}}, {{"1988", 65}});
}

// The first melt and the first with every kind of set as the compilation
// gives them; the first melt's molecular weight as its composition prints
// it.
TEST(SaltMix2P101, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p101(), {{7130, RES, LIQUID, 980, 0.0064514802, 1e-7},
                              {4255, RHO, LIQUID, 880, 2.0584, 1e-9},
                              {4255, ST, LIQUID, 900, 0.0958612, 1e-9},
                              {4255, RES, LIQUID, 950, 0.0068447692, 1e-7},
                              {4255, VIS, LIQUID, 900, 0.0015817942, 1e-7}});
  EXPECT_DOUBLE_EQ(92.06, p101().byId(7130).getMolecularWeight());
}

// Every surface tension ends at 973.16 K, every viscosity at 970, every
// pair at 990 but the 26.1 mol % melt's; the 24.8 mol % density reaches
// 1020 K, the others end at 950.
TEST(SaltMix2P101, EachSetKeepsItsOwnRange) {
  for (long uid : WITH_SURFACE_TENSION) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(973.16, high(p101().at(uid, ST, LIQUID)));
    EXPECT_EQ(uid == 8709 ? 991 : 990, high(p101().at(uid, RES, LIQUID)));
    if (uid != 6265) {
      EXPECT_EQ(970, high(p101().at(uid, VIS, LIQUID)));
    }
  }
  for (long uid : WITH_DENSITY) {
    EXPECT_EQ(uid == 4255 ? 1020 : 950, high(p101().at(uid, RHO, LIQUID))) << uid;
  }
  expectRanges(p101(), {{7130, RES, 970, 990},
                        {6265, SIGMA, 920, 990},
                        {8709, RES, 875, 991},
                        {4255, RHO, 880, 1020},
                        {4256, MTE, 740, 950},
                        {7132, DLL, 740, 950},
                        {8708, ST, 896, 973.16},
                        {4255, VIS, 844, 970},
                        {7132, VIS, 730, 970}});
}

TEST(SaltMix2P101, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p101(), {7132}); }

// The dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and the mean
// coefficient times (T - x0) within 6.2e-7 of it, over the whole range.
// The 46 mol % quartic follows it within 3.2e-8 and its mean coefficient
// within 1.4e-7; its coefficient stays within 5.5e-9 of the quartic's
// derivative and, integrated from 0 at 740 K, within 6.7e-8 of the
// relation.
TEST(SaltMix2P101, ExpansionWithinItsComputedBounds) {
  expectExpansionWithinComputedBounds(p101(), WITH_DENSITY);
  expectCoefficientNearDerivative(p101(), {7132}, 5.5e-9);
  expectQuarticWithItsOwnCoefficient(p101(), {7132}, 3.2e-8, 1.4e-7, 6.7e-8);
}

// Six cubic dL/L and the 46 mol % quartic; the mean coefficient to seven
// digits where the density is estimated and to nine where it is measured.
TEST(SaltMix2P101, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = uid == 7132 ? 4 : 3;
  expectExpansionDegrees(p101(), degrees);
  expectMeanCoefficientDigits(p101(), WITH_DENSITY);
}

// The heavier CdCl2 raises the density and lowers the surface tension;
// from the measured 24.8/25.2 mol % melt on, the conductance rises and
// the viscosity falls towards the measured 50 mol % lines of the group's
// next class, 6267 (a set that ran the other way would leave a step there).
TEST(SaltMix2P101, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p101(), WITH_DENSITY, RHO, 900, 1);
  expectRunsAlong(p101(), WITH_SURFACE_TENSION, ST, 900, -1);
  static const Mixtures group(101, 102, 91);
  expectRunsAlong(group, {4255, 8709, 6266, 7131, 8710, 4256, 7132, 6267}, VIS, 900, -1);
  expectRunsAlong(group, {4255, 8709, 6266, 7131, 8710, 4256, 7132, 6267}, SIGMA, 980, 1);
}
