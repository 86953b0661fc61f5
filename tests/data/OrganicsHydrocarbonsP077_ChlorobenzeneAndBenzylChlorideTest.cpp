// Chlorobenzene, benzyl chloride and 1-chlorooctane of
// zDefineOrganicsHydrocarbonsP077: the sets the mixture data share for the
// pure components, from one place; chlorobenzene's expansion of its
// density and its two citations; the index at the sodium line under the
// liquid's label with the wavelength kept; 1-chlorooctane's small sets.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP077_Support.h"
#include "model/NoteAndReference.h"
#include "notes/CommonData.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p077::run;

constexpr long CHLOROBENZENE = 2123, BENZYL_CHLORIDE = 17810, CHLOROOCTANE = 17580;
constexpr int LIQUID = 1;

std::string twoStudies() {
  return str(References::KJCE_P881_2014) + str(NoteAndReference::getReferenceSeparator()) + str(References::JSC_P2470_2015);
}
std::string limited() { return str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$")); }

TEST(OrganicsHydrocarbonsP077_ChlorobenzeneAndBenzylChloride, TheMixtureDataSetsFromOnePlace) {
  const MixtureText SHARED[] = {
      {CHLOROBENZENE, P::DENSITY, CommonData::CHLOROBENZENE_DENSITY_EQN, CommonData::CHLOROBENZENE_DENSITY_T0, CommonData::CHLOROBENZENE_DENSITY_T1},
      {CHLOROBENZENE, P::DL_L, CommonData::CHLOROBENZENE_DL_L_EQN, CommonData::CHLOROBENZENE_DENSITY_T0, CommonData::CHLOROBENZENE_DENSITY_T1},
      {CHLOROBENZENE, P::CTE, CommonData::CHLOROBENZENE_CTE_EQN, CommonData::CHLOROBENZENE_DENSITY_T0, CommonData::CHLOROBENZENE_DENSITY_T1},
      {CHLOROBENZENE, P::MTE, CommonData::CHLOROBENZENE_MTE_EQN, CommonData::CHLOROBENZENE_DENSITY_T0, CommonData::CHLOROBENZENE_DENSITY_T1},
      {CHLOROBENZENE, P::VISCOSITY, CommonData::CHLOROBENZENE_VISCO_EQN, CommonData::CHLOROBENZENE_VISCO_T0, CommonData::CHLOROBENZENE_VISCO_T1},
      {CHLOROBENZENE, P::SURFACE_TENSION, CommonData::CHLOROBENZENE_ST_EQN, CommonData::CHLOROBENZENE_ST_T0, CommonData::CHLOROBENZENE_ST_T1},
      {BENZYL_CHLORIDE, P::VISCOSITY, CommonData::BENZYL_CHLORIDE_VISCO_EQN, CommonData::BENZYL_CHLORIDE_VISCO_T0, CommonData::BENZYL_CHLORIDE_VISCO_T1},
      {BENZYL_CHLORIDE, P::SURFACE_TENSION, CommonData::BENZYL_CHLORIDE_ST_EQN, CommonData::BENZYL_CHLORIDE_ST_T0, CommonData::BENZYL_CHLORIDE_ST_T1},
  };
  for (const MixtureText& s : SHARED) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.property);
    expectMixtureText(run(), s, LIQUID);
    const BlockOfData& d = run().at(s.uid, s.property, LIQUID);
    EXPECT_EQ(s.property == P::VISCOSITY ? 9 : 0, d.getEquationType());
  }
  // Chlorobenzene's mixture sets cite both studies, the density and
  // viscosity with the instrument and the three measured temperatures.
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
    EXPECT_EQ(twoStudies(), str(run().at(CHLOROBENZENE, p, LIQUID).getReference())) << p;
    EXPECT_EQ("988", str(run().at(CHLOROBENZENE, p, LIQUID).getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_EQ(str(References::KJCE_P881_2014_NOTE_DENSITY) + ", " + limited(), str(run().at(CHLOROBENZENE, P::DENSITY, LIQUID).getNote()));
  EXPECT_EQ(str(References::KJCE_P881_2014_NOTE_VISCO) + ", " + limited(), str(run().at(CHLOROBENZENE, P::VISCOSITY, LIQUID).getNote()));
  p077::expectExpansionOfLiquid(CHLOROBENZENE, -1, 1.2e-4, 2.1e-4);
  EXPECT_NEAR(0, valueAt(run().at(CHLOROBENZENE, P::DL_L, LIQUID), P::DL_L, 293), 1e-10);
  // Benzyl chloride's of the 2020 study, extended to 20 C.
  EXPECT_EQ(str(References::SN_960_2020), str(run().at(BENZYL_CHLORIDE, P::VISCOSITY, LIQUID).getReference()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(run().at(BENZYL_CHLORIDE, P::VISCOSITY, LIQUID).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), str(run().at(BENZYL_CHLORIDE, P::SURFACE_TENSION, LIQUID).getNote()));
  EXPECT_EQ(nullptr, run().find(BENZYL_CHLORIDE, P::DL_L, LIQUID));
}

// Chlorobenzene's conductivity of the 1982 measurements and the handbook,
// its surface tension measured in air (version 948).
TEST(OrganicsHydrocarbonsP077_ChlorobenzeneAndBenzylChloride, ChlorobenzenesConductivityAndSurfaceTension) {
  const BlockOfData& k = run().at(CHLOROBENZENE, P::THERMAL_CONDUCTIVITY, LIQUID);
  expectBreakpoints(k, {248, 373.16});
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P101_1982) + str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
            str(k.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(k.getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(k.getNote()));
  const BlockOfData& st = run().at(CHLOROBENZENE, P::SURFACE_TENSION, LIQUID);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972_MAX_BUBBLE_PRESS_METHOD) + " in air atmosphere", str(st.getNote()));
  EXPECT_EQ("948", str(st.getAddEditHistoryVersionStr()));
}

