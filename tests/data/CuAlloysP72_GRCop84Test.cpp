// GRCop-84 (zDefineCuAlloysP72): the record, its composition built from
// atom per cent and its sets by property; the resistivity stored twice and
// its conductivity consistent with the thermal conductivity; tensile curves
// by product condition, before and after the brazing cycle that nine notes
// share; stress rupture on its master curve; fatigue curves shared by
// temperature, before and after brazing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysGRCop_Support.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ReferencesNASA.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long GRCOP = 815;
const Coppers run(72, 72);

// The creep strains of the creep-strength phases of each condition (%) and
// the constants of their master curves, as-extruded and warm rolled plate.
const double STRAIN[] = {0.5, 1, 1.5, 2, 3, 4, 5};
const double LMP_C[] = {15.5, 15.5, 15, 15, 15, 14.5, 14.5, 16.5, 16, 16, 15.5, 15.5, 15.5, 15.5};

// The stress at creep strain `strain` (0.005 to 0.05) after `hours` at T on
// the master curve of the condition whose 0.5% phase is `half`, or NAN where
// the parameter lies off the curve.
double onMaster(int half, double strain, double T, double hours) {
  int k = 0;
  while (std::fabs(ISOCHRONOUS_STRAINS[k] - strain) > 1e-9) ++k;
  const BlockOfData& m = run.at(GRCOP, DP::CREEP_STRENGTH, half + k, 3);
  const double P = T * (LMP_C[half + k] + std::log10(hours)) / 1000;
  if (P < m.getTemperature(0) - 1e-9 || P > m.getTemperature(1) + 1e-9) return NAN;
  return run.value(GRCOP, DP::CREEP_STRENGTH, half + k, 3, P);
}

// The tensile tests' strain rate, 0.005 per minute.
const double TENSILE_RATE = 8.333333333333333e-05;

// The brazing cycle as a note holds it, from its opening words on.
std::string brazingCycle(const BlockOfData& d) {
  const std::string note = str(d.note);
  const size_t at = note.find("plus a simulated brazing cycle");
  return at == std::string::npos ? "" : note.substr(0, note.find("$$20C$$", at) + 7).substr(at);
}

}  // namespace

TEST(CuAlloysP72, AppendsGRCop84) {
  expectAppends({72, 1, 0, GRCOP}, 420);
  expectRecordIds(run, {GRCOP});
  expectRecordCounts(run, {{GRCOP, 212, 0}});
  const std::map<int, int> sets = {
      {DP::DL_L, 1},
      {DP::CTE, 1},
      {DP::MTE, 1},
      {DP::DENSITY, 1},
      {DP::ELECTRICAL_RESISTIVITY, 1},
      {DP::ELECTRICAL_CONDUCTIVITY, 1},
      {DP::SPECIFIC_HEAT, 1},
      {DP::THERMAL_CONDUCTIVITY, 3},
      {DP::THERMAL_DIFFUSIVITY, 1},
      {DP::ULTIMATE_TENSILE_STRENGTH, 4},
      {DP::YIELD_STRENGTH, 4},
      {DP::PERCENT_ELONGATION, 4},
      {DP::STRESS_RUPTURE, 4},
      {DP::FATIGUE_E_N_CURVE, 9},
      {DP::FATIGUE_S_N_CURVE, 3},
      {DP::CREEP_STRENGTH, 56},
      {DP::ISOCHRONOUS_CREEP, 117},
  };
  EXPECT_EQ(sets, perProperty(run.byId(GRCOP)));
  EXPECT_EQ("GRCop-84", str(run.byId(GRCOP).getFullName()));
  EXPECT_EQ("Cu", str(run.byId(GRCOP).getElementFamily()));
  EXPECT_EQ(0.0, run.byId(GRCOP).getMolecularWeight());
  EXPECT_EQ("87.65 Cu, 6.52 Cr, 5.83 Nb (wt %) or 88 Cu, 8 Cr, 4 Nb (at %)", compositionWithWeights(72, GRCOP));
  expectDesignations(run.byId(GRCOP), {{2, "Cu8Cr4Nb"}});
}

