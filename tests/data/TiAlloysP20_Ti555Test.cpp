// Ti-555, 5621-S, Ti-17 and Ti - 6 Al - 7 Nb, zDefineTiAlloysP20: the four
// records and the keys of their data sets, the version codes and test
// temperatures, Ti-555's creep data held together (the curves at the test
// temperatures follow their master curves, 0.2 % above 0.1 %, the
// isochronous curves through both), 5621-S's expansion, S-N, rupture and
// creep data, Ti-17's hot compression ordered by strain rate and
// temperature, and the rod of Ti - 6 Al - 7 Nb.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI555 = 16307, S5621 = 8992, TI17 = 2835, TI6AL7NB = 10314;
const Titanium& ti() { return classRun(20, 45, 4); }

TEST(TiAlloysP20, AppendsFourRecords) {
  EXPECT_EQ(ti().start() + 4, ti().end());
  expectIdentity(ti().record(0), TI555, "Ti-555 (Ti - 5 Al - 5 Sn - 5 Zr (wt %))", "",
                 "bal. Ti, 5 Al, 5 Sn, 5 Zr (wt %)", 0, 0);
  expectIdentity(
      ti().record(1), S5621, "5621-S (Ti - 5 Al - 6 Sn - 2 Zr (wt %))", "",
      "bal. Ti, (5-7) Sn, (4.5-5.5) Al, (1.5-2.5) Zr, (0.5-1) Mo, (0.15-0.35) Si, 0.3 Fe max, 0.05 C max, 0.15 "
      "O max, 0.03 N max, 0.0125 H, 0.4 total others (wt %)",
      0, 0);
  expectIdentity(
      ti().record(2), TI17, "Ti - 5 Al - 2 Zr - 2 Sn - 4 Mo - 4 Cr (wt %)", "Ti-17",
      "bal. Ti, (4.5-5.4) Al, (3.5-4.5) Cr, (3.5-4.5) Mo, (1.5-2.5) Sn, (1.5-2.5) Zr, 0.3 Fe max, 0.04 N max, "
      "0.0125 H max, (0.08-0.13) O (wt %)",
      0, 0);
  expectIdentity(
      ti().record(3), TI6AL7NB, "Ti - 6 Al - 7 Nb (wt %)", "ASTM F1295",
      "bal. Ti, (5.5-6.5) Al, (6.5-7.5) Nb, 0.5 Ta max, 0.25 Fe max, 0.2 O max, 0.08 C max, 0.05 N max, 0.009 "
      "H max (wt %)",
      0, 0);
  expectDesignations(ti().record(0), {});
  expectDesignations(ti().record(1), {});
  expectDesignations(ti().record(2), {{0, "R58650"}, {7, "4995"}});
  expectDesignations(ti().record(3), {{0, "R56700"}, {4, "F1295"}});
  EXPECT_EQ("beta transus near $$1163.7K$$", str(ti().record(2).getMaterialNote()));
  expectSetCounts(ti(), {41, 32, 9, 2}, {1, 0, 1, 2});
}

