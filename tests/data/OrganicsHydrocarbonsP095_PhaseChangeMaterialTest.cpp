// The Rubitherm RT70HC phase change material
// (zDefineOrganicsHydrocarbonsP095): its eight phase-level sets, the solid
// and liquid densities of the maker, the conductivity, diffusivity and
// specific heat of the 2018 thesis.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP095_Support.h"
#include "notes/ReferencesMiscCompanies.h"
#include "notes/ReferencesThesis.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p095;

const std::string SOLID = str(PhaseOrientationNames::SOLID_PHASE), LIQUID = str(PhaseOrientationNames::LIQUID_PHASE);

// Every set phase-level, version 974, reference temperature 0: the maker's
// web page for the densities, the thesis for the rest; the liquid curves
// end at 363.16 K but the constant liquid density at 353 K + 10 K.
TEST(OrganicsHydrocarbonsP095_PhaseChangeMaterial, TheSets) {
  const std::string MAKER = str(ReferencesMiscCompanies::RUBITHERM_WEB_SITE);
  const std::string THESIS = str(ReferencesThesis::ENERGY_STORAGE_THESIS_2018);
  const std::string FROM = str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_TD_CONSTANT_DENSITY);
  const struct {
    SetRow row;
    double low, high;
  } SETS[] = {
      {{P::DENSITY, 0, -1, SOLID, "", singleNote("at $$15C$$"), MAKER, "974"}, 293.15, 293.15},
      {{P::DENSITY, 1, -1, LIQUID, "", "constant value", MAKER, "974"}, 353, 363},
      {{P::THERMAL_DIFFUSIVITY, 0, -1, SOLID, "", "", THESIS, "974"}, 293, 323.16},
      {{P::THERMAL_DIFFUSIVITY, 1, -1, LIQUID, "", "", THESIS, "974"}, 353, 363.16},
      {{P::THERMAL_CONDUCTIVITY, 0, -1, SOLID, "", "", THESIS, "974"}, 313, 323.16},
      {{P::THERMAL_CONDUCTIVITY, 1, -1, LIQUID, "", "", THESIS, "974"}, 353, 363.16},
      {{P::SPECIFIC_HEAT, 0, -1, SOLID, "", FROM, THESIS, "974"}, 313, 323.16},
      {{P::SPECIFIC_HEAT, 1, -1, LIQUID, "", FROM, THESIS, "974"}, 353, 363.16},
  };
  for (const auto& s : SETS) {
    const BlockOfData& d = expectSet(PCM, s.row);
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, {s.low, s.high});
  }
  EXPECT_TRUE(run().at(PCM, P::DENSITY, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(0.88, valueAt(run().at(PCM, P::DENSITY, 0), P::DENSITY, 293.15));
}

// The solid diffusivity 2.3496e-3 cm^2/s at 293 K falling as it warms, the
// liquid's rising; the constant liquid density and conductivities; the
// specific heat from the conductivity and diffusivity over the solid's
// 0.88 g/cm^3 (and the liquid's 0.77 g/cm^3) within 1e-5.
TEST(OrganicsHydrocarbonsP095_PhaseChangeMaterial, TheValues) {
  const auto at = [](int property, int phase, double T) { return valueAt(run().at(PCM, property, phase), property, T); };
  EXPECT_NEAR(2.3496e-3, at(P::THERMAL_DIFFUSIVITY, 0, 293), 1e-7);
  EXPECT_LT(at(P::THERMAL_DIFFUSIVITY, 0, 323.16), at(P::THERMAL_DIFFUSIVITY, 0, 293));
  EXPECT_GT(at(P::THERMAL_DIFFUSIVITY, 1, 363.16), at(P::THERMAL_DIFFUSIVITY, 1, 353));
  EXPECT_DOUBLE_EQ(0.77, at(P::DENSITY, 1, 353));
  EXPECT_DOUBLE_EQ(0.77, at(P::DENSITY, 1, 363));
  EXPECT_DOUBLE_EQ(2.5e-3, at(P::THERMAL_CONDUCTIVITY, 0, 318));
  EXPECT_DOUBLE_EQ(1.83e-3, at(P::THERMAL_CONDUCTIVITY, 1, 358));
  const double J_PER_CAL = 4.184;
  for (double T : {313.0, 318.0, 323.0}) {
    const double cp = at(P::THERMAL_CONDUCTIVITY, 0, T) / (0.88 * at(P::THERMAL_DIFFUSIVITY, 0, T)) / J_PER_CAL;
    EXPECT_NEAR(cp, at(P::SPECIFIC_HEAT, 0, T), 1e-5 * cp) << T;
  }
  for (double T : {353.0, 358.0, 363.0}) {
    const double cp = at(P::THERMAL_CONDUCTIVITY, 1, T) / (0.77 * at(P::THERMAL_DIFFUSIVITY, 1, T)) / J_PER_CAL;
    EXPECT_NEAR(cp, at(P::SPECIFIC_HEAT, 1, T), 1e-5 * cp) << T;
  }
}

}  // namespace
