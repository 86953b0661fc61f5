// The CYCOLAC grades EXABS01 to HMG47MD (zDefineABSsP01): records and
// counts, the data sheet's expansion along and across the flow with its
// weighted average and the density along it; GRM2600L across the flow
// alone.
#include <gtest/gtest.h>

#include <string>

#include "data/ABSsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace ABSsTest;

// Checks one appended class of grades by reading its records back through run(), first for
// identity and counts, then for curves evaluated at given temperatures. Constants stand for the
// record identifiers, so a lookup names a grade and the expected table can be matched row by row.
// Orientation 0 normally holds the along-flow expansion, 1 the cross-flow and 2 the average.
// GRM2600L breaks that pattern by keeping its cross-flow data at 0, so it has a test of its own.
constexpr long EXABS01 = 9899, FR15 = 9900, FR15U = 9901, FR23 = 9902, FXS610SK = 9903, G320A = 9904,
               GRM2600L = 9905, HMG47MD = 9906;

// The 8 equals the number of rows in RECORDS and has to change together with that table.
const Run& run() { return classRun(1, 8); }

// clang-format off
const Record RECORDS[] = {
    {EXABS01,  "CYCOLAC EXABS01",  0, 0, 0, 10, 0},
    {FR15,     "CYCOLAC FR15",     0, 0, 0, 10, 0},
    {FR15U,    "CYCOLAC FR15U",    0, 0, 0, 10, 0},
    {FR23,     "CYCOLAC FR23",     0, 0, 0, 10, 0},
    {FXS610SK, "CYCOLAC FXS610SK", 0, 0, 0, 10, 0},
    {G320A,    "CYCOLAC G320A",    0, 0, 0, 10, 0},
    {GRM2600L, "CYCOLAC GRM2600L", 0, 0, 0, 4,  0},
    {HMG47MD,  "CYCOLAC HMG47MD",  0, 0, 0, 10, 0},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(ABSsP01_CycolacEXABS01ToHMG47MD, AppendsEightGrades) {
  // A count of 10 is three expansion properties at three orientations plus one density. GRM2600L
  // has 4, one orientation of each expansion property plus the density.
  expectRecords(run(), RECORDS);
  for (long uid : {FR15, FR15U, FR23}) {
    EXPECT_EQ("ABS, flame retardant, UL94 V-0/5V", text(run().byId(uid).getComposition())) << uid;
  }
  // An identifier joins record, property, phase and orientation. Density ends in -1 because it has
  // no orientation, and at() reaches it with that argument left out.
  EXPECT_EQ("9899|0|0|0", text(run().at(EXABS01, P::DL_L, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9899|24|0|-1", text(run().at(EXABS01, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9905|0|0|0", text(run().at(GRM2600L, P::DL_L, 0, 0).getDatasetUniqueIdentifierStr()));
}

TEST(ABSsP01_CycolacEXABS01ToHMG47MD, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), EXABS01, 1.01e-4, 1.04e-4, 233, 233, 313.16, 1.03);
  expectFlowExpansion(run(), FR15, 8.46e-5, 8.64e-5, 233, 233, 313.16, 1.20);
  expectFlowExpansion(run(), FR15U, 9.0e-5, 9.18e-5, 233, 233, 313.16, 1.19);
  expectFlowExpansion(run(), FR23, 7.92e-5, 7.92e-5, 233, 233, 313.16, 1.17);
  expectFlowExpansion(run(), FXS610SK, 8.0e-5, 8.0e-5, 293, 293, 333.16, 1.06);
  expectFlowExpansion(run(), G320A, 9.54e-5, 9.36e-5, 233, 233, 313.16, 1.04);
  expectFlowExpansion(run(), HMG47MD, 8.82e-5, 8.82e-5, 233, 233, 313.16, 1.05);
  // The strain is zero at 293 K, so the cold end is 1.01e-4 * (233 - 293) = -6.06e-3 and the hot
  // end 1.01e-4 * 20.16 = 2.03616e-3.
  EXPECT_NEAR(-6.06e-3, run().value(EXABS01, P::DL_L, 0, 0, 233), 1e-12);
  EXPECT_NEAR(2.03616e-3, run().value(EXABS01, P::DL_L, 0, 0, 313.16), 1e-12);
  // The average counts the cross-flow direction twice: (1.01e-4 + 2 * 1.04e-4) / 3 = 1.03e-4. At
  // 233 K the strain is -6.18e-3, and 1.03 / 0.99382^3 gives 1.049335.
  EXPECT_NEAR(1.049335, run().value(EXABS01, P::DENSITY, 0, -1, 233), 1e-6);
  EXPECT_NEAR(1.049849, run().value(FXS610SK, P::DENSITY, 0, -1, 333.16), 1e-6);
  // One text at all three orientations where the sheet gives one value.
  for (long uid : {FR23, FXS610SK, HMG47MD}) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      for (int o = 1; o < 3; ++o) {
        EXPECT_EQ(text(run().at(uid, p, 0, 0).getEquation(0)), text(run().at(uid, p, 0, o).getEquation(0))) << uid;
      }
    }
  }
}

// GRM2600L: the cross-flow expansion at orientation 0 under its label, and
// the density along it.
TEST(ABSsP01_CycolacEXABS01ToHMG47MD, CrossFlowExpansionAloneOfGRM2600L) {
  const std::string transverse = text(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                    fromMte = text(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(transverse, run().orientationLabel(GRM2600L, p, 0, 0));
    // MTE is the given quantity, so its note holds the direction alone, while dL/L and CTE also
    // say they were calculated from it.
    EXPECT_EQ(p == P::MTE ? transverse : transverse + ", " + fromMte, text(run().at(GRM2600L, p, 0, 0).note));
    EXPECT_EQ(nullptr, run().find(GRM2600L, p, 0, 1));
    EXPECT_EQ(233.0, run().at(GRM2600L, p, 0, 0).getTemperature(0));
    EXPECT_EQ(313.16, run().at(GRM2600L, p, 0, 0).getTemperature(1));
    EXPECT_NEAR(7.2e-5, run().value(GRM2600L, P::MTE, 0, 0, 300), 1e-12);
  }
  // With a strain linear in temperature, the mean coefficient and the slope are the same constant,
  // so both sets must carry the same text.
  EXPECT_EQ(text(run().at(GRM2600L, P::MTE, 0, 0).getEquation(0)), text(run().at(GRM2600L, P::CTE, 0, 0).getEquation(0)));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), text(run().at(GRM2600L, P::DENSITY, 0).note));
  for (double t : {233.0, 293.0, 313.16}) {
    // Cubing the cross-flow stretch treats the material as isotropic. At 233 K it is 1 - 0.00432 =
    // 0.99568, which raises the density from 1.04 to about 1.0536.
    const double grown = 1 + run().value(GRM2600L, P::DL_L, 0, 0, t);
    EXPECT_NEAR(1.04 / (grown * grown * grown), run().value(GRM2600L, P::DENSITY, 0, -1, t), 6e-7) << t;
  }
}

}  // namespace
