// The Delrin grades of zDefineAcetalsP16 against well-established handbook
// values of POM homopolymer and its toughened and lubricated grades: room
// temperature and 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY, SV = DefinePropNames::SPECIFIC_VOLUME;

// POM homopolymer (plastics handbooks): 1.42 g/cm3, 100 to 120e-6 1/K,
// tensile modulus 2.8 to 3.6 GPa, yield about 70 MPa and about 45 MPa at
// 80 C, flexural modulus about 2.9 GPa, permittivity 3.7 to 3.9 at 1 MHz;
// lightly toughened grades about 1.39 g/cm3, Poisson's ratio about 0.38.
const Case CASES[] = {
    {9811, "Delrin 100T", RHO, 0, -1, 293.15, 1.39, 0.02},
    {9811, "Delrin 100T", NU, 0, -1, 293.15, 0.38, 0.1},
    {18760, "Delrin 100TL", YS, 0, -1, 293.15, 69, 0.05},
    {18760, "Delrin 100TL", E, 0, -1, 293.15, 3.0, 0.06},
    {5, "Delrin 107", RHO, 0, -1, 293.15, 1.42, 0.01},
    {5, "Delrin 107", CTE, 0, -1, 300, 1.1e-4, 0.08},
    {5, "Delrin 107", UTS, 0, 0, 296.15, 69, 0.05},
    {5, "Delrin 107", FM, 0, 0, 296.15, 2.9, 0.05},
    {6, "Delrin 150SA/150E", RHO, 0, -1, 353.15, 1.393, 0.01},
    {18755, "Delrin 111P", RHO, 0, -1, 293.15, 1.42, 0.01},
    {18755, "Delrin 111P", E, 0, -1, 296.15, 3.1, 0.08},
    {18755, "Delrin 111P", FM, 0, -1, 293.15, 2.9, 0.05},
    {11865, "Delrin 311DP", RHO, 0, -1, 293.15, 1.42, 0.01},
    {11865, "Delrin 311DP", E, 0, -1, 296.15, 3.1, 0.06},
    {11865, "Delrin 311DP", YS, 0, 0, 296.15, 70, 0.08},
    {11865, "Delrin 311DP", YS, 0, 0, 353.15, 45, 0.1},
    {11865, "Delrin 311DP", DK, 0, 0, 1e6, 3.7, 0.05},
    // The brochure's thermal diffusivity of 100T, 7e-8 m2/s, is the
    // effective value of the moulding simulation, half the solid's 0.0015
    // cm2/s; the design information's solid conductivity of 107, 0.004
    // W/(cm K), is above the handbook's 0.0030 to 0.0036: the sources' own
    // values.
    {9811, "Delrin 100T", DIF, 0, -1, 293.15, 0.0015, 0.15, Source::STATED},
    {5, "Delrin 107", K, 0, -1, 293.15, 0.0033, 0.1, Source::STATED},
};

}  // namespace

TEST(AcetalsP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP16_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The class's curves: the densities, moduli, strengths and viscosities
// fall staying positive, dL/L, the elongation at break and the specific
// volume rise with temperature, the permittivities do not rise with
// frequency: 6 densities, 8 dL/L, 2 tensile and 3 flexural moduli, 2
// yield and 2 tensile strengths, 2 elongations, 3 viscosities, 4 specific
// volumes and 2 permittivities (the stress-strain curves yield; the class
// test checks them).
TEST(AcetalsP16_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 8 + 2 + 3 + 2 + 2 + 2 + 3 + 4 + 2,
            AcetalsTest::expectClassCurveTrends(16, AcetalsTest::Delrin::gradeTrends()));
}
