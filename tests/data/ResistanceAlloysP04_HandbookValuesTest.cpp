// Nifethal K70, the Nikrothal alloys and Cuprothal 5 against their maker's
// data sheet and well-established values: Ni-30Fe 8.45 g/cm3 and 20
// uohm-cm; the nickel-chromium-iron alloys 7.8 to 8.3 g/cm3 and 95 to 118
// uohm-cm, rising a tenth to a quarter by 1000 C; Ni-20Cr 109 uohm-cm,
// 13E-6 1/K to 250 C, 15 W/m-K; Cu-2Ni 8.9 g/cm3 and 5 uohm-cm.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ResistanceAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ResistanceAlloysTest::handbookFamily(4, 4);
  return f;
}

const Case CASES[] = {
    {2420, "Kanthal Nifethal K70", RHO, 0, -1, 293, 8.45, 0.01},
    // The data sheet's own curve reads 21 uohm-cm at 20 C against its 20.
    {2420, "Kanthal Nifethal K70", RES, 0, -1, 293, 2.0e-7, 0.06},
    {2421, "Kanthal Nikrothal N20", RHO, 0, -1, 293, 7.8, 0.02},
    {2421, "Kanthal Nikrothal N20", RES, 0, -1, 293, 9.5e-7, 0.02},
    {2421, "Kanthal Nikrothal N20", RES, 0, -1, 1273, 1.22e-6, 0.03},
    {2422, "Kanthal Nikrothal N40", RHO, 0, -1, 293, 8.1, 0.02},
    {2422, "Kanthal Nikrothal N40", RES, 0, -1, 293, 1.04e-6, 0.02},
    {2422, "Kanthal Nikrothal N40", RES, 0, -1, 1273, 1.25e-6, 0.03},
    {2423, "Kanthal Nikrothal N60", RHO, 0, -1, 293, 8.2, 0.02},
    {2423, "Kanthal Nikrothal N60", RES, 0, -1, 293, 1.11e-6, 0.02},
    {2423, "Kanthal Nikrothal N60", RES, 0, -1, 1273, 1.25e-6, 0.03},
    {2424, "Kanthal Nikrothal N70", RES, 0, -1, 293, 1.18e-6, 0.02},
    {2425, "Kanthal Nikrothal N80", RHO, 0, -1, 293, 8.3, 0.01},
    {2425, "Kanthal Nikrothal N80", MTE, 0, -1, 523, 15.0e-6, 0.05},
    {2425, "Kanthal Nikrothal N80", K, 0, -1, 293, 0.15, 0.05},
    {2425, "Kanthal Nikrothal N80", RES, 0, -1, 293, 1.09e-6, 0.02},
    {2425, "Kanthal Nikrothal N80", RES, 0, -1, 1273, 1.14e-6, 0.03},
    {11905, "Kanthal Nikrothal LX", RHO, 0, -1, 293, 8.1, 0.02},
    {2431, "Kanthal Cuprothal 5", RHO, 0, -1, 293, 8.9, 0.01},
    {2431, "Kanthal Cuprothal 5", RES, 0, -1, 293, 5.0e-8, 0.03},
    {2431, "Kanthal Cuprothal 5", RES, 0, -1, 473, 6.2e-8, 0.05},
};

}  // namespace

TEST(ResistanceAlloysP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ResistanceAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities fall, the expansion coefficients and the supplied
// resistivities rise, nothing goes below zero.
TEST(ResistanceAlloysP04_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, DLL, MTE, CTE, RES});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, RES}) alloys().expectTrend(p, +1, 1e-4, 2000);
}
