// zDefine2SaltMixP110: the cadmium iodide - potassium iodide melts from
// 20 mol % CdI2 on, a separator and the cadmium iodide - sodium iodide
// melts; its table of counts, notes, the pair measured on a neighbouring
// melt, values worked from the texts, the ranges, the quartic expansion
// with a coefficient of its own, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p110() {
  static const Mixtures m(110, 110, 131);
  return m;
}

// Each group in order of its CdI2 content; every melt has a density.
const std::vector<long> KI = {7150, 7151, 4308, 7152, 4309, 7153, 7154, 4310, 7155, 4311};
const std::vector<long> NAI = {4312, 4313};
const std::vector<long> QUARTIC = {7150, 7151, 7152, 4309, 7153, 7154, 4310, 7155};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({KI, NAI});
  return uids;
}

}  // namespace

TEST(SaltMix2P110, AppendsItsRecordsInOrder) {
  expectClassCounts(110, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, -1, 4, 4});
  expectIds(p110(), joined({KI, {-1}, NAI}));
  expectHoldsAll(p110(), {"DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "-", "D", "D"});
  expectSeparatorsBetweenGroups(p110());
}

// Where the density is estimated the pair is measured, and the other way
// round; the 33.3 mol % melt's pair was measured on 33 mol %.
TEST(SaltMix2P110, NotesSourcesAndVersions) {
  expectNotedSets(p110(), RHO, {7150, 7151, 7152, 7153, 7154, 7155});
  expectExpansionFromDensity(p110(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p110(), RES, {4309, 4310, 4311});
  expectMeasuredOn(p110(), {{4308, RES, 33, true}});
  expectEutectics(p110(), {});
  expectVersionsAndSources(p110(), {{"878", 68}}, {{"1988", 68}});
}

// The 20 mol % melt's pair at 1000 K (about 8.744e-3 ohm-m and 114.4 S/m)
// and densities at both ends of the group.
TEST(SaltMix2P110, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p110(), {{7150, RES, LIQUID, 1000, 8.743880e-3, 1e-6},
                              {7150, SIGMA, LIQUID, 1000, 114.36571, 1e-6},
                              {7150, RHO, LIQUID, 900, 2.8624244, 1e-9},
                              {4309, RHO, LIQUID, 700, 3.5986, 1e-9},
                              {4313, RHO, LIQUID, 700, 4.13326, 1e-9}});
}

// A pair's range is its own: below and above the density's at 45 mol %,
// from 604 K at 66.7 mol % and from 648 K at 85 mol %.
TEST(SaltMix2P110, EachSetKeepsItsOwnRange) {
  expectRanges(p110(), {{7152, RES, 550, 1060},
                        {7152, RHO, 690, 970},
                        {7152, CTE, 690, 970},
                        {4308, SIGMA, 700, 1060},
                        {4309, DLL, 490, 970},
                        {4310, RES, 604, 970},
                        {4311, SIGMA, 648, 970},
                        {4312, RHO, 800, 920},
                        {4313, MTE, 660, 850}});
}

// Quartic dL/L from 20 to 80 mol % but at 33.3 mol %, each with a
// coefficient of its own; over the longest ranges (up to 480 K) the fits
// follow the cube-root relation within 1e-6 and their mean coefficient
// within 4e-6.
TEST(SaltMix2P110, TheExpansionIsDerivedFromEachDensity) {
  Expansion e{withDensity()};
  for (long uid : QUARTIC) e.degrees[uid] = 4;
  e.ownCoefficient = {QUARTIC.begin(), QUARTIC.end()};
  e.dllTolerance = 1e-6;
  e.meanTolerance = 4e-6;
  expectExpansionDerived(p110(), e);
}

// The quartics' coefficient is the derivative of a cubic of its own: a
// quadratic within 5.2e-9 per kelvin of the quartic's slope at 20 mol %
// (4 parts in 1e5 at the ends of its range) and 6.5e-8 over the 480 K of
// the 50 mol % melt, its integral from x0 within 2e-6 of the cube-root
// relation.
TEST(SaltMix2P110, TheQuarticsCarryACoefficientOfTheirOwn) {
  expectCoefficientNearDerivative(p110(), {7150}, 5.2e-9);
  expectCoefficientNearDerivative(p110(), QUARTIC, 6.5e-8);
  expectQuarticWithItsOwnCoefficient(p110(), QUARTIC, 1e-6, 4e-6, 2e-6);
}

// CdI2 raises the density of both groups.
TEST(SaltMix2P110, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p110(), KI, RHO, 900, 1);
  expectRunsAlong(p110(), NAI, RHO, 800, 1);
}
