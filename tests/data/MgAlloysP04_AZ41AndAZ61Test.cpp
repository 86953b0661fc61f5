// AZ41 and AZ61 (zDefineMgAlloysP04): the two records and where their sets
// sit, the temperatures converted at load, AZ61's expansion, density and
// diffusivity tied together, the tension curves against the tensile values
// their notes state, the hot compression peaks, the fatigue metadata, the
// creep of the plate at 180 C, and the F-temper creep strengths against
// their master curves and isochronous curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long AZ41 = 10260, AZ61 = 1685;
const WeightedClassRun& run() { return classRun(4, 30, 2); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP04, AppendsAZ41AndAZ61) {
  expectOnlyItsRecords(run());
  expectIdentity(run().record(0), AZ41, "AZ41", "bal. Mg, 4.3 Al, 1.2 Zn, 0.11 Mn, 0.09 Si, 0.02 Fe (wt %)");
  const Material& m = run().record(1);
  expectMaterialRecord(m, AZ61, "AZ61");
  expectDesignations(m, {{0, "M11610"}, {1, "3.5612"}, {2, "MgAl6Zn / Mg-Al6Zn1Mn"}});
  EXPECT_EQ(798.15, m.getTsol());
  EXPECT_EQ(888.15, m.getTliq());
  EXPECT_EQ(12, countSets(run().record(0)).curves);
  EXPECT_EQ(1, countSets(run().record(0)).singles);
  EXPECT_EQ(90, countSets(m).curves);
  EXPECT_EQ(3, countSets(m).singles);
}

