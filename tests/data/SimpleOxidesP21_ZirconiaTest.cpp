// Zirconia (zDefineSimpleOxidesP21), the last simple oxide: its separator
// and record, sets per property, phases that mean different things per
// property, the monoclinic axes, the melt, the tested lot of the elastic
// sets, and the emissivities and vapour pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long ZRO2 = 2735;
const Oxides& run() { return SimpleOxidesP08::classRun(21, 510, 2); }
double value(int p, int q, int o, double x) { return SimpleOxidesP08::valueIn(run(), ZRO2, p, q, o, x); }

TEST(SimpleOxidesP21_Zirconia, RecordAndSetsPerProperty) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{0, "O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {1, {ZRO2, "CC(ZrO2)CC", "zirconium dioxide", "zirconium oxide", "Zr O", {{39, 1}, {7, 2}}, 2988.15}, 33, 0}};
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  std::map<int, int> sets;
  DataTest::forEachDataSet(run().record(1), [&](int p, int, int, const BlockOfData& d) {
    ++sets[p];
    const std::string v = str(d.getAddEditHistoryVersionStr());
    EXPECT_TRUE(v == str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) || v == "958") << p << " " << v;
  });
  const std::map<int, int> expected = {{P::DL_L, 5},
                                       {P::MTE, 5},
                                       {P::CTE, 5},
                                       {P::SPECIFIC_HEAT, 3},
                                       {P::HEAT_CAPACITY, 3},
                                       {P::ELASTIC_MODULUS, 2},
                                       {P::DENSITY, 2},
                                       {P::NORMAL_TOTAL_EMISSIVITY, 2},
                                       {P::THERMAL_CONDUCTIVITY, 1},
                                       {P::SHEAR_MODULUS, 1},
                                       {P::VAPOR_PRESSURE, 1},
                                       {P::POISSONS_RATIO, 1},
                                       {P::THERMAL_DIFFUSIVITY, 1},
                                       {P::BULK_MODULUS, 1}};
  EXPECT_EQ(expected, sets);
  // The melt's density and expansion carry "958".
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ("958", str(run().at(ZRO2, p, 1).getAddEditHistoryVersionStr())) << p;
}

TEST(SimpleOxidesP21_Zirconia, PhasesBelongToTheirProperty) {
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE), liquid = str(PhaseOrientationNames::LIQUID_PHASE);
  const struct {
    int property, phase;
    std::string label;
  } phases[] = {{P::DL_L, 0, solid},
                {P::THERMAL_CONDUCTIVITY, 0, solid},
                {P::ELASTIC_MODULUS, 0, "unstabilized monoclinic"},
                {P::SHEAR_MODULUS, 0, "unstabilized monoclinic"},
                {P::POISSONS_RATIO, 0, "unstabilized monoclinic"},
                {P::BULK_MODULUS, 0, "unstabilized monoclinic"},
                {P::DL_L, 1, liquid},
                {P::SPECIFIC_HEAT, 1, liquid},
                {P::ELASTIC_MODULUS, 1, "tetragonal"},
                {P::VAPOR_PRESSURE, 1, str(PhaseOrientationNames::CONDENSED_PHASE)},
                {P::HEAT_CAPACITY, 2, str(PhaseOrientationNames::IDEAL_GAS)},
                {P::SPECIFIC_HEAT, 2, str(PhaseOrientationNames::IDEAL_GAS)}};
  for (const auto& p : phases) EXPECT_EQ(p.label, run().phaseLabel(ZRO2, p.property, p.phase)) << p.property;
  // The monoclinic modulus is an orientation of the tested lot, the
  // tetragonal one a phase-level set; the lot's composition is passed with
  // every set of the lot and no other.
  EXPECT_NE(nullptr, run().find(ZRO2, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(ZRO2, P::ELASTIC_MODULUS, 0));
  EXPECT_NE(nullptr, run().find(ZRO2, P::ELASTIC_MODULUS, 1));
  const std::string lot = str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), "94 ZrO2, 6 HfO2 (wt %)"));
  EXPECT_NE(std::string::npos, lot.find("MW ="));
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ("CC(94 ZrO2 + 6 HfO2)CC", run().orientationLabel(ZRO2, p, 0, 0));
    EXPECT_EQ(lot, str(run().at(ZRO2, p, 0, 0).getComposition())) << p;
  }
  EXPECT_EQ("", str(run().at(ZRO2, P::ELASTIC_MODULUS, 1).getComposition()));
  EXPECT_EQ("", str(run().at(ZRO2, P::DL_L, 0, 0).getComposition()));
}

// The a- and b-axes expand at constant rates; the polycrystal is the mean
// of the three monoclinic axes, the c-axis the largest.
TEST(SimpleOxidesP21_Zirconia, MonoclinicAxes) {
  const struct {
    int axis;
    double rate;
  } constant[] = {{1, 8.895959702E-06}, {2, 1.200629657E-06}};
  for (const auto& c : constant) {
    EXPECT_NEAR(0.0, value(P::DL_L, 0, c.axis, 293), 1e-10);
    for (double x : {273.0, 800.0, 1473.16}) {
      EXPECT_NEAR(c.rate, value(P::CTE, 0, c.axis, x), 1e-15);
      EXPECT_NEAR(c.rate, value(P::MTE, 0, c.axis, x), 1e-15);
    }
  }
  for (double x = 273; x <= 1473.16; x += 60) {
    double mean = 0;
    for (int k = 1; k <= 3; ++k) mean += value(P::DL_L, 0, k, x) / 3;
    EXPECT_NEAR(value(P::DL_L, 0, 0, x), mean, 1e-8) << x;
    EXPECT_GT(value(P::CTE, 0, 3, x), value(P::CTE, 0, 1, x)) << x;
  }
}

