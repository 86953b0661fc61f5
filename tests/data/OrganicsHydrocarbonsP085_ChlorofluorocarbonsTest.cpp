// The records of zDefineOrganicsHydrocarbonsP085 in append order with
// their identity, and the sets of the seven beside HCFC-22: the single
// values as they are stored, CFC-113's and CFC-114's saturated liquids
// with their expansion, their fluid conductivity isobars and saturation
// conductivities, viscosities and surface tensions, R-31's ideal gas and
// the single sets of the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP085_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p085;

constexpr int C = 5, H = 0, F = 8, CL = 16, BR = 34;

// clang-format off
#define CFC(formula, name) "CC(" formula ")CC (" name ")"
// R-114B2's melting point is -110 C, written in kelvin.
const Row ROWS[] = {
    {0, HCFC_22, CFC("CHClF2", "HCFC-22"), "75-45-6", "200-871-9", "C H Cl F", "R-22 Refrigerant freon Chlorodifluoromethane CHF2Cl", {{C, 1}, {H, 1}, {CL, 1}, {F, 2}}, 97.73, 232.5, 86.47, 67, 0},
    {1, HBFC_22B1, CFC("CHBrF2", "HBFC-22B1"), "1511-62-2", "216-149-1", "C H F Br", "CHF2Br FC-22B1 Bromodifluoromethane Difluorobromomethane Halon 1201 FC-22B1 R-22B1 FM-100", {{C, 1}, {H, 1}, {BR, 1}, {F, 2}}, 128, 258.5, 130.92, 1, 0},
    {2, R_31, CFC("CH2ClF", "R-31"), "593-70-4", "209-803-2", "C H Cl F", "fluorochloranuidylmethane Chlorofluoromethane Methylene chloride fluoride Monochloromonofluoromethane CFM Khladon 31 Freon 31 HCFC 31", {{C, 1}, {H, 2}, {CL, 1}, {F, 1}}, 140, 264, 68.48, 2, 1},
    {3, CFC_112, CFC("C2Cl4F2", "CFC-112"), "76-12-0", "200-935-6", "C Cl F", "1,1,2,2-tetrachloro-1,2-difluoroethane", {{C, 2}, {CL, 4}, {F, 2}}, 298, 366, 203.83, 2, 1},
    {4, CFC_113, CFC("C2Cl3F3", "CFC-113"), "76-13-1", "200-936-1", "C Cl F", "R-113 Refrigerant freon 1,1,2-Trichloro-1,2,2-trifluoroethane Trichlorotrifluoroethane", {{C, 2}, {CL, 3}, {F, 3}}, 238, 320.8, 187.38, 28, 0, {487.12}},
    {5, CFC_114, CFC("C2Cl2F4", "CFC-114"), "76-14-2", "200-937-7", "C Cl F", "R-114 Refrigerant freon chlorofluorocarbon 1,1-Dichlorotetrafluoroethane", {{C, 2}, {CL, 2}, {F, 4}}, 216.6, 276.5, 170.92, 28, 0},
    {6, R_114B2, CFC("C2Br2F4", "R-114B2"), "124-73-2", "204-711-9", "C Br F", "R-114B2 Halon 2402 1,2-dibromotetrafluoroethane", {{C, 2}, {BR, 2}, {F, 4}}, -110 + 273.15, 320, 259.82, 1, 1},
    {7, CFC_115, CFC("C2ClF5", "CFC-115"), "76-15-3", "200-938-2", "C Cl F", "R-115 Refrigerant freon", {{C, 2}, {CL, 1}, {F, 5}}, 174, 234.1, 154.467, 1, 0},
};
#undef CFC
// clang-format on

TEST(OrganicsHydrocarbonsP085_Chlorofluorocarbons, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(0, run().separators());
  int curves = 0, singles = 0;
  for (const Row& r : ROWS) {
    expectRecord(r);
    curves += r.curves;
    singles += r.singles;
  }
  EXPECT_EQ(130, curves);
  EXPECT_EQ(3, singles);
  EXPECT_EQ("critical point: $$487.1K$$", str(run().record(4).getMaterialNote()));
}

