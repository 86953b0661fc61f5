// zDefine2SaltMixP097: the last cadmium bromide - sodium bromide melts, the
// cadmium bromide - lead chloride and cadmium bromide - zinc bromide groups
// and the first cadmium bromide - zinc chloride melts; its table of counts,
// notes, values worked from the texts, the ranges, the expansion of the
// degrees given within the bounds it was computed to, and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p097() {
  static const Mixtures m(97, 97, 91);
  return m;
}

// Each group in order of its CdBr2 content.
const std::vector<long> NABR = {7126, 7127, 7128};
const std::vector<long> PBCL2 = {8695, 8696, 8697, 8698};
const std::vector<long> ZNBR2 = {4220, 4221, 4222, 4223, 4224, 4225, 4226, 4227};
const std::vector<long> ZNCL2 = {4228, 4229, 4230};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({ZNBR2, ZNCL2});
  return uids;
}

}  // namespace

// The class opens with a sodium bromide melt, not a separator, and ends with
// a zinc chloride melt; the unique IDs do not rise in append order.
TEST(SaltMix2P097, AppendsItsRecordsInOrder) {
  expectClassCounts(97, {2, 2, 2, -1, 1, 1, 1, 1, -1, 4, 4, 4, 4, 4, 4, 4, 4, -1, 4, 4, 4});
  expectIds(p097(), joined({NABR, {-1}, PBCL2, {-1}, ZNBR2, {-1}, ZNCL2}));
  expectHoldsAll(p097(), {"P", "P", "P", "-", "V", "V", "V", "V", "-", "D", "D",
                          "D", "D", "D", "D", "D", "D", "-", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p097());
}

// Every set is measured on the melt's own composition.
TEST(SaltMix2P097, NotesSourcesAndVersions) {
  expectNotedSets(p097(), RHO, {});
  expectExpansionFromDensity(p097(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p097(), RES, {});
  expectNotedSets(p097(), VIS, {});
  expectMeasuredOn(p097(), {});
  expectEutectics(p097(), {});
  expectVersionsAndSources(p097(), {{"878", 54}}, {{"1988", 54}});
}

// The first melt of each kind as the compilation gives it.
TEST(SaltMix2P097, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p097(), {{7126, RES, LIQUID, 900, 0.0062060026, 1e-7},
                              {7126, SIGMA, LIQUID, 1000, 183.26552, 1e-6},
                              {8695, VIS, LIQUID, 760, 0.0040948692, 1e-7},
                              {4220, RHO, LIQUID, 690, 3.52979, 1e-9},
                              {4221, DLL, LIQUID, 730, 0.0024645581, 1e-6}});
}

TEST(SaltMix2P097, EachSetKeepsItsOwnRange) {
  expectRanges(p097(), {{7126, RES, 780, 1020},
                        {7127, SIGMA, 830, 1020},
                        {7128, RES, 830, 1020},
                        {4220, RHO, 690, 830},
                        {4221, RHO, 700, 730},
                        {4221, DLL, 700, 730},
                        {4221, CTE, 700, 730},
                        {4227, MTE, 860, 930},
                        {4230, DLL, 770, 910}});
  // The four viscosities end at 793.16 K as written.
  expectOneRange(p097(), PBCL2, VIS, 733, 793.16);
}

TEST(SaltMix2P097, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p097()); }

// The dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and the mean
// coefficient times (T - x0) within 6.2e-7 of it, over the whole range.
TEST(SaltMix2P097, ExpansionWithinItsComputedBounds) { expectExpansionWithinComputedBounds(p097(), withDensity()); }

// The 10 and 30 mol % lines of the two zinc halide groups carry a cubic
// dL/L, the others a quadratic with linear coefficients, each mean
// coefficient to nine digits as its density is measured.
TEST(SaltMix2P097, ExpansionOfTheDegreesGiven) {
  expectExpansionDegrees(p097(), {{4220, 3},
                                  {4221, 2},
                                  {4222, 2},
                                  {4223, 2},
                                  {4224, 2},
                                  {4225, 2},
                                  {4226, 2},
                                  {4227, 2},
                                  {4228, 2},
                                  {4229, 2},
                                  {4230, 3}});
  expectMeanCoefficientDigits(p097(), withDensity());
}

// The heavier CdBr2 raises the density and lowers the sodium bromide
// melts' conductance and the lead chloride melts' viscosity.
TEST(SaltMix2P097, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p097(), NABR, SIGMA, 950, -1);
  expectRunsAlong(p097(), PBCL2, VIS, 760, -1);
  expectRunsAlong(p097(), ZNBR2, RHO, 860, 1);
  expectRunsAlong(p097(), ZNCL2, RHO, 850, 1);
}

// The sodium bromide group of both classes, the compilation's 61.5 mol %
// melt among them, conducts less at every step as CdBr2 is added, over the
// temperatures all their ranges share: molten NaBr conducts better than
// molten CdBr2.
TEST(SaltMix2P097, SodiumBromideMeltsConductLessWithMoreCdBr2) {
  static const Mixtures both(96, 97, 91);
  const std::vector<long> group = {7121, 7122, 7123, 7124, 7125, 7126, 7127, 7128};
  for (double T : {980.0, 1000.0, 1020.0}) expectRunsAlong(both, group, SIGMA, T, -1);
}
