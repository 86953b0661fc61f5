// The ethers of zDefineOrganicsHydrocarbonsP057, dimethyl to dibutyl ether:
// the separator that opens their group and each ether's identity and
// room-temperature density; dimethyl ether's liquid, saturated liquid and
// vapour, its conference paper as one citation, its heat capacities and
// vapour pressure; diethyl ether's saturated liquid, specific heats and
// diffusivity; the solids that end where the liquids begin; the
// conductivities on the 0.1 MPa isobar and the surface tensions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP056_Support.h"
#include "model/NoteAndReference.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p057::cameo;
using OrganicsHydrocarbonsTest::p057::run;

constexpr long DME = 3422, EME = 17932, DEE = 17607, MPE = 17922, MIPE = 17923, MTBE = 17257, DPE = 17625,
               DIPE = 17258, DBE = 17259;

TEST(OrganicsHydrocarbonsP057_Ethers, TheEthersInAppendOrder) {
  const Material& separator = run().record(15);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, countSets(separator).all());
  struct Row {
    int position;
    Identity id;
    double density;  // 0: a curve or none
    std::string densityNote, densityRef;
    const char* version;
  };
  const Row ROWS[] = {
      {16, {DME, "CC(C2H6O)CC (dimethyl ether)", "115-10-6", "204-065-8", "DME methoxymethane Refrigerant CH3OCH3 freon RE-170", 2, 6, 1, 132, 249, 46.07, 19}, 0, "", "", ""},
      {17, {EME, "CC(C3H8O)CC (ethyl methyl ether)", "540-67-0", "611-089-6", "Methoxyethane", 3, 8, 1, 160, 280.5, 60.1, 3}, 0, "", "", ""},
      {18, {DEE, "CC(C4H10O)CC (diethyl ether)", "60-29-7", "200-467-2", "", 4, 10, 1, 157, 308, 74.12, 16}, 0, "", "", ""},
      {19, {MPE, "CC(C4H10O)CC (methyl propyl ether)", "557-17-5", "209-158-7", "1-methoxypropane", 4, 10, 1, 134, 312, 74.12, 5}, 0.735, "room temperature value", "https://en.wikipedia.org/wiki/Methoxypropane", "990"},
      {20, {MIPE, "CC(C4H10O)CC (methyl isopropyl ether)", "598-53-8", "209-937-1", "2-methoxypropane isopropyl methyl ether", 4, 10, 1, 127.9, 324, 74.12, 5}, 0.73, "estimated value, room temperature value", "", "990"},
      {21, {MTBE, "CC(C5H12O)CC (methyl tert-butyl ether)", "1634-04-4", "216-653-1", "MTBE alkyl ethers (CH3)3COCH3", 5, 12, 1, 164, 328, 88.15, 2}, 0.7405, "room temperature value", cameo(7091), "982"},
      {22, {DPE, "CC(C6H14O)CC (dipropyl ether)", "111-43-3", "203-869-6", "dipropyl ether dipropyl oxide propyl ether", 6, 14, 1, 151, 363, 102.176, 3}, 0.75, "room temperature value", "https://en.wikipedia.org/wiki/Di-n-propyl_ether", "988"},
      {23, {DIPE, "CC(C6H14O)CC (diisopropyl ether)", "108-20-3", "203-560-6", "alkyl ethers DIPE", 6, 14, 1, 187, 342, 102.176, 3}, 0.724, "room temperature value", cameo(3232), "982"},
      {24, {DBE, "CC(C8H18O)CC (dibutyl ether)", "142-96-1", "205-575-3", "alkyl ethers", 8, 18, 1, 175, 415, 130.23, 3}, 0.767, "room temperature value", cameo(281), "982"},
  };
  EXPECT_EQ(run().start() + p057::RECORDS, run().end());
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.id.name);
    p050::expectIdentityIn(run().record(r.position), r.id, "C H O");
    if (r.density == 0) continue;
    const BlockOfData& rho = run().at(r.id.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(r.densityNote, str(rho.getNote()));
    EXPECT_EQ(r.densityRef, str(rho.getReference()));
    EXPECT_EQ(r.version, str(rho.getAddEditHistoryVersionStr()));
  }
  // Ethyl methyl ether carries diethyl ether's critical-values note, as its
  // source repeats it.
  EXPECT_EQ("critical point: $$466.7K$$ and SS(3.64 MPa)SS", str(run().record(17).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(466.7, 3.64)), str(run().record(18).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(400.1, 5.4)), str(run().record(16).getMaterialNote()));
  EXPECT_EQ("", str(run().record(19).getMaterialNote()));
}

