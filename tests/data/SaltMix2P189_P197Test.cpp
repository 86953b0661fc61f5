// zDefine2SaltMixP197: potassium chloride - zinc chloride melts from 47 to
// 80.7 mol % KCl, going on with the group of the class before; its table
// of counts, notes and sources, the pairs' fits, the sets measured on a
// neighbouring melt, the composition, values worked from the compilation's
// texts (those its data sheet gives), ranges, the expansion and the digits
// of the texts, the lines fitted here along the group, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p197() {
  static const Mixtures m(197, 197, 73);
  return m;
}

// In order of their KCl content.
const std::vector<long> ZNCL2 = {7862, 8805, 4796, 7857, 6441, 4797, 7858, 8806, 4798, 8807, 4799};
// Those with a density.
const std::vector<long> DENSE = {7862, 8805, 4796, 7857, 6441, 4797, 7858, 8806, 4798, 4799};

}  // namespace

// 8807 holds its viscosity alone; from 61.6 mol % on no surface tension.
TEST(SaltMix2P197, AppendsItsRecordsInOrder) {
  expectClassCounts(197, {8, 6, 8, 8, 8, 7, 7, 5, 5, 1, 5});
  expectIds(p197(), ZNCL2);
  expectHoldsAll(p197(), {"DPVS", "DVS", "DPVS", "DPVS", "DPVS", "DPV", "DPV", "DV", "DV", "V", "DV"});
  expectRisingFirstSalt(p197(), ZNCL2);
  expectNamesMarkedUp(p197());
  expectGroupRunsOnFrom(197, 4795);
}

// 68 sets: ten densities with their expansion, five surface tensions,
// eleven viscosities and six pairs, two of them ln-y polynomials.
TEST(SaltMix2P197, NotesSourcesAndVersions) {
  expectNotedSets(p197(), RHO, {7862, 8805, 7857, 6441, 7858, 8806});
  expectNotedSets(p197(), ST, {7862, 8805, 4796, 7857});
  expectNotedSets(p197(), RES, {4796, 6441, 4797});
  expectNotedSets(p197(), VIS, {7862, 4796, 7857, 4797, 7858, 4798, 4799});
  expectExpansionFromDensity(p197(), std::set<long>(DENSE.begin(), DENSE.end()));
  expectMeasuredOn(p197(), {{6441, VIS, 60.5, true}});
  expectEutectics(p197(), {});
  expectVersionsAndSources(p197(), {{"878", 68}}, {{"1988", 68}});
  const int lnY = (int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
            arrhenius = (int)EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;
  expectPairFits(p197(), {{7862, {lnY, 6}},
                          {4796, {lnY, 4}},
                          {7857, {arrhenius, 1}},
                          {6441, {arrhenius, 1}},
                          {4797, {arrhenius, 1}},
                          {7858, {arrhenius, 1}}});
}

// Two chlorine atoms to a ZnCl2: 72 KCl - 28 ZnCl2 is 128 Cl in 228 atoms;
// the melt 6441's viscosity was measured on holds 139.5 Cl in 239.5.
TEST(SaltMix2P197, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 128 / 228.0, atomPercent(p197().byId(4798).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 140.1 / 240.1, atomPercent(p197().byId(6441).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 139.5 / 239.5, atomPercent(p197().at(6441, VIS, LIQUID).getComposition(), "Cl"), 0.006);
}

// The 47 mol % melt 2.2767665 g/cm3 at 540 K and 0.01838 ohm-m (54.4 S/m)
// at 700 K, the 52.6 mol % melt's pair 0.01884 ohm-m (53.1 S/m) there, the
// viscosity measured on 60.5 mol % 2.66 mPa s at 800 K.
TEST(SaltMix2P197, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p197(), {{7862, RHO, LIQUID, 540, 2.2767665, 1e-7},
                              {7862, RES, LIQUID, 700, 0.01838, 2e-3},
                              {7862, SIGMA, LIQUID, 700, 54.4, 2e-3},
                              {4796, RES, LIQUID, 700, 0.01884, 2e-3},
                              {4796, SIGMA, LIQUID, 700, 53.1, 2e-3},
                              {6441, VIS, LIQUID, 800, 2.66e-3, 2e-3}});
}

TEST(SaltMix2P197, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p197(), {7862, 8805, 4796}, p, 540, 860);
    expectOneRange(p197(), {7857, 6441, 4797}, p, 720, 860);
    expectOneRange(p197(), {7858, 8806}, p, 750, 860);
    expectOneRange(p197(), {4798}, p, 750, 888.16);
    expectOneRange(p197(), {4799}, p, 919, 1036);
  }
  expectOneRange(p197(), {7862}, SIGMA, 590, 870);
  expectOneRange(p197(), {4796}, SIGMA, 610, 870);
  expectRanges(
      p197(),
      {{7857, SIGMA, 550, 870}, {6441, SIGMA, 652, 781},   {4797, SIGMA, 682, 755.41}, {7858, SIGMA, 710, 730},
       {7862, ST, 580, 1045},   {8805, ST, 596, 1050},     {4796, ST, 598, 1050},      {7857, ST, 603, 1052},
       {6441, ST, 623, 1057},   {7862, VIS, 566, 650},     {8805, VIS, 615, 748.16},   {4796, VIS, 628, 759},
       {7857, VIS, 655, 784},   {6441, VIS, 773, 888.16},  {4797, VIS, 773, 896},      {7858, VIS, 774, 907},
       {8806, VIS, 777, 956},   {4798, VIS, 854, 1023.16}, {8807, VIS, 1012, 1166},    {4799, VIS, 1014, 1166}});
}

// Quartic dL/L for the 47 and 51.9 mol % melts, cubics for the others; a
// cubic follows the density over the 320 K ranges to within 4e-7.
TEST(SaltMix2P197, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p197(), 4e-7);
  std::map<long, int> degrees;
  for (long uid : DENSE) degrees[uid] = 3;
  degrees[7862] = degrees[8805] = 4;
  expectExpansionDegrees(p197(), degrees);
  expectDecimals(p197(), RHO, 6, {{7862, 8}});
  for (int p : {MTE, ST}) expectDecimals(p197(), p, 6);
  for (int p : {DLL, CTE, VIS}) expectDecimals(p197(), p, 8);
}

// The densities, surface tensions and lines of ln viscosity fitted here run
// straight with the mol % of KCl from the 47 mol % melt's.
TEST(SaltMix2P197, TheFittedLinesRunAlongTheGroup) {
  expectLinesAlongMolPercent(p197(), DENSE, RHO);
  expectLinesAlongMolPercent(p197(), {7862, 8805, 4796, 7857, 6441}, ST, 1e-5);
  expectLinesAlongMolPercent(p197(), {7862, 8805, 4796, 7857, 4797, 7858, 8806, 4798, 8807, 4799}, VIS, 1e-7);
}

// KCl makes the melts lighter, raises their surface tension towards molten
// KCl's and the conductance of the Arrhenius pairs (the straight lines lie
// below the 52.6 mol % melt's curved one in mid-range).
TEST(SaltMix2P197, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p197(), DENSE, RHO, 800, -1);
  expectRunsAlong(p197(), {7862, 8805, 4796, 7857, 6441}, ST, 800, 1);
  expectRunsAlong(p197(), {7857, 6441, 4797, 7858}, SIGMA, 720, 1);
}
