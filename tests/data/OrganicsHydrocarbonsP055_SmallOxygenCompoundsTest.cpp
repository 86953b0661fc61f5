// Ethylene oxide, mesityl oxide, 1,2-diethoxyethane and 6-undecanone
// (zDefineOrganicsHydrocarbonsP055): the separator that opens their group
// and their identities; ethylene oxide's critical-point note, its phase
// slots with two labels on phase 2, the specific heats of its solid,
// liquid and ideal gas, the vapour pressure at the boiling point and the
// saturated vapour's density, and the references that join two works.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP053_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p053;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(55, 40, 36); }

constexpr long ETHYLENE_OXIDE = 2128;
constexpr int SOLID = 0, GAS = 2, SATURATED_VAPOUR = 3;

TEST(OrganicsHydrocarbonsP055_SmallOxygenCompounds, TheEntries) {
  const Row rows[] = {
      {-1, "", "", "", "", 0, 0, 0, 0, 0},
      {2128, "CC(C2H4O)CC (ethylene oxide)", "75-21-8", "200-849-9", "Epoxyethane Oxacyclopropane Oxirane", 0, 160.6,
       283.8, 15, 0},
      {17710, "CC(C6H10O)CC (mesityl oxide)", "141-79-7", "205-502-5", "", 0, 227, 403, 1, 1},
      {17602, "CC(C6H14O2)CC (1,2-diethoxyethane)", "629-14-1", "211-076-1", "ethylene glycol diethyl ether", 0, 199,
       395, 1, 1},
      {17787, "CC(C11H22O)CC (6-undecanone)", "927-49-1", "213-150-9", "", 0, 288, 501, 2, 1},
  };
  const double atoms[][3] = {{0, 0, 0}, {2, 4, 1}, {6, 10, 1}, {6, 14, 2}, {11, 22, 1}};
  for (int i = 0; i < 5; ++i) {
    const Material& m = run().record(9 + i);
    const Row& r = rows[i];
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.uid, m.getUniqueID());
    if (r.uid < 0) {
      EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
      EXPECT_EQ("C H", str(m.getElementFamily()));
      EXPECT_EQ(0, countSets(m).all());
      continue;
    }
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H O", str(m.getElementFamily()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                                {{5, atoms[i][0]}, {0, atoms[i][1]}, {7, atoms[i][2]}}),
              str(m.getComposition()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
  EXPECT_EQ("critical point: $$469.1K$$ and SS(7.19 MPa)SS", str(run().record(10).getMaterialNote()));
  EXPECT_EQ("", str(run().record(11).getMaterialNote()));
  EXPECT_NEAR(0.853, valueAt(run().at(17710, P::DENSITY, LIQUID_PHASE), P::DENSITY, 298.15), 1e-12);
  EXPECT_EQ("988", str(run().at(17602, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getAddEditHistoryVersionStr()));
  // 6-Undecanone's conductivity is noted as carried from 25 C to 20 C, its
  // surface tension by the method of the 1972 work.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C),
            str(run().at(17787, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getNote()));
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD),
            str(run().at(17787, P::SURFACE_TENSION, LIQUID_PHASE).getNote()));
  EXPECT_NEAR(0.83, valueAt(run().at(17787, P::DENSITY, LIQUID_PHASE), P::DENSITY, 298.15), 1e-12);
}

// Phase 2 is the saturated liquid for density, expansion and vapour
// pressure, the gas for viscosity, conductivity and the heat capacities;
// phase 3 the saturated vapour.
TEST(OrganicsHydrocarbonsP055_SmallOxygenCompounds, EthyleneOxidePhaseLabels) {
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string gas = str(PhaseOrientationNames::GAS_PHASE);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VAPOR_PRESSURE})
    EXPECT_EQ(saturated, run().phaseLabel(ETHYLENE_OXIDE, p, GAS)) << p;
  for (int p : {P::VISCOSITY, P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
    EXPECT_EQ(gas, run().phaseLabel(ETHYLENE_OXIDE, p, GAS)) << p;
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE),
            run().phaseLabel(ETHYLENE_OXIDE, P::DENSITY, SATURATED_VAPOUR));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(ETHYLENE_OXIDE, P::HEAT_CAPACITY, SOLID));
  EXPECT_EQ(saturated, str(run().at(ETHYLENE_OXIDE, P::VAPOR_PRESSURE, GAS).getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(ETHYLENE_OXIDE, P::VAPOR_PRESSURE, GAS).getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990",
            str(run().at(ETHYLENE_OXIDE, P::HEAT_CAPACITY, LIQUID_PHASE).getAddEditHistoryVersionStr()));
  EXPECT_DOUBLE_EQ(225, run().at(ETHYLENE_OXIDE, P::DL_L, GAS).getRefTemperatureK());
}

// Specific heat = heat capacity / 44.053, 44.05 and 44.0532 g/mol in the
// solid, liquid and ideal gas; the vapour pressure some 770 mm Hg at the
// boiling point; the saturated vapour some 1.95e-3 g/cm^3 there.
TEST(OrganicsHydrocarbonsP055_SmallOxygenCompounds, EthyleneOxideHeatAndSaturation) {
  const struct {
    int phase;
    double mw;
  } heats[] = {{SOLID, 44.053}, {LIQUID_PHASE, 44.05}, {GAS, 44.0532}};
  for (const auto& h : heats)
    Alcohols::expectSpecificHeatOf(run().at(ETHYLENE_OXIDE, P::HEAT_CAPACITY, h.phase),
                                   run().at(ETHYLENE_OXIDE, P::SPECIFIC_HEAT, h.phase), h.mw, 1e-6);
  expectBreakpoints(run().at(ETHYLENE_OXIDE, P::HEAT_CAPACITY, SOLID), {10, 35, 80, 160.65});
  expectBreakpoints(run().at(ETHYLENE_OXIDE, P::HEAT_CAPACITY, GAS), {200, 1000, 5600});
  EXPECT_NEAR(770, valueAt(run().at(ETHYLENE_OXIDE, P::VAPOR_PRESSURE, GAS), P::VAPOR_PRESSURE, 283.8), 5);
  const BlockOfData& vapour = run().at(ETHYLENE_OXIDE, P::DENSITY, SATURATED_VAPOUR);
  EXPECT_NEAR(1.95e-3, valueAt(vapour, P::DENSITY, 283.8), 5e-5);
  // The ideal gas law at the boiling point, less a few per cent for the
  // second virial coefficient.
  const double ideal = 760 * 133.322 * 44.053 / (8.314462618 * 283.8) / 1e6;
  EXPECT_GT(valueAt(vapour, P::DENSITY, 283.8), ideal);
  EXPECT_LT(valueAt(vapour, P::DENSITY, 283.8), 1.06 * ideal);
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) +
                            "https://cameochemicals.noaa.gov/chemical/694";
  EXPECT_EQ(cameo, str(run().at(ETHYLENE_OXIDE, P::DENSITY, GAS).getReference()));
  EXPECT_EQ(cameo + str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesThermo::OXYGEN_COMPOUNDS_CONDENSED_PHYS_CHEM_REF_DATA_Cp_1985),
            str(run().at(ETHYLENE_OXIDE, P::SPECIFIC_HEAT, LIQUID_PHASE).getReference()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE),
            str(run().at(ETHYLENE_OXIDE, P::HEAT_CAPACITY, GAS).getNote()));
}

}  // namespace
