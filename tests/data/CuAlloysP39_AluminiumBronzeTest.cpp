// The aluminium bronzes C62400 and C62500 (zDefineCuAlloysP39): the two
// records, their counts, the bar and rod tempers, the resistivity pairs and
// the shared expansion with their own densities.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C62400 = 9722, C62500 = 9723;
// One const object serves all three tests, so none of them can alter the records that another one
// reads.
const Coppers run(39, 39);

}  // namespace

TEST(CuAlloysP39, AppendsTwoAluminiumBronzes) {
  expectAppends({39, 2, 0, C62400}, 199);
  // A wrong count ends the test here, before record(1) is read.
  ASSERT_EQ(2, run.end());
  EXPECT_EQ(C62500, run.record(1).getUniqueID());
  EXPECT_EQ(1298.15, run.byId(C62400).getTsol());
  EXPECT_EQ(1325.15, run.byId(C62500).getTliq());
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{C62400, 5, 29}, {C62500, 5, 8}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
  }
  // This counts single values only; a curve for one of these properties would show up in the curve
  // total checked above.
  for (int p : {DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS})
    EXPECT_EQ(0, countSets(run.byId(C62500), p).singles) << p;
}

TEST(CuAlloysP39, TempersAndPairs) {
  // Orientation counts per phase: the last slot must exist and the next must not, so for phase 2
  // slot 2 is found and slot 3 is null.
  const int orientations[] = {2, 2, 3};
  for (int q = 0; q < 3; ++q) {
    EXPECT_NE(nullptr, run.find(C62400, DP::PERCENT_ELONGATION, q, orientations[q] - 1)) << q;
    EXPECT_EQ(nullptr, run.find(C62400, DP::PERCENT_ELONGATION, q, orientations[q])) << q;
  }
  EXPECT_NEAR(105 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C62400, DP::ULTIMATE_TENSILE_STRENGTH, 2, 0), 1e-6);
  // The factor here is the rounded 6.895, giving 379.225 MPa; 6.894757 would give about 379.212
  // and miss the 1e-6 tolerance.
  EXPECT_NEAR(6.895 * 55, run.rt(C62500, DP::YIELD_STRENGTH, 0, 0), 1e-6);
  EXPECT_EQ(1, run.rt(C62500, DP::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("rod and bar", run.orientationLabel(C62500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  const double rho[] = {1.44e-7, 1.72e-7};
  const long ids[] = {C62400, C62500};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rho[i], run.rt(ids[i], DP::ELECTRICAL_RESISTIVITY, 0));
    // The comparison is exact, so the conductivity has to be held as the unrounded reciprocal:
    // 6.944e6 would invert to about 1.44009e-7 and fail.
    EXPECT_EQ(rho[i], 1 / run.rt(ids[i], DP::ELECTRICAL_CONDUCTIVITY, 0));
  }
  EXPECT_NEAR(6.944e6, run.rt(C62400, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e3);
}

TEST(CuAlloysP39, ExpansionDensityConductivity) {
  expectExpansionChain(run, C62400, 293, 573.16, 7.45, 1e-3);
  expectExpansionChain(run, C62500, 293, 573.16, 7.21, 1e-3);
  // Density is left out because the two alloys differ there, 7.45 against 7.21.
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C62400, p, 0), run.at(C62500, p, 0), p);
  // A mean coefficient of 16.2e-6 over 573.16 - 293 = 280.16 K gives 0.0045386, within the
  // tolerance.
  EXPECT_NEAR(0.004538, run.value(C62400, DP::DL_L, 0, -1, 573.16), 1e-6);
  // 34 Btu/(ft-h-F) times 0.01731 is 0.58854, and 27 times the same factor is 0.46737; the
  // tolerance is tight enough to catch a factor of 0.017307.
  EXPECT_NEAR(0.58854, run.value(C62400, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-5);
  EXPECT_NEAR(0.46737, run.value(C62500, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-5);
}
