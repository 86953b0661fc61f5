// Ti-150A, Ti-155A, TA16, the two powder Ti - 4 Al - 3 Cu - 2 Fe alloys and
// Ti - 3.3 Al - 2.8 Mo - 1.2 V, zDefineTiAlloysP17: the six records and the
// keys of their data sets, the version codes and test temperatures,
// Ti-150A's twelve bar conditions held together across the tensile and
// creep-rate sets, its creep-rate lines and hydrogen rupture lines,
// Ti-155A's bar and resistivity pair, the tensile true stress-strain curves
// against the values of their notes, and the hot-compression curves ordered
// by strain rate and temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "model/RawData.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI150A = 3403, TI155A = 2839, TA16 = 2843, TI4AL3CU = 18959, TI4AL3CU4V = 18960, TUBE = 18976;
const Titanium& ti() { return classRun(17, 23, 6); }

const std::string BAR = ", LL(0.5 inch)LL diameter bar, ";

TEST(TiAlloysP17, AppendsSixRecords) {
  struct Row {
    long uid;
    const char* name;
    const char* composition;
    int curves, singles;
  };
  const Row rows[] = {
      {TI150A, "Ti-150A (Ti - 3 Cr - 2 Fe (wt %))", "bal. Ti, 2.8 Cr, 1.5 Fe (wt %)", 76, 0},
      {TI155A, "Ti-155A (Ti - 5 Al - 2 Fe - 2 Cr - 1 Mo (wt %))", "bal. Ti, 5 Al, 1.5 Fe, 1.4 Cr, 1.2 Mo (wt %)", 13,
       0},
      {TA16, "TA16 (Ti - 2 Al - 2.5 Zr (wt %))", "bal. Ti, (1.8-2.5) Al, (2-3) Zr (wt %)", 3, 1},
      {TI4AL3CU, "Ti - 4 Al - 3 Cu - 2 Fe (wt %)", "bal. Ti, 4 Al, 3 Cu, 2 Fe, 0.27 O, 0.002 H (wt %)", 1, 0},
      {TI4AL3CU4V, "Ti - 4 Al - 3 Cu - 2 Fe - 4 V (wt %)", "bal. Ti, 4 Al, 3 Cu, 2 Fe, 4 V, 0.44 O, 0.002 H (wt %)", 1,
       0},
      {TUBE, "Ti - 3.3 Al - 2.8 Mo - 1.2 V (wt %)", "bal. Ti, 3 Al, 3 Mo, 1 V (wt %)", 35, 0},
  };
  EXPECT_EQ(ti().start() + 6, ti().end());
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(rows[i].name);
    expectIdentity(ti().record(i), rows[i].uid, rows[i].name, "", rows[i].composition, 0, 0);
    expectDesignations(ti().record(i), {});
    EXPECT_EQ(rows[i].curves, countSets(ti().record(i)).curves);
    EXPECT_EQ(rows[i].singles, countSets(ti().record(i)).singles);
  }
}

// Every key once: a creep-rate condition holds only the test temperatures
// it was tested at (the orientation is the temperature, not a count).
TEST(TiAlloysP17, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0};
  std::vector<RecordSlots> rows;
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    rows.push_back({TI150A, p, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({TI150A, p, 0, false, slotRun(0, 11)});
  rows.push_back({TI150A, P::STRESS_RUPTURE, 0, false, {0, 1}});
  const std::vector<int> creepTemperatures[] = {{1, 2},    {1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2},
                                                {0, 1, 2}, {0, 2}, {1, 2},    {1, 2},    {0, 1, 2}, {0, 1, 2}};
  for (int c = 0; c < 12; ++c) rows.push_back({TI150A, P::CREEP_RATE, c, false, creepTemperatures[c]});
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY})
    rows.push_back({TI155A, p, 0, true, none});
  rows.push_back({TI155A, P::ELASTIC_MODULUS, 0, false, {0, 1}});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::COMP_YIELD_STRENGTH})
    rows.push_back({TI155A, p, 0, false, first});
  rows.push_back({TA16, P::DENSITY, 0, true, none});
  rows.push_back({TA16, P::TRUE_STRESS_TRUE_STRAIN, 0, false, {0, 1, 2}});
  rows.push_back({TI4AL3CU, P::TRUE_STRESS_TRUE_STRAIN, 0, false, first});
  rows.push_back({TI4AL3CU4V, P::TRUE_STRESS_TRUE_STRAIN, 0, false, first});
  for (int rate = 0; rate < 5; ++rate) rows.push_back({TUBE, P::COMP_TRUE_STRESS_STRAIN, rate, false, slotRun(0, 6)});
  EXPECT_EQ(130, expectSetSlots(ti(), 0, rows));
}

