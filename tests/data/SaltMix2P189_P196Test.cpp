// zDefine2SaltMixP196: potassium chloride - zinc chloride melts from 21.1
// to 46.1 mol % KCl, going on with the group of the class before; its
// table of counts, notes and sources, the pairs' fits, the composition,
// values worked from the compilation's texts (those its data sheet gives),
// ranges, the expansion and the digits of the texts, the lines carried on
// here from the compilation's and fitted along the group, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p196() {
  static const Mixtures m(196, 196, 67);
  return m;
}

// In order of their KCl content.
const std::vector<long> ZNCL2 = {8801, 8802, 4792, 8803, 7861, 4793, 6440, 4794, 8804, 4795};
// From the 26.6 mol % melt on, the lines fitted here towards molten KCl's.
const std::vector<long> FITTED = {8802, 4792, 8803, 7861, 4793, 6440, 4794, 8804, 4795};

}  // namespace

// The 21.1 mol % melt holds no surface tension; it, 8802, 8803 and 8804
// hold no pair.
TEST(SaltMix2P196, AppendsItsRecordsInOrder) {
  expectClassCounts(196, {5, 6, 8, 6, 8, 8, 8, 8, 6, 8});
  expectIds(p196(), ZNCL2);
  expectHoldsAll(p196(), {"DV", "DVS", "DPVS", "DVS", "DPVS", "DPVS", "DPVS", "DPVS", "DVS", "DPVS"});
  expectRisingFirstSalt(p196(), ZNCL2);
  expectNamesMarkedUp(p196());
  expectGroupRunsOnFrom(196, 7856);
}

// 71 sets: ten densities with their expansion, nine surface tensions, ten
// viscosities and six pairs, all ln-y polynomials (7861's a sextic, its
// pair without the estimate's note).
TEST(SaltMix2P196, NotesSourcesAndVersions) {
  expectNotedSets(p196(), RHO, {8801, 8802, 8803, 7861, 6440, 8804});
  expectNotedSets(p196(), ST, {8802, 4792, 8803, 7861, 4793, 4794, 8804, 4795});
  expectNotedSets(p196(), RES, {4792, 4793, 6440, 4794, 4795});
  expectNotedSets(p196(), VIS, {4792, 7861, 4793, 6440, 4794, 4795});
  expectExpansionFromDensity(p196(), std::set<long>(ZNCL2.begin(), ZNCL2.end()));
  expectMeasuredOn(p196(), {});
  expectEutectics(p196(), {});
  expectVersionsAndSources(p196(), {{"878", 71}}, {{"1988", 71}});
  std::map<long, std::pair<int, int>> lnY;
  for (const auto& d : std::map<long, int>{{4792, 4}, {7861, 6}, {4793, 4}, {6440, 4}, {4794, 4}, {4795, 4}})
    lnY[d.first] = {(int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.second};
  expectPairFits(p196(), lnY);
}

// Two chlorine atoms to a ZnCl2: 21.1 KCl - 78.9 ZnCl2 is 178.9 Cl in 278.9
// atoms.
TEST(SaltMix2P196, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 178.9 / 278.9, atomPercent(p196().byId(8801).getComposition(), "Cl"), 0.006);
}

// The 21.1 mol % melt: 2.42862 g/cm3 at 580 K, dL/L 0.014997 at 740 K,
// the mean coefficient 9.373e-5 1/K there and the coefficient 9.099e-5
// 1/K at 580 K, 69.3 mPa s at 567 K and 13.4 at 673.16 K; the 27.6 mol %
// melt's pair 0.0532 ohm-m (18.8 S/m) at 610 K and 0.0122 (82.3) at 870
// K, the 33.8 mol % melt's seven terms 0.0464 ohm-m (21.6 S/m) at 590 K.
TEST(SaltMix2P196, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p196(), {{8801, RHO, LIQUID, 580, 2.428620664, 1e-9},
                              {8801, DLL, LIQUID, 740, 0.014997, 1e-4},
                              {8801, MTE, LIQUID, 740, 9.373e-5, 1e-3},
                              {8801, CTE, LIQUID, 580, 9.099e-5, 1e-3},
                              {8801, VIS, LIQUID, 567, 0.0693280148, 1e-8},
                              {8801, VIS, LIQUID, 673.16, 0.0134021837, 1e-8},
                              {4792, RES, LIQUID, 610, 0.0532, 1e-3},
                              {4792, SIGMA, LIQUID, 610, 18.8, 1e-3},
                              {4792, RES, LIQUID, 870, 0.0122, 4e-3},
                              {4792, SIGMA, LIQUID, 870, 82.3, 1e-3},
                              {7861, RES, LIQUID, 590, 0.0464, 1e-3},
                              {7861, SIGMA, LIQUID, 590, 21.6, 2e-3}});
}

