// The furans, ring ethers and dioxane (zDefineOrganicsHydrocarbonsP059):
// the records in append order with the class's one separator, each
// compound's identity and room-temperature values; tetrahydrofuran's,
// ethyloxirane's and 1,4-dioxane's phases, expansion, specific heats,
// diffusivity and joined sources; the vapour pressures and their labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP059_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p059;

// The class begins inside the group furan opens: no separator before its
// first compound, one before the levulinates; the index moves on by 12.
TEST(OrganicsHydrocarbonsP059_FuransAndRingEthers, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(1, run().separators());
  const Material& separator = run().record(9);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ("", str(separator.getComposition()));
  EXPECT_EQ(0, countSets(separator).all());
  struct Row {
    int position;
    Identity id;
    const char* family;
  };
  const Row ROWS[] = {
      {0, {DIHYDROFURAN, "CC(C4H6O)CC (2,5-dihydrofuran)", "1708-29-8", "216-957-4", "1-Oxa-3-cyclopentene 2,5-dihydro-3-Oxolene", 4, 6, 1, 187, 340.5, 70.09, 3}, "H C O"},
      {1, {THF, "CC(C4H8O)CC (tetrahydrofuran)", "109-99-9", "203-726-8", "THF oxolane butylene oxide", 4, 8, 1, 164.7, 339, 72.11, 14}, "C H O"},
      {2, {METHYLFURAN, "CC(C5H6O)CC (2-methylfuran)", "534-22-5", "248-253-8", "Silvan", 5, 6, 1, 184, 338, 82.1, 2}, "C H O"},
      {3, {METHYL_THF, "CC(C5H10O)CC (2-methyltetrahydrofuran)", "96-47-9", "202-507-4", "2-Methyloxolane Tetrahydro-2-methylfuran 2-MeTHF", 5, 10, 1, 137, 353, 86.13, 2}, "C H O"},
      {4, {BENZOFURAN, "CC(C8H6O)CC (2,3-benzofuran)", "271-89-6", "205-982-6", "coumarone", 8, 6, 1, 0, 447, 118.13, 2}, "C H O"},
      {5, {ETHYLOXIRANE, "CC(C4H8O)CC (ethyloxirane)", "106-88-7", "203-438-2", "1,2-butylene oxide 1,2-epoxybutane ethylethylene oxide 1,2-butene oxide 1,2-butylene epoxide 1,2-butylene oxide 1-butylene oxide", 4, 8, 1, 123, 338, 72.11, 13}, "H C O"},
      {6, {DIOXANE, "CC(C4H8O2)CC (1,4-dioxane)", "123-91-1", "204-661-8", "1,4-Dioxacyclohexane Diethylene dioxide Diethylene ether", 4, 8, 2, 285.2, 374.5, 88.106, 14}, "C H O"},
      {7, {FURFURAL, "CC(C5H4O2)CC (furfural)", "98-01-1", "202-627-7", "", 5, 4, 2, 237, 435, 96.09, 9}, "H C O"},
      {8, {FURFURYL_ALCOHOL, "CC(C5H6O2)CC (furfuryl alcohol)", "98-00-0", "202-626-1", "", 5, 6, 2, 242, 443, 98.1, 10}, "H C O"},
      {10, {ETHYL_LEVULINATE, "CC(C7H12O3)CC (ethyl levulinate)", "539-88-8", "208-728-2", "Ethyl 4-oxopentanoate", 7, 12, 3, 298, 476, 144.17, 9}, "H C O"},
      {11, {BUTYL_LEVULINATE, "CC(C9H16O3)CC (butyl levulinate)", "2052-15-5", "218-143-4", "", 9, 16, 3, 0, 380.15, 172.22, 9}, "H C O"},
  };
  int sets = 0;
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.id.name);
    p050::expectIdentityIn(run().record(r.position), r.id, r.family);
    const bool critical = r.id.uid == THF || r.id.uid == DIOXANE;
    if (!critical) {
      EXPECT_EQ("", str(run().record(r.position).getMaterialNote()));
    }
    sets += r.id.dataSets;
  }
  EXPECT_EQ(87, sets);
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(540.2, 5.19)), str(run().record(1).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(587.2, 5.21)), str(run().record(6).getMaterialNote()));
}

