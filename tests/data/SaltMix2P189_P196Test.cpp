// zDefine2SaltMixP196, its first two records: potassium chloride - zinc
// chloride melts from 21.1 mol % KCl; its table of counts, notes and
// sources, the composition, values worked from the compilation's texts
// (those its data sheet gives), ranges, the expansion and the digits of
// the texts, and the lines carried on here from the compilation's.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p196() {
  static const Mixtures m(196, 196, 67);
  return m;
}

const std::vector<long> ZNCL2 = {8801, 8802};

}  // namespace

// The 21.1 mol % melt holds no surface tension and neither melt a pair.
TEST(SaltMix2P196, AppendsItsRecordsInOrder) {
  expectClassCounts(196, {5, 6});
  expectIds(p196(), ZNCL2);
  expectHoldsAll(p196(), {"DV", "DVS"});
  expectRisingFirstSalt(p196(), ZNCL2);
  expectNamesMarkedUp(p196());
}

TEST(SaltMix2P196, NotesSourcesAndVersions) {
  expectNotedSets(p196(), RHO, {8801, 8802});
  expectNotedSets(p196(), ST, {8802});
  expectNotedSets(p196(), VIS, {});
  expectExpansionFromDensity(p196(), {8801, 8802});
  expectMeasuredOn(p196(), {});
  expectEutectics(p196(), {});
  expectVersionsAndSources(p196(), {{"878", 11}}, {{"1988", 11}});
}

// Two chlorine atoms to a ZnCl2: 21.1 KCl - 78.9 ZnCl2 is 178.9 Cl in 278.9
// atoms.
TEST(SaltMix2P196, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 178.9 / 278.9, atomPercent(p196().byId(8801).getComposition(), "Cl"), 0.006);
}

// The 21.1 mol % melt: 2.42862 g/cm3 at 580 K, dL/L 0.014997 at 740 K,
// the mean coefficient 9.373e-5 1/K there and the coefficient 9.099e-5
// 1/K at 580 K, 69.3 mPa s at 567 K and 13.4 at 673.16 K.
TEST(SaltMix2P196, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p196(), {{8801, RHO, LIQUID, 580, 2.428620664, 1e-9},
                              {8801, DLL, LIQUID, 740, 0.014997, 1e-4},
                              {8801, MTE, LIQUID, 740, 9.373e-5, 1e-3},
                              {8801, CTE, LIQUID, 580, 9.099e-5, 1e-3},
                              {8801, VIS, LIQUID, 567, 0.0693280148, 1e-8},
                              {8801, VIS, LIQUID, 673.16, 0.0134021837, 1e-8}});
}

TEST(SaltMix2P196, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p196(), ZNCL2, p, 580, 740);
  expectRanges(p196(), {{8801, VIS, 567, 673.16}, {8802, VIS, 546, 608.16}, {8802, ST, 578, 1021}});
}

// Both dL/L cubics, the coefficient their derivative.
TEST(SaltMix2P196, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p196());
  expectExpansionDegrees(p196(), {{8801, 3}, {8802, 3}});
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

// KCl makes the melt lighter and more fluid.
TEST(SaltMix2P196, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p196(), ZNCL2, RHO, 600, -1);
  expectRunsAlong(p196(), ZNCL2, VIS, 600, -1);
}
