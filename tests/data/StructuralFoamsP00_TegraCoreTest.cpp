// TegraCore R-1050 (zDefineStructuralFoamsP04): the record, its expansion in
// four directions, the moduli from E and v, the density from the weighted
// expansion, and its stress-strain curves at their test temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/StructuralFoamsP00_Support.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace foams00;

constexpr long TEGRA = 15058;

const PolymerGradesTest::GradesRun& run() { return classRun(4, 2); }

const GradeRecord ROWS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {TEGRA, "TegraCore R-1050 foam", 0, 0, 0, 21, 6},
};

}  // namespace

TEST(StructuralFoamsP04, RecordAndSets) {
  PolymerGradesTest::expectRecordRows(run(), ROWS);
  expectFoamRecord(run().record(0), true);
  const Material& m = run().byId(TEGRA);
  expectFoamRecord(m, false);
  EXPECT_EQ(81, (int)m.getGenericPolymerType());
  DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) { EXPECT_EQ("952", str(d.getAddEditHistoryVersionStr())); });
  EXPECT_EQ("", str(run().at(TEGRA, P::POISSONS_RATIO, 0).note));
  EXPECT_NEAR(0.038e-2, valueAt(run().at(TEGRA, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15), 1e-12);
}

// dL/L is zero at 293 K in every direction, its slope the mean and plain
// CTE; the weighted average is the mean of the three directions, its mean
// CTE noted without the test standard; the density follows the weighted
// expansion.
TEST(StructuralFoamsP04, ExpansionInFourDirections) {
  double sum = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dll = run().at(TEGRA, P::DL_L, 0, o);
    const double m = valueAt(run().at(TEGRA, P::MTE, 0, o), P::MTE, 300);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
    EXPECT_NEAR(m, (valueAt(dll, P::DL_L, 448) - valueAt(dll, P::DL_L, 208)) / 240, 1e-12);
    EXPECT_EQ(m, valueAt(run().at(TEGRA, P::CTE, 0, o), P::CTE, 300));
    EXPECT_EQ(o == 3, str(run().at(TEGRA, P::MTE, 0, o).note).find("E831") == std::string::npos);
    if (o < 3) sum += m;
  }
  const double weighted = valueAt(run().at(TEGRA, P::MTE, 0, 3), P::MTE, 300);
  EXPECT_NEAR(sum / 3, weighted, 1e-12);
  const BlockOfData& rho = run().at(TEGRA, P::DENSITY, 0);
  for (double T : {208.0, 350.0, 448.0})
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + weighted * (T - 293), 3), valueAt(rho, P::DENSITY, T),
                1e-3 * valueAt(rho, P::DENSITY, T)) << T;
}

// The shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)).
TEST(StructuralFoamsP04, ModuliFromEAndV) {
  const double E = valueAt(run().at(TEGRA, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15);
  const double v = valueAt(run().at(TEGRA, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), valueAt(run().at(TEGRA, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 1e-9);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(run().at(TEGRA, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 1e-9);
}

// The stress-strain curves start at the origin (in compression past the
// cells' buckling peak they dip, as the guide's curves do), carry no strain
// rate and the test temperature of their labels; past the knee the warmer
// foam is the weaker.
TEST(StructuralFoamsP04, StressStrainCurves) {
  expectCurvesFromTheOrigin(run().byId(TEGRA), true);
  const double t[] = {200, 220};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(TEGRA, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(t[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_LT(valueAt(run().at(TEGRA, P::ENG_STRESS_ENG_STRAIN, 0, 1), P::ENG_STRESS_ENG_STRAIN, 0.2),
            valueAt(run().at(TEGRA, P::ENG_STRESS_ENG_STRAIN, 0, 0), P::ENG_STRESS_ENG_STRAIN, 0.2));
  const double c[] = {20, 200, 220};
  for (int o = 0; o < 3; ++o)
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(c[o]), run().at(TEGRA, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o).getRefTemperatureK());
  for (double e : {0.03, 0.1, 0.15})
    EXPECT_LT(valueAt(run().at(TEGRA, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 2), P::COMP_ENG_STRESS_ENG_STRAIN, e),
              valueAt(run().at(TEGRA, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 1), P::COMP_ENG_STRESS_ENG_STRAIN, e)) << e;
  EXPECT_EQ(str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR), run().phaseLabel(TEGRA, P::COMP_ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ(493.16, run().at(TEGRA, P::COMP_YIELD_STRENGTH, 0).getTemperature(1));
}
