// The copper-zinc alloys (zDefineCuAlloysP81): two groups after their
// separators; the brasses' resistivity and conductivity pair from one
// equation with the residual resistivity as its first, constant segment,
// and their thermal conductivity following that residual; the 15 wt %
// zinc bar's minimum creep rate at 300 F; the ternary melts' viscosity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// The solid alloys from 0.5 to 30 wt % zinc, the 15 wt % one with its creep
// rate, Muntz metal's 40 wt % and the ternary melts.
const long SOLID[] = {15278, 15279, 15280, 15281, 15282, 15283, 15284, 15285, 15286};
const long CREEP = 15283, MUNTZ = 16099, MELT_FIRST = 12766, MELT_LAST = 12777;
const int RES = DP::ELECTRICAL_RESISTIVITY, COND = DP::ELECTRICAL_CONDUCTIVITY, K = DP::THERMAL_CONDUCTIVITY;
const double L0 = 2.44e-8;  // W-ohm/K^2

const Coppers run(81, 81);
// With the element records' weights, as the loader builds the compositions.
const WeightedClassRun weighted(classNames(81, 81), 420, 24);

}  // namespace

TEST(CuAlloysP81, AppendsTwoGroupsAfterTheirSeparators) {
  expectAppends({81, 24, 2, -1}, 420);
  expectRecordIds(run, {-1,    15278, 15279, 15280, 15281, 15282, 15283, 15284, 15285, 15286, MUNTZ, -1,
                        12766, 12767, 12768, 12769, 12770, 12771, 12772, 12773, 12774, 12775, 12776, 12777});
  expectSeparatorsAt(run, {0, 11});
  // the two richest brasses have no density, the 15 wt % one a creep rate
  for (long uid : SOLID) expectRecordCounts(run, {{uid, uid == CREEP ? 4 : 3, uid >= 15285 ? 0 : 1}});
  expectRecordCounts(run, {{MUNTZ, 1, 0}});
  for (long uid = MELT_FIRST; uid <= MELT_LAST; ++uid) {
    expectRecordCounts(run, {{uid, 1, 1}});
    EXPECT_EQ(0, run.byId(uid).getTsol()) << uid;
    EXPECT_EQ(0, run.byId(uid).getTliq()) << uid;
  }
  int curves = 0, singles = 0, orientations = 0;
  for (long i = 0; i < run.end(); ++i) {
    const Material& m = run.record(i);
    if (i >= 1 && i <= 10) {
      EXPECT_LT(0, m.getTsol()) << i;
    }
    if (i >= 1 && i <= 10) {
      EXPECT_LT(m.getTsol(), m.getTliq()) << i;
    }
    const SetCounts n = countSets(m);
    curves += n.curves;
    singles += n.singles;
    DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
      if (o >= 0) ++orientations;
      if (p == DP::DENSITY) {
        EXPECT_TRUE(d.isSinglePointData()) << i;
        EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr())) << i;
      }
      if (p != DP::CREEP_RATE) {
        EXPECT_EQ(0, d.getRefTemperatureK()) << i << ": " << p;
      }
    });
  }
  EXPECT_EQ(41, curves);
  EXPECT_EQ(19, singles);
  EXPECT_EQ(1, orientations);
  for (long uid : SOLID) {
    EXPECT_EQ("958", str(run.at(uid, K, 0).getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ("970", str(run.at(uid, RES, 0).getAddEditHistoryVersionStr())) << uid;
  }
  EXPECT_EQ("970", str(run.at(MUNTZ, K, 0).getAddEditHistoryVersionStr()));
}

// Compositions built with the element records' weights from a first amount
// of 0, the balance; Muntz metal's is its literal, whatever the weights.
TEST(CuAlloysP81, CompositionsTakeTheBalance) {
  const struct {
    long uid;
    const char* text;
  } cases[] = {
      {15278, "99.5 Cu, 0.5 Zn (wt %) or 99.51 Cu, 0.486 Zn (at %)"},
      {12767, "94.6 Cu, 5 Zn, 0.4 Sb (wt %) or 94.91 Cu, 4.88 Zn, 0.209 Sb (at %)"},
      {12777, "89.6 Cu, 10 Zn, 0.4 S (wt %) or 89.5 Cu, 9.71 Zn, 0.792 S (at %)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, str(weighted.byId(c.uid).getComposition())) << c.uid;
  EXPECT_EQ(str(run.byId(MUNTZ).getComposition()), str(weighted.byId(MUNTZ).getComposition()));
}

// The residual resistivity of the review's note is the first, constant
// segment of the report's resistivity (the 1 and 3 wt % alloys' within 2%,
// the sources' own); the conductivity is its reciprocal from the same
// equations, its note the resistivity's with the reciprocal's words.
TEST(CuAlloysP81, ConductivityIsTheReciprocalOfTheResistivity) {
  for (long uid : SOLID) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run.at(uid, RES, 0);
    const BlockOfData& c = run.at(uid, COND, 0);
    const double residual = run.value(uid, RES, 0, -1, 1);
    EXPECT_NEAR(residualOfNote(run, uid), residual, 0.02 * residual);
    EXPECT_EQ(residual, run.value(uid, RES, 0, -1, r.getTemperature(1) - 0.5));
    ASSERT_EQ(r.getNumOfEqu(), c.getNumOfEqu());
    for (int s = 0; s < r.getNumOfEqu(); ++s) EXPECT_EQ(str(r.getEquation(s)), str(c.getEquation(s))) << s;
    EXPECT_EQ(str(r.getNote()) + ", calculated as the reciprocal of the resistivity", str(c.getNote()));
    for (double T : {1.0, 50.0, 293.15, 700.0})
      EXPECT_NEAR(1, run.value(uid, RES, 0, -1, T) * run.value(uid, COND, 0, -1, T), 1e-9) << T;
    expectSegmentsMeet(run.byId(uid), 0.02);
  }
  EXPECT_NEAR(6.6667e8, run.value(SOLID[0], COND, 0, -1, 10), 1e4);
  // more zinc, the higher the resistivity
  for (int i = 1; i < 9; ++i) EXPECT_GT(run.rt(SOLID[i], RES, 0), run.rt(SOLID[i - 1], RES, 0)) << SOLID[i];
}

// At 4 K the conductivity is the Wiedemann-Franz value of the residual
// resistivity, the lattice adding up to a tenth in the richest brasses; at
// room temperature it falls with the zinc.  Above it the dilute alloy's
// falls while the brasses', their residual outweighing copper's phonon
// part, rises, as Muntz metal's does.
TEST(CuAlloysP81, ThermalConductivityFollowsTheResidualResistivity) {
  for (int i = 0; i < 9; ++i) {
    const long uid = SOLID[i];
    SCOPED_TRACE(uid);
    const double lorenz = run.value(uid, K, 0, -1, 4) * 100 * run.value(uid, RES, 0, -1, 4) / 4;
    EXPECT_NEAR(1.05, lorenz / L0, 0.07);
    if (i > 0) {
      EXPECT_LT(run.rt(uid, K, 0), run.rt(SOLID[i - 1], K, 0));
    }
    if (i > 1) {
      EXPECT_GT(run.value(uid, K, 0, -1, 600), run.value(uid, K, 0, -1, 300));
    }
  }
  EXPECT_LT(run.value(SOLID[0], K, 0, -1, 700), run.value(SOLID[0], K, 0, -1, 300));
  EXPECT_NEAR(1.2695, run.rt(MUNTZ, K, 0), 2e-4);
  EXPECT_GT(run.value(MUNTZ, K, 0, -1, 513.16), run.rt(MUNTZ, K, 0));
}

// The 15 wt % zinc bar's creep rate: at the test temperature of its label,
// 300 F converted when the class loads; the stress of its fit at both
// breakpoints; through its three measured points within a tenth.  The
// identifiers of the record's sets name uid, property, phase and
// orientation.
TEST(CuAlloysP81, CreepRateOfTheAnnealedBar) {
  const BlockOfData& d = run.at(CREEP, DP::CREEP_RATE, 0, 0);
  EXPECT_DOUBLE_EQ(422.0388888888889, d.getRefTemperatureK());
  const std::string label = run.orientationLabel(CREEP, DP::CREEP_RATE, 0, 0);
  const size_t at = label.find("$$");
  ASSERT_NE(std::string::npos, at);
  EXPECT_EQ((std::atof(label.c_str() + at + 2) - 32) / 1.8 + 273.15, d.getRefTemperatureK());
  EXPECT_NEAR(31.53, run.value(CREEP, DP::CREEP_RATE, 0, 0, 2e-12), 0.01);
  EXPECT_NEAR(69.64, run.value(CREEP, DP::CREEP_RATE, 0, 0, 6.64e-11), 0.01);
  expectThroughRawPoints(run, CREEP, DP::CREEP_RATE, 0, 0, 3, 0.1);
  const struct {
    int property, phase, orientation;
    const char* id;
  } ids[] = {{DP::DENSITY, 0, -1, "15283|24|0|-1"},
             {K, 0, -1, "15283|1|0|-1"},
             {RES, 0, -1, "15283|2|0|-1"},
             {COND, 0, -1, "15283|10|0|-1"},
             {DP::CREEP_RATE, 0, 0, "15283|51|0|0"}};
  for (const auto& c : ids)
    EXPECT_EQ(c.id, str(run.at(CREEP, c.property, c.phase, c.orientation).getDatasetUniqueIdentifierStr()));
}

// The melts' viscosity, ln of it linear in 1/T on 1273 to 1523.16 K, falls
// as they warm; the 5 wt % zinc melts with 0.4 Sb and 0.4 Se share the
// constant term of their texts, as the 10 wt % ones with 0.1 Se and 0.1 S
// do, each set with its own text.
TEST(CuAlloysP81, ViscosityOfTheTernaryMelts) {
  EXPECT_NEAR(2.8835e-3, run.value(MELT_FIRST, DP::VISCOSITY, 1, -1, 1273), 1e-7);
  EXPECT_NEAR(2.5692e-3, run.value(MELT_FIRST, DP::VISCOSITY, 1, -1, 1523.16), 1e-7);
  const double T1 = 1273, T2 = 1523.16;
  auto constantTerm = [&](long uid) {
    const double a = std::log(run.value(uid, DP::VISCOSITY, 1, -1, T1));
    const double b = std::log(run.value(uid, DP::VISCOSITY, 1, -1, T2));
    return a - (a - b) / (1 / T1 - 1 / T2) / T1;
  };
  for (long uid = MELT_FIRST; uid <= MELT_LAST; ++uid) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, run.find(uid, DP::VISCOSITY, 0));
    EXPECT_EQ("liquid", run.phaseLabel(uid, DP::VISCOSITY, 1));
    EXPECT_GT(run.value(uid, DP::VISCOSITY, 1, -1, T1), run.value(uid, DP::VISCOSITY, 1, -1, T2));
  }
  const long pairs[][2] = {{12767, 12769}, {12774, 12776}};
  for (const auto& pair : pairs) {
    EXPECT_NEAR(constantTerm(pair[0]), constantTerm(pair[1]), 1e-7) << pair[0];
    EXPECT_NE(str(run.at(pair[0], DP::VISCOSITY, 1).getEquation(0)),
              str(run.at(pair[1], DP::VISCOSITY, 1).getEquation(0)));
  }
}
