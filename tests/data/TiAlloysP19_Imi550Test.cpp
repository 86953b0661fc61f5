// IMI550, Corona 5, Ti-1300, Ti-5553 and Ti-55211, zDefineTiAlloysP19: the
// five records and the keys of their data sets, the version codes and test
// temperatures, IMI550's datasheet values and its creep data held together,
// Corona 5's plate (its mended note, fatigue metadata and endurance stress),
// the tensile true stress-strain curves against the values of their notes
// and conditions, and Ti-55211's curves ordered by strain rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long IMI550 = 2845, CORONA5 = 9000, TI1300 = 18961, TI5553 = 10229, TI55211 = 10226;
const Titanium& ti() { return classRun(19, 61, 5); }

TEST(TiAlloysP19, AppendsFiveRecords) {
  struct Row {
    long uid;
    const char* name;
    const char* otherNames;
    const char* composition;
    double liquidus;
    int curves, singles;
  };
  const Row rows[] = {
      {IMI550, "Ti - 4 Al - 4 Mo - 2 Sn (wt %) (IMI550)", "Ti-550 IMI550 TA-46 TA-47 TA-48 Timetal 550",
       "bal. Ti, (3-5) Al, (3-5) Mo, (1.5-2.5) Sn, (0.3-0.7) Si, 0.2 Fe max, 0.25 O max, 0.05 N max (wt %)", 0, 42, 3},
      {CORONA5, "Ti - 4.5 Al - 5 Mo - 1.5 Cr (wt %)", "Corona 5",
       "bal. Ti, 5.1 Mo, 4.4 Al, 1.46 Cr, 0.2 Fe, 0.183 O, 0.065 C, 0.011 N, 0.0018 H (wt %)", 2023.15, 24, 0},
      {TI1300, "Ti-1300", "", "bal. Ti, 5 Al, 3.91 Mo, 3.87 Cr, 3.81 V, 2.97 Zr, 0.1 O (wt %)", 0, 7, 22},
      {TI5553, "Ti-5553 (Ti - 5 Al - 5 V - 5 Mo - 3 Cr (wt %))", "",
       "bal. Ti, 5.12 Al, 4.81 V, 4.98 Mo, 2.96 Cr, 0.11 O, 0.022 C, 0.0065 N, 0.015 H (wt %)", 0, 3, 1},
      {TI55211, "Ti-55211 (Ti - 5 Al - 5 V - 2 Mo - 1 Cr - 1 Fe (wt %))", "",
       "bal. Ti, 5.1 Al, 4.6 V, 1.9 Mo, 1.1 Cr, 0.7 Fe, 0.1188 O, 0.1 Zn, 0.07 Si, 0.03 C, 0.006 N, 0.003 H (wt %)", 0,
       14, 0},
  };
  EXPECT_EQ(ti().start() + 5, ti().end());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(rows[i].name);
    expectIdentity(ti().record(i), rows[i].uid, rows[i].name, rows[i].otherNames, rows[i].composition, 0,
                   rows[i].liquidus);
    expectDesignations(ti().record(i), {});
    EXPECT_EQ(rows[i].curves, countSets(ti().record(i)).curves);
    EXPECT_EQ(rows[i].singles, countSets(ti().record(i)).singles);
    EXPECT_EQ(i == 0 ? "beta transus near $$975C$$" : "", str(ti().record(i).getMaterialNote()));
  }
}

// Every key once: IMI550's creep strength at 0.2 % has no 500 C curve and
// its master curve at orientation 3, the isochronous curves at 500 C stop
// at 100 h.
TEST(TiAlloysP19, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  std::vector<RecordSlots> rows;
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::DL_L, P::MTE, P::CTE, P::DENSITY,
                P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({IMI550, p, 0, true, none});
  rows.push_back({IMI550, P::STRESS_RUPTURE, 0, false, four});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({IMI550, P::CREEP_STRENGTH, ph, false, slotRun(0, ph < 2 ? 4 : 3)});
  for (int ph = 0; ph < 4; ++ph) rows.push_back({IMI550, P::ISOCHRONOUS_CREEP, ph, false, ph < 3 ? four : two});
  rows.push_back({IMI550, P::FATIGUE_S_N_CURVE, 0, false, two});
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) rows.push_back({CORONA5, p, 0, false, first});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({CORONA5, P::ELASTIC_MODULUS, ph, false, three});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({CORONA5, p, 0, false, two});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({CORONA5, P::FATIGUE_S_N_CURVE, ph, false, two});
  rows.push_back({CORONA5, P::STRESS_RUPTURE, 0, false, first});
  rows.push_back({CORONA5, P::CREEP_STRENGTH, 0, false, first});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::TRUE_STRESS_TRUE_STRAIN}) {
    rows.push_back({TI1300, p, 0, false, four});
    rows.push_back({TI1300, p, 1, false, three});
  }
  rows.push_back({TI1300, P::ELASTIC_MODULUS, 0, true, none});
  rows.push_back({TI5553, P::DENSITY, 0, true, none});
  rows.push_back({TI5553, P::TRUE_STRESS_TRUE_STRAIN, 0, false, three});
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) rows.push_back({TI55211, p, 0, false, first});
  rows.push_back({TI55211, P::TRUE_STRESS_TRUE_STRAIN, 0, false, two});
  rows.push_back({TI55211, P::TRUE_STRESS_TRUE_STRAIN, 1, false, four});
  rows.push_back({TI55211, P::TRUE_STRESS_TRUE_STRAIN, 2, false, two});
  rows.push_back({TI55211, P::TRUE_STRESS_TRUE_STRAIN, 3, false, two});
  EXPECT_EQ(116, expectSetSlots(ti(), 0, rows));
}

