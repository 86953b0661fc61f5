// ZE20, ZE41 RZ5, ZEK100 and ZH60 (zDefineMgAlloysP20): the records and
// their sets, ZE20's computed composition and hot flow family, ZE41 RZ5's
// derived constants, creep levels on their master curves and isochronous
// curves through them, the fatigue metadata, and ZEK100's sheet and
// compression families.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

using FeAlloysTest::valueAt;

constexpr long ZE20 = 18932, ZE41 = 1699, ZEK100 = 1715, ZH60 = 1700;
const WeightedClassRun& run() { return classRun(20, 40, 6); }

TEST(MgAlloysP20, AppendsFourAlloysWithTwoSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {2, 4}) expectSeparator(run().record(i));
  // The literal composition is replaced by the one computed from the weights.
  const Material& ze20 = run().record(0);
  expectMaterialRecord(ze20, ZE20, "ZE20");
  EXPECT_EQ("97.8 Mg, 2 Zn, 0.2 Ce (wt %) or 99.21 Mg, 0.754 Zn, 0.0352 Ce (at %)", str(ze20.getComposition()));
  const Material& ze41 = run().record(1);
  EXPECT_EQ(ZE41, ze41.getUniqueID());
  EXPECT_EQ("RZ5B", str(ze41.getOtherNames()));
  expectDesignations(ze41, {{0, "M16410"}, {2, "MgZn4RE1Zr"}, {1, "3.5101"}});
  expectIdentity(run().record(3), ZEK100, "ZEK100", "bal. Mg, 1.4 Zn, 0.3 Zr, 0.34 rare earths (wt %)");
  expectIdentity(run().record(5), ZH60, "ZH60", "bal. Mg, 3.7 Zn, 0.4 Zr (wt %)");
  expectMelting(run(), {{0, 884.15, 918.15}, {1, 783.15, 913.15}});
  expectSetCounts(run(), {{0, -1, 20, 0},
                          {0, P::COMP_TRUE_STRESS_STRAIN, 20, 0},
                          {1, -1, 43, 5},
                          {1, P::CREEP_STRENGTH, 14, 0},
                          {1, P::ISOCHRONOUS_CREEP, 15, 0},
                          {3, -1, 28, 7},
                          {3, P::COMP_TRUE_STRESS_STRAIN, 21, 0},
                          {5, -1, 3, 1}});
}

