// Iupiace GH20, GH30 and GHF3010 against well-established handbook values
// of glass fibre filled PPE/PS blends at room temperature and at 80 C;
// their curves' trends and sign are checked with the family's in the P00
// audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// PPE/PS blends with 20-30 % glass fibre (makers' tables and plastics
// handbooks): 1.20-1.30 g/cm3, a tensile modulus of 6-9 GPa, a tensile
// strength of 90-120 MPa, an expansion along the flow of 20-35e-6 1/K; at
// 80 C, some 60 K below the blend's glass transition, the density about
// 0.8 % lower and the flexural modulus some 15-20 % lower.
const Case CASES[] = {
    {12079, "Iupiace GH20", RHO, 0, -1, 293, 1.22, 0.03},    {12079, "Iupiace GH20", E, 0, -1, 293, 6.5, 0.1},
    {12079, "Iupiace GH20", CTE, 0, 0, 293, 30e-6, 0.2},     {12079, "Iupiace GH20", RHO, 0, -1, 353, 1.208, 0.03},
    {3340, "Iupiace GH30", RHO, 0, -1, 293, 1.28, 0.03},     {3340, "Iupiace GH30", E, 0, -1, 293, 8.5, 0.1},
    {3340, "Iupiace GH30", UTS, 0, -1, 293, 105, 0.15},      {3340, "Iupiace GH30", CTE, 0, 0, 293, 25e-6, 0.2},
    {3340, "Iupiace GH30", FM, 0, -1, 296, 8.5, 0.1},        {3340, "Iupiace GH30", FM, 0, -1, 353, 7.0, 0.1},
    {12086, "Iupiace GHF3010", RHO, 0, -1, 293, 1.33, 0.05}, {12086, "Iupiace GHF3010", E, 0, -1, 293, 8.5, 0.1},
};

}  // namespace

TEST(MPPEsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}