// Every key once: an isochronous curve's orientation is its place in the
// series 1, 3, 10, 30, 100, 300, 1000 h; 5621-S's physical sets and
// Ti-17's tensile sets sit at orientation and phase level.
TEST(TiAlloysP20, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  std::vector<RecordSlots> rows;
  rows.push_back({TI555, P::DENSITY, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int ph = 0; ph < 2; ++ph) rows.push_back({TI555, p, ph, false, first});
  rows.push_back({TI555, P::ELASTIC_MODULUS, 0, false, first});
  for (int ph = 0; ph < 4; ++ph) rows.push_back({TI555, P::CREEP_STRENGTH, ph, false, ph < 2 ? three : four});
  const std::vector<int> iso[] = {slotRun(3, 6), slotRun(3, 5), slotRun(4, 6), slotRun(1, 6), slotRun(0, 3)};
  for (int ph = 0; ph < 5; ++ph) rows.push_back({TI555, P::ISOCHRONOUS_CREEP, ph, false, iso[ph]});
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) rows.push_back({S5621, p, 0, false, first});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({S5621, P::ELASTIC_MODULUS, ph, false, three});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({S5621, p, 0, false, two});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({S5621, P::FATIGUE_S_N_CURVE, ph, false, three});
  rows.push_back({S5621, P::STRESS_RUPTURE, 0, false, four});
  rows.push_back({S5621, P::CREEP_STRENGTH, 0, false, four});
  for (int p : {P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({TI17, p, 0, true, none});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({TI17, P::COMP_TRUE_STRESS_STRAIN, ph, false, two});
  for (int p : {P::ELASTIC_MODULUS, P::DENSITY}) rows.push_back({TI6AL7NB, p, 0, true, none});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({TI6AL7NB, P::FATIGUE_S_N_CURVE, ph, false, first});
  EXPECT_EQ(88, expectSetSlots(ti(), 0, rows));
}

// Version codes ("976" for all of Ti-555) and the reference temperatures:
// 293 K for dL/L and the mean coefficient, the test temperature of every
// tested label, 0 for the master curves and the rest.
TEST(TiAlloysP20, VersionsAndTestTemperatures) {
  auto standard = [](int, int) { return std::string("948"); };
  EXPECT_EQ(30, expectTestTemperaturesOfLabels(ti(), TI555, [](int, int) { return std::string("976"); }));
  EXPECT_EQ(12, expectTestTemperaturesOfLabels(ti(), S5621, standard));
  EXPECT_EQ(6, expectTestTemperaturesOfLabels(ti(), TI17, standard));
  EXPECT_EQ(2, expectTestTemperaturesOfLabels(ti(), TI6AL7NB, standard));
}

// Ti-555's creep strengths: the curves at the test temperatures follow
// their condition's master curves (the quoted annealed 950 F curve within
// 3 %), the 0.2 % curve stands above the 0.1 % curve of its condition and
// temperature, and each isochronous curve gives, at strain 0.001 and
// 0.002, those two creep strengths at its time (condition A: phases 0 and
// 1, D: 2 and 3); the quoted 30 h curve at 950 F meets the quoted 0.1 %
// curve and the 0.2 % one within 0.2 %.
TEST(TiAlloysP20, Ti555CreepDataHoldTogether) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), TI555, CS, 0, 2, 0.03));
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), TI555, CS, 1, 2, 0.01));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI555, CS, 2, 3, 0.01));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI555, CS, 3, 3, 0.01));
  for (int low : {0, 2})
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* a = ti().find(TI555, CS, low, o);
      const BlockOfData* b = ti().find(TI555, CS, low + 1, o);
      if (!a || !b || o == (low == 0 ? 2 : 3)) continue;
      const double lo = std::fmax(a->getTemperature(0), b->getTemperature(0));
      const double hi = std::fmin(a->getTemperature(1), b->getTemperature(1));
      for (double t = lo; t <= hi; t *= 1.3)
        EXPECT_LT(valueAt(*a, CS, t), valueAt(*b, CS, t)) << low << "|" << o << " " << t;
    }
  // Isochronous phase: the condition's 0.1 % creep phase and the test
  // temperature's creep orientation.
  const int creepPhase[] = {0, 0, 2, 2, 2}, creepOrientation[] = {0, 1, 0, 1, 2};
  int curves = 0;
  DataTest::forEachDataSet(ti().byId(TI555), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != IC) return;
    ++curves;
    SCOPED_TRACE(testing::Message() << q << "|" << r);
    const double hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    EXPECT_EQ(0, valueAt(d, IC, 0));
    for (int k = 1; k <= 2; ++k) {
      const double cs = valueAt(ti().at(TI555, CS, creepPhase[q] + k - 1, creepOrientation[q]), CS, hours);
      EXPECT_NEAR(cs, valueAt(d, IC, 0.001 * k), (q == 0 && r == 3 && k == 2 ? 0.002 : 0.0005) * cs) << k;
    }
    const std::string label = ti().orientationLabel(TI555, IC, q, r);
    const std::string time = label.substr(0, label.size() - 2);
    EXPECT_EQ(r == 6 ? "1,000 h" : time + " h", label);
    const std::string tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(0.001, time.c_str()));
    EXPECT_EQ(str(d.note).size() - tail.size(), str(d.note).rfind(tail));
  });
  EXPECT_EQ(20, curves);
  EXPECT_EQ(1000, ti().at(TI555, IC, 0, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// 5621-S: the mean coefficient and the CTE are the one constant, the slope
// of the expansion line, which is zero at 293 K (all three quoted); the
// notched S-N curves carry Kt 3, the smooth ones Kt 1, and each meets
// itself at its knee; the rupture and creep curves follow their masters
// and the rupture stress stands above the 0.2 % creep strength.
TEST(TiAlloysP20, Forging5621S) {
  const BlockOfData& dll = ti().at(S5621, P::DL_L, 0, 0);
  const double slope = (valueAt(dll, P::DL_L, 600) - valueAt(dll, P::DL_L, 300)) / 300;
  for (int p : {P::MTE, P::CTE}) EXPECT_NEAR(slope, valueAt(ti().at(S5621, p, 0, 0), p, 400), 1e-12) << p;
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  const int S = P::FATIGUE_S_N_CURVE;
  for (int ph = 0; ph < 2; ++ph)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      const BlockOfData& d = ti().at(S5621, S, ph, o);
      EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(ph == 0 ? 1.0 : 3.0, ti().orientation(S5621, S, ph, o)->getKtForFatigue());
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, S, x * (1 - 1e-9)), valueAt(d, S, x * (1 + 1e-9)), 0.001 * valueAt(d, S, x)) << x;
      }
    }
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), S5621, P::STRESS_RUPTURE, 0, 3, 0.01));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), S5621, P::CREEP_STRENGTH, 0, 3, 0.01));
  for (int o = 0; o < 3; ++o)
    for (double t = 10; t <= 1000; t *= 1.5)
      EXPECT_GT(valueAt(ti().at(S5621, P::STRESS_RUPTURE, 0, o), P::STRESS_RUPTURE, t),
                valueAt(ti().at(S5621, P::CREEP_STRENGTH, 0, o), P::CREEP_STRENGTH, t))
          << o << " " << t;
}

