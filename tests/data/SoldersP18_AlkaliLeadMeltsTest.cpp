// The potassium-caesium, potassium-lead, magnesium-lead and sodium-potassium
// melts (zDefineSoldersEtcP18): the records with their groups, the expansion
// computed from every density, the tested batches, the heat capacities that
// are the specific heats per mole, and the sodium-potassium eutectic's sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  // Built on the first call and then shared by the tests, so the class is loaded once and no test
  // may depend on changing it. The 28 is the 25 melts plus their 3 separators, and has to grow
  // with the table below.
  static const Solders run(18, 18, 620, 28);
  return run;
}

// Atomic numbers, as the composition helpers take them.
constexpr int NA = 10, MG = 11, K = 18, CS = 54;
constexpr long KPB = 17543, KPB2 = 17332, NAK = 16334;
// Records whose melt has a density with dL/L, MTE and CTE derived from it. Of the 25 melts only
// 16383 is left out: its row holds a single curve.
const long QUARTETS[] = {17211, 17212, 17213, 17214, 17541, 17542, KPB,   KPB2,  15197, 1770,  1769,  1760,
                         1759,  1758,  17215, 17216, 17217, NAK,   17218, 17219, 17220, 16382, 17221, 17222};

TEST(SoldersP18_AlkaliLeadMelts, AppendsTwentyFiveMeltsInFourGroups) {
  EXPECT_EQ(s().start() + 28, s().end());
  const RecordRow SEPARATOR = {-1, "", "", "", nullptr, 0, 0, 0, 0};
  // No separator opens this table, since the first four melts carry on the potassium-caesium group
  // that the class before ends with. An amount of 0 marks the element that takes the balance: K at
  // 0 with Cs at 40 is 60 K - 40 Cs.
  const std::vector<RecordRow> rows = {
      {17211, "60 K - 40 Cs (at %)", "K Cs", byAtoms({{K, 0}, {CS, 40}}), nullptr, 236, 244, 4, 0},
      {17212, "70 K - 30 Cs (at %)", "K Cs", byAtoms({{K, 0}, {CS, 30}}), nullptr, 240, 263, 4, 0},
      {17213, "80 K - 20 Cs (at %)", "K Cs", byAtoms({{K, 0}, {CS, 20}}), nullptr, 254, 286, 4, 0},
      {17214, "90 K - 10 Cs (at %)", "K Cs", byAtoms({{K, 0}, {CS, 10}}), nullptr, 282, 311, 4, 0},
      SEPARATOR,
      {17541, "K - 30 Pb (at %)", "K", byAtoms({{K, 0}, {PB, 30}}), nullptr, 327.15, 693.15, 4, 0},
      {17542, "K - 40 Pb (at %)", "K", byAtoms({{K, 0}, {PB, 40}}), nullptr, 327.15, 792.15, 4, 0},
      {KPB, "K - 50 Pb (at %) (KPb)", "K Pb", "15.87 K, 84.13 Pb (wt %) or 50 K, 50 Pb (at %), MW = 246.298 g/mol", nullptr,
       0, 0, 8, 0},
      // A melting point, and a solidus and liquidus as well.
      {KPB2, "K - 67 Pb (at %) (CC(KPb2)CC)", "K", str(s().byId(KPB2).getComposition()), nullptr, 620.15, 685.15, 8, 0},
      {15197, "K - 85 Pb (at %)", "K", byAtoms({{K, 0}, {PB, 85}}), nullptr, 545.15, 570.15, 4, 0},
      {1770, "K - 90.7 Pb (at %) eutectic", "K", byAtoms({{K, 0}, {PB, 90.7}}), nullptr, 545.15, 545.15, 7, 0},
      SEPARATOR,
      {1769, "Mg - 19.1 Pb (at %)", "Mg", byAtoms({{MG, 0}, {PB, 19.11}}), nullptr, 738.15, 738.15, 4, 0},
      {1760, "Mg - 33.3 Pb (at %) (CC(Mg2Pb)CC)", "Mg Pb", str(s().byId(1760).getComposition()), nullptr, 0, 0, 4, 0},
      {1759, "Mg - 52.5 Pb (at %)", "Mg Pb", byAtoms({{MG, 0}, {PB, 52.46}}), nullptr, 523.15, 719.15, 4, 0},
      {1758, "Mg - 83 Pb (at %)", "Pb", byAtoms({{MG, 0}, {PB, 83.06}}), nullptr, 523.15, 523.15, 4, 0},
      SEPARATOR,
      {17215, "10 Na - 90 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 90}}), nullptr, 260.3, 310, 4, 0},
      {17216, "20 Na - 80 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 80}}), nullptr, 260.3, 286, 4, 0},
      {17217, "30 Na - 70 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 70}}), nullptr, 260.3, 265, 4, 0},
      // The eutectic, built from weight per cent.
      {NAK, "32.4 Na - 67.6 K (at %)", "K Na", "78 K, 22 Na (wt %) or 67.58 K, 32.42 Na (at %)", nullptr, 260.3, 260.3, 12, 0},
      {17218, "40.2 Na - 59.8 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 59.8}}), nullptr, 260.3, 269.3, 4, 0},
      {17219, "50 Na - 50 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 50}}), nullptr, 260.3, 277, 4, 0},
      {16383, "56.7 Na - 43.3 K (at %)", "K Na", byWeight({{K, 0}, {NA, 43.5}}), nullptr, 260.3, 280, 1, 0},
      {17220, "60 Na - 40 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 40}}), nullptr, 260.3, 282, 4, 0},
      {16382, "68.1 Na - 31.9 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 31.9}}), nullptr, 280.3, 294, 5, 0},
      {17221, "80 Na - 20 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 20}}), nullptr, 280.3, 315, 4, 0},
      {17222, "90 Na - 10 K (at %)", "K Na", byAtoms({{NA, 0}, {K, 10}}), nullptr, 280.3, 338, 4, 0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  // By group: 16 for K-Cs, 35 for K-Pb, 16 for Mg-Pb and 50 for Na-K. A curve added to a record
  // changes its row, this sum and the count in the handbook test.
  EXPECT_EQ(117, t.curves);
  EXPECT_EQ(3, t.separators);
  EXPECT_NEAR(246.298, s().byId(KPB).getMolecularWeight(), 1e-9);
  // The rows of KPb2 and Mg2Pb take their composition from the record itself, so the weights are
  // what pin the two formulas: 39.098 + 2 x 207.2 = 453.498 here, and 2 x 24.305 + 207.2 = 255.81
  // below.
  EXPECT_NEAR(453.498, s().byId(KPB2).getMolecularWeight(), 1e-9);
  EXPECT_NEAR(255.81, s().byId(1760).getMolecularWeight(), 1e-9);
  EXPECT_EQ(620.15, s().byId(KPB2).getTmp());
  // A melt built without a formula weight reads exactly 0.
  EXPECT_EQ(0, s().byId(17211).getMolecularWeight());
}

TEST(SoldersP18_AlkaliLeadMelts, ExpansionIsComputedFromEveryDensity) {
  for (long uid : QUARTETS) {
    // The derived dL/L is zero where the density begins, so its first temperature serves as the
    // reference.
    const BlockOfData& rho = s().at(uid, P::DENSITY, 1);
    // The two worked examples are the source's own texts, within 2e-3 of
    // the cube root.
    expectMeltExpansionFromDensity(s(), uid, rho.getTemperature(0), -1, 1, uid == 17211 || uid == 1769 ? 6e-3 : 1e-3);
    const bool saturated = s().phaseLabel(uid, P::DENSITY, 1) == "saturated liquid";
    const std::string note = str(rho.getNote());
    // Checked both ways: a saturated liquid's note must open with the pressure range, and another
    // melt's must not.
    EXPECT_EQ(saturated, note.find("pressure ranged from") == 0) << uid;
    // The expansion repeats the density's note only for a saturated liquid; otherwise it carries
    // the suffix alone.
    EXPECT_EQ(saturated ? note + ", calculated from the density" : "calculated from the density",
              str(s().at(uid, P::MTE, 1).getNote()))
        << uid;
  }
  // The tested batches of two potassium-lead melts, on their quartets only.
  EXPECT_EQ(byAtoms({{K, 0}, {PB, 66.66}}), str(s().at(KPB2, P::CTE, 1).getComposition()));
  EXPECT_EQ(byAtoms({{K, 0}, {PB, 84.4}}), str(s().at(15197, P::DL_L, 1).getComposition()));
  EXPECT_EQ("", str(s().at(KPB2, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  // A batch given by weight: 44 wt % K is about 31.6 at %, close to the record's 31.9.
  EXPECT_EQ(byWeight({{NA, 0}, {K, 44}}), str(s().at(16382, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
}

TEST(SoldersP18_AlkaliLeadMelts, HeatCapacitiesAreTheSpecificHeatsPerMole) {
  // The weights are the formula weights rounded to four figures, which shifts the product by under
  // 1e-5 of its value.
  expectHeatCapacityPerMole(s(), KPB, 246.3);
  expectHeatCapacityPerMole(s(), KPB2, 453.5);
  // The eutectic's diffusivity is its conductivity over rho cp, within 0.3 %.
  expectDiffusivityFromConduction(s(), NAK, 3e-3);
}

// The eutectic's 12 curves are the density quartet plus conductivity, specific heat, diffusivity,
// viscosity, surface tension, vapour pressure and the two resistivity twins.
TEST(SoldersP18_AlkaliLeadMelts, TheSodiumPotassiumEutecticsOtherSets) {
  expectResistivityTwins(s(), NAK, "");
  EXPECT_NEAR(3.5389e-7, DataChecker::value(s().at(NAK, P::ELECTRICAL_RESISTIVITY, 1), P::ELECTRICAL_RESISTIVITY, 300), 1e-10);
  const BlockOfData& vp = s().at(NAK, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, vp.getEquationType());
  // The fit is in logarithms but the curve must give the pressure itself: ln 434 is about 6.07,
  // far outside the tolerance.
  EXPECT_NEAR(434, DataTest::curveValue(vp, 1000), 1);
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::VISCOSITY, P::SURFACE_TENSION}) {
    // These four sets start at 273 K, above the melting point of 260.3 K.
    EXPECT_EQ(273, s().at(NAK, p, 1).getTemperature(0)) << p;
    EXPECT_EQ("976", str(s().at(NAK, p, 1).getAddEditHistoryVersionStr())) << p;
  }
}

}  // namespace
