// zDefineThermoelectricsP00 against well-established values: the silver
// chalcogenides' heat capacities at 298 K, the gold chalcogenides' near the
// Dulong-Petit value 3nR, calaverite's density, and the supplied curves of
// the substituted Al2Fe3Si3 samples against the undoped alloy of the same
// study (their class); every supplied curve stays positive and the figure of
// merit of every sample stays plausible.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int SEEBECK = DefinePropNames::SEEBECK_COEFF;
constexpr double J = 1 / 4.184;  // J to cal
constexpr double R = 8.314462618 * J;

const HandbookCheck::Family& p00() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(0, 0), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Ag2Se 81.8 and Ag2Te 87.2 J/mol-K at 298 K; AuSe and AuTe2 near 3nR.
    {3593, "CC(Ag2Se)CC", CPM, 0, -1, 298.15, 81.8 * J, 0.03},
    {3558, "CC(Ag2Te)CC", CPM, 0, -1, 298.15, 87.2 * J, 0.04},
    {15825, "AuSe", CPM, 0, -1, 298.15, 6 * R, 0.05},
    {15826, "CC(AuTe2)CC", CPM, 0, -1, 298.15, 9 * R, 0.05},
    // Calaverite 9.1 to 9.4 g/cm^3.
    {15826, "CC(AuTe2)CC", RHO, 0, -1, 293.15, 9.25, 0.03},
    // The undoped alloy: 0.060 W/cm-K at 293 K and 0.050 at 800 K; the
    // substituted samples within 20 % of it.
    {14598, "CC(Al2Fe2.9Co0.1Si3)CC", K, 0, -1, 293, 0.060, 0.2},
    {14599, "CC(Al2Fe2.8Co0.2Si3)CC", K, 0, -1, 800, 0.050, 0.2},
    {14600, "CC(Al2Fe2.7Co0.3Si3)CC", K, 0, -1, 293, 0.060, 0.2},
    {14601, "CC(Al2Fe2.6Co0.4Si3)CC", K, 0, -1, 800, 0.050, 0.2},
    {14602, "CC(Al2Fe2.5Co0.5Si3)CC", K, 0, -1, 293, 0.060, 0.2},
    {14603, "CC(Al2Fe2CoSi3)CC", K, 0, -1, 800, 0.050, 0.2},
    {14604, "CC(Al2Fe2.9Mn0.1Si3)CC", K, 0, -1, 293, 0.060, 0.2},
    {14605, "CC(Al2Fe2.8Mn0.2Si3)CC", K, 0, -1, 800, 0.050, 0.2},
    {14606, "CC(Al2Fe2.7Mn0.3Si3)CC", K, 0, -1, 293, 0.060, 0.2},
    // Resistivity of the samples without stated carriers within a factor two
    // of the undoped alloy's 1.9e-5 ohm-m at 293 K.
    {14598, "CC(Al2Fe2.9Co0.1Si3)CC", RES, 0, -1, 293, 2.8e-5, 0.5},
    {14599, "CC(Al2Fe2.8Co0.2Si3)CC", RES, 0, -1, 293, 2.8e-5, 0.5},
    {14603, "CC(Al2Fe2CoSi3)CC", RES, 0, -1, 293, 1.4e-5, 0.5},
};

}  // namespace

TEST(ThermoelectricsP00_HandbookValues, ValuesAgree) { EXPECT_EQ(17, p00().expectAgreeing(CASES)); }

TEST(ThermoelectricsP00_HandbookValues, SuppliedCurvesArePositive) {
  p00().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
}

// The Seebeck coefficients of this alloy family stay within a few hundred
// uV/K, and zT = S^2 T / (rho k) of every sample stays below 0.5 (the study's
// best is about 0.1).
TEST(ThermoelectricsP00_HandbookValues, SeebeckAndFigureOfMeritArePlausible) {
  p00().forEachSuppliedCurve({SEEBECK}, [](const Material& m, int p, int, int, const BlockOfData& d) {
    for (int j = 0; j <= 40; ++j) {
      const double T = d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * j / 40;
      EXPECT_LT(std::fabs(ThermoelectricsTest::valueAt(d, p, T)), 200) << ThermoelectricsTest::str(m.getFullName());
    }
  });
  const ThermoelectricsTest::Thermoelectrics run(0, 0, 25, 17);
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 0.5));
}
