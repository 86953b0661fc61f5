// The refrigerant mixtures of zDefineOrganicHydrocarbonMixesP60 against
// well-established values: the saturated liquid and vapour densities and
// the liquid viscosity at 20 C and 40 C as the handbook values of the pure
// refrigerants give them for the stated mole fractions (additive molar
// volumes, mass-weighted vapours, ln viscosity linear in the mole
// fraction), the vapour conductivity and ideal-gas specific heat of the
// conference papers' mixtures, and the HFC-1234yf/HFC-134a blend; every
// supplied set sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(PART); }

constexpr const char* R32_PROPANE_30 = "30 CC(CH2F2)CC - 70 CC(C3H8)CC (mol %) (HFC-32/propane)";
constexpr const char* R32_PROPANE_70 = "70 CC(CH2F2)CC - 30 CC(C3H8)CC (mol %) (HFC-32/propane)";
constexpr const char* R32_R134A_30 = "30 CC(CH2F2)CC - 70 CC(C2H2F4)CC (mol %) (HFC-32/HFC-134a)";
constexpr const char* R32_R134A_70 = "70 CC(CH2F2)CC - 30 CC(C2H2F4)CC (mol %) (HFC-32/HFC-134a)";
constexpr const char* R125_R134A_30 = "30 CC(C2HF5)CC - 70 CC(C2H2F4)CC (mol %) (HCFC-125/HFC-134a)";
constexpr const char* R125_R134A_70 = "70 CC(C2HF5)CC - 30 CC(C2H2F4)CC (mol %) (HCFC-125/HFC-134a)";
constexpr const char* R125_R134A_60 = "60 CC(C2HF5)CC - 40 CC(C2H2F4)CC (mol %) (HCFC-125/HFC-134a)";
constexpr const char* PROPANE_R134A_65 = "65 CC(C3H8)CC - 35 CC(C2H2F4)CC (mol %) (propane/HFC-134a)";
constexpr const char* PROPANE_R134A_35 = "35 CC(C3H8)CC - 65 CC(C2H2F4)CC (mol %) (propane/HFC-134a)";
constexpr const char* TERNARY_33 =
    "33.3 CC(CH2F2)CC - 33.3 CC(C2HF5)CC - 33.4 CC(C2H2F4)CC (mol %) (HFC-32/HCFC-125/HFC-134a)";
constexpr const char* TERNARY_30 =
    "30 CC(CH2F2)CC - 10 CC(C2HF5)CC - 60 CC(C2H2F4)CC (mol %) (HFC-32/HCFC-125/HFC-134a)";
constexpr const char* R32_R125 = "40 CC(CH2F2)CC - 60 CC(C2HF5)CC (wt %) (R-32/R-125)";
constexpr const char* R125_R134A_85 = "85 CC(C2HF5)CC - 15 CC(C2H2F4)CC (wt %) (R-125/R-134a)";
constexpr const char* BLEND = "33.6 CC(C3H2F4)CC - 66.4 CC(C2H2F4)CC (mol %) (HFC-1234yf/HFC-134a)";

