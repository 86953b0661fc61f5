// The separator before alloy 5154 and the aluminium-magnesium alloy 5154,
// its record and its first data sets: expansion, density, thermal and
// elastic data, the resistivity of the annealed alloy, tensile and yield
// strength after a 10,000 h hold, a stress-strain curve of O-temper rod,
// stress rupture with master curves, rotating-beam fatigue, and the creep
// strength and isochronous creep of the O, H32, H34 and H38 tempers.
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

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The separator and alloy 5154 (unique ID 53), loaded on their own at
/// index 800.
const SingleAlloy& p28() {
  static const SingleAlloy s(28, 800, 53);
  return s;
}
const Material& alloy() { return p28().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p28().set(property, phase, orientation); }
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }
std::string phaseName(int property, int phase) { return str(DataTest::phaseLabel(alloy(), property, phase)); }

/// The test temperatures of the rupture orientations 0 to 5.
const double RUPTURE_KELVIN[] = {F(75), C(100), F(300), F(400), F(500), F(600)};

/// The durations of the isochronous curves by orientation.
constexpr double DURATIONS[] = {0.1, 1, 10, 100, 1000};

// clang-format off
const TemperCreep TEMPERS[] = {
    {"O", 0, 0, {C(100), F(300), F(400), F(500), F(600)},
     {{0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}, -1, {5, 5, 5, 5, 2}},
    {"H32", 4, 5, {F(300), F(400), F(500), F(600)},
     {{0, 1}, {0, 1, 3}, {0, 1, 2, 3}, {0, 1, 3}}, -1, {4, 5, 2, 2}},
    {"H34", 8, 9, {C(100), F(300), F(400), F(500), F(600)},
     {{0, 1, 2}, {0, 1, 2, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 4}}, -1, {5, 5, 5, 2, 2}},
    {"H38", 12, 14, {F(300), F(400), F(500), F(600)},
     {{0, 1}, {0, 1, 3}, {0, 1, 2, 3}, {0, 1, 3}}, -1, {4, 5, 2, 2}},
};

/// The source's isochronous curves that keep within 1% of the creep
/// strengths (isochronous phase, orientation): its rounding.
const std::set<std::pair<int, int>> SOURCES_ISOCHRONOUS = {{0, 0}, {6, 4}, {7, 0}, {9, 0}, {10, 2}, {16, 0}};
// clang-format on

}  // namespace

TEST(AlAlloysP28, TheSeparatorAndAlloy5154) {
  const Grades& g = p28().grades();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  const Material& m = alloy();
  EXPECT_EQ(&m, &g.record(1));
  EXPECT_EQ("5154", str(m.getFullName()));
  expectDesignations(m, {{0, "A95154"}, {2, "AlMg3.5"}, {8, "A-G3C"}});
  EXPECT_EQ("N5", str(m.getOtherNames()));
  EXPECT_EQ(866.15, m.getTsol());
  EXPECT_EQ(916.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 1},   {CP, 1},   {DIF, 1},  {E, 1},  {G, 1},
                               {NU, 1},  {B, 1},   {RES, 1}, {SIG, 1}, {UTS, 4}, {YS, 4},   {TSS, 1},  {SR, 24}, {FSN, 12},
                               {CS, 59}, {IC, 67}};
  // clang-format on
  EXPECT_EQ(184, expectSetsPerProperty(m, rows));
  EXPECT_EQ(184, DataTest::countDataSets(m));
}

