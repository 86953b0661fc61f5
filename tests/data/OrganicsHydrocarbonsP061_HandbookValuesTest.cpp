// The ester, carbonate, ether and cresol class (zDefineOrganicsHydrocarbonsP061)
// against well-established values: the liquid densities and conductivities
// at room temperature and the conductivity at 100 C, ethyl stearate's
// liquid heat capacity above its melting point and at 95 C, dimethyl
// carbonate's compressed liquid at 20 C and 80 C, its vapour pressure at
// 25 C and at its boiling point, acetic anhydride's and diethyl oxalate's
// density and surface tension, methyl methacrylate's density,
// dimethoxymethane's liquid at 20 C and 60 C with its heat capacity,
// viscosity, boiling point and surface tension, 1,2-dimethoxyethane's
// density and viscosity, the cresols' boiling points and ideal-gas heat
// capacities at 25 C and 1000 K, m-cresol's density, anisole's density and
// surface tension, benzyl alcohol's density and refractive index,
// ethoxybenzene's density; the sources' own deviations (butyl oleate's and
// dioctyl adipate's densities); and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP060_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p060::handbook;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr const char* HEXYL = "CC(C10H20O2)CC (hexyl butanoate)";
constexpr const char* HEPTYL = "CC(C11H22O2)CC (heptyl butanoate)";
constexpr const char* OCTYL = "CC(C12H24O2)CC (octyl butanoate)";
constexpr const char* STEARATE = "CC(C20H40O2)CC (ethyl stearate)";
constexpr const char* PALMITATE = "CC(C20H40O2)CC (butyl palmitate)";
constexpr const char* OLEATE = "CC(C22H42O2)CC (butyl oleate)";
constexpr const char* BUTYL_STEARATE = "CC(C22H44O2)CC (butyl stearate)";
constexpr const char* DMC = "CC(C3H6O3)CC (dimethyl carbonate)";
constexpr const char* ANHYDRIDE = "CC(C4H6O3)CC (acetic anhydride)";
constexpr const char* OXALATE = "CC(C6H10O4)CC (diethyl oxalate)";
constexpr const char* ADIPATE = "CC(C22H42O4)CC (dioctyl hexanedioate)";
constexpr const char* MMA = "CC(C5H8O2)CC (methyl methacrylate)";
constexpr const char* DMM = "CC(C3H8O2)CC (dimethoxymethane)";
constexpr const char* DME = "CC(C4H10O2)CC (1,2-dimethoxyethane)";
constexpr const char* O_CRESOL = "CC(C7H8O)CC (o-cresol)";
constexpr const char* M_CRESOL = "CC(C7H8O)CC (m-cresol)";
constexpr const char* P_CRESOL = "CC(C7H8O)CC (p-cresol)";
constexpr const char* ANISOLE = "CC(C7H8O)CC (anisole)";
constexpr const char* BENZYL = "CC(C7H8O)CC (benzyl alcohol)";
constexpr const char* PHENETOLE = "CC(C8H10O)CC (ethoxybenzene)";

