// Ethane (zDefineOrganicsHydrocarbonsP001): the record's identity and its
// phase-level density family, each set at its state slot under its label,
// note, reference, reference temperature, equation type, breakpoints and
// version code, and the expansion the saturated liquid's density gives.
#include <gtest/gtest.h>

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

constexpr long ETHANE = 2105;
const Fluids& run() { return classRun(1, 50, 1); }
const BlockOfData& set(int property, int slot) { return run().at(ETHANE, property, slot); }

TEST(OrganicsHydrocarbonsP001_Ethane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectFluidIdentity(run().record(0), {ETHANE, "CC(C2H6)CC (ethane)", CASNumbers::ETHANE, ECNumbers::ETHANE, 2, 6,
                                        305.5, 4.879, 89.89, 0.0011, 89.9, 184.5, 30.07});
  EXPECT_EQ(6, countSets(run().record(0)).curves);
  EXPECT_EQ(0, countSets(run().record(0)).singles);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(p == P::DENSITY ? 3 : 1, countSets(run().record(0), p).curves) << p;
  }
}

struct StateSet {
  int property, slot;
  FXString label;
  double refT;
  int type;
  std::string version;
  std::vector<double> x;
};

// The six phase-level sets of the density family; the saturated vapour a
// fit of the logarithm, the ideal gas a / T.
TEST(OrganicsHydrocarbonsP001_Ethane, StateSetsAtTheirSlotsLabelsAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const std::vector<double> liquid = {90.35, 220, 290, 305.34};
  const StateSet STATES[] = {
      {P::DENSITY, GAS, PhaseOrientationNames::IDEAL_GAS, 0, 2, v948 + " 992", {185, 1000}},
      {P::DENSITY,
       SATURATED_VAPOR,
       PhaseOrientationNames::SATURATED_VAPOR_PHASE,
       0,
       8,
       "990 992",
       {100, 180, 260, 300}},
      {P::DENSITY, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 0, "982 992", liquid},
      {P::DL_L, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 293, 0, "982 992", liquid},
      {P::CTE, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 0, "982 992", liquid},
      {P::MTE,
       SATURATED_LIQUID,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       293,
       0,
       "982 992",
       {100, 230, 280, 304}},
  };
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " slot " << s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ETHANE, s.property, s.slot));
    const BlockOfData& d = set(s.property, s.slot);
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.type, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
    const FXString ref = s.slot == GAS ? ConstantsForData::IDEAL_GAS_LAW_DENSITY
                                       : ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987;
    EXPECT_EQ(str(ref), str(d.getReference()));
  }
}

// Both saturated states say "up to" one pressure; the liquid's expansion
// sets add the derivation to that text, the gas is the dry gas.
TEST(OrganicsHydrocarbonsP001_Ethane, NotesOfTheStates) {
  const std::string liquid = str(set(P::DENSITY, SATURATED_LIQUID).getNote());
  EXPECT_EQ(liquid, str(set(P::DENSITY, SATURATED_VAPOR).getNote()));
  EXPECT_NE(std::string::npos, liquid.find("SS(4.35 MPa)SS"));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(liquid + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(set(p, SATURATED_LIQUID).getNote()))
        << p;
  }
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(P::DENSITY, GAS).getNote()));
}

// The ideal gas is 0.3702426 / T g/cm^3; the saturated vapour's logarithm
// fit gives the density itself; dL/L is zero at 293 K inside its range.
TEST(OrganicsHydrocarbonsP001_Ethane, IdealGasVapourAndTheReferenceTemperature) {
  EXPECT_NEAR(1.35546e-3, valueAt(set(P::DENSITY, GAS), P::DENSITY, 273.15), 1e-8);
  EXPECT_NEAR(2.0013e-3, valueAt(set(P::DENSITY, GAS), P::DENSITY, 185), 1e-7);
  const BlockOfData& vapour = set(P::DENSITY, SATURATED_VAPOR);
  for (double T : {100.0, 180.0, 260.0, 300.0}) {
    EXPECT_GT(valueAt(vapour, P::DENSITY, T), 0) << T;
    EXPECT_LT(valueAt(vapour, P::DENSITY, T), 0.3) << T;
  }
  // The saturated liquid thins as it warms, the vapour grows denser.
  double liquid = valueAt(set(P::DENSITY, SATURATED_LIQUID), P::DENSITY, 90.35), gas = valueAt(vapour, P::DENSITY, 100);
  for (double T = 105; T <= 300; T += 5) {
    EXPECT_LT(valueAt(set(P::DENSITY, SATURATED_LIQUID), P::DENSITY, T), liquid) << T;
    EXPECT_GT(valueAt(vapour, P::DENSITY, T), gas) << T;
    liquid = valueAt(set(P::DENSITY, SATURATED_LIQUID), P::DENSITY, T);
    gas = valueAt(vapour, P::DENSITY, T);
  }
  EXPECT_NEAR(0, valueAt(set(P::DL_L, SATURATED_LIQUID), P::DL_L, 293), 1e-6);
  EXPECT_LT(valueAt(set(P::DL_L, SATURATED_LIQUID), P::DL_L, 200), 0);
}

// The saturated liquid's dL/L, CTE and MTE follow its density up to 10 K
// short of the critical point, each within 5 %.
TEST(OrganicsHydrocarbonsP001_Ethane, ExpansionOfTheSaturatedLiquidDensity) {
  expectExpansionOfDensity(set(P::DENSITY, SATURATED_LIQUID), set(P::DL_L, SATURATED_LIQUID),
                           set(P::CTE, SATURATED_LIQUID), set(P::MTE, SATURATED_LIQUID), {120, 184.5, 250, 280}, 0.05);
}

}  // namespace