// Expansion from the mean coefficient, density from the expansion, the
// diffusivity the quotient of conductivity, specific heat and density over
// their common range, and the elastic constants' relations.
TEST(AlAlloysP28, PhysicalData) {
  EXPECT_NEAR(0.0, valueAt(at(DLL, 0), DLL, 293), 1e-12);
  EXPECT_NEAR(23.9e-6, valueAt(at(MTE, 0), MTE, 373), 1e-9);
  for (double t : {223.0, 300.0, 373.0, 473.0, 573.0}) {
    const double e = valueAt(at(DLL, 0), DLL, t), h = 0.5;
    EXPECT_NEAR(e, valueAt(at(MTE, 0), MTE, t) * (t - 293), 1e-9) << t;
    const double slope = (valueAt(at(DLL, 0), DLL, t + h) - valueAt(at(DLL, 0), DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(at(CTE, 0), CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.66 / std::pow(1 + e, 3), valueAt(at(RHO, 0), RHO, t), 1e-5) << t;
  }
  const BlockOfData &k = at(K, 0, 0), &cp = at(CP, 0), &dif = at(DIF, 0);
  EXPECT_EQ(cp.getTemperature(0), dif.getTemperature(0));
  EXPECT_EQ(lastBreakpoint(cp), lastBreakpoint(dif));
  EXPECT_EQ(lastBreakpoint(k), lastBreakpoint(dif));
  for (double t : {293.0, 400.0, 573.0, 650.0, 773.15}) {
    // above 300 C the density goes on with the expansion
    const double rho = 2.66 / std::pow(1 + valueAt(at(DLL, 0), DLL, t), 3),
                 d = valueAt(k, K, t) / (4.184 * valueAt(cp, CP, t) * rho);
    EXPECT_NEAR(d, valueAt(dif, DIF, t), 2e-3 * d) << t;
  }
  EXPECT_EQ(2, at(E, 0).getNumOfEqu());
  for (double t : {0.0, 293.0, 773.16}) {
    const double e = valueAt(at(E, 0), E, t), nu = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(at(G, 0), G, t), 0.01 * e) << t;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(at(B, 0), B, t), 0.01 * e) << t;
  }
}

// One curve for the annealed resistivity and conductivity; the
// conductivity joined to the AMg3 lot's carries two version codes, the AMg3
// sets the later one alone, every other set the first.
TEST(AlAlloysP28, ResistivityAndVersions) {
  expectTwin(at(RES, 0, 0), at(SIG, 0, 0), str(at(RES, 0, 0).getNote()));
  EXPECT_EQ("53|10|0|0", str(at(SIG, 0, 0).getDatasetUniqueIdentifierStr()));
  for (double t : {4.0, 20.0, 300.0})
    EXPECT_NEAR(1 / valueAt(at(RES, 0, 0), RES, t), valueAt(at(SIG, 0, 0), SIG, t),
                1e-6 / valueAt(at(RES, 0, 0), RES, t));
  EXPECT_LT(valueAt(at(RES, 0, 0), RES, 20), valueAt(at(RES, 0, 0), RES, 300));
  DataTest::forEachDataSet(alloy(), [&](int p, int, int, const BlockOfData& d) {
    const std::string v = str(d.getAddEditHistoryVersionStr());
    EXPECT_EQ(p == K ? "948 992" : p == CP || p == DIF ? "992" : "948", v) << p;
  });
  EXPECT_NE(str(alloy().getComposition()), str(at(CP, 0).getComposition()));
  EXPECT_NE(std::string::npos, str(at(K, 0, 0).getReference()).find(str(at(CP, 0).getReference())));
}

// Strength after a 10,000 h hold in four tempers, the H38 temper from
// 20 K; the yield below the tensile strength.
TEST(AlAlloysP28, StrengthAfterAHold) {
  const char* tempers[] = {"O temper", "H32 temper", "H34 temper", "H38 temper"};
  for (int q = 0; q < 4; ++q)
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, q, 0);
      EXPECT_EQ(tempers[q], phaseName(p, q));
      EXPECT_EQ("10,000 h hold", str(DataTest::orientationLabel(alloy(), p, q, 0)));
      EXPECT_EQ(0u, str(d.getNote()).find(std::string(tempers[q]) + ", value after hold of 10,000 h"));
      EXPECT_EQ(p == YS, endsWith(str(d.getNote()), ", 0.2% offset"));
      EXPECT_EQ(q == 3 ? 20.0 : 77.0, d.getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      EXPECT_EQ(1, orientations(alloy(), p, q));
    }
  for (int s = 0; s <= 100; ++s) {
    const double t = 77 + (643.16 - 77) * s / 100;
    for (int q = 0; q < 4; ++q)
      EXPECT_LT(valueAt(at(YS, q, 0), YS, t), valueAt(at(UTS, q, 0), UTS, t)) << q << " " << t;
  }
}

