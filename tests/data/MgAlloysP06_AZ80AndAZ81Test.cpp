// AZ80 and AZ81 (zDefineMgAlloysP06): the two records, the expansion ties
// (AZ81's from 4 K), the resistivity pairs, the elastic constants from E and
// G, the diffusivities, the tension curves against the values their notes
// state, the hot compression curves, and the fatigue sets with the e-N curve
// shared with AZ61.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long AZ80 = 1687, AZ81 = 1688;
const WeightedClassRun& run() { return classRun(6, 30, 2); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP06, AppendsAZ80AndAZ81) {
  expectOnlyItsRecords(run());
  const Material& a = run().record(0);
  expectMaterialRecord(a, AZ80, "AZ80");
  expectDesignations(a, {{0, "M11800"}, {1, "3.5812"}, {2, "MgAl8Zn / Mg-Al8ZnMn"}, {8, "G-A8Z"}});
  EXPECT_EQ(763.15, a.getTsol());
  EXPECT_EQ(883.15, a.getTliq());
  const Material& b = run().record(1);
  expectMaterialRecord(b, AZ81, "AZ81");
  expectDesignations(b, {{0, "M11810"}, {1, "3.5812"}, {2, "MgAl8Zn1"}});
  EXPECT_EQ("bal. Mg, (7-8.1) Al, (0.4-1) Zn, 0.1 Cu max, 0.13 Mn min, 0.01 Ni max, 0.3 Si max (wt %)",
            str(b.getComposition()));
  EXPECT_EQ(745.15, b.getTsol());
  EXPECT_EQ(875.15, b.getTliq());
  EXPECT_EQ(58, countSets(a).curves);
  EXPECT_EQ(12, countSets(a).singles);
  EXPECT_EQ(8, countSets(b).curves);
  EXPECT_EQ(0, countSets(b).singles);
}

// dL/L = (T - 293) MTE, CTE = d(dL/L)/dT and density = 1.80 / (1 + dL/L)^3 for
// both alloys; AZ81's coefficient starts from 0 at 4 K and rises throughout.
TEST(MgAlloysP06, ExpansionDensityAndCoefficientsAreTied) {
  for (long uid : {AZ80, AZ81}) {
    const BlockOfData &dll = set(uid, P::DL_L, 0), &mte = set(uid, P::MTE, 0), &cte = set(uid, P::CTE, 0);
    EXPECT_NEAR(0, at(dll, P::DL_L, 293), 1e-9) << uid;
    for (double T : {10.0, 100.0, 273.0, 350.0, 500.0, 675.0}) {
      if (T < dll.getTemperature(0)) continue;
      const double e = at(dll, P::DL_L, T), h = 0.01;
      EXPECT_NEAR(e, (T - 293) * at(mte, P::MTE, T), 1e-9) << uid << " " << T;
      EXPECT_NEAR((at(dll, P::DL_L, T + h) - at(dll, P::DL_L, T - h)) / (2 * h), at(cte, P::CTE, T), 1e-9) << T;
      EXPECT_NEAR(1.80 / std::pow(1 + e, 3), at(set(uid, P::DENSITY, 0), P::DENSITY, T), 1e-4) << uid << " " << T;
    }
  }
  const BlockOfData& cte = set(AZ81, P::CTE, 0);
  EXPECT_EQ(4, cte.getTemperature(0));
  EXPECT_NEAR(0, at(cte, P::CTE, 4), 1e-8);
  for (double T = 5; T <= 682; T += 1) EXPECT_GE(at(cte, P::CTE, T), at(cte, P::CTE, T - 1)) << T;
  EXPECT_NEAR(-0.0049, at(set(AZ81, P::DL_L, 0), P::DL_L, 4), 0.0002);
}

