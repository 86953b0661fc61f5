// The PPE/polyamide blend classes from zDefinePPE_PAsP00 on against
// well-established handbook values of PPE/PA blends and their glass fibre
// grades: room temperature and 80 C, and every curve sampled for its sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// PPE/PA blends (GTX type, makers' tables and plastics handbooks): density
// 1.08-1.10 g/cm3, tensile modulus 2.0-2.3 GPa dry and about 1.5 GPa
// conditioned at 50 % RH, yield strength about 55-65 MPa dry, CTE
// 80-100e-6 1/K in the flow direction, the density about 1.5 % lower at
// 80 C; 20-35 % glass fibre: density 1.2-1.4 g/cm3, modulus 5-9 GPa, CTE
// 20-40e-6 1/K in the flow direction.
const Case CASES[] = {
    {12089, "Iupiace NX7000", RHO, 0, -1, 293, 1.09, 0.02},
    {12089, "Iupiace NX7000", RHO, 0, -1, 353.15, 1.075, 0.02},
    {12089, "Iupiace NX7000", E, 0, 0, 293, 2.3, 0.1},
    {12089, "Iupiace NX7000", E, 0, 1, 293, 1.5, 0.12},
    {12089, "Iupiace NX7000", YS, 0, 0, 293, 60, 0.1},
    {12089, "Iupiace NX7000", CTE, 0, 0, 293, 90e-6, 0.12},
    {12090, "Iupiace NX9000", RHO, 0, -1, 293, 1.09, 0.03},
    {12090, "Iupiace NX9000", FM, 0, 0, 293, 2.3, 0.1},
    {12090, "Iupiace NX9000", CTE, 0, 0, 353.15, 80e-6, 0.15},
    {12091, "Iupiace HXG7201 8240", RHO, 0, -1, 293, 1.25, 0.03},
    {12091, "Iupiace HXG7201 8240", E, 0, 0, 293, 6, 0.15},
    {12091, "Iupiace HXG7201 8240", CTE, 0, 0, 293, 30e-6, 0.3},
    {12664, "Iupiace VSG635V 9001P", RHO, 0, -1, 293, 1.38, 0.06},
    {12664, "Iupiace VSG635V 9001P", E, 0, -1, 293, 8.5, 0.1},
    {12664, "Iupiace VSG635V 9001P", CTE, 0, 0, 353.15, 25e-6, 0.3},
    {3345, "Lemalloy BX505", RHO, 0, -1, 293, 1.09, 0.02},
    {3345, "Lemalloy BX505", RHO, 0, -1, 353.15, 1.075, 0.02},
    {3345, "Lemalloy BX505", E, 0, 0, 293, 2.2, 0.1},
    {3345, "Lemalloy BX505", FM, 0, -1, 293, 2.1, 0.15},
    {12046, "Lemalloy BX528A-3", RHO, 0, -1, 293, 1.10, 0.06},
    {12046, "Lemalloy BX528A-3", E, 0, 0, 293, 2.3, 0.1},
};

}  // namespace

TEST(PPE_PAsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, grades().expectAgreeingUnsourced(CASES));
}

TEST(PPE_PAsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, FS, UTS, YS, CP, K, DIF, DK, DF, CTE, MTE});
}

// Every curve of the family over its x axis: density and the flexural
// modulus and strength fall, staying positive, dL/L rises.  P00: 6
// densities, 8 dL/L, 2 flexural moduli and 2 flexural strengths; P01:
// 4 densities, 10 dL/L, 2 flexural moduli and 2 flexural strengths; P02:
// 5 densities and 13 dL/L; P03: 5 densities and 15 dL/L; P04: 4
// densities and 12 dL/L; P05: 4 densities and 12 dL/L; P06: 4
// densities and 12 dL/L; P07: 4 densities and 12 dL/L; P08: 3
// densities and 9 dL/L.
TEST(PPE_PAsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 8 + 2 + 2 + 4 + 10 + 2 + 2 + 5 + 13 + 5 + 15 + 4 + 12 + 4 + 12 + 4 + 12 + 4 + 12 + 3 + 9,
            PolymerGradesTest::expectCurveTrends(
                grades(), {{RHO, true, true}, {DLL, false, false}, {FM, true, true}, {FS, true, true}}));
}
