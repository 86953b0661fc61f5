// The fluorocarbon classes from zDefineFluoropolymersP00 on against
// well-established handbook values of PTFE: room temperature and 100 C,
// the supplied curves sampled for sign, and every curve sampled for its
// trend.
#include <gtest/gtest.h>

#include "data/FluoropolymersTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace FluoropolymersTest::Handbook;

// PTFE (plastics handbooks, NIST cryogenic pages): 2.15-2.2 g/cm3 at room
// temperature, about 2.10 at 100 C past the room-temperature transitions;
// tensile modulus 0.4-0.6 GPa; mean expansion coefficient about 100-140e-6
// 1/K; thermal conductivity about 0.0025 W/cm-K; specific heat about 1.0
// J/g-K at room temperature and 1.1 at 400 K; diffusivity about 0.0011 at
// 100 C, cm2/s; permittivity 2.0-2.1 and dissipation factor below 3e-4 up to
// 1 MHz.  The cryogenic engineering textbook's room-temperature tensile
// strength, 13.8 MPa, lies below the handbook's 20-35 MPa: its own curve,
// kept.
const Case CASES[] = {
    {1807, "Teflon (polytetrafluoroethylene)", RHO, 0, -1, 296, 2.17, 0.02},
    {1807, "Teflon (polytetrafluoroethylene)", RHO, 0, -1, 373, 2.10, 0.03},
    {1807, "Teflon (polytetrafluoroethylene)", E, 0, -1, 295, 0.45, 0.2},
    {1807, "Teflon (polytetrafluoroethylene)", MTE, 0, -1, 373, 125e-6, 0.15},
    {1807, "Teflon (polytetrafluoroethylene)", K, 0, -1, 300, 0.0025, 0.12},
    {1807, "Teflon (polytetrafluoroethylene)", CP, 0, 0, 300, 1.0 / 4.184, 0.15},
    {1807, "Teflon (polytetrafluoroethylene)", CP, 0, 2, 400, 1.1 / 4.184, 0.12},
    {1807, "Teflon (polytetrafluoroethylene)", DIF, 0, -1, 373, 0.0011, 0.1},
    {1807, "Teflon (polytetrafluoroethylene)", DK, 0, 0, 1e6, 2.05, 0.03},
    {1807, "Teflon (polytetrafluoroethylene)", DK, 1, 0, 1e3, 2.05, 0.03},
    {1807, "Teflon (polytetrafluoroethylene)", DF, 0, 0, 1e6, 1.5e-4, 0.5},
    {1807, "Teflon (polytetrafluoroethylene)", UTS, 0, -1, 295, 25, 0.3, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(FluoropolymersP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}

TEST(FluoropolymersP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, UTS, YS, CP, K, DIF, EL, DK, DF, TR, SS, IC, CS, MTE, CTE});
}

// Every curve of the family over its x axis: density, modulus and
// strengths fall, staying positive, the creep strength with time; dL/L,
// conductivity and specific heat rise, the isochronous stress with
// strain.  P00: 1 density, 1 dL/L, 17 conductivities, 3 specific heats, 1
// modulus and 1 strength; P02: 3 densities, 3 dL/L, 2 moduli, 2 strengths
// and 2 yield strengths; P03: 2 densities, 2 dL/L, 10 isochronous curves
// and 9 creep strengths; P04: the PFA grades' 2 densities, 2 dL/L, 10
// isochronous curves and 10 creep strengths, then Microlam 400's and
// Tefzel 200's 2 densities, 2 dL/L, Microlam's conductivity, Tefzel's 2
// specific heats, their 2 moduli and Tefzel's tensile strength; P05: 2
// densities, 2 dL/L, 4 specific heats, 2 moduli and 2 tensile strengths;
// P06: 3 densities, 9 dL/L, 1 conductivity, 6 moduli and 2 tensile
// strengths.
TEST(FluoropolymersP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 17 + 3 + 1 + 1 + 3 + 3 + 2 + 2 + 2 + 2 + 2 + 10 + 9 + 2 + 2 + 10 + 10 + 2 + 2 + 1 + 2 + 2 + 1 + 2 +
                2 + 4 + 2 + 2 + 3 + 9 + 1 + 6 + 2,
            PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true},
                                                            {DLL, false, false},
                                                            {K, false, true},
                                                            {CP, false, true},
                                                            {E, true, true},
                                                            {UTS, true, true},
                                                            {YS, true, true},
                                                            {IC, false, false},
                                                            {CS, true, true}}));
}