// Version codes ("994" for all of Ti-1300) and reference temperatures:
// 293 K for dL/L and the mean coefficient, the test temperature of the
// label (Celsius, and 800 F for Corona 5) for the tested sets, 0 elsewhere.
TEST(TiAlloysP19, VersionsAndTestTemperatures) {
  auto defaultVersion = [](int, int) { return std::string("948"); };
  EXPECT_EQ(30, expectTestTemperaturesOfLabels(ti(), IMI550, defaultVersion));
  EXPECT_EQ(6, expectTestTemperaturesOfLabels(ti(), CORONA5, defaultVersion));
  EXPECT_EQ(7, expectTestTemperaturesOfLabels(ti(), TI1300, [](int, int) { return std::string("994"); }));
  EXPECT_EQ(3, expectTestTemperaturesOfLabels(ti(), TI5553, defaultVersion));
  EXPECT_EQ(10, expectTestTemperaturesOfLabels(ti(), TI55211, defaultVersion));
}

// IMI550's datasheet: the specific heat is the J/g-K value in cal/g-K, the
// conductivity carries no note; one citation serves the 33 datasheet sets.
// The rupture and creep curves follow their master curves, the creep
// strengths rise with the strain and the isochronous curves run through
// them (the 500 C notes name 0.0005 as every note does); the quoted
// 1000 h curve at 400 C is the source's own.
TEST(TiAlloysP19, Imi550DatasheetAndCreepData) {
  EXPECT_NEAR(0.64 * ConstantsForSinglePointData::JOULES_TO_CALS,
              valueAt(ti().at(IMI550, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_EQ("", str(ti().at(IMI550, P::THERMAL_CONDUCTIVITY, 0).note));
  const std::string sheet = str(ti().at(IMI550, P::THERMAL_CONDUCTIVITY, 0).getReference());
  int citing = 0;
  DataTest::forEachDataSet(ti().byId(IMI550), [&](int, int, int, const BlockOfData& d) {
    if (str(d.getReference()) == sheet) ++citing;
  });
  EXPECT_EQ(33, citing);
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), IMI550, P::STRESS_RUPTURE, 0, 3, 0.01));
  EXPECT_EQ(4, expectFollowMasterCurve(ti(), IMI550, P::CREEP_STRENGTH, 0, 4, 0.01));
  EXPECT_EQ(4, expectFollowMasterCurve(ti(), IMI550, P::CREEP_STRENGTH, 1, 4, 0.01));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), IMI550, P::CREEP_STRENGTH, 2, 3, 0.01));
  expectCreepStrengthRisesWithStrain(ti(), IMI550, 3, 4);
  EXPECT_EQ(14, expectIsochronousThroughCreepStrengths(ti(), IMI550, {0.0005, 0.001, 0.002},
                                                       {{{3, 0}, 0.0005}, {{3, 1}, 0.0005}}, 0, {{1, 3}}));
  EXPECT_EQ("1,000 h", ti().orientationLabel(IMI550, P::ISOCHRONOUS_CREEP, 0, 3));
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(0.0,
              ti().at(IMI550, P::FATIGUE_S_N_CURVE, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Corona 5's plate: the longitudinal yield note is that of the tensile
// strength after the source's stray leading hyphen; the smooth S-N
// curves carry R 0.1 and Kt 1, the notched ones Kt 3, and the 20 C smooth
// curve ends level at its endurance stress; every curve meets itself at
// its breakpoints; the rupture stress stands above the 0.2 % creep
// strength.
TEST(TiAlloysP19, Corona5Plate) {
  EXPECT_EQ("-" + str(ti().at(CORONA5, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note),
            str(ti().at(CORONA5, P::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ(0u, str(ti().at(CORONA5, P::YIELD_STRENGTH, 0, 0).note).find("-beta annealed & aged LL(2 inch)LL plate"));
  EXPECT_EQ(0u, str(ti().at(CORONA5, P::YIELD_STRENGTH, 0, 1).note).find("beta annealed & aged LL(2 inch)LL plate"));
  const int S = P::FATIGUE_S_N_CURVE;
  for (int ph = 0; ph < 2; ++ph)
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      const BlockOfData& d = ti().at(CORONA5, S, ph, o);
      EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(ph == 0 ? 1.0 : 3.0, ti().orientation(CORONA5, S, ph, o)->getKtForFatigue());
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, S, x * (1 - 1e-9)), valueAt(d, S, x * (1 + 1e-9)), 0.001 * valueAt(d, S, x)) << x;
      }
    }
  const BlockOfData& smooth = ti().at(CORONA5, S, 0, 0);
  EXPECT_DOUBLE_EQ(valueAt(smooth, S, 3e6), valueAt(smooth, S, 1e7));
  EXPECT_NEAR(valueAt(smooth, S, 2.89e6 * (1 - 1e-9)), valueAt(smooth, S, 1e7), 0.01);
  for (double t = 10; t <= 1000; t *= 1.5)
    EXPECT_GT(valueAt(ti().at(CORONA5, P::STRESS_RUPTURE, 0, 0), P::STRESS_RUPTURE, t),
              valueAt(ti().at(CORONA5, P::CREEP_STRENGTH, 0, 0), P::CREEP_STRENGTH, t))
        << t;
}

// Ti-1300's conditions: each curve's note is its condition's note followed
// by the condition's single values; each curve runs to the true tensile
// strength UTS (1 + uniform elongation) at its last strain (within 1 %),
// a supplied one from the yield strength at zero strain.
TEST(TiAlloysP19, Ti1300CurvesAgreeWithTheirConditions) {
  int curves = 0;
  DataTest::forEachDataSet(ti().byId(TI1300), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != P::TRUE_STRESS_TRUE_STRAIN) return;
    ++curves;
    SCOPED_TRACE(testing::Message() << q << "|" << r);
    const std::string condition = str(ti().at(TI1300, P::ULTIMATE_TENSILE_STRENGTH, q, r).note);
    const std::string note = str(d.note);
    EXPECT_EQ(0u, note.find(condition + ", at room temperature: UTS"));
    const double uts = noteValue(note, "UTS"), ys = noteValue(note, "YS");
    EXPECT_NEAR(valueAt(ti().at(TI1300, P::ULTIMATE_TENSILE_STRENGTH, q, r), P::ULTIMATE_TENSILE_STRENGTH, 293.15), uts,
                1e-9);
    EXPECT_NEAR(valueAt(ti().at(TI1300, P::YIELD_STRENGTH, q, r), P::YIELD_STRENGTH, 293.15), ys, 1e-9);
    const size_t at = note.find("elongation, ");
    ASSERT_NE(std::string::npos, at);
    const double uniform = std::atof(note.c_str() + at + 12);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(uts * (1 + uniform / 100), valueAt(d, p, end), 0.01 * uts);
    if (q != 1 || r != 0) {
      EXPECT_NEAR(ys, valueAt(d, p, 0), 0.5);
    }
  });
  EXPECT_EQ(7, curves);
}

