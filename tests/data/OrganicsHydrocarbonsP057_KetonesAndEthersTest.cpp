// The ketones and ethers (zDefineOrganicsHydrocarbonsP057): the records in
// append order, each ketone's identity, room-temperature density,
// conductivity and surface tension; acetone's phases, expansion, specific
// heats, diffusivity and joined sources; the shared sets of
// 2,6-dimethylcyclohexanone; the vapour pressures at the boiling points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP056_Support.h"
#include "model/NoteAndReference.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p057::cameo;
using OrganicsHydrocarbonsTest::p057::run;

constexpr long ACETONE = 2129, DIMETHYLCYCLOHEXANONE = 17813, OCTANONE = 17262;

TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, TheKetonesInAppendOrder) {
  struct Row {
    int position;
    Identity id;
    const char* family;
    double density;   // 0: a curve or none
    std::string densityRef;
    const char* version;
  };
  const Row ROWS[] = {
      {0, {17743, "CC(C5H8O2)CC (acetylacetone)", "123-54-6", "204-634-0", "2,4-Pentanedione Hacac", 5, 8, 2, 250, 413, 100.117, 3}, "C H O", 0.975, "en.wikipedia.org/wiki/Acetylacetone", "990"},
      {1, {ACETONE, "CC(C3H6O)CC (acetone)", "67-64-1", "200-662-2", "(CH3)2CO Propan-2-one 2-Propanone Dimethyl ketone Dimethyl carbonyl Ketone propane", 3, 6, 1, 178.5, 329.3, 58.08, 15}, "C H O", 0, "", ""},
      {2, {18172, "CC(C4H6O)CC (cyclobutanone)", "1191-95-3", "214-745-6", "", 4, 6, 1, 222, 373, 70.09, 2}, "C H O", 0.95, "en.wikipedia.org/wiki/Cyclobutanone", "990"},
      {3, {17748, "CC(C5H10O)CC (3-pentanone)", "96-22-0", "202-490-3", "DEK diethyl ketone dimethyl acetone", 5, 10, 1, 231, 375, 86.13, 3}, "C H O", 0.816, cameo(563), "990"},
      {4, {17585, "CC(C6H10O)CC (cyclohexanone)", "108-94-1", "203-631-1", "alcohol", 6, 10, 1, 257, 429, 98.14, 4}, "C H O", 0.945, cameo(3044), "988"},
      {5, {DIMETHYLCYCLOHEXANONE, "CC(C8H14O)CC (2,6-dimethylcyclohexanone)", "2816-57-1", "220-570-6", "", 8, 14, 1, 0, 447, 126.198, 5}, "C H O", 0, "", ""},
      {6, {17664, "CC(C7H14O)CC (3-heptanone)", "106-35-4", "203-388-1", "BEK EBK butyl ethyl ketone ethyl butyl ketone", 7, 14, 1, 234, 420, 114.187, 3}, "H C O", 0.82, cameo(24046), "988"},
      {7, {17665, "CC(C7H14O)CC (4-heptanone)", "123-19-3", "204-608-9", "butyrone propyl ketone DPK GBL", 7, 14, 1, 240, 417, 114.187, 3}, "H C O", 0.82, cameo(3317), "988"},
      {8, {OCTANONE, "CC(C8H16O)CC (2-octanone)", "111-13-7", "203-837-1", "alkanones CH3C(O)C6H13 n-Hexyl methyl ketone", 8, 16, 1, 257, 445.5, 128.21, 2}, "C H O", 0.82, "en.wikipedia.org/wiki/2-Octanone", "982"},
  };
  EXPECT_EQ(run().start() + p057::RECORDS, run().end());
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.id.name);
    p050::expectIdentityIn(run().record(r.position), r.id, r.family);
    if (r.density == 0) continue;
    const BlockOfData& rho = run().at(r.id.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(r.densityRef, str(rho.getReference()));
    EXPECT_EQ(r.version, str(rho.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(508.2, 4.7)), str(run().record(1).getMaterialNote()));
  EXPECT_EQ("", str(run().record(0).getMaterialNote()));
  EXPECT_EQ(0, run().record(5).getTmp());
}

