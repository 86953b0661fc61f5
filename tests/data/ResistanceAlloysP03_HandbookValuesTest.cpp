// The Kanthal alloys against their maker's data sheet and well-established
// values: the iron-chromium-aluminium grades 7.10 to 7.28 g/cm3, 11E-6 1/K
// to 250 C and 15E-6 to 1000 C, 125 to 145 uohm-cm rising a few per cent
// to 1000 C, 11 to 16 W/m-K; Nifethal 52 (Fe-52Ni) 8.2 g/cm3, 37 uohm-cm
// and 17 W/m-K.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ResistanceAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ResistanceAlloysTest::handbookFamily(3, 3);
  return f;
}

constexpr double J = ResistanceAlloysTest::CAL_PER_J;

const Case CASES[] = {
    {2413, "Kanthal A1", RHO, 0, -1, 293, 7.10, 0.01},
    {2414, "Kanthal AE", RHO, 0, -1, 293, 7.15, 0.01},
    {2417, "Kanthal D", RHO, 0, -1, 293, 7.25, 0.01},
    {2418, "Kanthal Alkrothal", RHO, 0, -1, 293, 7.28, 0.01},
    {2419, "Kanthal Nifethal K52", RHO, 0, -1, 293, 8.2, 0.01},
    {2413, "Kanthal A1", MTE, 0, -1, 523, 11.0e-6, 0.05},
    {2413, "Kanthal A1", MTE, 0, -1, 1273, 15.0e-6, 0.05},
    {2413, "Kanthal A1", K, 0, -1, 293, 0.11, 0.05},
    {2413, "Kanthal A1", CP, 0, -1, 293, 0.46 * J, 0.01},
    {2413, "Kanthal A1", RES, 0, -1, 293, 1.45e-6, 0.02},
    {2413, "Kanthal A1", RES, 0, -1, 1273, 1.51e-6, 0.02},
    {2414, "Kanthal AE", RES, 0, -1, 293, 1.39e-6, 0.02},
    {2415, "Kanthal AF", RES, 0, -1, 1273, 1.46e-6, 0.02},
    {2416, "Kanthal APM", RES, 0, -1, 293, 1.45e-6, 0.02},
    {2416, "Kanthal APM", RES, 0, -1, 1273, 1.51e-6, 0.02},
    {2417, "Kanthal D", RES, 0, -1, 293, 1.35e-6, 0.02},
    {2417, "Kanthal D", RES, 0, -1, 1273, 1.43e-6, 0.02},
    {2418, "Kanthal Alkrothal", RES, 0, -1, 293, 1.25e-6, 0.02},
    {2418, "Kanthal Alkrothal", RES, 0, -1, 1273, 1.42e-6, 0.03},
    {2418, "Kanthal Alkrothal", K, 0, -1, 293, 0.16, 0.05},
    {2419, "Kanthal Nifethal K52", RES, 0, -1, 293, 3.7e-7, 0.02},
    {2419, "Kanthal Nifethal K52", RES, 0, -1, 373, 4.8e-7, 0.05},
    {2419, "Kanthal Nifethal K52", K, 0, -1, 293, 0.17, 0.05},
};

}  // namespace

TEST(ResistanceAlloysP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ResistanceAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities fall, the expansion coefficients and the resistivities rise
// (or stay flat where the data sheet holds them constant), nothing goes
// below zero.
TEST(ResistanceAlloysP03_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, DLL, MTE, CTE, RES});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, RES}) alloys().expectTrend(p, +1, 1e-4, 2000);
}
