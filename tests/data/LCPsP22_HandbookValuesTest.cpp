// Zenite 7145L BK010, 7145L WT010 and 7244 against well-established values
// at room temperature and at 100 C; their curves' trends, sign and joins
// are checked with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): 45 % glass about 1.74 g/cm3 (pigmented white with titanium
// dioxide about 1.81) with a relative permittivity of 4.3-4.6 at 1 kHz to
// 1 MHz; 40 % glass and mineral about 1.72 g/cm3 (the natural colour a
// little lighter), a tensile modulus of 13-14 GPa and a strength near 115
// MPa.  At 100 C the density follows the mean expansion.
const Case CASES[] = {
    {2252, "Zenite 7145L BK010", RHO, 0, -1, 293, 1.74, 0.01},
    {2252, "Zenite 7145L BK010", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 4.4, 0.05},
    {9800, "Zenite 7145L WT010", RHO, 1, -1, 293, 1.81, 0.01},
    {2253, "Zenite 7244", RHO, 0, 0, 293, 1.72, 0.01},
    {2253, "Zenite 7244", RHO, 1, 1, 293, 1.72, 0.01},
    {2253, "Zenite 7244", E, 0, -1, 293, 13.5, 0.1},
    {2253, "Zenite 7244", UTS, 0, 0, 293, 115, 0.1},
};
const ElevatedDensity ELEVATED[] = {
    {2252, "Zenite 7145L BK010", 0, -1, 373, 1.74, 0.01},
    {9800, "Zenite 7145L WT010", 1, -1, 373, 1.81, 0.01},
    {2253, "Zenite 7244", 0, 0, 373, 1.72, 0.01},
};

}  // namespace

TEST(LCPsP22_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, LCPsTest::expectHandbookValues(22, CASES, ELEVATED));
}
