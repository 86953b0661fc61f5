// The ethers, glycols and glycol ethers (zDefineOrganicsHydrocarbonsP058):
// the records in append order with the three separators inside, each small
// compound's identity, room-temperature density, conductivity and surface
// tension; ethylene glycol's solid density, specific heats and diffusivity
// of a constant density; propylene glycol's six isobars with their
// expansion, its saturated phases, the heat capacity through the glass
// transition and the diffusivity; furan's phases, the crystal's step near
// 150 K and the vapour pressure beyond the critical point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP058_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p058::cameo;
using OrganicsHydrocarbonsTest::p058::run;

constexpr long ETHYLENE_GLYCOL = 17119, PROPYLENE_GLYCOL = 3372, FURAN = 17654;

std::string handbookK() { return str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021); }
std::string capillaryRise() { return str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD); }

TEST(OrganicsHydrocarbonsP058_EthersAndGlycols, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + p058::RECORDS, run().end());
  EXPECT_EQ(3, run().separators());
  for (int position : {3, 9, 17}) {
    SCOPED_TRACE(position);
    const Material& separator = run().record(position);
    EXPECT_EQ(-1, separator.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
    EXPECT_EQ("C H", str(separator.getElementFamily()));
    EXPECT_EQ(0, countSets(separator).all());
  }
  EXPECT_NE(-1, run().record(0).getUniqueID());
  EXPECT_NE(-1, run().record(p058::RECORDS - 1).getUniqueID());
  const double NONE = 0;
  const p058::Liquid ROWS[] = {
      {0, {17643, "CC(C8H18O)CC (ethyl hexyl ether)", "5756-43-4", "615-189-0", "alkyl ethers EHxE 1-ethoxyhexane", 8, 18, 1, -95 + 273.15, 413.15, 130.23, 3}, "C H O", 0.75, "", "982", {273, 373.16}, "", "988", {288, 363.16}, capillaryRise()},
      {1, {17623, "CC(C10H22O)CC (dipentyl ether)", "693-65-2", "211-756-8", "", 10, 22, 1, 204, 460, 158.28, 3}, "C H O", 0.785, "a chemical supplier's product page for dipentyl ether", "988", {293, 373.16}, "", "988", {288, 363.16}, capillaryRise()},
      {2, {17624, "CC(C12H10O)CC (diphenyl ether)", "101-84-8", "202-981-2", "biphenyl oxide diphenyl oxide biphenyl oxide", 12, 10, 1, 300, 531, 170.21, 2}, "C H O", 1.07, cameo(6330), "988", {323, 373.16}, "", "988", {}, ""},
      {6, {17745, "CC(C5H12O2)CC (pentamethylene glycol)", "111-29-5", "203-854-4", "1,5-Pentanediol", 5, 12, 2, 255, 515, 104.15, 2}, "C H O", 0.994, "https://en.wikipedia.org/wiki/1,5-Pentanediol", "990", {273, 373.16}, "", "990", {}, ""},
      {7, {17778, "CC(C6H14O4)CC (triethylene glycol)", "112-27-6", "203-953-2", "", 6, 14, 4, 269, 558, 150.17, 3}, "C H O", 1.125, cameo(9148), "990", {273, 373.16}, "", "990", {293, 413.16}, capillaryRise()},
      {8, {17770, "CC(C8H18O5)CC (tetraethylene glycol)", "112-60-7", "203-989-9", "TEG", 8, 18, 5, 269, 600, 194.23, 2}, "C H O", 1.12, cameo(9114), "990", {293, 373.16}, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), "990", {}, ""},
      {10, {17711, "CC(C3H8O2)CC (ethylene glycol monomethyl ether)", "109-86-4", "203-713-7", "2-methoxyethanol EGME 2-MOE", 3, 8, 2, 188, 398, 76.095, 3}, "C H O", 0.966, cameo(3415), "990", {248, 373.16}, str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C), "990", {283, 373.16}, ""},
      {11, {17609, "CC(C5H12O3)CC (diethylene glycol monomethyl ether)", "111-77-3", "203-906-6", "", 5, 12, 3, 203, 467, 120.148, 2}, "C H O", 1.025, cameo(8541), "988", {293, 373.16}, "", "988", {}, ""},
      {12, {17606, "CC(C6H14O3)CC (diethylene glycol monoethyl ether)", "111-90-0", "203-919-7", "", 6, 14, 3, 195, 475, 134.17, 2}, "C H O", 0.99, cameo(8539), "988", {323, 373.16}, "", "988", {}, ""},
      {13, {17758, "CC(C8H10O2)CC (ethylene glycol monophenyl ether)", "122-99-6", "204-589-7", "2-Phenoxyethanol Phenoxyethanol 2-Phenoxyethan-1-ol Phenoxytolarosol", 8, 10, 2, 287, 518, 138.17, 2}, "C H O", 1.1, cameo(17818), "990", {293, 373.16}, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), "990", {}, ""},
      {14, {17605, "CC(C8H18O3)CC (diethylene glycol monobutyl ether)", "112-34-5", "203-961-6", "", 8, 18, 3, 205, 504, 162.23, 2}, "C H O", 0.954, cameo(8542), "988", {293, 373.16}, "", "988", {}, ""},
      {15, {17779, "CC(C8H18O4)CC (triethylene glycol dimethyl ether)", "112-49-2", "203-977-3", "glyme ansul ether triglyme", 8, 18, 4, 228, 489, 178.23, 2}, "C H O", 0.99, cameo(21171), "990", {273, 373.16}, "", "990", {}, ""},
      {16, {17604, "CC(C12H26O3)CC (diethylene glycol dibutyl ether)", "112-73-2", "204-001-9", "", 12, 26, 3, 213, 529, 218.34, 2}, "C H O", 0.885, cameo(17809), "988", {248, 373.16}, "", "988", {}, ""},
  };
  for (const p058::Liquid& r : ROWS) p058::expectLiquid(r);
  // Ethyl hexyl ether's melting point is the sum -95 + 273.15 exactly.
  EXPECT_EQ(-95 + 273.15, run().record(0).getTmp());
  const Identity GLYCOLS[] = {
      {ETHYLENE_GLYCOL, "CC(C2H6O2)CC (ethylene glycol)", "107-21-1", "203-473-3", "ethane-1,2-diol 1,2-Ethanediol Ethylene alcohol", 2, 6, 2, 260, 471, 62.07, 10},
      {PROPYLENE_GLYCOL, "CC(C3H8O2)CC (propylene glycol)", "57-55-6", "200-338-0", "Propane-1,2-diol Methyl ethyl glycol Methyl glycol 1,2-Propanediol Methylethylene glycol", 3, 8, 2, 213.5, 460.5, 76.095, 36},
  };
  p050::expectIdentityIn(run().record(4), GLYCOLS[0], "C H O");
  p050::expectIdentityIn(run().record(5), GLYCOLS[1], "C H O");
  p050::expectIdentityIn(run().record(18), {FURAN, "CC(C4H4O)CC (furan)", "110-00-9", "203-727-3", "Tetrole Furfuran Divinylene oxide axole", 4, 4, 1, 187.5, 304, 68.075, 11}, "H C O");
  // The glycols carry the numbers the mixture data share.
  EXPECT_EQ(str(CASNumbers::ETHYLENE_GLYCOL), str(run().record(4).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(ECNumbers::ETHYLENE_GLYCOL), str(run().record(4).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(str(CASNumbers::PROPYLENE_GLYCOL), str(run().record(5).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(ECNumbers::PROPYLENE_GLYCOL), str(run().record(5).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  // Only propylene glycol has a glass transition, only furan a note.
  for (int i = 0; i < p058::RECORDS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i == 5 ? 162 : NONE, run().record(i).getTg());
    EXPECT_EQ(i == 18 ? str(UserLabels::getOrganicLiquidCriticalValuesLabel(487, 5.32)) : std::string(),
              str(run().record(i).getMaterialNote()));
  }
}

// Ethylene glycol: the one density value at the solid phase, the
// conductivity of the 1989 hot-wire measurements, the specific heats over
// 62.0682 g/mol, the solid ending where the liquid begins, and the
// diffusivity of the constant density 1.115 g/cm^3.
TEST(OrganicsHydrocarbonsP058_EthersAndGlycols, EthyleneGlycol) {
  const BlockOfData& rho = run().at(ETHYLENE_GLYCOL, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(ETHYLENE_GLYCOL, P::DENSITY, 0));
  EXPECT_EQ(cameo(8660), str(rho.getReference()));
  EXPECT_EQ("980", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, run().find(ETHYLENE_GLYCOL, P::DENSITY, LIQUID_PHASE));
  const BlockOfData& k = run().at(ETHYLENE_GLYCOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::GLYCOL_WATER_CONDUCTIVITY_IJTP_P1127_1989_BASE_NOTE), str(k.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::GLYCOL_WATER_CONDUCTIVITY_IJTP_P1127_1989), str(k.getReference()));
  for (int phase : {0, 1, 2}) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = run().at(ETHYLENE_GLYCOL, P::HEAT_CAPACITY, phase);
    expectSpecificHeatOf(hc, run().at(ETHYLENE_GLYCOL, P::SPECIFIC_HEAT, phase), 62.0682, 1e-8);
    for (int i = 1; i < hc.getNumOfEqu(); ++i) {
      const double x = hc.getTemperature(i);
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, x - 1e-7), valueAt(hc, P::HEAT_CAPACITY, x + 1e-7), 1e-6) << x;
    }
  }
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE),
            str(run().at(ETHYLENE_GLYCOL, P::SPECIFIC_HEAT, 2).getNote()));
  EXPECT_DOUBLE_EQ(run().at(ETHYLENE_GLYCOL, P::HEAT_CAPACITY, 0).getTemperature(2),
                   run().at(ETHYLENE_GLYCOL, P::HEAT_CAPACITY, 1).getTemperature(0));
  const BlockOfData& a = run().at(ETHYLENE_GLYCOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(a.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
  expectDiffusivityOf(a, k, rho, run().at(ETHYLENE_GLYCOL, P::SPECIFIC_HEAT, LIQUID_PHASE), 1e-4);
  EXPECT_NEAR(9.266e-4, valueAt(a, P::THERMAL_DIFFUSIVITY, 300), 1e-7);
  // The liquid's heat capacity runs on past the boiling point, to 490 K.
  expectBreakpoints(run().at(ETHYLENE_GLYCOL, P::HEAT_CAPACITY, 1), {260.6, 490});
}

// Propylene glycol's liquid density on its six isobars, orientations 0 to
// 5 in rising pressure: the label is the note (at one atmosphere with the
// estimate added), the 70 and 90 MPa isobars start at 20 C, each isobar's
// dL/L, MTE and CTE follow its density, and the liquid thickens as the
// pressure rises.
TEST(OrganicsHydrocarbonsP058_EthersAndGlycols, PropyleneGlycolIsobars) {
  const std::string cited = str(run().at(PROPYLENE_GLYCOL, P::DENSITY, LIQUID_PHASE, 0).getReference());
  EXPECT_NE(std::string::npos, cited.find("Journal of Chemical Thermodynamics, v131, p206 (2019)"));
  const std::string version = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990";
  const std::vector<double> RANGES[] = {{273, 393.16}, {273, 393.16}, {273, 393.16}, {273, 393.16}, {293, 393.16}, {293, 313.16}};
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int o = 0; o < p058::ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const std::string label = p058::isobarLabel(o) + (o == 0 ? ", estimated from the higher pressure data" : "");
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(p058::isobarLabel(o), run().orientationLabel(PROPYLENE_GLYCOL, p, LIQUID_PHASE, o)) << p;
      const BlockOfData& d = run().at(PROPYLENE_GLYCOL, p, LIQUID_PHASE, o);
      expectBreakpoints(d, RANGES[o]);
      EXPECT_EQ(cited, str(d.getReference())) << p;
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(p == P::DENSITY ? label : label + derived, str(d.getNote())) << p;
    }
    expectExpansion(run().at(PROPYLENE_GLYCOL, P::DENSITY, LIQUID_PHASE, o), run().at(PROPYLENE_GLYCOL, P::DL_L, LIQUID_PHASE, o),
                    run().at(PROPYLENE_GLYCOL, P::CTE, LIQUID_PHASE, o), run().at(PROPYLENE_GLYCOL, P::MTE, LIQUID_PHASE, o), 2e-6,
                    1e-3, 1e-9);
    EXPECT_DOUBLE_EQ(0, run().at(PROPYLENE_GLYCOL, P::CTE, LIQUID_PHASE, o).getRefTemperatureK());
    if (o > 0) {
      EXPECT_GT(valueAt(run().at(PROPYLENE_GLYCOL, P::DENSITY, LIQUID_PHASE, o), P::DENSITY, 300),
                valueAt(run().at(PROPYLENE_GLYCOL, P::DENSITY, LIQUID_PHASE, o - 1), P::DENSITY, 300));
    }
  }
  // The isobars are orientations only: no phase-level liquid density.
  EXPECT_EQ(nullptr, run().find(PROPYLENE_GLYCOL, P::DENSITY, LIQUID_PHASE));
}

