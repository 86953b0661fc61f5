// zDefineThermoelectricsP25 against well-established values: Cu2SnS3 of
// 4.76 g/cm^3, p-type, 0.6 to 0.8 W/m-K hot-pressed; famatinite Cu3SbS4 of
// 4.6 g/cm^3 and 2.5 W/m-K; tetrahedrite Cu12Sb4S13 of 125 uV/K, 1 to 5 x
// 10^-5 ohm-m and 1.2 W/m-K at room temperature; Cu3SbSe4 of 5.86 g/cm^3,
// 400 uV/K and 3 W/m-K at room temperature.  Supplied curves positive,
// Seebeck coefficients rising but the lightly doped selenide's, thermal
// conductivities falling but the glass-like tetrahedrites', famatinite's
// and the selenide's resistivities falling, figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p25() { return ThermoelectricsTest::handbookFamily(25); }

const char* const CTS = "CC(Cu2SnS3)CC";
const char* const FAM = "CC(Cu3SbS4)CC";
const char* const TET = "CC(Cu12-xMgxSb4S13)CC";
const char* const CSS = "CC(Cu3-xSbSe4)CC";

const Case CASES[] = {
    {14641, CTS, RHO, 0, 0, 293, 4.76, 0.03}, {14641, CTS, K, 0, 2, 300, 0.007, 0.3},
    {14651, FAM, RHO, 0, -1, 293, 4.6, 0.03}, {14651, FAM, K, 0, 1, 323, 0.025, 0.3},
    {16299, TET, SB, 0, -1, 300, 125, 0.2},   {16299, TET, RES, 0, -1, 300, 2e-5, 0.5},
    {16299, TET, K, 0, -1, 300, 0.012, 0.2},  {15640, CSS, RHO, 0, -1, 293, 5.86, 0.05},
    {15640, CSS, SB, 0, -1, 300, 400, 0.25},  {15640, CSS, K, 0, -1, 300, 0.03, 0.2},
};

}  // namespace

TEST(ThermoelectricsP25_HandbookValues, ValuesAgree) { EXPECT_EQ(10, p25().expectAgreeing(CASES)); }

TEST(ThermoelectricsP25_HandbookValues, SuppliedCurvesArePositiveAndRiseOrFall) {
  p25().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  // Cu2SnS3's hot-pressed resistivities rise and its film's falls, and the
  // doped tetrahedrites' run both ways (checked with the class); the
  // tetrahedrites' thermal conductivities follow the undoped sample's
  // quoted glass-like rise; the lightly doped Cu3-xSbSe4's Seebeck
  // coefficients fall as minority carriers set in.
  p25().expectTrend(RES, -1, 1e-3, 1200, {14641, 16299});
  p25().expectTrend(K, -1, 1e-3, 1200, {16299});
  p25().expectTrend(SB, +1, 1e-3, 1200, {15640});
  p25().expectTrend(SB, -1, 1e-3, 1200, {14641, 16299});
}

TEST(ThermoelectricsP25_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(25, 6);
  EXPECT_EQ(13, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