// The handbook's conductivities and the 1972 surface tensions of the small
// ketones with their notes; 2-octanone's conductivity on the 0.1 MPa isobar
// only.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, ConductivitiesAndSurfaceTensions) {
  const std::string handbook = str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021);
  const std::string tension = str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972);
  struct Row {
    long uid;
    std::string kNote, stNote;
  };
  const std::string bubble = str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD);
  const Row ROWS[] = {
      {17743, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), ""},
      {17748, "", ""},
      {17585, "", str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD)},
      {17664, "", bubble},
      {17665, "", ""},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& k = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    EXPECT_EQ(handbook, str(k.getReference()));
    EXPECT_EQ(r.kNote, str(k.getNote()));
    const BlockOfData& st = run().at(r.uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ(tension, str(st.getReference()));
    EXPECT_EQ(r.stNote, str(st.getNote()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(bubble, str(run().at(ACETONE, P::SURFACE_TENSION, LIQUID_PHASE).getNote()));
  EXPECT_EQ(nullptr, run().find(OCTANONE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE));
  const BlockOfData& k = run().at(OCTANONE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0);
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(OCTANONE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0));
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) + ", " +
                str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991_BASE_NOTE),
            str(k.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991), str(k.getReference()));
  expectBreakpoints(k, {293, 348.16});
}

// Acetone: the liquid and saturated-vapour densities at phases 1 and 3 (no
// 2), the liquid's expansion, the three specific heats, the
// diffusivity of the record's own sets, the solid's step near 126 K and the
// joined and default-version sources.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, Acetone) {
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ACETONE, P::DENSITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ACETONE, P::DENSITY, 3));
  EXPECT_EQ(nullptr, run().find(ACETONE, P::DENSITY, 2));
  expectExpansion(run().at(ACETONE, P::DENSITY, 1), run().at(ACETONE, P::DL_L, 1), run().at(ACETONE, P::CTE, 1),
                  run().at(ACETONE, P::MTE, 1), 1e-5, 1e-3, 1e-7);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VAPOR_PRESSURE}) {
    const BlockOfData& d = run().at(ACETONE, p, p == P::VAPOR_PRESSURE ? 2 : 1);
    EXPECT_EQ(cameo(8), str(d.getReference())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ACETONE, P::VAPOR_PRESSURE, 2));
  EXPECT_EQ(nullptr, run().find(ACETONE, P::VAPOR_PRESSURE, 1));
  // The 1985 solid pair divides by 58.0798 g/mol, the liquid and the ideal
  // gas by the record's 58.08.
  expectSpecificHeatOf(run().at(ACETONE, P::HEAT_CAPACITY, 0), run().at(ACETONE, P::SPECIFIC_HEAT, 0), 58.0798, 1e-8);
  for (int phase : {1, 2})
    expectSpecificHeatOf(run().at(ACETONE, P::HEAT_CAPACITY, phase), run().at(ACETONE, P::SPECIFIC_HEAT, phase), 58.08, 1e-8);
  expectDiffusivityOf(run().at(ACETONE, P::THERMAL_DIFFUSIVITY, 1), run().at(ACETONE, P::THERMAL_CONDUCTIVITY, 1),
                      run().at(ACETONE, P::DENSITY, 1), run().at(ACETONE, P::SPECIFIC_HEAT, 1), 2e-3);
  const BlockOfData& k = run().at(ACETONE, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(cameo(8) + str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021),
            str(k.getReference()));
  const std::string later = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988";
  EXPECT_EQ(later, str(k.getAddEditHistoryVersionStr()));
  EXPECT_EQ(later, str(run().at(ACETONE, P::THERMAL_DIFFUSIVITY, 1).getAddEditHistoryVersionStr()));
  const BlockOfData& solid = run().at(ACETONE, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$126K$$", str(solid.getNote()));
  EXPECT_EQ(str(solid.getNote()), str(run().at(ACETONE, P::SPECIFIC_HEAT, 0).getNote()));
  EXPECT_GT(std::fabs(valueAt(solid, P::HEAT_CAPACITY, 126 - 1e-7) - valueAt(solid, P::HEAT_CAPACITY, 126 + 1e-7)), 0.01);
  // Where the solid ends the liquid begins; the saturated vapour's two
  // segments meet, as do the ideal gas's.
  EXPECT_DOUBLE_EQ(solid.getTemperature(3), run().at(ACETONE, P::HEAT_CAPACITY, 1).getTemperature(0));
  const BlockOfData& vapour = run().at(ACETONE, P::DENSITY, 3);
  EXPECT_NEAR(valueAt(vapour, P::DENSITY, 305 - 1e-7), valueAt(vapour, P::DENSITY, 305 + 1e-7), 1e-9);
  const BlockOfData& gas = run().at(ACETONE, P::HEAT_CAPACITY, 2);
  EXPECT_NEAR(valueAt(gas, P::HEAT_CAPACITY, 500 - 1e-7), valueAt(gas, P::HEAT_CAPACITY, 500 + 1e-7), 1e-6);
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE), str(gas.getNote()));
}