// Version codes, and the reference temperatures: 293 K for dL/L and the
// mean coefficient, the test temperature of the label for the rupture
// (20 C), creep-rate (600 to 1000 F) and stress-strain sets (77 K, 20 C,
// 25 C, 850 to 1100 C), 0 elsewhere.
TEST(TiAlloysP17, VersionsAndTestTemperatures) {
  EXPECT_EQ(33, expectVersionsAndTestTemperatures(ti(), TI150A, [](int p, int) -> std::string {
              if (p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY) return "868 956";
              return p == P::STRESS_RUPTURE || p == P::CREEP_RATE ? "994" : "948";
            }));
  EXPECT_EQ(0, expectVersionsAndTestTemperatures(ti(), TI155A, [](int, int) { return std::string("948"); }));
  int curves = 0;
  for (long uid : {TA16, TI4AL3CU, TI4AL3CU4V, TUBE})
    DataTest::forEachDataSet(ti().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      ++curves;
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << r);
      EXPECT_EQ(uid == TA16 ? "948" : "994", str(d.getAddEditHistoryVersionStr()));
      const std::string label = ti().orientationLabel(uid, p, q, r);
      const std::string marker = "tested at $$";
      ASSERT_EQ(0u, label.find(marker));
      EXPECT_NEAR(testTemperatureK(label, marker.size()), d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(0, d.getTemperature(0));
    });
  EXPECT_EQ(40, curves);
}

