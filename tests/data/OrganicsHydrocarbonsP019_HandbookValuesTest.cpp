// The decane isomers and n-alkanes of zDefineOrganicsHydrocarbonsP019
// against well-established values: the isomers' density and index at
// 293 K; n-undecane's and n-dodecane's density at room and elevated
// temperature and compressed, their expansion, viscosity, conductivity,
// ideal gas, surface tension and vapour pressure; the heavier n-alkanes'
// density, conductivity, viscosity, ideal gas and surface tension at room
// temperature and their boiling points; the sources' own deviations; and
// the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkanes::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr long UNDECANE = 17008, DODECANE = 2115, TRIDECANE = 17775, TETRADECANE = 17009, PENTADECANE = 17010;
constexpr const char* C11H24 = "CC(C11H24)CC (n-undecane)";
constexpr const char* C12H26 = "CC(C12H26)CC (n-dodecane)";
constexpr const char* C13H28 = "CC(C13H28)CC (n-tridecane)";
constexpr const char* C14H30 = "CC(C14H30)CC (n-tetradecane)";
constexpr const char* C15H32 = "CC(C15H32)CC (n-pentadecane)";

const Case CASES[] = {
    // 2-Methylnonane: 0.7281 g/cm^3 and nD 1.4099 at 293 K;
    // 2,3-dimethyloctane nD 1.4154.
    {18498, "CC(C10H22)CC (2-methylnonane)", RHO, 1, -1, 293.15, 0.7281, 0.004},
    {18498, "CC(C10H22)CC (2-methylnonane)", RI, 0, 0, 293.15, 1.4099, 0.0005},
    {18499, "CC(C10H22)CC (2,3-dimethyloctane)", RI, 0, 0, 293.15, 1.4154, 0.0006},
    // n-Undecane at one atmosphere: 0.7402 g/cm^3 at 293 K and 0.7180 at
    // 323 K, volume expansion 9.9e-4/K at 293 K; 0.776 at 60 MPa and 293 K.
    {UNDECANE, C11H24, RHO, 1, 0, 293.15, 0.7402, 0.002},
    {UNDECANE, C11H24, RHO, 1, 0, 323.16, 0.7180, 0.003},
    {UNDECANE, C11H24, CTE, 1, 0, 293.15, 9.9e-4 / 3, 0.04},
    {UNDECANE, C11H24, RHO, 1, 3, 293.15, 0.776, 0.006},
    // Viscosity 1.10 mPa-s at 298 K and 0.74 at 323 K, about 1.9 times at
    // 60 MPa; conductivity 0.136 W/(m-K) at 293 K and 0.118 at 373 K.
    {UNDECANE, C11H24, VIS, 1, 0, 298.15, 1.10e-3, 0.04},
    {UNDECANE, C11H24, VIS, 1, 0, 323.16, 0.74e-3, 0.05},
    {UNDECANE, C11H24, VIS, 1, 12, 293.15, 1.9 * 1.17e-3, 0.1},
    {UNDECANE, C11H24, K, 1, -1, 293.15, 1.36e-3, 0.03},
    {UNDECANE, C11H24, K, 1, -1, 373.16, 1.18e-3, 0.05},
    // The ideal gas 256.0 J/(mol-K) at 298 K; 24.66 mN/m at 293 K; one
    // atmosphere at 469 K and 0.41 mm Hg at 298 K.
    {UNDECANE, C11H24, HC, 3, -1, 298.15, 256.0 / 4.184, 0.02},
    {UNDECANE, C11H24, CP, 3, -1, 298.15, 256.0 / 4.184 / 156.31, 0.02},
    {UNDECANE, C11H24, ST, 1, -1, 293.15, 0.02466, 0.02},
    {UNDECANE, C11H24, VP, 1, -1, 469, 760, 0.01},
    {UNDECANE, C11H24, VP, 1, -1, 298.15, 0.41, 0.1},
    // n-Dodecane at one atmosphere: 0.7487 g/cm^3 at 293 K and 0.7088 at
    // 348 K, volume expansion 9.8e-4/K at 293 K; 0.800 at 100 MPa and
    // 293 K, 0.807 at 150 MPa and 308 K.
    {DODECANE, C12H26, RHO, 1, 0, 293.15, 0.7487, 0.002},
    {DODECANE, C12H26, RHO, 1, 0, 348.16, 0.7088, 0.003},
    {DODECANE, C12H26, CTE, 1, 0, 293.15, 9.8e-4 / 3, 0.04},
    {DODECANE, C12H26, RHO, 1, 8, 293.15, 0.800, 0.006},
    {DODECANE, C12H26, RHO, 1, 11, 308.15, 0.807, 0.008},
    // Viscosity 1.38 mPa-s at 298 K and 0.66 at 348 K; conductivity
    // 0.140 W/(m-K) at 293 K and 0.120 at 373 K, about 1.5 times under
    // 200 MPa.
    {DODECANE, C12H26, VIS, 1, 0, 298.15, 1.38e-3, 0.04},
    {DODECANE, C12H26, VIS, 1, 0, 348.16, 0.66e-3, 0.05},
    {DODECANE, C12H26, K, 1, 0, 293.15, 1.40e-3, 0.04},
    {DODECANE, C12H26, K, 1, 0, 373.16, 1.20e-3, 0.05},
    {DODECANE, C12H26, K, 1, 8, 330, 1.5 * 1.28e-3, 0.1},
    // The ideal gas 280.3 J/(mol-K) at 298 K; 24.91 mN/m at 298 K; one
    // atmosphere at 489.5 K and 0.136 mm Hg at 298 K.
    {DODECANE, C12H26, HC, 3, -1, 298.15, 280.3 / 4.184, 0.02},
    {DODECANE, C12H26, ST, 1, -1, 298.15, 0.02491, 0.02},
    {DODECANE, C12H26, VP, 1, -1, 489.5, 760, 0.01},
    {DODECANE, C12H26, VP, 1, -1, 298.15, 0.136, 0.05},
    // n-Tridecane 0.7564 g/cm^3 at 293 K, n-tetradecane 0.7628, its
    // viscosity 1.94 mPa-s at 303 K; conductivity 0.139 W/(m-K) (C13),
    // 0.141 (C14) and 0.143 (C15) at 293 K; the ideal gas 301.0, 323.9 and
    // 346.8 J/(mol-K) at 298 K; 25.99, 26.56 and 27.07 mN/m at 293 K; one
    // atmosphere at each boiling point.
    {TRIDECANE, C13H28, RHO, 1, -1, 293.15, 0.7564, 0.003},
    {TETRADECANE, C14H30, RHO, 1, -1, 293.15, 0.7628, 0.002},
    {TETRADECANE, C14H30, VIS, 1, -1, 303.15, 1.94e-3, 0.05},
    {TRIDECANE, C13H28, K, 1, -1, 293.15, 1.39e-3, 0.04},
    {TETRADECANE, C14H30, K, 1, -1, 293.15, 1.41e-3, 0.04},
    {PENTADECANE, C15H32, K, 1, 0, 293.15, 1.43e-3, 0.04},
    {TRIDECANE, C13H28, HC, 3, -1, 298.15, 301.0 / 4.184, 0.02},
    {TETRADECANE, C14H30, HC, 3, -1, 298.15, 323.9 / 4.184, 0.02},
    {PENTADECANE, C15H32, HC, 3, -1, 298.15, 346.8 / 4.184, 0.02},
    {TRIDECANE, C13H28, ST, 1, -1, 293.15, 0.02599, 0.02},
    {TETRADECANE, C14H30, ST, 1, -1, 293.15, 0.02656, 0.02},
    {PENTADECANE, C15H32, ST, 1, -1, 293.15, 0.02707, 0.02},
    {TRIDECANE, C13H28, VP, 1, -1, 508.6, 760, 0.01},
    {TETRADECANE, C14H30, VP, 1, -1, 526.7, 760, 0.01},
    {PENTADECANE, C15H32, VP, 1, -1, 543.8, 760, 0.01},
    // The source's own: 2,3-dimethyloctane's stated 0.726 g/cm^3 lies
    // 1.6 % below the handbook's 0.7378; n-dodecane's index of the 1985
    // measurements, 1.41959, is the handbook's nD at 298 K, stored as the
    // room-temperature point: 0.0020 below nD 1.4216 at 293 K.
    {18499, "CC(C10H22)CC (2,3-dimethyloctane)", RHO, 1, -1, 293.15, 0.7378, 0.01, S},
    {DODECANE, C12H26, RI, 0, 0, 293.15, 1.4216, 0.0005, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP019_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(46, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP019_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied curves: densities, viscosities, conductivities and surface
// tensions fall as the liquids warm, dL/L, the ideal gas's heat capacity and
// specific heat and the vapour pressures rise; none of them goes below zero.
TEST(OrganicsHydrocarbonsP019_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> alkanes = {UNDECANE, DODECANE, TRIDECANE, TETRADECANE, PENTADECANE};
  handbook().expectNonNegative({RHO, MTE, CTE, K, VIS, CP, HC, VP, ST});
  for (int p : {RHO, VIS, K, ST}) handbook().expectTrend(p, -1, 0, 1e4, {}, alkanes);
  for (int p : {DLL, CP, HC, VP}) handbook().expectTrend(p, +1, 0, 1e4, {}, alkanes);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, K, VIS, CP, HC, VP, ST},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    for (long id : alkanes)
                                      if (m.getUniqueID() == id) ++supplied;
                                  });
  // n-Undecane: 3 density, 4 dL/L, 3 MTE, 4 CTE and 13 viscosity isobars
  // and the ideal gas's specific heat (28); n-dodecane: 11 isobars each of
  // density, dL/L, MTE and CTE, 8 of the conductivity, 21 of the viscosity
  // and the specific heat (74); n-tridecane its conductivity, ideal gas,
  // vapour pressure and surface tension (5); n-tetradecane all ten sets;
  // n-pentadecane 5 conductivity isobars and its other four sets (9).
  EXPECT_EQ(28 + 74 + 5 + 10 + 9, supplied);
}