// Pure saturated liquids at 20 C and 40 C: HFC-32 0.982 and 0.898 g/cm^3,
// HCFC-125 1.219 and 1.097, HFC-134a 1.2255 and 1.147, propane 0.500 and
// 0.467; saturated vapours at 20 C 41.5, 77.3, 27.8 and 18.0 kg/m^3;
// viscosities 0.122, 0.142, 0.207 and 0.103 mPa-s at 20 C, 0.096, 0.106,
// 0.160 and 0.082 at 40 C.
const Case CASES[] = {
    {17862, R32_R134A_30, RHO, 1, -1, 293.15, 1.1734, 0.02},
    {17862, R32_R134A_30, RHO, 1, -1, 313.15, 1.0925, 0.02},
    {17862, R32_R134A_30, RHO, 2, -1, 293.15, 0.0319, 0.05},
    {17862, R32_R134A_30, VIS, 1, -1, 293.15, 1.764e-4, 0.03},
    {17862, R32_R134A_30, VIS, 1, -1, 313.15, 1.374e-4, 0.03},
    {17863, R32_R134A_70, RHO, 1, -1, 293.15, 1.0801, 0.02},
    {17863, R32_R134A_70, RHO, 1, -1, 313.15, 0.9968, 0.02},
    {17863, R32_R134A_70, VIS, 1, -1, 293.15, 1.429e-4, 0.03},
    // The HCFC-125 mixtures near HCFC-125's critical point (339 K): the
    // vapour at their bubble point lies up to 12 % below the mass-weighted
    // pure vapours.
    {17864, R125_R134A_30, RHO, 1, -1, 293.15, 1.2234, 0.02},
    {17864, R125_R134A_30, RHO, 1, -1, 313.15, 1.1297, 0.02},
    {17864, R125_R134A_30, RHO, 2, -1, 293.15, 0.0427, 0.15},
    {17864, R125_R134A_30, VIS, 1, -1, 293.15, 1.846e-4, 0.03},
    {17865, R125_R134A_70, RHO, 1, -1, 293.15, 1.2210, 0.02},
    {17865, R125_R134A_70, RHO, 1, -1, 313.15, 1.1101, 0.02},
    {17865, R125_R134A_70, VIS, 1, -1, 313.15, 1.200e-4, 0.03},
    {17868, TERNARY_33, RHO, 1, -1, 293.15, 1.1681, 0.02},
    {17868, TERNARY_33, RHO, 1, -1, 313.15, 1.0695, 0.02},
    {17868, TERNARY_33, RHO, 2, -1, 293.15, 0.0489, 0.15},
    {17868, TERNARY_33, VIS, 1, -1, 293.15, 1.530e-4, 0.03},
    {17869, TERNARY_30, RHO, 1, -1, 293.15, 1.1736, 0.02},
    {17869, TERNARY_30, RHO, 1, -1, 313.15, 1.0872, 0.02},
    {17869, TERNARY_30, VIS, 1, -1, 313.15, 1.318e-4, 0.03},
    // Propane with HFC-32 or HFC-134a forms an azeotrope: the liquid 5 % to
    // 7 % less dense than the ideal mixture, as in the paper's own texts.
    {17866, PROPANE_R134A_65, RHO, 1, -1, 293.15, 0.7445, 0.08},
    {17867, PROPANE_R134A_35, RHO, 1, -1, 313.15, 0.8997, 0.08},
    // The paper's own texts of the azeotropic HFC-32/propane mixtures: the
    // liquid 5.5 % less dense, the vapour 75 % denser (the azeotrope's
    // vapour pressure lies well above both components') and the liquid 16 %
    // and 21 % less viscous than the ideal mixture.
    {17860, R32_PROPANE_30, RHO, 1, -1, 293.15, 0.5987, 0.03, Source::QUOTED},
    {17860, R32_PROPANE_30, RHO, 2, -1, 293.15, 0.02507, 0.15, Source::QUOTED},
    {17860, R32_PROPANE_30, VIS, 1, -1, 293.15, 1.086e-4, 0.1, Source::QUOTED},
    {17861, R32_PROPANE_70, VIS, 1, -1, 293.15, 1.161e-4, 0.1, Source::QUOTED},
    // Dilute-gas conductivity 12.9 mW/(m-K) of HFC-32 and 14.3 of HCFC-125
    // near 306 K; HCFC-125 15.6 and HFC-134a 15.2 at 320 K.
    {18580, R32_R125, K, 3, -1, 306, 1.36e-4, 0.06},
    {18581, R125_R134A_85, K, 4, -1, 320, 1.55e-4, 0.1},
    // Ideal-gas specific heat 0.80 J/(g-K) of HCFC-125 and 0.855 of
    // HFC-134a at 303 K: 0.196 cal/(g-K) of the 60/40 mixture.
    {18579, R125_R134A_60, CP, 1, -1, 303, 0.196, 0.06},
    // The blend: HFC-1234yf 1.105 and 0.952 g/cm^3 saturated at 20 C and
    // 60 C, HFC-134a 1.2255 and 1.053 (1.179 and 1.014 of the blend);
    // compressed liquids about 0.45 % denser for 1 MPa at 20 C, 1.2 % at
    // 60 C; vapours of 0.1 and 0.3 MPa
    // at 293 K with Z 0.98 and 0.95; viscosity 0.160 and 0.207 mPa-s at
    // 20 C (0.19 mPa-s, 4 % more at 5 MPa); conductivity 68 and 87
    // mW/(m-K) at 10 C, about 1 % more at 6 MPa.
    {17876, BLEND, RHO, 1, 0, 293.15, 1.183, 0.01},
    {17876, BLEND, RHO, 1, 2, 293.15, 1.2027, 0.01},
    {17876, BLEND, RHO, 1, 1, 333.15, 1.045, 0.03},
    {17876, BLEND, RHO, 2, 8, 293.16, 4.44e-3, 0.02},
    {17876, BLEND, RHO, 2, 30, 293.16, 13.7e-3, 0.03},
    {17876, BLEND, VIS, 1, 1, 293.15, 1.97e-4, 0.1},
    {17876, BLEND, K, 1, 1, 283.15, 8.0e-4, 0.06},
};

TEST(OrganicHydrocarbonMixesP60_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(34, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP60_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Every supplied curve stays positive (dL/L apart) and runs the handbook
// way over its whole range: the liquids thin, expand more and flow more
// easily as they warm, the saturated vapour grows denser, the vapour of an
// isobar thinner, and the vapour conducts better.
TEST(OrganicHydrocarbonMixesP60_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const int supplied = expectSuppliedCurvesRunTheHandbookWay(handbook());
  // Of the nine saturated-liquid mixtures beyond the paper's own 30/70
  // HFC-32/propane texts their six sets (the 70/30 viscosity the paper's),
  // eight isobars of and seven of R-125/R-134a, and of the blend the
  // 6, 8 and 10 MPa density and expansion, the 4 MPa CTE and MTE, 32
  // vapour (0.125 MPa among them), two viscosity and two conductivity isobars.
  EXPECT_EQ(9 * 6 - 1 + 8 + 7 + (3 * 4 + 2) + 32 + 2 + 2, supplied);
}

}  // namespace