// Propylene glycol's other sets: the saturated liquid's density with its
// expansion and the saturated vapour's at phases 2 and 3, the heat
// capacity through the glass transition under its own label with the
// specific heat over 76.095 g/mol, the ideal gas, the diffusivity of the
// saturated liquid's density and one atmosphere near the boiling point.
TEST(OrganicsHydrocarbonsP058_EthersAndGlycols, PropyleneGlycol) {
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(PROPYLENE_GLYCOL, P::DENSITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(PROPYLENE_GLYCOL, P::DENSITY, 3));
  const BlockOfData& rho = run().at(PROPYLENE_GLYCOL, P::DENSITY, 2);
  expectExpansion(rho, run().at(PROPYLENE_GLYCOL, P::DL_L, 2), run().at(PROPYLENE_GLYCOL, P::CTE, 2),
                  run().at(PROPYLENE_GLYCOL, P::MTE, 2), 1e-5, 2e-3, 1e-7);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VAPOR_PRESSURE})
    EXPECT_EQ(cameo(9030), str(run().at(PROPYLENE_GLYCOL, p, p == P::VAPOR_PRESSURE ? 1 : 2).getReference())) << p;
  const BlockOfData& vapour = run().at(PROPYLENE_GLYCOL, P::DENSITY, 3);
  EXPECT_NEAR(valueAt(vapour, P::DENSITY, 346 - 1e-7), valueAt(vapour, P::DENSITY, 346 + 1e-7), 1e-8);
  expectBreakpoints(vapour, {300, 346, 466.3});
  const std::string glass = "glass and liquid phases";
  EXPECT_EQ(glass, run().phaseLabel(PROPYLENE_GLYCOL, P::HEAT_CAPACITY, 1));
  EXPECT_EQ(glass, run().phaseLabel(PROPYLENE_GLYCOL, P::SPECIFIC_HEAT, 1));
  const BlockOfData& hc = run().at(PROPYLENE_GLYCOL, P::HEAT_CAPACITY, 1);
  EXPECT_EQ(cameo(9030) + str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesThermo::OXYGEN_COMPOUNDS_CONDENSED_PHYS_CHEM_REF_DATA_Cp_1985),
            str(hc.getReference()));
  // The terms of the glass transition's segment cancel to a thousandth of
  // their size: the ten digits of the texts leave a few millionths.
  expectSpecificHeatOf(hc, run().at(PROPYLENE_GLYCOL, P::SPECIFIC_HEAT, 1), 76.095, 1e-5);
  expectSpecificHeatOf(run().at(PROPYLENE_GLYCOL, P::HEAT_CAPACITY, 2), run().at(PROPYLENE_GLYCOL, P::SPECIFIC_HEAT, 2), 76.095, 1e-8);
  // The glass transition at 162 K lies inside the second segment: the heat
  // capacity climbs there by more than a third.
  EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, 164), 1.3 * valueAt(hc, P::HEAT_CAPACITY, 154));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(run().at(PROPYLENE_GLYCOL, P::HEAT_CAPACITY, 2).getNote()));
  const BlockOfData& k = run().at(PROPYLENE_GLYCOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::GLYCOL_WATER_CONDUCTIVITY_IJTP_P1127_1989) +
                str(NoteAndReference::getReferenceSeparator()) + handbookK(),
            str(k.getReference()));
  EXPECT_EQ("980 990", str(k.getAddEditHistoryVersionStr()));
  const BlockOfData& a = run().at(PROPYLENE_GLYCOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  expectDiffusivityOf(a, k, rho, run().at(PROPYLENE_GLYCOL, P::SPECIFIC_HEAT, 1), 1e-3);
  const BlockOfData& vp = run().at(PROPYLENE_GLYCOL, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PROPYLENE_GLYCOL, P::VAPOR_PRESSURE, 1));
  EXPECT_DOUBLE_EQ(run().record(5).getTbp(), vp.getTemperature(1));
  EXPECT_NEAR(765, valueAt(vp, P::VAPOR_PRESSURE, 460.5), 5);
}

