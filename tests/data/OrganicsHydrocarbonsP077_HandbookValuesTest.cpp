// The chlorinated compounds (zDefineOrganicsHydrocarbonsP077) against
// well-established values: the chlorotoluenes' densities and viscosities
// at 20 to 30 C and p-chlorotoluene's surface tension; the chloromethanes'
// and chloroethanes' densities, ideal-gas heat capacities at 25 C and 1000
// K, dichloromethane's liquid at 20 to 25 C and its vapour pressure,
// 1,2-dichloroethane's liquid at one atmosphere and its ideal gas,
// chlorobenzene's, benzyl chloride's and 1-chlorooctane's liquid; the
// sources' own deviations (R-140a's single density, benzyl chloride's index
// at 20 C); and every supplied
// set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP077_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p077::handbook;

constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;

constexpr const char* OCT = "CC(C7H7Cl)CC (o-chlorotoluene)";
constexpr const char* MCT = "CC(C7H7Cl)CC (m-chlorotoluene)";
constexpr const char* PCT = "CC(C7H7Cl)CC (p-chlorotoluene)";
constexpr const char* MC = "CC(CH3Cl)CC (chloromethane)";
constexpr const char* DCM = "CC(CH2Cl2)CC (dichloromethane)";
constexpr const char* EC = "CC(C2H5Cl)CC (chloroethane)";
constexpr const char* PCE = "CC(C2HCl5)CC (pentachloroethane)";
constexpr const char* DCE = "CC(C2H4Cl2)CC (1,2-dichloroethane)";
constexpr const char* CB = "CC(C6H5Cl)CC (chlorobenzene)";
constexpr const char* BC = "CC(C7H7Cl)CC (benzyl chloride)";

