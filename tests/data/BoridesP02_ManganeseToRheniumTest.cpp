// The manganese to rhenium borides (zDefineBoridesP02): twenty-three records
// in seven groups, the heat-capacity fits with their specific heats, the
// resistivity pairs, the single values at phase and orientation level, the
// melt of Ni2B, and PrB6's transport values with their decimal point mended.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace BoridesTest;
using P = DefinePropNames;

constexpr long MNB = 15946, MNB2 = 160, MN2B = 15947, MN3B4 = 15948, MOB = 162, MOB2 = 161, MO2B = 163, NBB2 = 164,
               NDB4 = 165, NDB6 = 166, NIB = 16000, NI2B = 16001, NI3B = 16002, PRB4 = 167, PRB6 = 168, REB2 = 169;
const Borides& run() { return manganeseToRhenium(); }
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(BoridesP02_ManganeseToRhenium, TwentyThreeRecordsInSevenGroups) {
  expectRecords(run(), 23, {{1, "B"}, {6, "B"}, {10, "B"}, {12, "B"}, {15, "B"}, {19, "B"}, {22, "B"}},
                {{2, MNB, 2, 0, 24, 1, 1},   {3, MNB2, 12, 0, 24, 1, 2},  {4, MN2B, 2, 0, 24, 2, 1}, {5, MN3B4, 2, 0, 24, 3, 4},
                 {7, MOB, 2, 1, 41, 1, 1},   {8, MOB2, 3, 1, 41, 1, 2},   {9, MO2B, 6, 0, 41, 2, 1}, {11, NBB2, 11, 0, 40, 1, 2},
                 {13, NDB4, 2, 1, 59, 1, 4}, {14, NDB6, 9, 2, 59, 1, 6},  {16, NIB, 2, 0, 27, 1, 1}, {17, NI2B, 3, 0, 27, 2, 1},
                 {18, NI3B, 2, 0, 27, 3, 1}, {20, PRB4, 2, 1, 58, 1, 4},  {21, PRB6, 9, 2, 58, 1, 6}, {23, REB2, 10, 0, 74, 1, 2}},
                79, 8);
  expectIdentity(run().byId(NI2B), {NI2B, "CC(Ni2B)CC", "dinickel boride", "nickel boride", "Ni B", {{27, 2}, {4, 1}}, 1398});
  expectIdentity(run().byId(NDB6), {NDB6, "CC(NdB6)CC", "neodymium hexaboride", "neodymium boride", "Nd B", {{59, 1}, {4, 6}}, 0});
  EXPECT_DOUBLE_EQ(1439, run().byId(NI3B).getTmp());
}

TEST(BoridesP02_ManganeseToRhenium, HeatCapacityFitsCarryTheMolecularWeight) {
  for (long uid : {MNB, MNB2, MN2B, MN3B4, MOB, MO2B, NIB, NI2B, NI3B}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfFit(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0), run().at(uid, P::SPECIFIC_HEAT, 0));
  }
  // The nickel borides' curves end at their melting points.
  EXPECT_EQ(1398.0, run().at(NI2B, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(1439.0, run().at(NI3B, P::SPECIFIC_HEAT, 0).getTemperature(1));
  for (long uid : {MOB2, NDB4, NDB6, PRB4, PRB6}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, run().at(uid, P::HEAT_CAPACITY, 0).getEquationType());
    EXPECT_NEAR(m.getMolecularWeight(), value(uid, P::HEAT_CAPACITY, 0, -1, 600) / value(uid, P::SPECIFIC_HEAT, 0, -1, 600),
                0.002 * m.getMolecularWeight());
  }
}

