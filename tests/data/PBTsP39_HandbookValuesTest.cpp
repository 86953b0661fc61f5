// zDefinePBTsP39 against well-established handbook
// values of glass-reinforced and unfilled toughened flame-retardant PBT at
// room temperature and at 100 C, and every curve of the class sampled for
// its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Toughened flame-retardant PBT with 20 % glass: about 1.6 g/cm3, modulus
// about 6.5 GPa, strength about 100 MPa (some 3 GPa and 55 MPa at 100 C),
// flexural strength about 150 MPa; with 30 %: about 1.65 g/cm3, modulus
// about 9.5 GPa, strength about 120 MPa (some 4.5 GPa and 60 MPa at 100 C),
// flexural strength about 180 MPa; expansion some 4e-5 1/K in the flow,
// conductivity about 0.0028 W/cm-K, permittivity 3.8-3.9 at 1 MHz.
// Unfilled: 1.4-1.5 g/cm3, yield strength about 50 MPa, modulus about 2.3
// GPa, permittivity near 3.3, volume resistivity about 1e14 ohm-m.
// Unfilled PBT: 1.30-1.31 g/cm3 (some 1.27 at 100 C), modulus 2.3-2.8 GPa,
// yield strength 50-60 MPa, flexural modulus about 2.4 GPa and strength
// about 85 MPa, expansion 70-100e-6 1/K below its glass transition and
// some 1.2e-4 above it.
const Case CASES[] = {
    {2197, "Crastin T843FR", RHO, 0, 0, 293.15, 1.6, 0.05},
    {2197, "Crastin T843FR", E, 0, -1, 293.15, 6.5, 0.15},
    {2197, "Crastin T843FR", UTS, 0, -1, 293.15, 100, 0.15},
    {2197, "Crastin T843FR", E, 0, -1, 373.15, 3, 0.3},
    {2197, "Crastin T843FR", UTS, 0, -1, 373.15, 55, 0.3},
    {2197, "Crastin T843FR", FS, 0, -1, 293.15, 150, 0.15},
    {2197, "Crastin T843FR", K, 0, -1, 293.15, 0.0028, 0.15},
    {2197, "Crastin T843FR", MTE, 0, 0, 310, 4e-5, 0.3},
    {2197, "Crastin T843FR", DK, 0, 0, 1e6, 3.8, 0.1},
    {2198, "Crastin T845FR", RHO, 0, 0, 293.15, 1.65, 0.05},
    {2198, "Crastin T845FR", E, 0, -1, 293.15, 9.5, 0.15},
    {2198, "Crastin T845FR", UTS, 0, -1, 293.15, 120, 0.15},
    {2198, "Crastin T845FR", E, 0, -1, 373.15, 4.5, 0.25},
    {2198, "Crastin T845FR", UTS, 0, -1, 373.15, 60, 0.3},
    {2198, "Crastin T845FR", FS, 0, -1, 293.15, 180, 0.15},
    {2198, "Crastin T845FR", DK, 0, 0, 1e6, 3.9, 0.1},
    {9806, "Crastin T850FR", RHO, 0, -1, 293.15, 1.45, 0.1},
    {9806, "Crastin T850FR", YS, 0, 0, 293.15, 50, 0.15},
    {9806, "Crastin T850FR", E, 0, 0, 293.15, 2.3, 0.15},
    {9806, "Crastin T850FR", DK, 0, 0, 1e6, 3.3, 0.1},
    {9806, "Crastin T850FR", RES, 0, -1, 293.15, 1e14, 0.5},
    {10024, "NOVADURAN 5010CR2", RHO, 0, -1, 293.15, 1.305, 0.02},
    {10024, "NOVADURAN 5010CR2", RHO, 0, -1, 373.15, 1.27, 0.02},
    {10024, "NOVADURAN 5010CR2", E, 0, -1, 293.15, 2.5, 0.15},
    {10024, "NOVADURAN 5010CR2", YS, 0, -1, 293.15, 55, 0.15},
    {10024, "NOVADURAN 5010CR2", FM, 0, -1, 293.15, 2.4, 0.15},
    {10024, "NOVADURAN 5010CR2", FS, 0, -1, 293.15, 85, 0.1},
    {10024, "NOVADURAN 5010CR2", MTE, 0, 0, 293.15, 8.5e-5, 0.2},
    {10024, "NOVADURAN 5010CR2", MTE, 0, 0, 373.15, 1.2e-4, 0.3},
    // Its maker's volume resistivity 4e14 ohm-m, above the usual.
    {10024, "NOVADURAN 5010CR2", RES, 0, -1, 293.15, 1e14, 0.5, S},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP39_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP39_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way but the
// elongations at break, which dip to 273 K before they rise, as the
// stress-strain curves' break strains do (the class's test checks them): 9
// dL/L, 9 MTE, 9 CTE, 3 density, 2 modulus, 2 strength, 20 stress-strain
// and 6 dielectric curves.
TEST(PBTsP39_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9 + 9 + 3 + 2 + 2 + 20 + 6,
            PBTsTest::P31Line::expectLineTrends(39, {{2197, EL, 0, 0}, {2198, EL, 0, 0}}));
}
