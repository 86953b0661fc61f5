// The aluminium-magnesium alloys 5182, 5252, 5254 and 5356 with a separator
// after 5182 and after 5254: their records, expansion, density and elastic
// constants, the thermal data and stress-strain curves of 5182, the AMg3
// specific heat of 5254, and the tensile, rupture, fatigue and creep data
// of 5356.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The six records, loaded on their own at index 820.
const Grades& p29() {
  static const Grades g(29, 29, 820, 6);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p29().at(uid, property, phase, orientation);
}
const BlockOfData* find(long uid, int property, int phase, int orientation = -1) {
  return DataTest::dataSet(p29().byId(uid), property, phase, orientation);
}
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }
std::string phaseName(long uid, int property, int phase) {
  return str(DataTest::phaseLabel(p29().byId(uid), property, phase));
}
std::string orientationName(long uid, int property, int phase, int orientation) {
  return str(DataTest::orientationLabel(p29().byId(uid), property, phase, orientation));
}

/// An alloy, its room-temperature density and its data sets by property.
struct AlloyRow {
  long uid;
  const char* name;
  double density;
  std::vector<PropertySets> sets;
  int total;
};

// clang-format off
const AlloyRow ALLOYS[] = {
    {54, "5182", 2.65, {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 1}, {CP, 2}, {DIF, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                        {TSS, 2}}, 14},
    {55, "5252", 2.67, {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}}, 8},
    {56, "5254", 2.66, {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {CP, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}}, 9},
    {57, "5356", 2.64, {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 2}, {YS, 2},
                        {SR, 5}, {DefinePropNames::FATIGUE_S_N_CURVE, 9}, {CS, 7}, {IC, 7}}, 40},
};

/// The creep-strength orientations of 5356 by phase (0.2%, 0.5%, 1%) and
/// their last hours; the isochronous durations by test temperature.
const std::vector<std::pair<int, double>> CREEP_ORIENTATIONS[] = {{{0, 10}, {2, 1}}, {{0, 100}, {2, 1}},
                                                                  {{0, 100}, {1, 1}, {2, 10}}};
const int ISOCHRONOUS_DURATIONS[] = {4, 1, 2};
// clang-format on

const double TEST_KELVIN[] = {C(100), F(300), F(400)};
constexpr double DURATIONS[] = {0.1, 1, 10, 100};

}  // namespace

TEST(AlAlloysP29, RecordsAndSeparatorsInOrder) {
  const Grades& g = p29();
  ASSERT_EQ(g.start() + 6, g.end());
  expectSeparator(g.record(1));
  expectSeparator(g.record(4));
  const int positions[] = {0, 2, 3, 5};
  for (int i = 0; i < 4; ++i) {
    const AlloyRow& a = ALLOYS[i];
    const Material& m = g.record(positions[i]);
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.uid, m.getUniqueID());
    EXPECT_EQ(a.name, str(m.getFullName()));
    EXPECT_EQ("Al", str(m.getElementFamily()));
    EXPECT_EQ("A9" + std::string(a.name), str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    EXPECT_EQ(a.uid == 54 ? "LM5" : "", str(m.getOtherNames()));
    EXPECT_LT(m.getTsol(), m.getTliq());
    int total = 0;
    for (const PropertySets& r : a.sets) {
      int n = 0;
      DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { n += p == r.property; });
      EXPECT_EQ(r.sets, n) << "property " << r.property;
      total += r.sets;
    }
    EXPECT_EQ(a.total, total);
    EXPECT_EQ(a.total, DataTest::countDataSets(m));
  }
  EXPECT_EQ(847.15, g.byId(54).getTsol());
  EXPECT_EQ(911.15, g.byId(57).getTliq());
  EXPECT_EQ("", str(g.byId(55).getMaterialStandard(MaterialStandardsEnums::ISO_EN_DIN)));
  EXPECT_NE("", str(g.byId(57).getMaterialStandard(MaterialStandardsEnums::ISO_EN_DIN)));
}

