// The Tribocomp PP-C LGF30 TS12 and the UltiMaker PP filament of
// zDefinePolypropylenesP26: the Solvay sheet's values and expansion along
// the flow, and the filament's values by print direction with its thermal
// values and expansion from the journal study.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP25_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace pp25;

constexpr long TRIBO = 12878, ULTI = 15592;

const Run& run() { return classRun(26, 9); }

// 4e-5 1/K along the flow from 273 to 373.16 K, dL/L zero at 293 K.
TEST(PolypropylenesP25_TribocompAndUltiMaker, TribocompValuesAndExpansion) {
  EXPECT_EQ(6.8, run().value(TRIBO, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO 527-1", run().phaseLabel(TRIBO, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(110.0, run().value(TRIBO, P::YIELD_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ("ISO(527-2)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(TRIBO, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ(0.0035, run().value(TRIBO, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(1.12, run().value(TRIBO, P::DENSITY, 0, -1, 293.15));
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run().at(TRIBO, p, 0, 0);
    EXPECT_EQ(273.0, d.getTemperature(0)) << p;
    EXPECT_EQ(373.16, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(TRIBO, p, 0, 0));
  }
  EXPECT_NEAR(0.0, run().value(TRIBO, P::DL_L, 0, 0, 293), 1e-10);
  EXPECT_NEAR(4e-5, run().value(TRIBO, P::MTE, 0, 0, 330), 1e-12);
  EXPECT_EQ(str(run().at(TRIBO, P::DL_L, 0, 0).note), str(run().at(TRIBO, P::CTE, 0, 0).note));
  EXPECT_EQ(nullptr, run().find(TRIBO, P::MTE, 0, 1));
}

// Labels name one speed and notes another where the sheet does.
TEST(PolypropylenesP25_TribocompAndUltiMaker, FilamentValuesByPrintDirection) {
  const std::string filament = str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS);
  EXPECT_EQ(filament, run().phaseLabel(ULTI, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("Z (up), " + str(UserLabels::getCrossHeadSpeedLabel(50)),
            run().orientationLabel(ULTI, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(
      0u,
      str(run().at(ULTI, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note).find(str(UserLabels::getCrossHeadSpeedNote(20))));
  EXPECT_EQ("YZ (side), " + str(UserLabels::getCrossHeadSpeedLabel(5)) + ", " + str(ConstantsForPlasticsData::AT_YIELD),
            run().orientationLabel(ULTI, P::PERCENT_ELONGATION, 0, 3));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(1)) + ", Z (up) orientation, ASTM(D3039)ASTM, " +
                str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(ULTI, P::PERCENT_ELONGATION, 0, 4).note));
  EXPECT_EQ(nullptr, run().find(ULTI, P::PERCENT_ELONGATION, 0, 5));
  const double moduli[] = {0.253, 0.273, 0.234}, flexural[] = {72.8, 75.4, 32.7};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(moduli[o], run().value(ULTI, P::ELASTIC_MODULUS, 0, o, 293.15)) << o;
    EXPECT_EQ(flexural[o], run().value(ULTI, P::FLEXURAL_STRENGTH, 0, o, 293.15)) << o;
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(ULTI, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(filament, run().orientationLabel(ULTI, P::SPECIFIC_HEAT, 0, 0));
}

// The diffusivities are k / (rho cp) of the conductivities, the specific
// heat and the density at 293 K (but the average's, the study's own); the
// expansion curves are dL/L zero at 293 K, the CTE its derivative, the
// density from 0.813 to 0.768 g/cm3.  Across the print direction (1) the
// study gives the mean coefficient's text as the coefficient's and the
// other way round; the data store them mended, which this checks.
TEST(PolypropylenesP25_TribocompAndUltiMaker, FilamentThermalValues) {
  const double cp = run().value(ULTI, P::SPECIFIC_HEAT, 0, 0, 293.15) * 4.184,
               rho = run().value(ULTI, P::DENSITY, 0, 0, 293);
  EXPECT_NEAR(0.813, rho, 5e-4);
  EXPECT_NEAR(0.768, run().value(ULTI, P::DENSITY, 0, 0, 373.16), 5e-4);
  for (int o = 0; o < 3; ++o) {
    const double k = run().value(ULTI, P::THERMAL_CONDUCTIVITY, 0, o, 293.15);
    EXPECT_NEAR(k / (rho * cp), run().value(ULTI, P::THERMAL_DIFFUSIVITY, 0, o, 293.15), 2e-3 * k / (rho * cp)) << o;
  }
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(0.0, run().value(ULTI, P::DL_L, 0, o, 293), 1e-10);
    const double h = 1e-3, t = 330;
    const double slope = (run().value(ULTI, P::DL_L, 0, o, t + h) - run().value(ULTI, P::DL_L, 0, o, t - h)) / (2 * h);
    EXPECT_NEAR(slope, run().value(ULTI, P::CTE, 0, o, t), 1e-3 * slope);
    EXPECT_NEAR(run().value(ULTI, P::DL_L, 0, o, t) / (t - 293), run().value(ULTI, P::MTE, 0, o, t), 1e-3 * slope);
    EXPECT_EQ(373.16, run().at(ULTI, P::CTE, 0, o).getTemperature(1));
  }
}

}  // namespace