// One resistivity curve serves the conductivity, whose reciprocal it is;
// by Wiedemann-Franz (2.443e-8 W-ohm/K^2) it gives the electrons' share of
// the low-iron powder's thermal conductivity, the lattice adding up to 12%.  Iron in solution lowers the
// conductivity, and laser powder bed fused material conducts less still.
TEST(CuAlloysP72, ResistivityPairAndConductivities) {
  const BlockOfData& rho = run.at(GRCOP, DP::ELECTRICAL_RESISTIVITY, 0, -1);
  expectTwin(rho, run.at(GRCOP, DP::ELECTRICAL_CONDUCTIVITY, 0, -1), "");
  const int K = DP::THERMAL_CONDUCTIVITY;
  for (double T = 293; T <= 473; T += 30) {
    const double r = run.value(GRCOP, DP::ELECTRICAL_RESISTIVITY, 0, -1, T);
    EXPECT_NEAR(1 / r, run.value(GRCOP, DP::ELECTRICAL_CONDUCTIVITY, 0, -1, T), 1e-9 / r) << T;
    const double k = run.value(GRCOP, K, 0, 0, T);
    const double electrons = 2.443e-8 * T / r / 100;
    EXPECT_GT(k, electrons) << T;
    EXPECT_LT(k, 1.12 * electrons) << T;
  }
  for (double T = 293; T <= 1073; T += 20) {
    EXPECT_LT(run.value(GRCOP, K, 0, 1, T), run.value(GRCOP, K, 0, 0, T)) << T;
    if (T <= 973) {
      EXPECT_LT(run.value(GRCOP, K, 0, 2, T), run.value(GRCOP, K, 0, 1, T)) << T;
    }
  }
  EXPECT_EQ(3, run.at(GRCOP, K, 0, 1).getNumOfEqu());
  EXPECT_EQ("laser powder bed fusion", run.orientationLabel(GRCOP, K, 0, 2));
  EXPECT_EQ("powder metallurgy", run.phaseLabel(GRCOP, DP::THERMAL_DIFFUSIVITY, 0));
}

// Every tensile curve at 0.005 per minute; HIPed material is weaker than
// extruded and brazed material than the same condition unbrazed, the yield
// strength under the tensile strength; the brazed notes and those of the
// brazed fatigue curves hold one brazing-cycle text.
TEST(CuAlloysP72, TensileCurvesBeforeAndAfterBrazing) {
  const std::string cycle = brazingCycle(run.at(GRCOP, DP::ULTIMATE_TENSILE_STRENGTH, 2, 0));
  int degrees = 0;
  for (size_t at = cycle.find(";deg;"); at != std::string::npos; at = cycle.find(";deg;", at + 1)) ++degrees;
  EXPECT_EQ(10, degrees) << cycle;
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    for (int q = 0; q < 2; ++q) {
      expectExtras(run.at(GRCOP, p, q, -1), TENSILE_RATE, 1e10, 1e10);
      expectExtras(run.at(GRCOP, p, 2, q), TENSILE_RATE, 1e10, 1.0);
      EXPECT_EQ(cycle, brazingCycle(run.at(GRCOP, p, 2, q))) << q;
      EXPECT_EQ(run.phaseLabel(GRCOP, p, q), run.orientationLabel(GRCOP, p, 2, q));
    }
    if (p == DP::PERCENT_ELONGATION) continue;
    for (double T = 293; T <= 1000; T += 25) {
      EXPECT_LT(run.value(GRCOP, p, 1, -1, T), run.value(GRCOP, p, 0, -1, T)) << T;
      for (int q = 0; q < 2; ++q) EXPECT_LT(run.value(GRCOP, p, 2, q, T), run.value(GRCOP, p, q, -1, T)) << T;
    }
  }
  for (double T = 293; T <= 1000; T += 25)
    for (int q = 0; q < 2; ++q)
      EXPECT_LT(run.value(GRCOP, DP::YIELD_STRENGTH, 2, q, T),
                run.value(GRCOP, DP::ULTIMATE_TENSILE_STRENGTH, 2, q, T));
  for (int o = 0; o < 3; ++o) EXPECT_EQ(cycle, brazingCycle(run.at(GRCOP, DP::FATIGUE_E_N_CURVE, 1, o))) << o;
  EXPECT_EQ("0.2% offset, as-HIPed " + cycle, str(run.at(GRCOP, DP::YIELD_STRENGTH, 2, 1).note));
}