// Dimethyl ether: the liquid of the equation of state at phase 1 with its
// dL/L and MTE but no CTE, the saturated liquid at phase 2 with all three
// and the saturated vapour at phase 3; the conference paper is one text on
// its four sets, led by its title.
TEST(OrganicsHydrocarbonsP057_Ethers, DimethylEtherPhasesAndExpansion) {
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DME, P::DENSITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(DME, P::DENSITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(DME, P::DENSITY, 3));
  EXPECT_EQ(nullptr, run().find(DME, P::CTE, 1));
  EXPECT_EQ(nullptr, run().find(DME, P::DL_L, 3));
  p057::expectExpansionWithoutCte(run().at(DME, P::DENSITY, 1), run().at(DME, P::DL_L, 1), run().at(DME, P::MTE, 1),
                                  3e-4, 5e-3, 1e-5);
  expectExpansion(run().at(DME, P::DENSITY, 2), run().at(DME, P::DL_L, 2), run().at(DME, P::CTE, 2),
                  run().at(DME, P::MTE, 2), 1e-5, 1e-4, 1e-8);
  const BlockOfData& rho = run().at(DME, P::DENSITY, 1);
  for (int i = 1; i < 3; ++i) {
    const double x = rho.getTemperature(i);
    EXPECT_NEAR(valueAt(rho, P::DENSITY, x - 1e-7), valueAt(rho, P::DENSITY, x + 1e-7), 1e-6) << x;
    const BlockOfData& dll = run().at(DME, P::DL_L, 1);
    EXPECT_NEAR(valueAt(dll, P::DL_L, x - 1e-7), valueAt(dll, P::DL_L, x + 1e-7), 1e-6) << x;
  }
  const std::string paper = str(rho.getReference());
  EXPECT_EQ(0u, paper.find(str(NoteAndReference::LEFT_SYM)));
  for (int p : {P::DL_L, P::MTE, P::VAPOR_PRESSURE}) EXPECT_EQ(paper, str(run().at(DME, p, 1).getReference())) << p;
  for (int p : {P::DENSITY, P::DL_L, P::MTE}) EXPECT_EQ("908 974", str(run().at(DME, p, 1).getAddEditHistoryVersionStr())) << p;
  EXPECT_EQ("974", str(run().at(DME, P::VAPOR_PRESSURE, 1).getAddEditHistoryVersionStr()));
  const std::string range = ", pressures ranged from SS(77.8 kPa)SS to SS(2.1 MPa)SS";
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + range, str(run().at(DME, P::DENSITY, 2).getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE) + range, str(run().at(DME, P::DENSITY, 3).getNote()));
  for (int p : {P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", " + str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + range,
              str(run().at(DME, p, 2).getNote()))
        << p;
  const BlockOfData& mu = run().at(DME, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, mu.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(DME, P::VISCOSITY, 1));
  EXPECT_EQ(str(run().at(DME, P::DENSITY, 2).getNote()), str(mu.getNote()));
  for (int phase : {2, 3})
    EXPECT_EQ(str(ReferencesGovernment::DIMETHYL_ETHER_VISCOSITY_JRNIST_2012), str(run().at(DME, P::DENSITY, phase).getReference()));
  // The saturated liquid is the liquid of the equation of state within a per cent.
  for (double T = 245; T <= 350; T += 15)
    EXPECT_NEAR(valueAt(rho, P::DENSITY, T), valueAt(run().at(DME, P::DENSITY, 2), P::DENSITY, T), 0.01 * valueAt(rho, P::DENSITY, T)) << T;
}

