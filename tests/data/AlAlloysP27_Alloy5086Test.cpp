// Aluminium-magnesium alloy 5086, its record and its data sets: expansion,
// density, the conductivity of the F temper, the specific heat of a
// measured AMg3 lot, elastic constants, tensile and yield strength after
// holds, stress-strain curves of sheet, stress rupture with master curves,
// rotating-beam fatigue, and the creep strength and isochronous creep of the
// O, H32 and H34 tempers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// Alloy 5086 (unique ID 52), loaded on its own at index 790.
const SingleAlloy& a() {
  static const SingleAlloy s(27, 790, 52);
  return s;
}
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }
std::string label(int property, int phase) { return str(DataTest::phaseLabel(a().record(), property, phase)); }

/// The durations of the isochronous curves by orientation.
constexpr double HOURS[] = {0.1, 1, 10, 100, 1000};

// clang-format off
const TemperCreep TEMPERS[] = {
    {"O", 0, 0, {C(100), F(300), F(400), F(500), F(600)},
     {{0, 1, 2, 3, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}}, 5},
    {"H32", 4, 5, {F(300), F(400), F(600)}, {{1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}, 3},
    {"H34", 8, 8, {C(100), F(300), F(400), F(600)}, {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}, -1},
};
// clang-format on

}  // namespace

TEST(AlAlloysP27, Alloy5086WithItsPhysicalData) {
  const Grades& g = a().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = a().record();
  EXPECT_EQ("5086", str(m.getFullName()));
  expectDesignations(m, {{0, "A95086"}, {1, "3.3545"}, {2, "AlMg4 / AlMg4Mn"}, {3, "A5086P / A5086S"}, {8, "A-G4MC"}});
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(858.15, m.getTsol());
  EXPECT_EQ(913.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1},  {RHO, 1},  {MTE, 1},  {K, 1},   {CP, 1},  {DIF, 1}, {E, 1},
                               {G, 1},   {NU, 1},   {B, 1},    {UTS, 5},  {YS, 5},  {TSS, 4}, {SR, 21}, {FSN, 10},
                               {CS, 53}, {IC, 49}};
  // clang-format on
  EXPECT_EQ(158, expectSetsPerProperty(m, rows));
  EXPECT_EQ(158, DataTest::countDataSets(m));
  EXPECT_NEAR(0.0, valueAt(a().set(DLL, 0), DLL, 293), 1e-9);
  EXPECT_NEAR(2.66, valueAt(a().set(RHO, 0), RHO, 293), 1e-4);
  for (double t : {223.0, 300.0, 373.0, 473.0, 573.0}) {
    const double e = valueAt(a().set(DLL, 0), DLL, t), h = 0.5;
    EXPECT_NEAR(e / (t - 293), valueAt(a().set(MTE, 0), MTE, t), 1e-9) << t;
    const double slope = (valueAt(a().set(DLL, 0), DLL, t + h) - valueAt(a().set(DLL, 0), DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(a().set(CTE, 0), CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.66 / std::pow(1 + e, 3), valueAt(a().set(RHO, 0), RHO, t), 1e-5) << t;
  }
  // the conductivity is the F temper's, the only orientation
  EXPECT_EQ("F temper", str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ(nullptr, a().find(K, 0, 1));
  // the diffusivity covers only where conductivity and specific heat overlap
  const BlockOfData &k = a().set(K, 0, 0), &cp = a().set(CP, 0), &dif = a().set(DIF, 0);
  EXPECT_EQ(cp.getTemperature(0), dif.getTemperature(0));
  EXPECT_EQ(lastBreakpoint(k), lastBreakpoint(dif));
  for (double t : {293.0, 296.5, 300.0}) {
    const double d = valueAt(k, K, t) / (4.184 * valueAt(cp, CP, t) * valueAt(a().set(RHO, 0), RHO, t));
    EXPECT_NEAR(d, valueAt(dif, DIF, t), 1e-4 * d) << t;
  }
  for (double t : {0.0, 293.0, 773.16}) {
    const double e = valueAt(a().set(E, 0), E, t), g2 = valueAt(a().set(G, 0), G, t),
                 nu = valueAt(a().set(NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + nu)), g2, 0.01 * g2) << t;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(a().set(B, 0), B, t), 0.01 * e) << t;
  }
}

