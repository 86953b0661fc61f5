// Aluminium-magnesium alloy 5083, its record and its data sets: expansion,
// density, thermal and elastic data, the resistivity of H113 plate,
// tensile and yield strength after holds and of H112 rod and stacks,
// stress-strain curves, fatigue, stress rupture with master curves, and the
// creep strength and isochronous creep of the O and H321 tempers.
#include <gtest/gtest.h>

#include <cmath>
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
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, CYS = DefinePropNames::COMP_YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// Alloy 5083 (unique ID 51), loaded on its own at index 780.
const SingleAlloy& the5083() {
  static const SingleAlloy a(26, 780, 51);
  return a;
}
const Material& alloy() { return the5083().record(); }
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return the5083().set(property, phase, orientation);
}
const BlockOfData* find(int property, int phase, int orientation) {
  return the5083().find(property, phase, orientation);
}
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }
double extra(const BlockOfData& d) { return d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(); }
double last(const BlockOfData& d) { return d.getTemperature(d.getNumOfEqu()); }

/// The creep test temperatures of each temper, by orientation (H321 has no
/// 500 F curve).
const std::vector<double> O_KELVIN = {C(100), F(300), F(400), F(500), F(600), F(1000)};
const std::vector<double> H321_KELVIN = {C(100), F(300), F(400), F(600), F(1000)};

/// A temper's creep data: its first creep-strength and isochronous phase
/// and its creep temperatures.
struct CreepTemper {
  int creepPhase, isochronousPhase;
  const std::vector<double>* kelvin;
};
const CreepTemper TEMPERS[] = {{0, 0, &O_KELVIN}, {4, 6, &H321_KELVIN}};

}  // namespace

TEST(AlAlloysP26, Alloy5083WithItsPhysicalData) {
  const Grades& g = the5083().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ("5083", str(m.getFullName()));
  expectDesignations(
      m,
      {{0, "A95083"}, {1, "3.3546 / 3.3547 / 3.3548"}, {2, "AlMg4.5Mn0.7 / AlMg4.5Mn"}, {3, "A5083"}, {8, "A-G4.5MC"}});
  EXPECT_EQ(863.15, m.getTsol());
  EXPECT_EQ(911.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {MTE, 1},  {RHO, 1},  {CTE, 1},  {K, 2},    {CP, 2},  {DIF, 2},  {E, 1},
                               {G, 1},   {NU, 1},   {B, 1},    {RES, 2},  {SIG, 2},  {UTS, 8}, {YS, 8},   {EL, 2},
                               {TSS, 9}, {CSS, 6},  {CYS, 1},  {FSN, 12}, {SR, 18},  {CS, 44}, {IC, 43}};
  // clang-format on
  EXPECT_EQ(169, expectSetsPerProperty(m, rows));
  EXPECT_EQ(169, DataTest::countDataSets(m));
  EXPECT_EQ("51|0|0|-1", str(set(DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.0, valueAt(set(DLL, 0), DLL, 293), 1e-7);
  EXPECT_NEAR(2.66, valueAt(set(RHO, 0), RHO, 293), 1e-3);
  for (double t : {20.0, 150.0, 223.0, 373.0, 473.0, 573.0}) {
    const double e = valueAt(set(DLL, 0), DLL, t);
    EXPECT_NEAR(e / (t - 293), valueAt(set(MTE, 0), MTE, t), 2e-3 * std::fabs(e / (t - 293))) << t;
    const double h = 0.5, slope = (valueAt(set(DLL, 0), DLL, t + h) - valueAt(set(DLL, 0), DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(set(CTE, 0), CTE, t), 0.01 * slope + 2e-7) << t;
    EXPECT_NEAR(valueAt(set(RHO, 0), RHO, 293) / std::pow(1 + e, 3), valueAt(set(RHO, 0), RHO, t), 1e-3) << t;
  }
  // the diffusivity of each temper is its conductivity over specific heat and density
  for (int o = 0; o < 2; ++o)
    for (double t : {o ? 300.0 : 10.0, o ? 450.0 : 100.0, o ? 573.0 : 290.0}) {
      const double d =
          valueAt(set(K, 0, o), K, t) / (4.184 * valueAt(set(CP, 0, o), CP, t) * valueAt(set(RHO, 0), RHO, t));
      EXPECT_NEAR(d, valueAt(set(DIF, 0, o), DIF, t), 0.05 * d) << o << " at " << t;
    }
  for (double t : {0.0, 293.0, 773.16}) {
    const double e = valueAt(set(E, 0), E, t), g2 = valueAt(set(G, 0), G, t), nu = valueAt(set(NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + nu)), g2, 0.01 * g2) << t;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(set(B, 0), B, t), 0.01 * e) << t;
  }
}

// The alloy conducts better as it warms, in both tempers (the family's
// audit exempts it from aluminium's fall).
TEST(AlAlloysP26, ConductivityRisesWithTemperature) {
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& k = set(K, 0, o);
    double previous = 0;
    for (int s = 0; s <= 100; ++s) {
      const double t = k.getTemperature(0) + (last(k) - k.getTemperature(0)) * s / 100, v = valueAt(k, K, t);
      EXPECT_GT(v, previous) << o << " at " << t;
      previous = v;
    }
  }
}

