// 3-Ethylpentane's other liquid sets (zDefineOrganicsHydrocarbonsP039):
// the thermal conductivity, surface tension and vapour pressure at the
// level of the phase, and the refractive-index block of the 1950
// measurements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP039_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p039;

// The three phase-level sets: slot, phase name (the vapour pressure's the
// saturated liquid, the record's only one), note (the vapour pressure's
// empty), reference, fit, reference temperature 0, version and range (the
// conductivity's above the boiling point, the surface tension's to
// 353.16 K).
TEST(OrganicsHydrocarbonsP039_LiquidProperties, ThePhaseLevelSets) {
  const struct {
    int property;
    std::string phase, note, ref;
    EquationTypeEnums::EquationFitTypes fit;
    std::string version;
    std::vector<double> x;
  } SETS[] = {
      {P::THERMAL_CONDUCTIVITY, str(PhaseOrientationNames::LIQUID_PHASE),
       str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
       EquationTypeEnums::POLYNOMINAL, "988", {248, 373.16}},
      {P::SURFACE_TENSION, str(PhaseOrientationNames::LIQUID_PHASE),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972_MAX_BUBBLE_PRESS_METHOD),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972), EquationTypeEnums::POLYNOMINAL, "990", {253, 353.16}},
      {P::VAPOR_PRESSURE, str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), "",
       str(ReferencesGovernment::JRNBS_V43_1949), EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, "992", {294, 368}},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = set(s.property);
    EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(s.property) + "|1|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.phase, run().phaseLabel(UID, s.property, LIQUID_PHASE));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    EXPECT_EQ(nullptr, run().find(UID, s.property, LIQUID_PHASE, 0));
  }
  EXPECT_GT(set(P::THERMAL_CONDUCTIVITY).getTemperature(1), run().record(1).getTbp());
}

// Worked values: the conductivity about 1.143e-3 W/(cm-K) and the surface
// tension about 0.0205 N/m at 293 K, both falling with temperature; the
// vapour pressure stored as its logarithm, about 760 mm Hg at the record's
// boiling point (not its ln, 6.63) and 47.4 mm Hg at 294 K, rising.
TEST(OrganicsHydrocarbonsP039_LiquidProperties, WorkedValues) {
  EXPECT_NEAR(1.143e-3, valueAt(set(P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, 293), 5e-7);
  EXPECT_NEAR(0.0205, valueAt(set(P::SURFACE_TENSION), P::SURFACE_TENSION, 293), 5e-5);
  const BlockOfData& vp = set(P::VAPOR_PRESSURE);
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, run().record(1).getTbp()), 0.5);
  EXPECT_NEAR(47.4, valueAt(vp, P::VAPOR_PRESSURE, 294), 0.05);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SURFACE_TENSION, P::VAPOR_PRESSURE}) {
    const BlockOfData& d = set(p);
    const double sign = p == P::VAPOR_PRESSURE ? 1 : -1;
    EXPECT_GT(sign * (valueAt(d, p, d.getTemperature(1)) - valueAt(d, p, d.getTemperature(0))), 0) << p;
  }
}

// The ten refractive-index sets, measured in air; at each line and test
// temperature the two families agree within 4e-6.  At 589.26 nm: 1.39339
// at 20 C, 1.39084 at 25 C and 1.38829 at 30 C.
TEST(OrganicsHydrocarbonsP039_LiquidProperties, TheRefractiveIndexBlock) {
  Cycloalkanes::expectIndexBlock(run(), UID, 4e-6);
  const BlockOfData& nD = run().at(UID, P::REFRACTIVE_INDEX_VS_T, Cycloalkanes::IN_AIR, 2);
  EXPECT_NEAR(1.39339, valueAt(nD, P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-6);
  EXPECT_NEAR(1.39084, valueAt(nD, P::REFRACTIVE_INDEX_VS_T, 298.15), 5e-6);
  EXPECT_NEAR(1.38829, valueAt(nD, P::REFRACTIVE_INDEX_VS_T, 303.15), 5e-6);
  EXPECT_EQ(std::to_string(UID) + "|46|0|6",
            str(run().at(UID, P::REFRACTIVE_INDEX_VS_T, Cycloalkanes::IN_AIR, 6).getDatasetUniqueIdentifierStr()));
}

}  // namespace
