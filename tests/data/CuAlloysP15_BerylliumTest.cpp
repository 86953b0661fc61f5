// The beryllium coppers C17000 and C17200 (zDefineCuAlloysP15): the
// separator and two records it appends, their tables of counts, the
// resistivity loops, C17000's tempers by rod size, C17200's physical
// curves and the relations between them, the true stress-strain curves
// written out of index order, the S-N curves with their metadata and the
// stress rupture with its Larson-Miller master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C17000 = 9752, C17200 = 765;
const Coppers run(15, 15);

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(CuAlloysP15, AppendsASeparatorAndTwoRecords) {
  expectAppends({15, 3, 1, -1}, 70);
  ASSERT_EQ(3, run.end());
  EXPECT_EQ(Material::BREAK_STRING.text(), str(run.record(0).getFullName()));
  EXPECT_EQ("Cu", str(run.record(0).getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(run.record(0)));
  const Material& a = run.record(1);
  expectIdentity(a, C17000, "UNS C17000", "", "bal. Cu, (1.6-1.79) Be, 0.2 Ni min, 0.6 Ni+Fe+Co max, 0.2 Si max (wt %)");
  expectDesignations(a, {{0, "C17000"}, {1, "2.1245"}, {2, "CW101C / CuBe2 / CuBe1.7CoNi"}, {8, "CuBe1.7"}});
  const Material& b = run.record(2);
  expectIdentity(b, C17200, "UNS C17200", "copper beryllium copper Alloy 25 AMPCOLOY 83",
                 "bal. Cu, (1.8-2) Be, 0.2 Ni+Co min, 0.6 Ni+Fe+Co max, 0.2 Si max, 0.2 Al max (wt %)");
  expectDesignations(b, {{0, "C17200"}, {1, "2.1247"}, {2, "CuBe2 / CuBe2CoNi"}, {4, "B194 / B196 / B570 / B643 / B197"},
                         {8, "CuBe1.9"}});
  for (const Material* m : {&a, &b}) {
    EXPECT_EQ(1138.15, m->getTsol());
    EXPECT_EQ(1253.15, m->getTliq());
  }
}

// C17000: 6 single values and 34 curves; C17200: 69 curves; the six
// properties C17000 gives at room temperature only, C17200 gives as curves.
TEST(CuAlloysP15, TableOfCounts) {
  EXPECT_EQ(6, countSets(run.byId(C17000)).singles);
  EXPECT_EQ(34, countSets(run.byId(C17000)).curves);
  EXPECT_EQ(0, countSets(run.byId(C17200)).singles);
  EXPECT_EQ(69, countSets(run.byId(C17200)).curves);
  for (int p : {DP::SPECIFIC_HEAT, DP::THERMAL_DIFFUSIVITY, DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO,
                DP::BULK_MODULUS}) {
    EXPECT_EQ(1, countSets(run.byId(C17000), p).singles) << p;
    EXPECT_EQ(0, countSets(run.byId(C17000), p).curves) << p;
    EXPECT_EQ(1, countSets(run.byId(C17200), p).curves) << p;
  }
  std::map<int, int> perProperty;
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(run.byId(C17200), [&](int p, int, int, const BlockOfData& d) {
    ++perProperty[p];
    ++versions[str(d.getAddEditHistoryVersionStr())];
  });
  EXPECT_EQ(3, perProperty[DP::ULTIMATE_TENSILE_STRENGTH]);
  EXPECT_EQ(4, perProperty[DP::YIELD_STRENGTH]);
  EXPECT_EQ(10, perProperty[DP::TRUE_STRESS_TRUE_STRAIN]);
  EXPECT_EQ(31, perProperty[DP::FATIGUE_S_N_CURVE]);
  EXPECT_EQ(6, perProperty[DP::STRESS_RUPTURE]);
  EXPECT_EQ((std::map<std::string, int>{{"948", 43}, {"974", 20}, {"978", 6}}), versions);
  EXPECT_NEAR(130. / 100 - 1, run.rt(C17000, DP::POISSONS_RATIO, 0), 1e-9);
  EXPECT_NEAR(130. * 50 / (3 * (150 - 130)), run.rt(C17000, DP::BULK_MODULUS, 0), 1e-6);
}

// Each pass of C17000's loop writes both tempers; C17200's one set.
TEST(CuAlloysP15, ResistivityLoops) {
  const char* notes[] = {"precipitation hardened, +/- 20% spread in data", "solution treated, +/- 20% spread in data"};
  for (int o : {0, 1})
    expectTwin(run.at(C17000, DP::ELECTRICAL_RESISTIVITY, 0, o), run.at(C17000, DP::ELECTRICAL_CONDUCTIVITY, 0, o), notes[o]);
  EXPECT_EQ(273, run.at(C17000, DP::ELECTRICAL_RESISTIVITY, 0, 0).getTemperature(0));
  EXPECT_EQ(373.16, run.at(C17000, DP::ELECTRICAL_RESISTIVITY, 0, 1).getTemperature(1));
  const BlockOfData& rho = run.at(C17200, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C17200, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  EXPECT_EQ(3, rho.getNumOfEqu());
  // the solution-treated alloy conducts less, heat and electricity alike
  EXPECT_GT(run.rt(C17000, DP::ELECTRICAL_RESISTIVITY, 0, 1), run.rt(C17000, DP::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_LT(run.value(C17000, DP::THERMAL_CONDUCTIVITY, 0, 1, 293), run.value(C17000, DP::THERMAL_CONDUCTIVITY, 0, 0, 293));
}

// C17000's rod: every temper and size stronger the colder, yield under
// tensile strength, and at room temperature solution treated < cold worked
// < precipitation hardened < cold worked and hardened.
TEST(CuAlloysP15, TempersOfC17000Rod) {
  int rows = 0;
  DataTest::forEachDataSet(run.byId(C17000), [&](int p, int q, int o, const BlockOfData& uts) {
    if (p != DP::ULTIMATE_TENSILE_STRENGTH) return;
    ++rows;
    SCOPED_TRACE(testing::Message() << q << "|" << o);
    const BlockOfData& ys = run.at(C17000, DP::YIELD_STRENGTH, q, o);
    EXPECT_EQ(str(uts.note) + ", 0.2% offset", str(ys.note));
    EXPECT_EQ(str(uts.note), str(run.at(C17000, DP::PERCENT_ELONGATION, q, o).note));
    const double lo = std::fmax(uts.getTemperature(0), ys.getTemperature(0));
    const double hi = std::fmin(uts.getTemperature(uts.getNumOfEqu()), ys.getTemperature(ys.getNumOfEqu()));
    for (double T = lo; T <= hi; T += 5) {
      EXPECT_LT(valueAt(ys, DP::YIELD_STRENGTH, T), valueAt(uts, p, T)) << T;
      if (T + 5 <= hi) {
        EXPECT_GT(valueAt(uts, p, T), valueAt(uts, p, T + 5)) << T;
      }
      EXPECT_GT(run.value(C17000, DP::PERCENT_ELONGATION, q, o, T), 0) << T;
    }
  });
  EXPECT_EQ(8, rows);
  double last = 0;
  for (int q = 0; q < 4; ++q) {
    const double uts = run.value(C17000, DP::ULTIMATE_TENSILE_STRENGTH, q, 0, 293);
    EXPECT_GT(uts, last) << q;
    last = uts;
  }
  EXPECT_NEAR(507, run.value(C17000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0, 300), 1);
}

// C17200: dL/L = MTE (T - 293 K), CTE its derivative to 320 K and never
// negative, density
// from dL/L, diffusivity k / (4.184 cp rho), Poisson's ratio and bulk
// modulus from E and G.
TEST(CuAlloysP15, PhysicalCurvesOfC17200FollowEachOther) {
  for (double T = 10; T <= 570; T += 20) {
    SCOPED_TRACE(T);
    const double e = run.value(C17200, DP::DL_L, 0, -1, T);
    // a quartic through the quoted mean coefficient times (T - 293 K)
    EXPECT_NEAR(run.value(C17200, DP::MTE, 0, -1, T) * (T - 293), e, 3e-5);
    EXPECT_NEAR(8.25 / std::pow(1 + e, 3), run.value(C17200, DP::DENSITY, 0, -1, T), 1e-4);
    if (T <= 319) {
      EXPECT_NEAR(run.value(C17200, DP::CTE, 0, -1, T),
                  run.value(C17200, DP::DL_L, 0, -1, T + 0.5) - run.value(C17200, DP::DL_L, 0, -1, T - 0.5), 1e-10);
    }
    if (T >= 83) {
      const double k = run.value(C17200, DP::THERMAL_CONDUCTIVITY, 0, -1, T);
      const double cp = run.value(C17200, DP::SPECIFIC_HEAT, 0, -1, T);
      const double a = run.value(C17200, DP::THERMAL_DIFFUSIVITY, 0, -1, T);
      EXPECT_NEAR(k / (4.184 * cp * run.value(C17200, DP::DENSITY, 0, -1, T)), a, 0.005 * a);
    }
    if (T >= 293 && T <= 588) {
      const double E = run.value(C17200, DP::ELASTIC_MODULUS, 0, -1, T), G = run.value(C17200, DP::SHEAR_MODULUS, 0, -1, T);
      EXPECT_NEAR(E / (2 * G) - 1, run.value(C17200, DP::POISSONS_RATIO, 0, -1, T), 0.003);
      EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.value(C17200, DP::BULK_MODULUS, 0, -1, T), 0.015 * E);
    }
  }
  EXPECT_EQ(320, run.at(C17200, DP::CTE, 0).getTemperature(1));
  EXPECT_GE(run.value(C17200, DP::CTE, 0, -1, 6), 0);
  EXPECT_EQ(250, run.at(C17200, DP::MTE, 0).getTemperature(1));
  EXPECT_TRUE(endsWith(str(run.at(C17200, DP::SPECIFIC_HEAT, 0).reference), ", p7-18"));
}

// Strength by ageing: only the annealed sets carry the strain rate; peak
// ageing is strongest; the cold-worked and annealed bars stretch more cold.
TEST(CuAlloysP15, LowTemperatureTensileDataOfC17200) {
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH})
    for (int o = 0; o < (p == DP::YIELD_STRENGTH ? 4 : 3); ++o)
      expectExtras(run.at(C17200, p, 0, o), o == 0 ? 0.000333 : 1e10, 1e10, 1.0);
  expectExtras(run.at(C17200, DP::PERCENT_ELONGATION, 0, 0), 1e10, 1e10, 1.0);
  EXPECT_EQ(std::string("LL(19 mm)LL diameter bar, 37% cold worked, 13 micron grain size, RHB 95, 0.2 mm/min cross-head speed, ") +
                "LL(32 mm)LL gage length",
            str(run.at(C17200, DP::PERCENT_ELONGATION, 0, 1).note));
  for (double T = 100; T <= 300; T += 20) {
    EXPECT_GT(run.value(C17200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 2, T), run.value(C17200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1, T)) << T;
    EXPECT_GT(run.value(C17200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1, T), run.value(C17200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0, T)) << T;
  }
  for (int o : {0, 1})
    EXPECT_GT(run.value(C17200, DP::PERCENT_ELONGATION, 0, o, 20), run.value(C17200, DP::PERCENT_ELONGATION, 0, o, 295)) << o;
}

// Phases 0 and 3 hold four test conditions, 20 K written last; phases 1
// and 2 one; the reference temperature is the test temperature and the
// extra value the strain rate; every curve hardens.
TEST(CuAlloysP15, TrueStressStrainCurves) {
  const double refT[] = {20, TempConversion::convertFtoK(-110), 295, 76};
  for (int q : {0, 3})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run.at(C17200, DP::TRUE_STRESS_TRUE_STRAIN, q, o);
      EXPECT_DOUBLE_EQ(refT[o], d.getRefTemperatureK()) << q << "|" << o;
      expectExtras(d, 0.0001, 1e10, 1.0);
    }
  for (int q : {1, 2}) {
    EXPECT_EQ(nullptr, run.find(C17200, DP::TRUE_STRESS_TRUE_STRAIN, q, 1));
    const BlockOfData& d = run.at(C17200, DP::TRUE_STRESS_TRUE_STRAIN, q, 0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    expectExtras(d, 0.0254, 1e10, 1.0);
  }
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = run.find(C17200, DP::TRUE_STRESS_TRUE_STRAIN, q, o);
      if (!d) continue;
      const double hi = d->getTemperature(d->getNumOfEqu());
      for (double e = 0; e + hi / 50 <= hi; e += hi / 50)
        EXPECT_LT(valueAt(*d, DP::TRUE_STRESS_TRUE_STRAIN, e), valueAt(*d, DP::TRUE_STRESS_TRUE_STRAIN, e + hi / 50)) << q << "|" << o << " at " << e;
    }
  // the cold-worked bar flows at three times the annealed bar's stress
  EXPECT_GT(run.value(C17200, DP::TRUE_STRESS_TRUE_STRAIN, 0, 2, 0), 3 * run.value(C17200, DP::TRUE_STRESS_TRUE_STRAIN, 3, 2, 0));
  EXPECT_NEAR(743.75, run.value(C17200, DP::TRUE_STRESS_TRUE_STRAIN, 0, 1, 0), 1e-9);
}

