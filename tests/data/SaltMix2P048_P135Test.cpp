// zDefine2SaltMixP135: the caesium iodide - dysprosium iodide and caesium
// iodide - gadolinium iodide melts, each group after a separator, every
// density and conductance the compilation's; its table of counts, the
// groups that follow the fluoride - iodide melts of the class before, notes
// and sources, the pairs measured on the whole-number melts next to six
// gadolinium iodide melts, values worked from the texts, ranges, the
// expansion (quartic dL/L at 70.38 mol % CsI, the 19.93 mol % melt's as
// printed) and the way the melts run with their CsI content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p135() {
  static const Mixtures m(135, 135, 91);
  return m;
}

// Each group in order of its CsI content.
const std::vector<long> DYI3 = {7362, 7363, 7364, 7365, 7366, 7367, 7368, 7369, 7370};
const std::vector<long> GDI3 = {7371, 4425, 7372, 4426, 4427, 4428, 4429, 4430, 7373};
const std::vector<long> WITH_DENSITY = {4425, 4426, 4427, 4428, 4429, 4430};

}  // namespace

TEST(SaltMix2P135, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(135, {-1, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                          -1, 2, 6, 2, 6, 6, 6, 6, 6, 2});
  expectIds(p135(), joined({{-1}, DYI3, {-1}, GDI3}));
  expectHoldsAll(p135(), {"-", "P", "P", "P", "P", "P", "P", "P", "P", "P",
                          "-", "P", "DP", "P", "DP", "DP", "DP", "DP", "DP", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p135());
}

// The class opens with the separator after the fluoride - iodide melts
// that close the class before.
TEST(SaltMix2P135, ASeparatorFollowsTheFluorideIodideMeltsOfTheClassBefore) {
  expectOpensWithSeparatorAfter(135, 4424);
}

TEST(SaltMix2P135, NotesSourcesAndVersions) {
  expectNotedSets(p135(), RHO, {});
  expectNotedSets(p135(), RES, {});
  expectExpansionFromDensity(p135(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p135(), {{4425, RES, 20, true},
                            {4426, RES, 40, true},
                            {4427, RES, 50, true},
                            {4428, RES, 60, true},
                            {4429, RES, 70, true},
                            {4430, RES, 80, true}});
  expectEutectics(p135(), {});
  expectVersionsAndSources(p135(), {{"878", 60}}, {{"1988", 60}});
}

// Both sets of a pair measured on a neighbour carry one composition; the
// melt keeps the composition of its own name, built with gadolinium.
TEST(SaltMix2P135, ThePairsOfTheNeighbouringMelts) {
  for (long uid : WITH_DENSITY) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(p135().at(uid, RES, LIQUID).getComposition()), str(p135().at(uid, SIGMA, LIQUID).getComposition()));
    const Material& m = p135().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  }
  expectAtomAmounts(p135(), 4428, {{"Cs", 60.68}, {"I", 178.64}, {"Gd", 39.32}});
  expectAtomAmounts(p135(), 7362, {{"Cs", 10}, {"I", 280}, {"Dy", 90}});
}

TEST(SaltMix2P135, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p135(), {{4425, RHO, LIQUID, 1190, 3.889801, 1e-9},
                              {4425, RHO, LIQUID, 1270, 3.795233, 1e-9},
                              {7362, RES, LIQUID, 1300, 0.02224179, 1e-6},
                              {7362, SIGMA, LIQUID, 1300, 44.9604, 1e-6},
                              {4425, SIGMA, LIQUID, 1300, 50.4196, 1e-6}});
}

TEST(SaltMix2P135, EveryPairIsAnArrheniusLineOnItsGroupsRange) {
  expectPairsOfFit(p135(), joined({DYI3, GDI3}), EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS);
  expectOneRange(p135(), DYI3, SIGMA, 1258, 1325);
  expectOneRange(p135(), GDI3, RES, 1243, 1322);
}

TEST(SaltMix2P135, EachDensityKeepsItsOwnRange) {
  expectRanges(p135(), {{4425, RHO, 1190, 1270},
                        {4426, DLL, 1020, 1180},
                        {4427, MTE, 1010, 1140},
                        {4428, CTE, 1010, 1190},
                        {4429, RHO, 1020, 1180},
                        {4430, DLL, 1020, 1180}});
}

TEST(SaltMix2P135, ExpansionFollowsEachDensity) { expectDerivedExpansion(p135(), WITH_DENSITY, {4429}); }

// CsI makes molten GdI3 lighter and raises the conductance of both
// triiodides.
TEST(SaltMix2P135, TheMeltsRunAsTheirCsIContentGoes) {
  expectRunsAlong(p135(), {4426, 4427, 4428, 4429, 4430}, RHO, 1100, -1);
  expectRunsAlong(p135(), DYI3, SIGMA, 1300, 1);
  expectRunsAlong(p135(), GDI3, SIGMA, 1300, 1);
}
