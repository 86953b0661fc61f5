// Oxygen-free electronic copper C10100 (zDefineCuAlloysP00): the one record
// it appends, its table of counts, the temper table's kinds of value, the
// resistivity loop pair, the data it shares with elemental copper, the
// converted test temperatures and the fatigue metadata.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C10100 = 734;
const Coppers& coppers() {
  static const Coppers c(0, 0);
  return c;
}

}  // namespace

TEST(CuAlloysP00, AppendsOneRecordAndTouchesNothingElse) {
  expectAppends({0, 1, 0, C10100}, 17);
}

TEST(CuAlloysP00, RecordIdentity) {
  const Material& m = coppers().byId(C10100);
  expectIdentity(m, C10100, "UNS C10100 (OFE)", "OFE OFHC Oxygen-Free C101 K09 CW009A",
                 "bal. Cu, 0.0003 P max, 0.001 Te max (wt %)");
  expectDesignations(m, {{0, "C10100"}, {2, "Cu-OFE"}, {4, "F68"}});
  EXPECT_DOUBLE_EQ(1356.15, m.getTliq());
}

// The table of counts: 24 single values and 31 curves (18 at phase level,
// 13 at orientation level), per property.
TEST(CuAlloysP00, TableOfCounts) {
  const Material& m = coppers().byId(C10100);
  EXPECT_EQ(55, DataTest::countDataSets(m));
  EXPECT_EQ(24, countSets(m).singles);
  EXPECT_EQ(31, countSets(m).curves);
  int phaseLevel = 0, orientationLevel = 0;
  std::map<int, int> perProperty;
  DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
    ++perProperty[p];
    if (!d.isSinglePointData()) ++(o < 0 ? phaseLevel : orientationLevel);
  });
  EXPECT_EQ(18, phaseLevel);
  EXPECT_EQ(13, orientationLevel);
  const std::map<int, int> expected = {
      {DP::ULTIMATE_TENSILE_STRENGTH, 8}, {DP::YIELD_STRENGTH, 8}, {DP::PERCENT_ELONGATION, 8}, {DP::DL_L, 2}, {DP::CTE, 2},
      {DP::MTE, 2}, {DP::DENSITY, 2}, {DP::SPECIFIC_HEAT, 2}, {DP::THERMAL_CONDUCTIVITY, 6}, {DP::THERMAL_DIFFUSIVITY, 2},
      {DP::ELECTRICAL_RESISTIVITY, 2}, {DP::ELECTRICAL_CONDUCTIVITY, 2}, {DP::SURFACE_TENSION, 1}, {DP::SEEBECK_COEFF, 1},
      {DP::ELASTIC_MODULUS, 1}, {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1}, {DP::BULK_MODULUS, 1}, {DP::FATIGUE_E_N_CURVE, 3}};
  EXPECT_EQ(expected, perProperty);
}

// Every temper value sits at orientation 0 under its temper; the kind of
// value is typical but for the HR06 elongation (minimum), the HR08 and HR10
// elongations (maximum) and the HR10 strengths (minimum); every note starts
// with the temper and the kind of value.
TEST(CuAlloysP00, TemperTableKindsOfValue) {
  const char* tempers[] = {"annealed", "HR01 temper", "HR02 temper", "HR03 temper",
                           "HR04 temper", "HR06 temper", "HR08 temper", "HR10 temper"};
  const std::map<std::pair<int, int>, std::string> unusual = {
      {{DP::PERCENT_ELONGATION, 5}, "minimum value"}, {{DP::PERCENT_ELONGATION, 6}, "maximum value"},
      {{DP::PERCENT_ELONGATION, 7}, "maximum value"}, {{DP::ULTIMATE_TENSILE_STRENGTH, 7}, "minimum value"},
      {{DP::YIELD_STRENGTH, 7}, "minimum value"}};
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    for (int q = 0; q < 8; ++q) {
      SCOPED_TRACE(testing::Message() << "property " << p << " phase " << q);
      const BlockOfData& d = coppers().at(C10100, p, q, 0);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(tempers[q], coppers().phaseLabel(C10100, p, q));
      auto u = unusual.find({p, q});
      const std::string kind = u == unusual.end() ? "typical value" : u->second;
      EXPECT_EQ(kind, coppers().orientationLabel(C10100, p, q, 0));
      EXPECT_EQ(0u, str(d.note).find(std::string(tempers[q]) + ", " + kind));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    }
  }
  // The HR10 minimum tensile strength lies below the typical HR08 one.
  EXPECT_LT(valueAt(coppers().at(C10100, DP::ULTIMATE_TENSILE_STRENGTH, 7, 0), DP::ULTIMATE_TENSILE_STRENGTH, 293.15),
            valueAt(coppers().at(C10100, DP::ULTIMATE_TENSILE_STRENGTH, 6, 0), DP::ULTIMATE_TENSILE_STRENGTH, 293.15));
  // Strength rises and elongation falls from one typical temper to the next.
  for (int q = 1; q < 6; ++q) {
    EXPECT_GT(valueAt(coppers().at(C10100, DP::YIELD_STRENGTH, q, 0), DP::YIELD_STRENGTH, 293.15),
              valueAt(coppers().at(C10100, DP::YIELD_STRENGTH, q - 1, 0), DP::YIELD_STRENGTH, 293.15));
    EXPECT_LT(valueAt(coppers().at(C10100, DP::PERCENT_ELONGATION, q, 0), DP::PERCENT_ELONGATION, 293.15),
              valueAt(coppers().at(C10100, DP::PERCENT_ELONGATION, q - 1, 0), DP::PERCENT_ELONGATION, 293.15));
  }
}

