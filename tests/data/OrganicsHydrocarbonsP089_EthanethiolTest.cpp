// Ethanethiol of zDefineOrganicsHydrocarbonsP089: its fourteen sets by
// property and slot, one database reference for all but the surface
// tension and the diffusivity; the expansion calculated from the saturated
// liquid's density, the specific heats from the heat capacities, the
// diffusivity from conductivity, specific heat and density; the ideal gas
// far past the boiling point and the vapour pressure at the saturated
// vapour's slot.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "data/OrganicsHydrocarbonsP089_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p089;

const BlockOfData &set(int property, int phase) {
  return run().at(ETHANETHIOL, property, phase);
}

// Every set at phase level, each where the table of slots puts it, each
// phase label its slot's; the vapour pressure at slot 2 beside the
// saturated vapour's density at slot 3.
TEST(OrganicsHydrocarbonsP089_Ethanethiol, TheSetsBySlotAndLabel) {
  using Place = std::pair<int, int>;
  std::map<Place, int> counted;
  DataTest::forEachDataSet(run().record(2),
                           [&](int p, int phase, int o, const BlockOfData &) {
                             EXPECT_LT(o, 0) << p;
                             ++counted[Place(p, phase)];
                           });
  const std::map<Place, std::string> LABELS = {
      {{P::DENSITY, LIQUID_SLOT},
       str(PhaseOrientationNames::SATURATED_LIQUID_PHASE)},
      {{P::DENSITY, SLOT_3}, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE)},
      {{P::DL_L, LIQUID_SLOT},
       str(PhaseOrientationNames::SATURATED_LIQUID_PHASE)},
      {{P::CTE, LIQUID_SLOT},
       str(PhaseOrientationNames::SATURATED_LIQUID_PHASE)},
      {{P::MTE, LIQUID_SLOT},
       str(PhaseOrientationNames::SATURATED_LIQUID_PHASE)},
      {{P::SPECIFIC_HEAT, LIQUID_SLOT},
       str(PhaseOrientationNames::LIQUID_PHASE)},
      {{P::SPECIFIC_HEAT, SLOT_2}, str(PhaseOrientationNames::IDEAL_GAS)},
      {{P::HEAT_CAPACITY, LIQUID_SLOT},
       str(PhaseOrientationNames::LIQUID_PHASE)},
      {{P::HEAT_CAPACITY, SLOT_2}, str(PhaseOrientationNames::IDEAL_GAS)},
      {{P::THERMAL_CONDUCTIVITY, LIQUID_SLOT},
       str(PhaseOrientationNames::LIQUID_PHASE)},
      {{P::THERMAL_DIFFUSIVITY, LIQUID_SLOT},
       str(PhaseOrientationNames::LIQUID_PHASE)},
      {{P::VISCOSITY, LIQUID_SLOT}, str(PhaseOrientationNames::LIQUID_PHASE)},
      {{P::VAPOR_PRESSURE, SLOT_2},
       str(PhaseOrientationNames::SATURATED_VAPOR_PHASE)},
      {{P::SURFACE_TENSION, LIQUID_SLOT},
       str(PhaseOrientationNames::LIQUID_PHASE)}};
  std::map<Place, int> expected;
  for (const auto &l : LABELS) {
    expected[l.first] = 1;
    EXPECT_EQ(l.second,
              run().phaseLabel(ETHANETHIOL, l.first.first, l.first.second))
        << l.first.first;
  }
  EXPECT_EQ(expected, counted);
}

// The database reference, one text for twelve sets; the ideal gas's and
// the vapour pressure's notes their labels, the others' empty but the
// calculated sets'; the surface tension of the 1972 compilation.
TEST(OrganicsHydrocarbonsP089_Ethanethiol, TheNotesAndReferences) {
  const std::string cameo = str(set(P::DENSITY, LIQUID_SLOT).getReference());
  EXPECT_EQ(
      str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP),
      cameo.substr(0, cameo.find("https://cameo")));
  EXPECT_NE(std::string::npos, cameo.find("/701"));
  const std::string byDensity =
      str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string idealGas = str(PhaseOrientationNames::IDEAL_GAS);
  const struct {
    int property, phase;
    std::string note;
  } CAMEO_SETS[] = {{P::DENSITY, LIQUID_SLOT, ""},
                    {P::DENSITY, SLOT_3, ""},
                    {P::DL_L, LIQUID_SLOT, byDensity},
                    {P::CTE, LIQUID_SLOT, byDensity},
                    {P::MTE, LIQUID_SLOT, byDensity},
                    {P::SPECIFIC_HEAT, LIQUID_SLOT, ""},
                    {P::SPECIFIC_HEAT, SLOT_2, idealGas},
                    {P::HEAT_CAPACITY, LIQUID_SLOT, ""},
                    {P::HEAT_CAPACITY, SLOT_2, idealGas},
                    {P::THERMAL_CONDUCTIVITY, LIQUID_SLOT, ""},
                    {P::VISCOSITY, LIQUID_SLOT, ""},
                    {P::VAPOR_PRESSURE, SLOT_2,
                     str(PhaseOrientationNames::SATURATED_VAPOR_PHASE)}};
  for (const auto &c : CAMEO_SETS) {
    SCOPED_TRACE(c.property);
    EXPECT_EQ(cameo, str(set(c.property, c.phase).getReference()));
    EXPECT_EQ(c.note, str(set(c.property, c.phase).getNote()));
    EXPECT_DOUBLE_EQ(c.property == P::DL_L || c.property == P::MTE ? 293 : 0,
                     set(c.property, c.phase).getRefTemperatureK());
  }
  const BlockOfData &alpha = set(P::THERMAL_DIFFUSIVITY, LIQUID_SLOT);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(alpha.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(alpha.getReference()));
  const BlockOfData &sigma = set(P::SURFACE_TENSION, LIQUID_SLOT);
  EXPECT_EQ("", str(sigma.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_V1_P841_1972),
            str(sigma.getReference()));
  expectBreakpoints(sigma, {273, 303.16});
}

