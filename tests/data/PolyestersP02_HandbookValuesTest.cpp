// Hytrel 4068, 4068FG and 4069 (zDefinePolyestersP02) against
// well-established values of soft copolyester elastomers: room temperature
// and elevated temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Copolyester elastomers of Shore D 35 to 40: 1.11 to 1.12 g/cm3, about
// 1.085 at 55 C along a volume expansion of about 7e-4 1/K; tensile and
// flexural modulus about 45 to 55 MPa; strength about 28 MPa at 600 to
// 800 % elongation; permittivity about 5 at 1 kHz; thermal conductivity
// about 0.2 W/m-K; at 23 C about 7 MPa at 100 % strain, halved by 60 C
// and about a third by 120 C.
const Case CASES[] = {
    {3302, "Hytrel 4068", RHO, 0, -1, 293, 1.11, 0.01},   {3302, "Hytrel 4068", RHO, 0, -1, 328, 1.085, 0.01},
    {3302, "Hytrel 4068", E, 0, -1, 293, 0.048, 0.1},     {3302, "Hytrel 4068", UTS, 0, -1, 293, 28, 0.1},
    {3302, "Hytrel 4068", EL, 0, 0, 293, 750, 0.1},       {3302, "Hytrel 4068", DK, 0, 0, 1000, 5.0, 0.1},
    {3302, "Hytrel 4068", SS, 0, 3, 1.0, 7.2, 0.1},       {3302, "Hytrel 4068", SS, 0, 5, 1.0, 4.2, 0.15},
    {3302, "Hytrel 4068", SS, 0, 7, 1.0, 2.4, 0.15},      {11871, "Hytrel 4068FG", RHO, 0, -1, 293, 1.11, 0.01},
    {11871, "Hytrel 4068FG", FM, 0, -1, 293, 0.048, 0.1}, {2232, "Hytrel 4069", RHO, 0, -1, 293, 1.11, 0.01},
    {2232, "Hytrel 4069", RHO, 0, -1, 373, 1.064, 0.01},  {2232, "Hytrel 4069", K, 0, -1, 323, 0.0020, 0.1},
};

}  // namespace

TEST(PolyestersP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}