// Ti-17's disk: each curve carries the strain rate its phase label ends
// with and the tested batch; at every strain the flow stress rises with
// the rate and is lower at 900 C than at 800 C.  Ti - 6 Al - 7 Nb: the two
// S-N curves are fully reversed and smooth, their notes apart only in the
// surface roughness.
TEST(TiAlloysP20, Ti17DiskAndTi6Al7NbRod) {
  const int Q = P::COMP_TRUE_STRESS_STRAIN;
  for (int ph = 0; ph < 3; ++ph)
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      const BlockOfData& d = ti().at(TI17, Q, ph, o);
      const std::string label = ti().phaseLabel(TI17, Q, ph);
      EXPECT_EQ(std::atof(label.c_str() + label.rfind(", ") + 2),
                d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("bal. Ti, 5.1 Al, 4 Cr, 3.9 Mo, 2 Sn, 2 Zr, 0.1 O (wt %)", str(d.getComposition()));
      for (double e : {0.0, 0.02, 0.1, 0.3, 0.5}) {
        if (ph < 2) {
          EXPECT_LT(valueAt(d, Q, e), valueAt(ti().at(TI17, Q, ph + 1, o), Q, e)) << e;
        }
        if (o == 0) {
          EXPECT_GT(valueAt(d, Q, e), valueAt(ti().at(TI17, Q, ph, 1), Q, e)) << e;
        }
      }
    }
  const int S = P::FATIGUE_S_N_CURVE;
  std::string notes[2];
  for (int ph = 0; ph < 2; ++ph) {
    EXPECT_EQ(-1, ti().at(TI6AL7NB, S, ph, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, ti().orientation(TI6AL7NB, S, ph, 0)->getKtForFatigue());
    notes[ph] = str(ti().at(TI6AL7NB, S, ph, 0).note);
  }
  for (const char* part : {"roughness: ", ", at room"}) {
    const size_t a = notes[0].find(part), b = notes[1].find(part);
    ASSERT_NE(std::string::npos, a);
    EXPECT_EQ(part[0] == 'r' ? notes[0].substr(0, a) : notes[0].substr(a),
              part[0] == 'r' ? notes[1].substr(0, b) : notes[1].substr(b));
  }
  EXPECT_EQ("", str(ti().at(TI6AL7NB, P::DENSITY, 0).getReference()));
}

}  // namespace
