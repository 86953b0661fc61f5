// Zenite 6330 NC010 & BK010 and 7130 against well-established values at
// room temperature and at 100 C; their curves' trends, sign and joins are
// checked with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters (makers' tables and plastics handbooks):
// 30 % mineral about 1.64 g/cm3 with a tensile modulus of 10-11 GPa; 30 %
// glass fibre about 1.62 g/cm3, about 17 GPa and 150 MPa in tension.  At
// 100 C the density follows the mean expansion, 1 - 3 alpha (T - 293 K) of
// it.
const Case CASES[] = {
    {2250, "Zenite 6330 NC010 & BK010", RHO, 0, -1, 293, 1.64, 0.01},
    {2250, "Zenite 6330 NC010 & BK010", E, 1, -1, 296, 10.5, 0.1},
    {13186, "Zenite 7130", RHO, 0, -1, 293, 1.62, 0.01},
    {13186, "Zenite 7130", E, 0, -1, 293, 17, 0.1},
    {13186, "Zenite 7130", UTS, 0, 0, 293, 150, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {2250, "Zenite 6330 NC010 & BK010", 0, -1, 373, 1.64, 0.01},
    {13186, "Zenite 7130", 0, -1, 373, 1.62, 0.01},
};

}  // namespace

TEST(LCPsP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, LCPsTest::expectHandbookValues(19, CASES, ELEVATED));
}
