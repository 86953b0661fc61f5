// Oxygen-free copper C10200 (zDefineCuAlloysP01): the one record it
// appends, its table of counts, the data it shares with C10100 and
// elemental copper, the resistivity loop pair, the converted test
// temperatures, the strain rates and fatigue metadata, the Larson-Miller
// master curves and the measured creep points.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP01_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C10100 = 734;
const long C10200 = 735;

const Coppers& coppers() {
  static const Coppers c(0, 1);
  return c;
}

const BlockOfData& c10200(int property, int phase, int orientation = -1) {
  return coppers().at(C10200, property, phase, orientation);
}

}  // namespace

TEST(CuAlloysP01, AppendsOneRecordAndTouchesNothingElse) {
  expectAppends({1, 1, 0, C10200}, 17);
}

TEST(CuAlloysP01, RecordIdentity) {
  const Material& m = coppers().byId(C10200);
  expectIdentity(m, C10200, "UNS C10200 (OFHC/OF)", "OFHC/OF Oxygen-Free K11 CW008A", "99.95 Cu (wt %)");
  expectDesignations(m, {{0, "C10200"}, {2, "Cu-OF / CW008A"}});
  EXPECT_DOUBLE_EQ(1356.15, m.getTmp());
}

// The table of counts: 124 curves on 25 properties, no single value.
TEST(CuAlloysP01, TableOfCounts) {
  const Material& m = coppers().byId(C10200);
  EXPECT_EQ(124, DataTest::countDataSets(m));
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(124, countSets(m).curves);
  std::map<int, int> perProperty;
  std::set<std::tuple<int, int, int>> places;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    ++perProperty[p];
    EXPECT_TRUE(places.insert(std::make_tuple(p, q, o)).second) << p << "|" << q << "|" << o;
    EXPECT_GE(d.getNumOfEqu(), 1) << p << "|" << q << "|" << o;
  });
  const std::map<int, int> expected = {
      {DP::DL_L, 2}, {DP::CTE, 2}, {DP::MTE, 2}, {DP::DENSITY, 2}, {DP::THERMAL_CONDUCTIVITY, 6},
      {DP::VAPOR_PRESSURE, 1}, {DP::SPECIFIC_HEAT, 3}, {DP::THERMAL_DIFFUSIVITY, 2}, {DP::ELASTIC_MODULUS, 1},
      {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1}, {DP::BULK_MODULUS, 1}, {DP::SURFACE_TENSION, 1},
      {DP::SEEBECK_COEFF, 1}, {DP::ELECTRICAL_RESISTIVITY, 2}, {DP::ELECTRICAL_CONDUCTIVITY, 2},
      {DP::ULTIMATE_TENSILE_STRENGTH, 10}, {DP::YIELD_STRENGTH, 10}, {DP::PERCENT_ELONGATION, 3},
      {DP::TRUE_STRESS_TRUE_STRAIN, 14}, {DP::COMP_TRUE_STRESS_STRAIN, 26}, {DP::FATIGUE_S_N_CURVE, 6},
      {DP::STRESS_RUPTURE, 9}, {DP::FATIGUE_E_N_CURVE, 5}, {DP::CREEP_RATE, 11}};
  EXPECT_EQ(expected, perProperty);
}

