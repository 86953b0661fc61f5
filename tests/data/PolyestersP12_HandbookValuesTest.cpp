// Hytrel HTR8441 BK316, HTR8685 BK022A, RS 40F3 and RS 40F5 and the
// glass-fibre filled Lavanta grades (zDefinePolyestersP12) against
// well-established values: room temperature, elevated temperatures and the
// melt.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Copolyester elastomers: HTR8441 BK316 1.19 g/cm3 and 1.01 in the melt, a
// modulus about 0.19 GPa; Shore D 40 grades about 1.11 to 1.15 g/cm3 and
// moduli about 0.05 to 0.1 GPa.  Glass-fibre filled polyesters of 15 to
// 20 %: tensile modulus 6 to 7.5 GPa, strength 70 to 100 MPa at 1 to 2 %
// elongation, flexural strength 110 to 165 MPa.
const Case CASES[] = {
    {3135, "Hytrel HTR8441 BK316", RHO, 0, -1, 293, 1.19, 0.01},
    {3135, "Hytrel HTR8441 BK316", RHO, 1, -1, 489, 1.01, 0.02},
    {3135, "Hytrel HTR8441 BK316", E, 0, 0, 293, 0.19, 0.1},
    {11869, "Hytrel HTR8685 BK022A", RHO, 0, -1, 293, 1.15, 0.015},
    {11872, "Hytrel RS 40F3", RHO, 0, -1, 293, 1.12, 0.015},
    {11872, "Hytrel RS 40F3", E, 0, -1, 293, 0.045, 0.1},
    {12840, "Lavanta 5115", E, 0, -1, 293, 7.0, 0.1},
    {12840, "Lavanta 5115", UTS, 0, -1, 293, 72, 0.1},
    {12842, "Lavanta 5120 BK 368", E, 0, -1, 293, 7.3, 0.1},
    {12842, "Lavanta 5120 BK 368", UTS, 0, -1, 293, 100, 0.1},
};

}  // namespace

TEST(PolyestersP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(CASES));
}
