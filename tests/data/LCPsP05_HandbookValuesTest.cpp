// Vectra E135i, E150i, E440i and E463i against well-established values at
// room temperature and at 120 C; their curves' trends, sign and joins are
// checked with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Highly filled liquid crystal polyesters of the E series at 23 C (makers'
// tables and plastics handbooks): 35 % glass fibre about 1.67 g/cm3 with a
// tensile modulus of 17 GPa; 50 % glass fibre about 1.81 g/cm3 with 20 GPa
// in tension and 19 GPa in flexure; 40-42 % glass and mineral about
// 1.72-1.77 g/cm3 with 10-13 GPa.  At 120 C the density follows the mean
// expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12928, "Vectra E135i", RHO, 0, -1, 293, 1.67, 0.01}, {12928, "Vectra E135i", E, 0, -1, 293, 17, 0.1},
    {12929, "Vectra E150i", RHO, 0, -1, 293, 1.81, 0.01}, {12929, "Vectra E150i", E, 0, -1, 293, 20, 0.1},
    {12929, "Vectra E150i", FM, 0, -1, 293, 19, 0.1},     {12930, "Vectra E440i", RHO, 0, -1, 293, 1.77, 0.01},
    {12930, "Vectra E440i", E, 0, -1, 293, 12, 0.1},      {12931, "Vectra E463i", RHO, 0, -1, 293, 1.72, 0.01},
    {12931, "Vectra E463i", E, 0, -1, 293, 10, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12928, "Vectra E135i", 0, -1, 393, 1.67, 0.01},
    {12929, "Vectra E150i", 0, -1, 393, 1.81, 0.01},
    {12930, "Vectra E440i", 0, -1, 393, 1.77, 0.01},
    {12931, "Vectra E463i", 0, -1, 393, 1.72, 0.01},
};

}  // namespace

TEST(LCPsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, LCPsTest::expectHandbookValues(5, CASES, ELEVATED));
}