const Case CASES[] = {
    // The chlorotoluenes at 20 C: 1.083, 1.072 and 1.070 g/cm^3; at 25 C
    // o-chlorotoluene 0.96 mPa-s, at 30 C the m- and p- isomers about 0.8.
    {17577, OCT, RHO, 1, -1, 293.15, 1.083, 0.005},
    {17572, MCT, RHO, 1, -1, 293.15, 1.072, 0.005},
    {17573, PCT, RHO, 1, -1, 293.15, 1.070, 0.005},
    {17577, OCT, VIS, 1, -1, 303.15, 0.89e-3, 0.06},
    {17572, MCT, VIS, 1, -1, 303.15, 0.78e-3, 0.08},
    {17573, PCT, VIS, 1, -1, 303.15, 0.80e-3, 0.08},
    // p-Chlorotoluene: about 32 mN/m at 20 C.
    {17573, PCT, ST, 1, -1, 293.15, 0.0320, 0.05},
    // The ideal gases at 25 C: chloromethane 40.75, dichloromethane 51.0,
    // chloroethane 62.8, pentachloroethane about 120, 1,1,1,2-
    // tetrachloroethane about 102 and 1,1,1-trichloroethane 93.3 J/(mol-K);
    // at 1000 K chloromethane 75.6 and dichloromethane 79.2 J/(mol-K).
    {17821, MC, HC, 2, -1, 298.15, 40.75 / 4.184, 0.01},
    {17601, DCM, HC, 2, -1, 298.15, 51.0 / 4.184, 0.01},
    {17578, EC, HC, 2, -1, 298.15, 62.8 / 4.184, 0.01},
    {17972, PCE, HC, 2, -1, 298.15, 120.0 / 4.184, 0.04},
    {17971, "CC(C2H2Cl4)CC (R-130a)", HC, 2, -1, 298.15, 102.0 / 4.184, 0.04},
    {17773, "CC(C2H3Cl3)CC (R-140a)", HC, 2, -1, 298.15, 93.3 / 4.184, 0.02},
    {17821, MC, HC, 2, -1, 1000, 75.6 / 4.184, 0.02},
    {17601, DCM, HC, 2, -1, 1000, 79.2 / 4.184, 0.02},
    // Dichloromethane: 1.326 g/cm^3, 0.14 W/(m-K), 27.8 mN/m and about 350
    // mm Hg at 20 C; 101.2 J/(mol-K) at 25 C; 515 mm Hg at 29.25 C, the end
    // of the vapour pressure's range.
    {17601, DCM, RHO, 1, -1, 293.15, 1.326, 0.005},
    {17601, DCM, K, 1, -1, 293.15, 1.40e-3, 0.05},
    {17601, DCM, ST, 1, -1, 293.15, 0.0278, 0.03},
    {17601, DCM, VP, 1, -1, 293.15, 350, 0.06},
    {17601, DCM, HC, 1, -1, 298.15, 101.2 / 4.184, 0.01},
    {17601, DCM, VP, 1, -1, 302.4, 515, 0.05},
    // Liquid densities at 20 C: chloroethane 0.898 (under pressure),
    // trichloroethene 1.464, pentachloroethane 1.680, 1,1,2,2- 1.595 and
    // 1,1,1,2-tetrachloroethane 1.541 g/cm^3.
    {17578, EC, RHO, 1, -1, 293.15, 0.898, 0.01},
    {17774, "CC(C2HCl3)CC (trichloroethene)", RHO, 1, -1, 293.15, 1.464, 0.005},
    {17972, PCE, RHO, 1, -1, 293.15, 1.680, 0.01},
    {17767, "CC(C2H2Cl4)CC (R-130)", RHO, 1, -1, 293.15, 1.595, 0.005},
    {17971, "CC(C2H2Cl4)CC (R-130a)", RHO, 1, -1, 293.15, 1.541, 0.005},
    // Trichloroethene 0.57 mPa-s at 20 C; pentachloroethane about 3.4 mm Hg
    // at 20 C.
    {17774, "CC(C2HCl3)CC (trichloroethene)", VIS, 1, -1, 293.15, 0.57e-3, 0.06},
    {17972, PCE, VP, 1, -1, 293.15, 3.4, 0.25},
    // 1,2-Dichloroethane: 1.253 g/cm^3, 0.84 mPa-s and 32.6 mN/m at 20 C at
    // one atmosphere, 78.7 J/(mol-K) as ideal gas at 25 C; about 0.135
    // W/(m-K) at 20 C.
    {17131, DCE, RHO, 1, 0, 293.15, 1.253, 0.003},
    {17131, DCE, VIS, 1, 0, 293.15, 0.84e-3, 0.05},
    {17131, DCE, ST, 1, -1, 293.15, 0.0326, 0.03},
    {17131, DCE, HC, 2, -1, 298.15, 78.7 / 4.184, 0.01},
    {17131, DCE, K, 1, -1, 293.15, 1.35e-3, 0.05},
    // Chlorobenzene: 1.106 g/cm^3, 0.80 mPa-s, 33.6 mN/m and 1.5248 at the
    // sodium line at 20 C (the viscosity and index carried on below their
    // measured range), 0.127 W/(m-K) at 25 C.
    {2123, CB, RHO, 1, -1, 293.15, 1.106, 0.003},
    {2123, CB, VIS, 1, -1, 303.15, 0.71e-3, 0.05},
    {2123, CB, ST, 1, -1, 293.15, 0.0336, 0.03},
    {2123, CB, K, 1, -1, 298.15, 1.27e-3, 0.05},
    {2123, CB, RI_T, 1, -1, 293.15, 1.5248, 0.001},
    // Benzyl chloride: 1.100 g/cm^3 at 20 C, about 1.3 mPa-s at 25 C.
    {17810, BC, RHO, 1, -1, 293.15, 1.100, 0.005},
    {17810, BC, VIS, 1, -1, 298.15, 1.3e-3, 0.12},
    // 1-Chlorooctane: 0.875 g/cm^3 at 20 C, about 27.7 mN/m.
    {17580, "CC(C8H17Cl)CC (1-chlorooctane)", RHO, 1, -1, 293.15, 0.875, 0.005},
    {17580, "CC(C8H17Cl)CC (1-chlorooctane)", ST, 1, -1, 293.15, 0.0277, 0.04},
    // The source's own: 1,1,1-trichloroethane's stated 1.31 g/cm^3 where the
    // handbooks have 1.339 at 20 C (2 %).
    {17773, "CC(C2H3Cl3)CC (R-140a)", RHO, 1, -1, 293.15, 1.339, 0.005, S},
    // The source's own: benzyl chloride's index carried from 25 C to 20 C
    // with its steep slope gives 1.5371 where the handbooks have 1.5391 at
    // the sodium line (0.13 %).
    {17810, BC, RI_T, 1, -1, 293.15, 1.5391, 0.001, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP077_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(42, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP077_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied viscosities, conductivities, surface tensions and
// diffusivities fall, the heat capacities, specific heats and expansion
// rise with temperature; the saturated vapours thicken as they warm.
TEST(OrganicsHydrocarbonsP077_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto only = OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::p077::run());
  handbook().expectTrend(RHO, -1, 0, 1e4, {17601, 17972}, only);
  using OrganicsHydrocarbonsTest::valueAt;
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::p077::run();
  for (double T = 250; T < 300; T += 5) EXPECT_LT(valueAt(run.at(17601, RHO, 3), RHO, T), valueAt(run.at(17601, RHO, 3), RHO, T + 5));
  for (double T = 422; T < 475; T += 5) EXPECT_LT(valueAt(run.at(17972, RHO, 3), RHO, T), valueAt(run.at(17972, RHO, 3), RHO, T + 3));
  EXPECT_GT(valueAt(run.at(17601, RHO, 1), RHO, 216), valueAt(run.at(17601, RHO, 1), RHO, 313));
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DIF, -1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, only);
}
