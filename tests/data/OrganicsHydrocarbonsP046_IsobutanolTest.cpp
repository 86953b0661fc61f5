// Isobutanol (zDefineOrganicsHydrocarbonsP046), after 2-butanol: the
// record's identity and count of sets, all phase-level but the refractive
// index; the liquid's density and expansion of two segments; the heat
// capacities and specific heats of the solid, the liquid and the glass;
// the refractive index at eight test temperatures and eight lines.
#include <gtest/gtest.h>

#include <cmath>

#include "data/OrganicsHydrocarbonsP045_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p045;

constexpr int SOLID = 0, GLASS = 2;

TEST(OrganicsHydrocarbonsP046_Isobutanol, TheSecondRecord) {
  const Material& m = run46().record(1);
  Alcohols::expectIdentity(
      m, {17920, "CC(C4H10O)CC (isobutanol)", "78-83-1", "201-148-0",
          "2-methylpropane-1-ol alcohol 2-Methyl-1-propanol IBA isobutyl alcohol", 4, 10, 1, 165, 380, 74.12, 28});
  EXPECT_EQ("critical point: $$549.1K$$ and SS(4.20 MPa)SS", str(m.getMaterialNote()));
  EXPECT_EQ("17920|24|1|-1", str(run46().at(ISOBUTANOL, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(0, countSets(m).singles);
}

// The density, dL/L and MTE meet at their inner breakpoints (353 K and
// 359 K); dL/L is zero at 293 K and within 5e-5 of the density's (within
// 1e-7 on the first segment), the CTE, ending at 353.15 K, the slope of
// the first dL/L segment, the MTE within 1e-3 of dL/L / (T - 293 K); about
// 0.8020 g/cm^3 at 20 C.
TEST(OrganicsHydrocarbonsP046_Isobutanol, TheLiquidAndItsExpansion) {
  const BlockOfData& rho = run46().at(ISOBUTANOL, P::DENSITY, LIQUID_PHASE);
  const BlockOfData& dll = run46().at(ISOBUTANOL, P::DL_L, LIQUID_PHASE);
  const BlockOfData& cte = run46().at(ISOBUTANOL, P::CTE, LIQUID_PHASE);
  const BlockOfData& mte = run46().at(ISOBUTANOL, P::MTE, LIQUID_PHASE);
  expectBreakpoints(rho, {253, 353, 368.15});
  expectBreakpoints(dll, {253, 353, 368.15});
  expectBreakpoints(cte, {253, 353.15});
  expectBreakpoints(mte, {253, 359, 368.15});
  const struct {
    const BlockOfData& d;
    int property;
    double joint;
  } joints[] = {{rho, P::DENSITY, 353}, {dll, P::DL_L, 353}, {mte, P::MTE, 359}};
  for (const auto& j : joints)
    EXPECT_NEAR(valueAt(j.d, j.property, j.joint - 1e-9), valueAt(j.d, j.property, j.joint + 1e-9), 1e-9) << j.property;
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-14);
  EXPECT_NEAR(0.8020, valueAt(rho, P::DENSITY, 293.15), 1e-4);
  for (double T = 253; T <= 368.15; T += 5) {
    SCOPED_TRACE(T);
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, T < 353 ? 1e-7 : 5e-5);
    if (std::fabs(T - 293) > 0.5) { EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), 1e-3 * std::fabs(d / (T - 293))); }
    if (T < 353) {
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    }
  }
}

// The specific heats are the heat capacities over 74.1224 g/mol in the
// solid, the liquid and the glass, all phase-level with empty notes; the
// solid ends at 171.2 K, where the liquid begins, the glass at 170 K.
TEST(OrganicsHydrocarbonsP046_Isobutanol, HeatCapacities) {
  for (int phase : {SOLID, LIQUID_PHASE, GLASS}) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = run46().at(ISOBUTANOL, P::HEAT_CAPACITY, phase);
    Alcohols::expectSpecificHeatOf(hc, run46().at(ISOBUTANOL, P::SPECIFIC_HEAT, phase), 74.1224, 1e-6);
    EXPECT_EQ("", str(hc.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1985), str(hc.getReference()));
  }
  EXPECT_EQ("glass", run46().phaseLabel(ISOBUTANOL, P::HEAT_CAPACITY, GLASS));
  EXPECT_DOUBLE_EQ(171.2, run46().at(ISOBUTANOL, P::HEAT_CAPACITY, SOLID).getTemperature(3));
  EXPECT_DOUBLE_EQ(171.2, run46().at(ISOBUTANOL, P::HEAT_CAPACITY, LIQUID_PHASE).getTemperature(0));
  EXPECT_DOUBLE_EQ(170, run46().at(ISOBUTANOL, P::HEAT_CAPACITY, GLASS).getTemperature(3));
}

// Eight test temperatures from 10 C to 60 C against wavelength, each within
// 2e-4 of the sodium line there; the 15 C one alone of two segments from
// 270 nm, meeting at 350 nm.
TEST(OrganicsHydrocarbonsP046_Isobutanol, RefractiveIndex) {
  expectIndexLines(run46(), ISOBUTANOL, 2e-4, {10, 15, 20, 25, 30, 40, 50, 60});
  for (int o = 0; o < 8; ++o)
    expectBreakpoints(run46().at(ISOBUTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o), {283, 333.15});
  const BlockOfData& d = run46().at(ISOBUTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 1);
  expectBreakpoints(d, {270, 350, 668});
  EXPECT_NEAR(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 350 - 1e-9), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 350 + 1e-9),
              1e-9);
}

}  // namespace
