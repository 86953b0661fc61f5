// zDefine2SaltMixP098: the last cadmium bromide - zinc chloride melts and
// the cadmium chloride - cadmium iodide group; its table of counts, notes,
// values worked from the texts, the ranges, the expansion of the degrees
// given (the 30 and 40 mol % iodide melts' coefficients quadratics of their
// own) within the bounds it was computed to, and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p098() {
  static const Mixtures m(98, 98, 91);
  return m;
}

// Each group in order of the content of its first salt.
const std::vector<long> ZNCL2 = {4231, 4232, 4233, 4234, 4235, 4236};
const std::vector<long> CDI2 = {8699, 8700, 4237, 8701, 8702, 4238, 4239};
const std::vector<long> CDI2_DENSITIES = {4237, 8701, 8702, 4238, 4239};
const std::vector<long> CDI2_VISCOSITIES = {8699, 8700, 4237, 8701, 8702, 4238};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({ZNCL2, CDI2_DENSITIES});
  return uids;
}

}  // namespace

// The class opens with a zinc chloride melt, not a separator, and ends with
// the 75 mol % iodide melt.
TEST(SaltMix2P098, AppendsItsRecordsInOrder) {
  expectClassCounts(98, {4, 4, 4, 4, 4, 4, -1, 3, 3, 7, 7, 7, 7, 6});
  expectIds(p098(), joined({ZNCL2, {-1}, CDI2}));
  expectHoldsAll(p098(), {"D", "D", "D", "D", "D", "D", "-", "PV", "PV", "DPV", "DPV", "DPV", "DPV", "DP"});
  // The separator's text is the compilation's own (it leaves out CdCl2).
  expectSeparatorsBetweenGroups(p098(), {6});
}

// The 30 and 40 mol % iodide melts' densities are estimated, yet their
// expansion is noted as calculated from the density like every other.
TEST(SaltMix2P098, NotesSourcesAndVersions) {
  expectNotedSets(p098(), RHO, {8701, 8702});
  expectExpansionFromDensity(p098(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p098(), RES, {8699, 8700, 8701, 8702});
  expectNotedSets(p098(), VIS, {4237});
  expectMeasuredOn(p098(), {});
  expectEutectics(p098(), {});
  expectVersionsAndSources(p098(), {{"878", 64}}, {{"1988", 64}});
}

// The first melt of each kind as the compilation gives it; the 30 mol %
// iodide melt's dL/L with its x4 term and its coefficient from its own
// quadratic.
TEST(SaltMix2P098, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p098(), {{4231, RHO, LIQUID, 780, 3.1874, 1e-9},
                              {8699, RES, LIQUID, 800, 0.020451961, 1e-7},
                              {8699, VIS, LIQUID, 740, 0.0056739170, 1e-7},
                              {4237, VIS, LIQUID, 740, 0.0056167114, 1e-7},
                              {8701, DLL, LIQUID, 970, 0.023265259, 1e-7},
                              {8701, CTE, LIQUID, 970, 9.0236434e-05, 1e-7}});
}

// The estimated pairs end at 966 K, the measured ones at 965; the estimated
// viscosity at 794 K, the measured ones at 793.16.
TEST(SaltMix2P098, EachSetKeepsItsOwnRange) {
  expectRanges(p098(), {{4231, RHO, 780, 920},
                        {4236, DLL, 840, 930},
                        {8699, RES, 668, 966},
                        {8700, SIGMA, 656, 966},
                        {4237, RES, 650, 965},
                        {8701, RES, 659, 966},
                        {8702, SIGMA, 677, 966},
                        {4238, RES, 695, 965},
                        {4239, SIGMA, 785, 965},
                        {4237, RHO, 650, 970},
                        {4239, CTE, 780, 970},
                        {4237, VIS, 683, 794}});
  expectOneRange(p098(), {8699, 8700, 8701, 8702, 4238}, VIS, 683, 793.16);
  expectOneRange(p098(), {8701, 8702, 4238}, MTE, 700, 970);
}

TEST(SaltMix2P098, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p098(), {8701, 8702}); }

// The dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and the mean
// coefficient times (T - x0) within 6.2e-7 of it, over the whole range;
// the quartics' coefficients within 8.3e-9 of their derivatives.
TEST(SaltMix2P098, ExpansionWithinItsComputedBounds) {
  expectExpansionWithinComputedBounds(p098(), withDensity());
  expectCoefficientNearDerivative(p098(), {8701, 8702}, 8.3e-9);
}

// The 40 mol % zinc chloride melt and the measured iodide densities carry a
// cubic dL/L, the estimated ones a quartic, the other zinc chloride melts a
// quadratic; the mean coefficient to seven digits where the density is
// estimated and to nine elsewhere.
TEST(SaltMix2P098, ExpansionOfTheDegreesGiven) {
  expectExpansionDegrees(p098(), {{4231, 3},
                                  {4232, 2},
                                  {4233, 2},
                                  {4234, 2},
                                  {4235, 2},
                                  {4236, 2},
                                  {4237, 3},
                                  {8701, 4},
                                  {8702, 4},
                                  {4238, 3},
                                  {4239, 3}});
  expectMeanCoefficientDigits(p098(), withDensity());
}

// The heavier CdBr2 raises the zinc chloride melts' density; the lighter
// CdCl2 lowers the iodide melts' density and viscosity and raises their
// conductance.
TEST(SaltMix2P098, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p098(), ZNCL2, RHO, 860, 1);
  expectRunsAlong(p098(), CDI2_DENSITIES, RHO, 800, -1);
  expectRunsAlong(p098(), CDI2, SIGMA, 900, 1);
  expectRunsAlong(p098(), CDI2_VISCOSITIES, VIS, 740, -1);
}
