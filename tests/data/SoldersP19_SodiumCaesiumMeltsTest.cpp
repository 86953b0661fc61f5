// The sodium-lead, caesium-potassium-sodium, caesium-bismuth and caesium-lead
// melts (zDefineSoldersEtcP19): the records with their groups, the expansion
// computed from every density (two of them zero at the liquidus, inside
// their density's range), the tested batches, the heat capacities that are
// the specific heats per mole, the diffusivities from the conduction and the
// ternary eutectic's resistivity twins.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  static const Solders run(19, 19, 660, 23);
  return run;
}

constexpr int NA = 10, K = 18, CS = 54, BI = 82;
constexpr long CS_K_NA = 17223, EUTECTIC = 16335, CS43BI = 18567, CS3BI = 18555, CS80BI = 18558;
// Records with a density, and the temperature their dL/L is zero at.
const struct {
  long uid;
  double zeroAt;
} QUARTETS[] = {{1748, 503},     {1747, 547},  {1746, 572},  {1745, 595},  {1744, 660}, {CS_K_NA, 400},
                {EUTECTIC, 203}, {1757, 833},  {17127, 847}, {17128, 876}, {1756, 889}, {17129, 921},
                {1755, 838},     {17130, 801}, {1751, 764},  {1750, 737}};

std::string csPb(double cs, double pb) {
  std::vector<int> elements = {CS, PB};
  std::vector<double> amounts = {cs, pb};
  int count = 2;
  return str(CompoStr::getCompoStrWithMW_from_at(atomicWeights(), &count, elements.data(), amounts.data()));
}

