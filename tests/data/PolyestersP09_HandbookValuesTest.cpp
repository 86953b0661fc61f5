// Hytrel G4074, G4078 and G4078LS (zDefinePolyestersP09) against
// well-established values of soft copolyester elastomers of Shore D 35:
// room temperature and elevated temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Soft copolyester elastomers of Shore D 35 to 40: about 1.18 g/cm3 and
// 1.12 at 120 C; tensile modulus about 55 MPa and flexural about 60 MPa;
// strength 16 to 21 MPa at 250 to 360 % elongation; permittivity about 6
// at 1 kHz; thermal conductivity about 0.19 W/m-K.
const Case CASES[] = {
    {2240, "Hytrel G4074", RHO, 0, -1, 293, 1.18, 0.01}, {2240, "Hytrel G4074", RHO, 0, -1, 393, 1.12, 0.015},
    {2240, "Hytrel G4074", E, 0, -1, 293, 0.052, 0.1},   {2240, "Hytrel G4074", FM, 0, -1, 293, 0.062, 0.1},
    {2240, "Hytrel G4074", UTS, 0, -1, 293, 20, 0.1},    {2240, "Hytrel G4074", DK, 0, 0, 1000, 6.0, 0.1},
    {2241, "Hytrel G4078", RHO, 0, -1, 293, 1.18, 0.01}, {2241, "Hytrel G4078", E, 0, -1, 293, 0.055, 0.1},
    {2241, "Hytrel G4078", K, 0, -1, 323, 0.0019, 0.1},  {2242, "Hytrel G4078LS", RHO, 0, -1, 293, 1.18, 0.01},
    {2242, "Hytrel G4078LS", UTS, 0, -1, 293, 20, 0.1},
};

}  // namespace

TEST(PolyestersP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}
