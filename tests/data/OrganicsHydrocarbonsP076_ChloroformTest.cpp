// Chloroform of zDefineOrganicsHydrocarbonsP076: its identity with the
// critical point, the database entry's saturated vapour and liquid
// densities with the liquid's expansion, the conductivity, heat capacity
// and the diffusivity calculated from them at a constant density, the
// viscosity and vapour pressure, the ideal gas of the 1974 review and the
// 1972 surface tension.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::cameo;
using OrganicsHydrocarbonsTest::p074::IDEAL_GAS;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

const Fluids& run() { return p074::run76(); }

constexpr long CHCL3 = 3432;
// The unrounded mass sum the quoted liquid pair and the ideal gas divide by.
constexpr double MASS = 119.3779;

TEST(OrganicsHydrocarbonsP076_Chloroform, IdentityWithTheCriticalPoint) {
  const Material& m = run().record(13);
  EXPECT_EQ(CHCL3, m.getUniqueID());
  EXPECT_EQ("CC(CHCl3)CC (chloroform)", str(m.getFullName()));
  EXPECT_EQ("67-66-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-663-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("R20 1888 TCM Freon 20 trichloromethane", str(m.getOtherNames()));
  EXPECT_EQ("C H Cl", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{p074::C, 1}, {p074::H, 1}, {p074::Cl, 3}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(119.38, m.getMolecularWeight());
  EXPECT_EQ("critical point: $$536.4K$$ and SS(5.50 MPa)SS", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(209.7, m.getTmp());
  EXPECT_DOUBLE_EQ(335, m.getTbp());
  EXPECT_EQ(14, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// Every set but the ideal gas's and the surface tension cites the
// database entry; the phase labels belong to each property's phase.
TEST(OrganicsHydrocarbonsP076_Chloroform, PhasesReferencesAndVersions) {
  const std::string SAT_L = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), L = str(PhaseOrientationNames::LIQUID_PHASE);
  const struct {
    int property, phase;
    std::string label;
    std::vector<double> x;
    const char* version;
  } SETS[] = {
      {P::DENSITY, 2, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), {238, 295, 323.16}, "908 990"},
      {P::DENSITY, 1, SAT_L, {227, 333.16}, "908 990"},
      {P::DL_L, 1, L, {253, 333.16}, "908 990"},
      {P::CTE, 1, L, {253, 333.16}, "908 990"},
      {P::MTE, 1, L, {253, 333.16}, "908 990"},
      {P::THERMAL_CONDUCTIVITY, 1, L, {216, 333.16}, "990"},
      {P::HEAT_CAPACITY, 1, L, {255, 333.16}, "990"},
      {P::SPECIFIC_HEAT, 1, L, {255, 333.16}, "990"},
      {P::THERMAL_DIFFUSIVITY, 1, L, {255, 333.16}, "990"},
      {P::VISCOSITY, 1, L, {255, 333.16}, "982 990"},
      {P::VAPOR_PRESSURE, 1, SAT_L, {238, 321}, "908 990"},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = run().at(CHCL3, s.property, s.phase);
    EXPECT_EQ(s.label, run().phaseLabel(CHCL3, s.property, s.phase));
    EXPECT_EQ(cameo(2893), str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(CHCL3, P::VISCOSITY, LIQUID).getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(CHCL3, P::VAPOR_PRESSURE, LIQUID).getEquationType());
  EXPECT_EQ("", str(run().at(CHCL3, P::VAPOR_PRESSURE, LIQUID).getNote()));
  const BlockOfData& st = run().at(CHCL3, P::SURFACE_TENSION, LIQUID);
  EXPECT_EQ("in CC(CHCl3)CC vapor", str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ("908", str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {273, 348.16});
}

// The quoted saturated vapour's two segments meet at 295 K (1.1208 mg/cm^3)
// and the vapour thickens as it warms; the liquid's expansion follows its
// density.
TEST(OrganicsHydrocarbonsP076_Chloroform, DensitiesAndExpansion) {
  const BlockOfData& vapour = run().at(CHCL3, P::DENSITY, 2);
  EXPECT_NEAR(1.12084e-3, valueAt(vapour, P::DENSITY, 295 - 1e-9), 1e-8);
  EXPECT_NEAR(1.12084e-3, valueAt(vapour, P::DENSITY, 295 + 1e-9), 1e-8);
  EXPECT_LT(valueAt(vapour, P::DENSITY, 238), valueAt(vapour, P::DENSITY, 323.16));
  const BlockOfData& rho = run().at(CHCL3, P::DENSITY, LIQUID);
  const BlockOfData& dll = run().at(CHCL3, P::DL_L, LIQUID);
  const BlockOfData& cte = run().at(CHCL3, P::CTE, LIQUID);
  const BlockOfData& mte = run().at(CHCL3, P::MTE, LIQUID);
  for (const auto* d : {&dll, &cte, &mte})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d->getNote()));
  EXPECT_EQ("", str(rho.getNote()));
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  expectExpansionOfDensity(rho, dll, cte, mte, {253.0, 273.0, 313.0, 333.16}, 2e-3);
  EXPECT_GT(valueAt(rho, P::DENSITY, 227), valueAt(rho, P::DENSITY, 333.16));
}

// The quoted liquid pair over the unrounded mass sum, 114.1 J/(mol-K) at
// 25 C; the ideal gas pair of the 1974 review meeting at 300 K.
TEST(OrganicsHydrocarbonsP076_Chloroform, HeatCapacities) {
  p074::expectHeatCapacityPair(run(), CHCL3, LIQUID, MASS);
  EXPECT_NEAR(27.27622, valueAt(run().at(CHCL3, P::HEAT_CAPACITY, LIQUID), P::HEAT_CAPACITY, 298.15), 1e-5);
  p074::expectHeatCapacityPair(run(), CHCL3, IDEAL_GAS, MASS);
  const BlockOfData& hc = run().at(CHCL3, P::HEAT_CAPACITY, IDEAL_GAS);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(CHCL3, P::HEAT_CAPACITY, IDEAL_GAS));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P109_1974_BASE_NOTE), str(hc.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P109_1974), str(hc.getReference()));
  EXPECT_EQ("990", str(hc.getAddEditHistoryVersionStr()));
  expectBreakpoints(hc, {100, 300, 1500});
}

