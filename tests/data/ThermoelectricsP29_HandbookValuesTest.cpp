// zDefineThermoelectricsP29 against well-established values: n-type Si-,
// Sn- and W-doped Fe2VAl near -100 to -150 uV/K at room temperature with a
// few uohm-m, W-doped Fe2VAl about 11 W/m-K, Ti-doped Fe2VAl p-type near
// +60 uV/K; Ga2Te3 5.57 g/cm^3 with about 0.5 W/m-K and several hundred
// uV/K, In2Te3 about 1.1 W/m-K.  Supplied curves positive, the tellurides'
// resistivities, Seebeck coefficients and thermal conductivities falling
// with temperature, Fe2VAl's resistivities a semimetal's and its Seebeck
// coefficients growing towards their peaks, figures of merit below 0.2.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p29() { return ThermoelectricsTest::handbookFamily(29); }

const char* const DOPED = "CC(Fe2VAl)CC (Si, Sn, Ta, Ti, & W doped)";
const char* const GA2TE3 = "CC(Ga2Te3)CC";
const char* const SERIES = "CC((Ga1-xInx)2Te3)CC";

const Case CASES[] = {
    {15602, DOPED, SB, 0, 1, 300, -120, 0.25},    {15602, DOPED, SB, 0, 3, 600, -80, 0.3},
    {15602, DOPED, RES, 1, 1, 300, 3e-6, 0.5},    {15602, DOPED, RES, 4, 1, 600, 6e-6, 0.5},
    {15602, DOPED, K, 4, 1, 300, 0.11, 0.3},      {15602, DOPED, K, 2, 0, 600, 0.09, 0.3},
    {15602, DOPED, SB, 3, 0, 500, 60, 0.3},       {15602, DOPED, SB, 4, 2, 300, -130, 0.2},
    {15619, GA2TE3, RHO, 0, -1, 293, 5.57, 0.04}, {15619, GA2TE3, K, 0, -1, 293, 0.005, 0.2},
    {15619, GA2TE3, K, 0, -1, 800, 0.0046, 0.2},  {15619, GA2TE3, SB, 0, -1, 500, 650, 0.2},
    {15620, SERIES, K, 4, 0, 293, 0.011, 0.3},    {15620, SERIES, SB, 1, 0, 700, 480, 0.25},
    {15620, SERIES, RES, 3, 0, 600, 0.006, 0.5},
};

const long FE2VAL = 15602;

}  // namespace

TEST(ThermoelectricsP29_HandbookValues, ValuesAgree) { EXPECT_EQ(15, p29().expectAgreeing(CASES)); }

TEST(ThermoelectricsP29_HandbookValues, SuppliedCurvesArePositive) {
  p29().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  // The tellurides are semiconductors past their Seebeck peaks.
  for (int p : {RES, SB, K}) p29().expectTrend(p, -1, 1e-3, 900, {FE2VAL});
}

namespace {

// Calls f with every supplied curve of the property that the Fe2VAl record
// holds, its phase and orientation, and its values at 41 temperatures
// evenly over its range, up to `upTo` K for a curve that starts below room
// temperature; returns the number of curves.
int forEachFe2VAlCurve(int property, double upTo, const std::function<void(int, int, const std::vector<double>&)>& f) {
  int curves = 0;
  p29().forEachSuppliedCurve({property}, [&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (m.getUniqueID() != FE2VAL) return;
    ++curves;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    const double last = lo > 300 ? hi : std::fmin(hi, upTo);
    std::vector<double> values;
    for (int j = 0; j <= 40; ++j) values.push_back(ThermoelectricsTest::valueAt(d, p, lo + (last - lo) * j / 40));
    f(q, o, values);
  });
  return curves;
}

}  // namespace

// The doped and undoped Fe2VAl's Seebeck coefficients grow in size towards
// their peaks near 200 K and above; the Ti alloy's, from 350 K, is past its
// peak and shrinks.
TEST(ThermoelectricsP29_HandbookValues, Fe2VAlSeebeckCoefficientsGrowToTheirPeaks) {
  EXPECT_EQ(12, forEachFe2VAlCurve(SB, 190, [](int q, int o, const std::vector<double>& s) {
              const double grow = q == 3 ? -1 : 1;
              for (size_t j = 1; j < s.size(); ++j)
                EXPECT_GT(grow * (std::fabs(s[j]) - std::fabs(s[j - 1])), -1e-3 * std::fabs(s[j - 1]))
                    << q << " " << o << ": " << s[j];
            }));
}

// The Fe2VAl samples' supplied resistivities stay a semimetal's few uohm-m
// (0.5 to 12).
TEST(ThermoelectricsP29_HandbookValues, Fe2VAlResistivitiesAreASemimetals) {
  EXPECT_EQ(12, forEachFe2VAlCurve(RES, 1e9, [](int q, int o, const std::vector<double>& rho) {
              for (double r : rho) EXPECT_TRUE(r > 0.5e-6 && r < 12e-6) << q << " " << o << ": " << r;
            }));
}

TEST(ThermoelectricsP29_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(29, 29, 25, 4);
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 0.2));
}
