// ZK60 (zDefineMgAlloysP23): the record and its sets, the expansion family
// and the relations that tie it to the density, the diffusivity and the
// elastic constants, the flow curves against their stated strengths, the hot
// compression matrix, the fatigue metadata, and the total-strain creep with
// the isochronous curves through it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long ZK60 = 1705;
const WeightedClassRun& run() { return classRun(23, 40, 1); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(ZK60, p, phase, o); }

TEST(MgAlloysP23, AppendsZK60WithItsSets) {
  expectOnlyItsRecords(run());
  const Material& m = run().record(0);
  expectMaterialRecord(m, ZK60, "ZK60");
  expectDesignations(m, {{0, "M16600"}, {2, "Mg-Zn6Zr"}, {8, "G-Z55Zr"}});
  expectMelting(run(), {{0, 793.15, 908.15}});
  expectCurvesByProperty(m, {{P::DL_L, 7},
                             {P::MTE, 7},
                             {P::CTE, 7},
                             {P::DENSITY, 1},
                             {P::THERMAL_CONDUCTIVITY, 1},
                             {P::SPECIFIC_HEAT, 1},
                             {P::THERMAL_DIFFUSIVITY, 1},
                             {P::ELASTIC_MODULUS, 1},
                             {P::SHEAR_MODULUS, 1},
                             {P::POISSONS_RATIO, 1},
                             {P::BULK_MODULUS, 1},
                             {P::ULTIMATE_TENSILE_STRENGTH, 1},
                             {P::YIELD_STRENGTH, 1},
                             {P::PERCENT_ELONGATION, 1},
                             {P::ELECTRICAL_RESISTIVITY, 1},
                             {P::ELECTRICAL_CONDUCTIVITY, 1},
                             {P::COMP_YIELD_STRENGTH, 1},
                             {P::TRUE_STRESS_TRUE_STRAIN, 6},
                             {P::COMP_TRUE_STRESS_STRAIN, 55},
                             {P::FATIGUE_S_N_CURVE, 7},
                             {P::CREEP_STRENGTH, 15},
                             {P::ISOCHRONOUS_CREEP, 26}});
}

// Each condition's dL/L is (T - 293) MTE and its CTE the slope of dL/L; the
// averages are the means of their conditions; the density follows the
// average expansion of all tempers from its room-temperature value.
TEST(MgAlloysP23, ExpansionFamilyAndDensity) {
  const std::pair<int, int> conditions[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}};
  for (const auto& c : conditions) {
    const BlockOfData& dll = set(P::DL_L, c.first, c.second);
    const BlockOfData& mte = set(P::MTE, c.first, c.second);
    const BlockOfData& cte = set(P::CTE, c.first, c.second);
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ("960", str(cte.getAddEditHistoryVersionStr()).substr(str(cte.getAddEditHistoryVersionStr()).size() - 3));
    for (double T : {320.0, 400.0, 488.16}) {
      EXPECT_NEAR((T - 293) * valueAt(mte, P::MTE, T), valueAt(dll, P::DL_L, T), 1e-9) << c.first << "|" << c.second;
      const double slope = (valueAt(dll, P::DL_L, T) - valueAt(dll, P::DL_L, T - 0.01)) / 0.01;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T - 0.005), 1e-9) << c.first << "|" << c.second;
    }
  }
  auto mean = [](const BlockOfData& a, const BlockOfData& b, double T) {
    return (valueAt(a, P::MTE, T) + valueAt(b, P::MTE, T)) / 2;
  };
  for (double T : {293.0, 400.0, 488.16}) {
    EXPECT_NEAR(mean(set(P::MTE, 0, 0), set(P::MTE, 0, 1), T), valueAt(set(P::MTE, 0, 2), P::MTE, T), 1e-12);
    EXPECT_NEAR(mean(set(P::MTE, 1, 0), set(P::MTE, 1, 1), T), valueAt(set(P::MTE, 1, 2), P::MTE, T), 1e-12);
    EXPECT_NEAR(mean(set(P::MTE, 0, 2), set(P::MTE, 1, 2), T), valueAt(set(P::MTE, 2, 0), P::MTE, T), 1e-12);
    const double rho =
        valueAt(set(P::DENSITY, 0), P::DENSITY, 293) / std::pow(1 + valueAt(set(P::DL_L, 2, 0), P::DL_L, T), 3);
    EXPECT_NEAR(rho, valueAt(set(P::DENSITY, 0), P::DENSITY, T), 1e-4) << T;
  }
}

