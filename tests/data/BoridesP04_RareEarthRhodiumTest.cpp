// The rare-earth rhodium borides (zDefineBoridesP04): a bare separator and
// four computed materials, each pressure an orientation of the solid, the
// expansion family of every pressure tied together, and the specific heat
// the heat capacity over the formula weight.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "data/BoridesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace BoridesTest;
using P = DefinePropNames;

constexpr long EU = 17371, GD = 17372, SM = 17373, TB = 17374;
constexpr long MATERIALS[] = {EU, GD, SM, TB};
const char* const PRESSURE[] = {"0", "10", "20", "30"};

// Loaded at an index away from 0.
const Borides& run() {
  static const Borides b(4, 4, 170, 5);
  return b;
}
double value(long uid, int p, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, 0, o), p, x); }
std::string label(int gpa) { return std::string("at SS(") + PRESSURE[gpa] + " GPa)SS"; }

TEST(BoridesP04_RareEarthRhodium, ASeparatorAndFourMaterials) {
  EXPECT_EQ(run().start() + 5, run().end());
  expectSeparator(run().record(0), "");
  const int rareEarth[] = {62, 63, 61, 64};
  const char* const names[] = {"CC(EuBRh3)CC", "CC(GdBRh3)CC", "CC(SmBRh3)CC", "CC(TbBRh3)CC"};
  const char* const families[] = {"Eu B Rh", "Gd B Rh", "Sm B Rh", "Tb B Rh"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Material& m = run().record(i + 1);
    EXPECT_EQ(MATERIALS[i], m.getUniqueID());
    EXPECT_EQ(names[i], str(m.getFullName()));
    EXPECT_EQ(families[i], str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getChemicalCompoundName()));
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(SimpleOxidesTest::formulaComposition({{rareEarth[i], 1}, {4, 1}, {44, 3}}), str(m.getComposition()));
    const double* w = atomicWeights();
    EXPECT_NEAR(w[rareEarth[i]] + w[4] + 3 * w[44], m.getMolecularWeight(), 0.01);
    EXPECT_EQ(24, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
  }
}

