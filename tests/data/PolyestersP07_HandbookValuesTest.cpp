// Hytrel 7246 (zDefinePolyestersP07) against well-established values of a
// copolyester elastomer of Shore D 72: room temperature and elevated
// temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Copolyester elastomers of Shore D 72: 1.25 g/cm3; tensile modulus about
// 0.5 GPa at room temperature and about 0.15 GPa at 120 C, flexural
// modulus about 0.55 GPa; strength about 45 to 50 MPa, yield about 26 MPa;
// thermal conductivity about 0.22 W/m-K; permittivity about 4 at 1 kHz;
// creep modulus about 0.35 GPa after 1 h at 23 C under a low stress.
const Case CASES[] = {
    {2237, "Hytrel 7246", RHO, 0, -1, 293, 1.25, 0.01}, {2237, "Hytrel 7246", E, 0, -1, 293, 0.5, 0.1},
    {2237, "Hytrel 7246", E, 0, -1, 393, 0.15, 0.15},   {2237, "Hytrel 7246", FM, 0, -1, 296, 0.55, 0.15},
    {2237, "Hytrel 7246", UTS, 0, -1, 293, 48, 0.1},    {2237, "Hytrel 7246", P::YIELD_STRENGTH, 0, -1, 293, 26, 0.1},
    {2237, "Hytrel 7246", K, 0, -1, 323, 0.0022, 0.1},  {2237, "Hytrel 7246", DK, 0, 0, 1000, 4.1, 0.1},
    {2237, "Hytrel 7246", CM, 0, 0, 1, 0.36, 0.1},
};

}  // namespace

TEST(PolyestersP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}
