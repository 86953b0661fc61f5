// The LORD Thermoset epoxies, the MTM 45-1 prepreg resin and the TACONIC
// fastRise EZpure laminate resin of zDefineEpoxiesP45 against
// well-established handbook values of lightly filled and silica-filled
// epoxy encapsulants, epoxy adhesives, silica-filled underfills, toughened
// prepreg matrix resins and epoxy laminate resins: room temperature and one
// elevated temperature, and the supplied curves over their whole range.
#include <gtest/gtest.h>

#include <vector>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP45_Support.h"

namespace {

using namespace EpoxiesHandbook;

constexpr int FS = DefinePropNames::FLEXURAL_MODULUS;

// Lightly filled black epoxy encapsulants 1.45-1.6 g/cm3 at 40-50e-6 1/K
// below their glass transition; epoxy adhesives 1.3-1.6 g/cm3, modulus
// 1.5-3 GPa, a mean coefficient from 293 K of about 90e-6 1/K 40 K above a
// glass transition near 70 C (50e-6 below it, 150e-6 above), mineral-filled
// ones 30-40e-6 1/K; encapsulants of 60-75 wt% silica 1.7-1.9 g/cm3 at
// 15-22e-6 1/K, modulus 6-10 GPa; silica-filled underfills 1.5-1.7 g/cm3 at
// 30-45e-6 1/K below their glass transition (about 100e-6 above it),
// storage modulus 5-8 GPa; cured toughened prepreg matrix resins 1.18-1.25
// g/cm3; epoxy laminate resins 0.25-0.35 W/(m-K) at 40-60e-6 1/K.
const Case CASES[] = {
    {11567, "LORD Thermoset EP-937", RHO, 0, -1, 293, 1.5, 0.08},
    {11567, "LORD Thermoset EP-937", RHO, 0, -1, 370, 1.49, 0.08},
    {11567, "LORD Thermoset EP-937", MTE, 0, -1, 350, 45e-6, 0.25},
    {11581, "LORD Thermoset MA-420", RHO, 0, -1, 293, 1.45, 0.15},
    {11581, "LORD Thermoset MA-420", MTE, 0, -1, 383, 92e-6, 0.3},
    {11589, "LORD Thermoset MD-130", E, 0, -1, 296, 2.2, 0.3},
    {11589, "LORD Thermoset MD-130", MTE, 0, -1, 380, 35e-6, 0.3},
    {11590, "LORD Thermoset ME-430", RHO, 0, -1, 293, 1.85, 0.1},
    {11590, "LORD Thermoset ME-430", MTE, 0, -1, 390, 19e-6, 0.3},
    {11590, "LORD Thermoset ME-430", E, 0, -1, 296, 8, 0.3},
    {11583, "LORD Thermoset ME-455", RHO, 0, -1, 293, 1.75, 0.1},
    {11583, "LORD Thermoset ME-455", RHO, 0, -1, 450, 1.73, 0.1},
    {11591, "LORD Thermoset ME-456", RHO, 0, -1, 293, 1.85, 0.1},
    {11599, "LORD Thermoset ME-588", RHO, 0, -1, 293, 1.6, 0.1},
    {11599, "LORD Thermoset ME-588", MTE, 0, -1, 350, 32e-6, 0.3},
    {11599, "LORD Thermoset ME-588", MTE, 0, -1, 460, 50e-6, 0.3},
    {11599, "LORD Thermoset ME-588", E, 0, -1, 296, 6, 0.3},
    {11601, "LORD Thermoset ME-588 BK", RHO, 0, -1, 293, 1.6, 0.1},
    {11601, "LORD Thermoset ME-588 BK", MTE, 0, -1, 350, 40e-6, 0.3},
    {12905, "MTM 45-1 prepeg", RHO, 0, -1, 293, 1.2, 0.05},
    {10378, "TACONIC fastRise EZpure resin", K, 0, 0, 296, 0.003, 0.25},
    {10378, "TACONIC fastRise EZpure resin", MTE, 0, -1, 380, 50e-6, 0.25},
};

// Their sheets' own figures, kept: EP-937's modulus of 1 GPa, a third of an
// encapsulant's; the laminate resin's modulus, flexural modulus and tensile
// strength, a sixth to a tenth of an epoxy's, the figures of a soft
// bonding resin.
const Case OWN[] = {
    {11567, "LORD Thermoset EP-937", E, 0, -1, 296, 3, 0.5, S},
    {10378, "TACONIC fastRise EZpure resin", E, 0, -1, 296, 3, 0.5, S},
    {10378, "TACONIC fastRise EZpure resin", FS, 0, 0, 296, 3, 0.5, S},
    {10378, "TACONIC fastRise EZpure resin", UTS, 0, -1, 296, 60, 0.5, S},
};

const std::vector<long> P45 = {11567, 11579, 11581, 11589, 11590, 11583, 11591, 11599, 11601, 12905, 10378};

}  // namespace

TEST(EpoxiesP45_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, EpoxiesP45Test::fromP45().expectAgreeing(CASES));
}

TEST(EpoxiesP45_HandbookValues, SoftModuliAndStrengthAreTheSheetsOwn) {
  EpoxiesP45Test::fromP45().expectSourcesOwnOf(OWN);
}

// The supplied curves: densities positive and falling, dL/L and the mean
// coefficients rising (flat below the glass transition).
TEST(EpoxiesP45_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  EpoxiesP45Test::expectSuppliedTrends({RHO, MTE, CTE}, {{RHO, -1, 1e-6}, {DLL, 1, 1e-6}, {MTE, 1, 1e-4}}, P45);
}
