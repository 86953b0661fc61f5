// zDefineThermoelectricsP35 as far as it has come, against well-established
// values: p-type Li-doped Mg2Si0.2Sn0.8 near +80 uV/K and 1.2e-5 ohm-m at
// room temperature with 2e20 holes; supplied curves positive, resistivities
// rising, Seebeck coefficients growing in size to 480 K.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p35() { return ThermoelectricsTest::handbookFamily(35); }

const char* const MG2SISN = "CC(Mg2Si0.2Sn0.8)CC (Li dopant)";

const Case CASES[] = {
    {15450, MG2SISN, SB, 0, 0, 300, 80, 0.2},
    {15450, MG2SISN, RES, 0, 0, 300, 1.2e-5, 0.25},
    {15450, MG2SISN, SB, 0, 1, 700, 135, 0.2},
};

}  // namespace

TEST(ThermoelectricsP35_HandbookValues, ValuesAgree) { EXPECT_EQ(3, p35().expectAgreeing(CASES)); }

TEST(ThermoelectricsP35_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p35().expectNonNegative({RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p35().expectTrend(RES, +1, 1e-3, 740);
}

TEST(ThermoelectricsP35_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(1, ThermoelectricsTest::expectSeebeckGrowsInSize(p35(), 480));
}
