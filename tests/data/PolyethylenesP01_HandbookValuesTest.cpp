// The GUR grades of zDefinePolyethylenesP01 and P02 against
// well-established handbook values of PE-HMW, PE-UHMW and HDPE: room
// temperature, the tensile curves, the creep of GUR 4120 at 23 and 40 C
// and the yield strength of GUR 4550 from -40 to 80 C; the supplied
// curves sampled for sign and every curve of the classes for its trend.
#include <gtest/gtest.h>

#include "data/PolyethylenesP01_Support.h"

namespace {

using namespace pe01::Handbook;

// PE-HMW and PE-UHMW (plastics handbooks): 0.93 to 0.945 g/cm3, 0.7 to
// 0.9 GPa, 17 to 22 MPa yield; on the tensile curve about the yield
// strength at 20 % strain and 30 to 40 MPa at break.  The sheet's GUR 4014
// curve reads 19.0 MPa at 100 % strain, 36.3 MPa at break.  Tensile creep
// of PE-UHMW at 23 C: a creep modulus of about 0.3 GPa after 1 h at 1 to
// 5 MPa, after 10,000 h about half of it at 1 MPa, a third at 5 MPa and a
// quarter at 8 MPa; some 25 to 30 % lower at 40 C; about 3 MPa for 2 %
// strain in 10,000 h at 23 C, 2 MPa at 40 C.
const Case CASES[] = {
    {13055, "GUR 4014", RHO, 0, -1, 293.15, 0.94, 0.01},
    {13055, "GUR 4014", SS, 0, 0, 1.0, 20, 0.15},
    {13056, "GUR 4016", E, 0, -1, 293.15, 0.85, 0.15},
    {13056, "GUR 4016", SS, 0, 0, 0.2, 20, 0.15},
    {13057, "GUR 4022-6", YS, 0, -1, 293.15, 17, 0.1},
    {13057, "GUR 4022-6", SS, 0, 0, 4.47, 32, 0.15},
    {13058, "GUR 4050-3 L", E, 0, -1, 293.15, 0.7, 0.15},
    {13058, "GUR 4050-3 L", SS, 0, 0, 0.5, 15, 0.15},
    {13059, "GUR 4120", RHO, 0, -1, 293.15, 0.93, 0.01},
    {13059, "GUR 4120", SS, 0, 0, 4.95, 32, 0.15},
    // the sheet's 1 MPa curve at 23 C, its texts as written: 324 (MPa) at 1 h
    {13059, "GUR 4120", CM, 0, 0, 1, 0.32, 0.15, Q},
    {13059, "GUR 4120", CM, 0, 4, 1, 0.30, 0.15},
    {13059, "GUR 4120", CM, 0, 4, 10000, 0.12, 0.2},
    {13059, "GUR 4120", CM, 0, 7, 10000, 0.07, 0.2},
    {13059, "GUR 4120", CM, 1, 2, 1, 0.21, 0.15},
    {13059, "GUR 4120", CM, 1, 5, 10000, 0.065, 0.2},
    {13059, "GUR 4120", IC, 0, 4, 0.02, 2.9, 0.1},
    {13059, "GUR 4120", IC, 1, 0, 0.02, 4.0, 0.1},
    {13059, "GUR 4120", CS, 1, 0, 10000, 2.9, 0.1},
    {13059, "GUR 4120", CS, 1, 1, 10000, 2.2, 0.1},
};

// P02: PE-UHMW as above, its yield strength about 1.4 times the room-
// temperature value at -40 C and about half of it at 80 C, Poisson's
// ratio 0.40 to 0.46; HDPE 0.94 to 0.965 g/cm3, 0.8 to 1.1 GPa, 24 to 28
// MPa at yield, about 20 MPa when drawn.  GUR 4550's yield curve is the
// sheet's course scaled to 17 MPa at 23 C (see the data file).
const Case P02[] = {
    {13060, "GUR 4122-5", RHO, 0, -1, 293.15, 0.93, 0.01},
    {13060, "GUR 4122-5", SS, 0, 0, 3.8, 32, 0.15},
    {13061, "GUR 4150", E, 0, -1, 293.15, 0.7, 0.15},
    {13062, "GUR 4152", SS, 0, 0, 0.035, 17, 0.1},
    {13063, "GUR 4170", SS, 0, 0, 2.46, 32, 0.15},
    // the sheet's yield curve, as written: 71.7 MPa at 23 C
    {13064, "GUR 4550", YS, 0, -1, 296.15, 19, 0.15, Q},
    {13064, "GUR 4550", YS, 0, -1, 233, 27, 0.15, Q},
    {13064, "GUR 4550", YS, 0, -1, 353, 10.5, 0.2, Q},
    {13064, "GUR 4550", NU, 0, -1, 293.15, 0.42, 0.06},
    {13065, "GUR HOSTALLOY 731", RHO, 0, -1, 293.15, 0.955, 0.015},
    {13065, "GUR HOSTALLOY 731", E, 0, -1, 293.15, 0.95, 0.15},
    {13065, "GUR HOSTALLOY 731", YS, 0, 0, 293.15, 26, 0.1},
    {13065, "GUR HOSTALLOY 731", SS, 0, 0, 1.0, 20, 0.15},
};

}  // namespace

TEST(PolyethylenesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, pe01::classFamily(1).expectAgreeingUnsourced(CASES));
  pe01::classFamily(1).expectSourcesOwnOf(CASES);
  EXPECT_EQ(10, pe01::classFamily(2).expectAgreeingUnsourced(P02));
  pe01::classFamily(2).expectSourcesOwnOf(P02);
}

TEST(PolyethylenesP01_HandbookValues, SuppliedCurvesArePositive) {
  pe01::classFamily(1).expectNonNegative({SS, CM, IC, CS});
  pe01::classFamily(2).expectNonNegative({SS, YS});
}

// The creep moduli and creep strengths (the master curves too) fall with
// time, the isochronous curves rise with strain: 14 creep moduli, 10
// isochronous curves and 16 creep strengths.  The tensile curves yield;
// the class's test checks them.
TEST(PolyethylenesP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(14 + 10 + 16, PolymerGradesTest::expectCurveTrends(
                              pe01::classFamily(1), {{CM, true, true}, {IC, false, false}, {CS, true, true}}));
}

// P02: GUR 4550's yield strength falls with temperature; the tensile
// curves yield, the class's test checks them.
TEST(PolyethylenesP01_HandbookValues, P02CurvesRunTheRightWay) {
  EXPECT_EQ(1, PolymerGradesTest::expectCurveTrends(pe01::classFamily(2), {{YS, true, true}}));
}