// The rod's stress-strain curve starts at the yield its note states and
// rises.
TEST(AlAlloysP28, StressStrainOfRod) {
  const BlockOfData& d = at(TSS, 0, 0);
  EXPECT_EQ(C(20), d.getRefTemperatureK());
  EXPECT_EQ(1e10, extraOf(d));
  EXPECT_EQ(0.16, lastBreakpoint(d));
  EXPECT_NE(std::string::npos, str(d.getNote()).find("SS(150.00 MPa)SS"));
  EXPECT_NEAR(150.0, valueAt(d, TSS, 0), 1e-6);
  for (int s = 1; s <= 50; ++s) EXPECT_GT(valueAt(d, TSS, 0.16 * s / 50), valueAt(d, TSS, 0.16 * (s - 1) / 50));
  EXPECT_NE(str(d.getReference()), str(at(UTS, 0, 0).getReference()));
}

// Rupture: H32 and H38 start at 300 F, the four tempers share one curve at
// 600 F, the O and H34 curves at 75 F hold their tensile strength, the H32
// curves at 300 F and 500 F lie on the source's master curve, and the
// harder tempers are never weaker than O.
TEST(AlAlloysP28, StressRupture) {
  for (int q = 0; q < 4; ++q) {
    const int first = q % 2 ? 2 : 0;
    EXPECT_EQ(7 - first, orientations(alloy(), SR, q)) << q;
    for (int o = 0; o < first; ++o) EXPECT_EQ(nullptr, p28().find(SR, q, o)) << q << "|" << o;
    for (int o = first; o < 6; ++o) {
      EXPECT_EQ(RUPTURE_KELVIN[o], at(SR, q, o).getRefTemperatureK());
      expectPiecesJoin(at(SR, q, o), SR);
    }
    const BlockOfData& master = at(SR, q, 6);
    EXPECT_EQ(16.0, master.getLMP_Constant());
    EXPECT_EQ(first ? 422 : 373, master.getLMP_MinT());
    EXPECT_EQ(589, master.getLMP_MaxT());
    EXPECT_NEAR(LarsonMillerCheck::parameter(first ? F(300) : C(100), 16, 0.1), master.getTemperature(0), 0.02);
    if (q) expectSameCurve(at(SR, 0, 5), at(SR, q, 5));
  }
  EXPECT_EQ("53|22|1|2", str(at(SR, 1, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(2, at(SR, 1, 3).getNumOfEqu());
  EXPECT_EQ(2, at(SR, 1, 4).getNumOfEqu());
  for (int q : {0, 2}) {
    const double tensile = valueAt(at(UTS, q, 0), UTS, F(75));
    EXPECT_NEAR(tensile, valueAt(at(SR, q, 0), SR, 1), 1e-5 * tensile) << q;
  }
  for (int o : {2, 4})
    for (double h : {0.1, 1.0, 10.0, 100.0, 1000.0}) {
      const double v = valueAt(at(SR, 1, 6), SR, LarsonMillerCheck::parameter(RUPTURE_KELVIN[o], 16, h));
      EXPECT_NEAR(v, valueAt(at(SR, 1, o), SR, h), 1e-3 * v) << o << " at " << h;
    }
  for (int o = 2; o < 5; ++o)
    for (double h : {0.1, 10.0, 1000.0}) {
      const double o_temper = valueAt(at(SR, 0, o), SR, h);
      for (int q = 1; q < 4; ++q) EXPECT_GE(valueAt(at(SR, q, o), SR, h), o_temper) << q << "|" << o << " at " << h;
    }
}

// Fatigue: phases of their own (O, H34, H38), five curves from 1E5 cycles,
// each at its endurance limit at 1E8 cycles; the source's O curve at 400 F
// holds its limit from 1E7 cycles on.
TEST(AlAlloysP28, RotatingBeamFatigue) {
  EXPECT_EQ("H34 temper", phaseName(FSN, 1));
  EXPECT_EQ("H32 temper", phaseName(UTS, 1));
  EXPECT_EQ(phaseName(UTS, 3), phaseName(FSN, 2));
  const double kelvin[] = {C(20), F(300), F(400), F(500)};
  int fromE5 = 0;
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = at(FSN, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extraOf(d));
      fromE5 += d.getTemperature(0) == 1e5;
      const std::string note = str(d.getNote());
      const double limit = std::stod(note.substr(note.find("SS(") + 3));
      EXPECT_NEAR(limit, valueAt(d, FSN, 1e8), 1e-6 * limit) << q << "|" << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, FSN, 1e5), valueAt(at(FSN, q, o - 1), FSN, 1e5)) << q << "|" << o;
      }
    }
  EXPECT_EQ(5, fromE5);
  EXPECT_EQ(1e7, at(FSN, 0, 2).getTemperature(1));
  EXPECT_NEAR(70.0, valueAt(at(FSN, 0, 2), FSN, 3e7), 1e-6);
}