TEST(MgAlloysP04, AZ41DensityIsABareValue) {
  const BlockOfData& d = set(AZ41, P::DENSITY, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(1.786, at(d, P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ("", str(d.note));
  EXPECT_EQ("room temperature value", str(d.getNote()));
  EXPECT_EQ("", str(d.getReference()));
  EXPECT_EQ("precipitation hardened", run().phaseLabel(AZ41, P::DENSITY, 0));
  // One phase index, two labels: the sheet's strength and its flow curves.
  EXPECT_EQ("LL(4 mm)LL sheet", run().phaseLabel(AZ41, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("LL(4 mm)LL sheet, as-received condition, 0.001/s", run().phaseLabel(AZ41, P::TRUE_STRESS_TRUE_STRAIN, 0));
}

// Celsius and Fahrenheit test temperatures are converted when the data load.
TEST(MgAlloysP04, TestTemperaturesAreConvertedAtLoad) {
  const struct {
    long uid;
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {AZ41, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 298.15}, {AZ41, P::TRUE_STRESS_TRUE_STRAIN, 0, 1, 373.15},
      {AZ41, P::TRUE_STRESS_TRUE_STRAIN, 1, 6, 298.15}, {AZ61, P::TRUE_STRESS_TRUE_STRAIN, 2, 1, 123.15},
      {AZ61, P::TRUE_STRESS_TRUE_STRAIN, 3, 1, 453.15}, {AZ61, P::COMP_TRUE_STRESS_STRAIN, 1, 5, 723.15},
      {AZ61, P::FATIGUE_E_N_CURVE, 0, 0, 293.15},       {AZ61, P::CREEP_RATE, 0, 0, 453.15},
      {AZ61, P::STRESS_RUPTURE, 0, 0, fahrenheit(95)},  {AZ61, P::STRESS_RUPTURE, 0, 1, fahrenheit(300)},
      {AZ61, P::CREEP_STRENGTH, 5, 3, fahrenheit(350)}, {AZ61, P::ISOCHRONOUS_CREEP, 2, 6, fahrenheit(250)},
      {AZ61, P::ULTIMATE_TENSILE_STRENGTH, 2, 0, 0},    {AZ61, P::CREEP_STRENGTH, 7, 4, 0},
  };
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(r.kelvin, set(r.uid, r.property, r.phase, r.orientation).getRefTemperatureK())
        << r.uid << " " << r.property << " " << r.phase << "|" << r.orientation;
  EXPECT_EQ(588.71, set(AZ61, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(3));
  EXPECT_EQ(293.16, set(AZ61, P::YIELD_STRENGTH, 2, 0).getTemperature(1));
}

// dL/L = (T - 293) MTE, CTE = d(dL/L)/dT, density = 1.80 / (1 + dL/L)^3 and
// the diffusivity k / (rho cp) of the record's own curves.
TEST(MgAlloysP04, ExpansionDensityAndDiffusivityAreTied) {
  const BlockOfData &dll = set(AZ61, P::DL_L, 0), &mte = set(AZ61, P::MTE, 0), &cte = set(AZ61, P::CTE, 0);
  const BlockOfData& rho = set(AZ61, P::DENSITY, 0);
  EXPECT_NEAR(0, at(dll, P::DL_L, 293), 1e-12);
  EXPECT_NEAR(26.0e-6, at(mte, P::MTE, 373), 0.05e-6);
  for (double T : {300.0, 373.0, 450.0, 573.0}) {
    const double e = at(dll, P::DL_L, T), h = 0.01;
    EXPECT_NEAR(e, (T - 293) * at(mte, P::MTE, T), 1e-10) << T;
    EXPECT_NEAR((at(dll, P::DL_L, T + h) - at(dll, P::DL_L, T - h)) / (2 * h), at(cte, P::CTE, T), 1e-10) << T;
    EXPECT_NEAR(1.80 / std::pow(1 + e, 3), at(rho, P::DENSITY, T), 1e-5) << T;
  }
  const BlockOfData &k = set(AZ61, P::THERMAL_CONDUCTIVITY, 0, 0), &cp = set(AZ61, P::SPECIFIC_HEAT, 0);
  const BlockOfData& alpha = set(AZ61, P::THERMAL_DIFFUSIVITY, 0);
  for (double T : {293.0, 400.0, 573.0}) {
    const double fromK =
        at(k, P::THERMAL_CONDUCTIVITY, T) / (4.184 * at(cp, P::SPECIFIC_HEAT, T) * at(rho, P::DENSITY, T));
    EXPECT_NEAR(fromK, at(alpha, P::THERMAL_DIFFUSIVITY, T), 0.01 * fromK) << T;
  }
  EXPECT_EQ("twin-roll die cast material, all tempers", str(k.getNote()));
  EXPECT_EQ("bal. Mg, 6.24 Al, 0.013 Si, 0.025 Fe, 0.009 Cu (wt %)", str(rho.getComposition()));
}

// A tension curve whose note states the tensile values starts at the yield
// strength and ends between the UTS and the UTS as true stress; the plate's
// single values repeat its room-temperature note.
TEST(MgAlloysP04, TensionCurvesMatchTheirStatedTensileValues) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN;
  const std::pair<int, int> stated[] = {{2, 0}, {2, 1}, {3, 0}, {3, 1}};
  for (const auto& s : stated) {
    expectStatedTension(set(AZ61, F, s.first, s.second), 0.01);
    EXPECT_EQ(0.001, extraValue(set(AZ61, F, s.first, s.second)));
  }
  const std::string room = str(set(AZ61, F, 3, 0).getNote());
  EXPECT_NEAR(noteValue(room, "UTS"),
              at(set(AZ61, P::ULTIMATE_TENSILE_STRENGTH, 3), P::ULTIMATE_TENSILE_STRENGTH, 293.15), 1e-9);
  EXPECT_NEAR(noteValue(room, "YS"), at(set(AZ61, P::YIELD_STRENGTH, 3), P::YIELD_STRENGTH, 293.15), 1e-9);
  EXPECT_NEAR(11, at(set(AZ61, P::PERCENT_ELONGATION, 3), P::PERCENT_ELONGATION, 293.15), 1e-9);
  // The rolled sheet's lines run through the values its flow curves' notes state, at 123 K and 293 K.
  const struct {
    int property;
    double atMinus150, at20;
  } lines[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, 333, 312}, {P::YIELD_STRENGTH, 224, 178}, {P::PERCENT_ELONGATION, 13, 18}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l.atMinus150, at(set(AZ61, l.property, 2, 0), l.property, 123), 1e-6) << l.property;
    EXPECT_NEAR(l.at20, at(set(AZ61, l.property, 2, 0), l.property, 293), 1e-6) << l.property;
  }
  EXPECT_EQ("bal. Mg, 5.96 Al, 0.86 Zn, 0.22 Mn, 0.012 Cu, 0.005 Fe, 0.008 (wt %)",
            str(set(AZ61, F, 3, 1).getComposition()));
}

// The forged rod's flow stress rises with the strain rate at every strain.
TEST(MgAlloysP04, RodFlowStressRisesWithTheStrainRate) {
  const double rates[] = {0.0001, 0.001, 0.01, 0.1, 600, 850, 1150};
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = set(AZ41, P::TRUE_STRESS_TRUE_STRAIN, 1, o);
    EXPECT_EQ(rates[o], extraValue(d)) << o;
    if (o == 0) continue;
    const BlockOfData& slower = set(AZ41, P::TRUE_STRESS_TRUE_STRAIN, 1, o - 1);
    for (double e : {0.0, 0.015, 0.03})
      EXPECT_GT(at(d, P::TRUE_STRESS_TRUE_STRAIN, e), at(slower, P::TRUE_STRESS_TRUE_STRAIN, e)) << o << " " << e;
  }
}

// Hot compression: each curve peaks at its last inner break point and ends
// at 0.6; the peak falls with temperature, rises with the rate, and the
// finer-grained strontium batch lies above the base batch.
TEST(MgAlloysP04, HotCompressionPeaks) {
  const int CF = P::COMP_TRUE_STRESS_STRAIN;
  auto peak = [&](int ph, int o) {
    const BlockOfData& d = set(AZ61, CF, ph, o);
    return at(d, CF, d.getTemperature(d.getNumOfEqu() - 1));
  };
  for (int ph = 0; ph < 2; ++ph) {
    EXPECT_EQ(nullptr, run().find(AZ61, CF, ph, 6));
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = set(AZ61, CF, ph, o);
      ASSERT_EQ(0.6, d.getTemperature(d.getNumOfEqu())) << ph << "|" << o;
      EXPECT_EQ(o < 3 ? 0.001 : 0.1, extraValue(d));
      for (int i = 0; i <= 60; ++i) EXPECT_LE(at(d, CF, i * 0.01), peak(ph, o) * 1.002) << ph << "|" << o << " " << i;
      if (o % 3) {
        EXPECT_LT(peak(ph, o), peak(ph, o - 1)) << ph << "|" << o;
      }
      if (o >= 3) {
        EXPECT_GT(peak(ph, o), peak(ph, o - 3)) << ph << "|" << o;
      }
      if (ph) {
        EXPECT_GT(peak(1, o), peak(0, o)) << o;
      }
    }
  }
  EXPECT_EQ(run().phaseLabel(AZ61, CF, 1), "solution treated, 0.33 wt% Sr addition");
}

// Every fatigue set: R = -1, no strain rate, Kt 1, the fatigue kind at the end
// of its label; the very-high-cycle curve alone is ln-ln among the S-N curves.
TEST(MgAlloysP04, FatigueCurves) {
  const struct {
    int property, phase, orientation, fit;
    const char* kind;
  } rows[] = {{P::FATIGUE_S_N_CURVE, 0, 0, 7, "maximum stress"},
              {P::FATIGUE_S_N_CURVE, 0, 1, 3, "maximum stress"},
              {P::FATIGUE_S_N_CURVE, 1, 0, 7, "maximum stress"},
              {P::FATIGUE_S_N_CURVE, 1, 1, 7, "maximum stress"},
              {P::FATIGUE_E_N_CURVE, 0, 0, 3, "total strain range"}};
  for (const auto& r : rows) {
    const BlockOfData& d = set(AZ61, r.property, r.phase, r.orientation);
    const std::string label = run().orientationLabel(AZ61, r.property, r.phase, r.orientation);
    const std::string kind = r.kind;
    EXPECT_EQ(kind, label.substr(label.size() - kind.size())) << label;
    EXPECT_EQ(kind, str(d.getNote()).substr(str(d.getNote()).size() - kind.size()));
    EXPECT_EQ(-1.0, extraValue(d));
    EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_EQ(r.fit, d.getEquationType());
  }
  // Rotating beam lies above reversed bending of the same extrusion.
  for (double n : {1e5, 1e6, 1e7})
    EXPECT_GT(at(set(AZ61, P::FATIGUE_S_N_CURVE, 1, 1), P::FATIGUE_S_N_CURVE, n),
              at(set(AZ61, P::FATIGUE_S_N_CURVE, 1, 0), P::FATIGUE_S_N_CURVE, n));
}

// The plate at 180 C: each isochronous curve carries its hours and meets
// the creep strength of every strain level its duration reaches; the
// minimum creep rate keeps its four measured points.
TEST(MgAlloysP04, PlateCreepAt180C) {
  const int ISO = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const double hours[] = {1, 3, 10, 30, 50};
  int met = 0;
  EXPECT_EQ(nullptr, run().find(AZ61, ISO, 0, 5));
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = set(AZ61, ISO, 0, o);
    EXPECT_EQ(hours[o], extraValue(d));
    EXPECT_EQ(hours[o], std::atof(run().orientationLabel(AZ61, ISO, 0, o).c_str()));
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, at(d, ISO, 0));
    for (int ph = 0; ph < 4; ++ph) {
      const BlockOfData& cs = set(AZ61, CS, ph, 0);
      const double strain = extraValue(cs) / 100;
      if (hours[o] < cs.getTemperature(0) || hours[o] > cs.getTemperature(1) ||
          strain > d.getTemperature(d.getNumOfEqu()))
        continue;
      ++met;
      EXPECT_NEAR(at(cs, CS, hours[o]), at(d, ISO, strain), 0.01 * at(cs, CS, hours[o])) << o << " " << strain;
    }
  }
  EXPECT_EQ(10, met);
  const BlockOfData& rate = set(AZ61, P::CREEP_RATE, 0, 0);
  EXPECT_EQ("994", str(rate.getAddEditHistoryVersionStr()));
  const Orientation* o = run().orientation(AZ61, P::CREEP_RATE, 0, 0);
  ASSERT_TRUE(o && o->hasRawData());
  const std::vector<FXString> raw = o->getRawData().getDataPoints();
  ASSERT_EQ(4u, raw.size());
  EXPECT_EQ("2.121938E-08 60.000000", str(raw[0]));
  EXPECT_EQ("2.432980E-07 90.000000", str(raw[3]));
}

