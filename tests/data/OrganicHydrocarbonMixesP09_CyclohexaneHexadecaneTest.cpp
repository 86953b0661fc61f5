// Cyclohexane/n-hexadecane with 40 and 60 mol % cyclohexane
// (zDefineOrganicHydrocarbonMixesP09): the two records with no separator,
// their identities and their isobars of the 1991 measurements (12 of the
// density and the expansion calculated from it; 29 and 25 of the
// viscosity, every 5 MPa), the 50 MPa viscosity of 40 mol % from 323 K like
// its neighbours, the expansion of each density line from 293 K, and the
// data sheet's values of the given sets.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Cyclohexane;

const Mixtures& run() { return classRun(9, 40, 2); }

// 40 mol %: the density's extrapolation from 50 C at 60 MPa, the viscosity
// to 140 MPa, from 323 K at 45 MPa; 60 mol %: from 50 C at 50 MPa, the
// viscosity to 120 MPa, from 323 K at 55 MPa.
const Record RECORDS[] = {
    {{17154,
      "40 CC(C6H12)CC - 60 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)",
      {"110-82-7", "544-76-3"},
      {"203-806-2", "601-849-5", "208-878-9"},
      169.53},
     5,
     pressures(5, 140, 5, 140),
     8},
    {{17155,
      "60 CC(C6H12)CC - 40 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)",
      {"110-82-7", "544-76-3"},
      {"203-806-2", "601-849-5", "208-878-9"},
      141.07},
     4,
     pressures(5, 120, 5, 120),
     10},
};

TEST(OrganicHydrocarbonMixesP09_CyclohexaneHexadecane, TwoRecordsAndTheirIsobars) {
  EXPECT_EQ(run().start() + 2, run().end());
  ASSERT_EQ(29u, RECORDS[0].viscosity.size());
  ASSERT_EQ(25u, RECORDS[1].viscosity.size());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(RECORDS[i].identity.uid);
    expectRecord(run().record(i), RECORDS[i]);
    expectExpansionAndCompression(run().record(i), RECORDS[i]);
  }
  EXPECT_EQ(77, DataTest::countDataSets(run().record(0)));
  EXPECT_EQ(73, DataTest::countDataSets(run().record(1)));
  // The EC numbers sorted for display: cyclohexane's two about n-hexadecane's.
  EXPECT_EQ("203-806-2/208-878-9/601-849-5",
            str(run().record(0).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12, true)));
}

// The 50 MPa viscosity of 40 mol % starts at 323 K without an
// extrapolation note, as those of 45 MPa and 55 MPa do, and lies between
// them.
TEST(OrganicHydrocarbonMixesP09_CyclohexaneHexadecane, TheFiftyMegapascalViscosityLikeItsNeighbours) {
  for (int o : {9, 10, 11}) {
    const BlockOfData& v = run().at(17154, P::VISCOSITY, LIQUID_PHASE, o);
    EXPECT_DOUBLE_EQ(323, v.getTemperature(0)) << o;
    EXPECT_EQ(std::string::npos, str(v.getNote()).find(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C))) << o;
  }
  EXPECT_DOUBLE_EQ(293, run().at(17154, P::VISCOSITY, LIQUID_PHASE, 8).getTemperature(0));
}

// The data sheet's values of the given sets.
struct Value {
  long uid;
  int property, orientation;
  double T, value, tolerance;
};
const Value VALUES[] = {
    {17154, P::DENSITY, 0, 293, 0.77289, 1e-5},          {17154, P::VISCOSITY, 0, 293, 2.5378e-3, 1e-7},
    {17154, P::MTE, 0, 293, 3.1212e-4, 1e-8},            {17154, P::CTE, 0, 293, 3.1212e-4, 1e-8},
    {17155, P::DENSITY, 0, 293, 0.7724468, 1e-7},        {17155, P::DENSITY, 0, 348.16, 0.7310860, 1e-7},
    {17155, P::DL_L, 0, 348.16, 1.851329e-2, 1e-8},      {17155, P::MTE, 0, 293, 3.235759e-4, 1e-10},
    {17155, P::CTE, 0, 293, 3.235759e-4, 1e-10},         {17155, P::MTE, 0, 348.16, 3.356288e-4, 1e-10},
    {17155, P::CTE, 0, 348.16, 3.482001e-4, 1e-10},      {17155, P::VISCOSITY, 0, 293, 1.995194e-3, 1e-9},
    {17155, P::VISCOSITY, 0, 348.16, 8.398632e-4, 1e-10}, {17155, P::VISCOSITY, 24, 323, 3.929191e-3, 1e-9},
    {17155, P::VISCOSITY, 24, 348.16, 2.650833e-3, 1e-9}, {17155, P::DENSITY, 11, 293, 0.8408517, 1e-7},
    {17155, P::DENSITY, 11, 348.16, 0.8153054, 1e-7},
};

TEST(OrganicHydrocarbonMixesP09_CyclohexaneHexadecane, DataSheetValuesOfTheGivenSets) {
  for (const Value& v : VALUES)
    EXPECT_NEAR(v.value, valueAt(run().at(v.uid, v.property, LIQUID_PHASE, v.orientation), v.property, v.T),
                v.tolerance)
        << v.uid << ", " << v.property << " at orientation " << v.orientation << ", " << v.T << " K";
}

}  // namespace