// Creep strength: each level of each temper at its orientations, the gaps
// left empty; every curve from 0.1 h, its pieces joined, above the level
// below and under the rupture strength of its temper; the H tempers have
// recovered to the O temper's curves at 600 F, H34 and H38 keep the H32
// temper's at 400 F (but H34 at 0.5%); no master curves.
TEST(AlAlloysP28, CreepStrengthByTemper) {
  for (const TemperCreep& t : TEMPERS)
    for (int l = 0; l < 4; ++l) {
      const int q = t.creepPhase + l;
      EXPECT_EQ((int)t.levels[l].size(), orientations(alloy(), CS, q)) << q;
      for (int o : t.levels[l]) {
        SCOPED_TRACE(testing::Message() << "creep strength " << q << "|" << o);
        const BlockOfData& d = at(CS, q, o);
        EXPECT_EQ(CREEP_LEVELS[l], extraOf(d));
        EXPECT_EQ(t.kelvin[o], d.getRefTemperatureK());
        EXPECT_EQ(7, (int)d.getEquationType());
        EXPECT_EQ(0.1, d.getTemperature(0));
        EXPECT_TRUE(endsWith(str(d.getNote()), std::string(", ") + t.name + " temper"));
        expectPiecesJoin(d, CS);
        if (const BlockOfData* lower = l ? p28().find(CS, q - 1, o) : nullptr) expectCreepLevelAbove(d, *lower);
      }
    }
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 7, 1}, {8, 11, 2}, {12, 15, 3}};
  EXPECT_EQ(59, expectRuptureAboveCreep(alloy(), tempers));
  EXPECT_EQ(nullptr, p28().find(CS, 0, 4));
  EXPECT_EQ(nullptr, p28().find(CS, 5, 2));
  EXPECT_EQ("53|30|5|3", str(at(CS, 5, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(DataTest::orientationLabel(alloy(), CS, 0, 1)), str(DataTest::orientationLabel(alloy(), CS, 4, 0)));
  for (int l = 1; l < 4; ++l) {
    expectSameCurve(at(CS, l, 4), at(CS, 4 + l, 3));
    expectSameCurve(at(CS, l, 4), at(CS, 8 + l, 4));
    expectSameCurve(at(CS, l, 4), at(CS, 12 + l, 3));
  }
  for (int l = 0; l < 4; ++l) {
    expectSameCurve(at(CS, 4 + l, 1), at(CS, 12 + l, 1));
    if (l != 2) expectSameCurve(at(CS, 4 + l, 1), at(CS, 8 + l, 2));
  }
  EXPECT_FALSE(sameCurve(at(CS, 6, 1), at(CS, 10, 2)));
  EXPECT_EQ(nullptr, p28().find(CS, 9, 3));
  EXPECT_EQ(F(600), at(CS, 9, 4).getRefTemperatureK());
  DataTest::forEachDataSet(alloy(), [](int p, int, int, const BlockOfData& d) {
    if (p == CS) {
      EXPECT_LT(0.0, d.getRefTemperatureK());
    }
  });
}

// Isochronous creep: the durations from 0.1 h without gaps, each curve
// from zero, quadratic pieces joined, rising, lower the longer the
// duration, and through the creep strength of the level at that
// temperature and duration wherever that curve reaches it (the source's
// own curves within 1%).
TEST(AlAlloysP28, IsochronousCreepByTemper) {
  int sets = 0, compared = 0;
  for (const TemperCreep& t : TEMPERS)
    for (int i = 0; i < (int)t.kelvin.size(); ++i) {
      const int q = t.isochronousPhase + i;
      EXPECT_EQ(t.durations[i], orientations(alloy(), IC, q)) << q;
      for (int o = 0; o < t.durations[i]; ++o) {
        SCOPED_TRACE(testing::Message() << "isochronous " << q << "|" << o);
        const BlockOfData& d = at(IC, q, o);
        ++sets;
        EXPECT_EQ(DURATIONS[o], extraOf(d));
        EXPECT_EQ(t.kelvin[i], d.getRefTemperatureK());
        const BlockOfData* longer = o + 1 < t.durations[i] ? &at(IC, q, o + 1) : nullptr;
        expectIsochronousShape(d, longer, lastBreakpoint(d));
        EXPECT_LE(lastBreakpoint(d), 0.01);
        for (int k = 1; k <= d.getNumOfEqu(); ++k) {
          const double strain = d.getTemperature(k);
          const BlockOfData* c = p28().find(CS, t.creepPhase + creepLevelOfStrain(strain), i);
          if (!c || lastBreakpoint(*c) < DURATIONS[o] * (1 - 1e-9)) continue;
          const double v = valueAt(*c, CS, DURATIONS[o]);
          const double slack = SOURCES_ISOCHRONOUS.count({q, o}) ? 0.01 : 1e-6;
          EXPECT_NEAR(v, valueAt(d, IC, strain), slack * v) << "at " << strain;
          ++compared;
        }
      }
    }
  EXPECT_EQ(67, sets);
  EXPECT_EQ(223, compared);
  EXPECT_EQ(0.005, lastBreakpoint(at(IC, 12, 0)));
  EXPECT_EQ(0.005, lastBreakpoint(at(IC, 16, 0)));
  EXPECT_EQ(4, orientations(alloy(), IC, 14));
  EXPECT_EQ(5, orientations(alloy(), IC, 10));
  // the H32 curve at 500 F after 0.1 h stops at 0.5% strain
  EXPECT_EQ(0.005, lastBreakpoint(at(IC, 7, 0)));
  EXPECT_NE(std::string::npos, str(at(IC, 7, 0).getNote()).find("EE(2^-3)EE"));
  // one curve for 300 F after 1 h and 100 C after 100 h, each with its own temperature
  const BlockOfData &at300F = at(IC, 1, 1), &at100C = at(IC, 0, 3);
  ASSERT_EQ(at100C.getNumOfEqu(), at300F.getNumOfEqu());
  for (int k = 0; k < at300F.getNumOfEqu(); ++k) {
    EXPECT_EQ(at100C.getTemperature(k + 1), at300F.getTemperature(k + 1));
    EXPECT_EQ(str(at100C.getEquation(k)), str(at300F.getEquation(k)));
  }
  EXPECT_NE(at100C.getRefTemperatureK(), at300F.getRefTemperatureK());
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 6, 4)));
  EXPECT_EQ(1000.0, extraOf(at(IC, 6, 4)));
}
