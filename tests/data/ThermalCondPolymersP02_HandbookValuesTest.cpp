// The CoolPoly PPS grades and the Makrolon polycarbonates of
// zDefineThermalCondPolymersP02 and P03 against well-established values
// of filled PPS and of talc- and graphite-filled polycarbonate: density,
// expansion, stiffness, strength and conductivity at room temperature and
// above it; every curve sampled for sign and for its trend.
#include <gtest/gtest.h>

#include "data/ThermalCondPolymersP02_Support.h"

namespace {

using namespace tcp02;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;

// Highly filled PPS (the plastics handbooks): about 1.6 to 1.8 g/cm3,
// 12 to 16 GPa, 15 to 25 ppm/K averaged over the directions below the
// glass transition (about 90 C) and more above it, where the strength
// falls to about two thirds of its room temperature value by 130 C.
// Polycarbonate itself is 1.20 g/cm3, 2.4 GPa, 65 to 70 ppm/K, 0.2
// W/(m-K) and 1e14 ohm-m; with 30 wt % talc (2.75 g/cm3) the mixture
// rule gives 1.44 g/cm3, and the handbooks about 6 GPa, 40 to 50 ppm/K
// and 0.3 W/(m-K); with 40 wt % talc 1.55 g/cm3, about 8 GPa and 40 to 45
// ppm/K; with 35 wt % graphite (2.2 g/cm3) 1.43 g/cm3 and about 35 ppm/K.
// Above room temperature the density falls by the volume growth: 0.5 %
// by 328 K for the talc grades.
const HandbookCheck::Case P02[] = {
    {13134, "CoolPoly E5101", RHO, 0, -1, 293, 1.7, 0.05},
    {13134, "CoolPoly E5101", RHO, 0, -1, 420, 1.68, 0.05},
    {13134, "CoolPoly E5101", MTE, 0, 2, 300, 2.0e-5, 0.2},
    {13134, "CoolPoly E5101", MTE, 0, 2, 400, 2.5e-5, 0.2},
    {13134, "CoolPoly E5101", E, 0, -1, 293.15, 13.0, 0.15},
    {13135, "CoolPoly E5127", RHO, 0, -1, 293.15, 1.7, 0.06},
    {13135, "CoolPoly E5127", E, 0, -1, 293.15, 14.0, 0.15},
    {13135, "CoolPoly E5127", UTS, 0, 0, 296.15, 50.0, 0.1},
    {13135, "CoolPoly E5127", UTS, 0, 0, 403.15, 33.0, 0.1},
    {13911, "Makrolon TC110", RHO, 0, -1, 293, 1.44, 0.03},
    {13911, "Makrolon TC110", RHO, 0, -1, 328.16, 1.433, 0.03},
    {13911, "Makrolon TC110", MTE, 0, 2, 300, 4.5e-5, 0.15},
    {13911, "Makrolon TC110", E, 0, 0, 293.15, 6.0, 0.15},
    {13911, "Makrolon TC110", K, 0, 0, 293.15, 0.003, 0.2},
    {13912, "Makrolon TC110 FR", RHO, 0, -1, 293, 1.44, 0.03},
    {13912, "Makrolon TC110 FR", RHO, 0, -1, 328.16, 1.433, 0.03},
    {13912, "Makrolon TC110 FR", MTE, 0, 2, 320, 4.5e-5, 0.15},
    {13912, "Makrolon TC110 FR", E, 0, 0, 293.15, 6.0, 0.15},
    {13913, "Makrolon TC210", RHO, 0, -1, 293, 1.55, 0.03},
    {13913, "Makrolon TC210", RHO, 0, -1, 328.16, 1.543, 0.03},
    {13913, "Makrolon TC210", MTE, 0, 2, 300, 4.2e-5, 0.15},
    {13913, "Makrolon TC210", E, 0, 0, 293.15, 8.0, 0.15},
    {13913, "Makrolon TC210", FM, 0, 0, 293.15, 8.0, 0.15},
    // The sheets' volume resistivity of the talc grades, 1e16 and 1e15
    // ohm-m noted as upper bounds, is the figure of plain polycarbonate in
    // ohm-cm: a hundred times the handbook value (the sources' own).
    {13911, "Makrolon TC110", RES, 0, 0, 293.15, 1e14, 0.5, S},
    {13912, "Makrolon TC110 FR", RES, 0, 0, 293.15, 1e14, 0.5, S},
    {13913, "Makrolon TC210", RES, 0, 0, 293.15, 1e14, 0.5, S},
};

// Polycarbonate with 35 wt % graphite, as above.
const HandbookCheck::Case P03[] = {
    {13914, "Makrolon TC8030", RHO, 0, -1, 293, 1.43, 0.03},
    {13914, "Makrolon TC8030", RHO, 0, -1, 328.16, 1.425, 0.03},
    {13914, "Makrolon TC8030", MTE, 0, 2, 300, 3.5e-5, 0.15},
    {13914, "Makrolon TC8030", E, 0, 0, 293.15, 6.0, 0.15},
};

}  // namespace

TEST(ThermalCondPolymersP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, tcpFamily(2).expectAgreeingUnsourced(P02));
  tcpFamily(2).expectSourcesOwnOf(P02);
  EXPECT_EQ(4, tcpFamily(3).expectAgreeing(P03));
}

// Sampled over its range, the density stays positive and falls with
// temperature, dL/L rises through zero at 293 K, the mean coefficient and
// coefficient stay positive and never fall, the elongation at break
// rises; the stress-strain curves rise from zero to the break.
TEST(ThermalCondPolymersP02_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::Trend> trends = {{RHO, true, true}, {DLL, false, false}, {MTE, false, true},
                                                        {CTE, false, true}, {EL, false, true},  {SS, false, false}};
  // The E5127's tensile strength rises to 80 C and falls above: its
  // strength curve is checked with its grade.
  EXPECT_EQ(42, PolymerGradesTest::expectCurveTrends(tcpFamily(2), trends));
  EXPECT_EQ(10, PolymerGradesTest::expectCurveTrends(tcpFamily(3), trends));
}