// Dimethyl ether's heat capacities: the solid ends where the liquid's
// curve begins, the ideal gas runs to 3000 K with its two segments meeting
// at 700 K, each specific heat over 46.07 g/mol; the vapour pressure boils
// at one atmosphere, the diffusivity is the quoted one of the record's
// conductivity.
TEST(OrganicsHydrocarbonsP057_Ethers, DimethylEtherHeatAndVapour) {
  // The quoted liquid pair divides by 46.0688 g/mol, the solid and the
  // ideal gas by the record's 46.07.
  for (int phase : {0, 1, 2})
    expectSpecificHeatOf(run().at(DME, P::HEAT_CAPACITY, phase), run().at(DME, P::SPECIFIC_HEAT, phase),
                         phase == 1 ? 46.0688 : 46.07, 1e-6);
  const BlockOfData& solid = run().at(DME, P::HEAT_CAPACITY, 0);
  EXPECT_DOUBLE_EQ(solid.getTemperature(2), run().at(DME, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, 40 - 1e-7), valueAt(solid, P::HEAT_CAPACITY, 40 + 1e-7), 1e-5);
  const BlockOfData& gas = run().at(DME, P::HEAT_CAPACITY, 2);
  expectBreakpoints(gas, {100, 700, 3000});
  EXPECT_NEAR(valueAt(gas, P::HEAT_CAPACITY, 700 - 1e-7), valueAt(gas, P::HEAT_CAPACITY, 700 + 1e-7), 1e-5);
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE), str(gas.getNote()));
  const BlockOfData& vp = run().at(DME, P::VAPOR_PRESSURE, 1);
  expectBreakpoints(vp, {132, 398.16});
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(DME, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("saturated RE170 vapor", str(vp.getNote()));
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, 248.3), 20);
  EXPECT_EQ(cameo(585), str(run().at(DME, P::THERMAL_CONDUCTIVITY, 1).getReference()));
  expectDiffusivityOf(run().at(DME, P::THERMAL_DIFFUSIVITY, 1), run().at(DME, P::THERMAL_CONDUCTIVITY, 1),
                      run().at(DME, P::DENSITY, 1), run().at(DME, P::SPECIFIC_HEAT, 1), 0.02);
  const BlockOfData& st = run().at(DME, P::SURFACE_TENSION, 1);
  EXPECT_EQ("in RE170 vapor", str(st.getNote()));
  EXPECT_EQ(str(References::DME_PROPANE_SURFACE_TENSION_FPE_2010), str(st.getReference()));
  EXPECT_EQ("908", str(st.getAddEditHistoryVersionStr()));
}

// Diethyl ether: the saturated vapour at phase 2 and the saturated liquid
// at phase 1 with its expansion, the specific heats over 74.12 g/mol, the
// liquid's three segments meeting, the diffusivity of the record's
// conductivity, saturated liquid and specific heat, and the joined
// sources of the conductivity.
TEST(OrganicsHydrocarbonsP057_Ethers, DiethylEther) {
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(DEE, P::DENSITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(DEE, P::DENSITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(run().at(DEE, P::DENSITY, 1).getNote()));
  expectExpansion(run().at(DEE, P::DENSITY, 1), run().at(DEE, P::DL_L, 1), run().at(DEE, P::CTE, 1), run().at(DEE, P::MTE, 1),
                  1e-5, 1e-3, 1e-6);
  for (int p : {P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(run().at(DEE, p, 1).getNote()))
        << p;
  for (int phase : {0, 1, 2})
    expectSpecificHeatOf(run().at(DEE, P::HEAT_CAPACITY, phase), run().at(DEE, P::SPECIFIC_HEAT, phase), 74.12, 1e-6);
  const BlockOfData& liquid = run().at(DEE, P::HEAT_CAPACITY, 1);
  expectBreakpoints(liquid, {156.92, 300, 420, 460});
  for (int i = 1; i < 3; ++i) {
    const double x = liquid.getTemperature(i);
    EXPECT_NEAR(valueAt(liquid, P::HEAT_CAPACITY, x - 1e-7), valueAt(liquid, P::HEAT_CAPACITY, x + 1e-7), 1e-4) << x;
  }
  EXPECT_DOUBLE_EQ(run().at(DEE, P::HEAT_CAPACITY, 0).getTemperature(2), liquid.getTemperature(0));
  // The density stops at 305.16 K: the diffusivity is checked where all three sets hold.
  const BlockOfData& td = run().at(DEE, P::THERMAL_DIFFUSIVITY, 1);
  const BlockOfData& k = run().at(DEE, P::THERMAL_CONDUCTIVITY, 1);
  for (double T = 210; T <= 305; T += 5) {
    const double a = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                     (valueAt(run().at(DEE, P::DENSITY, 1), P::DENSITY, T) * valueAt(run().at(DEE, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(a, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 3e-3 * a) << T;
  }
  EXPECT_NEAR(valueAt(td, P::THERMAL_DIFFUSIVITY, 300 - 1e-7), valueAt(td, P::THERMAL_DIFFUSIVITY, 300 + 1e-7), 1e-9);
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021) + str(NoteAndReference::getReferenceSeparator()) + cameo(696),
            str(k.getReference()));
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
  EXPECT_EQ("988 990", str(k.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(DEE, P::VISCOSITY, 1).getEquationType());
  for (int p : {P::VISCOSITY, P::VAPOR_PRESSURE}) EXPECT_EQ(cameo(696), str(run().at(DEE, p, 1).getReference())) << p;
  EXPECT_NEAR(760, valueAt(run().at(DEE, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 307.75), 10);
  const BlockOfData& vapour = run().at(DEE, P::DENSITY, 2);
  EXPECT_NEAR(valueAt(vapour, P::DENSITY, 270 - 1e-7), valueAt(vapour, P::DENSITY, 270 + 1e-7), 1e-9);
}

// The crystals of methyl propyl and methyl isopropyl ether end where their
// liquids begin; each specific heat is its heat capacity over 74.12 g/mol.
TEST(OrganicsHydrocarbonsP057_Ethers, PropylEtherHeatCapacities) {
  struct Row {
    long uid;
    double inner, melting;
  };
  for (const Row& r : {Row{MPE, 70, 133.97}, Row{MIPE, 80, 127.93}}) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& solid = run().at(r.uid, P::HEAT_CAPACITY, 0);
    expectBreakpoints(solid, {10, r.inner, r.melting});
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, r.inner - 1e-7), valueAt(solid, P::HEAT_CAPACITY, r.inner + 1e-7), 1e-5);
    expectBreakpoints(run().at(r.uid, P::HEAT_CAPACITY, 1), {r.melting, 320});
    for (int phase : {0, 1}) {
      expectSpecificHeatOf(run().at(r.uid, P::HEAT_CAPACITY, phase), run().at(r.uid, P::SPECIFIC_HEAT, phase), 74.12, 1e-6);
      EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_CONDENSED_PHYS_CHEM_REF_DATA_Cp_1985),
                str(run().at(r.uid, P::HEAT_CAPACITY, phase).getReference()));
    }
    // The liquid holds more heat than the crystal at the melting point.
    EXPECT_GT(valueAt(run().at(r.uid, P::HEAT_CAPACITY, 1), P::HEAT_CAPACITY, r.melting),
              valueAt(solid, P::HEAT_CAPACITY, r.melting));
  }
  expectSpecificHeatOf(run().at(EME, P::HEAT_CAPACITY, 2), run().at(EME, P::SPECIFIC_HEAT, 2), 60.10, 1e-6);
}

