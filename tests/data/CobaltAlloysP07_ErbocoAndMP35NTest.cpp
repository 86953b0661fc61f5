// ERBOCo-4 and MP35N (zDefineCobaltAlloysP07): a separator, the CoNi-base
// single crystal's density and compressive curves, and MP35N's elastic,
// physical, tensile, fatigue, rupture and creep data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysP03_Support.h"
#include "data/CobaltAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

const Alloys& p07() {
  static const Alloys run(7, 7, 150, 3);
  return run;
}

const long ERBOCO = 15066, MP35N = 479;

const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return p07().at(uid, property, phase, orientation);
}
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(set(uid, property, phase, orientation), property, x);
}

TEST(CobaltAlloysP07_ErbocoAndMP35N, AppendsThreeRecordsAtTheIndex) {
  expectRecords(p07(),
                {{-1, "-----"},
                 {ERBOCO, "ERBOCo-4", "Co", {}, "", 0, 0, 2, 1},
                 {MP35N, "MP35N", "Co Ni", {{0, "R30035"}, {2, "5832-6"}}, "Nimonic MP35N", 1588.15, 1698.15, 39, 8}});
  // Only ERBOCo-4 carries version histories of its own.
  DataTest::forEachDataSet(p07().byId(MP35N), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ("952", str(set(ERBOCO, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(set(ERBOCO, P::DENSITY, 0).getReference()));
}

// The faster test takes more stress at every strain; both start at zero
// strain, run to 0.14 and are continuous.
TEST(CobaltAlloysP07_ErbocoAndMP35N, ErbocoCompressiveCurves) {
  const int C = P::COMP_TRUE_STRESS_STRAIN;
  const double RATES[] = {1e-5, 0.001};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = set(ERBOCO, C, 0, o);
    EXPECT_EQ(RATES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_NEAR(1123.15, d.getRefTemperatureK(), 1e-9) << o;
    EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr())) << o;
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(0.14, d.getTemperature(3));
    for (int k = 1; k < 3; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  2.0)
          << o << " " << x;
    }
  }
  EXPECT_EQ(str(set(ERBOCO, C, 0, 0).getNote()), str(set(ERBOCO, C, 0, 1).getNote()));
  for (double e = 0; e <= 0.14; e += 0.01) EXPECT_GT(at(ERBOCO, C, 0, 1, e), at(ERBOCO, C, 0, 0, e)) << e;
  EXPECT_NEAR(516.8683, at(ERBOCO, C, 0, 0, 0), 1e-4);
}

// Two conditions' elastic constants; the aged bulk modulus stored as the
// annealed one carried over with the modulus, not the sheet's 782.7 GPa.
TEST(CobaltAlloysP07_ErbocoAndMP35N, ElasticConstants) {
  const struct {
    int property;
    double annealed, aged;
  } ROWS[] = {{P::ELASTIC_MODULUS, 232.8, 234.8},
              {P::SHEAR_MODULUS, 83.4, 81.0},
              {P::POISSONS_RATIO, 0.396, 0.45},
              {P::BULK_MODULUS, 373.1, 376.3}};
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.property);
    EXPECT_NEAR(r.annealed, at(MP35N, r.property, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(r.aged, at(MP35N, r.property, 0, 1, 293.15), 1e-9);
    const std::string plain = str(set(MP35N, r.property, 0, 0).getNote());
    EXPECT_EQ("cold worked and aged, " + plain, str(set(MP35N, r.property, 0, 1).getNote()));
  }
  const double K = at(MP35N, P::BULK_MODULUS, 0, 1, 293.15);
  EXPECT_LT(K, 443);  // below diamond's
  EXPECT_NEAR(at(MP35N, P::BULK_MODULUS, 0, 0, 293.15) * 234.8 / 232.8, K, 0.05);
  EXPECT_NEAR(782.7, 234.8 / (3 * (1 - 2 * 0.45)),
              0.05);  // what the sheet gives
}

