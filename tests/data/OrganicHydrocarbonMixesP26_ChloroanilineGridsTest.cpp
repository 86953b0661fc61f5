// zDefineOrganicHydrocarbonMixesP26: the composition grids of
// 2-chloroaniline with o- and m-chlorotoluene, from the pure chlorotoluene
// (orientation 0) over nine mixtures to pure 2-chloroaniline (10).  Labels,
// notes, sources, versions, ranges and tested mixtures of every set, the
// single conductivity of pure 2-chloroaniline, the values worked from the
// measurements' texts, and the expansion each density gives.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;

const Mixtures& run() { return classRun(26, 40, 9); }

constexpr long ORTHO = 17574, META = 17575;

}  // namespace

// The mole fractions of 2-chloroaniline, pure o- and m-chlorotoluene first.
TEST(OrganicHydrocarbonMixesP26_ChloroanilineGrids, LabelsNotesSourcesRanges) {
  expectGridSets(run(), ORTHO, {0, 0.11, 0.2176, 0.3228, 0.4258, 0.5266, 0.6253, 0.7219, 0.8165, 0.9092, 1});
  expectGridSets(run(), META, {0, 0.1012, 0.2056, 0.3125, 0.4056, 0.5026, 0.6025, 0.7145, 0.818, 0.91, 1});
}

// Each percentage of a label rounds on its own: 22 and 78 for 0.2176, 50
// and 50 for 0.5026, 91 and 9 for 0.91.
TEST(OrganicHydrocarbonMixesP26_ChloroanilineGrids, LabelsRoundEachPercentage) {
  EXPECT_EQ("22 CC(C6H6ClN)CC, 78 CC(C7H7Cl)CC (mol %)", run().orientationLabel(ORTHO, RHO, LIQUID, 2));
  EXPECT_EQ("50 CC(C6H6ClN)CC, 50 CC(C7H7Cl)CC (mol %)", run().orientationLabel(META, RHO, LIQUID, 5));
  EXPECT_EQ("91 CC(C6H6ClN)CC, 9 CC(C7H7Cl)CC (mol %)", run().orientationLabel(META, VIS, LIQUID, 9));
}

TEST(OrganicHydrocarbonMixesP26_ChloroanilineGrids, PureChloroaniline) {
  for (long uid : {ORTHO, META}) expectPureChloroaniline(run(), uid);
}

// Values of the measurements' texts: the pure chlorotoluenes' density and
// viscosity and their expansion, pure 2-chloroaniline's density and
// viscosity at 293 K.
TEST(OrganicHydrocarbonMixesP26_ChloroanilineGrids, ValuesWorkedFromTheTexts) {
  EXPECT_NEAR(1.08226, at(run(), ORTHO, RHO, PURE_B, 293), 1e-5);
  EXPECT_NEAR(1.05886, at(run(), ORTHO, RHO, PURE_B, 318.15), 1e-5);
  EXPECT_NEAR(8.8767e-4, at(run(), ORTHO, VIS, PURE_B, 303), 1e-8);
  EXPECT_NEAR(0, at(run(), ORTHO, DLL, PURE_B, 293), 1e-7);
  EXPECT_NEAR(0.007313, at(run(), ORTHO, DLL, PURE_B, 318.15), 1e-6);
  EXPECT_NEAR(2.8652e-4, at(run(), ORTHO, CTE, PURE_B, 293), 1e-8);
  EXPECT_NEAR(1.07267, at(run(), META, RHO, PURE_B, 293), 1e-5);
  EXPECT_NEAR(7.4398e-4, at(run(), META, VIS, PURE_B, 303), 1e-8);
  for (long uid : {ORTHO, META}) {
    EXPECT_NEAR(1.21236, at(run(), uid, RHO, PURE_A, 293), 1e-5);
    EXPECT_NEAR(4.9291e-3, at(run(), uid, VIS, PURE_A, 293), 1e-7);
  }
}

// The o-chlorotoluene's own reference row keeps its least-squares constant:
// dL/L 1.5e-8 at 293 K.
TEST(OrganicHydrocarbonMixesP26_ChloroanilineGrids, ExpansionFollowsEachDensity) {
  for (long uid : {ORTHO, META}) expectGridExpansion(run(), uid);
  EXPECT_NEAR(1.5e-8, at(run(), ORTHO, DLL, PURE_B, 293), 1e-9);
  EXPECT_NEAR(0, at(run(), META, DLL, PURE_B, 293), 1e-8);
}

TEST(OrganicHydrocarbonMixesP26_ChloroanilineGrids, PropertiesRunWithTheComposition) {
  for (long uid : {ORTHO, META}) expectGridRunsWithComposition(run(), uid);
}