// Seven properties at orientation level only: four pressures for the
// expansion family and the bulk modulus, two for the heat capacities.
TEST(BoridesP04_RareEarthRhodium, PressuresAsOrientations) {
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE, P::BULK_MODULUS}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0));
      for (int o = 0; o < 4; ++o) {
        EXPECT_EQ(label(o), run().orientationLabel(uid, p, 0, o));
        const BlockOfData& d = run().at(uid, p, 0, o);
        EXPECT_EQ(1103.16, d.getTemperature(1));
        EXPECT_EQ(4.0, d.getTemperature(0));
        EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
        EXPECT_NE(std::string::npos, str(d.note).find(", " + label(o)));
      }
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 4));
    }
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(label(0), run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(label(3), run().orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 2));
      EXPECT_EQ(50.0, run().at(uid, p, 0, 1).getTemperature(0));
    }
    EXPECT_EQ(293.0, run().at(uid, P::DL_L, 0, 2).getRefTemperatureK());
    EXPECT_EQ(293.0, run().at(uid, P::MTE, 0, 2).getRefTemperatureK());
    EXPECT_EQ(0.0, run().at(uid, P::CTE, 0, 2).getRefTemperatureK());
  }
  EXPECT_EQ("17371|27|0|3", str(run().at(EU, P::BULK_MODULUS, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17371|17|0|1", str(run().at(EU, P::HEAT_CAPACITY, 0, 1).getDatasetUniqueIdentifierStr()));
  // Only EuBRh3's heat capacities at 30 GPa stop short at 1003.16 K.
  for (long uid : MATERIALS)
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData& d = run().at(uid, p, 0, 1);
      EXPECT_EQ(uid == EU ? 1003.16 : 1103.16, d.getTemperature(d.getNumOfEqu())) << uid;
    }
  // The notes: the study's base note, the pressure and the derivation.
  const std::string lattice = str(ConstantsForEstimatedFrom::CALCULATED_FROM_LATTICE_PARAMS);
  const std::string dense = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  const std::string bulk = str(run().at(SM, P::BULK_MODULUS, 0, 2).note);
  EXPECT_EQ(bulk + ", " + lattice, str(run().at(SM, P::DL_L, 0, 2).note));
  EXPECT_EQ(bulk + ", " + dense, str(run().at(SM, P::DENSITY, 0, 2).note));
  EXPECT_EQ(str(run().at(SM, P::BULK_MODULUS, 0, 0).note), str(run().at(SM, P::SPECIFIC_HEAT, 0, 0).note));
}

// Per material and pressure: dL/L is zero at 293 K, the CTE is its slope
// and the MTE its mean from 293 K; the density follows from its 293 K value.
TEST(BoridesP04_RareEarthRhodium, ExpansionFamilyOfEveryPressure) {
  const double density293[] = {10.43, 10.57, 10.36, 10.61};
  for (int i = 0; i < 4; ++i) {
    const long uid = MATERIALS[i];
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(uid * 10 + o);
      EXPECT_NEAR(0.0, value(uid, P::DL_L, o, 293), 1e-8);
      EXPECT_NEAR(value(uid, P::CTE, o, 293), value(uid, P::MTE, o, 293), 1e-3 * value(uid, P::CTE, o, 293));
      for (double x : {100.0, 600.0, 1100.0}) {
        EXPECT_NEAR(value(uid, P::DL_L, o, x), value(uid, P::MTE, o, x) * (x - 293), 1e-7);
        const double h = 1.0;
        EXPECT_NEAR((value(uid, P::DL_L, o, x + h) - value(uid, P::DL_L, o, x - h)) / (2 * h), value(uid, P::CTE, o, x),
                    1e-8);
        const double rho0 = value(uid, P::DENSITY, o, 293);
        EXPECT_NEAR(rho0 / std::pow(1 + value(uid, P::DL_L, o, x), 3), value(uid, P::DENSITY, o, x), 1e-3 * rho0);
      }
      // Compression raises the density and the bulk modulus.
      if (o > 0) {
        EXPECT_GT(value(uid, P::DENSITY, o, 293), value(uid, P::DENSITY, o - 1, 293));
        EXPECT_GT(value(uid, P::BULK_MODULUS, o, 293), value(uid, P::BULK_MODULUS, o - 1, 293));
      }
    }
    EXPECT_NEAR(density293[i], value(uid, P::DENSITY, 0, 293), 0.005) << uid;
  }
  EXPECT_NEAR(1.63564e-5, value(EU, P::CTE, 0, 293), 1e-9);
  EXPECT_NEAR(151.456, value(EU, P::BULK_MODULUS, 0, 293), 0.001);
  EXPECT_NEAR(311.637, value(EU, P::BULK_MODULUS, 3, 293), 0.001);
}

TEST(BoridesP04_RareEarthRhodium, SpecificHeatIsHeatCapacityOverFormulaWeight) {
  EXPECT_NEAR(27.742, value(EU, P::HEAT_CAPACITY, 0, 293), 0.001);
  EXPECT_NEAR(0.058839, value(EU, P::SPECIFIC_HEAT, 0, 293), 1e-6);
  const int segments[][2] = {{2, 3}, {3, 3}, {2, 3}, {3, 3}};
  for (int i = 0; i < 4; ++i) {
    const long uid = MATERIALS[i];
    const double mw = run().byId(uid).getMolecularWeight();
    for (int o : {0, 1}) {
      SCOPED_TRACE(uid * 10 + o);
      const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, 0, o);
      const BlockOfData& sh = run().at(uid, P::SPECIFIC_HEAT, 0, o);
      EXPECT_EQ(segments[i][o], hc.getNumOfEqu());
      ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
      for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
      for (double x : {60.0, 150.0, 250.0, 450.0, 900.0})
        EXPECT_NEAR(mw, value(uid, P::HEAT_CAPACITY, o, x) / value(uid, P::SPECIFIC_HEAT, o, x), 0.001 * mw) << x;
      // Adjacent segments meet at their breakpoints.
      for (int k = 1; k < hc.getNumOfEqu(); ++k) {
        const double x = hc.getTemperature(k);
        FormattedEquation left, right;
        left.setEquation(1.0, P::HEAT_CAPACITY, 0, hc.getEquationType(), hc.getEquation(k - 1), false, 1.0);
        right.setEquation(1.0, P::HEAT_CAPACITY, 0, hc.getEquationType(), hc.getEquation(k), false, 1.0);
        EXPECT_NEAR(left.value(x), right.value(x), 1e-3 * left.value(x)) << x;
      }
    }
  }
}

}  // namespace
