// The copper-nickel Cuprothal grades, Manganina 43, the molybdenum
// disilicide Kanthal super grades and Ohmalloy 142A against their maker's data sheet and
// well-established values of the copper-nickel alloys: 8.9 g/cm3;
// Cu-6Ni 10 uohm-cm and 88 W/m-K at 20 C, Cu-10Ni 15 uohm-cm and
// Cu-23Ni-1.5Mn 30 uohm-cm, rising a few per cent by 300 C; 16E-6 1/K; Cu-44Ni 49 uohm-cm, nearly
// flat, and 21 W/m-K; MoSi2 about 0.3 uohm-m at 20 C and 3 at 1500 C;
// Fe-21Cr-6Al 1.42 uohm-m, 7.25 g/cm3.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ResistanceAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ResistanceAlloysTest::handbookFamily(5, 5);
  return f;
}

const Case CASES[] = {
    {2430, "Kanthal Cuprothal 10", RHO, 0, -1, 293, 8.9, 0.01},
    {2430, "Kanthal Cuprothal 10", MTE, 0, -1, 323, 16.0e-6, 0.05},
    {2430, "Kanthal Cuprothal 10", K, 0, -1, 293, 0.88, 0.05},
    {2430, "Kanthal Cuprothal 10", K, 0, -1, 773, 1.06, 0.10},
    {2430, "Kanthal Cuprothal 10", RES, 0, -1, 293, 1.0e-7, 0.03},
    {2430, "Kanthal Cuprothal 10", RES, 0, -1, 573, 1.18e-7, 0.06},
    {2429, "Kanthal Cuprothal 15", RHO, 0, -1, 293, 8.9, 0.01},
    {2429, "Kanthal Cuprothal 15", RES, 0, -1, 293, 1.5e-7, 0.02},
    {2429, "Kanthal Cuprothal 15", RES, 0, -1, 573, 1.66e-7, 0.04},
    {2428, "Kanthal Cuprothal 30", RES, 0, -1, 293, 3.0e-7, 0.02},
    {2428, "Kanthal Cuprothal 30", RES, 0, -1, 573, 3.15e-7, 0.05},
    {2426, "Kanthal Cuprothal 49", RHO, 0, -1, 293, 8.9, 0.01},
    {2426, "Kanthal Cuprothal 49", K, 0, -1, 293, 0.21, 0.15},
    {2426, "Kanthal Cuprothal 49", CP, 0, -1, 293, 0.098, 0.05},
    {2426, "Kanthal Cuprothal 49", RES, 0, -1, 293, 4.9e-7, 0.02},
    {2426, "Kanthal Cuprothal 49", RES, 0, -1, 773, 4.93e-7, 0.03},
    {2427, "Kanthal Manganina 43", RES, 0, -1, 293, 4.3e-7, 0.03},
    {2432, "Kanthal super 1700", RES, 0, -1, 293, 3.0e-7, 0.2},
    {2432, "Kanthal super 1700", RES, 0, -1, 1773, 3.1e-6, 0.15},
    {2434, "Kanthal super 1900", RES, 0, -1, 1773, 2.8e-6, 0.15},
    {9265, "Ohmalloy 142A", RHO, 0, -1, 293, 7.25, 0.02},
    {9265, "Ohmalloy 142A", RES, 0, -1, 293, 1.42e-6, 0.06},
    {9265, "Ohmalloy 142A", RES, 0, -1, 1273, 1.46e-6, 0.06},
};

}  // namespace

TEST(ResistanceAlloysP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ResistanceAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities fall, the conductivity and expansion coefficients rise,
// nothing goes below zero (the Cu-44Ni resistivity is nearly flat).
TEST(ResistanceAlloysP05_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, DLL, MTE, CTE, K, CP, RES});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {K, MTE, CTE}) alloys().expectTrend(p, +1, 1e-4, 2000);
}
