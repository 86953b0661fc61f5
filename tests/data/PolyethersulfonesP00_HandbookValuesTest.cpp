// The polyethersulfone classes from zDefinePolyethersulfonesP00 on against
// well-established handbook values of PESU and glass fibre PESU: room
// temperature and 150 to 185 C, the supplied curves sampled for sign, and
// every curve sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// PESU (makers' tables and plastics handbooks): 1.37 g/cm3, specific heat
// about 1.05 J/g-K at room temperature, flexural modulus 2.8 GPa, tensile
// strength 84 MPa and, at 150 C, about 50 MPa; permittivity 3.5 and
// dissipation factor about 0.006 at 1 MHz.  Glass fibre PESU: 1.45, 1.51
// and 1.58 g/cm3 at 10, 20 and 30 %; flexural modulus about 4.5, 6 and
// 8 GPa at room temperature, the 30 % grade's about 7 GPa at 185 C;
// tensile strength about 95, 115 and 130 MPa at room temperature.
const Case CASES[] = {
    {3087, "Radel A-100", RHO, 0, -1, 293.15, 1.37, 0.01},  {3087, "Radel A-100", CP, 0, -1, 296, 1.05 / 4.184, 0.08},
    {3087, "Radel A-100", FM, 0, -1, 296, 2.8, 0.08},       {3087, "Radel A-100", UTS, 0, -1, 296, 84, 0.08},
    {3087, "Radel A-100", UTS, 0, -1, 423, 50, 0.15},       {3087, "Radel A-100", DK, 0, 0, 1e6, 3.5, 0.05},
    {3087, "Radel A-100", DF, 0, 0, 1e6, 0.006, 0.2},       {3079, "Radel AG-210", RHO, 0, -1, 293.15, 1.45, 0.02},
    {3079, "Radel AG-210", FM, 0, -1, 296.1, 4.5, 0.1},     {3079, "Radel AG-210", UTS, 0, -1, 296, 95, 0.1},
    {3080, "Radel AG-220", RHO, 0, -1, 293.15, 1.51, 0.02}, {3080, "Radel AG-220", FM, 0, -1, 296.1, 6.0, 0.1},
    {3080, "Radel AG-220", UTS, 0, -1, 296, 115, 0.1},      {3081, "Radel AG-230", RHO, 0, -1, 293.15, 1.58, 0.02},
    {3081, "Radel AG-230", FM, 0, -1, 296.1, 8.0, 0.1},     {3081, "Radel AG-230", FM, 0, -1, 458, 7.0, 0.15},
    {3081, "Radel AG-230", UTS, 0, -1, 296, 130, 0.1},
};

}  // namespace

TEST(PolyethersulfonesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyethersulfonesP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, UTS, YS, CP, K, DIF, SS, IC, CM, SN, CS, SR, AV, DK, DF});
}

// Every curve of the family over its x axis: density, moduli, strengths,
// the fatigue, stress-rupture, creep-strength and creep-modulus lines and
// the melt viscosity fall, staying positive; specific heat and dL/L rise with temperature and the stress
// with strain.  P00: 3 specific heats, 6 flexural moduli, 8 strengths, 7
// fatigue lines, 10 viscosities, 5 creep moduli, 5 isochronous curves and
// 1 stress-strain curve; P01: 1 density, 1 dL/L, 1 strength, 3 fatigue
// lines, 4 viscosities and 1 stress-strain curve; P02: 1 modulus, 1 yield
// strength, 2 stress-strain curves, 1 stress rupture, 37 isochronous
// curves and 17 creep strengths; P03: 1 modulus, 11 isochronous curves
// and 2 creep strengths; P04: 3 moduli, 1 strength, 2 stress-strain
// curves, 2 fatigue lines, 1 stress rupture, 26 isochronous curves, 8
// creep strengths, 6 dL/L and 2 densities; P05: 8 dL/L and 8 densities;
// P06: 6 dL/L, 3 densities and 1 specific heat; P07: 7 viscosities, 1
// stress-strain curve, 2 fatigue lines, 2 creep moduli, 2 isochronous
// curves, 2 specific heats, 2 flexural moduli, 2 strengths, 4 dL/L and 4
// densities; P08: 2 dL/L, 2 densities, 2 stress-strain curves and 4
// viscosities.
TEST(PolyethersulfonesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 6 + 8 + 7 + 10 + 5 + 5 + 1 + 1 + 1 + 1 + 3 + 4 + 1 + 1 + 1 + 2 + 1 + 37 + 17 + 1 + 11 + 2 + 3 + 1 + 2 +
                2 + 1 + 26 + 8 + 6 + 2 + 8 + 8 + 6 + 3 + 1 + 7 + 1 + 2 + 2 + 2 + 2 + 2 + 2 + 4 + 4 + 2 + 2 + 2 + 4,
            PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true},
                                                            {DLL, false, false},
                                                            {E, true, true},
                                                            {YS, true, true},
                                                            {SR, true, true},
                                                            {CS, true, true},
                                                            {FM, true, true},
                                                            {UTS, true, true},
                                                            {SN, true, true},
                                                            {AV, true, true},
                                                            {CM, true, true},
                                                            {CP, false, true},
                                                            {IC, false, false},
                                                            {SS, false, false}}));
}