// Furan: one density value of the liquid and the saturated vapour's curve
// at phase 4 (2 and 3 empty), the crystal's step at 150 K that its note
// names, the specific heats over 68.075 g/mol, the diffusivity of the
// constant density 0.937 g/cm^3 and the saturated liquid's vapour
// pressure, one atmosphere at the boiling point, running on to 490 K.
TEST(OrganicsHydrocarbonsP058_EthersAndGlycols, Furan) {
  const BlockOfData& rho = run().at(FURAN, P::DENSITY, LIQUID_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(FURAN, P::DENSITY, 4));
  for (int phase : {2, 3}) EXPECT_EQ(nullptr, run().find(FURAN, P::DENSITY, phase)) << phase;
  EXPECT_EQ(cameo(785), str(run().at(FURAN, P::DENSITY, 4).getReference()));
  const std::string step = str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$150K$$";
  const BlockOfData& solid = run().at(FURAN, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(step, str(solid.getNote()));
  EXPECT_EQ(step, str(run().at(FURAN, P::SPECIFIC_HEAT, 0).getNote()));
  EXPECT_NEAR(2.4, valueAt(solid, P::HEAT_CAPACITY, 150 + 1e-7) - valueAt(solid, P::HEAT_CAPACITY, 150 - 1e-7), 0.1);
  for (double x : {35.0, 180.0}) EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, x - 1e-7), valueAt(solid, P::HEAT_CAPACITY, x + 1e-7), 0.02) << x;
  EXPECT_DOUBLE_EQ(187.54, run().at(FURAN, P::HEAT_CAPACITY, 1).getTemperature(0));
  for (int phase : {0, 1, 2}) expectSpecificHeatOf(run().at(FURAN, P::HEAT_CAPACITY, phase), run().at(FURAN, P::SPECIFIC_HEAT, phase), 68.075, 1e-8);
  const BlockOfData& a = run().at(FURAN, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(a.getNote()));
  expectDiffusivityOf(a, run().at(FURAN, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), rho, run().at(FURAN, P::SPECIFIC_HEAT, LIQUID_PHASE), 1e-4);
  EXPECT_EQ(handbookK(), str(run().at(FURAN, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getReference()));
  const BlockOfData& vp = run().at(FURAN, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(FURAN, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NITROGEN_COMPOUNDS_II_PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
  expectBreakpoints(vp, {193, 339, 490});
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, 304), 15);
  // The saturated vapour's density is that pressure's ideal gas.
  for (double T : {260.0, 280.0, 300.0}) {
    const double ideal = valueAt(vp, P::VAPOR_PRESSURE, T) * 133.322 * 68.075 / (8.314462 * T) * 1e-6;
    EXPECT_NEAR(ideal, valueAt(run().at(FURAN, P::DENSITY, 4), P::DENSITY, T), 2e-3 * ideal) << T;
  }
}

}  // namespace
