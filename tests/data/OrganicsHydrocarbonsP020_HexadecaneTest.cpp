// n-Hexadecane (zDefineOrganicsHydrocarbonsP020, its first record): the
// record's identity and its liquid isobars of 0.1 MPa to 150 MPa (density,
// dL/L, MTE and CTE), each at its orientation under its label, note,
// reference, reference temperature, range and version code, the expansion
// each isobar's density gives, the viscosity isobars on pressures of their
// own, and the phase-level sets (the specific heat per gram of
// 226.44 g/mol).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long HEXADECANE = 17011;
const Fluids& run() { return Alkanes::hexadecaneClassRun(); }
const BlockOfData& isobar(int property, int o) { return run().at(HEXADECANE, property, LIQUID_PHASE, o); }

// The density and expansion pressures in MPa: one atmosphere, 10 MPa to
// 60 MPa by 10, 80 MPa to 140 MPa by 20, 150 MPa.
constexpr double PRESSURES[] = {0.1, 10, 20, 30, 40, 50, 60, 80, 100, 120, 140, 150};
constexpr int ISOBARS = 12;

// The viscosity pressures: one atmosphere, then 5 MPa to 150 MPa by 5.
double viscosityPressure(int o) { return o == 0 ? 0.1 : 5.0 * o; }
constexpr int VISCOSITY_ISOBARS = 31;

TEST(OrganicsHydrocarbonsP020_Hexadecane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 10, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(HEXADECANE, m.getUniqueID());
  EXPECT_EQ("CC(C16H34)CC (n-hexadecane)", str(m.getFullName()));
  EXPECT_EQ("544-76-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("208-878-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("paraffin wax n-C16H34", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 16}, {0, 34}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(226.44, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(291.33, m.getTmp());
  EXPECT_DOUBLE_EQ(560, m.getTbp());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(85, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  const std::map<int, int> perProperty = {{P::DENSITY, 12},      {P::DL_L, 12},          {P::MTE, 12},
                                          {P::CTE, 12},          {P::VISCOSITY, 31},     {P::THERMAL_CONDUCTIVITY, 1},
                                          {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1},  {P::BULK_MODULUS, 1},
                                          {P::VAPOR_PRESSURE, 1}, {P::SURFACE_TENSION, 1}};
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  EXPECT_EQ("17011|24|1|0", str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17011|26|1|30", str(isobar(P::VISCOSITY, 30).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17011|1|1|-1",
            str(run().at(HEXADECANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
}

// Each isobar at its orientation under its label, noted by it, the
// extrapolation from 25 C, 35 C or 50 C and the burette (density) or the
// derivation (expansion); up to 50 MPa citing the 1991 measurements with
// the 2010 density, above them alone; one atmosphere in 982 990.
TEST(OrganicsHydrocarbonsP020_Hexadecane, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(HEXADECANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(HEXADECANE, p, LIQUID_PHASE, ISOBARS)) << p;
    const std::string closing = str(p == P::DENSITY ? IJTP::IJTP_P245_1991_DENSITY_BASE_NOTE
                                                    : ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(PRESSURES[o]));
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(mpa(PRESSURES[o]));
      const FXString& extrapolated = o <= 3   ? ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C
                                     : o <= 5 ? ConstantsForEstimatedFrom::EXTRAP_35C_TO_20C
                                              : ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C;
      EXPECT_EQ(label, run().orientationLabel(HEXADECANE, p, LIQUID_PHASE, o));
      EXPECT_EQ(label + ", " + str(extrapolated) + ", " + closing, str(d.getNote()));
      EXPECT_EQ(o <= 5 ? Liquids::joined({IJTP::IJTP_P245_1991, ReferencesGovernment::JCT_2010})
                       : str(IJTP::IJTP_P245_1991),
                str(d.getReference()));
      EXPECT_EQ(o == 0 ? "982 990" : "982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d, {293, o <= 5 ? 470 : 348.16});
    }
  }
  EXPECT_EQ("at SS(10 MPa)SS, extrapolated from $$25C$$ to $$20C$$, calculated from the density",
            str(isobar(P::DL_L, 1).getNote()));
}

// Each isobar's dL/L, MTE and CTE are those its density gives; the liquid
// grows denser with pressure and expands less.
TEST(OrganicsHydrocarbonsP020_Hexadecane, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(mpa(PRESSURES[o]));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    const double top = o <= 5 ? 470 : 348.16;
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-11);
    for (double T : {293.0, 320.0, top}) {
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(isobar(P::CTE, o), P::CTE, T), 1e-6 * slope) << T;
    }
    for (double T : {294.0, 320.0, 348.16, top}) {
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 3e-6) << T;
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 2e-7) << T;
    }
    if (o == 0) continue;
    for (double T : {293.0, 348.16})
      EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    EXPECT_LT(valueAt(dll, P::DL_L, 348.16), valueAt(isobar(P::DL_L, o - 1), P::DL_L, 348.16));
  }
  EXPECT_NEAR(0.774496, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.647637, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 470), 1e-6);
}