// ZE20: four strain rates by five temperatures of one tested batch; the
// flow stress at the peak rises with the rate and falls with temperature.
TEST(MgAlloysP20, ZE20HotCompressionFamily) {
  const double rates[] = {0.001, 0.01, 0.1, 1};
  double peakBelow[5] = {0, 0, 0, 0, 0};
  for (int j = 0; j < 4; ++j) {
    double colder = 1e9;
    for (int i = 0; i < 5; ++i) {
      const BlockOfData& d = run().at(ZE20, P::COMP_TRUE_STRESS_STRAIN, j, i);
      EXPECT_DOUBLE_EQ(523.15 + 50 * i, d.getRefTemperatureK()) << j << "|" << i;
      EXPECT_EQ(rates[j], extraValue(d));
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ(1, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ("bal. Mg, 0.2686 Ce, 1.966 Zn, 0.3599 Mn, 0.1213 Th, 0.01086 Si, 0.02863 others (wt %)",
                str(d.getComposition()));
      double peak = 0;
      for (int s = 0; s <= 100; ++s) peak = std::fmax(peak, valueAt(d, P::COMP_TRUE_STRESS_STRAIN, s / 100.0));
      EXPECT_LT(peakBelow[i], peak) << j << "|" << i;
      EXPECT_GT(colder, peak) << j << "|" << i;
      peakBelow[i] = colder = peak;
    }
  }
  EXPECT_EQ(nullptr, run().find(ZE20, P::COMP_TRUE_STRESS_STRAIN, 0));
  EXPECT_EQ(3, run().at(ZE20, P::COMP_TRUE_STRESS_STRAIN, 3, 0).getNumOfEqu());
}

// ZE41 RZ5: the specific heat converted from J/g-K, the diffusivity k / (rho
// cp), the shear and bulk moduli from the modulus curve at room temperature
// and v, and one resistivity curve stored twice.
TEST(MgAlloysP20, ZE41DerivedConstants) {
  const double cp = valueAt(run().at(ZE41, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  EXPECT_NEAR(0.96 / 4.184, cp, 1e-8);
  const double k = valueAt(run().at(ZE41, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293);
  const double rho = valueAt(run().at(ZE41, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(k / (4.184 * cp * rho),
              valueAt(run().at(ZE41, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15), 1e-4);
  const double E = valueAt(run().at(ZE41, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, 293);
  const double v = valueAt(run().at(ZE41, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), valueAt(run().at(ZE41, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 0.01);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(run().at(ZE41, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 0.03);
  FeAlloysTest::expectTwin(run().at(ZE41, P::ELECTRICAL_RESISTIVITY, 0, 0),
                           run().at(ZE41, P::ELECTRICAL_CONDUCTIVITY, 0, 0),
                           "T5 temper, sand cast, 2 h at $$330C$$ 10 h to 16 h between $$170C$$ and $$180C$$");
  FeAlloysTest::expectTwin(run().at(ZH60, P::ELECTRICAL_RESISTIVITY, 0, 0),
                           run().at(ZH60, P::ELECTRICAL_CONDUCTIVITY, 0, 0), "T5 temper");
  // Each property ends where its source's range ends.
  const std::pair<int, double> ends[] = {{P::DL_L, 473.16},
                                         {P::MTE, 473.16},
                                         {P::THERMAL_CONDUCTIVITY, 655},
                                         {P::ULTIMATE_TENSILE_STRENGTH, 623.16},
                                         {P::PERCENT_ELONGATION, 623.16}};
  for (const auto& e : ends) {
    const BlockOfData& d = run().at(ZE41, e.first, 0);
    EXPECT_EQ(293, d.getTemperature(0)) << e.first;
    EXPECT_EQ(e.second, d.getTemperature(d.getNumOfEqu())) << e.first;
  }
  EXPECT_EQ(477.61, run().at(ZE41, P::ELASTIC_MODULUS, 0, 0).getTemperature(1));
}

// ZE41 RZ5's creep: every test curve lies on its level's master curve where
// the master reaches, each level has its own constant, the levels rise with
// the strain, and the isochronous curves meet the levels at their time and
// temperature.
TEST(MgAlloysP20, ZE41CreepLevelsAndIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const double constants[] = {7, 11, 18, 30};
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& master = run().at(ZE41, CS, ph, 2);
    EXPECT_EQ(constants[ph], master.getLMP_Constant());
    EXPECT_EQ(373, master.getLMP_MinT());
    EXPECT_EQ(424, master.getLMP_MaxT());
    EXPECT_EQ(5, master.getLMP_info().percentSpread);
    EXPECT_EQ(0, master.getRefTemperatureK());
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = run().at(ZE41, CS, ph, o);
      // The quoted 0.05 % curve at 100 C lies within 2 % of its master.
      const double tolerance = ph == 0 && o == 0 ? 0.02 : 1e-4;
      EXPECT_LT(0, LarsonMillerCheck::expectOnMaster(d, CS, master, d.getRefTemperatureK(), constants[ph],
                                                     LarsonMillerCheck::logTimes(d, 6), tolerance,
                                                     LarsonMillerCheck::RelativeTo::MASTER, 0))
          << ph << "|" << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(ZE41, CS, 4, 0));
  for (double hours : {100.0, 1000.0}) {
    double below = 0;
    for (int ph = 0; ph < 6; ++ph) {
      const double cs = valueAt(run().at(ZE41, CS, ph, 1), CS, hours);
      EXPECT_LT(below, cs) << hours << " h, level " << ph;
      below = cs;
    }
  }
  const std::vector<double> levels = {0.0005, 0.001, 0.002, 0.005};
  expectIsochronousThroughMasterCurves(run(), ZE41, 0, {2, 3, 4, 5, 6}, 7, levels, 0, 2, 0.001);
  expectIsochronousThroughMasterCurves(run(), ZE41, 1, {1, 2, 3, 4, 5}, 7, levels, 0, 2, 0.001);
  expectIsochronousThroughMasterCurves(run(), ZE41, 2, {0, 1, 2, 3, 4}, 7, levels, 0, 2, 0.001);
  EXPECT_EQ("1,000 h", run().orientationLabel(ZE41, ISO, 0, 6));
  EXPECT_EQ(3, run().at(ZE41, ISO, 2, 0).getNumOfEqu());
  EXPECT_EQ(0.001, run().at(ZE41, ISO, 2, 0).getTemperature(1));
  EXPECT_EQ(4, run().at(ZE41, ISO, 2, 1).getNumOfEqu());
  const double kelvin[] = {373.15, 398.15, 423.15};
  for (int ph = 0; ph < 3; ++ph) EXPECT_EQ(kelvin[ph], run().at(ZE41, ISO, ph, 4).getRefTemperatureK());
}

// Fatigue metadata: R = -1 everywhere and the notch's Kt, named in the
// label; the plain curve runs on into its endurance limit.
TEST(MgAlloysP20, ZE41FatigueMetadata) {
  const char* labels[] = {"tested at $$20C$$, R = -1, rotating beam, maximum stress",
                          "tested at $$20C$$, R = -1, SCF = 2, rotating beam, maximum stress",
                          "tested at $$20C$$, R = -1, SCF = 3, rotating beam, maximum stress"};
  for (int ph = 0; ph < 3; ++ph) {
    const BlockOfData& d = run().at(ZE41, P::FATIGUE_S_N_CURVE, ph, 0);
    EXPECT_EQ(-1, extraValue(d));
    EXPECT_EQ(ph + 1, d.getKtForFatigue());
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(labels[ph], run().orientationLabel(ZE41, P::FATIGUE_S_N_CURVE, ph, 0));
  }
  const BlockOfData& plain = run().at(ZE41, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(96.8429645, valueAt(plain, P::FATIGUE_S_N_CURVE, 1e7 * (1 - 1e-9)), 0.01);
  EXPECT_DOUBLE_EQ(96.8429645, valueAt(plain, P::FATIGUE_S_N_CURVE, 5e7));
}

// ZEK100: the rolled sheet's values and curves of one source, tensile values
// at 0.001/s; the annealed sheet's curves from the stated yield to the UTS as
// true stress; its fatigue metadata.
TEST(MgAlloysP20, ZEK100SheetSets) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = run().at(ZEK100, p, 0, o);
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(0.001, extraValue(d)) << p;
      EXPECT_EQ(str(d.getReference()), str(run().at(ZEK100, P::TRUE_STRESS_TRUE_STRAIN, 0, o).getReference()));
    }
  }
  EXPECT_EQ("948", str(run().at(ZEK100, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getAddEditHistoryVersionStr()));
  for (int ph = 0; ph < 2; ++ph) expectStatedTension(run().at(ZEK100, P::TRUE_STRESS_TRUE_STRAIN, ph, 1), 0.01);
  expectStatedTension(run().at(ZEK100, P::TRUE_STRESS_TRUE_STRAIN, 1, 0), 0.01);
  EXPECT_EQ(0.0001, extraValue(run().at(ZEK100, P::TRUE_STRESS_TRUE_STRAIN, 1, 0)));
  const std::string sheet = "bal. Mg, 1.3 Zn, 0.25 Zr, 0.2 Nd, 0.01 Mn (wt %)";
  const double R[] = {0.1, 0.3, 0.5};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(ZEK100, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(R[o], extraValue(d));
    EXPECT_EQ(sheet, str(d.getComposition()));
    EXPECT_EQ(293.15, d.getRefTemperatureK());
  }
  EXPECT_EQ(sheet, str(run().at(ZEK100, P::TRUE_STRESS_TRUE_STRAIN, 1, 1).getComposition()));
  EXPECT_DOUBLE_EQ(59.867, valueAt(run().at(ZEK100, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 1e7));
  EXPECT_DOUBLE_EQ(48.337, valueAt(run().at(ZEK100, P::FATIGUE_S_N_CURVE, 0, 2), P::FATIGUE_S_N_CURVE, 1e8));
  EXPECT_EQ("", str(run().at(ZEK100, P::DENSITY, 0).getReference()));
  EXPECT_EQ("", str(run().at(ZH60, P::DENSITY, 0).note));
}

// ZEK100's compression family: one grid of strain, the strain rates as
// extra values; in the rolling direction the rate moves the curve as a whole,
// and in every direction the stress rises with the rate.
TEST(MgAlloysP20, ZEK100CompressionFamily) {
  const int F = P::COMP_TRUE_STRESS_STRAIN;
  const double strains[] = {0, 0.01, 0.02, 0.05, 0.1, 0.16};
  for (int o = 0; o < 3; ++o) {
    double rate = 0.001;
    for (int j = 0; j < 7; ++j, rate *= 10) {
      const BlockOfData& d = run().at(ZEK100, F, j, o);
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(0.02, d.getTemperature(1));
      EXPECT_EQ(0.16, d.getTemperature(2));
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_NEAR(rate, extraValue(d), 1e-9 * rate);
      if (j == 0) continue;
      const BlockOfData& slower = run().at(ZEK100, F, j - 1, o);
      const BlockOfData& first = run().at(ZEK100, F, 0, o);
      for (double e : strains) {
        EXPECT_LT(valueAt(slower, F, e), valueAt(d, F, e)) << j << "|" << o << " " << e;
        if (o == 0) {
          EXPECT_NEAR(valueAt(d, F, e) - valueAt(d, F, 0), valueAt(first, F, e) - valueAt(first, F, 0), 1e-3)
              << j << " " << e;
        }
      }
    }
  }
}

}  // namespace
