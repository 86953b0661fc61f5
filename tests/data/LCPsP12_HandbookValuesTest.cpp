// Vectra S540, S625 and V143XL, Xydar G-930 and Zenite 251 against
// well-established values at room temperature and above; their curves'
// trends, sign and joins are checked with the family's in the Kevlar and
// Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): 40 % mineral about 1.74 g/cm3, 9 GPa and some 100 MPa in
// tension, falling to about 60 MPa at 80 C; 25 % graphite about 1.53
// g/cm3, 8-9 GPa and a specific heat of about 1.2 J/g-K; a glass filled
// LCP / PPS blend about 1.67 g/cm3 and 16 GPa; 30 % glass fibre Xydar about
// 1.60 g/cm3 and 16 GPa with 135 MPa in tension; unfilled Zenite about
// 7-8 GPa and 100 MPa.  At 100 C the density follows the mean expansion,
// 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12953, "Vectra S540", RHO, 0, -1, 293, 1.74, 0.01},      {12953, "Vectra S540", E, 0, -1, 293, 9, 0.1},
    {12953, "Vectra S540", UTS, 0, -1, 296, 100, 0.1},        {12953, "Vectra S540", UTS, 0, -1, 353, 60, 0.1},
    {12954, "Vectra S625", RHO, 0, -1, 293, 1.53, 0.01},      {12954, "Vectra S625", E, 0, -1, 293, 8.5, 0.1},
    {12955, "Vectra V143XL", RHO, 0, -1, 293, 1.67, 0.01},
    {12955, "Vectra V143XL", E, 0, -1, 293, 16, 0.1},         {12911, "Xydar G-930", RHO, 0, -1, 293, 1.60, 0.01},
    {12911, "Xydar G-930", E, 0, -1, 293, 16, 0.1},           {12911, "Xydar G-930", UTS, 0, -1, 293, 135, 0.1},
    {13177, "Zenite 251", E, 0, -1, 293, 7.5, 0.1},           {13177, "Zenite 251", UTS, 0, 0, 293, 100, 0.1},
    // S625's data sheet states 0.1271 J/g-K, a tenth of a graphite filled
    // liquid crystal polyester's; it is kept as stated.
    {12954, "Vectra S625", CP, 0, -1, 293, 1.2 / 4.184, 0.1, S},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12955, "Vectra V143XL", 0, -1, 373, 1.67, 0.01},
    {12911, "Xydar G-930", 0, -1, 373, 1.60, 0.01},
};

}  // namespace

TEST(LCPsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, LCPsTest::expectHandbookValues(12, CASES, ELEVATED));
}

TEST(LCPsP12_HandbookValues, DeviationsAreTheSourcesOwn) { LCPsTest::handbookFamilyOf(12).expectSourcesOwnOf(CASES); }