// The three room-temperature densities, in g/cm^3 at 293.15 K, handed the
// empty note and so noted "room temperature value" alone: R-31's gas from the encyclopedia, CFC-112's and R-114B2's
// liquids from their CAMEO records.
TEST(OrganicsHydrocarbonsP085_Chlorofluorocarbons, TheSingleDensities) {
  struct Single {
    long uid;
    int phase;
    const char* label;
    double value;
    const char* version;
    bool cameo;
  };
  const Single SINGLES[] = {{R_31, 2, "gas", 0.00127, "992", false},
                            {CFC_112, 1, "liquid", 1.65, "990", true},
                            {R_114B2, 1, "liquid", 2.18, "988", true}};
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, s.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(s.label, run().phaseLabel(s.uid, P::DENSITY, s.phase));
    EXPECT_EQ("room temperature value", str(d.getNote()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(s.value, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ(s.cameo, str(d.getReference()).rfind(cameo, 0) == 0);
    EXPECT_NE(cameo, str(d.getReference()));
  }
}

// CFC-113's and CFC-114's saturated liquids: the density of the 1991
// article (CFC-114's at phase 0) with its dL/L, MTE and CTE; CFC-114's
// expansion follows its density's strong curvature to 3.2e-5.
TEST(OrganicsHydrocarbonsP085_Chlorofluorocarbons, TheSaturatedLiquidsAndTheirExpansion) {
  struct Saturated {
    long uid;
    int phase;
    double high, tolerance;
  };
  for (const Saturated& s : {Saturated{CFC_113, 2, 353.16, 3e-5}, Saturated{CFC_114, 0, 323.16, 3.2e-5}}) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = run().at(s.uid, P::DENSITY, s.phase);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(rho.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1991), str(rho.getReference()));
    EXPECT_EQ("982", str(rho.getAddEditHistoryVersionStr()));
    expectBreakpoints(rho, {273, s.high});
    expectExpansionOf(s.uid, s.phase, -1, s.tolerance);
  }
  EXPECT_EQ(nullptr, run().find(CFC_114, P::DENSITY, 2));
}

// The fluid conductivity isobars of the 1989 reference data: orientation 0
// at one atmosphere (CFC-113's in three segments across the boiling, with
// its transition-zone note), the others labelled and noted by the pressure
// builder, each from its first to its last breakpoint; above one
// atmosphere each falls as the fluid warms and lies over the one of the
// pressure before.
TEST(OrganicsHydrocarbonsP085_Chlorofluorocarbons, TheFluidConductivityIsobars) {
  struct Isobar {
    const char* pressure;
    double low, high;
  };
  const std::vector<Isobar> CFC_113_ISOBARS = {{"1 MPa", 240, 410},    {"2 MPa", 240, 450},    {"3 MPa", 240, 460},
                                               {"4 MPa", 240, 470},    {"5 MPa", 240, 470},    {"6 MPa", 240, 480},
                                               {"7 MPa", 240, 480},    {"8 MPa", 240, 490},    {"9 MPa", 240, 490},
                                               {"10 MPa", 240, 500},   {"12.5 MPa", 240, 500}, {"15 MPa", 240, 500},
                                               {"17.5 MPa", 240, 500}, {"20 MPa", 240, 500},   {"22.5 MPa", 240, 500},
                                               {"25 MPa", 240, 500},   {"27.5 MPa", 240, 500}, {"30 MPa", 240, 500}};
  const std::vector<Isobar> CFC_114_ISOBARS = {
      {"1 MPa", 280, 350},  {"2 MPa", 280, 380},  {"3 MPa", 280, 400},  {"4 MPa", 280, 400},  {"5 MPa", 280, 400},
      {"6 MPa", 280, 400},  {"7 MPa", 280, 420},  {"8 MPa", 280, 420},  {"9 MPa", 280, 430},  {"10 MPa", 290, 430},
      {"11 MPa", 290, 440}, {"12 MPa", 290, 440}, {"13 MPa", 290, 450}, {"14 MPa", 290, 450}, {"15 MPa", 290, 460},
      {"16 MPa", 290, 460}, {"17 MPa", 290, 470}, {"18 MPa", 300, 470}, {"19 MPa", 300, 480}, {"20 MPa", 300, 480}};
  const BlockOfData& atm113 = run().at(CFC_113, P::THERMAL_CONDUCTIVITY, 1, 0);
  EXPECT_EQ(atm() + ", limited data in the transition zone", str(atm113.getNote()));
  expectBreakpoints(atm113, {240, 320, 330, 500});
  const BlockOfData& atm114 = run().at(CFC_114, P::THERMAL_CONDUCTIVITY, 1, 0);
  EXPECT_EQ(atm(), str(atm114.getNote()));
  expectBreakpoints(atm114, {280, 500});
  for (auto series : {std::make_pair(CFC_113, &CFC_113_ISOBARS), std::make_pair(CFC_114, &CFC_114_ISOBARS)}) {
    const long uid = series.first;
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 1));
    EXPECT_EQ(atm(), run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 1, 0));
    const int count = (int)series.second->size();
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 1, count + 1));
    for (int o = 0; o <= count; ++o) {
      const BlockOfData& d = run().at(uid, P::THERMAL_CONDUCTIVITY, 1, o);
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1989), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      if (o == 0) continue;
      const Isobar& i = (*series.second)[o - 1];
      SCOPED_TRACE(i.pressure);
      EXPECT_EQ(at(i.pressure), run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 1, o));
      EXPECT_EQ(at(i.pressure), str(d.getNote()));
      expectBreakpoints(d, {i.low, i.high});
      for (double T = i.low; T + 10 <= i.high; T += 10)
        EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), valueAt(d, P::THERMAL_CONDUCTIVITY, T + 10)) << T;
      if (o > 1) {
        EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 300),
                  valueAt(run().at(uid, P::THERMAL_CONDUCTIVITY, 1, o - 1), P::THERMAL_CONDUCTIVITY, 300));
      }
    }
  }
}