// The five single values: 2,5-dihydrofuran's density filed at the solid
// phase with its own version, the methylfurans' and benzofuran's at the
// liquid, each with its bare web address or the CAMEO prefix it carries;
// furfuryl alcohol's conductivity is a single value, not a curve.
TEST(OrganicsHydrocarbonsP059_FuransAndRingEthers, TheSingleValues) {
  struct Row {
    long uid;
    int property, phase;
    double value;
    std::string ref;
    const char* version;
  };
  const Row ROWS[] = {
      {DIHYDROFURAN, P::DENSITY, AT_SOLID, 0.946, "https://en.wikipedia.org/wiki/2,5-Dihydrofuran", "980"},
      {METHYLFURAN, P::DENSITY, AT_LIQUID, 0.91, "https://pubchem.ncbi.nlm.nih.gov/compound/2-Methylfuran", "990"},
      {METHYL_THF, P::DENSITY, AT_LIQUID, 0.85, "https://en.wikipedia.org/wiki/2-Methyltetrahydrofuran", "990"},
      {BENZOFURAN, P::DENSITY, AT_LIQUID, 1.08, "https://cameochemicals.noaa.gov/chemical/19862", "990"},
      {FURFURYL_ALCOHOL, P::THERMAL_CONDUCTIVITY, AT_LIQUID, 0.00179, str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021), "988"},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& d = run().at(r.uid, r.property, r.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.value, valueAt(d, r.property, 293.15));
    EXPECT_EQ(r.ref, str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(r.phase == AT_SOLID ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(r.uid, r.property, r.phase));
  }
  EXPECT_EQ(nullptr, run().find(DIHYDROFURAN, P::DENSITY, AT_LIQUID));
}

// 2,5-Dihydrofuran's ideal gas: the specific heat over 70.0908 g/mol, the
// two segments meeting at 500 K, below the saturated ring's heat capacity.
TEST(OrganicsHydrocarbonsP059_FuransAndRingEthers, DihydrofuransIdealGas) {
  expectSpecificHeatPair(DIHYDROFURAN, AT_IDEAL_GAS, 70.0908, 1e-7);
  const BlockOfData& gas = run().at(DIHYDROFURAN, P::HEAT_CAPACITY, AT_IDEAL_GAS);
  expectBreakpoints(gas, {100, 500, 1500});
  EXPECT_NEAR(valueAt(gas, P::HEAT_CAPACITY, 500 - 1e-7), valueAt(gas, P::HEAT_CAPACITY, 500 + 1e-7), 1e-4);
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE), str(gas.getNote()));
  for (double T : {298.15, 1000.0})
    EXPECT_LT(valueAt(gas, P::HEAT_CAPACITY, T), valueAt(run().at(THF, P::HEAT_CAPACITY, AT_IDEAL_GAS), P::HEAT_CAPACITY, T)) << T;
}