// The viscosity isobars (ln of Pa-s against 1/T) of 0.1 MPa to 150 MPa,
// from 293 K up to 30 MPa (extrapolated from 25 C) and from 323 K above,
// noted by the viscometer; thicker with pressure and thinner with warmth.
TEST(OrganicsHydrocarbonsP020_Hexadecane, ViscosityIsobars) {
  const std::string viscometer = ", " + str(IJTP::IJTP_P245_1991_VISCO_BASE_NOTE);
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o) {
    SCOPED_TRACE(mpa(viscosityPressure(o)));
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    const std::string label = Liquids::isobarLabel(mpa(viscosityPressure(o)));
    EXPECT_EQ(label, run().orientationLabel(HEXADECANE, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(label + (o <= 6 ? extrapolated : "") + viscometer, str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_P245_1991), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(9, (int)d.getEquationType());
    expectBreakpoints(d, {o <= 6 ? 293.0 : 323.0, 348.16});
    EXPECT_LT(valueAt(d, P::VISCOSITY, 348.16), valueAt(d, P::VISCOSITY, 330));
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, 330), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, 330));
    }
  }
  EXPECT_EQ(nullptr, run().find(HEXADECANE, P::VISCOSITY, LIQUID_PHASE, VISCOSITY_ISOBARS));
  EXPECT_DOUBLE_EQ(150, viscosityPressure(VISCOSITY_ISOBARS - 1));
  EXPECT_NEAR(3.46649e-3, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-8);
  // The density and viscosity close with their own apparatus: the burette
  // measures the compressed volume, the crystal viscometer the viscosity.
  EXPECT_EQ("high-pressure burette apparatus", str(IJTP::IJTP_P245_1991_DENSITY_BASE_NOTE));
  EXPECT_EQ("torsionally vibrating crystal viscometer", str(IJTP::IJTP_P245_1991_VISCO_BASE_NOTE));
}

// The phase-level sets: the liquid's hot-wire conductivity, the ideal gas
// of the 1994 review continuous at 430 K (per gram of 226.44 g/mol), the
// bulk modulus, the vapour pressure (ln of mm Hg) up to the boiling point
// and the surface tension in nitrogen.
TEST(OrganicsHydrocarbonsP020_Hexadecane, PhaseLevelSets) {
  struct Row {
    int property, phase;
    const char* note;
    FXString ref;
    const char* version;
    std::vector<double> x;
  };
  const std::string capillary = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) + " in CC(N2)CC atmosphere";
  const Row ROWS[] = {
      {P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, "hot-wire method", IJTP::IJTP_1985_PARAFFIN_TC, "980", {293, 363.16}},
      {P::HEAT_CAPACITY, SATURATED_VAPOR, "ideal gas", ReferencesThermo::PHYS_CHEM_REF_DATA_1994, "992", {200, 430, 1000}},
      {P::SPECIFIC_HEAT, SATURATED_VAPOR, "ideal gas", ReferencesThermo::PHYS_CHEM_REF_DATA_1994, "992", {200, 430, 1000}},
      {P::BULK_MODULUS, LIQUID_PHASE, "", ReferencesGovernment::JCT_2010, "990", {290, 343.16}},
      {P::VAPOR_PRESSURE, LIQUID_PHASE, "", ReferencesThermo::PHYS_CHEM_REF_DATA_1994, "992", {292, 560}},
      {P::SURFACE_TENSION, LIQUID_PHASE, capillary.c_str(), ReferencesThermo::PHYS_CHEM_REF_DATA_1972, "990", {293, 393.16}},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run().at(HEXADECANE, r.property, r.phase);
    EXPECT_EQ(r.note, str(d.getNote()));
    EXPECT_EQ(str(r.ref), str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.property == P::VAPOR_PRESSURE ? 8 : 0, (int)d.getEquationType());
    expectBreakpoints(d, r.x);
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(HEXADECANE, P::HEAT_CAPACITY, SATURATED_VAPOR));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(HEXADECANE, P::BULK_MODULUS, LIQUID_PHASE));
  const BlockOfData& hc = run().at(HEXADECANE, P::HEAT_CAPACITY, SATURATED_VAPOR);
  EXPECT_NEAR(120.149, valueAt(hc, P::HEAT_CAPACITY, 429.9999), 1e-3);
  EXPECT_NEAR(120.149, valueAt(hc, P::HEAT_CAPACITY, 430.0001), 1e-3);
  Alkanes::expectSpecificHeatPerGram(hc, run().at(HEXADECANE, P::SPECIFIC_HEAT, SATURATED_VAPOR), 226.44,
                                     {200, 300, 430, 700, 1000});
  EXPECT_NEAR(760.234, valueAt(run().at(HEXADECANE, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 560), 1e-3);
}

}  // namespace
