// The Delrin grades of zDefineAcetalsP15 against well-established handbook
// values of POM homopolymer and its PTFE-filled, lubricated and toughened
// grades: room temperature, 60 to 100 C and the melt, and every curve of
// the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

// POM homopolymer (plastics handbooks): 1.42 g/cm3, 100 to 120e-6 1/K,
// tensile modulus 2.8 to 3.6 GPa, yield about 70 MPa, conductivity 0.0030
// to 0.0036 W/(cm K), melt about 1.17 g/cm3; PTFE-filled grades about 1.54
// g/cm3; toughened grades about 1.34 g/cm3, flexural modulus about 1.4
// GPa, expansion about 120e-6 1/K, permittivity 3.7 to 3.9 at 1 MHz.
const Case CASES[] = {
    {2, "Delrin 100AF", RHO, 0, -1, 293.15, 1.54, 0.01},
    {2, "Delrin 100AF", CTE, 0, 2, 300, 1.1e-4, 0.08},
    {2, "Delrin 100AF", RHO, 0, -1, 333, 1.52, 0.01},
    {18759, "Delrin 100AL", E, 0, -1, 293.15, 3.0, 0.06},
    {18759, "Delrin 100AL", YS, 0, -1, 293.15, 69, 0.05},
    {18759, "Delrin 100AL", CTE, 0, 2, 300, 1.1e-4, 0.05},
    {3, "Delrin 100P", RHO, 0, -1, 293.15, 1.42, 0.01},
    {3, "Delrin 100P", RHO, 0, -1, 373.15, 1.378, 0.01},
    {3, "Delrin 100P", E, 0, 0, 296.15, 3.0, 0.06},
    {3, "Delrin 100P", YS, 0, 0, 296.15, 69, 0.05},
    {3, "Delrin 100P", UTS, 0, 0, 296.15, 69, 0.05},
    {3, "Delrin 100P", K, 0, -1, 293.15, 0.0033, 0.1},
    {3, "Delrin 100P", RHO, 1, -1, 455, 1.17, 0.03},
    {4, "Delrin 100ST", RHO, 0, -1, 293.15, 1.34, 0.01},
    {4, "Delrin 100ST", FM, 0, 0, 296.15, 1.4, 0.15},
    {4, "Delrin 100ST", CTE, 0, -1, 300, 1.23e-4, 0.08},
    {4, "Delrin 100ST", DK, 0, 0, 1e6, 3.8, 0.05},
    // The gear brochure's density of 100AL over its expansion is 1.37
    // g/cm3 at 293 K, below the 1.41 to 1.42 of the lubricated
    // homopolymers; the design information brochure's tensile modulus of
    // 100ST 0.96 GPa at 23 C is below the about 1.4 of the toughened
    // grades: the sources' own values.
    {18759, "Delrin 100AL", RHO, 0, -1, 293.15, 1.415, 0.02, Source::QUOTED},
    {4, "Delrin 100ST", E, 0, 0, 296.15, 1.4, 0.15, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP15_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The class's curves: the densities, moduli and strengths fall staying
// positive, dL/L and the elongation at break rise with temperature, the
// dielectric lines do not rise with frequency: 6 densities, 8 dL/L, 2
// tensile and 3 flexural moduli, 3 yield and 3 tensile strengths, 2
// elongations, 2 permittivities and 1 dissipation factor (the
// stress-strain curves yield; the class test checks them).
TEST(AcetalsP15_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 8 + 2 + 3 + 3 + 3 + 2 + 2 + 1,
            AcetalsTest::expectClassCurveTrends(15, AcetalsTest::Delrin::gradeTrends()));
}
