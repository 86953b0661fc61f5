// Cyclohexane/n-dodecane with 80 mol % and cyclohexane/n-hexadecane with
// 20 mol % cyclohexane (zDefineOrganicHydrocarbonMixesP08): the first
// record, the separator record that opens the n-hexadecane group, the
// second record; their identities and isobars of the 1991 measurements (12
// of the density and the expansion calculated from it; 23 and 31 of the
// viscosity), the expansion of each density line from 293 K, and the data
// sheet's values of the given sets.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Cyclohexane;

const Mixtures& run() { return classRun(8, 40, 3); }

// n-Dodecane: the density's extrapolation from 50 C at 50 MPa, the
// viscosity every 5 MPa to 60 MPa, every 10 MPa to 160 MPa, from 323 K at
// 60 MPa; n-hexadecane: from 50 C at 50 MPa, the viscosity every 5 MPa to
// 150 MPa, from 323 K at 85 MPa.
const Record DODECANE = {{17152,
                          "80 CC(C6H12)CC - 20 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)",
                          {"110-82-7", "112-40-3"},
                          {"203-806-2", "601-849-5", "203-967-9"},
                          101.4},
                         4,
                         pressures(5, 60, 10, 160),
                         11};
const Record HEXADECANE = {{17153,
                            "20 CC(C6H12)CC - 80 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)",
                            {"110-82-7", "544-76-3"},
                            {"203-806-2", "601-849-5", "208-878-9"},
                            197.99},
                           4,
                           pressures(5, 150, 5, 150),
                           16};

TEST(OrganicHydrocarbonMixesP08_CyclohexaneAlkanes, ARecordTheSeparatorAndARecord) {
  EXPECT_EQ(run().start() + 3, run().end());
  expectSeparator(run().record(1));
  EXPECT_DOUBLE_EQ(0, run().record(1).getMolecularWeight());
  ASSERT_EQ(23u, DODECANE.viscosity.size());
  ASSERT_EQ(31u, HEXADECANE.viscosity.size());
  EXPECT_DOUBLE_EQ(60, DODECANE.viscosity[12]);
  EXPECT_DOUBLE_EQ(85, HEXADECANE.viscosity[17]);
  const Record* records[] = {&DODECANE, &HEXADECANE};
  const int at[] = {0, 2};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(records[i]->identity.uid);
    expectRecord(run().record(at[i]), *records[i]);
    expectExpansionAndCompression(run().record(at[i]), *records[i]);
  }
  EXPECT_EQ(71, DataTest::countDataSets(run().record(0)));
  EXPECT_EQ(79, DataTest::countDataSets(run().record(2)));
  // Orientation 7: 80 MPa of the density, 35 MPa of the viscosity.
  EXPECT_EQ(isobarLabel(80), run().orientationLabel(17153, P::DENSITY, LIQUID_PHASE, 7));
  EXPECT_EQ(isobarLabel(35), run().orientationLabel(17153, P::VISCOSITY, LIQUID_PHASE, 7));
}

// The n-dodecane record's viscosity turns its quadratic term negative at
// high pressure: from 110 MPa on, and with the 110 MPa set's x2 term as the
// source states it.
TEST(OrganicHydrocarbonMixesP08_CyclohexaneAlkanes, TheNegativeQuadraticTermsAtHighPressure) {
  for (int o = 17; o <= 22; ++o) {
    const std::string text = str(run().at(17152, P::VISCOSITY, LIQUID_PHASE, o).getEquation(0));
    EXPECT_EQ('-', text[0]) << text;
  }
  EXPECT_EQ(0u, str(run().at(17152, P::VISCOSITY, LIQUID_PHASE, 17).getEquation(0)).find("-1.695456092E+04x2 "));
}

// The data sheet's values of the given sets.
struct Value {
  long uid;
  int property, orientation;
  double T, value, tolerance;
};
const Value VALUES[] = {
    {17152, P::DENSITY, 0, 293, 0.765447, 1e-6},        {17152, P::VISCOSITY, 0, 293, 1.07514e-3, 1e-8},
    {17152, P::MTE, 0, 293, 3.63126e-4, 1e-9},          {17152, P::CTE, 0, 293, 3.63126e-4, 1e-9},
    {17152, P::VISCOSITY, 22, 323, 2.96136e-3, 1e-8},   {17152, P::VISCOSITY, 22, 348.16, 2.01233e-3, 1e-8},
    {17153, P::DENSITY, 0, 293, 0.773390, 1e-6},        {17153, P::DENSITY, 0, 348.16, 0.734566, 1e-6},
    {17153, P::DENSITY, 11, 293, 0.837495, 1e-6},       {17153, P::DENSITY, 11, 348.16, 0.812554, 1e-6},
    {17153, P::VISCOSITY, 0, 293, 2.98775e-3, 1e-8},    {17153, P::VISCOSITY, 0, 348.16, 1.13009e-3, 1e-8},
    {17153, P::VISCOSITY, 30, 323, 7.26748e-3, 1e-8},   {17153, P::VISCOSITY, 30, 348.16, 4.53657e-3, 1e-8},
    {17153, P::MTE, 0, 293, 3.03363e-4, 1e-9},          {17153, P::CTE, 0, 293, 3.03363e-4, 1e-9},
};

TEST(OrganicHydrocarbonMixesP08_CyclohexaneAlkanes, DataSheetValuesOfTheGivenSets) {
  for (const Value& v : VALUES)
    EXPECT_NEAR(v.value, valueAt(run().at(v.uid, v.property, LIQUID_PHASE, v.orientation), v.property, v.T),
                v.tolerance)
        << v.uid << ", " << v.property << " at orientation " << v.orientation << ", " << v.T << " K";
}

}  // namespace
