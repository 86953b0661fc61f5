// The polysulfone classes from zDefinePolysulfonesP00 on against
// well-established handbook values of PSU and glass fibre PSU: room
// temperature and 150 C, the supplied curves sampled for sign, and every
// curve sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/PolysulfonesTestSupport.h"

namespace {

using namespace PolysulfonesTest::Handbook;

// PSU (Udel; makers' tables and plastics handbooks): 1.24 g/cm3, glass
// transition 185-190 C, tensile modulus 2.5-2.7 GPa, tensile strength
// about 70 MPa and about 40 MPa at 150 C, flexural modulus 2.7 GPa, CTE
// about 56e-6 1/K, thermal conductivity about 0.0026 W/cm-K, specific
// heat about 1.0-1.1 J/g-K, Poisson's ratio 0.37, permittivity 3.03 and
// dissipation factor about 0.005 at 1 MHz, refractive index 1.63 at
// 589 nm, a melt viscosity of some hundreds of Pa-s at 360 C and
// 1000 1/s, a melt specific volume about 0.88 cm3/g at 300 C and 0.1 MPa.
const Case CASES[] = {
    {3068, "Udel P-1700", RHO, 0, -1, 296, 1.24, 0.01},      {3068, "Udel P-1700", E, 0, -1, 296, 2.6, 0.05},
    {3068, "Udel P-1700", UTS, 0, -1, 296, 70, 0.08},        {3068, "Udel P-1700", UTS, 0, -1, 423, 40, 0.2},
    {3068, "Udel P-1700", FM, 0, -1, 296, 2.7, 0.05},        {3068, "Udel P-1700", CTE, 0, 2, 296, 56e-6, 0.1},
    {3068, "Udel P-1700", K, 0, -1, 293.15, 0.0026, 0.05},   {3068, "Udel P-1700", CP, 0, -1, 296, 1.05 / 4.184, 0.08},
    {3068, "Udel P-1700", NU, 0, -1, 293.15, 0.37, 0.03},    {3068, "Udel P-1700", DK, 0, 0, 1e6, 3.03, 0.03},
    {3068, "Udel P-1700", DF, 0, 0, 1e6, 0.005, 0.3},        {3068, "Udel P-1700", AV, 1, 1, 1000, 400, 0.5},
    {3068, "Udel P-1700", SV, 0, -1, 573.15, 0.88, 0.03},    {17386, "Udel P-1700 NT11", RI, 0, 0, 589, 1.633, 0.005},
    {12879, "Udel P-1700 LCD", RHO, 0, -1, 296, 1.24, 0.01}, {12879, "Udel P-1700 LCD", CTE, 0, 0, 296, 56e-6, 0.05},
    {12643, "Udel P-1710", UTS, 0, -1, 293.15, 70, 0.05},    {12643, "Udel P-1710", DF, 0, 0, 1e6, 0.005, 0.3},
};

}  // namespace

TEST(PolysulfonesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolysulfonesP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative(
      {RHO, E, FM, FS, UTS, YS, CP, K, DIF, SS, IC, CM, CS, SR, SN, AV, DK, DF, CTE, MTE, SV, RI});
}

// Every curve of the family over its x axis: density, moduli, strengths
// and the melt viscosity fall, staying positive; specific heat, dL/L and
// specific volume rise with temperature and the stress with strain.  P00:
// 3 densities, 7 dL/L, 1 specific heat, 2 moduli, 2 strengths (tensile and
// flexural), 1 flexural modulus, 1 stress-strain curve, 4 viscosities and
// 19 specific volumes; P01: 5 densities, 11 dL/L, 2 strengths, 1 flexural
// modulus, 2 stress-strain curves and 7 viscosities.  GF-110's modulus, a
// cubic of the guide that turns up by 0.1 % above 400 K, is left out.
// P02: 3 densities, 7 dL/L, 2 moduli, 2 strengths, 2 flexural strengths,
// 2 flexural moduli, 2 stress-strain curves and 3 viscosities.  P03:
// 2 moduli, 1 strength and 4 stress-strain curves.
TEST(PolysulfonesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 7 + 1 + 1 + 1 + 1 + 1 + 1 + 4 + 19 + 5 + 11 + 2 + 1 + 2 + 7 + 3 + 7 + 2 + 2 + 2 + 2 + 2 + 3 + 2 + 1 + 4,
            PolymerGradesTest::expectCurveTrends(grades(),
                                                 {{RHO, true, true},
                                                  {DLL, false, false},
                                                  {CP, false, true},
                                                  {E, true, true},
                                                  {UTS, true, true},
                                                  {FS, true, true},
                                                  {FM, true, true},
                                                  {SS, false, false},
                                                  {AV, true, true},
                                                  {SV, false, true}},
                                                 {{3069, E, 0, -1}}));
}