// The loop writes each resistivity twice, the conductivity shown as its
// reciprocal: about 1.776e-8 ohm-m and 5.63e7 S/m at 293.15 K annealed.
TEST(CuAlloysP00, ResistivityAndConductivityPairs) {
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = coppers().at(C10100, DP::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& sigma = coppers().at(C10100, DP::ELECTRICAL_CONDUCTIVITY, 0, o);
    expectTwin(rho, sigma, str(rho.note));
    EXPECT_EQ(coppers().orientationLabel(C10100, DP::ELECTRICAL_RESISTIVITY, 0, o),
              coppers().orientationLabel(C10100, DP::ELECTRICAL_CONDUCTIVITY, 0, o));
  }
  const BlockOfData& annealed = coppers().at(C10100, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_NEAR(1.776e-8, valueAt(annealed, DP::ELECTRICAL_RESISTIVITY, 293.15), 0.002e-8);
  EXPECT_NEAR(5.63e7, valueAt(coppers().at(C10100, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), DP::ELECTRICAL_CONDUCTIVITY, 293.15),
              0.01e7);
  // Cold work raises the resistivity over the whole range.
  const BlockOfData& worked = coppers().at(C10100, DP::ELECTRICAL_RESISTIVITY, 0, 1);
  for (double T = 280; T <= 740; T += 20)
    EXPECT_GT(valueAt(worked, DP::ELECTRICAL_RESISTIVITY, T), valueAt(annealed, DP::ELECTRICAL_RESISTIVITY, T)) << T;
}

// The sets whose notes say they are elemental copper's hold its texts.
TEST(CuAlloysP00, SameDataAsElementalCopper) {
  const struct {
    int property, phase, orientation;
  } shared[] = {
      {DP::THERMAL_CONDUCTIVITY, 0, 1}, {DP::THERMAL_CONDUCTIVITY, 0, 2}, {DP::THERMAL_CONDUCTIVITY, 0, 3},
      {DP::THERMAL_CONDUCTIVITY, 0, 4}, {DP::THERMAL_CONDUCTIVITY, 1, -1}, {DP::SPECIFIC_HEAT, 0, -1},
      {DP::SURFACE_TENSION, 1, -1},     {DP::ELASTIC_MODULUS, 0, -1},      {DP::SHEAR_MODULUS, 0, -1},
      {DP::POISSONS_RATIO, 0, -1},      {DP::BULK_MODULUS, 0, -1},
  };
  for (const auto& s : shared) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase << " orientation "
                                    << s.orientation);
    const BlockOfData* element = DataTest::dataSet(elementalCopper(), s.property, s.phase, s.orientation);
    ASSERT_NE(nullptr, element);
    expectSameSegments(coppers().at(C10100, s.property, s.phase, s.orientation), *element);
    if (s.orientation >= 0) {
      EXPECT_EQ(str(DataTest::orientationLabel(elementalCopper(), s.property, s.phase, s.orientation)),
                coppers().orientationLabel(C10100, s.property, s.phase, s.orientation));
    }
  }
}