// Stress rupture follows its master curve (C 14) within its 5% spread.
TEST(CuAlloysP72, RuptureOnItsMasterCurve) {
  FeAlloysTest::expectMasterCurve(run.find(GRCOP, DP::STRESS_RUPTURE, 0, 3),
                                  run.orientation(GRCOP, DP::STRESS_RUPTURE, 0, 3), {14, 773, 1074, 5}, 12.47, 16.81);
  expectMasterFollowsTests(run, GRCOP, DP::STRESS_RUPTURE, 0, 3, 14, 0.05, 12);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(773.15 + 150 * o, run.at(GRCOP, DP::STRESS_RUPTURE, 0, o).getRefTemperatureK()) << o;
}

// One strain-life curve of each kind serves 20 C and 400 C; the plastic
// strain range stays under the total and the stress range falls as the
// test warms; every curve at R = -1, the brazed ones at 0.002/s.
TEST(CuAlloysP72, FatigueBeforeAndAfterBrazing) {
  const int EN = DP::FATIGUE_E_N_CURVE, SN = DP::FATIGUE_S_N_CURVE;
  const double tested[] = {293.15, 673.15, 873.15};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = run.at(GRCOP, EN, 0, o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(tested[o % 3], d.getRefTemperatureK()) << o;
    if (o % 3 == 1) expectSameSegments(run.at(GRCOP, EN, 0, o - 1), d);
  }
  for (double n = 400; n <= 12000; n *= 1.5)
    for (int o = 0; o < 3; ++o) EXPECT_LT(run.value(GRCOP, EN, 0, o + 3, n), run.value(GRCOP, EN, 0, o, n)) << n;
  for (double n = 400; n <= 20000; n *= 1.5) {
    EXPECT_LT(run.value(GRCOP, SN, 0, 1, n), run.value(GRCOP, SN, 0, 0, n)) << n;
    EXPECT_LT(run.value(GRCOP, SN, 0, 2, n), run.value(GRCOP, SN, 0, 1, n)) << n;
  }
  for (int o = 0; o < 3; ++o) {
    expectExtras(run.at(GRCOP, SN, 0, o), -1, 1e10, 1.0);
    const BlockOfData& b = run.at(GRCOP, EN, 1, o);
    expectExtras(b, -1, 0.002, 1.0);
    EXPECT_EQ(tested[o], b.getRefTemperatureK()) << o;
    for (double n = b.getTemperature(0); n <= b.getTemperature(1); n *= 1.3)
      EXPECT_GT(run.value(GRCOP, EN, 1, o, n), 0);
  }
  // the 600 C curve's note keeps the source's "at in argon"
  EXPECT_EQ(0u, str(run.at(GRCOP, EN, 1, 2).note).find("axial fatigue at in argon of extruded material plus"));
  EXPECT_EQ(0u, str(run.at(GRCOP, EN, 1, 1).note).find("axial fatigue in argon of extruded material plus"));
  EXPECT_EQ("tested at $$400C$$, R = -1, axial, plastic strain range", run.orientationLabel(GRCOP, EN, 0, 4));
}

// Each creep strain s is reached at the minimum creep rate, so its curve at
// each temperature is the 0.5% curve of its condition at t x 0.5 / s and
// its times end at about s / 0.5 times the 0.5% curve's (the source's 90 h
// and 95 h mended to 9 h and 9.5 h); each strain's master curve follows its
// three temperatures within its 5% spread, and the 5% masters hold the
// 0.5% masters' segments with constants of their own.
TEST(CuAlloysP72, CreepStrengthOnMasterCurves) {
  const int CS = DP::CREEP_STRENGTH;
  for (int p = 0; p < 14; ++p) {
    const int half = p < 7 ? 0 : 7;
    const double s = STRAIN[p - half];
    SCOPED_TRACE(testing::Message() << "phase " << p << ", " << s << "%");
    const BlockOfData& master = run.at(GRCOP, CS, p, 3);
    ElementTest::expectLmp(&master, run.orientation(GRCOP, CS, p, 3), {LMP_C[p], 773, 1074, 5});
    EXPECT_EQ(0, master.getRefTemperatureK());
    EXPECT_EQ(6, master.getEquationType());
    expectExtras(master, s, 1e10, 1.0);
    expectMasterFollowsTests(run, GRCOP, CS, p, 3, LMP_C[p], 0.05, 12);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run.at(GRCOP, CS, p, o);
      expectExtras(d, s, 1e10, 1.0);
      EXPECT_EQ(773.15 + 150 * o, d.getRefTemperatureK()) << o;
      EXPECT_EQ(7, d.getEquationType()) << o;
      const double last = run.at(GRCOP, CS, half, o).getTemperature(1) * s / 0.5;
      EXPECT_NEAR(last, d.getTemperature(1), 0.15 * last) << o;
      for (double h = d.getTemperature(0); h <= d.getTemperature(1); h *= 1.5) {
        const double atHalf = run.value(GRCOP, CS, half, o, h * 0.5 / s);
        EXPECT_NEAR(atHalf, run.value(GRCOP, CS, p, o, h), 1e-6 * atHalf) << o << " at " << h << " h";
      }
    }
  }
  expectSameSegments(run.at(GRCOP, CS, 0, 3), run.at(GRCOP, CS, 6, 3));
  expectSameSegments(run.at(GRCOP, CS, 7, 3), run.at(GRCOP, CS, 13, 3));
  EXPECT_EQ("1.5% creep strain, warm rolled plate", run.phaseLabel(GRCOP, CS, 9));
}

