// Hostaform C 52021 LS and XAP, CP15X and EC140CF10 of zDefineAcetalsP49
// against well-established handbook values of POM copolymer and of its
// carbon-fibre reinforced grades: room temperature and 80 C, and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsP49_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.1 GPa, yield 60 to 70 MPa and 30 to 40 MPa at 80 C, flexural modulus
// 2.4 to 2.8 GPa, 100 to 120e-6 1/K, permittivity 3.7 to 4.0 at 1 MHz; a
// high-flow melt (C 52021) about 100 to 150 Pa s at 1,000 1/s at 200 C.
// With 10 % carbon fibre: about 1.44 g/cm3, 8 to 9 GPa, 65 to 75 MPa at
// 1.5 % break, the expansion along the flow 2 to 4e-5 1/K.
const Case CASES[] = {
    {13527, "Hostaform C 52021 LS", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13527, "Hostaform C 52021 LS", E, 0, -1, 293.15, 2.85, 0.06},
    {13527, "Hostaform C 52021 LS", YS, 0, 0, 296.15, 62, 0.06},
    {13527, "Hostaform C 52021 LS", YS, 0, 0, 353.15, 35, 0.15},
    {13527, "Hostaform C 52021 LS", FM, 0, -1, 293.15, 2.65, 0.08},
    {13527, "Hostaform C 52021 LS", MTE, 0, 0, 310, 1.1e-4, 0.1},
    {13527, "Hostaform C 52021 LS", DK, 0, 0, 1e6, 3.9, 0.05},
    {13527, "Hostaform C 52021 LS", V, 1, 1, 1000, 125, 0.25},
    {13528, "Hostaform C 52021 XAP", SS, 0, 4, 0.0676, 35, 0.15},
    {13529, "Hostaform CP15X", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13529, "Hostaform CP15X", E, 0, -1, 293.15, 2.8, 0.06},
    {13529, "Hostaform CP15X", YS, 0, 0, 293.15, 65, 0.06},
    {13529, "Hostaform CP15X", FM, 0, -1, 293.15, 2.5, 0.06},
    {13530, "Hostaform EC140CF10", RHO, 0, -1, 293.15, 1.44, 0.02},
    {13530, "Hostaform EC140CF10", E, 0, -1, 293.15, 8.5, 0.1},
    {13530, "Hostaform EC140CF10", UTS, 0, 0, 293.15, 70, 0.08},
    {13530, "Hostaform EC140CF10", MTE, 0, 0, 310, 3e-5, 0.35},
};

}  // namespace

TEST(AcetalsP49_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, AcetalsTest::c52021Family().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities, the yield strengths and the
// viscosities fall staying positive, dL/L rises with temperature: 6
// densities (melt and solid of each C 52021 grade, the solid of the
// others), 8 dL/L, 2 yield strengths and 6 viscosities.
TEST(AcetalsP49_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 8 + 2 + 6, AcetalsTest::expectClassCurveTrends(49, AcetalsTest::hostaformTrends()));
}