// The diffusivity of the solid is that of the ratio-300 conductivity, at
// orientation 0 of its own property.
TEST(CuAlloysP00, DiffusivityFollowsTheRatio300Conductivity) {
  EXPECT_EQ("residual resistivity ratio of 300", coppers().orientationLabel(C10100, DP::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ("residual resistivity ratio of 300", coppers().orientationLabel(C10100, DP::THERMAL_CONDUCTIVITY, 0, 2));
  const BlockOfData& k = coppers().at(C10100, DP::THERMAL_CONDUCTIVITY, 0, 2);
  const BlockOfData& cp = coppers().at(C10100, DP::SPECIFIC_HEAT, 0);
  const BlockOfData& rho = coppers().at(C10100, DP::DENSITY, 0);
  const BlockOfData& a = coppers().at(C10100, DP::THERMAL_DIFFUSIVITY, 0, 0);
  for (double T : {300.0, 500.0, 800.0, 1100.0, 1270.0}) {
    double expected = valueAt(k, DP::THERMAL_CONDUCTIVITY, T) /
                      (4.184 * valueAt(cp, DP::SPECIFIC_HEAT, T) * valueAt(rho, DP::DENSITY, T));
    EXPECT_NEAR(expected, valueAt(a, DP::THERMAL_DIFFUSIVITY, T), 0.005 * expected) << T;
  }
}

// Reference temperatures: the 20 C fatigue test converted at load, the
// others literal kelvin; the fatigue metadata R = -1, no strain rate, Kt 1.
TEST(CuAlloysP00, ReferenceTemperaturesAndFatigueMetadata) {
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {DP::DL_L, 0, -1, 293},        {DP::MTE, 0, -1, 293},         {DP::CTE, 0, -1, 0},
      {DP::DL_L, 1, -1, 1358},       {DP::MTE, 1, -1, 1358},        {DP::CTE, 1, -1, 0},
      {DP::FATIGUE_E_N_CURVE, 0, 0, 4}, {DP::FATIGUE_E_N_CURVE, 0, 1, 78},
      {DP::FATIGUE_E_N_CURVE, 0, 2, TempConversion::convertCtoK(20)},
  };
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(r.kelvin, coppers().at(C10100, r.property, r.phase, r.orientation).getRefTemperatureK())
        << r.property << "|" << r.phase << "|" << r.orientation;
  EXPECT_DOUBLE_EQ(293.15, coppers().at(C10100, DP::FATIGUE_E_N_CURVE, 0, 2).getRefTemperatureK());
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = coppers().at(C10100, DP::FATIGUE_E_N_CURVE, 0, o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ("annealed", coppers().phaseLabel(C10100, DP::FATIGUE_E_N_CURVE, 0));
    // label and note both end with the kind of strain.
    const std::string label = coppers().orientationLabel(C10100, DP::FATIGUE_E_N_CURVE, 0, o);
    const std::string kind = "total strain range";
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind));
    EXPECT_EQ(str(d.note).size() - kind.size(), str(d.note).rfind(kind));
  }
}

// The quoted solid expansion meets at its breakpoints and is 0 at 293 K; the
// liquid's mean and true coefficients are one constant.
TEST(CuAlloysP00, ExpansionEdgeCases) {
  const BlockOfData& e = coppers().at(C10100, DP::DL_L, 0);
  ASSERT_EQ(4, e.getNumOfEqu());
  for (int k = 1; k < 4; ++k) {
    double x = e.getTemperature(k);
    EXPECT_NEAR(DataTest::polynomialValue(e.getEquation(k - 1), x), DataTest::polynomialValue(e.getEquation(k), x),
                1e-12)
        << x;
  }
  EXPECT_NEAR(0, valueAt(e, DP::DL_L, 293), 1e-12);
  EXPECT_EQ(str(coppers().at(C10100, DP::MTE, 1).getEquation(0)), str(coppers().at(C10100, DP::CTE, 1).getEquation(0)));
  EXPECT_DOUBLE_EQ(800, coppers().at(C10100, DP::CTE, 0).getTemperature(4));
  EXPECT_DOUBLE_EQ(1273.16, coppers().at(C10100, DP::MTE, 0).getTemperature(4));
}

// Every set carries the default version history but the Seebeck
// coefficient's.
TEST(CuAlloysP00, VersionHistories) {
  int other = 0;
  DataTest::forEachDataSet(coppers().byId(C10100), [&](int p, int, int, const BlockOfData& d) {
    const std::string v = str(d.getAddEditHistoryVersionStr());
    if (p == DefinePropNames::SEEBECK_COEFF) {
      EXPECT_EQ("962", v);
    } else if (v != "948") {
      ++other;
    }
  });
  EXPECT_EQ(0, other);
}
