// Water (zDefineSimpleOxidesP08): the separator and the water record with
// its counts, the phases each property keeps its states at, the Celsius test
// temperatures converted at load, the texts shared with other definitions
// and the relations of the derived sets.
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/SimpleOxidesTestSupport.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long WATER = 2679;
const Oxides& run() { static const Oxides o(8, 8, 210, 2); return o; }
const Material& water() { return run().byId(WATER); }
double value(int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(WATER, p, phase, o), p, x); }

TEST(SimpleOxidesP08_Water, SeparatorAndWaterWithTheirCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  expectSeparator(run().record(0), "Ge H O");
  expectIdentity(run().record(1), {WATER, "CC(H2O)CC (water)", "", "water ice", "H O", {{0, 2}, {7, 1}}, 273.15});
  const Material& m = water();
  EXPECT_DOUBLE_EQ(373.15, m.getTbp());
  EXPECT_EQ(str(CASNumbers::WATER_H2O), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(ECNumbers::WATER_H2O), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(647.096, 22.064)), str(m.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find("$$647.1K$$"));

  // Data sets per property: 66 curves over 22 properties, no single value.
  const std::map<int, int> perProperty = {
      {P::DL_L, 2}, {P::THERMAL_CONDUCTIVITY, 4}, {P::ELASTIC_MODULUS, 1}, {P::ULTIMATE_TENSILE_STRENGTH, 1},
      {P::MTE, 2}, {P::SPECIFIC_HEAT, 3}, {P::SHEAR_MODULUS, 1}, {P::CTE, 2}, {P::HEAT_CAPACITY, 3},
      {P::VAPOR_PRESSURE, 1}, {P::POISSONS_RATIO, 1}, {P::STRESS_RUPTURE, 2}, {P::DENSITY, 2},
      {P::THERMAL_DIFFUSIVITY, 2}, {P::VISCOSITY, 2}, {P::BULK_MODULUS, 1}, {P::SURFACE_TENSION, 1},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 10}, {P::DISSIPATION_FACTOR, 10},
      {P::REFRACTIVE_INDEX_VS_WL, 11}, {P::REFRACTIVE_INDEX_VS_T, 3}, {P::COMPRESSIVE_STRENGTH, 1}};
  EXPECT_EQ(66, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Each property numbers its states itself: the saturated liquid and the gas
// sit at different phases under conductivity, heat capacity and viscosity.
TEST(SimpleOxidesP08_Water, EachPropertyKeepsItsStatesAtItsOwnPhases) {
  const struct {
    int property, phase;
    const TextConstant& label;
  } phases[] = {
      {P::THERMAL_CONDUCTIVITY, 0, PhaseOrientationNames::SOLID_PHASE},
      {P::THERMAL_CONDUCTIVITY, 1, PhaseOrientationNames::LIQUID_PHASE},
      {P::THERMAL_CONDUCTIVITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {P::THERMAL_CONDUCTIVITY, 3, PhaseOrientationNames::GAS_PHASE},
      {P::HEAT_CAPACITY, 2, PhaseOrientationNames::GAS_PHASE},
      {P::SPECIFIC_HEAT, 2, PhaseOrientationNames::GAS_PHASE},
      {P::VISCOSITY, 1, PhaseOrientationNames::LIQUID_PHASE},
      {P::VISCOSITY, 2, PhaseOrientationNames::GAS_PHASE},
      {P::VAPOR_PRESSURE, 0, PhaseOrientationNames::ENTIRE_RANGE_VP},
      {P::REFRACTIVE_INDEX_VS_WL, 0, ConstantsForRefractiveIndexData::MEASURED_IN_AIR},
      {P::REFRACTIVE_INDEX_VS_T, 0, ConstantsForRefractiveIndexData::MEASURED_IN_AIR},
  };
  for (const auto& c : phases) EXPECT_EQ(str(c.label), run().phaseLabel(WATER, c.property, c.phase)) << c.property;
  EXPECT_EQ("tensile loading", run().phaseLabel(WATER, P::STRESS_RUPTURE, 0));
  EXPECT_EQ("transverse loading", run().phaseLabel(WATER, P::STRESS_RUPTURE, 1));
  // The four frequency bands: one phase each, named after the liquid, the
  // same under permittivity and dissipation factor.
  const std::string liquid = str(PhaseOrientationNames::LIQUID_PHASE);
  for (int band = 0; band < 4; ++band) {
    const std::string label = run().phaseLabel(WATER, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, band);
    EXPECT_EQ(liquid, label.substr(0, liquid.size())) << band;
    EXPECT_GT(label.size(), liquid.size()) << band;
    EXPECT_EQ(label, run().phaseLabel(WATER, P::DISSIPATION_FACTOR, band)) << band;
  }
  EXPECT_EQ("2679|18|0|-1", str(run().at(WATER, P::VAPOR_PRESSURE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2679|41|0|1", str(run().at(WATER, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2679|46|0|2", str(run().at(WATER, P::REFRACTIVE_INDEX_VS_T, 0, 2).getDatasetUniqueIdentifierStr()));
}

// Every test temperature written in Celsius in a label is the set's
// reference temperature in kelvin; the wavelength of an index line is both
// the set's number and its label.
TEST(SimpleOxidesP08_Water, CelsiusTestTemperaturesAreConvertedAtLoad) {
  int labelled = 0;
  DataTest::forEachDataSet(water(), [&](int p, int q, int r, const BlockOfData& d) {
    if (r < 0) return;
    const std::string label = str(DataTest::orientationLabel(water(), p, q, r));
    const std::string lead = "tested at $$";
    if (label.compare(0, lead.size(), lead) != 0) return;
    const double celsius = std::strtod(label.c_str() + lead.size(), nullptr);
    EXPECT_DOUBLE_EQ(celsius + 273.15, d.getRefTemperatureK()) << p << " " << q << " " << r << " " << label;
    ++labelled;
  });
  EXPECT_EQ(2 + 20 + 11, labelled);
  for (int p : {P::DL_L, P::MTE}) EXPECT_DOUBLE_EQ(273.15, run().at(WATER, p, 0).getRefTemperatureK()) << p;
  for (int p : {P::DL_L, P::MTE}) EXPECT_DOUBLE_EQ(293.0, run().at(WATER, p, 1).getRefTemperatureK()) << p;
  const double lines[] = {404.66, 589.26, 706.52};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(WATER, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_DOUBLE_EQ(lines[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(lines[o])), run().orientationLabel(WATER, P::REFRACTIVE_INDEX_VS_T, 0, o));
  }
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(WATER, P::REFRACTIVE_INDEX_VS_T, 0, 1));
}

// The liquid's conductivity and viscosity are the texts other definitions
// share, over the shared ranges; two sets carry their own version codes.
TEST(SimpleOxidesP08_Water, SharedLiquidTextsAndVersionCodes) {
  const struct {
    int property;
    const TextConstant& text;
    double lo, hi;
  } shared[] = {{P::THERMAL_CONDUCTIVITY, CommonData::WATER_LIQUID_EQN_TC, CommonData::WATER_LIQUID_TC_T0, CommonData::WATER_LIQUID_TC_T1},
                {P::VISCOSITY, CommonData::WATER_LIQUID_EQN_VISCO, CommonData::WATER_LIQUID_VISCO_T0, CommonData::WATER_LIQUID_VISCO_T1}};
  for (const auto& s : shared) {
    const BlockOfData& d = run().at(WATER, s.property, 1);
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(str(s.text), str(d.getEquation(0)));
    EXPECT_EQ(s.lo, d.getTemperature(0));
    EXPECT_EQ(s.hi, d.getTemperature(1));
  }
  EXPECT_NEAR(9.979e-4, value(P::VISCOSITY, 1, -1, 293.15), 2e-6);
  EXPECT_NEAR(2.814e-4, value(P::VISCOSITY, 1, -1, 373.15), 1e-6);
  EXPECT_NEAR(5.975e-3, value(P::THERMAL_CONDUCTIVITY, 1, -1, 293.15), 1e-6);
  DataTest::forEachDataSet(water(), [&](int p, int q, int r, const BlockOfData& d) {
    std::string expected = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
    if (p == P::THERMAL_CONDUCTIVITY && q == 2) expected = "982";
    if (p == P::VISCOSITY && q == 1) expected = "882 952";
    EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

// The sets the evaluator reads through exp(): vapour pressure, stress
// rupture against ln t; the 25 C permittivity as a plain polynomial in Hz.
TEST(SimpleOxidesP08_Water, NonPolynomialFitsEvaluate) {
  const BlockOfData& vp = run().at(WATER, P::VAPOR_PRESSURE, 0);
  EXPECT_NEAR(760.6, value(P::VAPOR_PRESSURE, 0, -1, 373.15), 0.5);
  FormattedEquation left, right;
  left.setEquation(1.0, P::VAPOR_PRESSURE, 0, vp.getEquationType(), vp.getEquation(0), false, 1.0);
  right.setEquation(1.0, P::VAPOR_PRESSURE, 0, vp.getEquationType(), vp.getEquation(1), false, 1.0);
  EXPECT_NEAR(564.68, left.value(365), 0.05);
  EXPECT_NEAR(564.68, right.value(365), 0.05);
  EXPECT_NEAR(0.82828, value(P::STRESS_RUPTURE, 0, 0, 1), 1e-5);
  EXPECT_NEAR(0.45616, value(P::STRESS_RUPTURE, 0, 0, 500), 1e-5);
  EXPECT_NEAR(76.901, value(P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 2e9), 1e-3);
  EXPECT_NEAR(0.072812, value(P::SURFACE_TENSION, 1, -1, 293.15), 2e-4);
}

TEST(SimpleOxidesP08_Water, DerivedSetsKeepTheirRelations) {
  // Ice: dL/L 0 at 0 C, the CTE its slope, the density through it.
  EXPECT_NEAR(0.0, value(P::DL_L, 0, -1, 273.15), 1e-10);
  EXPECT_NEAR(0.91667, value(P::DENSITY, 0, -1, 273.15), 1e-5);
  for (double x = 75; x <= 273; x += 11) {
    const double slope = (value(P::DL_L, 0, -1, x + 0.01) - value(P::DL_L, 0, -1, x - 0.01)) / 0.02;
    EXPECT_NEAR(slope, value(P::CTE, 0, -1, x), 1e-10) << x;
    EXPECT_NEAR(0.91667 / std::pow(1 + value(P::DL_L, 0, -1, x), 3), value(P::DENSITY, 0, -1, x), 1e-5) << x;
  }
  // Liquid: dL/L 0 at 293 K, both segments meeting at 283 K, the mean CTE
  // and the CTE from it, the expansion from the density.
  EXPECT_NEAR(0.0, value(P::DL_L, 1, -1, 293), 1e-9);
  const BlockOfData& dll = run().at(WATER, P::DL_L, 1);
  EXPECT_NEAR(DataTest::polynomialValue(dll.getEquation(0), 283), DataTest::polynomialValue(dll.getEquation(1), 283), 1e-9);
  EXPECT_NEAR(-4.95e-4, value(P::DL_L, 1, -1, 283), 5e-6);
  for (double x = 274; x <= 373; x += 3) {
    const double slope = (value(P::DL_L, 1, -1, x + 0.01) - value(P::DL_L, 1, -1, x - 0.01)) / 0.02;
    EXPECT_NEAR(slope, value(P::CTE, 1, -1, x), 2e-7) << x;
    EXPECT_NEAR(value(P::DL_L, 1, -1, x), value(P::MTE, 1, -1, x) * (x - 293), 1e-9) << x;
    EXPECT_NEAR(std::cbrt(value(P::DENSITY, 1, -1, 293) / value(P::DENSITY, 1, -1, x)) - 1, value(P::DL_L, 1, -1, x), 2e-6) << x;
  }
  // Specific heat = heat capacity / molecular weight, phase by phase.
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& cp = run().at(WATER, P::HEAT_CAPACITY, phase);
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo; x <= hi; x += (hi - lo) / 25)
      EXPECT_NEAR(water().getMolecularWeight(), value(P::HEAT_CAPACITY, phase, -1, x) / value(P::SPECIFIC_HEAT, phase, -1, x), 1e-4) << phase << " at " << x;
  }
  // Ice diffusivity = k / (4.184 cp rho).
  for (double x = 75; x <= 273; x += 11)
    EXPECT_NEAR(1.0, value(P::THERMAL_DIFFUSIVITY, 0, -1, x) * 4.184 * value(P::SPECIFIC_HEAT, 0, -1, x) * value(P::DENSITY, 0, -1, x) /
                         value(P::THERMAL_CONDUCTIVITY, 0, -1, x), 0.02) << x;
  // Shear modulus, bulk modulus and Poisson's ratio of one isotropic solid.
  for (double x = 0; x <= 273; x += 21) {
    const double E = value(P::ELASTIC_MODULUS, 0, -1, x), nu = value(P::POISSONS_RATIO, 0, -1, x);
    EXPECT_NEAR(E / (2 * (1 + nu)), value(P::SHEAR_MODULUS, 0, -1, x), 0.005) << x;
    EXPECT_NEAR(E / (3 * (1 - 2 * nu)), value(P::BULK_MODULUS, 0, -1, x), 0.01) << x;
  }
}

}  // namespace