// Each condition's orientations: how many, and the phase labels.
TEST(CuAlloysP01, PhasesAndOrientations) {
  const struct {
    int property, phase;
    const char* label;
    int orientations;
  } rows[] = {
      {DP::ULTIMATE_TENSILE_STRENGTH, 0, "annealed", 8}, {DP::ULTIMATE_TENSILE_STRENGTH, 1, "cold worked", 2},
      {DP::YIELD_STRENGTH, 0, "annealed", 8},            {DP::YIELD_STRENGTH, 1, "cold worked", 2},
      {DP::PERCENT_ELONGATION, 0, "annealed", 2},        {DP::PERCENT_ELONGATION, 1, "cold worked", 1},
      {DP::TRUE_STRESS_TRUE_STRAIN, 0, "annealed, 0.001/s", 4}, {DP::TRUE_STRESS_TRUE_STRAIN, 1, "annealed, 3000/s", 4},
      {DP::TRUE_STRESS_TRUE_STRAIN, 2, "cold-drawn 60%, EE(3.3^-4)EE/s", 4},
      {DP::COMP_TRUE_STRESS_STRAIN, 0, "as-received", 13}, {DP::COMP_TRUE_STRESS_STRAIN, 1, "annealed", 13},
      {DP::FATIGUE_S_N_CURVE, 0, "annealed", 5},          {DP::FATIGUE_S_N_CURVE, 1, "cold worked 70%", 1},
      {DP::STRESS_RUPTURE, 0, "annealed", 3},             {DP::STRESS_RUPTURE, 1, "40% cold-drawn", 3},
      {DP::STRESS_RUPTURE, 2, "hard drawn", 3},           {DP::FATIGUE_E_N_CURVE, 0, "annealed", 2},
      {DP::FATIGUE_E_N_CURVE, 1, "quarter hard", 1},      {DP::FATIGUE_E_N_CURVE, 2, "hard", 1},
      {DP::FATIGUE_E_N_CURVE, 3, "cold worked", 1},       {DP::CREEP_RATE, 0, "annealed", 3},
      {DP::CREEP_RATE, 1, "cold rolled 25%", 2},          {DP::CREEP_RATE, 2, "cold drawn 40%", 2},
      {DP::CREEP_RATE, 3, "cold drawn 75%", 4},
  };
  std::map<std::pair<int, int>, int> found;
  DataTest::forEachDataSet(coppers().byId(C10200), [&](int p, int q, int o, const BlockOfData&) {
    if (o >= 0) ++found[{p, q}];
  });
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property << " phase " << r.phase);
    EXPECT_EQ(r.label, coppers().phaseLabel(C10200, r.property, r.phase));
    EXPECT_EQ(r.orientations, (found[{r.property, r.phase}]));
  }
  // one label, two places: ratio 300 is orientation 2 of the conductivity
  // and orientation 0 of the diffusivity
  EXPECT_EQ("residual resistivity ratio of 300", coppers().orientationLabel(C10200, DP::THERMAL_CONDUCTIVITY, 0, 2));
  EXPECT_EQ("residual resistivity ratio of 300", coppers().orientationLabel(C10200, DP::THERMAL_DIFFUSIVITY, 0, 0));
}

// The sets the notes call elemental copper's, and the solid expansion that
// C10100 has too, hold the same texts from one place.
TEST(CuAlloysP01, SharedDataGivesTheSameTexts) {
  const struct {
    int property, phase, orientation;
  } withC10100[] = {
      {DP::DL_L, 0, -1}, {DP::CTE, 0, -1}, {DP::MTE, 0, -1}, {DP::DENSITY, 0, -1},
      {DP::DL_L, 1, -1}, {DP::CTE, 1, -1}, {DP::MTE, 1, -1}, {DP::DENSITY, 1, -1},
      {DP::THERMAL_CONDUCTIVITY, 0, 0}, {DP::THERMAL_CONDUCTIVITY, 0, 4}, {DP::THERMAL_CONDUCTIVITY, 1, -1},
      {DP::SPECIFIC_HEAT, 0, -1}, {DP::SPECIFIC_HEAT, 1, -1}, {DP::THERMAL_DIFFUSIVITY, 0, 0},
      {DP::THERMAL_DIFFUSIVITY, 1, -1}, {DP::ELASTIC_MODULUS, 0, -1}, {DP::SHEAR_MODULUS, 0, -1},
      {DP::POISSONS_RATIO, 0, -1}, {DP::BULK_MODULUS, 0, -1}, {DP::SURFACE_TENSION, 1, -1},
      {DP::SEEBECK_COEFF, 0, -1},
  };
  for (const auto& s : withC10100) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase << " orientation "
                                    << s.orientation);
    expectSameSegments(c10200(s.property, s.phase, s.orientation),
                       coppers().at(C10100, s.property, s.phase, s.orientation));
  }
  for (int p : {DP::VAPOR_PRESSURE, DP::SPECIFIC_HEAT}) {
    const int phase = p == DP::VAPOR_PRESSURE ? 0 : 2;
    const BlockOfData* element = DataTest::dataSet(elementalCopper(), p, phase, -1);
    ASSERT_NE(nullptr, element) << p;
    expectSameSegments(c10200(p, phase), *element);
  }
  // the liquid's mean and true expansion coefficients are one constant
  EXPECT_EQ(str(c10200(DP::MTE, 1).getEquation(0)), str(c10200(DP::CTE, 1).getEquation(0)));
  EXPECT_NEAR(3.69823782e-5, valueAt(c10200(DP::CTE, 1), DP::CTE, 1700), 1e-15);
  EXPECT_NEAR(0.1180247, valueAt(c10200(DP::SPECIFIC_HEAT, 1), DP::SPECIFIC_HEAT, 1400), 1e-9);
}

