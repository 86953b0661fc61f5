// Zenite 55201, 88410 NXL, SEA 10B, SEA 10N and SEA 20N against
// well-established values at room temperature and at 100 C; their curves'
// trends, sign and joins are checked with the Zenite grades' in the P14
// audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): 50 % glass and mineral about 1.85 g/cm3 with a tensile
// modulus near 16 GPa; 40 % glass near 16-17 GPa; 30 % mineral about 1.64
// g/cm3; 30 % glass about 1.62-1.64 g/cm3 with 13-15 GPa; 40 % mineral
// about 1.77 g/cm3 and a softer 8.5-9.5 GPa.  At 100 C the density follows
// the mean expansion.
const Case CASES[] = {
    {13192, "Zenite 55201", RHO, 0, -1, 293, 1.85, 0.01},   {13192, "Zenite 55201", E, 0, -1, 293, 16, 0.1},
    {13193, "Zenite 88410 NXL", E, 0, -1, 293, 16.5, 0.1},  {13194, "Zenite SEA 10B", RHO, 0, -1, 293, 1.64, 0.01},
    {13195, "Zenite SEA 10N", RHO, 0, -1, 293, 1.63, 0.01}, {13195, "Zenite SEA 10N", E, 0, -1, 293, 14, 0.1},
    {13196, "Zenite SEA 20N", RHO, 0, -1, 293, 1.77, 0.01}, {13196, "Zenite SEA 20N", E, 0, -1, 293, 9, 0.1},
};
const ElevatedDensity ELEVATED[] = {
    {13192, "Zenite 55201", 0, -1, 373, 1.85, 0.01},
    {13194, "Zenite SEA 10B", 0, -1, 373, 1.64, 0.01},
    {13195, "Zenite SEA 10N", 0, -1, 373, 1.63, 0.01},
};

}  // namespace

TEST(LCPsP24_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, LCPsTest::expectHandbookValues(24, CASES, ELEVATED));
}
