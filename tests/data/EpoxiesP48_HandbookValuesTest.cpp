// The Betamate 4601 adhesive and the magnet-impregnating epoxies of
// zDefineEpoxiesP48 against well-established handbook values of toughened
// structural epoxy adhesives and of cured epoxy resins at room and at low
// temperature, and the supplied curves over their whole range.
#include <gtest/gtest.h>

#include <vector>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP45_Support.h"

namespace {

using namespace EpoxiesHandbook;

constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;
constexpr int CSS = DefinePropNames::COMP_ENG_STRESS_ENG_STRAIN;

// Toughened one-part structural epoxy adhesives 1.2-1.4 g/cm3, modulus 2-3
// GPa and 40-60 MPa at room temperature; cured epoxy resins 1.15-1.2
// g/cm3, compressive yield 100-130 MPa, a mean expansion of about 55e-6
// 1/K from room temperature down to 200 K and a contraction of about
// 0.85 % from 293 K to 135 K.
const Case CASES[] = {
    {957, "Betamate 4601", RHO, 0, -1, 293, 1.3, 0.1}, {957, "Betamate 4601", E, 0, -1, 296, 2.5, 0.2},
    {957, "Betamate 4601", E, 0, -1, 350, 1.9, 0.2},   {957, "Betamate 4601", UTS, 0, -1, 296, 50, 0.2},
    {15147, "CTD-101K", YS, 0, 1, 296, 120, 0.25},     {15147, "CTD-101K", MTE, 0, 0, 200, 55e-6, 0.2},
    {15148, "MY750", RHO, 0, 0, 293, 1.18, 0.05},      {15148, "MY750", RHO, 0, 0, 135, 1.21, 0.05},
    {15148, "MY750", MTE, 0, 0, 200, 55e-6, 0.2},      {15148, "MY750", DLL, 0, 0, 135, -0.0085, 0.15},
    {15149, "Mix61", DLL, 0, 0, 160, -0.008, 0.3},     {15150, "MSUT-Twente", RHO, 0, 0, 293, 1.17, 0.05},
    {15150, "MSUT-Twente", YS, 0, 1, 296, 130, 0.25},  {15150, "MSUT-Twente", DLL, 0, 0, 145, -0.008, 0.15},
};

// The study's own figures, kept: the resins' moduli of 6 to 7 GPa, twice
// a cured epoxy's 3-3.5 GPa at room temperature (near its values at 77 K);
// CTD-101K's density of 1.03 g/cm3 from its maker's sheet, below the
// 1.15-1.2 of such resins.
const Case OWN[] = {
    {15147, "CTD-101K", E, 0, -1, 296, 3.3, 0.5, S},  {15148, "MY750", E, 0, -1, 296, 3.3, 0.5, S},
    {15149, "Mix61", E, 0, -1, 296, 3.3, 0.5, S},     {15150, "MSUT-Twente", E, 0, -1, 296, 3.3, 0.5, S},
    {15147, "CTD-101K", RHO, 0, 0, 293, 1.2, 0.1, Q},
};

const std::vector<long> P48 = {957, 15147, 15148, 15149, 15150};

}  // namespace

TEST(EpoxiesP48_HandbookValues, RoomAndLowTemperatureValuesAgree) {
  EXPECT_EQ(14, EpoxiesP45Test::fromP45().expectAgreeing(CASES));
}

TEST(EpoxiesP48_HandbookValues, ResinModuliAndCtdDensityAreTheStudysOwn) {
  EpoxiesP45Test::fromP45().expectSourcesOwnOf(OWN);
}

// The supplied curves: stresses positive over their strain, dL/L, the mean
// coefficient and the coefficient rising with temperature, densities
// falling.
TEST(EpoxiesP48_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  EpoxiesP45Test::expectSuppliedTrends({SS, CSS, MTE, CTE, RHO},
                                       {{DLL, 1, 1e-6}, {RHO, -1, 1e-6}, {MTE, 1, 1e-3}, {CTE, 1, 1e-3}}, P48);
}