// One curve for resistivity and conductivity in each direction: the same
// texts, the conductivity the reciprocal, its note the resistivity's and a
// tail.
TEST(AlAlloysP26, ResistivityAndConductivityShareTheirCurves) {
  const double at4K[] = {3.07e-8, 3.05e-8};
  for (int o = 0; o < 2; ++o) {
    expectTwin(set(RES, 0, o), set(SIG, 0, o), str(set(RES, 0, 0).getNote()));
    EXPECT_NEAR(at4K[o], valueAt(set(RES, 0, o), RES, 4), 1e-12);
    EXPECT_NEAR(1 / at4K[o], valueAt(set(SIG, 0, o), SIG, 4), 1e-6 / at4K[o]);
    EXPECT_LT(valueAt(set(RES, 0, o), RES, 20), valueAt(set(RES, 0, o), RES, 293.16));
  }
}

// Strength after holds: the longer hold never stronger (within the 3% of
// the fits), the yield below the
// tensile strength; the notes name the temper and hold; the H112 sets carry
// their strain rate and version, elongation only in phase 2.
TEST(AlAlloysP26, HeldAndH112Strengths) {
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(4.0, set(UTS, q, o).getTemperature(0));
      EXPECT_EQ(813.16, last(set(YS, q, o)));
      EXPECT_TRUE(endsWith(str(set(YS, q, o).getNote()), ", 0.2% offset")) << q << "|" << o;
      EXPECT_EQ(0u, str(set(UTS, q, o).getNote()).find(q ? "H321 temper, " : "O temper, ")) << q << "|" << o;
    }
    for (int s = 0; s <= 80; ++s) {
      const double t = 4 + (813.16 - 4) * s / 80;
      for (int p : {UTS, YS})
        for (int o = 0; o < 2; ++o)
          EXPECT_GE(1.03 * valueAt(set(p, q, o), p, t), valueAt(set(p, q, o + 1), p, t)) << p << " " << q << " " << t;
      for (int o = 0; o < 3; ++o)
        EXPECT_LT(valueAt(set(YS, q, o), YS, t), valueAt(set(UTS, q, o), UTS, t)) << q << "|" << o;
    }
  }
  EXPECT_EQ(nullptr, find(EL, 0, 0));
  EXPECT_EQ(nullptr, find(EL, 1, 0));
  for (int p : {UTS, YS, EL})
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = set(p, 2, o);
      EXPECT_EQ(0.000333, extra(d));
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(773.16, last(d));
      EXPECT_EQ(str(set(UTS, 2, o).getReference()), str(d.getReference()));
      if (p != EL) {
        EXPECT_LT(valueAt(d, p, 773.16), valueAt(d, p, 293));
      }
    }
  EXPECT_EQ(str(set(UTS, 2, 0).getReference()), str(set(TSS, 1, 0).getReference()));
  EXPECT_EQ("51|29|2|1", str(set(EL, 2, 1).getDatasetUniqueIdentifierStr()));
}