TEST(CobaltAlloysP07_ErbocoAndMP35N, PhysicalAndTensileSets) {
  const Material& m = p07().byId(MP35N);
  for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE}) {
    EXPECT_EQ(173, set(MP35N, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(811, set(MP35N, p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(str(set(MP35N, P::DL_L, 0).getNote()), str(set(MP35N, P::CTE, 0).getNote()));
  EXPECT_EQ("", str(set(MP35N, P::MTE, 0).getNote()));
  IntermetallicsTest::expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_NEAR(967195, 1 / at(MP35N, P::ELECTRICAL_RESISTIVITY, 0, -1, 293), 5);
  expectExpansionSetsAgree(p07(), MP35N, 0.01);
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    for (int p : {UTS, YS, EL}) {
      const BlockOfData& d = set(MP35N, p, phase);
      EXPECT_EQ(293, d.getTemperature(0)) << p;
      EXPECT_EQ(700, d.getTemperature(d.getNumOfEqu())) << p;
      EXPECT_EQ(p07().phaseLabel(MP35N, UTS, phase), p07().phaseLabel(MP35N, p, phase)) << p;
    }
    for (double T = 293; T <= 700; T += 50) {
      EXPECT_LT(at(MP35N, YS, phase, -1, T), at(MP35N, UTS, phase, -1, T)) << T;
      if (phase > 0) {
        EXPECT_GT(at(MP35N, UTS, phase, -1, T), at(MP35N, UTS, phase - 1, -1, T)) << T;
      }
    }
  }
  EXPECT_EQ(3, set(MP35N, EL, 2).getNumOfEqu());
  EXPECT_NEAR(7.99994, at(MP35N, EL, 2, -1, 500), 1e-4);
  EXPECT_NEAR(1793, at(MP35N, UTS, 1, -1, 293), 1);
  EXPECT_NEAR(1931, at(MP35N, UTS, 2, -1, 293), 1);
  EXPECT_NE(str(set(MP35N, UTS, 1).getReference()), str(set(MP35N, EL, 1).getReference()));
}

// Bar fatigue falls with temperature and with the notch; the rotating-beam
// curves meet at 1E+07 cycles.
TEST(CobaltAlloysP07_ErbocoAndMP35N, FatigueCurves) {
  const int SN = P::FATIGUE_S_N_CURVE;
  const Material& m = p07().byId(MP35N);
  const std::string maximum =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string amplitude =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  const double T[] = {293.15, CobaltAlloysP03Test::fToK(400), CobaltAlloysP03Test::fToK(700)};
  for (int phase = 0; phase < 2; ++phase) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(phase) + "/" + std::to_string(o));
      const BlockOfData& d = set(MP35N, SN, phase, o);
      FeAlloysTest::expectExtras(d, 0.1, 1e10, phase == 0 ? 1.0 : 3.0);
      EXPECT_NEAR(T[o], d.getRefTemperatureK(), 1e-9);
      const std::string label = str(DataTest::orientationLabel(m, SN, phase, o));
      EXPECT_EQ(label.size() - maximum.size(), label.rfind(maximum));
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      EXPECT_GT(at(MP35N, SN, phase, o, lo), at(MP35N, SN, phase, o, hi));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = std::log(d.getTemperature(k));
        const double left = DataTest::polynomialValue(d.getEquation(k - 1), x);
        EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 0.01 * left) << k;
      }
      for (double N : {1e4, 1e5, 1e6, 5e6}) {
        if (o > 0) {
          EXPECT_LT(at(MP35N, SN, phase, o, N), at(MP35N, SN, phase, o - 1, N)) << N;
        }
        if (phase == 1 && N >= 3000) {
          EXPECT_LT(at(MP35N, SN, 1, o, N), at(MP35N, SN, 0, o, N)) << N;
        }
      }
    }
  }
  FeAlloysTest::expectExtras(set(MP35N, SN, 2, 0), 0.3, 1e10, 1.0);
  EXPECT_FALSE(str(set(MP35N, SN, 2, 0).getComposition()).empty());
  const double ROTATING[2][3] = {{689.0, 620.0, 606.0}, {744.0, 682.0, 668.0}};
  for (int phase = 3; phase <= 4; ++phase) {
    const BlockOfData& d = set(MP35N, SN, phase, 0);
    FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
    const std::string label = str(DataTest::orientationLabel(m, SN, phase, 0));
    EXPECT_EQ(label.size() - amplitude.size(), label.rfind(amplitude));
    EXPECT_NEAR(ROTATING[phase - 3][0], at(MP35N, SN, phase, 0, 1e6), 0.1);
    EXPECT_NEAR(ROTATING[phase - 3][1], DataTest::polynomialValue(d.getEquation(0), std::log(1e7)), 0.1);
    EXPECT_NEAR(ROTATING[phase - 3][1], DataTest::polynomialValue(d.getEquation(1), std::log(1e7)), 0.1);
    EXPECT_NEAR(ROTATING[phase - 3][2], at(MP35N, SN, phase, 0, 1e8), 0.1);
  }
}