// The diffusivity is k / (4.184 cp rho); one resistivity text serves both
// sets; the elastic constants keep G = E / (2 (1 + v)) and B = E / (3 (1 - 2
// v)) over their range.
TEST(MgAlloysP23, ThermalAndElasticRelations) {
  for (double T : {293.0, 380.0, 477.61}) {
    const double k = valueAt(set(P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(set(P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    const double rho = valueAt(set(P::DENSITY, 0), P::DENSITY, T);
    const double expected = k / (4.184 * cp * rho);
    EXPECT_NEAR(expected, valueAt(set(P::THERMAL_DIFFUSIVITY, 0, 0), P::THERMAL_DIFFUSIVITY, T), 0.002 * expected) << T;
  }
  FeAlloysTest::expectTwin(set(P::ELECTRICAL_RESISTIVITY, 0, 0), set(P::ELECTRICAL_CONDUCTIVITY, 0, 0),
                           "T5 temper, extruded");
  for (double T : {293.0, 500.0, 723.16}) {
    const double E = valueAt(set(P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, T);
    const double v = valueAt(set(P::POISSONS_RATIO, 0, 0), P::POISSONS_RATIO, T);
    const double G = E / (2 * (1 + v)), B = E / (3 * (1 - 2 * v));
    EXPECT_NEAR(G, valueAt(set(P::SHEAR_MODULUS, 0, 0), P::SHEAR_MODULUS, T), 0.005 * G) << T;
    EXPECT_NEAR(B, valueAt(set(P::BULK_MODULUS, 0, 0), P::BULK_MODULUS, T), 0.005 * B) << T;
  }
}

// The hot-rolled sheet's curves run from the stated yield to the UTS as true
// stress; the T4 castings' curves start at the compressive yield of their
// temperature; the homogenized curve carries its own version.
TEST(MgAlloysP23, FlowCurvesMeetTheirStrengths) {
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = set(P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    expectStatedTension(d, 0.01);
    EXPECT_EQ(o < 4 ? 0.0022 : 0.0001, extraValue(d)) << o;
    const std::string label = run().orientationLabel(ZK60, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_NE(std::string::npos, label.find(o < 4 ? "2024 annealing study" : "2021 mischmetal study")) << label;
  }
  // {orientation, test temperature C}
  const int t4[][2] = {{0, 150}, {1, 250}, {2, 300}, {3, 200}, {4, 450}, {5, 350}};
  for (const auto& t : t4) {
    const BlockOfData& d = set(P::COMP_TRUE_STRESS_STRAIN, 0, t[0]);
    const double T = t[1] + 273.15;
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(0.0028, extraValue(d));
    EXPECT_NEAR(valueAt(set(P::COMP_YIELD_STRENGTH, 0, 0), P::COMP_YIELD_STRENGTH, T),
                valueAt(d, P::COMP_TRUE_STRESS_STRAIN, 0), 0.5)
        << t[1];
  }
  EXPECT_EQ("958", str(set(P::COMP_TRUE_STRESS_STRAIN, 1, 0).getAddEditHistoryVersionStr()));
}

// The hot compression matrix: temperature and rate by orientation, strain 0
// to 1, the held tails constant, and the flow stress rising with the rate and
// falling with the temperature.
TEST(MgAlloysP23, HotCompressionMatrix) {
  const int F = P::COMP_TRUE_STRESS_STRAIN;
  const std::pair<int, int> heldTails[] = {{3, 4}, {3, 8}, {3, 9},  {3, 12}, {4, 3},
                                           {4, 7}, {4, 8}, {4, 11}, {4, 13}, {4, 15}};
  for (const auto& h : heldTails) {
    const BlockOfData& d = set(F, h.first, h.second);
    const int n = d.getNumOfEqu();
    EXPECT_EQ(valueAt(d, F, d.getTemperature(n - 1) + 1e-9), valueAt(d, F, 1)) << h.first << "|" << h.second;
  }
  for (int ph = 2; ph <= 4; ++ph) {
    for (int j = 0; j < 16; ++j) {
      const BlockOfData& d = set(F, ph, j);
      EXPECT_DOUBLE_EQ(573.15 + 50 * (j / 4), d.getRefTemperatureK()) << ph << "|" << j;
      EXPECT_NEAR(std::pow(10.0, j % 4 - 3), extraValue(d), 1e-12) << ph << "|" << j;
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ(1, d.getTemperature(d.getNumOfEqu()));
      if (j % 4 > 0) {
        EXPECT_LT(valueAt(set(F, ph, j - 1), F, 0.5), valueAt(d, F, 0.5)) << ph << "|" << j;
      }
      if (j >= 4) {
        EXPECT_GT(valueAt(set(F, ph, j - 4), F, 0.5), valueAt(d, F, 0.5)) << ph << "|" << j;
      }
    }
  }
  EXPECT_EQ(1, set(F, 2, 13).getNumOfEqu());
  EXPECT_EQ(1, set(F, 4, 5).getNumOfEqu());
}

// Fatigue metadata: R as the first extra value, Kt 1, the test temperature
// converted.
TEST(MgAlloysP23, FatigueMetadata) {
  // {phase, orientation, R, kelvin}
  const double rows[][4] = {{0, 0, -1, 283.15},  {1, 0, -1, 293.15}, {1, 1, -0.17, 293.15}, {1, 2, 0.25, 293.15},
                            {1, 3, 0.6, 293.15}, {2, 0, -1, 293.15}, {2, 1, -1, 293.15}};
  for (const auto& r : rows) {
    const BlockOfData& d = set(P::FATIGUE_S_N_CURVE, (int)r[0], (int)r[1]);
    EXPECT_EQ(r[2], extraValue(d)) << r[0] << "|" << r[1];
    EXPECT_EQ(1, d.getKtForFatigue());
    EXPECT_EQ(r[3], d.getRefTemperatureK());
  }
  EXPECT_EQ(2, set(P::FATIGUE_S_N_CURVE, 1, 3).getNumOfEqu());
  EXPECT_GT(valueAt(set(P::FATIGUE_S_N_CURVE, 2, 1), P::FATIGUE_S_N_CURVE, 1e7),
            valueAt(set(P::FATIGUE_S_N_CURVE, 2, 0), P::FATIGUE_S_N_CURVE, 1e7));
}

// Creep: each level's test curves at 95 F to 300 F lie on its master curve
// within its spread; each isochronous curve meets the creep strengths of its
// temperature and time at 0.002 (where the 0.2 % curve reaches that time),
// 0.005 and 0.01.
TEST(MgAlloysP23, CreepLevelsAndIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const double fahrenheits[] = {95, 200, 250, 300};
  expectFahrenheitCreepOnMasters(run(), ZK60, 4, {14.9, 14.7, 13.8}, {11, 9, 12}, 308, 422, "960", {95, 200, 250, 300});
  const int durations[] = {7, 7, 7, 5};
  for (int ph = 0; ph < 4; ++ph) {
    EXPECT_EQ(nullptr, run().find(ZK60, ISO, ph, durations[ph]));
    for (int o = 0; o < durations[ph]; ++o) {
      const BlockOfData& d = set(ISO, ph, o);
      const double hours = expectIsochronousDuration(run(), ZK60, ph, o);
      const bool three = hours <= set(CS, 0, ph).getTemperature(1);
      ASSERT_EQ(three ? 3 : 2, d.getNumOfEqu()) << ph << "|" << o;
      EXPECT_EQ(fahrenheit(fahrenheits[ph]), d.getRefTemperatureK());
      const double strains[] = {0.002, 0.005, 0.01};
      for (int level = three ? 0 : 1; level < 3; ++level) {
        const double cs = valueAt(set(CS, level, ph), CS, hours);
        EXPECT_NEAR(cs, valueAt(d, ISO, strains[level]), 1e-3) << ph << "|" << o << " " << strains[level];
      }
    }
  }
  EXPECT_NEAR(82.619, valueAt(set(CS, 0, 0), CS, 1), 1e-3);
  EXPECT_NEAR(159.102, valueAt(set(CS, 1, 0), CS, 1), 1e-3);
  EXPECT_NEAR(214.544, valueAt(set(CS, 2, 0), CS, 1), 1e-3);
}

}  // namespace