// Tetrahydrofuran: the saturated liquid's density at phase 2 with its
// expansion, the saturated vapour's at phase 4, none at the liquid; the
// three heat capacities over 72.1066 g/mol with the solid ending where the
// liquid begins, the liquid's pair noting the two sources' spread; the
// diffusivity of the saturated liquid's density; the ideal gas's two
// segments meet at 500 K.
TEST(OrganicsHydrocarbonsP059_FuransAndRingEthers, Tetrahydrofuran) {
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(THF, P::DENSITY, AT_SATURATED_LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(THF, P::DENSITY, AT_SATURATED_VAPOUR));
  EXPECT_NEAR(0.889887, valueAt(run().at(THF, P::DENSITY, AT_SATURATED_LIQUID), P::DENSITY, 293), 1e-6);
  expectExpansionOf(THF, AT_SATURATED_LIQUID);
  for (int phase : {AT_SOLID, AT_LIQUID, AT_IDEAL_GAS}) expectSpecificHeatPair(THF, phase, 72.1066, 1e-7);
  const BlockOfData& solid = run().at(THF, P::HEAT_CAPACITY, AT_SOLID);
  EXPECT_DOUBLE_EQ(164.76, solid.getTemperature(3));
  EXPECT_DOUBLE_EQ(164.76, run().at(THF, P::HEAT_CAPACITY, AT_LIQUID).getTemperature(0));
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_CONDENSED_PHYS_CHEM_REF_DATA_Cp_1985), str(solid.getReference()));
  const BlockOfData& liquid = run().at(THF, P::HEAT_CAPACITY, AT_LIQUID);
  EXPECT_EQ("10% spread in values between the 2 references", str(liquid.getNote()));
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_CONDENSED_PHYS_CHEM_REF_DATA_Cp_1985) +
                str(NoteAndReference::getReferenceSeparator()) + cameo(1582),
            str(liquid.getReference()));
  const BlockOfData& gas = run().at(THF, P::HEAT_CAPACITY, AT_IDEAL_GAS);
  EXPECT_NEAR(31.9827, valueAt(gas, P::HEAT_CAPACITY, 500 - 1e-7), 1e-4);
  EXPECT_NEAR(31.9827, valueAt(gas, P::HEAT_CAPACITY, 500 + 1e-7), 1e-4);
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE), str(gas.getNote()));
  // The diffusivity's range reaches below the density's start at 274 K.
  expectDiffusivityOfSaturatedLiquid(THF, 1e-3);
  EXPECT_DOUBLE_EQ(248, run().at(THF, P::THERMAL_DIFFUSIVITY, AT_LIQUID).getTemperature(0));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(cameo(1582), str(run().at(THF, p, AT_SATURATED_LIQUID).getReference())) << p;
  EXPECT_EQ(cameo(1582), str(run().at(THF, P::DENSITY, AT_SATURATED_VAPOUR).getReference()));
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021),
            str(run().at(THF, P::THERMAL_CONDUCTIVITY, AT_LIQUID).getReference()));
}

// Ethyloxirane: the ideal gas in the DL form as orientation 0 of the
// ideal-gas phase, its note naming the form; the solid ending and the
// liquid beginning at 143.87 K, above the melting point; the saturated
// vapour thickening as it warms; the viscosity of the saturated liquid's
// range.
TEST(OrganicsHydrocarbonsP059_FuransAndRingEthers, Ethyloxirane) {
  expectExpansionOf(ETHYLOXIRANE, AT_SATURATED_LIQUID);
  for (int phase : {AT_SOLID, AT_LIQUID}) expectSpecificHeatPair(ETHYLOXIRANE, phase, 72.1066, 1e-7);
  expectSpecificHeatPair(ETHYLOXIRANE, AT_IDEAL_GAS, 72.1066, 1e-7, 0);
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(nullptr, run().find(ETHYLOXIRANE, p, AT_IDEAL_GAS));
    EXPECT_EQ("DL form", run().orientationLabel(ETHYLOXIRANE, p, AT_IDEAL_GAS, 0));
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(ETHYLOXIRANE, p, AT_IDEAL_GAS));
    EXPECT_EQ("DL form, " + str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE),
              str(run().at(ETHYLOXIRANE, p, AT_IDEAL_GAS, 0).getNote()));
    expectBreakpoints(run().at(ETHYLOXIRANE, p, AT_IDEAL_GAS, 0), {200, 700, 1500});
  }
  const BlockOfData& solid = run().at(ETHYLOXIRANE, P::HEAT_CAPACITY, AT_SOLID);
  expectBreakpoints(solid, {10, 35, 70, 143.87});
  EXPECT_DOUBLE_EQ(143.87, run().at(ETHYLOXIRANE, P::HEAT_CAPACITY, AT_LIQUID).getTemperature(0));
  EXPECT_GT(143.87, run().record(5).getTmp());
  for (int i = 1; i < 3; ++i) {
    const double x = solid.getTemperature(i);
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, x - 1e-7), valueAt(solid, P::HEAT_CAPACITY, x + 1e-7), 1e-4) << x;
  }
  // The crystal takes up less heat than the liquid at the boundary.
  EXPECT_LT(valueAt(solid, P::HEAT_CAPACITY, 143.87), valueAt(run().at(ETHYLOXIRANE, P::HEAT_CAPACITY, AT_LIQUID), P::HEAT_CAPACITY, 143.87));
  const BlockOfData& vapour = run().at(ETHYLOXIRANE, P::DENSITY, AT_SATURATED_VAPOUR);
  for (double T = 285; T < 343; T += 5) EXPECT_LT(valueAt(vapour, P::DENSITY, T), valueAt(vapour, P::DENSITY, T + 5)) << T;
  const BlockOfData& mu = run().at(ETHYLOXIRANE, P::VISCOSITY, AT_LIQUID);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, mu.getEquationType());
  EXPECT_NEAR(4.18705e-4, valueAt(mu, P::VISCOSITY, 293), 1e-9);
  for (int p : {P::VISCOSITY, P::VAPOR_PRESSURE}) EXPECT_EQ(cameo(2689), str(run().at(ETHYLOXIRANE, p, AT_LIQUID).getReference())) << p;
}

