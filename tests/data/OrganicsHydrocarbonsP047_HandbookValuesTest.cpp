// The pentanols, cyclohexanol and the hexanols
// (zDefineOrganicsHydrocarbonsP047) against well-established values: the
// liquid densities at 20 C or 25 C, the vapour pressure of one atmosphere
// at the boiling point, the sodium-line index at 20 C, 1-pentanol's and
// 1-hexanol's heat capacity, viscosity, conductivity and surface tension
// at room temperature and at an elevated temperature; the sources' own
// deviations (cyclohexanol); and every supplied set of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alcohols::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* TAA = "CC(C5H12O)CC (tert-amyl alcohol)";
constexpr const char* NPA = "CC(C5H12O)CC (neopentyl alcohol)";
constexpr const char* PE1 = "CC(C5H12O)CC (1-pentanol)";
constexpr const char* PE2 = "CC(C5H12O)CC (2-pentanol)";
constexpr const char* PE3 = "CC(C5H12O)CC (3-pentanol)";
constexpr const char* MB1 = "CC(C5H12O)CC (2-methyl-1-butanol)";
constexpr const char* CYC = "CC(C6H12O)CC (cyclohexanol)";
constexpr const char* HX1 = "CC(C6H14O)CC (1-hexanol)";
constexpr const char* HX2 = "CC(C6H14O)CC (2-hexanol)";
constexpr const char* HX3 = "CC(C6H14O)CC (3-hexanol)";
constexpr const char* MP2 = "CC(C6H14O)CC (2-methyl-1-pentanol)";
constexpr const char* MP3 = "CC(C6H14O)CC (3-methyl-1-pentanol)";

const Case CASES[] = {
    // tert-Amyl alcohol: 0.8096 g/cm^3 and nD 1.4052 at 20 C, one
    // atmosphere at 102 C.
    {17718, TAA, RHO, 1, -1, 293.15, 0.8096, 0.002},
    {17718, TAA, RI, 0, 2, 293.15, 1.4052, 0.001},
    {17718, TAA, VP, 1, -1, 375, 760, 0.01},
    // Neopentyl alcohol boils at 113-114 C.
    {18605, NPA, VP, 1, -1, 387.15, 760, 0.02},
    // 1-Pentanol: 0.8144 g/cm^3 at 20 C; 208.1 J/(mol-K) at 25 C and about
    // 293 J/(mol-K) at 400 K; 3.62 mPa-s at 25 C; 0.150 W/(m-K) at 25 C;
    // 25.7 mN/m at 20 C; nD 1.4101; one atmosphere at 138 C and 180 mm Hg
    // at 100 C.
    {17747, PE1, RHO, 1, 0, 293.15, 0.8144, 0.002},
    {17747, PE1, HC, 1, -1, 298.15, 208.1 / 4.184, 0.01},
    {17747, PE1, HC, 1, -1, 400, 293.0 / 4.184, 0.03},
    {17747, PE1, VIS, 1, 0, 298.15, 3.62e-3, 0.05},
    {17747, PE1, K, 1, -1, 298.15, 1.50e-3, 0.05},
    {17747, PE1, ST, 1, -1, 293.15, 0.0257, 0.03},
    {17747, PE1, RI, 0, 2, 293.15, 1.4101, 0.0005},
    {17747, PE1, VP, 1, -1, 411.3, 760, 0.02},
    {17747, PE1, VP, 1, -1, 373.15, 180, 0.05},
    // The other pentanols at 20 C and their boiling points (2-pentanol's
    // vapour pressure ends at 90 C, below its boiling point).
    {18601, PE2, RHO, 1, -1, 293.15, 0.8094, 0.002},
    {18601, PE2, RI, 0, 2, 293.15, 1.4064, 0.0005},
    {18602, PE3, RHO, 1, -1, 293.15, 0.8203, 0.002},
    {18602, PE3, VP, 1, -1, 388.45, 760, 0.03},
    {18603, MB1, RHO, 1, -1, 293.15, 0.8150, 0.002},
    {18603, MB1, VP, 1, -1, 401.9, 760, 0.02},
    // Cyclohexanol: 0.134 W/(m-K) near 300 K, 34.4 mN/m at 20 C.
    {17584, CYC, K, 1, -1, 300, 1.34e-3, 0.05},
    {17584, CYC, ST, 1, -1, 293.15, 0.0344, 0.04},
    // 1-Hexanol: 0.8153 g/cm^3 at 25 C; 240.4 J/(mol-K) at 25 C; 4.58 mPa-s
    // at 25 C; 0.153 W/(m-K); nD 1.4178; one atmosphere at 157 C.
    {17104, HX1, RHO, 1, 0, 298.15, 0.8153, 0.003},
    {17104, HX1, HC, 1, -1, 298.15, 240.4 / 4.184, 0.01},
    {17104, HX1, VIS, 1, 0, 298.15, 4.58e-3, 0.03},
    {17104, HX1, K, 1, -1, 298.15, 1.53e-3, 0.05},
    {17104, HX1, RI, 0, 2, 293.15, 1.4178, 0.0005},
    {17104, HX1, VP, 1, -1, 430.6, 760, 0.02},
    // The other hexanols at 20 C and their boiling points.
    {18606, HX2, RHO, 1, -1, 293.15, 0.8159, 0.002},
    {18606, HX2, VP, 1, -1, 413.1, 760, 0.03},
    {18607, HX3, RHO, 1, -1, 293.15, 0.8182, 0.002},
    {18607, HX3, VP, 1, -1, 408.2, 760, 0.02},
    {18608, MP2, RHO, 1, -1, 293.15, 0.8263, 0.002},
    {18608, MP2, VP, 1, -1, 421.2, 760, 0.02},
    {18609, MP3, RHO, 1, -1, 293.15, 0.8242, 0.002},
    {18609, MP3, VP, 1, -1, 425.3, 760, 0.02},
    // The sources' own: cyclohexanol's single density, 0.947 g/cm^3, lies
    // 1.6 % under the handbook's 0.9624 at 20 C (it is near the value at
    // 60 C); its 1993 vapour pressure gives 744.8 mm Hg, 2 % under one
    // atmosphere, at its boiling point of 434 K (161 C).
    {17584, CYC, RHO, 1, -1, 293.15, 0.9624, 0.01, HandbookCheck::Source::STATED},
    {17584, CYC, VP, 1, -1, 434, 760, 0.01, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP047_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(35, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP047_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied liquid densities thin as they warm and the expansion grows;
// vapour pressures and heat capacities rise; conductivities and refractive
// indices fall with temperature; nothing goes below zero.
TEST(OrganicsHydrocarbonsP047_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, K, HC, CP, DIF, VP, ST, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  handbook().expectTrend(RHO, -1, 0, 1e4);
  handbook().expectTrend(DLL, +1, 0, 1e4);
  handbook().expectTrend(VP, +1, 0, 1e4);
  handbook().expectTrend(HC, +1, 0, 1e4);
  handbook().expectTrend(K, -1, 0, 1e4);
  handbook().expectTrend(ST, -1, 0, 1e4);
  handbook().expectTrend(RI, -1, 0, 1e4);
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0, 1e4);
}
