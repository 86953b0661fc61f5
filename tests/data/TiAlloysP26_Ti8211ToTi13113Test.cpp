// zDefineTiAlloysP26: Ti - 8 Al - 2 Nb - 1 Mo - 1 V, Ti - 8 Mo - 8 V - 2 Fe -
// 3 Al and Ti - 13 Cr - 11 V - 3 Al: the records and the keys of their data
// sets, the version codes and test temperatures, Ti-8-2-1-1's tested heat
// with its creep data held together, Ti-8-8-2-3's shared S-N curves with
// their mended note, and the creep curves following their master curves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI8211 = 18990, TI8823 = 8995, TI13113 = 9759;
const Titanium& ti() { return classRun(26, 71, 3); }

TEST(TiAlloysP26, AppendsThreeRecords) {
  EXPECT_EQ(ti().start() + 3, ti().end());
  expectIdentity(ti().record(0), TI8211, "Ti - 8 Al - 2 Nb - 1 Mo - 1 V (wt %)", "",
                 "bal. Ti, 8 Al, 2 Nb, 1 Mo, 1 V (wt %)", 0, 0);
  expectIdentity(ti().record(1), TI8823, "Ti - 8 Mo - 8 V - 2 Fe - 3 Al (wt %)", "",
                 "bal. Ti, 8 Mo, 8.2 V, 2 Fe, 3 Al, 0.14 O, 0.011 N (wt %)", 0, 0);
  expectIdentity(ti().record(2), TI13113, "Ti - 13 Cr - 11 V - 3 Al (wt %)", "beta",
                 "bal. Ti, 13 Cr, 11 V, 3 Al (wt %)", 0, 0);
  for (int i = 0; i < 3; ++i) expectDesignations(ti().record(i), {});
  expectSetCounts(ti(), {66, 30, 4}, {4, 0, 0});
}

TEST(TiAlloysP26, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, one{0}, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  std::vector<RecordSlots> rows;
  rows.push_back({TI8211, P::DENSITY, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int ph = 0; ph < 2; ++ph) rows.push_back({TI8211, p, ph, true, none});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({TI8211, P::CREEP_STRENGTH, ph, false, three});
  rows.push_back({TI8211, P::CREEP_STRENGTH, 3, false, four});
  rows.push_back({TI8211, P::ISOCHRONOUS_CREEP, 0, false, slotRun(1, 17)});
  rows.push_back({TI8211, P::ISOCHRONOUS_CREEP, 1, false, slotRun(0, 15)});
  rows.push_back({TI8211, P::ISOCHRONOUS_CREEP, 2, false, slotRun(1, 15)});
  rows.push_back({TI8211, P::CREEP_RATE, 0, false, two});
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) rows.push_back({TI8823, p, 0, false, one});
  for (int ph = 0; ph < 2; ++ph) {
    rows.push_back({TI8823, P::ELASTIC_MODULUS, ph, false, three});
    rows.push_back({TI8823, P::FATIGUE_S_N_CURVE, ph, false, three});
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({TI8823, p, 0, false, two});
  for (int p : {P::STRESS_RUPTURE, P::CREEP_STRENGTH}) rows.push_back({TI8823, p, 0, false, three});
  rows.push_back({TI13113, P::CREEP_STRENGTH, 0, false, four});
  EXPECT_EQ(104, expectSetSlots(ti(), 0, rows));
}

TEST(TiAlloysP26, VersionsAndTestTemperatures) {
  const long uids[] = {TI8211, TI8823, TI13113};
  const char* versions[] = {"994", "948", "948"};
  const int tested[] = {62, 12, 3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(uids[i]);
    const std::string v = versions[i];
    EXPECT_EQ(tested[i], expectTestTemperaturesOfLabels(ti(), uids[i], [&](int, int) { return v; }));
  }
}

// Ti-8-2-1-1: every set but the estimated density on the tested heat; the
// room-temperature strengths in ksi; the hot tensile curves through the
// strengths the creep-rate notes state; the creep strengths rising with the
// strain, the 1 % curves following the quoted master curve, the
// isochronous curves through the creep strengths but the source's own 60 h
// curve at 800 F; the creep-rate curves over their points.
TEST(TiAlloysP26, Ti8211CreepData) {
  const std::string heat = "bal. Ti, 7.8 Al, 1.89 Nb, 1.1 Mo, 0.89 V, 0.05 Fe, 0.022 C, 0.009 N, 0.013 H (wt %)";
  int tested = 0;
  DataTest::forEachDataSet(ti().byId(TI8211), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == P::DENSITY ? "" : heat, str(d.getComposition())) << p;
    tested += p == P::DENSITY ? 0 : 1;
  });
  EXPECT_EQ(69, tested);
  EXPECT_NEAR(979.09, valueAt(ti().at(TI8211, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15),
              1e-9);
  EXPECT_NEAR(972.195, valueAt(ti().at(TI8211, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, 293.15), 1e-9);
  expectHotStrengthsOfCreepRateNotes(ti(), TI8211, 1, 2);
  expectCreepStrengthRisesWithStrain(ti(), TI8211, 4, 3);
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI8211, P::CREEP_STRENGTH, 3, 3, 0.01));
  const double strains[] = {0.1, 0.3, 0.5, 1};
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(strains[ph],
                ti().at(TI8211, P::CREEP_STRENGTH, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(48, expectIsochronousThroughCreepStrengths(ti(), TI8211, {0.001, 0.003, 0.005, 0.01}, {}, 0, {{0, 5}}));
  EXPECT_EQ(900,
            ti().at(TI8211, P::ISOCHRONOUS_CREEP, 0, 14).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("900 h", ti().orientationLabel(TI8211, P::ISOCHRONOUS_CREEP, 0, 14));
  // The first segment of each isochronous curve is one linear term.
  DataTest::forEachDataSet(ti().byId(TI8211), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != P::ISOCHRONOUS_CREEP) return;
    const std::string first = str(d.getEquation(0));
    EXPECT_TRUE(first.back() == 'x' && first.find(' ') == std::string::npos) << q << "|" << r << ": " << first;
  });
  FXArray<double> x, y;
  RawData::getData(ti().orientation(TI8211, P::CREEP_RATE, 0, 0)->getRawData().getDataPoints(), &x, &y);
  EXPECT_EQ(4, x.no());
  RawData::getData(ti().orientation(TI8211, P::CREEP_RATE, 0, 1)->getRawData().getDataPoints(), &x, &y);
  ASSERT_EQ(7, x.no());
  const BlockOfData& at1100 = ti().at(TI8211, P::CREEP_RATE, 0, 1);
  for (int i = 0; i < x.no(); ++i) {
    EXPECT_LE(at1100.getTemperature(0), x[i]);
    EXPECT_GE(at1100.getTemperature(1), x[i]);
  }
}

