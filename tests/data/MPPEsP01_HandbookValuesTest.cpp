// Iupiace AH80 to ANP6GM4 against well-established handbook values of
// PPE/PS blends, unfilled and glass-filled, at room temperature and at
// 80 C; their curves' trends and sign are checked with the family's in the
// P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// Non-reinforced PPE/PS blends (Noryl-type; makers' tables and plastics
// handbooks): 1.04-1.10 g/cm3, a tensile modulus of 2.2-2.7 GPa, a linear
// expansion of 55-80e-6 1/K, the density at 80 C about 1 % below along it;
// with PTFE slightly denser; glass fibre and filler at about 20 %:
// 1.15-1.30 g/cm3, 4-9 GPa, a permittivity near 3 at 1 MHz and an
// expansion along the flow of 20-40e-6 1/K.
const Case CASES[] = {
    {12073, "Iupiace AH80", RHO, 0, -1, 293, 1.07, 0.03},     {12073, "Iupiace AH80", E, 0, -1, 293, 2.45, 0.1},
    {12074, "Iupiace AH91", E, 0, -1, 293, 2.6, 0.1},         {12074, "Iupiace AH91", RHO, 0, -1, 353, 1.057, 0.03},
    {3335, "Iupiace AN60", RHO, 0, -1, 293, 1.07, 0.03},      {12070, "Iupiace AV90", RHO, 0, -1, 293, 1.07, 0.03},
    {12070, "Iupiace AV90", RHO, 0, -1, 353, 1.057, 0.03},    {12070, "Iupiace AV90", MTE, 0, 2, 293, 67e-6, 0.2},
    {12085, "Iupiace AHF6010B", RHO, 0, -1, 293, 1.12, 0.03}, {12085, "Iupiace AHF6010B", E, 0, -1, 293, 2.45, 0.1},
    {12083, "Iupiace ANP6GM4", RHO, 0, -1, 293, 1.24, 0.05},  {12083, "Iupiace ANP6GM4", E, 0, -1, 293, 6.5, 0.3},
    {12083, "Iupiace ANP6GM4", CTE, 0, 0, 293, 30e-6, 0.3},   {12083, "Iupiace ANP6GM4", DK, 0, 0, 1e6, 3.0, 0.1},
    {12083, "Iupiace ANP6GM4", RHO, 0, -1, 353, 1.227, 0.05},
};

}  // namespace

TEST(MPPEsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}
