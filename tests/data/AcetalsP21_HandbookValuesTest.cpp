// Delrin 900P, 911AL, 1700 and 1700P of zDefineAcetalsP21 against
// well-established handbook values of POM homopolymer: room temperature,
// 80 and 100 C and the melt, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

const HandbookCheck::Family& family() { return AcetalsTest::classFamily(21); }

const Case CASES[] = {
    // Nucleated low-viscosity homopolymer (plastics handbooks): 1.42 g/cm3
    // and about 1.38 at 100 C, 100 to 120e-6 1/K, tensile modulus about 3.4
    // GPa and about 1.9 GPa at 80 C, flexural modulus about 3.2 GPa, yield
    // and tensile strength about 69 MPa and about 45 MPa at 80 C, solid
    // conductivity 0.0030 to 0.0036 W/(cm K); its melt about 1.17 g/cm3 and
    // 0.0015 W/(cm K).
    {18, "Delrin 900P", RHO, 0, -1, 293.15, 1.42, 0.01},
    {18, "Delrin 900P", RHO, 0, -1, 373.15, 1.378, 0.01},
    {18, "Delrin 900P", CTE, 0, -1, 300, 1.1e-4, 0.08},
    {18, "Delrin 900P", E, 0, 0, 296.15, 3.4, 0.05},
    {18, "Delrin 900P", E, 0, 0, 353.15, 1.9, 0.1},
    {18, "Delrin 900P", FM, 0, 0, 296.15, 3.2, 0.05},
    {18, "Delrin 900P", YS, 0, 0, 296.15, 69, 0.05},
    {18, "Delrin 900P", UTS, 0, 0, 296.15, 69, 0.05},
    {18, "Delrin 900P", UTS, 0, 0, 353.15, 45, 0.1},
    {18, "Delrin 900P", K, 0, -1, 293.15, 0.0033, 0.1},
    {18, "Delrin 900P", RHO, 1, -1, 455, 1.17, 0.03},
    {18, "Delrin 900P", K, 1, -1, 455, 0.0015, 0.06},
    // Lubricated homopolymer: 1.42 g/cm3 and about 1.38 at 100 C,
    // tensile modulus about 3.1 GPa, yield strength about 69 MPa.
    {18762, "Delrin 911AL", RHO, 0, -1, 293.15, 1.42, 0.01},
    {18762, "Delrin 911AL", RHO, 0, -1, 373.15, 1.378, 0.01},
    {18762, "Delrin 911AL", CTE, 0, 0, 300, 1.1e-4, 0.08},
    {18762, "Delrin 911AL", E, 0, -1, 293.15, 3.1, 0.08},
    {18762, "Delrin 911AL", YS, 0, -1, 293.15, 69, 0.05},
    // Ultra-low-viscosity homopolymer: as above; flexural modulus about
    // 3.0 GPa, yield strength about 72 MPa (nucleated) and about 45 MPa at
    // 80 C.
    {19, "Delrin 1700", RHO, 0, -1, 293.15, 1.42, 0.01},
    {19, "Delrin 1700", FM, 0, 0, 296.15, 3.0, 0.05},
    {19, "Delrin 1700", UTS, 0, 0, 296.15, 69, 0.05},
    {19, "Delrin 1700", K, 0, -1, 293.15, 0.0033, 0.1},
    {20, "Delrin 1700P", RHO, 0, -1, 293.15, 1.42, 0.01},
    {20, "Delrin 1700P", E, 0, 0, 296.15, 3.4, 0.05},
    {20, "Delrin 1700P", E, 0, 0, 353.15, 1.9, 0.1},
    {20, "Delrin 1700P", FM, 0, 0, 296.15, 3.3, 0.06},
    {20, "Delrin 1700P", YS, 0, 0, 296.15, 72, 0.05},
    {20, "Delrin 1700P", YS, 0, 0, 353.15, 45, 0.1},
    {20, "Delrin 1700P", UTS, 0, 0, 296.15, 69, 0.05},
    // The sources' own: the design information's melt specific heat, the
    // report's permittivity dry as moulded, and the design guide's tensile
    // strength of Delrin 1700, which falls faster above room temperature
    // (35 MPa at 80 C).
    {18, "Delrin 900P", CP, 1, -1, 455, 0.58, 0.15, Source::QUOTED},
    {18, "Delrin 900P", DK, 0, 0, 1e6, 3.8, 0.05, Source::QUOTED},
    {19, "Delrin 1700", UTS, 0, 0, 353.15, 45, 0.1, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP21_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(28, family().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP21_HandbookValues, TheSourcesOwnDeviations) { family().expectSourcesOwnOf(CASES); }

// The class's curves: 5 densities (900P's melt among them), 6 dL/L
// (911AL's by direction), 2 tensile and 3 flexural
// moduli, 2 yield and 3 tensile strengths, 2 elongations and 2 dielectric
// lines (every curve of the class is quoted: none is supplied).
TEST(AcetalsP21_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 6 + 2 + 3 + 2 + 3 + 2 + 2, AcetalsTest::expectClassCurveTrends(21, AcetalsTest::Delrin::gradeTrends()));
}
