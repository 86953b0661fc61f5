// Hytrel 5526 and Hytrel 5555HS (zDefinePolyestersP04) against
// well-established values of copolyester elastomers of Shore D 55: room
// temperature and elevated temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Copolyester elastomers of Shore D 55: 1.19 to 1.20 g/cm3, about 1.177 at
// 55 C along a volume expansion of about 5.6e-4 1/K; flexural modulus
// about 0.2 GPa at room temperature, about half of it at 100 C and four
// times it at -40 C; strength about 40 MPa at 500 to 800 % elongation,
// yield about 14 MPa near 30 % strain; specific heat about 1.6 J/g-K at
// room temperature; permittivity about 5 at 1 kHz; compressive modulus
// about 0.15 GPa.
const Case CASES[] = {
    {2234, "Hytrel 5526", RHO, 0, -1, 293, 1.195, 0.01},
    {2234, "Hytrel 5526", RHO, 0, -1, 328, 1.177, 0.01},
    {2234, "Hytrel 5526", FM, 0, -1, 296, 0.21, 0.1},
    {2234, "Hytrel 5526", FM, 0, -1, 373, 0.11, 0.2},
    {2234, "Hytrel 5526", FM, 0, -1, 233, 0.63, 0.2},
    {2234, "Hytrel 5526", UTS, 0, -1, 293, 40, 0.1},
    {2234, "Hytrel 5526", P::YIELD_STRENGTH, 0, -1, 293, 14, 0.1},
    {2234, "Hytrel 5526", SS, 0, 3, 0.3, 15, 0.1},
    {2234, "Hytrel 5526", CP, 0, -1, 296, 1.6 / 4.184, 0.15},
    {2234, "Hytrel 5526", DK, 0, 0, 1000, 4.9, 0.1},
    {2234, "Hytrel 5526", E, 1, -1, 296, 0.15, 0.1},
    {3303, "Hytrel 5555HS", RHO, 0, -1, 293, 1.195, 0.01},
    {3303, "Hytrel 5555HS", FM, 0, -1, 293, 0.2, 0.1},
    {3303, "Hytrel 5555HS", UTS, 0, -1, 293, 38, 0.1},
    {3303, "Hytrel 5555HS", SS, 0, 3, 0.3, 16, 0.1},
};

}  // namespace

TEST(PolyestersP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}
