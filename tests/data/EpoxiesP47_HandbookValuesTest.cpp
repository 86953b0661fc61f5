// The packaging and microfabrication epoxies of zDefineEpoxiesP47 against
// well-established handbook values of silica-filled underfills, molding
// compounds, silver-filled adhesives, photodielectrics, epoxy photoresists
// and solder masks, and the supplied curves over their whole range.
#include <gtest/gtest.h>

#include <vector>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP45_Support.h"

namespace {

using namespace EpoxiesHandbook;

constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

// Underfills of 50-70 % silica 22-35e-6 1/K, 7-12 GPa; highly filled
// molding compounds 7-10e-6 1/K below their glass transition, Poisson's
// ratio 0.25-0.3; silver-filled adhesives of 70 % silver about 3.2 g/cm3
// and 1-2 W/(m-K); photodielectrics and epoxy dry films 55-70e-6 1/K, 3-5
// GPa; SU8 1.2 g/cm3, permittivity about 3 at 0.1-2 THz; solder masks
// 50-70e-6 1/K, 2.5-4 GPa.
const Case CASES[] = {
    {947, "underfill encapsulant (50% silica-epoxy)", MTE, 0, -1, 350, 30e-6, 0.25},
    {947, "underfill encapsulant (50% silica-epoxy)", E, 0, 0, 296, 9, 0.25},
    {948, "Epoxy molding compound - EMC (HC100-X2)", MTE, 0, -1, 330, 8e-6, 0.25},
    {948, "Epoxy molding compound - EMC (HC100-X2)", NU, 0, -1, 296, 0.27, 0.15},
    {949, "Epoxy underfill CC(70% SiO2)CC", CTE, 0, -1, 296, 25e-6, 0.2},
    {949, "Epoxy underfill CC(70% SiO2)CC", E, 0, -1, 296, 10, 0.2},
    {953, "Amicon CE 8501", RHO, 0, -1, 293, 3.2, 0.05},
    {953, "Amicon CE 8501", K, 0, -1, 296, 0.015, 0.3},
    {953, "Amicon CE 8501", K, 0, -1, 400, 0.012, 0.3},
    {954, "Ciba 7081 dielectric", MTE, 0, -1, 320, 60e-6, 0.25},
    {11566, "ADEXr photoresist", MTE, 0, -1, 380, 60e-6, 0.15},
    {11566, "ADEXr photoresist", E, 0, -1, 296, 4, 0.2},
    {956, "SU8 photoresist", RHO, 0, -1, 293, 1.2, 0.05},
    {956, "SU8 photoresist", RHO, 0, -1, 400, 1.16, 0.05},
    {956, "SU8 photoresist", E, 0, 0, 296, 4, 0.25},
    {956, "SU8 photoresist", DK, 0, 0, 1e11, 3.1, 0.1},
    {10582, "SUEX photoresist", DK, 1, 0, 1e11, 3.0, 0.1},
    {955, "Solder mask", MTE, 0, -1, 310, 60e-6, 0.2},
    {955, "Solder mask", E, 0, -1, 296, 3.2, 0.25},
};

// The sources' own figures, kept: the molding compound's shear modulus of
// 1.25 GPa from its storage modulus of 3.1 GPa, a fifth of a filled
// compound's; SU8's tensile strength of 106 MPa, half as high again as
// the resist's usual 60-75 MPa.
const Case OWN[] = {
    {948, "Epoxy molding compound - EMC (HC100-X2)", G, 0, -1, 296, 7, 0.5, S},
    {956, "SU8 photoresist", UTS, 0, -1, 296, 70, 0.4, S},
};

const std::vector<long> P47 = {947, 948, 949, 953, 954, 11566, 956, 10582, 955};

}  // namespace

TEST(EpoxiesP47_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, EpoxiesP45Test::fromP45().expectAgreeing(CASES));
}

TEST(EpoxiesP47_HandbookValues, MoldingCompoundShearModulusAndSu8StrengthAreTheSourcesOwn) {
  EpoxiesP45Test::fromP45().expectSourcesOwnOf(OWN);
}

// The supplied curves: moduli falling, expansion and its coefficients
// rising, permittivity falling and loss rising with frequency.
TEST(EpoxiesP47_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  EpoxiesP45Test::expectSuppliedTrends(
      {E, G, NU, MTE, CTE, DK, DF},
      {{E, -1, 1e-6}, {G, -1, 1e-6}, {DLL, 1, 1e-6}, {MTE, 1, 1e-6}, {CTE, 1, 1e-6}, {DK, -1, 1e-6}, {DF, 1, 1e-6}},
      P47);
}
