// zDefineThermoelectricsP31 against well-established values: Ge2Sb2Te5
// about 6.3 g/cm^3 with half a W/m-K and +30 uV/K at room temperature;
// In4Se3 n-type near -330 uV/K with about 1 W/m-K and 0.25 J/g-K;
// amorphous InGaZnO with 1e20 carriers near -100 uV/K; In2O3(ZnO)3 near
// -110 uV/K with about 3 W/m-K; p-type filled Fe4Sb12 skutterudites near
// +80 uV/K at room temperature and +140 at 800 K with 2 to 3 W/m-K.
// Supplied curves positive, the Seebeck coefficients growing in size to
// 420 K, the semiconductors' resistivities falling and the degenerate
// samples' rising, thermal conductivities falling to 480 K, figures of
// merit below 1.
#include <gtest/gtest.h>

#include <cmath>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p31() { return ThermoelectricsTest::handbookFamily(31); }

const char* const GST225 = "CC(Ge2Sb2Te5)CC";
const char* const IGZO = "InGaZnO amorphous film";
const char* const SUPERLATTICE = "CC(In2O3)CC-CC((ZnO)x)CC superlattice";
const char* const IN4SE3 = "CC(In4Se3)CC (In doped)";
const char* const SKUTTERUDITE = "CC(La1-xPrxFe4-yCoySb12)CC";

const Case CASES[] = {
    {14594, GST225, RHO, 0, -1, 293, 6.3, 0.04},     {14594, GST225, K, 0, 0, 293, 0.005, 0.3},
    {14594, GST225, SB, 0, 0, 300, 30, 0.3},         {16296, IN4SE3, SB, 0, -1, 300, -330, 0.2},
    {16296, IN4SE3, SB, 0, -1, 600, -350, 0.2},      {16296, IN4SE3, K, 0, -1, 300, 0.0095, 0.3},
    {16296, IN4SE3, CP, 0, -1, 300, 0.06, 0.05},     {15535, IGZO, SB, 0, 0, 300, -105, 0.25},
    {16294, SUPERLATTICE, SB, 0, 0, 300, -110, 0.3}, {16294, SUPERLATTICE, K, 0, 0, 300, 0.032, 0.3},
    {15488, SKUTTERUDITE, SB, 0, 0, 300, 80, 0.25},  {15488, SKUTTERUDITE, SB, 0, 0, 800, 140, 0.25},
    {15488, SKUTTERUDITE, K, 0, 0, 300, 0.028, 0.3},
};

// The semiconductors: In0.3Ga0.7N, the InGaZnO film and In4Se3.
const std::vector<long> SEMICONDUCTORS = {1372, 15535, 16296};
const std::vector<long> DEGENERATE = {15466, 14594, 15467, 15423, 15471, 16294, 15488};

}  // namespace

TEST(ThermoelectricsP31_HandbookValues, ValuesAgree) { EXPECT_EQ(13, p31().expectAgreeing(CASES)); }

TEST(ThermoelectricsP31_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p31().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP});
  p31().expectTrend(RES, -1, 1e-3, 900, DEGENERATE);
  p31().expectTrend(RES, +1, 1e-3, 450, SEMICONDUCTORS);
  p31().expectTrend(K, -1, 1e-3, 480);
}

// Every supplied Seebeck curve grows in size with temperature up to 420 K,
// p-type and n-type alike.
TEST(ThermoelectricsP31_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(23, ThermoelectricsTest::expectSeebeckGrowsInSize(p31(), 420));
}

TEST(ThermoelectricsP31_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(31, 31, 25, 16);
  EXPECT_EQ(15, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
