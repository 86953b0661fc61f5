// The last polyphenylene sulfides, zDefinePolyphenyleneSulfideP28,
// against well-established handbook values of 40 % glass fibre PPS and
// of long glass fibre PPS: room temperature and 100 C, and every curve of
// the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 40 % glass fibre PPS: 1.64 to 1.7 g/cm3 (XK2340's data sheet gives 1.56,
// its own and kept), tensile modulus 14 to 15 GPa
// and strength 170 to 190 MPa at about 1.8 % elongation, flexural modulus
// about 12.5 GPa, conductivity about 0.3 W/(m K); at 100 C a modulus near
// 10 GPa and a strength near 115 MPa.  Long glass fibre PPS (45 %): 1.7
// g/cm3, flexural modulus about 17 GPa, tensile modulus about 18 GPa and
// strength about 180 MPa at room temperature, near 10 GPa and 100 MPa at
// 120 C.
const Case CASES[] = {
    {12345, "Ryton XK2340", RHO, 0, -1, 293, 1.65, 0.03, Q},
    {12345, "Ryton XK2340", E, 0, -1, 296, 14.5, 0.08},
    {12345, "Ryton XK2340", UTS, 0, -1, 296, 180, 0.1},
    {12345, "Ryton XK2340", E, 0, -1, 373, 10, 0.15},
    {12345, "Ryton XK2340", UTS, 0, -1, 373, 115, 0.15},
    {12345, "Ryton XK2340", FM, 0, -1, 293.15, 12.5, 0.06},
    {12345, "Ryton XK2340", K, 0, -1, 293.15, 0.003, 0.15},
    {12345, "Ryton XK2340", MTE, 0, 0, 300, 18e-6, 0.15},
    {12910, "Xencor PPS LGF-3045", RHO, 0, -1, 293.15, 1.7, 0.03},
    {12910, "Xencor PPS LGF-3045", FM, 0, -1, 293.15, 17, 0.06},
    {12910, "Xencor PPS LGF-3045", E, 0, -1, 296, 18, 0.08},
    {12910, "Xencor PPS LGF-3045", UTS, 0, -1, 296, 180, 0.08},
    {12910, "Xencor PPS LGF-3045", E, 0, -1, 393, 10, 0.15},
    {12910, "Xencor PPS LGF-3045", UTS, 0, -1, 393, 100, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
  PolyphenyleneSulfideTest::Ryton::grades().expectSourcesOwnOf(CASES);
}

// The class's curves: the density, moduli, strengths and creep moduli
// fall, staying positive; dL/L rises with temperature and the stress with
// strain: 1 density, 2 moduli, 2 strengths, 2 creep moduli, 3 dL/L and 7
// stress-strain curves.
TEST(PolyphenyleneSulfideP28_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 2 + 2 + 2 + 3 + 7, PolyphenyleneSulfideTest::Ryton::expectClassTrends(28, {RHO, E, UTS, CM, DLL, SS}));
}
