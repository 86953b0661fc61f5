// Methane (zDefineOrganicsHydrocarbonsP000): the record's identity and its
// phase-level density family, each set at its state slot under its label,
// note, reference, reference temperature, breakpoints and version code, the
// saturated liquid's notes built on one pressure-range text, and the
// expansion calculated from the saturated-liquid density.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids& run() { return classRun(0, 40, 1); }
const BlockOfData& set(int property, int slot) { return run().at(METHANE, property, slot); }

TEST(OrganicsHydrocarbonsP000_Methane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectFluidIdentity(run().record(0), {METHANE, "CC(CH4)CC (methane)", CASNumbers::METHANE, ECNumbers::METHANE, 1, 4,
                                        190.7, 4.64, 90.68, 11.7, 90.7, 111.7, 16.04});
  // The boiling point lies 0.07 K above the saturation temperature of one
  // atmosphere the isobars name (111.63 K).
  EXPECT_NEAR(0.07, run().record(0).getTbp() - 111.63, 1e-9);
  const std::map<int, int> perProperty = {{P::DENSITY, 3}, {P::DL_L, 1}, {P::CTE, 1}, {P::MTE, 1}};
  EXPECT_EQ(6, countSets(run().record(0)).curves);
  EXPECT_EQ(0, countSets(run().record(0)).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(run().record(0), p).curves) << p;
  }
}

struct StateSet {
  int property, slot;
  FXString label;
  double refT;
  std::string version;
  std::vector<double> x;
};

// The six phase-level sets of the density family, as the record writes them.
const std::string V948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
const StateSet STATES[] = {
    {P::DENSITY, SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, "990 992", {90.68, 134, 170, 178}},
    {P::DENSITY,
     SATURATED_LIQUID,
     PhaseOrientationNames::SATURATED_LIQUID_PHASE,
     0,
     V948 + " 990 992",
     {90.68, 158, 182.3, 190.53}},
    {P::DL_L,
     SATURATED_LIQUID,
     PhaseOrientationNames::SATURATED_LIQUID_PHASE,
     91,
     V948 + " 990 992",
     {90.68, 160, 188, 190.53}},
    {P::CTE, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, "992", {90.68, 186, 190.53}},
    {P::MTE,
     SATURATED_LIQUID,
     PhaseOrientationNames::SATURATED_LIQUID_PHASE,
     91,
     V948 + " 990 992",
     {90.68, 94, 104, 144, 190.53}},
    {P::DENSITY, GAS, PhaseOrientationNames::IDEAL_GAS, 0, V948, {192, 1000}},
};

TEST(OrganicsHydrocarbonsP000_Methane, StateSetsAtTheirSlotsLabelsAndVersions) {
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " slot " << s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(METHANE, s.property, s.slot));
    const BlockOfData& d = set(s.property, s.slot);
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.slot == GAS ? 2 : 0, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
    const FXString ref = s.slot == GAS ? ConstantsForData::IDEAL_GAS_LAW_DENSITY
                                       : ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987;
    EXPECT_EQ(str(ref), str(d.getReference()));
  }
}

// The saturated states name their pressure range; the liquid's expansion
// sets add the derivation to the density's text, the gas is the dry gas.
TEST(OrganicsHydrocarbonsP000_Methane, NotesOfTheStates) {
  const std::string liquid = str(set(P::DENSITY, SATURATED_LIQUID).getNote());
  const std::string vapour = str(set(P::DENSITY, SATURATED_VAPOR).getNote());
  EXPECT_NE(std::string::npos, liquid.find("SS(4.6 MPa)SS"));
  EXPECT_NE(std::string::npos, vapour.find("SS(4.25 MPa)SS"));
  EXPECT_EQ(liquid.substr(0, liquid.find(" to ")), vapour.substr(0, vapour.find(" to ")));
  for (int p : {P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(liquid + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(set(p, SATURATED_LIQUID).getNote()))
        << p;
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(P::DENSITY, GAS).getNote()));
}

// The ideal gas is 0.196 / T g/cm^3; the saturated-liquid dL/L is zero at
// 91 K and negative below it, down to the triple point at 90.68 K.
TEST(OrganicsHydrocarbonsP000_Methane, IdealGasAndTheReferenceTemperatureOfTheLiquid) {
  for (double T : {192.0, 273.15, 1000.0}) EXPECT_NEAR(0.196 / T, valueAt(set(P::DENSITY, GAS), P::DENSITY, T), 1e-12);
  EXPECT_NEAR(7.17554e-4, valueAt(set(P::DENSITY, GAS), P::DENSITY, 273.15), 1e-9);
  const BlockOfData& dll = set(P::DL_L, SATURATED_LIQUID);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 91), 1e-9);
  EXPECT_LT(valueAt(dll, P::DL_L, 90.68), 0);
  EXPECT_NEAR(dLLFromDensity(set(P::DENSITY, SATURATED_LIQUID), 91, 90.68), valueAt(dll, P::DL_L, 90.68), 3e-5);
}

// The saturated liquid's dL/L, CTE and MTE follow its density up to 10 K
// short of the critical point, each within 5 %.
TEST(OrganicsHydrocarbonsP000_Methane, ExpansionOfTheSaturatedLiquidDensity) {
  expectExpansionOfDensity(set(P::DENSITY, SATURATED_LIQUID), set(P::DL_L, SATURATED_LIQUID),
                           set(P::CTE, SATURATED_LIQUID), set(P::MTE, SATURATED_LIQUID),
                           {100, 111.67, 130, 150, 165, 180}, 0.05);
}

}  // namespace