// Expansion: dL/L zero at 293 K, the coefficient its derivative, the mean
// coefficient within 1.2% of dL/L over (T - 293 K), the density from the
// room-temperature density and the expansion; 5182, 5254 and 5356 share
// the square term of dL/L and all but the constant of the mean coefficient.
TEST(AlAlloysP29, ExpansionAndDensity) {
  for (const AlloyRow& a : ALLOYS) {
    SCOPED_TRACE(a.name);
    EXPECT_NEAR(0.0, valueAt(at(a.uid, DLL, 0), DLL, 293), 1e-9);
    for (double t : {223.0, 250.0, 373.0, 473.0, 573.0}) {
      const double e = valueAt(at(a.uid, DLL, 0), DLL, t), h = 0.5;
      const double slope = (valueAt(at(a.uid, DLL, 0), DLL, t + h) - valueAt(at(a.uid, DLL, 0), DLL, t - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(at(a.uid, CTE, 0), CTE, t), 1e-10) << t;
      EXPECT_NEAR(e / (t - 293), valueAt(at(a.uid, MTE, 0), MTE, t), 0.012 * 2.9e-5) << t;
      EXPECT_NEAR(a.density / std::pow(1 + e, 3), valueAt(at(a.uid, RHO, 0), RHO, t), 1e-6) << t;
    }
    EXPECT_NEAR(valueAt(at(a.uid, DLL, 0), DLL, 373) / 80, valueAt(at(a.uid, MTE, 0), MTE, 373), 1e-10);
  }
  auto curvature = [](long uid) { return valueAt(at(uid, CTE, 0), CTE, 573) - valueAt(at(uid, CTE, 0), CTE, 223); };
  auto mteShape = [](long uid) { return valueAt(at(uid, MTE, 0), MTE, 573) - valueAt(at(uid, MTE, 0), MTE, 223); };
  for (long uid : {56L, 57L}) {
    EXPECT_NEAR(curvature(54), curvature(uid), 1e-15) << uid;
    EXPECT_NEAR(mteShape(54), mteShape(uid), 1e-15) << uid;
  }
  EXPECT_GT(std::fabs(curvature(54) - curvature(55)), 1e-9);
}

// Elastic constants: 5182 and 5252 the family's shared equations, 5254 and
// 5356 one set of texts with the modulus in two pieces, Poisson's ratio the
// shared one; 5356's modulus cites the similar alloys.  E, G and v keep
// their relations.
TEST(AlAlloysP29, ElasticConstants) {
  for (int p : {E, G, NU, B}) {
    expectSameCurve(at(54, p, 0), at(55, p, 0));
    EXPECT_EQ(str(at(54, p, 0).getReference()), str(at(56, p, 0).getReference())) << p;
    EXPECT_EQ(str(at(56, p, 0).getNote()), str(at(57, p, 0).getNote())) << p;
    ASSERT_EQ(at(56, p, 0).getNumOfEqu(), at(57, p, 0).getNumOfEqu());
    for (int k = 0; k < at(56, p, 0).getNumOfEqu(); ++k)
      EXPECT_EQ(str(at(56, p, 0).getEquation(k)), str(at(57, p, 0).getEquation(k))) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(57, p, 0)));
  }
  EXPECT_EQ(str(at(54, NU, 0).getEquation(0)), str(at(56, NU, 0).getEquation(0)));
  EXPECT_EQ(1, at(54, E, 0).getNumOfEqu());
  EXPECT_EQ(2, at(56, E, 0).getNumOfEqu());
  EXPECT_EQ(375.0, at(57, E, 0).getTemperature(1));
  expectPiecesJoin(at(57, E, 0), E, 1e-4);
  const std::string ref = str(at(57, E, 0).getReference()), rtRef = str(at(56, E, 0).getReference());
  EXPECT_EQ(0u, ref.find("room temperature value estimated from similar alloys and temperature dependence from "));
  EXPECT_NE(ref, str(at(57, G, 0).getReference()));
  EXPECT_TRUE(endsWith(rtRef, ref.substr(ref.find("temperature dependence from "))));
  for (long uid : {54L, 56L})
    for (double t : {0.0, 293.0, 500.0, 773.16}) {
      const double e = valueAt(at(uid, E, 0), E, t), nu = valueAt(at(uid, NU, 0), NU, t);
      EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(at(uid, G, 0), G, t), 0.01 * e / 2.6) << uid << " " << t;
      EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(at(uid, B, 0), B, t), 0.01 * e) << uid << " " << t;
    }
}

