// zDefine2SaltMixP102: the middle cadmium chloride - potassium chloride
// melts, without a separator; its table of counts, notes, the pairs and the
// viscosity measured on neighbouring melts (two of them on the 50 mol %
// melt), values worked from the texts, the ranges, the expansion (the two
// quartic dL/L with coefficients of their own) within the bounds it was
// computed to, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p102() {
  static const Mixtures m(102, 102, 91);
  return m;
}

// In order of their CdCl2 content; every melt has a density.
const std::vector<long> KCL = {6267, 8711, 4257, 6268, 8712, 7133, 6269, 7134, 8713};
const std::vector<long> WITH_SURFACE_TENSION = {6267, 8711, 4257, 6268, 8712, 7133, 6269};
const std::vector<long> QUARTIC = {6267, 8711};

}  // namespace

TEST(SaltMix2P102, AppendsItsRecordsInOrder) {
  expectClassCounts(102, {8, 8, 8, 8, 8, 8, 8, 7, 7});
  expectIds(p102(), KCL);
  expectHoldsAll(p102(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPV", "DPV"});
  expectSeparatorsBetweenGroups(p102());
}

// The 50 mol % melt's pair and viscosity measured on two different
// neighbouring melts, the 60 mol % melt's pair on a third; the densities
// all estimated but the 59.2 mol % one.
TEST(SaltMix2P102, NotesSourcesAndVersions) {
  expectNotedSets(p102(), RHO, {6267, 8711, 6268, 8712, 7133, 6269, 7134, 8713});
  expectExpansionFromDensity(p102(), {KCL.begin(), KCL.end()});
  expectNotedSets(p102(), RES, {8711, 8712, 6269, 8713});
  expectNotedSets(p102(), ST, {8711, 4257, 8712, 7133});
  expectNotedSets(p102(), VIS, {4257, 6268, 7133, 6269, 7134});
  expectMeasuredOn(p102(), {{6267, RES, 50.6, true}, {6267, VIS, 50.1, true}, {6268, RES, 60.6, true}});
  expectEutectics(p102(), {});
  expectVersionsAndSources(p102(), {{"878", 70}}, {{"1988", 70}});
}

// The first melt's sets as the compilation gives them; its molecular
// weight the mean of the two salts'.
TEST(SaltMix2P102, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p102(), {{6267, RHO, LIQUID, 900, 2.43637553, 1e-9},
                              {6267, ST, LIQUID, 900, 0.08943, 1e-9},
                              {6267, RES, LIQUID, 950, 0.00645610256, 1e-7},
                              {6267, SIGMA, LIQUID, 980, 161.3509384, 1e-7},
                              {6267, VIS, LIQUID, 900, 0.001516676374, 1e-7}});
  EXPECT_NEAR((183.316 + 74.551) / 2, p102().byId(6267).getMolecularWeight(), 0.006);
}

// One surface-tension range and one pair range for all; the viscosities
// all end at 970 K, the densities at 950 K.
TEST(SaltMix2P102, EachSetKeepsItsOwnRange) {
  expectOneRange(p102(), WITH_SURFACE_TENSION, ST, 873, 973.16);
  expectOneRange(p102(), KCL, RES, 850, 990);
  expectOneRange(p102(), KCL, SIGMA, 850, 990);
  expectOneRange(p102(), {6267, 8711, 4257}, DLL, 740, 950);
  expectOneRange(p102(), {6268, 8712, 7133, 6269, 7134, 8713}, RHO, 810, 950);
  expectRanges(p102(), {{6267, VIS, 730, 970},
                        {6268, VIS, 730, 970},
                        {8712, VIS, 730, 970},
                        {7133, VIS, 739, 970},
                        {6269, VIS, 750, 970},
                        {7134, VIS, 755, 970},
                        {8713, VIS, 780, 970},
                        {4257, MTE, 740, 950},
                        {8713, CTE, 810, 950}});
}

TEST(SaltMix2P102, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p102(), {QUARTIC.begin(), QUARTIC.end()}); }

// The dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and the mean
// coefficient times (T - x0) within 6.2e-7 of it, over the whole range.
// The two quartics follow it within 2.4e-8; their coefficients stay within
// 5.6e-9 of the quartics' derivatives and, integrated from 0 at 740 K,
// within 7e-8 of the relation.
TEST(SaltMix2P102, ExpansionWithinItsComputedBounds) {
  expectExpansionWithinComputedBounds(p102(), KCL);
  expectCoefficientNearDerivative(p102(), QUARTIC, 5.6e-9);
  expectQuarticWithItsOwnCoefficient(p102(), QUARTIC, 2.4e-8, 6.2e-7, 7e-8);
}

// Seven cubic dL/L and the two quartics; the mean coefficient to seven
// digits where the density is estimated and to nine where it is measured.
TEST(SaltMix2P102, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : KCL) degrees[uid] = uid == 6267 || uid == 8711 ? 4 : 3;
  expectExpansionDegrees(p102(), degrees);
  expectMeanCoefficientDigits(p102(), KCL);
}

// The heavier CdCl2 raises the density and the viscosity and lowers the
// surface tension; past the minimum near 40 mol % the conductance rises
// towards molten CdCl2's.
TEST(SaltMix2P102, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p102(), KCL, RHO, 900, 1);
  expectRunsAlong(p102(), WITH_SURFACE_TENSION, ST, 900, -1);
  expectRunsAlong(p102(), KCL, VIS, 900, 1);
  expectRunsAlong(p102(), KCL, SIGMA, 980, 1);
}
