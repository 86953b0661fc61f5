// Printed PLA and the filaments against well-established values of PLA at
// room temperature and at 45-60 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolylacticAcidTestSupport.h"

namespace {

using namespace PolylacticAcidTest::Handbook;

// PLA (handbooks and makers' tables): 1.24-1.25 g/cm3, a little less as
// printed (1.20-1.25); tensile modulus 3.3-3.6 GPa moulded, about 3 GPa
// printed, falling towards the glass transition (55-60 C); yield strength
// about 50-60 MPa; specific heat about 1.2-1.3 J/(g K) (0.29-0.31
// cal/(g K)); expansion about 7e-5 to 8e-5 1/K near room temperature.
const Case CASES[] = {
    {15129, "PLA", RHO, 0, -1, 293, 1.24, 0.01},
    {15129, "PLA", RHO, 0, -1, 318, 1.235, 0.01},
    {15129, "PLA", E, 0, 0, 296, 3.0, 0.1},
    {15129, "PLA", E, 0, 0, 308, 2.9, 0.1},
    {15129, "PLA", YS, 0, 0, 296, 48, 0.15},
    {15129, "PLA", YS, 0, 0, 318, 35, 0.2},
    {15130, "PLA + 1 wt% graphene", E, 0, 0, 293, 3.8, 0.15},
    {15586, "Devil Design PLA Red", RHO, 0, 0, 293, 1.22, 0.03},
    {15586, "Devil Design PLA Red", CP, 0, 0, 293, 0.3, 0.1},
    {15588, "Hello3d PLA LAVA (CY190415)", RHO, 0, 0, 293, 1.24, 0.03},
    {15588, "Hello3d PLA LAVA (CY190415)", RHO, 0, 0, 333, 1.23, 0.03},
    {15585, "UltiMaker PLA Tough White", E, 0, 0, 293, 3.3, 0.1},
    {15585, "UltiMaker PLA Tough White", FM, 0, 0, 293, 3.0, 0.15},
    {15585, "UltiMaker PLA Tough White", CP, 0, 0, 293, 0.3, 0.1},
    {15585, "UltiMaker PLA Tough White", MTE, 0, 3, 303, 7.5e-5, 0.35},
};

}  // namespace

TEST(PolylacticAcidP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, PolylacticAcidTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