// Methyl tert-butyl, diisopropyl and dibutyl ether have their conductivity
// on the 0.1 MPa isobar only; dipropyl and diethyl ether the handbook's at
// phase level.  The surface tensions are the 1972 review's by capillary
// rise.
TEST(OrganicsHydrocarbonsP057_Ethers, ConductivitiesAndSurfaceTensions) {
  const std::string isobar = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string hotWire = isobar + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " +
                              str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991_BASE_NOTE);
  const std::string ijtp = str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991);
  const std::string handbook = str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021);
  struct Row {
    long uid;
    std::string note, ref;
    std::vector<double> x;
  };
  const Row ISOBARS[] = {
      {MTBE, hotWire, ijtp, {293, 318.16}},
      {DIPE, hotWire, ijtp, {301, 333.16}},
      {DBE, isobar, ijtp + str(NoteAndReference::getReferenceSeparator()) + handbook, {273, 373.16}},
  };
  for (const Row& r : ISOBARS) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(nullptr, run().find(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE));
    EXPECT_EQ(isobar, run().orientationLabel(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0));
    const BlockOfData& k = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0);
    EXPECT_EQ(r.note, str(k.getNote()));
    EXPECT_EQ(r.ref, str(k.getReference()));
    EXPECT_EQ("982", str(k.getAddEditHistoryVersionStr()));
    expectBreakpoints(k, r.x);
  }
  EXPECT_EQ(handbook, str(run().at(DPE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getReference()));
  const std::string tension = str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972);
  const std::string capillary = str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD);
  for (long uid : {EME, DEE, DPE, DIPE, DBE}) {
    SCOPED_TRACE(uid);
    const BlockOfData& st = run().at(uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ(tension, str(st.getReference()));
    EXPECT_EQ(capillary, str(st.getNote()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
  }
  for (long uid : {MTBE, MPE, MIPE}) EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_TENSION, LIQUID_PHASE)) << uid;
}

}  // namespace
