// The silks (zDefineOrganicsHydrocarbonsP095): the silkworm silk's axial
// diffusivity, the spider silk's radial conductivities and diffusivities
// of three species' fibers, its specific heat from joules, the drag-line
// densities and the scaffold-fiber diffusivity, and the drag lines' true
// stress-true strain curves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/OrganicsHydrocarbonsP095_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p095;

constexpr const char* NEPHILA = "Nephila clavipes";
constexpr const char* LATRODECTUS = "Latrodectus hesperus";
const std::string METHOD = "measured with the transient electrothermal technique, measured in the radial direction";

// The silkworm silk's one curve: Bombyx mori along the fiber, 6.0175e-3
// cm^2/s at 48 K falling to 3.1978e-3 at 310 K; the report's citation.
TEST(OrganicsHydrocarbonsP095_Silks, TheSilkwormSilk) {
  const BlockOfData& d = expectSet(
      SILKWORM, {P::THERMAL_DIFFUSIVITY, 0, 0, "Bombyx mori", "axial direction",
                 "measured with the transient electrothermal technique, measured in the axial direction",
                 str(run().at(SPIDER, P::THERMAL_CONDUCTIVITY, 0, 0).getReference()), "948"});
  expectBreakpointValues(d, P::THERMAL_DIFFUSIVITY, {48, 310}, {6.0175e-3, 3.1978e-3}, 1e-4);
  for (double T = 52; T <= 310; T += 4)
    EXPECT_LT(valueAt(d, P::THERMAL_DIFFUSIVITY, T), valueAt(d, P::THERMAL_DIFFUSIVITY, T - 4)) << T;
}

// The eight radial single values: the label names the fiber, the note its
// diameters and species and then the method and the pulled fibers, all
// with the report's citation; orientation 1 of the Nephila diffusivity is
// written before orientation 0 and both stand.
TEST(OrganicsHydrocarbonsP095_Silks, TheRadialSingleValues) {
  const struct {
    int property, phase, orientation;
    const char *species, *label, *diameters;
    double value;
  } ROWS[] = {
      {P::THERMAL_CONDUCTIVITY, 0, 0, NEPHILA, "4.6 micron diameter, radial direction, manually pulled fibers",
       "4.61 to 4.66", 0.0037},
      {P::THERMAL_CONDUCTIVITY, 1, 0, LATRODECTUS, "0.5 micron diameter, radial direction, manually pulled fibers",
       "0.5 to 0.54", 0.0255},
      {P::THERMAL_CONDUCTIVITY, 1, 1, LATRODECTUS, "1.5 micron diameter, radial direction, manually pulled fibers",
       "1.55 to 1.58", 0.009},
      {P::THERMAL_CONDUCTIVITY, 1, 2, LATRODECTUS, "2.3 micron diameter, radial direction, manually pulled fibers",
       "2.22 to 2.4", 0.0098},
      {P::THERMAL_DIFFUSIVITY, 0, 1, NEPHILA, "manually pulled fibers, 4.6 micron diameter, radial direction",
       "4.61 to 4.66", 0.00276},
      {P::THERMAL_DIFFUSIVITY, 1, 0, LATRODECTUS, "manually pulled fibers, 0.5 micron diameter, radial direction",
       "0.5 to 0.54", 0.0148},
      {P::THERMAL_DIFFUSIVITY, 1, 1, LATRODECTUS, "manually pulled fibers, 1.5 micron diameter, radial direction",
       "1.55 to 1.58", 0.0053},
      {P::THERMAL_DIFFUSIVITY, 1, 2, LATRODECTUS, "manually pulled fibers, 2.3 micron diameter, radial direction",
       "2.22 to 2.4", 0.0057},
  };
  const std::string REPORT = str(run().at(SILKWORM, P::THERMAL_DIFFUSIVITY, 0, 0).getReference());
  for (const auto& r : ROWS) {
    const std::string note = std::string("fiber diameters of ") + r.diameters + " microns, " + r.species +
                             " spider silk, " + METHOD + ", manually pulled fibers";
    const BlockOfData& d = expectSet(
        SPIDER, {r.property, r.phase, r.orientation, r.species, r.label, singleNote(note), REPORT, "948"});
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.value, valueAt(d, r.property, 293.15));
  }
  EXPECT_FALSE(run().at(SPIDER, P::THERMAL_DIFFUSIVITY, 0, 0).isSinglePointData());
}