// Each of the twelve conditions of Ti-150A's bar is one condition in all
// its sets: the tensile sets' orientation label L is the creep rates'
// phase label after the bar; the notes start with the same text N, which
// is L with the hour of each anneal; all are the tested batch at its
// strain rate.
TEST(TiAlloysP17, Ti150AConditionsHoldTogether) {
  const std::string phase = "LL(0.5 inch)LL diameter bar, ";
  const std::string interpolated = "data is interpolated between $$75F$$ and $$600F$$";
  const std::string batch = str(ti().at(TI150A, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getComposition());
  EXPECT_EQ("bal. Ti, 2.68 Cr, 1.52 Fe, 0.124 N, 0.046 C (wt %)", batch);
  std::vector<std::string> notes;
  for (int c = 0; c < 12; ++c) {
    SCOPED_TRACE(c);
    const std::string label = ti().orientationLabel(TI150A, P::ULTIMATE_TENSILE_STRENGTH, 0, c);
    const std::string uts = str(ti().at(TI150A, P::ULTIMATE_TENSILE_STRENGTH, 0, c).note);
    const std::string n = uts.substr(0, uts.find(BAR));
    EXPECT_EQ(n + BAR + interpolated, uts);
    EXPECT_EQ(n + BAR + interpolated, str(ti().at(TI150A, P::YIELD_STRENGTH, 0, c).note));
    EXPECT_EQ(n + BAR + "in LL(1 inch)LL, " + interpolated, str(ti().at(TI150A, P::PERCENT_ELONGATION, 0, c).note));
    std::string hourless = n;
    for (size_t at; (at = hourless.find(" for 1 h")) != std::string::npos;) hourless.erase(at, 8);
    EXPECT_EQ(label, hourless);
    EXPECT_EQ(std::string::npos, label.find(" for "));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      const BlockOfData& d = ti().at(TI150A, p, 0, c);
      EXPECT_EQ(label, ti().orientationLabel(TI150A, p, 0, c));
      EXPECT_EQ(0.000833, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(batch, str(d.getComposition()));
    }
    EXPECT_EQ(phase + label, ti().phaseLabel(TI150A, P::CREEP_RATE, c));
    notes.push_back(n);
  }
  const std::string report = str(ti().at(TI150A, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference());
  int creep = 0;
  DataTest::forEachDataSet(ti().byId(TI150A), [&](int p, int c, int t, const BlockOfData& d) {
    if (p != P::CREEP_RATE) return;
    ++creep;
    EXPECT_EQ(notes[c] + BAR + str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE), str(d.note)) << c << "|" << t;
    EXPECT_EQ(batch, str(d.getComposition()));
    EXPECT_EQ(report, str(d.getReference()));
  });
  EXPECT_EQ(31, creep);
}

// The measured points of a creep test, rate and stress.
void creepPoints(int c, int t, FXArray<double>& rate, FXArray<double>& stress) {
  RawData::getData(ti().orientation(TI150A, P::CREEP_RATE, c, t)->getRawData().getDataPoints(), &rate, &stress);
}

// A condition's tensile strength at each creep test temperature (600, 800
// and 1000 F: 589, 700 and 811 K) stands above the stresses its bar crept
// at there, so no condition holds another's tensile curve.
TEST(TiAlloysP17, Ti150ATensileStrengthAboveItsCreepStresses) {
  const double testK[] = {589, 700, 811};
  DataTest::forEachDataSet(ti().byId(TI150A), [&](int p, int c, int t, const BlockOfData&) {
    if (p != P::CREEP_RATE) return;
    FXArray<double> rate, stress;
    creepPoints(c, t, rate, stress);
    const double uts =
        valueAt(ti().at(TI150A, P::ULTIMATE_TENSILE_STRENGTH, 0, c), P::ULTIMATE_TENSILE_STRENGTH, testK[t]);
    for (int k = 0; k < stress.no(); ++k) EXPECT_GT(uts, stress[k]) << c << "|" << t << " point " << k;
  });
}

// Each creep-rate line rises with the rate and passes the points of its
// test at their mean (the least-squares line through them, within 0.5 MPa
// for the source's own line), over breakpoints as small as 7.77e-11/s
// stored as given; the points keep their order, the second of 51/8/1
// below its range.
TEST(TiAlloysP17, Ti150ACreepRateLines) {
  int lines = 0;
  DataTest::forEachDataSet(ti().byId(TI150A), [&](int p, int c, int t, const BlockOfData& d) {
    if (p != P::CREEP_RATE) return;
    ++lines;
    SCOPED_TRACE(testing::Message() << c << "|" << t);
    FXArray<double> rate, stress;
    creepPoints(c, t, rate, stress);
    ASSERT_GE(rate.no(), 2);
    double lnRate = 0, meanStress = 0;
    for (int k = 0; k < rate.no(); ++k) {
      lnRate += std::log(rate[k]) / rate.no();
      meanStress += stress[k] / rate.no();
    }
    EXPECT_NEAR(meanStress, valueAt(d, p, std::exp(lnRate)), 0.5);
    EXPECT_LT(valueAt(d, p, d.getTemperature(0)), valueAt(d, p, d.getTemperature(1)));
    EXPECT_GT(rate[0], rate[rate.no() - 1]);
  });
  EXPECT_EQ(31, lines);
  EXPECT_EQ(7.77e-11, ti().at(TI150A, P::CREEP_RATE, 4, 1).getTemperature(0));
  FXArray<double> rate, stress;
  creepPoints(8, 1, rate, stress);
  ASSERT_EQ(3, rate.no());
  EXPECT_LT(rate[1], ti().at(TI150A, P::CREEP_RATE, 8, 1).getTemperature(0));
}

// Hydrogen lowers the room-temperature rupture stress: the vacuum-annealed
// batch's line lies above the 250 ppm line carried over its times; the
// two share their phase and reference and differ in the hydrogen of the
// batch.
TEST(TiAlloysP17, Ti150AHydrogenRupture) {
  const BlockOfData& charged = ti().at(TI150A, P::STRESS_RUPTURE, 0, 0);
  const BlockOfData& vacuum = ti().at(TI150A, P::STRESS_RUPTURE, 0, 1);
  for (double h = vacuum.getTemperature(0); h <= vacuum.getTemperature(1); h *= 1.2)
    EXPECT_GT(valueAt(vacuum, P::STRESS_RUPTURE, h), valueAt(charged, P::STRESS_RUPTURE, h)) << h;
  EXPECT_EQ(str(charged.getReference()), str(vacuum.getReference()));
  EXPECT_NE(std::string::npos, str(charged.getReference()).find("54-616"));
  const std::string a = str(charged.getComposition()), b = str(vacuum.getComposition());
  EXPECT_EQ(a.substr(0, a.find("0.025 H")), b.substr(0, b.find("0.001 H")));
}

// Ti-150A's mean coefficient is the source's CTE polynomial itself, so it
// is not the mean of dL/L (the integral of that CTE): the two part by
// 5.7 % at 923 K.  Both texts are quoted.
TEST(TiAlloysP17, Ti150AMeanCoefficientIsTheSourcesCte) {
  const BlockOfData& mte = ti().at(TI150A, P::MTE, 0);
  const BlockOfData& cte = ti().at(TI150A, P::CTE, 0);
  ASSERT_EQ(1, mte.getNumOfEqu());
  EXPECT_EQ(str(cte.getEquation(0)), str(mte.getEquation(0)));
  EXPECT_EQ(cte.getTemperature(1), mte.getTemperature(1));
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  const double mean = valueAt(ti().at(TI150A, P::DL_L, 0), P::DL_L, 923.16) / (923.16 - 293);
  EXPECT_NEAR(1.057, valueAt(mte, P::MTE, 923.16) / mean, 0.002);
}

// Ti-155A: the six bar sets are the tested batch at 8.33e-5/s, the modulus
// in compression above that in tension; the quoted compressive yield
// curve meets itself at 589 K; the resistivity is about 1.61e-6 ohm-m at
// 293 K and the conductivity set holds the same curve.
TEST(TiAlloysP17, Ti155ABar) {
  int bar = 0;
  DataTest::forEachDataSet(ti().byId(TI155A), [&](int p, int q, int r, const BlockOfData& d) {
    if (r < 0) return;
    ++bar;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    EXPECT_EQ(8.33e-05, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("bal. Ti, 5.16 Al, 1.39 Fe, 1.33 Cr, 1.2 Mo, 0.02 C, 0.015 N, 0.137 O, 0.005 H (wt %)",
              str(d.getComposition()));
  });
  EXPECT_EQ(6, bar);
  for (double T = 293; T <= 811; T += 74)
    EXPECT_GT(valueAt(ti().at(TI155A, P::ELASTIC_MODULUS, 0, 1), P::ELASTIC_MODULUS, T),
              valueAt(ti().at(TI155A, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, T));
  const BlockOfData& cys = ti().at(TI155A, P::COMP_YIELD_STRENGTH, 0, 0);
  ASSERT_EQ(2, cys.getNumOfEqu());
  EXPECT_NEAR(valueAt(cys, P::COMP_YIELD_STRENGTH, 589 - 1e-9), valueAt(cys, P::COMP_YIELD_STRENGTH, 589 + 1e-9), 0.05);
  EXPECT_NEAR(1.614e-6, valueAt(ti().at(TI155A, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293), 1e-9);
  FeAlloysTest::expectSameCurve(ti().at(TI155A, P::ELECTRICAL_RESISTIVITY, 0),
                                ti().at(TI155A, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// A tensile true stress-strain curve runs to the true tensile strength of
// its note, UTS exp(e), at its last strain, with the engineering stress
// s exp(-e) never above the UTS on the way (within 1 %); a supplied curve
// starts at the yield strength of its note.  TA16's density is an
// estimate without reference, its curves at one strain rate; the powder
// alloys share their article.
TEST(TiAlloysP17, TensileCurvesReachTheirNotesTensileStrength) {
  int curves = 0;
  for (long uid : {TA16, TI4AL3CU, TI4AL3CU4V})
    DataTest::forEachDataSet(ti().byId(uid), [&](int p, int, int r, const BlockOfData& d) {
      if (p != P::TRUE_STRESS_TRUE_STRAIN) return;
      ++curves;
      SCOPED_TRACE(testing::Message() << uid << "|" << r);
      const std::string note = str(d.note);
      const double uts = noteValue(note, "UTS"), end = d.getTemperature(d.getNumOfEqu());
      EXPECT_NEAR(uts * std::exp(end), valueAt(d, p, end), 0.01 * uts * std::exp(end));
      for (int k = 0; k <= 100; ++k) {
        const double e = end * k / 100;
        EXPECT_LE(valueAt(d, p, e) * std::exp(-e), 1.01 * uts) << e;
      }
      if (uid != TA16 || r != 0) {
        EXPECT_NEAR(noteValue(note, "YS"), valueAt(d, p, 0), 0.5);
      }
    });
  EXPECT_EQ(5, curves);
  const BlockOfData& rho = ti().at(TA16, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("estimated value", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(
        0.000667,
        ti().at(TA16, P::TRUE_STRESS_TRUE_STRAIN, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ti().at(TI4AL3CU, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getReference()),
            str(ti().at(TI4AL3CU4V, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getReference()));
}

// The hot-compression curves: each carries the strain rate of its phase
// label and the one note, reference and batch of the tube; at every strain
// the flow stress rises with the strain rate and falls with the
// temperature.
TEST(TiAlloysP17, HotCompressionOrderedByRateAndTemperature) {
  const int P12 = P::COMP_TRUE_STRESS_STRAIN;
  const BlockOfData& first = ti().at(TUBE, P12, 0, 0);
  for (int rate = 0; rate < 5; ++rate)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << rate << "|" << o);
      const BlockOfData& d = ti().at(TUBE, P12, rate, o);
      EXPECT_EQ(std::atof(ti().phaseLabel(TUBE, P12, rate).c_str()),
                d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(first.note), str(d.note));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
      for (double e : {0.0, 0.02, 0.05, 0.1, 0.2, 0.4, 0.6}) {
        const double s = valueAt(d, P12, e);
        EXPECT_GT(s, 0) << e;
        if (rate < 4) {
          EXPECT_LT(s, valueAt(ti().at(TUBE, P12, rate + 1, o), P12, e)) << e;
        }
        if (o < 6) {
          EXPECT_GT(s, valueAt(ti().at(TUBE, P12, rate, o + 1), P12, e)) << e;
        }
      }
    }
}

}  // namespace
