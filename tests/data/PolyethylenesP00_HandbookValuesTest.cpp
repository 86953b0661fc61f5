// The polyethylenes of zDefinePolyethylenesP00 against well-established
// handbook values: room temperature and above, the supplied curves
// sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethylenesP00_Support.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

// The handbook run of zDefinePolyethylenesP00 alone: the later classes
// have tests of their own.
const HandbookCheck::Family& grades() {
  return PolymerGradesTest::classFamilyOf(PolyethylenesP00Test::PREFIX, 0);
}

constexpr int HC = DefinePropNames::HEAT_CAPACITY, ST = DefinePropNames::SURFACE_TENSION,
              SR = DefinePropNames::STRESS_RUPTURE, SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;

// HDPE (plastics handbooks): 0.94 to 0.965 g/cm3, 0.45 W/(m K), about
// 1e-4 1/K, the melt 28 to 29 mN/m at 140 C; ultrahigh-molecular-weight
// PE 0.7 to 0.9 GPa and 20 to 24 MPa yield at room temperature, about
// 0.2 GPa at 100 C; HDPE sheet 20 MPa at yield.  Polyethylene sebacate:
// the crystal 1.25 g/cm3, about 1.5 J/(g K) at 250 K, the melt 2.1.
// LDPE: 0.915 to 0.93 g/cm3, Poisson ratio 0.45 to 0.49, 8 to 12 MPa,
// yield about 9 MPa.  Unidirectional 70 % glass polyolefin tape: about
// 1.7 g/cm3, 30 to 35 GPa and 600 to 800 MPa along the fibres.  PE-HMW
// and PE-UHMW: 0.93 to 0.945 g/cm3, 0.7 to 0.9 GPa, 17 to 22 MPa yield.
const Case CASES[] = {
    {1797, "High density polyethylene (HDPE)", RHO, 0, -1, 293, 0.955, 0.015},
    {1797, "High density polyethylene (HDPE)", RHO, 0, -1, 353, 0.94, 0.02},
    {1797, "High density polyethylene (HDPE)", K, 0, -1, 300, 0.0045, 0.1},
    {1797, "High density polyethylene (HDPE)", MTE, 0, -1, 300, 1.0e-4, 0.15},
    {1797, "High density polyethylene (HDPE)", ST, 1, -1, 413, 0.0288, 0.05},
    {1797, "High density polyethylene (HDPE)", E, 0, 0, 293, 0.8, 0.15},
    {1797, "High density polyethylene (HDPE)", E, 0, 0, 373, 0.2, 0.3},
    {1797, "High density polyethylene (HDPE)", YS, 0, -1, 293, 22, 0.1},
    {1797, "High density polyethylene (HDPE)", SS, 0, 0, 0.2, 20, 0.1},
    {17936, "Polyethylene sebacate (CC(C12H20O4)CC)", RHO, 0, 0, 293.15, 1.25, 0.02},
    {17936, "Polyethylene sebacate (CC(C12H20O4)CC)", CP, 0, 0, 250, 0.36, 0.1},
    {17936, "Polyethylene sebacate (CC(C12H20O4)CC)", CP, 1, -1, 380, 0.51, 0.08},
    {13049, "AT 220", RHO, 0, -1, 293.15, 0.922, 0.01},
    {13049, "AT 220", NU, 0, -1, 293.15, 0.46, 0.06},
    {13049, "AT 220", UTS, 0, -1, 293.15, 10, 0.2},
    {13049, "AT 220", SS, 0, 0, 0.12, 9, 0.15},
    {13389, "Celstran CFR-TP HDPE GF70-01 tape", RHO, 0, -1, 293, 1.70, 0.03},
    {13389, "Celstran CFR-TP HDPE GF70-01 tape", E, 0, 0, 293.15, 32, 0.15},
    {13389, "Celstran CFR-TP HDPE GF70-01 tape", UTS, 0, 0, 293.15, 700, 0.2},
    {13048, "GHR 8020", RHO, 0, -1, 293.15, 0.944, 0.01},
    {13048, "GHR 8020", YS, 0, -1, 293.15, 22, 0.1},
    {13052, "GUR 2122-5", E, 0, -1, 293.15, 0.72, 0.15},
    {13052, "GUR 2122-5", RHO, 0, -1, 293.15, 0.93, 0.01},
    {13053, "GUR 4012", SS, 0, 0, 0.13, 19, 0.15},
};

}  // namespace

TEST(PolyethylenesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12 + 4 + 3 + 5, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyethylenesP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, ST, SR, E, YS, SS, CP, HC});
}

// Density, conductivity, surface tension, moduli and yield strength fall
// with temperature, the stress rupture with time; dL/L and the heat
// capacities rise: 2 densities, 1 conductivity, 1 surface tension, 1
// rupture, 3 moduli, 1 yield strength, 4 dL/L, 2 specific heats and 2
// heat capacities.  The stress-strain curves yield; the class's test
// checks them.
TEST(PolyethylenesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 1 + 1 + 1 + 3 + 1 + 4 + 2 + 2, PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true},
                                                                                               {K, true, true},
                                                                                               {ST, true, true},
                                                                                               {SR, true, true},
                                                                                               {E, true, true},
                                                                                               {YS, true, true},
                                                                                               {DLL, false, false},
                                                                                               {CP, false, true},
                                                                                               {HC, false, true}}));
}