// The saturation line's conductivities (the liquid falling, CFC-113's
// vapour rising as they warm), the gas viscosities at one atmosphere
// rising, CFC-113's saturated liquid viscosity falling, and the surface
// tensions in the compounds' own vapour.
TEST(OrganicsHydrocarbonsP085_Chlorofluorocarbons, TheSaturationLineAndTheGas) {
  const BlockOfData& k113 = run().at(CFC_113, P::THERMAL_CONDUCTIVITY, 2);
  const BlockOfData& kv113 = run().at(CFC_113, P::THERMAL_CONDUCTIVITY, 3);
  const BlockOfData& k114 = run().at(CFC_114, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(k113.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(kv113.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(k114.getNote()));
  expectBreakpoints(k113, {240, 460});
  expectBreakpoints(kv113, {240, 460});
  expectBreakpoints(k114, {180, 290});
  EXPECT_GT(valueAt(k113, P::THERMAL_CONDUCTIVITY, 240), valueAt(k113, P::THERMAL_CONDUCTIVITY, 460));
  EXPECT_LT(valueAt(kv113, P::THERMAL_CONDUCTIVITY, 240), valueAt(kv113, P::THERMAL_CONDUCTIVITY, 460));
  EXPECT_GT(valueAt(k114, P::THERMAL_CONDUCTIVITY, 180), valueAt(k114, P::THERMAL_CONDUCTIVITY, 290));

  struct Gas {
    long uid;
    int phase;
    double low, high;
  };
  for (const Gas& g : {Gas{CFC_113, 3, 323, 423.16}, Gas{CFC_114, 2, 298, 423.16}, Gas{CFC_115, 2, 273, 398.16}}) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& d = run().at(g.uid, P::VISCOSITY, g.phase);
    EXPECT_EQ("gas", run().phaseLabel(g.uid, P::VISCOSITY, g.phase));
    EXPECT_EQ("at 1 atm", str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1986), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {g.low, g.high});
    EXPECT_LT(valueAt(d, P::VISCOSITY, g.low), valueAt(d, P::VISCOSITY, g.high));
  }
  const BlockOfData& mu = run().at(CFC_113, P::VISCOSITY, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + ", " +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_1991_BASE_NOTE),
            str(mu.getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, mu.getEquationType());
  EXPECT_GT(valueAt(mu, P::VISCOSITY, 273), valueAt(mu, P::VISCOSITY, 313.16));

  EXPECT_EQ("in HFC-113 vapor", str(run().at(CFC_113, P::SURFACE_TENSION, 2).getNote()));
  EXPECT_EQ("in HFC-114 vapor", str(run().at(CFC_114, P::SURFACE_TENSION, 0).getNote()));
  for (long uid : {CFC_113, CFC_114})
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P162_1981),
              str(run().at(uid, P::SURFACE_TENSION, uid == CFC_113 ? 2 : 0).getReference()));
}

// The small records: HBFC-22B1's vapour pressure (ln p in T), R-31's
// ideal-gas heat capacity with its specific heat (divided by 68.4782
// g/mol), CFC-112's and R-114B2's liquid conductivities of the handbook
// and CFC-112's surface tension.
TEST(OrganicsHydrocarbonsP085_Chlorofluorocarbons, TheSmallRecords) {
  const BlockOfData& vp = run().at(HBFC_22B1, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(HBFC_22B1, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979), str(vp.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {194, 258.16});

  const BlockOfData& hc = run().at(R_31, P::HEAT_CAPACITY, 2);
  const BlockOfData& cp = run().at(R_31, P::SPECIFIC_HEAT, 2);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(R_31, P::HEAT_CAPACITY, 2));
  expectBreakpoints(cp, {50, 298, 1500});
  for (double T : {50.0, 200.0, 298.0, 800.0, 1500.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 68.4782, valueAt(cp, P::SPECIFIC_HEAT, T), 1e-6) << T;

  const BlockOfData& k112 = run().at(CFC_112, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ("", str(k112.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k112.getReference()));
  expectBreakpoints(k112, {298, 373.16});
  const BlockOfData& k114b2 = run().at(R_114B2, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k114b2.getNote()));
  EXPECT_EQ("988", str(k114b2.getAddEditHistoryVersionStr()));
  expectBreakpoints(k114b2, {248, 348.16});
  const BlockOfData& st = run().at(CFC_112, P::SURFACE_TENSION, 1);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  expectBreakpoints(st, {303, 353.16});
}

}  // namespace
