// zDefinePBTsP16 against well-established handbook values of unfilled PBT
// at room temperature (so far its single values).
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT (polymer handbooks): tensile modulus 2.3-2.8 GPa, yield
// strength 50-60 MPa (the data sheet's 62 MPa at the top of it).
const Case CASES[] = {
    {13012, "Celanex 2500", E, 0, 0, 293.15, 2.55, 0.1},
    {13012, "Celanex 2500", YS, 0, 0, 293.15, 56, 0.12},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP16_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(2, PBTsTest::classFamily(16).expectAgreeingUnsourced(CASES));
}