// One resistivity per temper, stored twice.
TEST(MgAlloysP06, ResistivityAndConductivityPairs) {
  const struct {
    long uid;
    int orientation;
    const char* temper;
  } pairs[] = {{AZ80, 1, "F temper"}, {AZ80, 0, "T5 temper"}, {AZ81, 0, "T4 temper, cast"}};
  for (const auto& p : pairs)
    FeAlloysTest::expectTwin(set(p.uid, P::ELECTRICAL_RESISTIVITY, 0, p.orientation),
                             set(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0, p.orientation), p.temper);
  EXPECT_NEAR(1.5558e-7, at(set(AZ80, P::ELECTRICAL_RESISTIVITY, 0, 1), P::ELECTRICAL_RESISTIVITY, 293), 1e-11);
  EXPECT_NEAR(6.4277e6, at(set(AZ80, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_CONDUCTIVITY, 293), 1e3);
  EXPECT_EQ("T5 temper", run().orientationLabel(AZ80, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("F temper", run().orientationLabel(AZ80, P::THERMAL_DIFFUSIVITY, 0, 1));
}

// Poisson's ratio E / 2G - 1 and bulk modulus E G / 3(3G - E); the modulus's
// two quoted segments meet at 296 K; the diffusivities are k / (rho cp).
TEST(MgAlloysP06, ElasticConstantsAndDiffusivity) {
  const BlockOfData& e = set(AZ80, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(43.994, at(e, P::ELASTIC_MODULUS, 296 - 1e-9), 1e-3);
  EXPECT_NEAR(43.994, at(e, P::ELASTIC_MODULUS, 296 + 1e-9), 1e-3);
  for (double T : {293.0, 340.0, 393.16}) {
    const double E = at(e, P::ELASTIC_MODULUS, T), G = at(set(AZ80, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, at(set(AZ80, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 0.002) << T;
    const double K = E * G / (3 * (3 * G - E));
    EXPECT_NEAR(K, at(set(AZ80, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 0.01 * K) << T;
  }
  const BlockOfData &cp = set(AZ80, P::SPECIFIC_HEAT, 0), &rho = set(AZ80, P::DENSITY, 0);
  for (int o = 0; o < 2; ++o)
    for (double T : {293.0, 380.0, 473.16}) {
      const double fromK = at(set(AZ80, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T) /
                           (4.184 * at(cp, P::SPECIFIC_HEAT, T) * at(rho, P::DENSITY, T));
      EXPECT_NEAR(fromK, at(set(AZ80, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T), 0.01 * fromK);
    }
  // No specific heat between the solid's 780 K and the liquid's 900 K.
  EXPECT_EQ(780, cp.getTemperature(1));
  EXPECT_EQ(900, set(AZ80, P::SPECIFIC_HEAT, 1).getTemperature(0));
  EXPECT_EQ("liquid", run().phaseLabel(AZ80, P::SPECIFIC_HEAT, 1));
}

// Every tension curve starts at the yield strength its note states and ends
// at its UTS as true stress (the quoted angular-extruded curve within 4 %);
// AZ80M's single values are those its curves' notes state.
TEST(MgAlloysP06, TensionCurvesMatchTheirStatedTensileValues) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN;
  const int orientations[] = {1, 3, 4, 1, 3};
  int curves = 0;
  for (int ph = 0; ph < 5; ++ph)
    for (int o = 0; o < orientations[ph]; ++o) {
      expectStatedTension(set(AZ80, F, ph, o), ph == 0 ? 0.04 : 0.01);
      ++curves;
    }
  EXPECT_EQ(12, curves);
  for (int o = 0; o < 4; ++o) {
    const std::string note = str(set(AZ80, F, 2, o).getNote());
    EXPECT_EQ(noteValue(note, "UTS"),
              at(set(AZ80, P::ULTIMATE_TENSILE_STRENGTH, 3, o), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
    EXPECT_EQ(noteValue(note, "YS"), at(set(AZ80, P::YIELD_STRENGTH, 3, o), P::YIELD_STRENGTH, 293.15));
    EXPECT_EQ(0.001, extraValue(set(AZ80, P::PERCENT_ELONGATION, 3, o)));
  }
  EXPECT_EQ("AZ80M", run().phaseLabel(AZ80, P::YIELD_STRENGTH, 3));
  EXPECT_EQ("AZ80M", run().phaseLabel(AZ80, F, 2));
  EXPECT_EQ("", str(set(AZ80, F, 3, 0).getComposition()));
  EXPECT_DOUBLE_EQ(296.15, set(AZ80, F, 4, 2).getRefTemperatureK());
  EXPECT_TRUE(FeAlloysTest::sameCurve(set(AZ80, P::PERCENT_ELONGATION, 1), set(AZ80, P::PERCENT_ELONGATION, 2)));
  EXPECT_NE(std::string::npos, str(set(AZ81, P::FATIGUE_S_N_CURVE, 0, 0).getNote()).find("7% elongation 7 samples"));
}

// Hot compression: the annealed plate's flow stress rises with the rate at
// every strain; each T5 curve peaks at its inner break point.
TEST(MgAlloysP06, HotCompression) {
  const int CF = P::COMP_TRUE_STRESS_STRAIN;
  for (int o = 1; o < 6; ++o)
    for (double e : {0.0, 0.1, 0.3, 0.6, 0.9})
      EXPECT_GT(at(set(AZ80, CF, 0, o), CF, e), at(set(AZ80, CF, 0, o - 1), CF, e)) << o << " " << e;
  EXPECT_EQ(nullptr, run().find(AZ80, CF, 1, 9));
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = set(AZ80, CF, 1, o);
    const double peak = at(d, CF, d.getTemperature(1));
    for (int i = 0; i <= 90; ++i) EXPECT_LE(at(d, CF, i * 0.01), peak * 1.002) << o << " " << i;
    EXPECT_EQ("", str(d.getComposition()));
  }
  // 300 C: faster is stronger; 10/s: hotter is weaker.
  for (int o = 2; o < 5; ++o) EXPECT_GT(at(set(AZ80, CF, 1, o), CF, 0.3), at(set(AZ80, CF, 1, o - 1), CF, 0.3));
  EXPECT_GT(at(set(AZ80, CF, 1, 4), CF, 0.3), at(set(AZ80, CF, 1, 6), CF, 0.3));
  EXPECT_DOUBLE_EQ(673.15, set(AZ80, CF, 0, 3).getRefTemperatureK());
}

// Fatigue at R = -1; the e-N curve is AZ61's, from one place.
TEST(MgAlloysP06, FatigueCurves) {
  const struct {
    long uid;
    int property, phase, orientation;
  } rows[] = {{AZ80, P::FATIGUE_S_N_CURVE, 0, 0},
              {AZ80, P::FATIGUE_S_N_CURVE, 1, 0},
              {AZ80, P::FATIGUE_S_N_CURVE, 1, 1},
              {AZ80, P::FATIGUE_E_N_CURVE, 0, 0},
              {AZ81, P::FATIGUE_S_N_CURVE, 0, 0}};
  for (const auto& r : rows) {
    const BlockOfData& d = set(r.uid, r.property, r.phase, r.orientation);
    EXPECT_EQ(-1.0, extraValue(d));
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
  }
  const BlockOfData& az61 = classRun(4, 30, 2).at(1685, P::FATIGUE_E_N_CURVE, 0, 0);
  FeAlloysTest::expectSameCurve(set(AZ80, P::FATIGUE_E_N_CURVE, 0, 0), az61);
  EXPECT_GT(at(set(AZ80, P::FATIGUE_S_N_CURVE, 1, 1), P::FATIGUE_S_N_CURVE, 1e6),
            at(set(AZ80, P::FATIGUE_S_N_CURVE, 1, 0), P::FATIGUE_S_N_CURVE, 1e6));
}

}  // namespace