// The loop writes the cold-drawn and then the annealed resistivity twice;
// cold drawing raises the resistivity wherever both are given.
TEST(CuAlloysP01, ResistivityAndConductivityPairs) {
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    expectTwin(c10200(DP::ELECTRICAL_RESISTIVITY, 0, o), c10200(DP::ELECTRICAL_CONDUCTIVITY, 0, o),
               str(c10200(DP::ELECTRICAL_RESISTIVITY, 0, o).note));
  }
  EXPECT_EQ("annealed", coppers().orientationLabel(C10200, DP::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("60% cold-drawn", coppers().orientationLabel(C10200, DP::ELECTRICAL_CONDUCTIVITY, 0, 1));
  const BlockOfData& annealed = c10200(DP::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& drawn = c10200(DP::ELECTRICAL_RESISTIVITY, 0, 1);
  for (double T = 4; T <= 293; T += 9)
    EXPECT_GT(valueAt(drawn, DP::ELECTRICAL_RESISTIVITY, T), valueAt(annealed, DP::ELECTRICAL_RESISTIVITY, T)) << T;
  // the residual resistivity ratio of the annealed bar is about 100
  const double ratio =
      valueAt(annealed, DP::ELECTRICAL_RESISTIVITY, 273.15) / valueAt(annealed, DP::ELECTRICAL_RESISTIVITY, 4);
  EXPECT_GT(ratio, 50);
  EXPECT_LT(ratio, 200);
}

// Test temperatures given in Celsius or Fahrenheit are converted at load;
// those given in kelvin are kept as they are.
TEST(CuAlloysP01, ReferenceTemperatures) {
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {DP::DL_L, 0, -1, 293},
      {DP::DL_L, 1, -1, 1358},
      {DP::TRUE_STRESS_TRUE_STRAIN, 1, 2, TempConversion::convertCtoK(25)},
      {DP::TRUE_STRESS_TRUE_STRAIN, 2, 0, 20},
      {DP::TRUE_STRESS_TRUE_STRAIN, 2, 1, 76},
      {DP::TRUE_STRESS_TRUE_STRAIN, 2, 2, TempConversion::convertFtoK(-110)},
      {DP::TRUE_STRESS_TRUE_STRAIN, 2, 3, 295},
      {DP::TRUE_STRESS_TRUE_STRAIN, 3, 0, TempConversion::convertCtoK(20)},
      {DP::TRUE_STRESS_TRUE_STRAIN, 3, 1, 4},
      {DP::COMP_TRUE_STRESS_STRAIN, 0, 2, 77},
      {DP::COMP_TRUE_STRESS_STRAIN, 1, 10, TempConversion::convertCtoK(825)},
      {DP::FATIGUE_S_N_CURVE, 0, 3, 20},
      {DP::STRESS_RUPTURE, 1, 0, TempConversion::convertCtoK(120)},
      {DP::STRESS_RUPTURE, 1, 2, 0},
      {DP::FATIGUE_E_N_CURVE, 2, 0, TempConversion::convertFtoK(1000)},
      {DP::CREEP_RATE, 0, 0, TempConversion::convertFtoK(300)},
      {DP::CREEP_RATE, 2, 1, TempConversion::convertFtoK(300)},
      {DP::CREEP_RATE, 1, 1, TempConversion::convertCtoK(205)},
  };
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(r.kelvin, c10200(r.property, r.phase, r.orientation).getRefTemperatureK())
        << r.property << "|" << r.phase << "|" << r.orientation;
  EXPECT_NEAR(194.2611, c10200(DP::TRUE_STRESS_TRUE_STRAIN, 2, 2).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(810.9278, c10200(DP::FATIGUE_E_N_CURVE, 0, 1).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(422.0389, c10200(DP::CREEP_RATE, 0, 0).getRefTemperatureK(), 1e-4);
}

// Strain rates travel as the first extra value; fatigue sets carry R = -1,
// the strain-life rate where given, and Kt 1.
TEST(CuAlloysP01, StrainRatesAndFatigueMetadata) {
  const struct {
    int property, phase, orientation;
    double extra1, extra2, kt;
  } rows[] = {
      {DP::ULTIMATE_TENSILE_STRENGTH, 0, 6, 1.67e-4, 1e10, 1.0},
      {DP::ULTIMATE_TENSILE_STRENGTH, 0, 5, 1e10, 1e10, 1.0},
      {DP::YIELD_STRENGTH, 1, 1, 1.67e-4, 1e10, 1.0},
      {DP::PERCENT_ELONGATION, 1, 0, 1.67e-4, 1e10, 1.0},
      {DP::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0.001, 1e10, 1.0},
      {DP::TRUE_STRESS_TRUE_STRAIN, 1, 3, 3000, 1e10, 1.0},
      {DP::TRUE_STRESS_TRUE_STRAIN, 2, 2, 3.3e-4, 1e10, 1.0},
      {DP::TRUE_STRESS_TRUE_STRAIN, 3, 0, 1e10, 1e10, 1.0},
      {DP::COMP_TRUE_STRESS_STRAIN, 0, 1, 0.1, 1e10, 1.0},
      {DP::COMP_TRUE_STRESS_STRAIN, 1, 12, 8000, 1e10, 1.0},
      {DP::FATIGUE_S_N_CURVE, 1, 0, -1, 1e10, 1.0},
      {DP::FATIGUE_E_N_CURVE, 0, 0, -1, 1e10, 1.0},
      {DP::FATIGUE_E_N_CURVE, 1, 0, -1, 0.002, 1.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    expectExtras(c10200(r.property, r.phase, r.orientation), r.extra1, r.extra2, r.kt);
  }
  // the fatigue kind ends both the orientation label and the note
  const struct {
    int property, phase, orientation;
    const char* kind;
  } kinds[] = {{DP::FATIGUE_S_N_CURVE, 0, 2, "maximum stress"},
               {DP::FATIGUE_S_N_CURVE, 1, 0, "maximum stress"},
               {DP::FATIGUE_E_N_CURVE, 0, 0, "plastic strain range"},
               {DP::FATIGUE_E_N_CURVE, 2, 0, "total strain range"}};
  for (const auto& k : kinds) {
    const std::string label = coppers().orientationLabel(C10200, k.property, k.phase, k.orientation);
    const std::string note = str(c10200(k.property, k.phase, k.orientation).note);
    const std::string kind = k.kind;
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind)) << label;
    EXPECT_EQ(note.size() - kind.size(), note.rfind(kind)) << note;
  }
}

// The 1000 F strain-life notes give their strengths in MPa (the source's
// numbers are MPa: 233 for annealed copper); no ksi label is left.
TEST(CuAlloysP01, HotFatigueNotesGiveMegapascals) {
  for (const auto& place : {std::make_pair(0, 1), std::make_pair(1, 0), std::make_pair(2, 0)}) {
    const std::string note = str(c10200(DP::FATIGUE_E_N_CURVE, place.first, place.second).note);
    EXPECT_NE(std::string::npos, note.find("MPa")) << note;
    EXPECT_EQ(std::string::npos, note.find("ksi")) << note;
    EXPECT_NE(std::string::npos, note.find("1000F")) << note;
  }
}

// Each Larson-Miller master curve carries its constant and range and passes
// through the isothermal curves of its condition, LMP = T (C + log10 t) / 1000.
TEST(CuAlloysP01, MasterCurvesAgreeWithTheIsothermalCurves) {
  const struct {
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } phases[] = {{0, {14, 423, 474, 5}, 6.768, 8.041}, {1, {13.2, 393, 424, 5}, 5.974, 6.853}, {2, {6, 723, 923, 5}, 5.061, 7.384}};
  for (const auto& p : phases) {
    SCOPED_TRACE(p.phase);
    FeAlloysTest::expectMasterCurve(coppers().find(C10200, DP::STRESS_RUPTURE, p.phase, 2),
                      coppers().orientation(C10200, DP::STRESS_RUPTURE, p.phase, 2), p.lmp, p.first, p.last);
    const BlockOfData& master = c10200(DP::STRESS_RUPTURE, p.phase, 2);
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = c10200(DP::STRESS_RUPTURE, p.phase, o);
      EXPECT_EQ(3, (int)d.getEquationType());
      const double T = o == 0 ? p.lmp.minT : p.lmp.maxT;
      for (double hours : {d.getTemperature(0), d.getTemperature(1)}) {
        const double x = T * (p.lmp.c + std::log10(hours)) / 1000;
        if (x < p.first - 1e-3 || x > p.last + 1e-3) continue;
        const double expected = valueAt(d, DP::STRESS_RUPTURE, hours);
        EXPECT_NEAR(expected, valueAt(master, DP::STRESS_RUPTURE, std::fmin(std::fmax(x, p.first), p.last)),
                    0.06 * expected)
            << o << " at " << hours << " h";
      }
    }
  }
}

// The measured creep points travel with their curves, inside the breakpoints,
// and each fitted line passes near its points; only the annealed bar carries
// the tested composition.
TEST(CuAlloysP01, CreepRatesCarryTheirPoints) {
  const int points[4][4] = {{5, 6, 4, 0}, {2, 2, 0, 0}, {5, 4, 0, 0}, {3, 2, 2, 2}};
  for (int q = 0; q < 4; ++q) {
    for (int o = 0; o < 4 && points[q][o] > 0; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << " orientation " << o);
      const BlockOfData& d = c10200(DP::CREEP_RATE, q, o);
      expectPointsOnCurve(coppers().orientation(C10200, DP::CREEP_RATE, q, o), d, DP::CREEP_RATE, points[q][o], 0.2);
      EXPECT_EQ(q == 0 ? "bal. Cu, 0.01 Zn (wt %)" : "", str(d.getComposition()));
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    }
  }
}