// Ti-5553: the supplied curves run from the yield strength to UTS exp(e)
// at their last strain (within 0.5 %); the density is an estimate without reference.
// Ti-55211: at room temperature the flow stress rises with the strain
// rate, at 900 C too, and every hot curve stays far below the room
// temperature ones.
TEST(TiAlloysP19, Ti5553AndTi55211Curves) {
  const int SS = P::TRUE_STRESS_TRUE_STRAIN;
  for (int o = 1; o < 3; ++o) {
    const BlockOfData& d = ti().at(TI5553, SS, 0, o);
    const std::string note = str(d.note);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(noteValue(note, "UTS") * std::exp(end), valueAt(d, SS, end), 0.005 * valueAt(d, SS, end));
    EXPECT_NEAR(noteValue(note, "YS"), valueAt(d, SS, 0), 0.5);
  }
  EXPECT_EQ("", str(ti().at(TI5553, P::DENSITY, 0).getReference()));
  EXPECT_EQ("estimated value", str(ti().at(TI5553, P::DENSITY, 0).note));
  for (double e : {0.0, 0.02, 0.06}) {
    EXPECT_LT(valueAt(ti().at(TI55211, SS, 0, 0), SS, e), valueAt(ti().at(TI55211, SS, 1, 0), SS, e)) << e;
    EXPECT_LT(valueAt(ti().at(TI55211, SS, 1, 0), SS, e), valueAt(ti().at(TI55211, SS, 2, 0), SS, e)) << e;
  }
  for (double e : {0.0, 0.1, 0.3, 0.5}) {
    EXPECT_LT(valueAt(ti().at(TI55211, SS, 0, 1), SS, e), valueAt(ti().at(TI55211, SS, 1, 2), SS, e)) << e;
    EXPECT_LT(valueAt(ti().at(TI55211, SS, 1, 2), SS, e), valueAt(ti().at(TI55211, SS, 2, 1), SS, e)) << e;
  }
  DataTest::forEachDataSet(ti().byId(TI55211), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != SS || d.getRefTemperatureK() < 1000) return;
    for (int k = 0; k <= 50; ++k) {
      const double e = d.getTemperature(d.getNumOfEqu()) * k / 50;
      EXPECT_LT(valueAt(d, SS, e), 0.1 * valueAt(ti().at(TI55211, SS, 0, 0), SS, 0)) << q << "|" << r << " at " << e;
    }
  });
}

}  // namespace
