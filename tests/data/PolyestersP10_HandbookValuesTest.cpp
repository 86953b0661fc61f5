// Hytrel G4078W, G4774, G5544 and HTR4275 BK316 (zDefinePolyestersP10)
// against well-established values of copolyester elastomers of Shore D 40
// to 55: room temperature and elevated temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Copolyester elastomers of Shore D 45 (G4774): 1.20 g/cm3, tensile and
// flexural modulus about 0.11 GPa, strength about 17 MPa at 400 %; of
// Shore D 55 (G5544): 1.22 g/cm3, about 1.17 at 120 C, moduli about 0.2
// GPa, strength about 33 MPa; the heat-stabilised HTR4275 BK316: about
// 1.16 g/cm3 and a modulus about 0.16 GPa.
const Case CASES[] = {
    {2243, "Hytrel G4774", RHO, 0, -1, 293, 1.20, 0.015},
    {2243, "Hytrel G4774", E, 0, -1, 293, 0.11, 0.1},
    {2243, "Hytrel G4774", UTS, 0, -1, 293, 17, 0.1},
    {2244, "Hytrel G5544", RHO, 0, -1, 293, 1.22, 0.015},
    {2244, "Hytrel G5544", RHO, 0, -1, 393, 1.17, 0.015},
    {2244, "Hytrel G5544", FM, 0, -1, 293, 0.19, 0.1},
    {2244, "Hytrel G5544", UTS, 0, -1, 293, 33, 0.1},
    {3304, "Hytrel HTR4275 BK316", RHO, 0, -1, 293, 1.16, 0.015},
    {3304, "Hytrel HTR4275 BK316", E, 0, -1, 293, 0.16, 0.1},
};

}  // namespace

TEST(PolyestersP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}