// F-temper extrusions: where the creep-strength curves sit, each strain
// level above the one below, the test-temperature curves on their master
// curve, and the isochronous curves through the creep strengths.
TEST(MgAlloysP04, FTemperCreepStrengthAndMasterCurves) {
  const int CS = P::CREEP_STRENGTH;
  const std::vector<std::vector<int>> orientations = {{0, 1, 2, 4}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}};
  const double strains[] = {0.1, 0.2, 0.5, 1.0}, temps[] = {200, 250, 300, 350};
  for (int k = 0; k < 4; ++k) {
    int slots = 0;
    for (int o = 0; o < 6; ++o) slots += run().find(AZ61, CS, 4 + k, o) != nullptr;
    EXPECT_EQ((int)orientations[k].size(), slots) << k;
    for (int o : orientations[k]) {
      const BlockOfData& d = set(AZ61, CS, 4 + k, o);
      EXPECT_EQ(strains[k], extraValue(d)) << k << "|" << o;
      if (o == 4) continue;
      EXPECT_DOUBLE_EQ(fahrenheit(temps[o]), d.getRefTemperatureK());
      if (k > 0 && run().find(AZ61, CS, 3 + k, o)) {
        EXPECT_GT(at(d, CS, 1), at(set(AZ61, CS, 3 + k, o), CS, 1)) << k << "|" << o;
      }
      if (!run().find(AZ61, CS, 4 + k, 4)) continue;
      expectOnMasterCurve(d, set(AZ61, CS, 4 + k, 4), CS, 0.03);
    }
  }
  const BlockOfData& m01 = set(AZ61, CS, 4, 4);
  EXPECT_EQ(15.0, m01.getLMP_Constant());
  EXPECT_EQ(366, m01.getLMP_MinT());
  EXPECT_EQ(450, m01.getLMP_MaxT());
  EXPECT_EQ(6, m01.getLMP_info().percentSpread);
  EXPECT_EQ(15, set(AZ61, CS, 6, 4).getLMP_info().percentSpread);
  EXPECT_EQ(13.7, set(AZ61, CS, 7, 4).getLMP_Constant());
}