const Case CASES[] = {
    // Hexyl butanoate: 0.865 g/cm^3 at 20 C, 0.137 W/(m-K) at 25 C and
    // 0.120 at 100 C.
    {17698, HEXYL, RHO, 1, -1, 293.15, 0.865, 0.003},
    {17698, HEXYL, K, 1, -1, 298.15, 1.37e-3, 0.03},
    {17698, HEXYL, K, 1, -1, 373.15, 1.20e-3, 0.04},
    // Heptyl and octyl butanoate: 0.135 and 0.134 W/(m-K) at 25 C.
    {17667, HEPTYL, K, 1, -1, 298.15, 1.35e-3, 0.03},
    {17740, OCTYL, K, 1, -1, 298.15, 1.34e-3, 0.03},
    // Ethyl stearate: the liquid holds about 2.1 J/(g-K), 655 J/(mol-K), at
    // 45 C and 690 J/(mol-K) at 95 C.
    {17647, STEARATE, HC, 1, -1, 318.15, 655.0 / 4.184, 0.04},
    {17647, STEARATE, HC, 1, -1, 368.15, 690.0 / 4.184, 0.04},
    // Butyl palmitate 0.855 g/cm^3 at 25 C, butyl stearate 0.861 at 20 C;
    // the fatty-acid esters conduct about 0.15 W/(m-K) at 25 C.
    {17565, PALMITATE, RHO, 1, -1, 298.15, 0.855, 0.01},
    {17567, BUTYL_STEARATE, RHO, 1, -1, 293.15, 0.861, 0.005},
    {17565, PALMITATE, K, 1, -1, 298.15, 1.50e-3, 0.05},
    {17564, OLEATE, K, 1, -1, 298.15, 1.50e-3, 0.05},
    {17567, BUTYL_STEARATE, K, 1, -1, 298.15, 1.50e-3, 0.05},
    {17567, BUTYL_STEARATE, K, 1, -1, 373.15, 1.35e-3, 0.05},
    // Dimethyl carbonate: 1.0697 g/cm^3 at 20 C and 0.9929 at 80 C at one
    // atmosphere, 0.1 % more at 1 MPa; 55.4 mm Hg at 25 C and one
    // atmosphere at 90.3 C; 28.5 mN/m at 25 C.
    {17842, DMC, RHO, 1, 0, 293.15, 1.0707, 0.002},
    {17842, DMC, RHO, 1, 0, 353.15, 0.9938, 0.003},
    {17842, DMC, VP, 1, -1, 298.15, 55.4, 0.03},
    {17842, DMC, VP, 1, -1, 363.45, 760, 0.02},
    {17842, DMC, ST, 1, -1, 298.15, 0.0285, 0.04},
    // Acetic anhydride: 1.082 g/cm^3 and 32.65 mN/m at 20 C.
    {1731, ANHYDRIDE, RHO, 1, -1, 293.15, 1.082, 0.003},
    {1731, ANHYDRIDE, ST, 1, -1, 293.15, 0.03265, 0.03},
    // Diethyl oxalate: 1.0785 g/cm^3 and 32.2 mN/m at 20 C; methyl
    // methacrylate 0.944 g/cm^3 at 20 C.
    {17610, OXALATE, RHO, 1, -1, 293.15, 1.0785, 0.003},
    {17610, OXALATE, ST, 1, -1, 293.15, 0.0322, 0.03},
    {17727, MMA, RHO, 1, -1, 293.15, 0.944, 0.003},
    // Dimethoxymethane: 0.8593 g/cm^3 at 20 C and 0.806 at 60 C, 161
    // J/(mol-K) and 0.33 mPa-s at 25 C, one atmosphere at 42.3 C, 21.1 mN/m
    // at 20 C.
    {3192, DMM, RHO, 1, -1, 293.15, 0.8593, 0.002},
    {3192, DMM, RHO, 1, -1, 333.15, 0.806, 0.01},
    {3192, DMM, HC, 1, -1, 298.15, 161.0 / 4.184, 0.03},
    {3192, DMM, VIS, 1, -1, 298.15, 0.33e-3, 0.05},
    {3192, DMM, VP, 1, -1, 315.45, 760, 0.02},
    {3192, DMM, ST, 1, -1, 293.15, 0.0211, 0.03},
    // 1,2-Dimethoxyethane: 0.8691 g/cm^3 at 20 C, 0.455 mPa-s at 25 C.
    {3193, DME, RHO, 1, -1, 293.15, 0.8691, 0.002},
    {3193, DME, VIS, 1, -1, 298.15, 0.455e-3, 0.05},
    // The cresols boil at 191.0 C, 202.3 C and 202.0 C; as ideal gases
    // they hold 130.3, 124.7 and 124.9 J/(mol-K) at 25 C and about 290 at
    // 1000 K; m-cresol's liquid 1.034 g/cm^3 at 20 C.
    {17797, O_CRESOL, VP, 1, -1, 464.15, 760, 0.02},
    {17029, M_CRESOL, VP, 1, -1, 475.45, 760, 0.02},
    {17798, P_CRESOL, VP, 1, -1, 475.15, 760, 0.02},
    {17797, O_CRESOL, HC, 2, -1, 298.15, 130.3 / 4.184, 0.03},
    {17029, M_CRESOL, HC, 2, -1, 298.15, 124.7 / 4.184, 0.03},
    {17798, P_CRESOL, HC, 2, -1, 298.15, 124.9 / 4.184, 0.03},
    {17797, O_CRESOL, HC, 2, -1, 1000, 290.0 / 4.184, 0.03},
    {17029, M_CRESOL, HC, 2, -1, 1000, 290.0 / 4.184, 0.03},
    {17029, M_CRESOL, RHO, 1, -1, 293.15, 1.034, 0.005},
    // Anisole: 0.994 g/cm^3 and 35.7 mN/m at 20 C;
    // benzyl alcohol 1.0413 g/cm^3 and an index of 1.5384 at 25 C;
    // ethoxybenzene 0.9651 g/cm^3 at 20 C.
    {1730, ANISOLE, RHO, 1, -1, 293.15, 0.994, 0.003},
    {1730, ANISOLE, ST, 1, -1, 293.15, 0.0357, 0.03},
    {1724, BENZYL, RHO, 1, -1, 298.15, 1.0413, 0.003},
    {1724, BENZYL, DefinePropNames::REFRACTIVE_INDEX_VS_T, 1, -1, 298.15, 1.5384, 0.002},
    {17611, PHENETOLE, RHO, 1, -1, 293.15, 0.9651, 0.003},
    // The sources' own: butyl oleate's density 0.885 g/cm^3, 1.7 % over
    // the handbook's 0.8704 at 15 C; dioctyl adipate's 0.98 g/cm^3, 6 %
    // over the handbook's 0.925 at 20 C.
    {17564, OLEATE, RHO, 1, -1, 288.15, 0.8704, 0.01, S},
    {17621, ADIPATE, RHO, 1, -1, 293.15, 0.925, 0.02, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP061_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(45, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP061_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP061_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p060::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p060::p061Run()));
}
