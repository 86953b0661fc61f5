// The m-PPE classes from zDefineMPPEsP00 on against well-established
// handbook values of PPE/PS blends: room temperature and an elevated
// temperature, the supplied curves sampled for sign, and every curve
// sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// Non-reinforced PPE/PS blends (Noryl-type; makers' tables and plastics
// handbooks): 1.04-1.10 g/cm3, a tensile modulus of 2.2-2.7 GPa, a linear
// expansion of 55-80e-6 1/K; at 80 C the density about 0.3 % below its
// room-temperature value along that expansion, the tensile strength of
// AH60 some 20-30 % below its room-temperature 50 MPa.
const Case CASES[] = {
    {12080, "Iupiace AH8P", RHO, 0, -1, 293, 1.08, 0.03},  {12080, "Iupiace AH8P", E, 0, -1, 293, 2.45, 0.1},
    {12080, "Iupiace AH8P", MTE, 0, 2, 293, 67e-6, 0.2},   {12071, "Iupiace AH40", RHO, 0, -1, 293, 1.07, 0.03},
    {12071, "Iupiace AH40", E, 0, -1, 293, 2.45, 0.1},     {12071, "Iupiace AH40", CTE, 0, 2, 293, 67e-6, 0.2},
    {3334, "Iupiace AH60", RHO, 0, -1, 293, 1.07, 0.03},   {3334, "Iupiace AH60", RHO, 0, -1, 353, 1.057, 0.03},
    {3334, "Iupiace AH60", E, 0, -1, 293, 2.45, 0.1},      {3334, "Iupiace AH60", UTS, 0, -1, 296, 50, 0.1},
    {3334, "Iupiace AH60", UTS, 0, -1, 353, 38, 0.2},      {12072, "Iupiace AH70", RHO, 0, -1, 293, 1.07, 0.03},
    {12072, "Iupiace AH70", RHO, 0, -1, 353, 1.057, 0.03}, {12072, "Iupiace AH70", E, 0, -1, 293, 2.45, 0.1},
};

}  // namespace

TEST(MPPEsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}

TEST(MPPEsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, FS, UTS, YS, EL, IC, CS, SN, DK, DF, CTE, MTE});
}

// Every curve of the family over its x axis: density, strengths, the
// flexural modulus and the stress of the S-N and creep-strength curves
// fall, staying positive; dL/L rises with temperature and the isochronous
// stress from zero with strain.  P00: 4 densities and 12 dL/L (one per
// direction), AH60's tensile strength, fatigue curve, 10 isochronous and
// 6 creep-strength curves; P01: 5 densities, 15 dL/L and AN60's fatigue
// curve; P02: 5 densities, 15 dL/L, AP6GM4's flexural strength and modulus
// and GH10's fatigue curve; P03: 3 densities, 9 dL/L, GH30's flexural
// strength and modulus, fatigue curve, 10 isochronous and 8 creep-strength
// curves; P04: 5 densities, 15 dL/L, GN30's flexural strength and modulus
// and fatigue curve; P05: 4 densities, 12 dL/L, GX1210's flexural strength
// and modulus, LN23's tensile strength and fatigue curve; P06: 5
// densities, 15 dL/L and LN60's and LN91's tensile strength; P07: 5
// densities and 15 dL/L.
TEST(MPPEsP00_HandbookValues, CurvesRunTheRightWay) {
  const int CURVES_BY_CLASS[] = {4 + 12 + 1 + 1 + 10 + 6, 5 + 15 + 1,         5 + 15 + 2 + 1, 3 + 9 + 2 + 1 + 10 + 8,
                                 5 + 15 + 2 + 1,          4 + 12 + 2 + 1 + 1, 5 + 15 + 2,     5 + 15};
  int curves = 0;
  for (int n : CURVES_BY_CLASS) curves += n;
  EXPECT_EQ(curves, PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true},
                                                                    {DLL, false, false},
                                                                    {UTS, true, true},
                                                                    {FS, true, true},
                                                                    {FM, true, true},
                                                                    {SN, true, true},
                                                                    {IC, false, false},
                                                                    {CS, true, true}}));
}
