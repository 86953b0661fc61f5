// Evanohm alloys R and S, CB and CBX Cupron and Manganin against
// well-established handbook values: Evanohm (Ni-20Cr-Al-Cu) 8.1 g/cm3, 133
// uohm-cm, about 12.6E-6 1/K near room temperature and 13 to 15 W/m-K;
// Cu-45Ni (constantan) 8.9 g/cm3, 49 uohm-cm and 0.41 J/g-K; Manganin 8.4
// g/cm3, 43 uohm-cm and 18E-6 1/K; the nickel-iron, radio and Kanthal
// alloys after them.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ResistanceAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ResistanceAlloysTest::handbookFamily(2, 2);
  return f;
}

constexpr double J = ResistanceAlloysTest::CAL_PER_J;

const Case CASES[] = {
    {2402, "Evanohm alloy R", RHO, 0, -1, 293, 8.1, 0.01},
    {2403, "Evanohm alloy S", RHO, 0, -1, 293, 7.88, 0.01},
    {2404, "CB Cupron", RHO, 0, -1, 293, 8.9, 0.01},
    {2402, "Evanohm alloy R", MTE, 0, -1, 373, 13.0e-6, 0.08},
    {2402, "Evanohm alloy R", K, 0, -1, 293, 0.14, 0.1},
    {2402, "Evanohm alloy R", K, 0, -1, 4.5, 0.0028, 0.3},
    {2402, "Evanohm alloy R", RES, 0, -1, 293, 1.33e-6, 0.02},
    {2403, "Evanohm alloy S", RES, 0, -1, 293, 1.33e-6, 0.02},
    {2404, "CB Cupron", RES, 0, -1, 293, 4.9e-7, 0.02},
    {2404, "CB Cupron", CP, 0, -1, 293, 0.41 * J, 0.05},
    {2405, "CBX Cupron", RES, 0, -1, 373, 4.9e-7, 0.02},
    // Manganin: 8.4 g/cm3, 18E-6 1/K to 100 C and 43 uohm-cm near room
    // temperature; its melt near 7.4 g/cm3.
    {17333, "Manganin", RHO, 0, -1, 293, 8.4, 0.01},
    {17333, "Manganin", RHO, 1, -1, 1293, 7.4, 0.03},
    {17333, "Manganin", MTE, 0, -1, 373, 18.0e-6, 0.05},
    {17333, "Manganin", RES, 0, -1, 300, 4.3e-7, 0.02},
    {11732, "Manganin alloy 13", RHO, 0, -1, 293, 8.4, 0.01},
    {11732, "Manganin alloy 13", RES, 0, 0, 293, 4.8e-7, 0.02},
    {2406, "Manganin alloy 130", RHO, 0, -1, 293, 8.4, 0.01},
    {2406, "Manganin alloy 130", RHO, 1, -1, 1326, 7.4, 0.03},
    {2406, "Manganin alloy 130", MTE, 0, -1, 373, 18.0e-6, 0.05},
    {2406, "Manganin alloy 130", K, 0, -1, 293, 0.22, 0.1},
    {2406, "Manganin alloy 130", RES, 0, -1, 303, 4.8e-7, 0.02},
    // BALCO (Ni-30Fe) 20 uohm-cm; the radio alloys 5, 10, 15 and 30
    // uohm-cm; Cu-10Ni 46 W/m-K at 300 K; Kanthal A 7.15 g/cm3, 139
    // uohm-cm and 11E-6 1/K, 15E-6 to 1000 C.
    {2407, "BALCO alloy 400", RES, 0, -1, 293, 2.0e-7, 0.03},
    {2408, "alloy 30", RES, 0, -1, 298, 5.0e-8, 0.03},
    {2409, "alloy 60", RES, 0, -1, 298, 1.0e-7, 0.03},
    {2410, "alloy 90", RES, 0, -1, 298, 1.5e-7, 0.03},
    {2411, "alloy 180", RES, 0, -1, 298, 3.0e-7, 0.03},
    {2410, "alloy 90", K, 0, 0, 300, 0.46, 0.1},
    {2409, "alloy 60", K, 0, -1, 293, 0.7, 0.15},
    {2412, "Kanthal A", RHO, 0, -1, 293, 7.15, 0.01},
    {2412, "Kanthal A", MTE, 0, -1, 373, 11.1e-6, 0.06},
    {2412, "Kanthal A", MTE, 0, -1, 1273, 15.0e-6, 0.06},
    {2412, "Kanthal A", RES, 0, -1, 293, 1.39e-6, 0.02},
};

}  // namespace

TEST(ResistanceAlloysP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ResistanceAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities and fatigue strength fall, conductivity, specific heat and the
// expansion coefficients rise; the resistivities of the precision alloys
// are flat or turn over (checked in the class test), those of BALCO and
// the radio alloys rise; nothing supplied goes below zero.
TEST(ResistanceAlloysP02_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
  alloys().expectNonNegative({RHO, MTE, CTE, K, CP, RES, SN});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {K, CP, MTE, CTE}) alloys().expectTrend(p, +1, 1e-4, 2000);
  alloys().expectTrend(SN, -1, 1e-4, 1e9);
  alloys().expectTrend(RES, +1, 1e-4, 2000, {}, {2407, 2408, 2409, 2410, 2411});
}
