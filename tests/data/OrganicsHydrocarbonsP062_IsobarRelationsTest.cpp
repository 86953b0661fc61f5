// The polyol esters' isobars (zDefineOrganicsHydrocarbonsP062, phase 1):
// the dL/L each density isobar implies, its slope the CTE and the MTE from
// 293 K; the compressed liquid denser, more conducting and more viscous at
// each higher pressure; the heat capacity the specific heat times the
// molecular weight; each diffusivity the conductivity over density and the
// specific heat at 1 atm; the specific heat's two segments meeting at
// 287 K.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP062_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p062;

// The tetrapentanoate's dL/L are quadratics (the 0.1 MPa one the report's,
// its density supplied from it), within 5e-5 of their density's; the
// tetraheptanoate's cubics within 3e-6.  Worked values: the report's dL/L
// at 0.1 MPa gives 0.051712 at 470 K and its CTE 2.6541e-4 /K at 293 K.
TEST(OrganicsHydrocarbonsP062_IsobarRelations, TheExpansionFollowsEachDensityIsobar) {
  expectExpansionIsobars(run62(), PEC5, PL5, 5e-5, 1e-6);
  expectExpansionIsobars(run62(), PEC7, PL6, 3e-6, 1e-6);
  EXPECT_NEAR(0.051712, valueAt(run62().at(PEC5, P::DL_L, LIQUID_SLOT, 0), P::DL_L, 470), 5e-7);
  EXPECT_NEAR(2.6541e-4, valueAt(run62().at(PEC5, P::CTE, LIQUID_SLOT, 0), P::CTE, 293), 5e-9);
  // The tetraheptanoate's dL/L and CTE are of the third and second degree,
  // the tetrapentanoate's of the second and first.
  EXPECT_NE(std::string::npos, str(run62().at(PEC7, P::DL_L, LIQUID_SLOT, 3).getEquation(0)).find("x3"));
  EXPECT_EQ(std::string::npos, str(run62().at(PEC5, P::DL_L, LIQUID_SLOT, 3).getEquation(0)).find("x3"));
  EXPECT_EQ(std::string::npos, str(run62().at(PEC5, P::CTE, LIQUID_SLOT, 3).getEquation(0)).find("x2"));
}

// The compressed liquid conducts heat better and flows less readily.
TEST(OrganicsHydrocarbonsP062_IsobarRelations, ConductivityAndViscosityRiseWithPressure) {
  expectRisingWithPressure(run62(), PEC5, P::THERMAL_CONDUCTIVITY, 5);
  expectRisingWithPressure(run62(), PEC7, P::THERMAL_CONDUCTIVITY, 8);
  expectRisingWithPressure(run62(), PEC5, P::VISCOSITY, 28);
  expectRisingWithPressure(run62(), PEC7, P::VISCOSITY, 28);
  // The viscosity at 140 MPa and 310 K is several times that at 0.1 MPa.
  const double ratio = valueAt(run62().at(PEC5, P::VISCOSITY, LIQUID_SLOT, 27), P::VISCOSITY, 310) /
                       valueAt(run62().at(PEC5, P::VISCOSITY, LIQUID_SLOT, 0), P::VISCOSITY, 310);
  EXPECT_GT(ratio, 3);
  EXPECT_LT(ratio, 8);
}

// The heat capacity is the specific heat times 472.62 or 584.83 g/mol in
// every segment; the tetrapentanoate's segments meet at 287 K, the one
// below it serving 280 K and the one above 300 K.
TEST(OrganicsHydrocarbonsP062_IsobarRelations, TheHeatCapacityIsTheSpecificHeatsTimesTheMolarMass) {
  Alcohols::expectSpecificHeatOf(run62().at(PEC5, P::HEAT_CAPACITY, LIQUID_SLOT), run62().at(PEC5, P::SPECIFIC_HEAT, LIQUID_SLOT),
                                 472.62, 1e-9);
  Alcohols::expectSpecificHeatOf(run62().at(PEC7, P::HEAT_CAPACITY, LIQUID_SLOT), run62().at(PEC7, P::SPECIFIC_HEAT, LIQUID_SLOT),
                                 584.83, 1e-9);
  const BlockOfData& sh = run62().at(PEC5, P::SPECIFIC_HEAT, LIQUID_SLOT);
  const double below = DataTest::polynomialValue(sh.getEquation(0), 287),
               above = DataTest::polynomialValue(sh.getEquation(1), 287);
  EXPECT_NEAR(below, above, 1e-3 * below);
  EXPECT_DOUBLE_EQ(DataTest::polynomialValue(sh.getEquation(0), 280), valueAt(sh, P::SPECIFIC_HEAT, 280));
  EXPECT_DOUBLE_EQ(DataTest::polynomialValue(sh.getEquation(1), 300), valueAt(sh, P::SPECIFIC_HEAT, 300));
}

// Each diffusivity isobar is k / (rho cp) of the conductivity and density
// of its own pressure with the specific heat at 1 atm, within 0.1 %.
TEST(OrganicsHydrocarbonsP062_IsobarRelations, EachDiffusivityIsItsPressuresConductivityOverDensity) {
  for (long uid : {PEC5, PEC7}) {
    const int count = uid == PEC5 ? 5 : 6;
    for (int o = 0; o < count; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
      EXPECT_EQ(run62().orientationLabel(uid, P::THERMAL_DIFFUSIVITY, LIQUID_SLOT, o),
                run62().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, LIQUID_SLOT, o));
      Alcohols::expectDiffusivityOf(run62().at(uid, P::THERMAL_DIFFUSIVITY, LIQUID_SLOT, o),
                                    run62().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID_SLOT, o),
                                    run62().at(uid, P::DENSITY, LIQUID_SLOT, o), run62().at(uid, P::SPECIFIC_HEAT, LIQUID_SLOT),
                                    1e-3);
    }
  }
}

}  // namespace
