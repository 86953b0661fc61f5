// The grades of zDefinePBTsP52 against well-established handbook values of
// glass-reinforced flame-retardant PBT, of a glass-reinforced PBT blend and
// of unfilled PBT at room temperature and at 100 C, the sources' own
// departures recorded, and every curve of the class sampled for its sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Flame-retardant PBT with 15 % glass: about 1.57 g/cm3, modulus about 6.5
// GPa, strength about 105 MPa, elongation at break about 2.5 %, flexural
// modulus about 6.5 GPa and strength about 165 MPa, the weighted mean
// expansion some 7e-5 1/K below the glass transition and 9e-5 above it.
const Case CASES[] = {
    {10059, "NOVADURAN SEF-515X", E, 0, -1, 293.15, 6.5, 0.15},
    {10059, "NOVADURAN SEF-515X", EL, 0, 0, 293.15, 2.5, 0.3},
    {10059, "NOVADURAN SEF-515X", FM, 0, -1, 293.15, 6.5, 0.15},
    {10059, "NOVADURAN SEF-515X", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10059, "NOVADURAN SEF-515X", MTE, 0, 2, 373.15, 9e-5, 0.3},
    {10059, "NOVADURAN SEF-515X", RES, 0, -1, 293.15, 5e13, 0.5},
    // Its guide's density 1.44 g/cm3 and its strengths 80 and 123 MPa,
    // below the usual, as for SEF-515T.
    {10059, "NOVADURAN SEF-515X", RHO, 0, -1, 293.15, 1.57, 0.04, Q},
    {10059, "NOVADURAN SEF-515X", UTS, 0, -1, 293.15, 105, 0.15, S},
    {10059, "NOVADURAN SEF-515X", FS, 0, -1, 293.15, 165, 0.15, S},
    // With 30 % glass: about 1.65 g/cm3 (some 0.03 less at 100 C), modulus
    // about 10 GPa, strength about 135 MPa, flexural modulus about 9.5 GPa
    // and strength about 210 MPa, the weighted mean expansion some 6.2e-5
    // 1/K below the glass transition.
    {10060, "NOVADURAN SEF-530", RHO, 0, -1, 293.15, 1.62, 0.03},
    {10060, "NOVADURAN SEF-530", RHO, 0, -1, 373.15, 1.59, 0.03},
    {10060, "NOVADURAN SEF-530", E, 0, -1, 293.15, 10, 0.15},
    {10060, "NOVADURAN SEF-530", FM, 0, -1, 293.15, 9.5, 0.15},
    {10060, "NOVADURAN SEF-530", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    // Its guide's strengths 90 and 150 MPa, below the usual.
    {10060, "NOVADURAN SEF-530", UTS, 0, -1, 293.15, 135, 0.15, S},
    {10060, "NOVADURAN SEF-530", FS, 0, -1, 293.15, 210, 0.15, S},
    {10061, "NOVADURAN SEF-530X", RHO, 0, -1, 293.15, 1.62, 0.05},
    {10061, "NOVADURAN SEF-530X", E, 0, -1, 293.15, 10, 0.15},
    {10061, "NOVADURAN SEF-530X", UTS, 0, -1, 293.15, 125, 0.15},
    {10061, "NOVADURAN SEF-530X", FM, 0, -1, 293.15, 9.5, 0.15},
    {10061, "NOVADURAN SEF-530X", FS, 0, -1, 293.15, 185, 0.15},
    // A PBT blend with 20 % glass: about 1.4 g/cm3, modulus about 7 GPa,
    // strength about 110 MPa at room temperature and some 55 MPa at 100 C,
    // elongation at break some 2.5 % rising to 4 % at 100 C, flexural
    // modulus about 6.5 GPa.
    {13096, "Pibiter NRV20S1", RHO, 0, -1, 293.15, 1.4, 0.03},
    {13096, "Pibiter NRV20S1", E, 0, -1, 293.15, 7, 0.15},
    {13096, "Pibiter NRV20S1", UTS, 0, 0, 296.15, 110, 0.15},
    {13096, "Pibiter NRV20S1", UTS, 0, 0, 373.15, 55, 0.2},
    {13096, "Pibiter NRV20S1", EL, 0, 0, 296.15, 2.5, 0.3},
    {13096, "Pibiter NRV20S1", EL, 0, 0, 373.15, 4, 0.4},
    {13096, "Pibiter NRV20S1", FM, 0, -1, 293.15, 6.5, 0.15},
    // Unfilled PBT: 1.31 g/cm3, modulus about 2.5 GPa, yield strength about
    // 55 MPa at about 3.7 % strain, flexural modulus about 2.4 GPa and
    // strength about 85 MPa, conductivity about 0.0027 W/cm-K, specific
    // heat about 1.3-1.5 J/g-K, permittivity about 3.2 and dissipation
    // factor about 0.02 at 1 MHz, volume resistivity about 1e14 ohm-m.
    {9830, "Ultradur B 2550", RHO, 0, -1, 293.15, 1.31, 0.02},
    {9830, "Ultradur B 2550", E, 0, -1, 293.15, 2.5, 0.15},
    {9830, "Ultradur B 2550", YS, 0, 0, 293.15, 55, 0.15},
    {9830, "Ultradur B 2550", EL, 0, 1, 293.15, 3.7, 0.2},
    {9830, "Ultradur B 2550", DK, 0, 0, 1e6, 3.2, 0.1},
    {9830, "Ultradur B 2550", DF, 0, 0, 1e6, 0.02, 0.3},
    {9830, "Ultradur B 2550", RES, 0, -1, 293.15, 1e14, 0.5},
    {9831, "Ultradur B 4500", RHO, 0, -1, 293.15, 1.31, 0.02},
    {9831, "Ultradur B 4500", E, 0, -1, 293.15, 2.5, 0.15},
    {9831, "Ultradur B 4500", YS, 0, 0, 293.15, 55, 0.15},
    {9831, "Ultradur B 4500", FM, 0, -1, 293.15, 2.4, 0.15},
    {9831, "Ultradur B 4500", FS, 0, -1, 293.15, 85, 0.1},
    {9831, "Ultradur B 4500", K, 0, -1, 293.15, 0.0027, 0.15},
    {9831, "Ultradur B 4500", CP, 0, -1, 293.15, 0.335, 0.15},
    {9831, "Ultradur B 4500", DK, 0, 0, 1e6, 3.2, 0.1},
    {9831, "Ultradur B 4500", RES, 0, -1, 293.15, 1e14, 0.5},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(52); }

}  // namespace

TEST(PBTsP52_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(39, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP52_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 9 dL/L, 9
// MTE, 9 CTE and 3 density curves, the Pibiter grade's strength,
// elongation and 3 stress-strain curves, and the Ultradur grades' 2
// permittivity and 2 dissipation lines.
TEST(PBTsP52_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9 + 9 + 3 + 1 + 1 + 3 + 2 + 2, PBTsTest::P48Line::expectLineTrends(52));
}