TEST(SoldersP19_SodiumCaesiumMelts, AppendsNineteenMeltsInFourGroups) {
  EXPECT_EQ(s().start() + 23, s().end());
  const RecordRow SEPARATOR = {-1, "", "", "", nullptr, 0, 0, 0, 0};
  const std::vector<RecordRow> rows = {
      SEPARATOR,
      {1748, "Na - 2.5 Pb (at %)", "Na", "81.23 Na, 18.77 Pb (wt %) or 97.5 Na, 2.5 Pb (at %)", nullptr, 370.15, 502.5,
       4, 0},
      {1747, "Na - 5 Pb (at %)", "Na", byAtoms({{NA, 0}, {PB, 5}}), nullptr, 370.15, 547, 4, 0},
      {1746, "Na - 7.5 Pb (at %)", "Na", byAtoms({{NA, 0}, {PB, 7.5}}), nullptr, 370.15, 571.9, 4, 0},
      {1745, "Na - 10 Pb (at %)", "Na", byAtoms({{NA, 0}, {PB, 10}}), nullptr, 370.15, 594.9, 4, 0},
      {1744, "Na - 21 Pb (at %)", "Na", byAtoms({{NA, 0}, {PB, 21}}), nullptr, 659.15, 659.15, 4, 0},
      SEPARATOR,
      {CS_K_NA, "42.5 Cs - 47.5 K - 10 Na (at %)", "Cs K Na", byAtoms({{CS, 0}, {K, 47.49}, {NA, 10.05}}), nullptr, 0,
       0, 4, 0},
      {EUTECTIC, "42.5 Cs - 43.5 K - 14 Na (at %)", "Cs K Na", byWeight({{CS, 0}, {K, 22.2}, {NA, 4.2}}), nullptr, 0, 0,
       12, 0},
      SEPARATOR,
      {CS43BI, "43 Cs - 57 Bi (at %)", "Cs Bi", byAtoms({{CS, 43}, {BI, 57}}), nullptr, 0, 785, 2, 1},
      {CS3BI, "73 Cs - 27 Bi (at %)", "Cs Bi", byAtoms({{CS, 72.9}, {BI, 27.1}}), nullptr, 0, 927.3, 2, 0},
      {CS80BI, "80 Cs - 20 Bi (at %)", "Cs Bi", byAtoms({{CS, 80}, {BI, 20}}), nullptr, 0, 834, 2, 1},
      SEPARATOR,
      {1757, "Cs - 70 Pb (at %)", "Cs Pb", byAtoms({{CS, 0}, {PB, 70}}), nullptr, 0, 833.2, 4, 0},
      // The caesium amount is the double 1 - 0.667 makes.
      {17127, "Cs - 66.7 Pb (at %)", "Cs Pb", csPb(1 - 0.667, 0.667), nullptr, 0, 0, 8, 0},
      {17128, "Cs - 60 Pb (at %)", "Cs Pb", csPb(0.4, 0.6), nullptr, 0, 876.4, 8, 0},
      {1756, "Cs - 55 Pb (at %)", "Cs Pb", csPb(0.45, 0.55), nullptr, 0, 888.9, 4, 0},
      {17129, "Cs - 50 Pb (at %)", "Cs Pb", "39.08 Cs, 60.92 Pb (wt %) or 50 Cs, 50 Pb (at %), MW = 170.05 g/mol",
       nullptr, 0, 920.6, 8, 0},
      {1755, "Cs - 45 Pb (at %)", "Cs Pb", csPb(0.55, 0.45), nullptr, 0, 837.8, 4, 0},
      {17130, "Cs - 40 Pb (at %)", "Cs Pb", csPb(0.6, 0.4), nullptr, 0, 801.3, 8, 0},
      {1751, "Cs - 30 Pb (at %)", "Cs Pb", csPb(0.7, 0.3), nullptr, 0, 763.9, 4, 0},
      {1750, "Cs - 20 Pb (at %)", "Cs Pb", csPb(0.8, 0.2), nullptr, 0, 737.2, 4, 0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(94, t.curves);
  EXPECT_EQ(2, t.singles);
  EXPECT_EQ(4, t.separators);
  // Only the caesium-lead melts built with the molecular weight carry one.
  EXPECT_NEAR(170.05, s().byId(17129).getMolecularWeight(), 1e-9);
  // The source's specific heat of this melt is its heat capacity over
  // 182.436 g/mol, a little under the composition's 182.46.
  EXPECT_NEAR(182.46, s().byId(17127).getMolecularWeight(), 1e-9);
  EXPECT_EQ(0, s().byId(1757).getMolecularWeight());
  EXPECT_EQ(0, s().byId(1748).getMolecularWeight());
}

TEST(SoldersP19_SodiumCaesiumMelts, ExpansionIsComputedFromEveryDensity) {
  for (const auto& q : QUARTETS) {
    // The ternary eutectic's quartic spans 1370 K, within 3e-3 of the cube root.
    expectMeltExpansionFromDensity(s(), q.uid, q.zeroAt, -1, 1, q.uid == EUTECTIC ? 3e-3 : 1e-3);
    const std::string rhoNote = str(s().at(q.uid, P::DENSITY, 1).getNote());
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(rhoNote.empty() ? "calculated from the density" : rhoNote + ", calculated from the density",
                str(s().at(q.uid, p, 1).getNote()))
          << q.uid << " " << p;
      EXPECT_EQ(str(s().at(q.uid, P::DENSITY, 1).getAddEditHistoryVersionStr()),
                str(s().at(q.uid, p, 1).getAddEditHistoryVersionStr()));
    }
  }
  EXPECT_EQ("estimated from neighboring compositions", str(s().at(17127, P::DENSITY, 1).getNote()));
  EXPECT_EQ(0, str(s().at(CS_K_NA, P::DENSITY, 1).getNote()).find("pressure ranged from"));
  // Two melts' densities start below the liquidus their dL/L is zero at.
  EXPECT_NEAR(-1.226e-3, DataChecker::value(s().at(1755, P::DL_L, 1), P::DL_L, 824), 2e-6);
  EXPECT_LT(DataChecker::value(s().at(17130, P::DL_L, 1), P::DL_L, 796), 0);
  // The tested batches, on each set of the quartet.
  const struct {
    long uid;
    std::string batch;
  } tested[] = {{1744, byWeight({{NA, 0}, {PB, 21.03}})},
                {1757, byAtoms({{CS, 0}, {PB, 70.01}})},
                {1756, byAtoms({{CS, 0}, {PB, 54.98}})},
                {1755, byAtoms({{CS, 0}, {PB, 45.03}})},
                {1751, byAtoms({{CS, 0}, {PB, 30.08}})}};
  for (const auto& b : tested)
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ(b.batch, str(s().at(b.uid, p, 1).getComposition())) << b.uid << " " << p;
  EXPECT_EQ("", str(s().at(17129, P::DENSITY, 1).getComposition()));
}

TEST(SoldersP19_SodiumCaesiumMelts, HeatCapacitiesAndDiffusivitiesOfTheCaesiumLeadMelts) {
  const struct {
    long uid;
    double weight;
  } melts[] = {{17127, 182.436}, {17128, 177.48}, {17129, 170.049}, {17130, 162.62}};
  for (const auto& m : melts) {
    expectHeatCapacityPerMole(s(), m.uid, m.weight);
    expectDiffusivityFromConduction(s(), m.uid, 1e-3);
    EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
              str(s().at(m.uid, P::THERMAL_DIFFUSIVITY, 1).getReference()));
  }
  // The 60 and 50 at % Pb melts lie between the 66.7 and 40 at % Pb ones.
  for (double T : {918.0, 1000.0, 1073.0}) {
    const double lead = DataTest::curveValue(s().at(17127, P::HEAT_CAPACITY, 1), T);
    const double caesium = DataTest::curveValue(s().at(17130, P::HEAT_CAPACITY, 1), T);
    for (long uid : {17128L, 17129L}) {
      const double c = DataTest::curveValue(s().at(uid, P::HEAT_CAPACITY, 1), T);
      EXPECT_GT(c, lead) << uid << " at " << T;
      EXPECT_LT(c, caesium) << uid << " at " << T;
    }
  }
  expectDiffusivityFromConduction(s(), EUTECTIC, 1.5e-3);
}