// The index at the sodium line, phase 1 under the liquid's label with the
// wavelength note, the wavelength 589.26 nm its extra value; 20 to 40 C.
TEST(OrganicsHydrocarbonsP077_ChlorobenzeneAndBenzylChloride, TheIndexAtTheSodiumLine) {
  const std::string label = str(PhaseOrientationNames::LIQUID_PHASE) + ", " +
                            str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM));
  EXPECT_EQ("liquid, measured at 589.3 nm", label);
  for (long uid : {CHLOROBENZENE, BENZYL_CHLORIDE}) {
    SCOPED_TRACE(uid);
    const BlockOfData& n = run().at(uid, P::REFRACTIVE_INDEX_VS_T, LIQUID);
    EXPECT_EQ(label, run().phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, LIQUID));
    expectBreakpoints(n, {293, 313.16});
    EXPECT_DOUBLE_EQ(589.26, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " + str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(n.getNote()));
    EXPECT_EQ(str(References::JICS_P1033_2012), str(n.getReference()));
    EXPECT_EQ("990", str(n.getAddEditHistoryVersionStr()));
    EXPECT_GT(valueAt(n, P::REFRACTIVE_INDEX_VS_T, 293), valueAt(n, P::REFRACTIVE_INDEX_VS_T, 313.16));
  }
}

// 1-Chlorooctane: the supplier's density as one value, the handbook's
// conductivity and the 1972 surface tension by differential capillary rise;
// the melting and boiling points -61 C and 183 C in kelvin.
TEST(OrganicsHydrocarbonsP077_ChlorobenzeneAndBenzylChloride, Chlorooctane) {
  const BlockOfData& rho = run().at(CHLOROOCTANE, P::DENSITY, LIQUID);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.875, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  expectBreakpoints(run().at(CHLOROOCTANE, P::THERMAL_CONDUCTIVITY, LIQUID), {273, 373.16});
  const BlockOfData& st = run().at(CHLOROOCTANE, P::SURFACE_TENSION, LIQUID);
  expectBreakpoints(st, {283, 373.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_DOUBLE_EQ(-61 + 273.15, run().record(15).getTmp());
  EXPECT_DOUBLE_EQ(183 + 273.15, run().record(15).getTbp());
}

}  // namespace