// Ti-8-8-2-3: R = 0.1 throughout, the notched curves Kt 3; the 20 C and
// 400 F sets of each kind share one curve, and their note names those two
// temperatures (the source's note names 600 F, whose sets carry data of
// their own); the creep strength below the rupture stress.
TEST(TiAlloysP26, Ti8823SharedSNCurvesAndCreep) {
  expectSNCurvesAt(ti(), TI8823, 2, 3, 0.1, [](int ph) { return ph == 1; });
  const int S = P::FATIGUE_S_N_CURVE;
  for (int ph = 0; ph < 2; ++ph) {
    ElementTest::expectSameSegments(ti().at(TI8823, S, ph, 0), ti().at(TI8823, S, ph, 1));
    for (int o = 0; o < 2; ++o)
      EXPECT_EQ(0u, str(ti().at(TI8823, S, ph, o).note).find("same data given for $$20C$$ and $$400F$$, ")) << ph;
    EXPECT_EQ(std::string::npos, str(ti().at(TI8823, S, ph, 2).note).find("same data"));
    EXPECT_NE(str(ti().at(TI8823, S, ph, 0).getEquation(0)), str(ti().at(TI8823, S, ph, 2).getEquation(0)));
  }
  EXPECT_EQ(3, expectCreepBelowRupture(ti(), TI8823, 0, 0, 3));
  EXPECT_EQ(280, ti().at(TI8823, P::CREEP_STRENGTH, 0, 0).getTemperature(1));
}

// Ti-13-11-3: the curves at a test temperature follow the master curve,
// whose range is the parameter at 1800 F for 0.025 h and at 2300 F for
// about 1.6 h; every set at 0.2 % strain.
TEST(TiAlloysP26, Ti13113CreepStrength) {
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI13113, P::CREEP_STRENGTH, 0, 3, 0.005));
  EXPECT_EQ(1255, ti().at(TI13113, P::CREEP_STRENGTH, 0, 3).getLMP_info().minT);
  EXPECT_EQ(1534, ti().at(TI13113, P::CREEP_STRENGTH, 0, 3).getLMP_info().maxT);
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ(0.2,
              ti().at(TI13113, P::CREEP_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