// The diffusivity is the conductivity over the quoted specific heat in
// J/(g-K) and one density, that of 20 C, at every temperature.
TEST(OrganicsHydrocarbonsP076_Chloroform, DiffusivityAtAConstantDensity) {
  const BlockOfData& dif = run().at(CHCL3, P::THERMAL_DIFFUSIVITY, LIQUID);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(dif.getNote()));
  const double rho20 = valueAt(run().at(CHCL3, P::DENSITY, LIQUID), P::DENSITY, 293.15);
  for (double T : {255.0, 280.0, 298.15, 333.16}) {
    const double k = valueAt(run().at(CHCL3, P::THERMAL_CONDUCTIVITY, LIQUID), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(run().at(CHCL3, P::SPECIFIC_HEAT, LIQUID), P::SPECIFIC_HEAT, T);
    EXPECT_NEAR(k / (4.184 * cp * rho20), valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 3e-4 * k / (4.184 * cp * rho20))
        << T;
  }
}

// The quoted viscosity and vapour pressure worked at 25 C: 0.53556 mPa-s
// and 199.67 mm Hg; both run the liquid's way.
TEST(OrganicsHydrocarbonsP076_Chloroform, ViscosityAndVapourPressure) {
  const BlockOfData& eta = run().at(CHCL3, P::VISCOSITY, LIQUID);
  const BlockOfData& vp = run().at(CHCL3, P::VAPOR_PRESSURE, LIQUID);
  EXPECT_NEAR(5.35556e-4, valueAt(eta, P::VISCOSITY, 298.15), 1e-9);
  EXPECT_NEAR(199.67, valueAt(vp, P::VAPOR_PRESSURE, 298.15), 0.01);
  EXPECT_GT(valueAt(eta, P::VISCOSITY, 255), valueAt(eta, P::VISCOSITY, 333.16));
  EXPECT_LT(valueAt(vp, P::VAPOR_PRESSURE, 238), valueAt(vp, P::VAPOR_PRESSURE, 321));
}

}  // namespace