// The melt's expansion from its density, referred to 2988 K; the stored
// MTE is a fit of its own, finite at the reference temperature.
TEST(SimpleOxidesP21_Zirconia, MeltHeatsAndVapour) {
  EXPECT_DOUBLE_EQ(2988, run().at(ZRO2, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(2988, run().at(ZRO2, P::MTE, 1).getRefTemperatureK());
  EXPECT_LT(run().at(ZRO2, P::DL_L, 1).getTemperature(0), run().record(1).getTmp());
  const double rho0 = value(P::DENSITY, 1, -1, 2988);
  for (double x = 2988; x <= 3400.16; x += 20) {
    const double dll = std::cbrt(rho0 / value(P::DENSITY, 1, -1, x)) - 1;
    EXPECT_NEAR(dll, value(P::DL_L, 1, -1, x), 2.3e-5) << x;
    if (x > 2990) {
      EXPECT_NEAR(1.0, value(P::MTE, 1, -1, x) * (x - 2988) / dll, 0.001) << x;
    }
  }
  EXPECT_TRUE(std::isfinite(value(P::MTE, 1, -1, 2988)));
  EXPECT_GT(value(P::MTE, 1, -1, 2988), 0);
  // Every specific heat is its heat capacity per 123.22 g/mol.
  const SimpleOxidesP08::MolarHeat heats[] = {{ZRO2, 0, 123.22, 500},
                                              {ZRO2, 0, 123.22, 1800},
                                              {ZRO2, 1, 123.22, 2300},
                                              {ZRO2, 2, 123.22, 600},
                                              {ZRO2, 2, 123.22, 2500}};
  SimpleOxidesP08::expectHeatsPerMolarMass(run(), heats);
  EXPECT_DOUBLE_EQ(2125, run().at(ZRO2, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_DOUBLE_EQ(3000, run().at(ZRO2, P::HEAT_CAPACITY, 2).getTemperature(2));
  // The diffusivity follows conductivity, specific heat and density closely.
  for (double x = 293; x <= 1473.16; x += 40) {
    const double a = value(P::THERMAL_CONDUCTIVITY, 0, -1, x) /
                     (4.184 * value(P::SPECIFIC_HEAT, 0, -1, x) * value(P::DENSITY, 0, -1, x));
    EXPECT_NEAR(1.0, value(P::THERMAL_DIFFUSIVITY, 0, -1, x) / a, 0.001) << x;
  }
  // Vapour pressure over the condensed phases: ln p in mm Hg.
  EXPECT_NEAR(9.39e-6, value(P::VAPOR_PRESSURE, 1, -1, 2190), 0.01e-6);
  EXPECT_NEAR(803, value(P::VAPOR_PRESSURE, 1, -1, 4570), 1);
  // The emissivities name stabilisers and start at 40 K.
  const BlockOfData& cao = run().at(ZRO2, P::NORMAL_TOTAL_EMISSIVITY, 0, 0);
  const BlockOfData& mgo = run().at(ZRO2, P::NORMAL_TOTAL_EMISSIVITY, 0, 1);
  EXPECT_EQ("CaO stabilized", run().orientationLabel(ZRO2, P::NORMAL_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ("MgO stabilized", run().orientationLabel(ZRO2, P::NORMAL_TOTAL_EMISSIVITY, 0, 1));
  EXPECT_DOUBLE_EQ(40, cao.getTemperature(0));
  EXPECT_DOUBLE_EQ(40, mgo.getTemperature(0));
  EXPECT_DOUBLE_EQ(1893.16, cao.getTemperature(1));
  EXPECT_DOUBLE_EQ(909, mgo.getTemperature(1));
  EXPECT_DOUBLE_EQ(1897, mgo.getTemperature(2));
  for (double x = 40; x <= 1893; x += 50) {
    const double c = value(P::NORMAL_TOTAL_EMISSIVITY, 0, 0, x), m = value(P::NORMAL_TOTAL_EMISSIVITY, 0, 1, x);
    EXPECT_GT(m, 0.3) << x;
    EXPECT_LT(m, 1.0) << x;
    EXPECT_NEAR(c, m, 0.06) << x;
  }
}

// The lot's Poisson's ratio and bulk modulus follow its E and G up to 700 K.
TEST(SimpleOxidesP21_Zirconia, TheLotsModuli) {
  for (int p : {P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_DOUBLE_EQ(700, run().at(ZRO2, p, 0, 0).getTemperature(1));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(run().at(ZRO2, p, 0, 0).note));
  }
  EXPECT_DOUBLE_EQ(1255.41, run().at(ZRO2, P::SHEAR_MODULUS, 0, 0).getTemperature(1));
  for (double x = 293; x <= 700; x += 25) {
    const double e = value(P::ELASTIC_MODULUS, 0, 0, x), g = value(P::SHEAR_MODULUS, 0, 0, x);
    EXPECT_NEAR(1.0, value(P::POISSONS_RATIO, 0, 0, x) / (e / (2 * g) - 1), 0.01) << x;
    EXPECT_NEAR(1.0, value(P::BULK_MODULUS, 0, 0, x) / (e * g / (3 * (3 * g - e))), 0.01) << x;
  }
}

}  // namespace
