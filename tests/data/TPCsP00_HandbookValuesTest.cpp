// The Pibiflex grades against well-established values of TPC-ET at room
// temperature and, for their stress-strain curves, at 100 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TPCsTestSupport.h"

namespace {

using namespace TPCsTest::Handbook;

// TPC-ET (makers' tables and handbooks): 1.1-1.25 g/cm3 rising with the
// hard-segment share; Shore D 30-40 grades of tensile modulus 30-100 MPa,
// Shore D 50-55 about 150-200 MPa; a few MPa of stress at 100 % strain at
// room temperature, about half as much at 100 C; expansion along the
// flow about 2e-4 1/K for soft grades.
const Case CASES[] = {
    {13103, "Pibiflex 2560", RHO, 0, -1, 293, 1.1, 0.03},  {13103, "Pibiflex 2560", E, 0, -1, 293, 0.035, 0.2},
    {13104, "Pibiflex 3560", MTE, 0, 0, 303, 2.2e-4, 0.2}, {13107, "Pibiflex 5510", RHO, 0, -1, 293, 1.2, 0.03},
    {13107, "Pibiflex 5510", E, 0, -1, 293, 0.18, 0.15},   {13109, "Pibiflex B5050MWR", RHO, 0, -1, 293, 1.15, 0.03},
    {13109, "Pibiflex B5050MWR", SS, 0, 1, 1.0, 10, 0.3},  {13109, "Pibiflex B5050MWR", SS, 0, 3, 1.0, 6, 0.3},
};

}  // namespace

TEST(TPCsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, TPCsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
