// Hytrel 8238, DYM350BK and G3548 (zDefinePolyestersP08) against
// well-established values of the hard, the alloyed and the softest
// copolyester elastomers: room temperature, elevated temperatures and the
// melt.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Hytrel 8238 (Shore D 82): 1.28 g/cm3, about 1.225 at 120 C along a
// volume expansion of about 4.5e-4 1/K, 1.13 in the melt; tensile and flexural modulus about 1.2 GPa; strength about 46 MPa,
// yield about 38 MPa; permittivity about 3.8 at 1 kHz.  DYM350BK: about
// 1.18 g/cm3.  Hytrel G3548 (Shore D 35): about 1.15 g/cm3, tensile
// modulus about 30 MPa at room temperature, strength about 10 MPa, thermal
// conductivity about 0.18 W/m-K.
const Case CASES[] = {
    {2238, "Hytrel 8238", RHO, 0, -1, 293, 1.28, 0.01},  {2238, "Hytrel 8238", RHO, 0, -1, 393, 1.225, 0.01},
    {2238, "Hytrel 8238", RHO, 1, -1, 499, 1.13, 0.02},  {2238, "Hytrel 8238", E, 0, -1, 293, 1.2, 0.1},
    {2238, "Hytrel 8238", UTS, 0, -1, 293, 46, 0.1},     {2238, "Hytrel 8238", P::YIELD_STRENGTH, 0, -1, 293, 38, 0.1},
    {2238, "Hytrel 8238", DK, 0, 0, 1000, 3.8, 0.1},     {3306, "Hytrel DYM350BK", RHO, 0, -1, 293, 1.18, 0.01},
    {2239, "Hytrel G3548", RHO, 0, -1, 293, 1.15, 0.01}, {2239, "Hytrel G3548", E, 0, -1, 293, 0.030, 0.15},
    {2239, "Hytrel G3548", UTS, 0, -1, 293, 10, 0.1},    {2239, "Hytrel G3548", K, 0, -1, 323, 0.0018, 0.1},
};

}  // namespace

TEST(PolyestersP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}
