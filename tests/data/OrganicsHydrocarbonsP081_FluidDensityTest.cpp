// HFC-134a's supercritical-fluid density (zDefineOrganicsHydrocarbonsP081,
// phase 6) at 38 isobars of 0.2 MPa to 60 MPa.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int FLUID_PHASE = 6, VAPOUR_PHASE = 4;

// The pressures of orientations 0 to 37, MPa texts.
const char* const FLUID_PRESSURES[] = {"0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.6", "0.7", "0.8",
                                       "0.9", "1",    "1.2", "1.4",  "1.6", "1.8",  "2",   "2.5", "3",   "3.5",
                                       "4",   "4.5",  "5",   "6",    "7",   "8",    "9",   "10",  "12",  "14",
                                       "16",  "18",   "20",  "25",   "30",  "40",   "50",  "60"};
constexpr int FLUID_ISOBARS = 38;

const BlockOfData& fluid(int o) { return run().at(UID, P::DENSITY, FLUID_PHASE, o); }

// Each isobar's slot, label, note (the label and the three temperatures
// it was given at), the vapour isobars' citation, version and one line on
// 390 K to 450 K; the phase's own label, not the fluid constant.
TEST(OrganicsHydrocarbonsP081_FluidDensity, TheIsobarsAndTheirTexts) {
  static_assert(sizeof(FLUID_PRESSURES) / sizeof(FLUID_PRESSURES[0]) == FLUID_ISOBARS, "one pressure per isobar");
  const std::string ref = str(run().at(UID, P::DENSITY, VAPOUR_PHASE, 0).getReference());
  const std::string limited = str(UserLabels::limitedData("$$390K$$, $$420K$$, and $$450K$$"));
  for (int o = 0; o < FLUID_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = fluid(o);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel((std::string(FLUID_PRESSURES[o]) + " MPa").c_str()));
    EXPECT_EQ("3008|24|6|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(label, run().orientationLabel(UID, P::DENSITY, FLUID_PHASE, o));
    EXPECT_EQ(label + ", " + limited, str(d.getNote()));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, {390, 450});
    EXPECT_EQ(1, degreeOf(d));
  }
  EXPECT_EQ("supercritical fluid", run().phaseLabel(UID, P::DENSITY, FLUID_PHASE));
  EXPECT_NE(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(UID, P::DENSITY, FLUID_PHASE));
  EXPECT_EQ("at SS(0.2 MPa)SS, " + limited, str(fluid(0).getNote()));
  EXPECT_EQ(nullptr, run().find(UID, P::DENSITY, FLUID_PHASE, FLUID_ISOBARS));
}

// The stated values: 0.006477 g/cm^3 at 390 K and 0.005546 at 450 K at
// 0.2 MPa, 1.1988 and 1.0921 at 60 MPa.  Every isobar thins with
// temperature and is denser at the higher pressure; at 0.2 MPa and 450 K
// near the ideal gas, p M / (R T) with M = 102.03 g/mol (above it by
// 1.7 %), at 60 MPa a dense fluid near the compressed liquid's 1.36 g/cm^3
// at 30 MPa and 293 K, but lighter.
TEST(OrganicsHydrocarbonsP081_FluidDensity, TheDensities) {
  EXPECT_NEAR(0.006477, valueAt(fluid(0), P::DENSITY, 390), 5e-7);
  EXPECT_NEAR(0.005546, valueAt(fluid(0), P::DENSITY, 450), 5e-7);
  EXPECT_NEAR(1.1988, valueAt(fluid(37), P::DENSITY, 390), 5e-5);
  EXPECT_NEAR(1.0921, valueAt(fluid(37), P::DENSITY, 450), 5e-5);
  for (int o = 0; o < FLUID_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = fluid(o);
    EXPECT_GT(valueAt(d, P::DENSITY, 450), 0);
    EXPECT_LT(valueAt(d, P::DENSITY, 450), valueAt(d, P::DENSITY, 390));
    if (o > 0) {
      for (double T : {390.0, 420.0, 450.0}) EXPECT_GT(valueAt(d, P::DENSITY, T), valueAt(fluid(o - 1), P::DENSITY, T)) << T;
    }
  }
  const double ideal = 0.2e6 * 102.03 / (8.314462618 * 450) * 1e-6;
  EXPECT_NEAR(1.017, valueAt(fluid(0), P::DENSITY, 450) / ideal, 0.003);
  EXPECT_LT(valueAt(fluid(37), P::DENSITY, 390), valueAt(liquid(P::DENSITY, LIQUID_ISOBARS_COUNT - 1), P::DENSITY, 293));
}

}  // namespace
