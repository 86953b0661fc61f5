// Zenite 6130 WT010 against well-established values at room temperature,
// at 100 C and at 1 MHz; its curves' trends, sign and joins are checked
// with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// A 30 % glass reinforced liquid crystal polyester pigmented white with
// titanium dioxide (makers' tables and plastics handbooks): about 1.68
// g/cm3 at 23 C, a few hundredths above the black grade; at 100 C the
// density follows the mean expansion, 1 - 3 alpha (T - 293 K) of it with
// alpha about 2.5e-5 1/K; a relative permittivity of about 3.7-4.0 at 1
// MHz and 23 C.
const Case CASES[] = {
    {9823, "Zenite 6130 WT010", RHO, 0, -1, 293, 1.68, 0.01},
    {9823, "Zenite 6130 WT010", RHO, 1, -1, 293, 1.68, 0.01},
    {9823, "Zenite 6130 WT010", DK, 1, 0, 1e6, 3.85, 0.08},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {9823, "Zenite 6130 WT010", 0, -1, 373, 1.68, 0.01},
};

}  // namespace

TEST(LCPsP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, LCPsTest::expectHandbookValues(15, CASES, ELEVATED));
}
