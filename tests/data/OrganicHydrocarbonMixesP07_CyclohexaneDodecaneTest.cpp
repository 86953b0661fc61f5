// Cyclohexane/n-dodecane with 40 and 60 mol % cyclohexane
// (zDefineOrganicHydrocarbonMixesP07): the two records with no separator,
// their identities and their isobars of the 1991 measurements (12 of the
// density and the expansion calculated from it; 25 and 24 of the
// viscosity), each at its orientation under its label, note, range and
// version, the expansion of each density line from 293 K, and the data
// sheet's values of the given sets.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Cyclohexane;

const Mixtures& run() { return classRun(7, 40, 2); }

// 40 mol %: the density's extrapolation from 50 C at 120 MPa, the
// viscosity to 180 MPa, from 323 K at 110 MPa; 60 mol %: from 50 C at
// 100 MPa, the viscosity to 170 MPa, from 323 K at 90 MPa.
const Record RECORDS[] = {
    {{17150,
      "40 CC(C6H12)CC - 60 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)",
      {"110-82-7", "112-40-3"},
      {"203-806-2", "601-849-5", "203-967-9"},
      135.87},
     8,
     pressures(5, 60, 10, 180),
     16},
    {{17151,
      "60 CC(C6H12)CC - 40 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)",
      {"110-82-7", "112-40-3"},
      {"203-806-2", "601-849-5", "203-967-9"},
      118.63},
     7,
     pressures(5, 60, 10, 170),
     14},
};

TEST(OrganicHydrocarbonMixesP07_CyclohexaneDodecane, TwoRecordsAndTheirIsobars) {
  EXPECT_EQ(run().start() + 2, run().end());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(RECORDS[i].identity.uid);
    expectRecord(run().record(i), RECORDS[i]);
    expectExpansionAndCompression(run().record(i), RECORDS[i]);
  }
  EXPECT_EQ(73, DataTest::countDataSets(run().record(0)));
  EXPECT_EQ(72, DataTest::countDataSets(run().record(1)));
  EXPECT_DOUBLE_EQ(90, RECORDS[1].viscosity[15]);
  // The composition's molecular weight as printed, not the mean 135.86676.
  EXPECT_NE(std::string::npos, str(run().record(0).getComposition()).find("MW = 135.87 g/mol"));
}

// The given one-atmosphere expansion of 60 mol %: the CTE is the dL/L's
// slope term by term, the MTE its mean from 293 K (its x2 term one in the
// last digit above the cubic term, as the source gives it).
TEST(OrganicHydrocarbonMixesP07_CyclohexaneDodecane, TheGivenExpansionOfSixtyMolPercent) {
  const Material& m = run().record(1);
  const BlockOfData& dll = *DataTest::dataSet(m, P::DL_L, LIQUID_PHASE, 0);
  const BlockOfData& mte = *DataTest::dataSet(m, P::MTE, LIQUID_PHASE, 0);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 5e-12);
  for (double T : {310.0, 348.16})
    EXPECT_NEAR(valueAt(dll, P::DL_L, T), valueAt(mte, P::MTE, T) * (T - 293), 1e-11) << T;
  EXPECT_NEAR(2.445698032e-4, valueAt(*DataTest::dataSet(m, P::CTE, LIQUID_PHASE, 0), P::CTE, 0), 1e-15);
}

}  // namespace