// 2,6-Dimethylcyclohexanone's density, expansion and viscosity are the
// texts and ranges the mixture data use for the pure component: one place.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, DimethylcyclohexanoneSharesTheMixtureSets) {
  struct Shared {
    int property;
    TextConstant eqn;
    double T0, T1;
  };
  const Shared SHARED[] = {
      {P::DENSITY, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {P::DL_L, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DL_L_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {P::CTE, CommonData::DIMETHYLCYCLOHEXANONE_2_6_CTE_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {P::MTE, CommonData::DIMETHYLCYCLOHEXANONE_2_6_MTE_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {P::VISCOSITY, CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_T1},
  };
  for (const Shared& s : SHARED) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = run().at(DIMETHYLCYCLOHEXANONE, s.property, LIQUID_PHASE);
    EXPECT_EQ(str(s.eqn), str(d.getEquation(0)));
    expectBreakpoints(d, {s.T0, s.T1});
    EXPECT_EQ(str(References::ETHYLHEXANOL_MIXTURES_SN_2020), str(d.getReference()));
  }
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(DIMETHYLCYCLOHEXANONE, P::VISCOSITY, 1).getEquationType());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(run().at(DIMETHYLCYCLOHEXANONE, P::VISCOSITY, 1).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(run().at(DIMETHYLCYCLOHEXANONE, P::MTE, 1).getNote()));
  EXPECT_DOUBLE_EQ(293, run().at(DIMETHYLCYCLOHEXANONE, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, run().at(DIMETHYLCYCLOHEXANONE, P::CTE, 1).getRefTemperatureK());
}

// One atmosphere at the boiling point where a curve reaches it; the
// 1993 review's curves of cyclobutanone and cyclohexanone.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, VapourPressures) {
  EXPECT_NEAR(760, valueAt(run().at(ACETONE, P::VAPOR_PRESSURE, 2), P::VAPOR_PRESSURE, 329.3), 10);
  EXPECT_NEAR(760, valueAt(run().at(17585, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 428.8), 5);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(17585, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(run().at(17585, P::VAPOR_PRESSURE, 1).getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(18172, P::VAPOR_PRESSURE, 1));
  for (long uid : {18172L, 17585L}) {
    const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, 1);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(ReferencesThermo::NITROGEN_COMPOUNDS_II_PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
  }
  EXPECT_EQ("saturated vapor pressure", str(run().at(ACETONE, P::VAPOR_PRESSURE, 2).getNote()));
}

}  // namespace