// 1,4-Dioxane: the solid's heat capacity steps at the crystal's transition
// near 272.9 K and ends at 284.93 K, short of the liquid's start at 288 K;
// the liquid's specific heat is its own line within 0.03 % of the heat
// capacity over 88.106 g/mol; the conductivity's two sources and two
// version codes; the diffusivity of the saturated liquid's density.
TEST(OrganicsHydrocarbonsP059_FuransAndRingEthers, Dioxane) {
  expectExpansionOf(DIOXANE, AT_SATURATED_LIQUID);
  const BlockOfData& solid = run().at(DIOXANE, P::HEAT_CAPACITY, AT_SOLID);
  expectBreakpoints(solid, {90, 230, 272.9, 284.93});
  EXPECT_NEAR(29.8981, valueAt(solid, P::HEAT_CAPACITY, 272.9 - 1e-7), 1e-4);
  EXPECT_NEAR(35.1338, valueAt(solid, P::HEAT_CAPACITY, 272.9 + 1e-7), 1e-4);
  const std::string step = str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$272.9K$$";
  EXPECT_EQ(step, str(solid.getNote()));
  expectSpecificHeatPair(DIOXANE, AT_SOLID, 88.106, 1e-3);
  EXPECT_DOUBLE_EQ(288, run().at(DIOXANE, P::HEAT_CAPACITY, AT_LIQUID).getTemperature(0));
  expectSpecificHeatPair(DIOXANE, AT_LIQUID, 88.106, 3e-4);
  expectSpecificHeatPair(DIOXANE, AT_IDEAL_GAS, 88.106, 1e-7);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(run().at(DIOXANE, P::HEAT_CAPACITY, AT_IDEAL_GAS).getNote()));
  const BlockOfData& k = run().at(DIOXANE, P::THERMAL_CONDUCTIVITY, AT_LIQUID);
  EXPECT_EQ("988 990", str(k.getAddEditHistoryVersionStr()));
  EXPECT_EQ("the 2 references are within +/- 10% of this curve", str(k.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021) +
                str(NoteAndReference::getReferenceSeparator()) + cameo(617),
            str(k.getReference()));
  expectDiffusivityOfSaturatedLiquid(DIOXANE, 1e-3);
  const BlockOfData& vapour = run().at(DIOXANE, P::DENSITY, AT_SATURATED_VAPOUR);
  expectBreakpoints(vapour, {288, 400});
  for (double T = 288; T < 400; T += 5) EXPECT_LT(valueAt(vapour, P::DENSITY, T), valueAt(vapour, P::DENSITY, T + 5)) << T;
  EXPECT_EQ(cameo(617), str(run().at(DIOXANE, P::VAPOR_PRESSURE, AT_LIQUID).getReference()));
}