TEST(SaltMix2P196, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p196(), {8801, 8802}, p, 580, 740);
    expectOneRange(p196(), {4792, 8803, 7861}, p, 560, 860);
    expectOneRange(p196(), {4793, 6440}, p, 560, 880);
    expectOneRange(p196(), {4794}, p, 520, 880);
    expectOneRange(p196(), {8804, 4795}, p, 520, 860);
  }
  expectOneRange(p196(), {4792, 4793, 6440, 4794, 4795}, RES, 610, 870);
  expectOneRange(p196(), {7861}, SIGMA, 590, 870);
  expectRanges(p196(), {{8801, VIS, 567, 673.16},
                        {8802, VIS, 546, 608.16},
                        {4792, VIS, 542, 613.16},
                        {8803, VIS, 526, 630},
                        {7861, VIS, 527, 618.16},
                        {4793, VIS, 527, 614},
                        {6440, VIS, 529, 596},
                        {4794, VIS, 530, 583.16},
                        {8804, VIS, 530, 578.16},
                        {4795, VIS, 557, 632},
                        {8802, ST, 578, 1021},
                        {4792, ST, 576, 1023.16},
                        {8803, ST, 569, 1027},
                        {7861, ST, 564, 1030},
                        {4793, ST, 562, 1031},
                        {6440, ST, 553, 1037},
                        {4794, ST, 563, 1040},
                        {8804, ST, 567, 1042},
                        {4795, ST, 577, 1044}});
}

// Cubic and quartic dL/L as the compilation's table has them; a cubic
// follows the density over the 340 and 360 K ranges of 4794 and 4795 to
// within 4e-7 (a thousandth of a per cent of the expansion).
TEST(SaltMix2P196, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p196(), 4e-7);
  expectExpansionDegrees(
      p196(),
      {{8801, 3}, {8802, 3}, {4792, 3}, {8803, 4}, {7861, 4}, {4793, 3}, {6440, 4}, {4794, 3}, {8804, 4}, {4795, 3}});
  expectDecimals(p196(), RHO, 6, {{8801, 8}});
  for (int p : {MTE, ST}) expectDecimals(p196(), p, 6);
  for (int p : {DLL, CTE, VIS}) expectDecimals(p196(), p, 8);
}

// The 26.6 mol % melt's density and ln viscosity lie on the lines through
// the compilation's neighbouring ones (5.72 and 21.1 mol % KCl for the
// density, 20 and 21.1 mol % for the viscosity), carried on in mol % KCl.
TEST(SaltMix2P196, TheLinesCarryOnFromTheCompilations) {
  const auto carried = [](const std::map<int, double>& below, double xBelow, const std::map<int, double>& at21,
                          double x) {
    std::map<int, double> line;
    for (const auto& t : at21) line[t.first] = t.second + (x - 21.1) / (21.1 - xBelow) * (t.second - below.at(t.first));
    return line;
  };
  const Mixtures p195(195, 195, 71);
  const std::map<int, double> density = carried(lineOf(p195, 7859, RHO), 5.72, lineOf(p196(), 8801, RHO), 26.6);
  const std::map<int, double> viscosity = carried(lineOf(p195, 6439, VIS), 20, lineOf(p196(), 8801, VIS), 26.6);
  for (const auto& t : lineOf(p196(), 8802, RHO))
    EXPECT_NEAR(density.at(t.first), t.second, 1e-6 * std::fabs(t.second));
  for (const auto& t : lineOf(p196(), 8802, VIS))
    EXPECT_NEAR(viscosity.at(t.first), t.second, 1e-7 * std::fabs(t.second));
}

// From the 26.6 mol % melt on, the densities, the lines of ln viscosity
// and the surface tensions run straight with the mol % of KCl towards
// molten KCl's.
TEST(SaltMix2P196, TheFittedLinesRunAlongTheGroup) {
  expectLinesAlongMolPercent(p196(), FITTED, RHO);
  expectLinesAlongMolPercent(p196(), FITTED, ST, 1e-5);
  expectLinesAlongMolPercent(p196(), FITTED, VIS);
}

// KCl makes the melt lighter and more fluid and raises its surface tension
// towards molten KCl's.
TEST(SaltMix2P196, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p196(), ZNCL2, RHO, 600, -1);
  expectRunsAlong(p196(), ZNCL2, VIS, 570, -1);
  expectRunsAlong(p196(), FITTED, ST, 700, 1);
}