// 5182's thermal data from one source with one version, the liquid's
// specific heat a phase of its own, the conductivity rising; the diffusivity the quotient of
// conductivity, specific heat and density.  5254 carries the AMg3 lot's
// specific heat with the lot's composition.
TEST(AlAlloysP29, ThermalData) {
  for (int p : {K, CP, DIF}) EXPECT_EQ("994", str(at(54, p, 0).getAddEditHistoryVersionStr())) << p;
  const BlockOfData& liquid = at(54, CP, 1);
  EXPECT_EQ("54|9|1|-1", str(liquid.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("liquid", phaseName(54, CP, 1));
  EXPECT_EQ("994", str(liquid.getAddEditHistoryVersionStr()));
  EXPECT_LT(liquid.getTemperature(0), p29().byId(54).getTliq());
  EXPECT_EQ(valueAt(liquid, CP, 906), valueAt(liquid, CP, 1073.15));
  EXPECT_GT(valueAt(liquid, CP, 906), valueAt(at(54, CP, 0), CP, 773.15));
  for (double t : {293.0, 373.0, 473.0, 573.15}) {
    const double d = valueAt(at(54, K, 0), K, t) /
                     (4.184 * valueAt(at(54, CP, 0), CP, t) * valueAt(at(54, RHO, 0), RHO, std::fmin(t, 573.16)));
    EXPECT_NEAR(d, valueAt(at(54, DIF, 0), DIF, t), 1e-4 * d) << t;
  }
  EXPECT_EQ(573.15, lastBreakpoint(at(54, DIF, 0)));
  // the alloy conducts better as it warms
  for (int s = 1; s <= 20; ++s)
    EXPECT_GT(valueAt(at(54, K, 0), K, 293 + 24 * s), valueAt(at(54, K, 0), K, 293 + 24 * (s - 1)));
  const BlockOfData& amg3 = at(56, CP, 0);
  EXPECT_EQ("992", str(amg3.getAddEditHistoryVersionStr()));
  EXPECT_NE("", str(amg3.getComposition()));
  EXPECT_NE(str(p29().byId(56).getComposition()), str(amg3.getComposition()));
  EXPECT_EQ(nullptr, find(56, CP, 1));
}

// The two sheet curves: at 23 C and at 77 K, from the yield their note
// states, rising to their last strain, the tested lot's composition.
TEST(AlAlloysP29, StressStrainOfAnnealedSheet) {
  const double kelvin[] = {C(23), 77}, last[] = {0.22, 0.37};
  const char* yield[] = {"SS(149.00 MPa)SS", "SS(177.00 MPa)SS"};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = at(54, TSS, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(0.008, extraOf(d));
    EXPECT_EQ(last[o], lastBreakpoint(d));
    EXPECT_NE("", str(d.getComposition()));
    const std::string note = str(d.getNote());
    EXPECT_NE(std::string::npos, note.find(yield[o]));
    EXPECT_NEAR(std::stod(note.substr(note.find(yield[o]) + 3)), valueAt(d, TSS, 0), 1e-6);
    for (int s = 1; s <= 50; ++s) EXPECT_GT(valueAt(d, TSS, last[o] * s / 50), valueAt(d, TSS, last[o] * (s - 1) / 50));
  }
  EXPECT_EQ("annealed", phaseName(54, TSS, 0));
  EXPECT_GT(valueAt(at(54, TSS, 0, 1), TSS, 0.2), valueAt(at(54, TSS, 0, 0), TSS, 0.2));
}

// 5356 after a 10,000 h hold: the H321 temper (phase 1) above the O temper
// (phase 0) and annealed to it by 260 C, the yield below the tensile
// strength, the pieces joined.
TEST(AlAlloysP29, StrengthAfterAHold) {
  const char* tempers[] = {"O temper", "H321 temper"};
  for (int q = 0; q < 2; ++q)
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(57, p, q, 0);
      EXPECT_EQ(tempers[q], phaseName(57, p, q));
      EXPECT_EQ("10,000 h hold", orientationName(57, p, q, 0));
      EXPECT_EQ(std::string(tempers[q]) + ", value after hold of 10,000 h" + (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(77.0, d.getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      expectPiecesJoin(d, p, 0.05);
    }
  EXPECT_EQ(3, at(57, UTS, 1, 0).getNumOfEqu());
  EXPECT_EQ(4, at(57, UTS, 0, 0).getNumOfEqu());
  for (int s = 0; s <= 100; ++s) {
    const double t = 77 + (643.16 - 77) * s / 100;
    for (int q = 0; q < 2; ++q) EXPECT_LT(valueAt(at(57, YS, q, 0), YS, t), valueAt(at(57, UTS, q, 0), UTS, t)) << t;
    for (int p : {UTS, YS}) EXPECT_GE(valueAt(at(57, p, 1, 0), p, t), valueAt(at(57, p, 0, 0), p, t) - 0.5) << t;
  }
  EXPECT_NEAR(valueAt(at(57, YS, 0, 0), YS, 600), valueAt(at(57, YS, 1, 0), YS, 600), 1e-9);
}

// Rupture of the O temper: four curves at their converted temperatures, the
// one at 75 F at the tensile strength, the others on the master curve of
// orientation 4 with its parameter constant and range.
TEST(AlAlloysP29, StressRupture) {
  const double kelvin[] = {F(75), C(100), F(300), F(400)}, last[] = {1000, 1000, 100, 100};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = at(57, SR, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ(last[o], lastBreakpoint(d));
    EXPECT_EQ("O temper", str(d.getNote()));
  }
  EXPECT_NEAR(422.0389, F(300), 1e-4);
  const BlockOfData& master = at(57, SR, 0, 4);
  EXPECT_EQ("57|22|0|4", str(master.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(13.0, master.getLMP_Constant());
  EXPECT_EQ(373, master.getLMP_MinT());
  EXPECT_EQ(478, master.getLMP_MaxT());
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  for (int o = 1; o < 4; ++o)
    for (double h : {0.1, 1.0, 10.0, 100.0}) {
      const double v = valueAt(master, SR, LarsonMillerCheck::parameter(kelvin[o], 13, h));
      EXPECT_NEAR(v, valueAt(at(57, SR, 0, o), SR, h), 3e-3 * v) << o << " at " << h;
    }
  const double tensile = valueAt(at(57, UTS, 0, 0), UTS, F(75));
  EXPECT_NEAR(tensile, valueAt(at(57, SR, 0, 0), SR, 10), 1e-4 * tensile);  // the source's rounding
}

// Fatigue: three tempers by phase, three test temperatures by orientation,
// each curve at the endurance limit its note states by 1E8 cycles but the
// source's H34 curve at 300 F, which stays a little above its limit; lower
// the hotter the test.
TEST(AlAlloysP29, RotatingBeamFatigue) {
  constexpr int FSN = DefinePropNames::FATIGUE_S_N_CURVE;
  const char* tempers[] = {"O temper", "H32 temper", "H34 temper"};
  const double kelvin[] = {C(20), F(300), F(500)};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(tempers[q], phaseName(57, FSN, q));
    EXPECT_EQ(3, orientations(p29().byId(57), FSN, q));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = at(57, FSN, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extraOf(d));
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(o == 1 && q ? 1e5 : 1e4, d.getTemperature(0));
      EXPECT_EQ(q == 2 && o ? 2 : 1, d.getNumOfEqu());
      EXPECT_EQ(0u, str(d.getNote())
                        .find(std::string(tempers[q]) + (q || o ? ", rolled rod and shapes, rotating beam"
                                                                : ", rolled rod and shapes, plate, rotating")));
      const std::string note = str(d.getNote());
      const double limit = std::stod(note.substr(note.find("SS(") + 3));
      if (q == 2 && o == 1)
        EXPECT_GT(valueAt(d, FSN, 1e8), limit);
      else
        EXPECT_NEAR(limit, valueAt(d, FSN, 1e8), 1e-4 * limit);
      expectPiecesJoin(d, FSN, 1e-3);
      if (o > 0) {
        EXPECT_LT(valueAt(d, FSN, 1e5), valueAt(at(57, FSN, q, o - 1), FSN, 1e5));
      }
    }
  }
  expectSameCurve(at(57, FSN, 1, 0), at(57, FSN, 2, 0));
}

// Creep strength of the O temper: the 0.2%, 0.5% and 1% levels at their
// orientations only, no 0.1% phase and no master curve, each above the
// level below and under the rupture strength.
TEST(AlAlloysP29, CreepStrength) {
  const Material& m = p29().byId(57);
  EXPECT_EQ(nullptr, find(57, CS, 0, 0));
  EXPECT_EQ(0, orientations(m, CS, 0));
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ((int)CREEP_ORIENTATIONS[l - 1].size(), orientations(m, CS, l)) << l;
    for (const auto& oh : CREEP_ORIENTATIONS[l - 1]) {
      SCOPED_TRACE(testing::Message() << "creep strength " << l << "|" << oh.first);
      const BlockOfData& d = at(57, CS, l, oh.first);
      EXPECT_EQ(CREEP_LEVELS[l], extraOf(d));
      EXPECT_EQ(TEST_KELVIN[oh.first], d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(oh.second, lastBreakpoint(d));
      EXPECT_TRUE(endsWith(str(d.getNote()), ", O temper"));
      EXPECT_TRUE(endsWith(phaseName(57, CS, l), ", O temper"));
      if (const BlockOfData* lower = find(57, CS, l - 1, oh.first)) expectCreepLevelAbove(d, *lower);
    }
  }
  EXPECT_EQ(nullptr, find(57, CS, 1, 1));
  EXPECT_EQ(nullptr, find(57, CS, 2, 1));
  const CreepAndRupture tempers[] = {{1, 3, 0}};
  EXPECT_EQ(7, expectRuptureAboveCreep(m, tempers));
}

// Isochronous creep of the O temper: the durations by temperature, each
// curve from zero, joined, rising, lower the longer the duration, and
// through the creep strengths wherever a level is given (the source's
// curve within 1%).
TEST(AlAlloysP29, IsochronousCreep) {
  const Material& m = p29().byId(57);
  int compared = 0;
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(ISOCHRONOUS_DURATIONS[q], orientations(m, IC, q)) << q;
    for (int o = 0; o < ISOCHRONOUS_DURATIONS[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "isochronous " << q << "|" << o);
      const BlockOfData& d = at(57, IC, q, o);
      EXPECT_EQ(DURATIONS[o], extraOf(d));
      EXPECT_EQ(TEST_KELVIN[q], d.getRefTemperatureK());
      EXPECT_TRUE(endsWith(phaseName(57, IC, q), ", O temper"));
      EXPECT_EQ(0u, str(d.getNote()).find("O temper, "));
      const BlockOfData* longer = o + 1 < ISOCHRONOUS_DURATIONS[q] ? &at(57, IC, q, o + 1) : nullptr;
      expectIsochronousShape(d, longer);
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const BlockOfData* c = find(57, CS, creepLevelOfStrain(strain), q);
        if (!c || lastBreakpoint(*c) < DURATIONS[o] * (1 - 1e-9)) continue;
        const double v = valueAt(*c, CS, DURATIONS[o]);
        EXPECT_NEAR(v, valueAt(d, IC, strain), (q == 0 && o == 0 ? 0.01 : 1e-6) * v) << "at " << strain;
        ++compared;
      }
    }
  }
  EXPECT_EQ(18, compared);
  const int segments[3][4] = {{4, 3, 3, 2}, {2}, {4, 3}};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < ISOCHRONOUS_DURATIONS[q]; ++o) EXPECT_EQ(segments[q][o], at(57, IC, q, o).getNumOfEqu());
  EXPECT_EQ(nullptr, find(57, IC, 1, 1));
  EXPECT_EQ(nullptr, find(57, IC, 2, 2));
  EXPECT_EQ("100 h", orientationName(57, IC, 0, 3));
}
