// NORYL N1900 to NH4030B against well-established handbook values of
// PPE/PS blends: unfilled 1.04-1.10 g/cm3 with a tensile modulus of 2.2-2.7
// GPa; carbon and glass fibre filled grades 1.14-1.21 g/cm3, stiffer (5-8
// GPa) and expanding 20-50e-6 1/K; the densities at the top of each range
// along the grade's own expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.10 (1 - 3 x 8.33e-5 x 60.16) = 1.0835 at 353.16
// K for N1900, 1.21 (1 - 3 x 3.83e-5 x 10.16) = 1.2086 at 303.16 K for
// NCF1010.
const Case CASES[] = {
    {12187, "NORYL N1900", RHO, 0, -1, 293, 1.08, 0.03},    {12187, "NORYL N1900", RHO, 0, -1, 353.16, 1.0835, 0.001},
    {12187, "NORYL N1900", E, 0, 0, 293.15, 2.4, 0.1},      {12187, "NORYL N1900", DK, 0, 0, 1e6, 2.6, 0.05},
    {12188, "NORYL NC208", RHO, 0, -1, 293, 1.15, 0.03},    {12188, "NORYL NC208", FM, 0, -1, 293.15, 5.0, 0.15},
    {12188, "NORYL NC208", MTE, 0, 2, 293, 4.5e-5, 0.2},    {12189, "NORYL NC212", RHO, 0, -1, 293, 1.16, 0.03},
    {12189, "NORYL NC212", FM, 0, -1, 293.15, 6.5, 0.15},   {12189, "NORYL NC212", MTE, 0, 2, 293, 3.5e-5, 0.2},
    {12190, "NORYL NCF1010", RHO, 0, -1, 293, 1.22, 0.03},  {12190, "NORYL NCF1010", RHO, 0, -1, 303.16, 1.2086, 0.001},
    {12190, "NORYL NCF1010", FM, 0, -1, 293.15, 7.5, 0.15}, {12191, "NORYL NH4030B", RHO, 0, -1, 293, 1.09, 0.03},
    {12191, "NORYL NH4030B", E, 1, 0, 293.15, 2.45, 0.1},   {12191, "NORYL NH4030B", MTE, 0, 2, 293, 8.0e-5, 0.15},
};

TEST(PPE_PSsP11_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

// Fibre filling stiffens the blend and halves its expansion: each filled
// grade's flexural modulus is more than twice, its expansion less than
// two thirds of either unfilled grade's; the more carbon fibre, the stiffer.
TEST(PPE_PSsP11_HandbookValues, FibresStiffenTheBlend) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(11, 5);
  for (long filled : {12188L, 12189L, 12190L})
    for (long plain : {12187L, 12191L}) {
      EXPECT_GT(run.value(filled, FM, 0, -1, 293.15), 2 * run.value(plain, FM, 0, 0, 293.15)) << filled;
      EXPECT_LT(run.value(filled, MTE, 0, 2, 293), 2.0 / 3 * run.value(plain, MTE, 0, 2, 293)) << filled;
    }
  EXPECT_GT(run.value(12189, FM, 0, -1, 293.15), run.value(12188, FM, 0, -1, 293.15));
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises; N1900's dielectric constant falls with
// frequency, staying positive.
TEST(PPE_PSsP11_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4 + 1, PolymerGradesTest::expectCurveTrends(
                           PPE_PSsTest::classFamily(11), {{RHO, true, true}, {DLL, false, false}, {DK, true, true}}));
}

}  // namespace
