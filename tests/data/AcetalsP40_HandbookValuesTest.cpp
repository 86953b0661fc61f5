// The Hostaform C 13021 variants of zDefineAcetalsP40 against
// well-established handbook values of POM copolymer: room temperature,
// 55 C and the melt, every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP39_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3 at room temperature and
// about 1.394 at 55 C, tensile modulus 2.6 to 3.0 GPa, yield 62 to 70 MPa
// at 23 C, flexural modulus 2.5 to 2.8 GPa, 100 to 120e-6 1/K,
// permittivity 3.7 to 4.0 at 1 MHz; its melt about 1.17 g/cm3 and 0.53
// cal/(g K), a melt of melt index 13 some 250 Pa s at 1,000 1/s at 200 C
// and some 60 Pa s at 10,000 1/s at 180 C; about 55 MPa at 3 % strain in
// tension at 23 C.
const Case CASES[] = {
    {13474, "Hostaform C 13021 10/1570", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13474, "Hostaform C 13021 10/1570", E, 0, -1, 293.15, 2.8, 0.06},
    {13474, "Hostaform C 13021 10/1570", YS, 0, 0, 293.15, 66, 0.1},
    {13474, "Hostaform C 13021 10/1570", V, 1, 1, 1000, 250, 0.35},
    {13476, "Hostaform C 13021 LS", FM, 0, -1, 293.15, 2.65, 0.06},
    {13476, "Hostaform C 13021 LS", CTE, 0, 0, 300, 1.15e-4, 0.1},
    {13476, "Hostaform C 13021 LS", RHO, 1, -1, 444, 1.17, 0.05},
    {13476, "Hostaform C 13021 LS", SS, 0, 0, 0.03, 55, 0.1},
    {13506, "Hostaform C 13021 LS 10/1570", RHO, 0, -1, 328, 1.394, 0.01},
    {13506, "Hostaform C 13021 LS 10/1570", CP, 1, -1, 444, 0.53, 0.05},
    {13507, "Hostaform C 13021 RM", DK, 0, 0, 1e6, 3.9, 0.05},
    {13507, "Hostaform C 13021 RM", V, 1, 0, 10000, 60, 0.3},
};

}  // namespace

TEST(AcetalsP40_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, AcetalsTest::p39Grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and viscosities fall staying
// positive, dL/L and the dissipation factor rise, the stress of the curves
// not taken to fracture with the strain: 7 densities, 4 dL/L, 12
// viscosities, 4 dissipation factors and 3 stress-strain curves (RM's,
// to fracture, falls after its yield; the class test checks it).
TEST(AcetalsP40_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 4 + 12 + 4 + 3,
            AcetalsTest::expectClassCurveTrends(
                40, {{RHO, true, true}, {DLL, false, false}, {V, true, true}, {DF, false, true}, {SS, false, false}},
                {{13507, SS, 0, 0}}));
}