TEST(SoldersP19_SodiumCaesiumMelts, TheAlkaliAndBismuthMeltsOtherSets) {
  expectResistivityTwins(s(), EUTECTIC, "");
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ("saturated liquid", s().phaseLabel(CS_K_NA, p, 1)) << p;
  EXPECT_EQ("liquid", s().phaseLabel(EUTECTIC, P::DENSITY, 1));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, s().at(EUTECTIC, P::VAPOR_PRESSURE, 1).getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, s().at(EUTECTIC, P::VISCOSITY, 1).getEquationType());
  // The bismuthides' solid specific heats are room-temperature values.
  for (long uid : {CS43BI, CS80BI}) {
    const BlockOfData& cp = s().at(uid, P::SPECIFIC_HEAT, 0);
    EXPECT_TRUE(cp.isSinglePointData()) << uid;
    EXPECT_EQ(293.15, cp.getTemperature(0));
    EXPECT_EQ(293.15, cp.getTemperature(1));
    EXPECT_EQ(str(s().at(uid, P::THERMAL_CONDUCTIVITY, 1).getReference()),
              str(s().at(uid, P::THERMAL_DIFFUSIVITY, 1).getReference()));
  }
  // Cs3Bi's solid specific heat meets itself at 550 K and steps up to the
  // melt's constant at the liquidus.
  const BlockOfData& solid = s().at(CS3BI, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, solid.getNumOfEqu());
  EXPECT_EQ(550, solid.getTemperature(1));
  EXPECT_NEAR(DataTest::curveValue(solid, 549.999), DataTest::curveValue(solid, 550.001), 1e-5);
  EXPECT_LT(DataTest::curveValue(solid, 927.3), DataTest::curveValue(s().at(CS3BI, P::SPECIFIC_HEAT, 1), 927.3));
  EXPECT_EQ(nullptr, s().find(CS3BI, P::DENSITY, 1));
}

}  // namespace