// The specific heat 0.96 J/(g-K) in calories, and the drag-line densities
// of the 2001 proceedings; the Nephila scaffold fiber's diffusivity,
// continuous at 123 K and 175 K and falling as it warms.
TEST(OrganicsHydrocarbonsP095_Silks, TheSpecificHeatDensitiesAndScaffoldFiber) {
  const std::string REPORT = str(run().at(SILKWORM, P::THERMAL_DIFFUSIVITY, 0, 0).getReference());
  const std::string PROCEEDINGS = str(run().at(SPIDER, P::DENSITY, 0, 0).getReference());
  const BlockOfData& cp = expectSet(
      SPIDER, {P::SPECIFIC_HEAT, 0, 0, NEPHILA, "manually pulled fibers",
               singleNote("manually pulled fibers, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_TD_DENSITY)),
               REPORT, "948"});
  EXPECT_NEAR(0.96 * ConstantsForSinglePointData::JOULES_TO_CALS, valueAt(cp, P::SPECIFIC_HEAT, 293.15), 1e-8);
  EXPECT_NEAR(0.2294455066921606, valueAt(cp, P::SPECIFIC_HEAT, 293.15), 1e-8);
  const BlockOfData& n = expectSet(SPIDER, {P::DENSITY, 0, 0, NEPHILA, "drag line",
                                            singleNote("Nephila clavipes spider drag line silk"), PROCEEDINGS, "948"});
  const BlockOfData& a = expectSet(SPIDER, {P::DENSITY, 1, 0, "Argiope aurentia", "drag line",
                                            singleNote("Argiope aurentia spider drag line"), PROCEEDINGS, "948"});
  EXPECT_DOUBLE_EQ(1.4, valueAt(n, P::DENSITY, 293.15));
  EXPECT_DOUBLE_EQ(1.25, valueAt(a, P::DENSITY, 293.15));
  EXPECT_NE(REPORT, PROCEEDINGS);
  const BlockOfData& s = expectSet(
      SPIDER, {P::THERMAL_DIFFUSIVITY, 0, 0, NEPHILA, "scaffold fiber", "Nephila clavipes spider scaffold fiber, " + METHOD,
               REPORT, "948"});
  expectBreakpointValues(s, P::THERMAL_DIFFUSIVITY, {60, 123, 175, 293}, {9.3506e-3, 8.3472e-3, 7.6525e-3, 5.9840e-3},
                         1e-4);
  for (double T = 65; T <= 293; T += 5)
    EXPECT_LT(valueAt(s, P::THERMAL_DIFFUSIVITY, T), valueAt(s, P::THERMAL_DIFFUSIVITY, T - 5)) << T;
}

// The drag lines' true stress-true strain curves: tested at 20 C (293.15
// K), from strain 0, rising; Nephila at 0.0167/s from 213.12 MPa to 980.79
// MPa at 0.14, Argiope at no reported rate (1e10, the label saying so)
// from 293.28 MPa to 3072.7 MPa at 0.32.
TEST(OrganicsHydrocarbonsP095_Silks, TheDragLineStressStrainCurves) {
  const std::string PROCEEDINGS = str(run().at(SPIDER, P::DENSITY, 0, 0).getReference());
  const std::string CONVERTED = str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  const struct {
    SetRow row;
    double rate, strain, low, high;
  } CURVES[] = {
      {{P::TRUE_STRESS_TRUE_STRAIN, 0, 0, "Nephila clavipes drag line", "tested at $$20C$$, 0.0167/s",
        "Nephila clavipes spider drag line silk, 4.2 microns diameter, elastic modulus reported as SS(12.7 GPa)SS "
        "(longitudinal), SS(0.58 GPa)SS (transverse), " +
            CONVERTED,
        PROCEEDINGS, "948"},
       0.0167, 0.14, 213.12, 980.79},
      {{P::TRUE_STRESS_TRUE_STRAIN, 1, 0, "Argiope aurentia drag line",
        "tested at $$20C$$, " + str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR),
        "Argiope aurentia spider drag line, 3.57 microns diameter, elastic modulus reported as SS(34 GPa)SS "
        "(longitudinal), " +
            CONVERTED,
        PROCEEDINGS, "948"},
       1e10, 0.32, 293.28, 3072.7},
  };
  for (const auto& c : CURVES) {
    const BlockOfData& d = expectSet(SPIDER, c.row);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(c.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectBreakpointValues(d, P::TRUE_STRESS_TRUE_STRAIN, {0, c.strain}, {c.low, c.high}, 1e-4);
    for (double e = 0.01; e <= c.strain; e += 0.01)
      EXPECT_GT(valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, e), valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, e - 0.01)) << e;
  }
}

// The two citations written in the class: every set of the report carries
// one text, every set of the proceedings another.
TEST(OrganicsHydrocarbonsP095_Silks, OneTextPerCitation) {
  std::set<std::string> refs;
  DataTest::forEachDataSet(run().byId(SPIDER), [&](int, int, int, const BlockOfData& d) {
    refs.insert(str(d.getReference()));
  });
  refs.insert(str(run().at(SILKWORM, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()));
  EXPECT_EQ(2u, refs.size());
  for (const std::string& r : refs) EXPECT_NE(std::string::npos, r.find("TT(")) << r;
}

}  // namespace
