// The grades of zDefinePBTsP45 against well-established handbook values of
// 30 %, 45 % and 15 % glass-fibre PBT at room temperature and at 100 C,
// and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass-fibre PBT: 1.53 g/cm3 (about 0.03 less at 100 C), tensile
// modulus about 10 GPa, strength about 135 MPa, elongation at break 2-3 %,
// flexural modulus about 9 GPa and strength about 200 MPa; its mean
// expansion in the flow some 2-2.5e-5 1/K, the average of the flow and
// twice the cross-flow direction some 7e-5 below its glass transition and
// 9e-5 at 100 C; volume resistivity about 1e14 ohm-m.
const Case CASES[] = {
    {12649, "NOVADURAN 5010G30EF", RHO, 0, -1, 293.15, 1.53, 0.03},
    {12649, "NOVADURAN 5010G30EF", RHO, 0, -1, 373.15, 1.50, 0.03},
    {12649, "NOVADURAN 5010G30EF", E, 0, -1, 293.15, 10, 0.15},
    {12649, "NOVADURAN 5010G30EF", UTS, 0, -1, 293.15, 135, 0.15},
    {12649, "NOVADURAN 5010G30EF", EL, 0, 0, 293.15, 2.5, 0.3},
    {12649, "NOVADURAN 5010G30EF", FM, 0, 0, 293.15, 9, 0.15},
    {12649, "NOVADURAN 5010G30EF", FS, 0, 0, 293.15, 200, 0.15},
    {12649, "NOVADURAN 5010G30EF", MTE, 0, 0, 293.15, 2.5e-5, 0.3},
    {12649, "NOVADURAN 5010G30EF", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {12649, "NOVADURAN 5010G30EF", MTE, 0, 2, 373.15, 9e-5, 0.2},
    {12649, "NOVADURAN 5010G30EF", RES, 0, -1, 293.15, 1e14, 0.5},
    {10039, "NOVADURAN 5010G30TZ", RHO, 0, -1, 293.15, 1.53, 0.03},
    {10039, "NOVADURAN 5010G30TZ", E, 0, -1, 293.15, 10, 0.15},
    {10039, "NOVADURAN 5010G30TZ", FS, 0, -1, 293.15, 200, 0.15},
    {10039, "NOVADURAN 5010G30TZ", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10039, "NOVADURAN 5010G30TZ", MTE, 0, 2, 373.15, 9e-5, 0.2},
    {10035, "NOVADURAN 5010G30 X4", RHO, 0, -1, 293.15, 1.53, 0.03},
    {10035, "NOVADURAN 5010G30 X4", RHO, 0, -1, 373.15, 1.50, 0.03},
    {10035, "NOVADURAN 5010G30 X4", E, 0, -1, 293.15, 10, 0.15},
    {10035, "NOVADURAN 5010G30 X4", UTS, 0, -1, 293.15, 135, 0.15},
    {10035, "NOVADURAN 5010G30 X4", FM, 0, -1, 293.15, 9, 0.15},
    {10035, "NOVADURAN 5010G30 X4", FS, 0, -1, 293.15, 200, 0.15},
    {10035, "NOVADURAN 5010G30 X4", MTE, 0, 0, 293.15, 2.5e-5, 0.3},
    {10035, "NOVADURAN 5010G30 X4", MTE, 0, 2, 373.15, 9e-5, 0.2},
    // 5010G30TZ, improved for thermal shock, and the toughened 5010GT30
    // give a strength well under plain glass-fibre PBT's: their sources'
    // own values.
    {10039, "NOVADURAN 5010G30TZ", UTS, 0, -1, 293.15, 135, 0.1, S},
    {10037, "NOVADURAN 5010GT30", UTS, 0, -1, 293.15, 135, 0.15, S},
    {10037, "NOVADURAN 5010GT30", RHO, 0, -1, 293.15, 1.53, 0.03},
    {10037, "NOVADURAN 5010GT30", E, 0, -1, 293.15, 10, 0.15},
    {10037, "NOVADURAN 5010GT30", FM, 0, -1, 293.15, 9, 0.15},
    {10037, "NOVADURAN 5010GT30", MTE, 0, 2, 293.15, 7e-5, 0.2},
    // 45 % glass-fibre PBT: 1.68 g/cm3, modulus about 15 GPa, strength
    // about 160 MPa, flexural modulus about 14 GPa and strength about 250
    // MPa, the flow direction's expansion about 1.5e-5.
    {10034, "NOVADURAN 5010G45", RHO, 0, -1, 293.15, 1.68, 0.03},
    {10034, "NOVADURAN 5010G45", RHO, 0, -1, 373.15, 1.65, 0.03},
    {10034, "NOVADURAN 5010G45", E, 0, -1, 293.15, 15, 0.15},
    {10034, "NOVADURAN 5010G45", UTS, 0, -1, 293.15, 160, 0.15},
    {10034, "NOVADURAN 5010G45", EL, 0, 0, 293.15, 2, 0.3},
    {10034, "NOVADURAN 5010G45", FM, 0, -1, 293.15, 14, 0.15},
    {10034, "NOVADURAN 5010G45", FS, 0, -1, 293.15, 250, 0.15},
    {10034, "NOVADURAN 5010G45", MTE, 0, 0, 293.15, 1.5e-5, 0.4},
    {10034, "NOVADURAN 5010G45", MTE, 0, 2, 293.15, 6e-5, 0.2},
    // 15 % glass-fibre PBT: 1.41 g/cm3, modulus about 5.8 GPa, flexural
    // modulus about 5.5 GPa and strength about 150 MPa; the toughened
    // 5010GT15's tensile strength, 85 MPa against some 100, is its source's
    // own.
    {10036, "NOVADURAN 5010GT15", RHO, 0, -1, 293.15, 1.41, 0.03},
    {10036, "NOVADURAN 5010GT15", RHO, 0, -1, 373.15, 1.38, 0.03},
    {10036, "NOVADURAN 5010GT15", E, 0, -1, 293.15, 5.8, 0.15},
    {10036, "NOVADURAN 5010GT15", FM, 0, 0, 293.15, 5.5, 0.15},
    {10036, "NOVADURAN 5010GT15", FS, 0, 0, 293.15, 150, 0.15},
    {10036, "NOVADURAN 5010GT15", UTS, 0, -1, 293.15, 100, 0.12, S},
    // The guide gives 5010GT15 the flow-direction expansion of its 30 %
    // grades, 2.0e-5 against 15 % glass fibre's usual 3e-5: quoted.
    {10036, "NOVADURAN 5010GT15", MTE, 0, 0, 293.15, 3e-5, 0.25, Q},
};

const HandbookCheck::Family& grades45() { return PBTsTest::classFamily(45); }

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP45_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(42, grades45().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP45_HandbookValues, DeviationsAreTheSourcesOwn) { grades45().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way, but the
// flow direction's MTE and CTE of 5010G30EF, which its data sheet gives
// falling (see the class's test): 18 dL/L, 17 MTE, 17 CTE and 6 density
// curves.
TEST(PBTsP45_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 17 + 17 + 6, PBTsTest::P31Line::expectLineTrends(
                                  45, {{12649, P::MTE, 0, 0}, {12649, P::CTE, 0, 0}}));
}