// The hexaborides' resistivity is stored twice from the conductivity their
// source gave: the resistivity note says it is the reciprocal.
TEST(BoridesP02_ManganeseToRhenium, ResistivityPairsAndLowTemperatureRange) {
  const std::string fromConductivity = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (long uid : {NDB6, PRB6}) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, r.getEquationType());
    EXPECT_EQ(str(c.note) + fromConductivity, str(r.note));
    EXPECT_EQ(2.0, r.getTemperature(0));
    EXPECT_EQ(300.16, r.getTemperature(r.getNumOfEqu()));
    EXPECT_NEAR(1.0, value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 100) * value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 100), 1e-9);
    EXPECT_EQ("988", str(run().at(uid, P::SEEBECK_COEFF, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(3, run().at(NDB6, P::ELECTRICAL_RESISTIVITY, 0).getNumOfEqu());
  EXPECT_EQ(4, run().at(PRB6, P::ELECTRICAL_RESISTIVITY, 0).getNumOfEqu());
  // The residual ratios of the notes: 24.8 for NdB6 (its quoted curve), 42.3 for PrB6.
  EXPECT_NEAR(24.8, value(NDB6, P::ELECTRICAL_RESISTIVITY, 0, -1, 300.16) / value(NDB6, P::ELECTRICAL_RESISTIVITY, 0, -1, 2), 0.5);
  EXPECT_NEAR(42.3, value(PRB6, P::ELECTRICAL_RESISTIVITY, 0, -1, 300) / value(PRB6, P::ELECTRICAL_RESISTIVITY, 0, -1, 2), 0.5);
  // The Seebeck curve of NdB6 starts with its quoted segment and goes on
  // from where it ends.
  const BlockOfData& s = run().at(NDB6, P::SEEBECK_COEFF, 0);
  EXPECT_EQ(8, s.getNumOfEqu());
  EXPECT_NEAR(value(NDB6, P::SEEBECK_COEFF, 0, -1, 5.79), value(NDB6, P::SEEBECK_COEFF, 0, -1, 5.81), 0.01);
  EXPECT_EQ(9, run().at(PRB6, P::SEEBECK_COEFF, 0).getNumOfEqu());
  EXPECT_EQ(3.5, run().at(PRB6, P::SEEBECK_COEFF, 0).getTemperature(0));
}

TEST(BoridesP02_ManganeseToRhenium, SingleValuesAndLevels) {
  for (long uid : {MOB, MOB2}) {
    const BlockOfData& d = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ("", str(d.getReference()));
  }
  EXPECT_DOUBLE_EQ(8.77, value(MOB, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("165|24|0|0", str(run().at(NDB4, P::DENSITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("orthorhombic", run().orientationLabel(NDB4, P::DENSITY, 0, 0));
  EXPECT_EQ("tetragonal", run().orientationLabel(PRB4, P::DENSITY, 0, 0));
  EXPECT_EQ("160|0|0|1", str(run().at(MNB2, P::DL_L, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("160|24|0|-1", str(run().at(MNB2, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  for (long uid : {MNB2, NBB2, REB2})
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid;
      EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(uid, p, 0, 1)) << uid;
      EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(uid, p, 0, 2)) << uid;
      EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(uid, p, 0, 0)) << uid;
    }
  EXPECT_EQ("hot-pressed, 91% dense", run().orientationLabel(NBB2, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("LL(0.002 inch)LL plasma-arc sprayed coating", run().orientationLabel(MOB2, P::HEMI_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ("976", str(run().at(MOB2, P::HEMI_TOTAL_EMISSIVITY, 0, 0).getAddEditHistoryVersionStr()));
  // Mo2B's coefficients are constants over 293 to 588.71 K.
  for (int p : {P::MTE, P::CTE}) {
    EXPECT_EQ(588.71, run().at(MO2B, p, 0).getTemperature(1));
    EXPECT_DOUBLE_EQ(value(MO2B, p, 0, -1, 300), value(MO2B, p, 0, -1, 580)) << p;
  }
  // Ni2B's melt: the Arrhenius viscosity from 1263 K, below the melting point.
  const BlockOfData& vis = run().at(NI2B, P::VISCOSITY, 1);
  EXPECT_EQ("16001|26|1|-1", str(vis.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  EXPECT_EQ(1263.0, vis.getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(NI2B, P::VISCOSITY, 1));
  EXPECT_GT(value(NI2B, P::VISCOSITY, 1, -1, 1300), value(NI2B, P::VISCOSITY, 1, -1, 1900));
  EXPECT_EQ(2307.0, run().at(PRB4, P::HEAT_CAPACITY, 0).getTemperature(3));
}

// The hexaborides' room-temperature conductivities and diffusivities belong
// together through k = 4.184 cp rho TD; PrB6's were given ten times too
// high and are stored mended.
TEST(BoridesP02_ManganeseToRhenium, ConductivityAndDiffusivityAgree) {
  for (long uid : {NDB6, PRB6}) {
    SCOPED_TRACE(uid);
    const double k = value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15);
    const double td = value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15);
    const double cp = value(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), rho = value(uid, P::DENSITY, 0, -1, 293.15);
    EXPECT_NEAR(td, k / (4.184 * cp * rho), 0.10 * td);
    EXPECT_LT(k, 1.0);
  }
}

}  // namespace