// The bar's rupture strength falls with temperature (its 700 F curve
// stored in MPa); the cold-drawn conditions' curves follow their master
// curves (the quoted 1000 F curve within 3 %); the creep master curve.
TEST(CobaltAlloysP07_ErbocoAndMP35N, StressRuptureAndCreep) {
  const int SR = P::STRESS_RUPTURE, CS = P::CREEP_STRENGTH;
  for (double t : {10.0, 100.0, 1000.0}) {
    EXPECT_GT(at(MP35N, SR, 0, 0, t), at(MP35N, SR, 0, 1, t)) << t;
    EXPECT_GT(at(MP35N, SR, 0, 1, t), at(MP35N, SR, 0, 2, t)) << t;
    // 6.895 times what the report's curve, read in MPa, gives.
    EXPECT_NEAR(6.895 * std::exp(-5.65991295E-02 * std::log(t) + 5.64545613), at(MP35N, SR, 0, 0, t), 0.01 * 6.895 * t);
  }
  for (int phase = 1; phase <= 2; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& master = set(MP35N, SR, phase, 3);
    FeAlloysTest::expectMasterCurve(&master, p07().orientation(MP35N, SR, phase, 3), {13.5, 810, 923, 5}, 11.758,
                                    14.569);
    const double F[] = {1000, 1100, 1200};
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(MP35N, SR, phase, o);
      EXPECT_EQ(o == 2 ? 200 : 1000, d.getTemperature(1)) << o;
      EXPECT_NEAR(CobaltAlloysP03Test::fToK(F[o]), d.getRefTemperatureK(), 1e-9) << o;
      EXPECT_EQ(phase == 2 ? "UTS" : "strength", str(d.getNote()).substr(str(d.getNote()).rfind(' ') + 1)) << o;
      for (double t : {10.0, 50.0, d.getTemperature(1)}) {
        const double s = at(MP35N, SR, phase, o, t);
        EXPECT_NEAR(valueAt(master, SR, CobaltAlloysP03Test::fToK(F[o]) * (13.5 + std::log10(t)) / 1000), s, 0.03 * s)
            << o << " " << t;
      }
    }
    EXPECT_EQ("strength", str(master.getNote()).substr(str(master.getNote()).rfind(' ') + 1));
  }
  EXPECT_NEAR(1290.6, at(MP35N, SR, 1, 3, 11.758), 0.1);
  EXPECT_NEAR(621.5, at(MP35N, SR, 1, 3, 14.569), 0.1);
  FeAlloysTest::expectMasterCurve(&set(MP35N, CS, 0, 2), p07().orientation(MP35N, CS, 0, 2), {20, 755, 923, 5}, 15.87,
                                  19.8);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(0.2, set(MP35N, CS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  EXPECT_EQ(30, set(MP35N, CS, 0, 1).getTemperature(1));
}

}  // namespace