// Stress-strain: test temperatures converted at load, the strain rates
// stored (the plate's unknown), each curve rising from its yield; the
// compressive curves end at a strain of 1 and start at the compressive
// yield strength of their temperature.
TEST(AlAlloysP26, StressStrainCurves) {
  struct Row {
    int phase, orientation;
    double kelvin, rate;
  };
  const Row rows[] = {{0, 0, C(20), 1e10},      {1, 0, C(20), 0.000333}, {1, 1, C(100), 0.000333},
                      {1, 2, C(200), 0.000333}, {2, 0, C(20), 0.000333}, {2, 1, C(100), 0.000333},
                      {2, 2, C(200), 0.000333}, {3, 0, C(20), 0.01},     {4, 0, C(20), 0.01}};
  for (const Row& r : rows) {
    const BlockOfData& d = set(TSS, r.phase, r.orientation);
    EXPECT_EQ(r.kelvin, d.getRefTemperatureK()) << r.phase << "|" << r.orientation;
    EXPECT_EQ(r.rate, extra(d));
    EXPECT_EQ(0.0, d.getTemperature(0));
    for (int s = 1; s <= 50; ++s)
      EXPECT_GT(valueAt(d, TSS, last(d) * s / 50), valueAt(d, TSS, last(d) * (s - 1) / 50))
          << r.phase << "|" << r.orientation;
  }
  const double celsius[] = {20, 220, 300, 350, 400, 450};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = set(CSS, 0, o);
    EXPECT_EQ(C(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(1.0, last(d));
    EXPECT_EQ(0.01, extra(d));
    const double yield = valueAt(set(CYS, 0, 0), CYS, std::max(293.0, C(celsius[o])));
    EXPECT_NEAR(yield, valueAt(d, CSS, 0), 0.03 * yield) << o;
    EXPECT_EQ(str(set(CYS, 0, 0).getNote()), str(d.getNote()));
  }
  EXPECT_EQ(0.0, set(CYS, 0, 0).getRefTemperatureK());
  EXPECT_EQ(723.16, last(set(CYS, 0, 0)));
}

// Fatigue: flexure of H113 plate at 20 C and the colder -300 F; rotating
// beam by temper, each curve at 1E8 cycles at or a little above the
// endurance limit its note states.
TEST(AlAlloysP26, FatigueCurves) {
  EXPECT_EQ(C(20), set(FSN, 1, 0).getRefTemperatureK());
  EXPECT_EQ(F(-300), set(FSN, 1, 1).getRefTemperatureK());
  EXPECT_EQ(1e7, last(set(FSN, 1, 1)));
  EXPECT_GT(valueAt(set(FSN, 1, 1), FSN, 1e6), valueAt(set(FSN, 1, 0), FSN, 1e6));
  const double kelvin[] = {C(20), F(300), F(400), F(500), F(600)};
  for (int q : {0, 2})
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = set(FSN, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extra(d));
      const std::string note = str(d.getNote());
      const size_t at = note.find("SS(");
      ASSERT_NE(std::string::npos, at);
      const double limit = std::stod(note.substr(at + 3));
      EXPECT_GE(valueAt(d, FSN, 1e8), limit * (1 - 1e-6)) << q << "|" << o;
      EXPECT_LE(valueAt(d, FSN, 1e8), 1.05 * limit) << q << "|" << o;
      if (o > 0) {
        EXPECT_LE(valueAt(d, FSN, 1e8), valueAt(set(FSN, q, o - 1), FSN, 1e8)) << q << "|" << o;
      }
    }
}

// Rupture: the recovered tempers share their texts from 500 F; the curves
// that follow a master curve lie on it; the rupture strength lies above
// every creep strength of its temper.
TEST(AlAlloysP26, StressRuptureAndMasterCurves) {
  for (int o = 4; o < 8; ++o) expectSameCurve(set(SR, 0, o), set(SR, 1, o - 1));
  EXPECT_LT(set(SR, 0, 0).getRefTemperatureK(), set(SR, 0, 8).getLMP_MinT());
  struct OnMaster {
    int phase, first, last;
  };
  for (const OnMaster& r : {OnMaster{0, 1, 3}, OnMaster{1, 0, 7}}) {
    const BlockOfData& master = set(SR, r.phase, 8);
    EXPECT_EQ(17.0, master.getLMP_Constant());
    for (int o = r.first; o <= r.last; ++o) {
      const BlockOfData& d = set(SR, r.phase, o);
      for (double h : {0.1, 1.0, last(d)}) {
        const double v = valueAt(master, SR, LarsonMillerCheck::parameter(d.getRefTemperatureK(), 17, h));
        EXPECT_NEAR(v, valueAt(d, SR, h), 0.02 * v) << r.phase << "|" << o << " at " << h;
      }
    }
  }
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 7, 1}};
  EXPECT_EQ(40, expectRuptureAboveCreep(alloy(), tempers));
}

