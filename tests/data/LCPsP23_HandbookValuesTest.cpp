// Zenite 7755, 15115, 16401 and 17311 EFT against well-established values
// at room temperature and at 100 C; their curves' trends, sign and joins
// are checked with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): 55 % glass and mineral about 1.89 g/cm3 with a tensile
// modulus of 17-18 GPa; 15 % glass about 1.50 g/cm3 and 12-13 GPa; 30 %
// mineral with PTFE about 1.67 g/cm3 and near 10 GPa; 35 % glass and
// mineral about 1.67 g/cm3 and 11 GPa.  At 100 C the density follows the
// mean expansion.
const Case CASES[] = {
    {13188, "Zenite 7755", RHO, 0, -1, 293, 1.89, 0.01},      {13188, "Zenite 7755", E, 0, -1, 293, 17.5, 0.1},
    {13189, "Zenite 15115", RHO, 0, -1, 293, 1.50, 0.01},     {13189, "Zenite 15115", E, 0, -1, 293, 12.5, 0.1},
    {13190, "Zenite 16401", RHO, 0, -1, 293, 1.67, 0.01},     {13190, "Zenite 16401", E, 0, -1, 293, 10, 0.1},
    {13191, "Zenite 17311 EFT", RHO, 0, -1, 293, 1.67, 0.01}, {13191, "Zenite 17311 EFT", E, 0, -1, 293, 11, 0.1},
};
const ElevatedDensity ELEVATED[] = {
    {13188, "Zenite 7755", 0, -1, 373, 1.89, 0.01},
    {13189, "Zenite 15115", 0, -1, 373, 1.50, 0.01},
    {13191, "Zenite 17311 EFT", 0, -1, 373, 1.67, 0.01},
};

}  // namespace

TEST(LCPsP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, LCPsTest::expectHandbookValues(23, CASES, ELEVATED));
}
