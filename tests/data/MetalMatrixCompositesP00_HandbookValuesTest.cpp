// The aluminium-beryllium and SiC-particle composites against their
// producers' room-temperature values and the rule of mixtures; every
// stored curve is its source's own fit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MetalMatrixCompositesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& composites() {
  static const HandbookCheck::Family f(mmc00::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// AlBeMet 162: 2.071 g/cm3, 210 W/m-K, 13.9E-06 /K near room temperature;
// Beralcast 363: 2.16 g/cm3, 105 W/m-K, 202 GPa; A359 with 20 vol % SiC
// 2.77 g/cm3; 6061 with 20 vol % SiC by the rule of mixtures (2.70 and
// 3.21 g/cm3) 2.80 g/cm3 and about 105 GPa.
const Case CASES[] = {
    {1659, "AlBeMet 162", RHO, 0, -1, 293, 2.071, 0.01},
    {1659, "AlBeMet 162", K, 0, 1, 293, 2.10, 0.08},
    {1659, "AlBeMet 162", CTE, 0, 1, 298, 13.9e-6, 0.02},
    {3018, "Beralcast 363", RHO, 0, -1, 293.15, 2.16, 0.01},
    {3018, "Beralcast 363", K, 0, 0, 293, 1.05, 0.05},
    {3018, "Beralcast 363", E, 0, -1, 293.15, 202, 0.01},
    {1661, "A359 Al - 20 vol % SiC", RHO, 0, -1, 293, 2.77, 0.01},
    {1664, "6061 Al - 20 vol % SiC", RHO, 0, -1, 293.15, 2.80, 0.02},
    {1664, "6061 Al - 20 vol % SiC", E, 0, -1, 293, 105, 0.05},
};

// The source's AlBeMet modulus curve gives 182 GPa at room temperature,
// 6 % under the producer's 193 GPa.
const Case SOURCES_OWN[] = {
    {1659, "AlBeMet 162", E, 0, -1, 293, 193, 0.04, Q},
};

}  // namespace

TEST(MetalMatrixCompositesP00_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(9, composites().expectAgreeing(CASES));
}

TEST(MetalMatrixCompositesP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  composites().expectSourcesOwnOf(SOURCES_OWN);
}