// The specific heat is a measured AMg3 lot's, with that lot's composition,
// not the alloy's; it and the diffusivity were added in a later version.
TEST(AlAlloysP27, SpecificHeatOfTheAMg3Lot) {
  const BlockOfData& cp = a().set(CP, 0);
  EXPECT_EQ("52|9|0|-1", str(cp.getDatasetUniqueIdentifierStr()));
  EXPECT_FALSE(str(cp.getComposition()).empty());
  EXPECT_NE(str(a().record().getComposition()), str(cp.getComposition()));
  EXPECT_EQ(293.0, cp.getTemperature(0));
  EXPECT_EQ(773.15, lastBreakpoint(cp));
  EXPECT_NEAR(0.214, valueAt(cp, CP, 293), 0.002);
  EXPECT_GT(valueAt(cp, CP, 773.15), valueAt(cp, CP, 293));
  int later = 0;
  DataTest::forEachDataSet(a().record(), [&](int p, int, int, const BlockOfData& d) {
    const bool isLater = p == CP || p == DIF;
    EXPECT_EQ(isLater ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
    later += isLater;
  });
  EXPECT_EQ(2, later);
}

// Strength after holds: O after 10,000 h only, H32 and H34 after 10 h and
// 10,000 h; the shorter hold never weaker, the yield below the tensile
// strength, the notes naming temper and hold.
TEST(AlAlloysP27, StrengthAfterHolds) {
  EXPECT_EQ("52|13|0|0", str(a().set(YS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, a().find(YS, 0, 1));
  EXPECT_EQ(nullptr, a().find(UTS, 0, 1));
  EXPECT_EQ("10 h hold", str(DataTest::orientationLabel(a().record(), YS, 1, 0)));
  EXPECT_EQ("10,000 h hold", str(DataTest::orientationLabel(a().record(), YS, 2, 1)));
  const char* tempers[] = {"O temper", "H32 temper", "H34 temper"};
  for (int q = 0; q < 3; ++q)
    for (int p : {UTS, YS}) {
      EXPECT_EQ(tempers[q], label(p, q));
      for (int o = 0; o < (q ? 2 : 1); ++o) {
        const BlockOfData& d = a().set(p, q, o);
        EXPECT_EQ(0u, str(d.getNote()).find(std::string(tempers[q]) + ", value after hold of ")) << p << " " << q;
        EXPECT_EQ(p == YS, endsWith(str(d.getNote()), ", 0.2% offset")) << p << " " << q;
        EXPECT_EQ(643.16, lastBreakpoint(d));
        EXPECT_EQ(q ? 77.0 : 20.0, d.getTemperature(0));
      }
    }
  for (int s = 0; s <= 100; ++s) {
    const double t = 77 + (643.16 - 77) * s / 100;
    for (int q = 0; q < 3; ++q)
      for (int o = 0; o < (q ? 2 : 1); ++o)
        EXPECT_LT(valueAt(a().set(YS, q, o), YS, t), valueAt(a().set(UTS, q, o), UTS, t))
            << q << "|" << o << " at " << t;
    for (int q : {1, 2})
      for (int p : {UTS, YS}) EXPECT_GE(valueAt(a().set(p, q, 0), p, t), valueAt(a().set(p, q, 1), p, t) - 1e-9) << q;
  }
}

// Stress-strain of sheet at 20 C, rate unknown: its phases are its own (1
// and 2 the two directions of H32, 3 H34), each curve rising from the yield.
TEST(AlAlloysP27, StressStrainCurvesOfSheet) {
  EXPECT_EQ("H32 temper", label(UTS, 1));
  EXPECT_EQ("H34 temper", label(SR, 2));
  EXPECT_NE(label(UTS, 1), label(TSS, 1));
  EXPECT_NE(label(TSS, 1), label(TSS, 2));
  EXPECT_EQ(label(UTS, 2), label(TSS, 3));
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = a().set(TSS, q, 0);
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(1e10, extraOf(d));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(1, d.getNumOfEqu());
    // the curve starts at the yield strength of its temper at room temperature
    const int temper = q == 0 ? 0 : q == 3 ? 2 : 1;
    EXPECT_NEAR(valueAt(a().set(YS, temper, temper ? 1 : 0), YS, 298), valueAt(d, TSS, 0), 0.01) << q;
    for (int s = 1; s <= 50; ++s)
      EXPECT_GT(valueAt(d, TSS, lastBreakpoint(d) * s / 50), valueAt(d, TSS, lastBreakpoint(d) * (s - 1) / 50)) << q;
  }
  EXPECT_EQ(str(a().set(TSS, 1, 0).getReference()), str(a().set(TSS, 2, 0).getReference()));
  EXPECT_NE(str(a().set(TSS, 0, 0).getReference()), str(a().set(TSS, 1, 0).getReference()));
}

// Rupture: the 75 F curve of each temper holds its tensile strength; the O
// curves lie on the master curve; the H tempers at least as strong as O,
// H32 and H34 one curve at 600 F; the rupture strength above every creep
// strength of its temper.
TEST(AlAlloysP27, StressRuptureAndMasterCurves) {
  const double kelvin[] = {F(75), C(100), F(300), F(400), F(500), F(600)};
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 6; ++o) EXPECT_EQ(kelvin[o], a().set(SR, q, o).getRefTemperatureK()) << q << "|" << o;
    const BlockOfData& master = a().set(SR, q, 6);
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    EXPECT_EQ(16.0, master.getLMP_Constant());
    EXPECT_LT(F(75), master.getLMP_MinT());
    const double tensile = valueAt(a().set(UTS, q, q ? 1 : 0), UTS, F(75));
    EXPECT_NEAR(tensile, valueAt(a().set(SR, q, 0), SR, 10), 0.01 * tensile) << q;
  }
  for (int o = 1; o <= 5; ++o)
    for (double h : {0.1, 1.0, 10.0, 100.0, 1000.0}) {
      const BlockOfData& d = a().set(SR, 0, o);
      const double v = valueAt(a().set(SR, 0, 6), SR, LarsonMillerCheck::parameter(d.getRefTemperatureK(), 16, h));
      EXPECT_NEAR(v, valueAt(d, SR, h), 1e-6 * v) << o << " at " << h;
      for (int q : {1, 2}) {
        if (o < 5) {
          EXPECT_GE(valueAt(a().set(SR, q, o), SR, h), v * (1 - 1e-6)) << q << "|" << o << " at " << h;
        }
      }
    }
  expectSameCurve(a().set(SR, 1, 5), a().set(SR, 2, 5));
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 7, 1}, {8, 11, 2}};
  EXPECT_EQ(46, expectRuptureAboveCreep(a().record(), tempers));
}