// Every vapour pressure sits at phase 1: the saturated liquid labels six,
// the liquid four, and the note repeats the label for the first three only;
// one atmosphere at the boiling point where a curve reaches it.
TEST(OrganicsHydrocarbonsP059_FuransAndRingEthers, VapourPressures) {
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string liquid = str(PhaseOrientationNames::LIQUID_PHASE);
  struct Row {
    long uid;
    std::string label, note;
    int fit;
    std::vector<double> x;
  };
  const int LN = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;
  const Row ROWS[] = {
      {THF, saturated, saturated, LN, {253, 394, 540.15}},
      {METHYLFURAN, saturated, saturated, LN, {333, 428, 527}},
      {METHYL_THF, saturated, saturated, LN, {427, 534}},
      {BENZOFURAN, liquid, "", LN, {273, 313.15}},
      {ETHYLOXIRANE, saturated, "", LN, {285, 343.16}},
      {DIOXANE, saturated, "", LN, {288, 400}},
      {FURFURAL, liquid, "", ARRHENIUS, {303, 428.16}},
      {FURFURYL_ALCOHOL, liquid, "", ARRHENIUS, {318, 433.16}},
      {ETHYL_LEVULINATE, liquid, "", ARRHENIUS, {338, 448.16}},
      {BUTYL_LEVULINATE, saturated, "", ARRHENIUS, {358, 453.16}},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& vp = run().at(r.uid, P::VAPOR_PRESSURE, AT_LIQUID);
    EXPECT_EQ(r.label, run().phaseLabel(r.uid, P::VAPOR_PRESSURE, AT_LIQUID));
    EXPECT_EQ(r.note, str(vp.getNote()));
    EXPECT_EQ(r.fit, vp.getEquationType());
    expectBreakpoints(vp, r.x);
    if (r.x.size() == 3) {
      const double x = r.x[1];
      EXPECT_NEAR(valueAt(vp, P::VAPOR_PRESSURE, x - 1e-7), valueAt(vp, P::VAPOR_PRESSURE, x + 1e-7), 1e-3 * valueAt(vp, P::VAPOR_PRESSURE, x));
    }
  }
  for (long uid : {METHYLFURAN, METHYL_THF, BENZOFURAN})
    EXPECT_EQ(str(ReferencesThermo::NITROGEN_COMPOUNDS_II_PHYS_CHEM_REF_DATA_1993), str(run().at(uid, P::VAPOR_PRESSURE, AT_LIQUID).getReference())) << uid;
  const BlockOfData& thf = run().at(THF, P::VAPOR_PRESSURE, AT_LIQUID);
  EXPECT_NEAR(753.66, valueAt(thf, P::VAPOR_PRESSURE, 339), 0.01);
  EXPECT_NEAR(3374.29, valueAt(thf, P::VAPOR_PRESSURE, 394 - 1e-7), 0.01);
  EXPECT_NEAR(3374.29, valueAt(thf, P::VAPOR_PRESSURE, 394 + 1e-7), 0.01);
  EXPECT_NEAR(760, valueAt(run().at(METHYLFURAN, P::VAPOR_PRESSURE, AT_LIQUID), P::VAPOR_PRESSURE, 338), 1);
  EXPECT_NEAR(760, valueAt(run().at(ETHYLOXIRANE, P::VAPOR_PRESSURE, AT_LIQUID), P::VAPOR_PRESSURE, 336.6), 1);
  EXPECT_NEAR(760, valueAt(run().at(DIOXANE, P::VAPOR_PRESSURE, AT_LIQUID), P::VAPOR_PRESSURE, 374.45), 2);
  // 2-Methyltetrahydrofuran's curve lies wholly above its boiling point
  // and ends 3 K short of the critical point (3.76 MPa at 537 K).
  const BlockOfData& methylThf = run().at(METHYL_THF, P::VAPOR_PRESSURE, AT_LIQUID);
  EXPECT_GT(methylThf.getTemperature(0), run().record(3).getTbp());
  const double pc = 3.76e6 / 133.322;
  EXPECT_NEAR(0.96 * pc, valueAt(methylThf, P::VAPOR_PRESSURE, 534), 0.02 * pc);
}

}  // namespace