// Each isochronous curve at its temperature and time runs through the
// stress of every creep strain of its breakpoints (and 0.03 and 0.04 inside
// the last segment) as that strain's master curve gives it, within 0.5%
// (within 8% for the source's two quartic curves), from zero stress,
// rising with strain and falling with time and temperature; it ends at the largest strain
// whose parameter lies on its master curve.  Labels, notes and extras
// follow the time.
TEST(CuAlloysP72, IsochronousCreepFromTheMasterCurves) {
  const int IC = DP::ISOCHRONOUS_CREEP;
  int sets = 0;
  for (int q = 0; q < 14; ++q) {
    const int half = q < 7 ? 0 : 7;
    const double T = 773.15 + 50 * (q - half);
    const std::string cond = q < 7 ? "as-extruded" : "warm rolled plate";
    EXPECT_EQ("tested at $$" + std::to_string(500 + 50 * (q - half)) + "C$$, creep strain, " + cond,
              run.phaseLabel(GRCOP, IC, q));
    int previous = -1;
    for (int o = 0; o < 15; ++o) {
      SCOPED_TRACE(testing::Message() << "isochronous " << q << "|" << o);
      const BlockOfData* d = run.find(GRCOP, IC, q, o);
      if (!d) continue;
      ++sets;
      const double h = ISOCHRONOUS_HOURS[o];
      expectIsochronousTime(run, GRCOP, q, o, *d, T,
                            q < 7 ? str(ReferencesNASA::GRCop_42_GRCop_84_BASE_NOTE) + ", " : "warm rolled plate, ");
      const int n = d->getNumOfEqu();
      const double last = d->getTemperature(n);
      EXPECT_EQ(0.005, d->getTemperature(1));
      EXPECT_NEAR(0, run.value(GRCOP, IC, q, o, 0), 1e-9);
      const bool quartic = n == 2 && last == 0.05;
      const bool sourcesQuartic = quartic && ((q == 0 && o == 12) || (q == 7 && o == 14));
      for (double e : ISOCHRONOUS_STRAINS) {
        const double s = onMaster(half, e, T, h);
        if (e <= last + 1e-12) {
          ASSERT_FALSE(std::isnan(s)) << e;
          EXPECT_NEAR(s, run.value(GRCOP, IC, q, o, e), (sourcesQuartic ? 0.08 : quartic ? 0.04 : 5e-3) * s) << e;
        } else {
          EXPECT_TRUE(std::isnan(s)) << e;
        }
      }
      for (double e = 0.0005; e <= last + 1e-12; e += 0.0005)
        EXPECT_GT(run.value(GRCOP, IC, q, o, e), run.value(GRCOP, IC, q, o, e - 0.0005)) << e;
      if (previous >= 0) {
        EXPECT_LT(run.value(GRCOP, IC, q, o, 0.01), run.value(GRCOP, IC, q, previous, 0.01));
      }
      if (q > half && run.find(GRCOP, IC, q - 1, o)) {
        EXPECT_LT(run.value(GRCOP, IC, q, o, 0.005), run.value(GRCOP, IC, q - 1, o, 0.005));
      }
      previous = o;
    }
  }
  EXPECT_EQ(117, sets);
  EXPECT_EQ(nullptr, run.find(GRCOP, IC, 0, 1));
  EXPECT_EQ(nullptr, run.find(GRCOP, IC, 0, -1));
}
