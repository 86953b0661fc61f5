// The Petra grades landed so far against well-established handbook values
// of glass reinforced PET: room temperature and 120 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 15 % glass fibre PET of a largely amorphous recycled resin (1.34 g/cm3
// with glass of 2.55): 1.44 g/cm3, 5-6 GPa, 100-120 MPa, 3-4 % at break,
// flexural 5.5-6 GPa and 160-190 MPa; above Tg, at 120 C, about a quarter
// of its room-temperature modulus.
const Case CASES[] = {
    {2216, "Petra 110", RHO, 0, -1, 293.15, 1.44, 0.02}, {2216, "Petra 110", E, 0, -1, 296, 5.5, 0.1},
    {2216, "Petra 110", E, 0, -1, 393, 1.4, 0.25},       {2216, "Petra 110", UTS, 0, -1, 293.15, 110, 0.1},
    {2216, "Petra 110", EL, 0, 0, 293.15, 3.5, 0.2},     {2216, "Petra 110", FM, 0, -1, 296, 5.8, 0.1},
    {2216, "Petra 110", FS, 0, -1, 293.15, 175, 0.1},
};

}  // namespace

TEST(PETsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, grades().expectAgreeingUnsourced(CASES));
}
