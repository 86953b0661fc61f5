// The UV stabilized Celcon grades of zDefineAcetalsP12 against
// well-established handbook values of POM copolymer: room temperature and
// 80 C, the supplied curves sampled for sign and every curve of the class
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.5 to 2.9 GPa,
// Poisson's ratio 0.38 to 0.44, yield 62 to 66 MPa and about 40 MPa at 80
// C, 100 to 120e-6 1/K.  Low-gloss impact-modified grades softer and
// lighter: about 2 GPa, 45 MPa, 1.33 to 1.38 g/cm3, 130e-6 1/K.
const Case CASES[] = {
    {13266, "Celcon UV25Z", RHO, 0, -1, 293.15, 1.41, 0.01},   {13266, "Celcon UV25Z", YS, 0, 0, 293.15, 64, 0.05},
    {13266, "Celcon UV25Z", YS, 0, 0, 353.15, 40, 0.15},       {13267, "Celcon UV90Z", E, 0, -1, 293.15, 2.7, 0.05},
    {13267, "Celcon UV90Z", NU, 0, -1, 293.15, 0.4, 0.06},     {13268, "Celcon UV140LG", E, 0, -1, 293.15, 2.0, 0.08},
    {13268, "Celcon UV140LG", RHO, 0, -1, 293.15, 1.35, 0.03}, {13268, "Celcon UV140LG", MTE, 0, 0, 300, 1.3e-4, 0.1},
    {13269, "Celcon UV270Z", YS, 0, 0, 293.15, 67, 0.08},      {13269, "Celcon UV270Z", RHO, 0, -1, 328, 1.393, 0.01},
};

}  // namespace

TEST(AcetalsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP12_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({RHO, YS, EL, MTE, CTE, SS}); }

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 4 densities, 12 dL/L and 3
// yield strengths (the stress-strain curves yield; the class test checks
// them).
TEST(AcetalsP12_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 3,
            AcetalsTest::expectClassCurveTrends(12, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
