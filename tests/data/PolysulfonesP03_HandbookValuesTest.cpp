// The Ultrason S polysulfones against well-established handbook values of
// PSU at room temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolysulfonesTestSupport.h"

namespace {

using namespace PolysulfonesTest::Handbook;

// PSU (Ultrason S; makers' tables and plastics handbooks): 1.24 g/cm3,
// tensile modulus 2.5-2.7 GPa and about 2.0 GPa at 150 C, yield strength
// about 75 MPa and about 40 MPa at 150 C, permittivity about 3.1 and
// dissipation factor about 0.004-0.006 at 1 MHz.
const Case CASES[] = {
    {3205, "Ultrason S 3010", RHO, 0, -1, 293.15, 1.24, 0.01}, {3205, "Ultrason S 3010", E, 0, -1, 296, 2.6, 0.05},
    {3205, "Ultrason S 3010", E, 0, -1, 423, 2.0, 0.12},       {3205, "Ultrason S 3010", YS, 0, -1, 296, 75, 0.08},
    {3205, "Ultrason S 3010", YS, 0, -1, 423, 40, 0.15},       {3205, "Ultrason S 3010", DK, 0, 0, 1e6, 3.1, 0.03},
    {3205, "Ultrason S 3010", DF, 0, 0, 1e6, 0.005, 0.3},
};

}  // namespace

TEST(PolysulfonesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, grades().expectAgreeingUnsourced(CASES));
}