// Finer grains are stronger: the grain-size series of tensile and yield
// strength fall from 10 to 50 micron at every temperature.
TEST(CuAlloysP01, StrengthFallsWithGrainSize) {
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH}) {
    for (int o = 1; o < 5; ++o) {
      for (double T : {4.0, 77.0, 200.0, 300.0})
        EXPECT_LT(valueAt(c10200(p, 0, o), p, T), valueAt(c10200(p, 0, o - 1), p, T)) << p << "|" << o << "|" << T;
    }
  }
  EXPECT_EQ("bal. Cu, 0.01 impurities (wt %)", str(c10200(DP::YIELD_STRENGTH, 0, 2).getComposition()));
  EXPECT_EQ("", str(c10200(DP::ULTIMATE_TENSILE_STRENGTH, 0, 2).getComposition()));
  EXPECT_EQ("pure Cu from Johnson Matthey", str(c10200(DP::ULTIMATE_TENSILE_STRENGTH, 1, 0).getComposition()));
}

// Every set carries the default version history but the Seebeck
// coefficient's and the creep rates'.
TEST(CuAlloysP01, VersionHistories) {
  int other = 0;
  DataTest::forEachDataSet(coppers().byId(C10200), [&](int p, int, int, const BlockOfData& d) {
    const std::string v = str(d.getAddEditHistoryVersionStr());
    if (p == DP::SEEBECK_COEFF) {
      EXPECT_EQ("962", v);
    } else if (p == DP::CREEP_RATE) {
      EXPECT_EQ("994", v);
    } else if (v != "948") {
      ++other;
    }
  });
  EXPECT_EQ(0, other);
}

// Flow stress rises with strain in every tensile and compressive curve.
TEST(CuAlloysP01, StressStrainCurvesRiseWithStrain) {
  DataTest::forEachDataSet(coppers().byId(C10200), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::TRUE_STRESS_TRUE_STRAIN && p != DP::COMP_TRUE_STRESS_STRAIN) return;
    const double hi = d.getTemperature(d.getNumOfEqu());
    EXPECT_EQ(0, d.getTemperature(0)) << p << "|" << q << "|" << o;
    double last = valueAt(d, p, 0);
    EXPECT_GT(last, 0) << p << "|" << q << "|" << o;
    for (int k = 1; k <= 50; ++k) {
      const double v = valueAt(d, p, hi * k / 50);
      EXPECT_GT(v, last * 0.999) << p << "|" << q << "|" << o << " at " << hi * k / 50;
      last = v;
    }
  });
}
