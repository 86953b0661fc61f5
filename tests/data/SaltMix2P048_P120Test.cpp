// zDefine2SaltMixP120: the last cobalt sulfide - copper sulfide melt, the
// cobalt sulfide melts with iron and nickel sulfide and the first caesium
// bromide - caesium chloride melts, every set the compilation's; its table
// of counts, notes and sources, the viscosity measured on a neighbouring
// melt, the one viscosity two melts share, values worked from the texts,
// ranges, the expansion (quartic dL/L at 12 and 50 mol % CsBr) and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p120() {
  static const Mixtures m(120, 120, 91);
  return m;
}

// Each group in order of its Co4S3 or CsBr content.
const std::vector<long> FES = {8736, 8737, 8738, 8739, 8740, 8741, 8742, 8743, 8744};
const std::vector<long> NI3S2 = {8745, 8746, 8747, 8748, 8749, 8750, 8751, 8752, 8753};
const std::vector<long> CSCL = {6314, 4346, 6315, 4347};

/// A name without its label markup, as a note that names the melt writes
/// it.
std::string plainName(const Material& m) {
  std::string name = str(m.getFullName());
  for (const char* mark : {"CC(", ")CC"})
    for (size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, 3);
  return name;
}

}  // namespace

TEST(SaltMix2P120, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(120, {3, -1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, -1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, -1,
                          7, 7, 7, 7});
  expectIds(p120(), joined({{7260, -1}, FES, {-1}, NI3S2, {-1}, CSCL}));
  expectHoldsAll(p120(), {"PV", "-",
                          "V", "V", "V", "V", "V", "V", "V", "V", "V", "-",
                          "V", "V", "V", "V", "V", "V", "V", "V", "V", "-",
                          "DPS", "DPS", "DPS", "DPS"});
  // clang-format on
  // The first melt closes the copper sulfide group the class before opens,
  // without a separator of its own; the separators name the salts of both
  // groups they stand between.
  EXPECT_FALSE(isSeparator(p120().record(0)));
  expectSeparatorsBetweenGroups(p120());
}

TEST(SaltMix2P120, NotesSourcesAndVersions) {
  expectNotedSets(p120(), RHO, {6314, 6315});
  expectNotedSets(p120(), ST, {});
  expectNotedSets(p120(), RES, {6314, 6315});
  expectNotedSets(p120(), VIS, {}, {8742, 8743});
  expectExpansionFromDensity(p120(), {CSCL.begin(), CSCL.end()});
  expectMeasuredOn(p120(), {{7260, VIS, 81.14, true, 18.86}});
  expectEutectics(p120(), {});
  expectVersionsAndSources(p120(), {{"878", 49}}, {{"1988", 49}});
}

// The copper sulfide melt's viscosity was measured on 81.14 mol % Co4S3:
// its composition holds that melt's atoms, the record keeps its own.
TEST(SaltMix2P120, TheViscosityOfANeighbouringMelt) {
  const Material& m = p120().byId(7260);
  const BlockOfData& vis = p120().at(7260, VIS, LIQUID);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  expectMeasuredOnNeighbour(m, vis);
  EXPECT_NE(str(m.getComposition()), str(vis.getComposition()));
  EXPECT_EQ("", str(p120().at(7260, SIGMA, LIQUID).getComposition()));
}

// 44 and 51 mol % Co4S3 with FeS carry one viscosity on one range, each
// noted as the other melt's.
TEST(SaltMix2P120, TwoMeltsShareOneViscosity) {
  const BlockOfData& a = p120().at(8742, VIS, LIQUID);
  const BlockOfData& b = p120().at(8743, VIS, LIQUID);
  ElementTest::expectSameSegments(a, b);
  EXPECT_EQ("same data as " + plainName(p120().byId(8743)), str(a.getNote()));
  EXPECT_EQ("same data as " + plainName(p120().byId(8742)), str(b.getNote()));
  EXPECT_EQ("", str(a.getComposition()));
  EXPECT_EQ("", str(b.getComposition()));
  // Two copies: the texts the two records store are their own.
  EXPECT_NE(&a, &b);
}

TEST(SaltMix2P120, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p120(), {{7260, RES, LIQUID, 1600, 2.525676e-6, 1e-6},
                              {7260, SIGMA, LIQUID, 1600, 3.959336e5, 1e-6},
                              {7260, VIS, LIQUID, 1600, 1.798169e-3, 1e-6},
                              {8736, VIS, LIQUID, 1600, 2.829878e-3, 1e-6},
                              {6314, RHO, LIQUID, 1000, 2.759280, 1e-9},
                              {4346, ST, LIQUID, 1000, 0.0831, 1e-9},
                              {4347, DLL, LIQUID, 1000, 8.05716418e-3, 1e-8},
                              {6315, SIGMA, LIQUID, 1100, 134.77375, 1e-6}});
}

// The sulfide viscosities share one range; each caesium halide set keeps
// its own.
TEST(SaltMix2P120, EachSetKeepsItsOwnRange) {
  expectOneRange(p120(), joined({FES, NI3S2}), VIS, 1523, 1773.16);
  expectOneRange(p120(), CSCL, ST, 930, 1070);
  expectRanges(p120(), {{7260, RES, 1470, 1770},
                        {7260, SIGMA, 1470, 1770},
                        {7260, VIS, 1473, 1773.16},
                        {6314, RHO, 960, 1120},
                        {4346, DLL, 960, 1120},
                        {6315, MTE, 960, 1070},
                        {4347, CTE, 940, 1070},
                        {6314, SIGMA, 953, 1151},
                        {4346, RES, 963, 1154},
                        {6315, SIGMA, 968, 1149},
                        {4347, SIGMA, 973, 1144}});
}

// The quartic dL/L of 12 and 50 mol % CsBr come with a quadratic
// coefficient of their own.
TEST(SaltMix2P120, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p120(), {6314, 4347});
  expectExpansionWithinComputedBounds(p120(), CSCL);
  expectExpansionDegrees(p120(), {{6314, 4}, {4346, 3}, {6315, 3}, {4347, 4}});
  expectCoefficientNearDerivative(p120(), {6314, 4347}, 2e-8);
  expectMeanCoefficientDigits(p120(), CSCL);
}

// Co4S3 thins the iron and nickel sulfide melts up to 44 and 74.4 mol %;
// CsBr makes the caesium chloride melt denser, lowers its surface tension
// and its conductance.
TEST(SaltMix2P120, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p120(), {8736, 8737, 8738, 8739, 8740, 8741, 8742}, VIS, 1600, -1);
  expectRunsAlong(p120(), {8745, 8746, 8747, 8748, 8749, 8750, 8751, 8752}, VIS, 1600, -1);
  expectRunsAlong(p120(), CSCL, RHO, 1000, 1);
  expectRunsAlong(p120(), CSCL, ST, 1000, -1);
  expectRunsAlong(p120(), CSCL, SIGMA, 1000, -1);
}
