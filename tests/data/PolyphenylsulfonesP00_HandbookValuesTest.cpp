// The polyphenylsulfone classes from zDefinePolyphenylsulfonesP00 on
// against well-established handbook values of PPSU: room temperature and
// 150 C, the supplied curves sampled for sign, and every curve sampled for
// its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/PolyphenylsulfonesTestSupport.h"

namespace {

using namespace PolyphenylsulfonesTest::Handbook;

// PPSU (makers' tables and plastics handbooks): 1.29-1.30 g/cm3, specific
// heat about 1.15 J/g-K at room temperature, tensile and flexural modulus
// 2.3-2.4 GPa, tensile strength about 70 MPa and, at 150 C, about 48 MPa;
// flexural modulus about 1.9 GPa at 150 C; thermal conductivity about
// 0.0024 W/cm-K; permittivity 3.45 and dissipation factor about 0.0076 at
// 1 MHz.  The Acudel modified PPSU a little lighter, 1.28 g/cm3.
const Case CASES[] = {
    {3088, "Radel R-5000", RHO, 0, -1, 293.15, 1.295, 0.01},
    {3088, "Radel R-5000", CP, 0, -1, 296, 1.15 / 4.184, 0.08},
    {3088, "Radel R-5000", E, 0, -1, 293.15, 2.34, 0.05},
    {3088, "Radel R-5000", FM, 0, -1, 296, 2.4, 0.08},
    {3088, "Radel R-5000", FM, 0, -1, 423, 1.9, 0.1},
    {3088, "Radel R-5000", UTS, 0, -1, 296, 70, 0.08},
    {3088, "Radel R-5000", UTS, 0, -1, 423, 48, 0.15},
    {3088, "Radel R-5000", DK, 0, 0, 1e6, 3.45, 0.05},
    {3088, "Radel R-5000", DF, 0, 0, 1e6, 0.0076, 0.15},
    {3086, "Acudel 22000", RHO, 0, -1, 293.15, 1.28, 0.01},
    {3086, "Acudel 22000", K, 0, -1, 293.15, 0.0024, 0.1},
    {3086, "Acudel 22000", FM, 0, -1, 296, 2.5, 0.1},
    {3086, "Acudel 22000", UTS, 0, -1, 296, 75, 0.1},
    {3092, "Acudel 25000", FM, 0, -1, 293.15, 2.5, 0.1},
    {3092, "Acudel 25000", CP, 0, -1, 296, 1.15 / 4.184, 0.1},
};

}  // namespace

TEST(PolyphenylsulfonesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyphenylsulfonesP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, FS, UTS, YS, CP, K, DIF, SS, IC, CM, CS, SR, AV, DK, DF, CTE, MTE});
}

// Every curve of the family over its x axis: moduli, strengths, creep
// strengths, creep moduli and the melt viscosity fall, staying positive;
// specific heat rises with temperature and the stress with strain.  The
// stress-strain curves tested to yield that end just past their maximum,
// the yield point, are left out.  P00: 3 specific heats, 2 flexural
// moduli, 2 strengths, 1 stress-strain curve (3 left out), 4 viscosities,
// 3 creep moduli, 15 isochronous curves and 14 creep strengths (3 of them
// master curves over the Larson-Miller parameter); P01: 3 specific heats,
// 3 flexural moduli, 3 strengths, 3 stress-strain curves and 8
// viscosities; P02: 1 dL/L, 1 density, 1 modulus, 1 yield strength, 2
// stress-strain curves, 1 stress rupture, 22 isochronous curves and 12
// creep strengths.
TEST(PolyphenylsulfonesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 2 + 2 + 1 + 4 + 3 + 15 + 14 + 3 + 3 + 3 + 3 + 8 + 1 + 1 + 1 + 1 + 2 + 1 + 22 + 12,
            PolymerGradesTest::expectCurveTrends(grades(),
                                                 {{CS, true, true},
                                                  {FM, true, true},
                                                  {UTS, true, true},
                                                  {AV, true, true},
                                                  {CM, true, true},
                                                  {CP, false, true},
                                                  {IC, false, false},
                                                  {SS, false, false},
                                                  {RHO, true, true},
                                                  {DLL, false, false},
                                                  {E, true, true},
                                                  {YS, true, true},
                                                  {SR, true, true}},
                                                 {{3086, SS, 0, 0}, {3088, SS, 0, 0}, {3088, SS, 0, 2}}));
}
