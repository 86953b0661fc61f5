// Benzene (zDefineOrganicsHydrocarbonsP023): its refractive index under
// pressure of the 1964 optical dispersion measurements, against wavelength
// (the phase the test temperature, converted from Celsius at load; the
// orientation the pressure) and against temperature (the phase the
// pressure, the orientation the spectral line with its wavelength as the
// set's extra value), and how the two runs agree.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP023_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using RI = ConstantsForRefractiveIndexData;

constexpr long BENZENE = 2116;
const Fluids& run() { return classRun(23, 40, 3); }

struct TestTemperature {
  const char* celsius;
  double kelvin;
  std::vector<int> bars;
};
const TestTemperature TESTS[] = {{"24.8", 297.95, {1, 250, 489, 665}},
                                 {"34.5", 307.65, {1, 246, 485, 757, 1108}},
                                 {"54.3", 327.45, {1, 275, 484, 770, 1125}}};
std::string barLabel(int bar) { return "at SS(" + std::to_string(bar) + " bar)SS"; }

// The spectral lines of the runs against temperature, orientation 0 the
// shortest.
constexpr double LINES[] = {467.8, 480.0, 492.2, 501.6, 508.6, 587.6, 643.8, 667.8};

TEST(OrganicsHydrocarbonsP023_BenzeneIndex, AgainstWavelengthPerTestTemperatureAndPressure) {
  for (int phase = 0; phase < 3; ++phase) {
    const TestTemperature& t = TESTS[phase];
    const std::string tested = std::string("tested at $$") + t.celsius + "C$$";
    EXPECT_EQ(tested, run().phaseLabel(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase));
    for (int o = 0; o < (int)t.bars.size(); ++o) {
      SCOPED_TRACE(testing::Message() << tested << ", " << t.bars[o] << " bar");
      const BlockOfData& d = run().at(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase, o);
      EXPECT_EQ(barLabel(t.bars[o]), run().orientationLabel(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase, o));
      EXPECT_EQ(barLabel(t.bars[o]), str(d.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::JRNBS_1964), str(d.getReference()));
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      EXPECT_NEAR(t.kelvin, d.getRefTemperatureK(), 1e-9);
      expectBreakpoints(d, {467, 668});
      // Normal dispersion, and denser under pressure at every wavelength.
      EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 467), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 668));
      if (o > 0) {
        const BlockOfData& below = run().at(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase, o - 1);
        for (double wl : {467.0, 589.26, 668.0})
          EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, wl), valueAt(below, P::REFRACTIVE_INDEX_VS_WL, wl)) << wl;
      }
    }
    EXPECT_EQ(nullptr, run().find(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase, (int)t.bars.size()));
    // Warmer, the liquid's index is lower.
    if (phase > 0) {
      EXPECT_LT(valueAt(run().at(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26),
                valueAt(run().at(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase - 1, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26));
    }
  }
}

TEST(OrganicsHydrocarbonsP023_BenzeneIndex, AgainstTemperaturePerPressureAndLine) {
  for (int phase = 0; phase < 2; ++phase) {
    const std::string bar = barLabel(phase == 0 ? 1 : 485);
    EXPECT_EQ(str(RI::MEASURED_IN_VACUUM) + " " + bar, run().phaseLabel(BENZENE, P::REFRACTIVE_INDEX_VS_T, phase));
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << bar << ", " << LINES[o] << " nm");
      const BlockOfData& d = run().at(BENZENE, P::REFRACTIVE_INDEX_VS_T, phase, o);
      EXPECT_EQ(str(RI::getRIwavelengthLabelNote(LINES[o])),
                run().orientationLabel(BENZENE, P::REFRACTIVE_INDEX_VS_T, phase, o));
      EXPECT_DOUBLE_EQ(LINES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(bar + ", " + str(RI::MEASURED_IN_VACUUM), str(d.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::JRNBS_1964), str(d.getReference()));
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      expectBreakpoints(d, {293, 328});
      EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 328), valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293));
      if (o > 0) {
        EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 300),
                  valueAt(run().at(BENZENE, P::REFRACTIVE_INDEX_VS_T, phase, o - 1), P::REFRACTIVE_INDEX_VS_T, 300));
      }
    }
  }
  EXPECT_EQ("measured at 480 nm", run().orientationLabel(BENZENE, P::REFRACTIVE_INDEX_VS_T, 0, 1));
  EXPECT_EQ("2116|46|1|0", str(run().at(BENZENE, P::REFRACTIVE_INDEX_VS_T, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_DOUBLE_EQ(
      RI::He_nd_587p6_LINE_WAVELENGTH_NM,
      run().at(BENZENE, P::REFRACTIVE_INDEX_VS_T, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// At 1 bar each line's index at the three test temperatures is the curve
// against wavelength there; at 485 bar within the pressure differences of
// the runs (489 bar and 484 bar beside 485 bar).
TEST(OrganicsHydrocarbonsP023_BenzeneIndex, TheTwoRunsAgree) {
  const int AT_485[] = {2, 2, 2};
  for (int phase = 0; phase < 3; ++phase) {
    const double T = TESTS[phase].kelvin;
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << T << " K, " << LINES[o] << " nm");
      const BlockOfData& atm = run().at(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase, 0);
      const BlockOfData& high = run().at(BENZENE, P::REFRACTIVE_INDEX_VS_WL, phase, AT_485[phase]);
      EXPECT_NEAR(valueAt(atm, P::REFRACTIVE_INDEX_VS_WL, LINES[o]),
                  valueAt(run().at(BENZENE, P::REFRACTIVE_INDEX_VS_T, 0, o), P::REFRACTIVE_INDEX_VS_T, T), 5e-5);
      EXPECT_NEAR(valueAt(high, P::REFRACTIVE_INDEX_VS_WL, LINES[o]),
                  valueAt(run().at(BENZENE, P::REFRACTIVE_INDEX_VS_T, 1, o), P::REFRACTIVE_INDEX_VS_T, T), 3e-4);
    }
  }
}

}  // namespace