// S-N curves: fit 7, "maximum stress" at the end of every label and note,
// R and Kt in the metadata, the flexure tests with their batches and their
// endurance stress flat after the inner breakpoint.
TEST(CuAlloysP15, FatigueCurves) {
  int producer = 0, flexure = 0, flat = 0;
  DataTest::forEachDataSet(run.byId(C17200), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::FATIGUE_S_N_CURVE) return;
    SCOPED_TRACE(testing::Message() << q << "|" << o);
    EXPECT_EQ(7, d.getEquationType());
    const std::string label = run.orientationLabel(C17200, p, q, o);
    EXPECT_TRUE(endsWith(label, ", maximum stress")) << label;
    EXPECT_TRUE(endsWith(str(d.note), ", maximum stress")) << str(d.note);
    const double R = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    EXPECT_EQ(label.find("R = 0,") != std::string::npos ? 0 : -1, R);
    const size_t kt = label.find("Kt = ");
    EXPECT_EQ(kt == std::string::npos ? 1.0 : std::stod(label.substr(kt + 5)), d.getKtForFatigue());
    EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    if (q >= 9) {
      ++flexure;
      EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
      EXPECT_NE("", str(d.getComposition()));
      EXPECT_NE(std::string::npos, str(d.note).find(label.find("$$70F$$") != std::string::npos ? "at 30 Hz" : "at 57.5 Hz"));
    } else {
      ++producer;
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
      EXPECT_EQ("", str(d.getComposition()));
    }
    if (d.getNumOfEqu() == 2) {
      ++flat;
      const double knee = d.getTemperature(1), end = d.getTemperature(2);
      EXPECT_NEAR(valueAt(d, p, knee * 0.9999), valueAt(d, p, knee * 1.0001), 0.01 * valueAt(d, p, knee));
      EXPECT_EQ(valueAt(d, p, knee * 1.5), valueAt(d, p, end));
    }
  });
  EXPECT_EQ(11, producer);
  EXPECT_EQ(20, flexure);
  EXPECT_EQ(8, flat);
  EXPECT_NEAR(TempConversion::convertFtoK(-423), run.at(C17200, DP::FATIGUE_S_N_CURVE, 9, 3).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(309.73719, run.value(C17200, DP::FATIGUE_S_N_CURVE, 9, 0, 5e7), 1e-5);
  // the notch and the warmer test shorten the life at equal stress
  for (double N = 3e4; N < 1e6; N *= 2) {
    EXPECT_GT(run.value(C17200, DP::FATIGUE_S_N_CURVE, 10, 0, N), run.value(C17200, DP::FATIGUE_S_N_CURVE, 10, 4, N)) << N;
    EXPECT_GT(run.value(C17200, DP::FATIGUE_S_N_CURVE, 10, 4, N), run.value(C17200, DP::FATIGUE_S_N_CURVE, 10, 8, N)) << N;
  }
  EXPECT_GT(run.value(C17200, DP::FATIGUE_S_N_CURVE, 3, 1, 1e6), run.value(C17200, DP::FATIGUE_S_N_CURVE, 3, 0, 1e6));
}

// Rupture: five test temperatures on orientations 0 to 4, the master curve
// on 5 with its information; each tested line within the spread of the
// master curve, hotter weaker.
TEST(CuAlloysP15, StressRuptureAndMasterCurve) {
  const BlockOfData* master = run.find(C17200, DP::STRESS_RUPTURE, 0, 5);
  FeAlloysTest::expectMasterCurve(master, run.orientation(C17200, DP::STRESS_RUPTURE, 0, 5), {8.1, 421, 700, 14}, 3.839, 7.067);
  ASSERT_NE(nullptr, master);
  const double tempF[] = {300, 400, 500, 600, 800};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(C17200, DP::STRESS_RUPTURE, 0, o);
    const double T = TempConversion::convertFtoK(tempF[o]);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr()));
    for (double t = 10; t <= 100; t *= 1.25) {
      const double v = valueAt(d, DP::STRESS_RUPTURE, t);
      EXPECT_NEAR(valueAt(*master, DP::STRESS_RUPTURE, T * (8.1 + std::log10(t)) / 1000), v, 0.14 * v) << t;
      if (o < 4) {
        EXPECT_GT(v, run.value(C17200, DP::STRESS_RUPTURE, 0, o + 1, t)) << t;
      }
    }
  }
}