TEST(MgAlloysP04, FTemperIsochronousCurvesRunThroughTheCreepStrengths) {
  const int ISO = P::ISOCHRONOUS_CREEP;
  const int durations[] = {7, 7, 7, 3};
  for (int temp = 0; temp < 4; ++temp)
    expectIsochronousThroughCreepStrengths(run(), AZ61, 1 + temp, durations[temp], 4, temp);
  EXPECT_EQ(0.005, set(AZ61, ISO, 3, 5).getTemperature(1));
  EXPECT_NE(std::string::npos, str(set(AZ61, ISO, 3, 5).getNote()).find("EE(5^-3)EE strain"));
  EXPECT_NE(std::string::npos, str(set(AZ61, ISO, 4, 0).getNote()).find("EE(2^-3)EE strain"));
  EXPECT_EQ("1 h", run().orientationLabel(AZ61, ISO, 1, 0));
}

// Rupture at 300 F lies below rupture at 95 F and above the 1 % creep
// strength at 300 F.
TEST(MgAlloysP04, RuptureAboveCreepStrength) {
  const int R = P::STRESS_RUPTURE, CS = P::CREEP_STRENGTH;
  for (double t : {1.0, 10.0, 100.0, 500.0}) {
    EXPECT_LT(at(set(AZ61, R, 0, 1), R, t), at(set(AZ61, R, 0, 0), R, t)) << t;
    EXPECT_GT(at(set(AZ61, R, 0, 1), R, t), at(set(AZ61, CS, 7, 2), CS, t)) << t;
  }
  EXPECT_EQ("960", str(set(AZ61, R, 0, 1).getAddEditHistoryVersionStr()));
}

}  // namespace