// Fatigue: O and H32 at 20 C and 300 F to 600 F, one curve for both at
// 20 C; each at 1E8 cycles at the endurance limit its note states.
TEST(AlAlloysP27, RotatingBeamFatigue) {
  const double kelvin[] = {C(20), F(300), F(400), F(500), F(600)};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = a().set(FSN, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extraOf(d));
      EXPECT_EQ(q == 0 && o > 0 ? 2 : 1, d.getNumOfEqu()) << q << "|" << o;
      const std::string note = str(d.getNote());
      const size_t at = note.find("SS(");
      ASSERT_NE(std::string::npos, at);
      const double limit = std::stod(note.substr(at + 3));
      EXPECT_NEAR(limit, valueAt(d, FSN, 1e8), 1e-3 * limit) << q << "|" << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, FSN, 1e4), valueAt(a().set(FSN, q, o - 1), FSN, 1e4)) << q << "|" << o;
      }
    }
  expectSameCurve(a().set(FSN, 0, 0), a().set(FSN, 1, 0));
  EXPECT_NE(str(a().set(FSN, 0, 0).getNote()), str(a().set(FSN, 1, 0).getNote()));
}

// Creep strength: each level of each temper at its orientations, the empty
// ones left empty; the levels in order; the master curves where the temper
// has one; the H32 and H34 curves at 600 F the same, level by level.
TEST(AlAlloysP27, CreepStrengthByLevelAndTemperature) {
  for (const TemperCreep& t : TEMPERS)
    for (int l = 0; l < 4; ++l) {
      const int q = t.creepPhase + l;
      EXPECT_EQ((int)t.levels[l].size(), orientations(a().record(), CS, q)) << q;
      for (int o : t.levels[l]) {
        const BlockOfData& d = a().set(CS, q, o);
        EXPECT_EQ(CREEP_LEVELS[l], extraOf(d)) << q << "|" << o;
        if (o == t.master) {
          EXPECT_EQ(6, (int)d.getEquationType());
          EXPECT_EQ(0.0, d.getRefTemperatureK());
          EXPECT_EQ(std::lround(t.kelvin.front()), d.getLMP_MinT());
          EXPECT_EQ(589, d.getLMP_MaxT());
          continue;
        }
        EXPECT_EQ(7, (int)d.getEquationType());
        EXPECT_EQ(t.kelvin[o], d.getRefTemperatureK()) << q << "|" << o;
        EXPECT_EQ(0.1, d.getTemperature(0));
        SCOPED_TRACE(testing::Message() << "creep strength " << q << "|" << o);
        expectPiecesJoin(d, CS);
        if (const BlockOfData* lower = l ? a().find(CS, q - 1, o) : nullptr) expectCreepLevelAbove(d, *lower);
      }
    }
  EXPECT_EQ("52|30|0|5", str(a().set(CS, 0, 5).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("52|30|4|1", str(a().set(CS, 4, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, a().find(CS, 0, 4));
  EXPECT_EQ(nullptr, a().find(CS, 4, 0));
  EXPECT_EQ(a().set(CS, 2, 5).getLMP_Constant(), a().set(CS, 3, 5).getLMP_Constant());
  EXPECT_FALSE(sameCurve(a().set(CS, 2, 5), a().set(CS, 3, 5)));
  for (int l = 0; l < 4; ++l) expectSameCurve(a().set(CS, 4 + l, 2), a().set(CS, 8 + l, 3));
}

// Isochronous creep: per property its own phases (4 is O at 600 F), the
// durations at fixed orientations with none skipped, zero at zero strain,
// continuous, rising, lower the longer the duration, and through the creep
// strength of the level at that temperature and duration wherever that
// curve reaches it.
TEST(AlAlloysP27, IsochronousCurvesFollowTheCreepStrengths) {
  int compared = 0, sets = 0;
  for (const TemperCreep& t : TEMPERS)
    for (int i = 0; i < (int)t.kelvin.size(); ++i) {
      const int q = t.isochronousPhase + i;
      EXPECT_TRUE(endsWith(label(IC, q), std::string(", ") + t.name + " temper")) << q;
      for (int o = 0; o < 5; ++o) {
        const BlockOfData* d = a().find(IC, q, o);
        if (!d) {
          EXPECT_EQ(nullptr, a().find(IC, q, o + 1)) << q << "|" << o;
          continue;
        }
        ++sets;
        EXPECT_EQ(HOURS[o], extraOf(*d));
        EXPECT_EQ(t.kelvin[i], d->getRefTemperatureK());
        const int mantissa = (int)std::lround(d->getTemperature(1) * 1000);
        EXPECT_NE(std::string::npos, str(d->getNote()).find("EE(" + std::to_string(mantissa) + "^-3)EE"))
            << q << "|" << o;
        SCOPED_TRACE(testing::Message() << "isochronous " << q << "|" << o);
        expectIsochronousShape(*d, a().find(IC, q, o + 1));
        for (int k = 1; k <= d->getNumOfEqu(); ++k) {
          const double strain = d->getTemperature(k);
          const BlockOfData* c = a().find(CS, t.creepPhase + creepLevelOfStrain(strain), i);
          if (!c || lastBreakpoint(*c) < HOURS[o] * (1 - 1e-9)) continue;
          const double v = valueAt(*c, CS, HOURS[o]);
          EXPECT_NEAR(v, valueAt(*d, IC, strain), 1e-5 * v) << q << "|" << o << " at " << strain;
          ++compared;
        }
      }
    }
  EXPECT_EQ(49, sets);
  EXPECT_EQ(159, compared);
  EXPECT_EQ(F(600), a().set(IC, 4, 0).getRefTemperatureK());
  EXPECT_EQ("52|39|0|4", str(a().set(IC, 0, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1,000 h", str(a().record().getProperty(IC)->getPhase(0)->getOrientation(4)->getName()));
  EXPECT_EQ(1000.0, extraOf(a().set(IC, 0, 4)));
}