// Creep strength: levels and temperatures at their indices (per property:
// phase 4 is H321 creep strength but O-temper isochronous data), no master
// curve, the levels in order, two-piece curves continuous.
TEST(AlAlloysP26, CreepStrengthByLevelAndTemperature) {
  for (const CreepTemper& t : TEMPERS) {
    const int temperatures = (int)t.kelvin->size();
    for (int l = 0; l < 4; ++l) {
      const int q = t.creepPhase + l;
      EXPECT_EQ(temperatures, orientations(alloy(), CS, q)) << q;
      for (int o = 0; o < temperatures; ++o) {
        const BlockOfData& d = set(CS, q, o);
        EXPECT_EQ(CREEP_LEVELS[l], extra(d));
        EXPECT_EQ((*t.kelvin)[o], d.getRefTemperatureK());
        EXPECT_EQ(0.1, d.getTemperature(0));
        SCOPED_TRACE(testing::Message() << "creep strength " << q << "|" << o);
        expectPiecesJoin(d, CS);
        if (l > 0) expectCreepLevelAbove(d, set(CS, q - 1, o));
      }
    }
  }
  EXPECT_EQ("51|30|4|3", str(set(CS, 4, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(F(600), set(CS, 4, 3).getRefTemperatureK());
  EXPECT_EQ(F(500), set(CS, 0, 3).getRefTemperatureK());
  EXPECT_EQ(nullptr, find(CS, 4, 5));
  EXPECT_EQ(F(600), set(IC, 4, 0).getRefTemperatureK());
}

// Isochronous creep: zero at zero strain, continuous, rising, lower the
// longer the duration, ending at 1%, and through the creep strength of the
// level at that temperature and duration where that curve reaches it (the
// source's own three curves within 15% of it).
TEST(AlAlloysP26, IsochronousCurvesFollowTheCreepStrengths) {
  const double hours[] = {0.1, 1, 10, 100, 1000};
  int compared = 0, sets = 0;
  for (const CreepTemper& t : TEMPERS)
    for (int i = 0; i < (int)t.kelvin->size(); ++i) {
      const int q = t.isochronousPhase + i;
      for (int o = 0; o < 5; ++o) {
        const BlockOfData* d = find(IC, q, o);
        if (!d) continue;
        ++sets;
        EXPECT_EQ(hours[o], extra(*d));
        EXPECT_EQ((*t.kelvin)[i], d->getRefTemperatureK());
        SCOPED_TRACE(testing::Message() << "isochronous " << q << "|" << o);
        expectIsochronousShape(*d, find(IC, q, o + 1));
        for (int k = 1; k <= d->getNumOfEqu(); ++k) {
          const double strain = d->getTemperature(k);
          const BlockOfData& c = set(CS, t.creepPhase + creepLevelOfStrain(strain), i);
          if (last(c) < hours[o] * (1 - 1e-9)) continue;
          const double v = valueAt(c, CS, hours[o]);
          const bool sources = (q == 0 && o == 0) || (q == 1 && o == 4) || (q == 10 && o == 1);
          EXPECT_NEAR(v, valueAt(*d, IC, strain), (sources ? 0.15 : 1e-6) * v) << q << "|" << o << " at " << strain;
          ++compared;
        }
      }
    }
  EXPECT_EQ(43, sets);
  EXPECT_EQ(139, compared);
  EXPECT_EQ(nullptr, find(IC, 0, 4));
  EXPECT_EQ("51|39|6|4", str(set(IC, 6, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1,000 h", str(the5083().record().getProperty(IC)->getPhase(6)->getOrientation(4)->getName()));
  EXPECT_EQ(1000.0, extra(set(IC, 6, 4)));
}