// The dL/L of the saturated liquid's density, zero at 293 K, the CTE its
// slope and the MTE dL/L / (T - 293 K); over the density's range.
TEST(OrganicsHydrocarbonsP089_Ethanethiol, TheExpansionOfTheSaturatedLiquid) {
  const BlockOfData &rho = set(P::DENSITY, LIQUID_SLOT);
  expectBreakpoints(rho, {255, 305.41});
  expectBreakpoints(set(P::DENSITY, SLOT_3), {263, 310.91});
  for (int p : {P::DL_L, P::CTE, P::MTE})
    expectBreakpoints(set(p, LIQUID_SLOT), {255, 305.41});
  EXPECT_NEAR(0, valueAt(set(P::DL_L, LIQUID_SLOT), P::DL_L, 293), 1e-6);
  for (double T : Alcohols::overRange(rho)) {
    if (std::fabs(T - 293) < 0.5)
      continue;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(set(P::DL_L, LIQUID_SLOT), P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, 2e-4);
    const double h = 0.01;
    const double slope = (valueAt(set(P::DL_L, LIQUID_SLOT), P::DL_L, T + h) -
                          valueAt(set(P::DL_L, LIQUID_SLOT), P::DL_L, T - h)) /
                         (2 * h);
    EXPECT_NEAR(slope, valueAt(set(P::CTE, LIQUID_SLOT), P::CTE, T),
                1e-6 * slope);
    EXPECT_NEAR(d / (T - 293), valueAt(set(P::MTE, LIQUID_SLOT), P::MTE, T),
                2e-3 * std::fabs(d / (T - 293)));
  }
}

// The liquid's and the ideal gas's specific heat its heat capacity over
// 62.13 g/mol; the ideal gas to 588.61 K, far past the 307.6 K boiling
// point; the diffusivity the conductivity over 4.184 cp rho.
TEST(OrganicsHydrocarbonsP089_Ethanethiol, TheHeatCapacitiesAndTheDiffusivity) {
  expectSpecificHeatOf(ETHANETHIOL, LIQUID_SLOT, MW_C2H6S);
  expectSpecificHeatOf(ETHANETHIOL, SLOT_2, MW_C2H6S);
  expectBreakpoints(set(P::HEAT_CAPACITY, LIQUID_SLOT), {255, 305.21});
  expectBreakpoints(set(P::HEAT_CAPACITY, SLOT_2), {255, 588.61});
  const BlockOfData &k = set(P::THERMAL_CONDUCTIVITY, LIQUID_SLOT);
  const BlockOfData &alpha = set(P::THERMAL_DIFFUSIVITY, LIQUID_SLOT);
  expectBreakpoints(k, {263, 305.21});
  expectBreakpoints(alpha, {263, 305.21});
  for (double T : Alcohols::overRange(alpha)) {
    const double a =
        valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
        (4.184 *
         valueAt(set(P::SPECIFIC_HEAT, LIQUID_SLOT), P::SPECIFIC_HEAT, T) *
         valueAt(set(P::DENSITY, LIQUID_SLOT), P::DENSITY, T));
    EXPECT_NEAR(a, valueAt(alpha, P::THERMAL_DIFFUSIVITY, T), 2e-3 * a)
        << T << " K";
  }
}

// The viscosity in ln mu against 1/T, the vapour pressure in ln p against
// T: one atmosphere at the 307.6 K boiling point.
TEST(OrganicsHydrocarbonsP089_Ethanethiol, TheViscosityAndVapourPressure) {
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
            set(P::VISCOSITY, LIQUID_SLOT).getEquationType());
  expectBreakpoints(set(P::VISCOSITY, LIQUID_SLOT), {235, 305.21});
  const BlockOfData &vp = set(P::VAPOR_PRESSURE, SLOT_2);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {263, 310.81});
  EXPECT_NEAR(758.7, valueAt(vp, P::VAPOR_PRESSURE, 307.6), 0.1);
}

} // namespace
