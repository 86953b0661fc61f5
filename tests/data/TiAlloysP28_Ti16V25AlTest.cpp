// zDefineTiAlloysP28: Ti - 16 V - 2.5 Al: the record and the keys of its
// data sets, the version codes and test temperatures, the tested batches
// and strain rates, the stated hot strengths, the elastic constants, the
// S-N curves, and the rupture, creep, isochronous and creep-rate data held
// together.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI1625 = 16212;
const Titanium& ti() { return classRun(28, 77, 1); }

const std::string MILL_BATCH = "bal. Ti, 15.8 V, 2.79 Al, 0.025 C, 0.025 N, 0.08 O, 0.0018 H (wt %)";
const std::string AGED_BATCH = "bal. Ti, 16.5 V, 3.1 Al, 0.02 C, 0.2 Fe, 0.022 N, 0.0127 H (wt %)";

TEST(TiAlloysP28, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  expectIdentity(ti().record(0), TI1625, "Ti - 16 V - 2.5 Al (wt %)", "",
                 "bal. Ti, 16 V, 2.5 Al, (0.2-0.3) Fe, 0.02 C, 0.013 N, (0.009-0.012) H (wt %)", 0, 0);
  expectDesignations(ti().record(0), {});
  expectSetCounts(ti(), {162}, {3});
}

TEST(TiAlloysP28, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, two{0, 1}, four = slotRun(0, 3);
  std::vector<SetSlots> rows;
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS})
    rows.push_back({p, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    rows.push_back({p, 0, true, none});
    rows.push_back({p, 1, false, two});
    rows.push_back({p, 2, true, none});
    rows.push_back({p, 3, true, none});
  }
  rows.push_back({P::TRUE_STRESS_TRUE_STRAIN, 0, false, {0}});
  rows.push_back({P::FATIGUE_S_N_CURVE, 0, false, slotRun(0, 4)});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({P::STRESS_RUPTURE, ph, false, four});
  for (int ph = 0; ph < 8; ++ph) rows.push_back({P::CREEP_STRENGTH, ph, false, four});
  rows.push_back({P::ISOCHRONOUS_CREEP, 0, false, slotRun(0, 7)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 1, false, slotRun(0, 7)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 2, false, slotRun(1, 7)});
  for (int ph = 3; ph < 6; ++ph) rows.push_back({P::ISOCHRONOUS_CREEP, ph, false, slotRun(0, 20)});
  rows.push_back({P::CREEP_RATE, 0, false, slotRun(0, 2)});
  EXPECT_EQ(165, expectSetSlots(ti(), TI1625, rows));
}

// "974" for the aged and tempered sheets of the 1962 report, "976" for the
// mill-annealed sheet and bar, "994" for the 1967 compilation's aged sheet
// and the combined rupture data, but "974" for its creep master curves and
// "974 994" for the first two isochronous curves at 600 F; the test
// temperature of every tested label, converted from F or C at load.
TEST(TiAlloysP28, VersionsAndTestTemperatures) {
  auto version = [](int p, int q, int r) -> std::string {
    const bool tensile = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION;
    if (tensile) return q == 1 ? "976" : q == 0 ? "974" : "994";
    if (p == P::STRESS_RUPTURE) return q == 0 ? "974" : "994";
    if (p == P::CREEP_STRENGTH) return q < 5 || r == 3 ? "974" : "994";
    if (p == P::ISOCHRONOUS_CREEP) return q == 0 && r < 2 ? "974 994" : q < 3 ? "974" : "994";
    return p == P::CREEP_RATE ? "994" : "974";
  };
  EXPECT_EQ(128, expectTestTemperaturesOfLabelsBySet(ti(), TI1625, version));
  EXPECT_DOUBLE_EQ((70 - 32) / 1.8 + 273.15, ti().at(TI1625, P::FATIGUE_S_N_CURVE, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, ti().at(TI1625, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getRefTemperatureK());
}

// The mill-annealed sets carry their batch and strain rate, the 1967
// sheet's sets theirs; the room-temperature values are the ksi products
// computed at load; the true stress-strain curve its rate and no necking
// strain.
TEST(TiAlloysP28, TestedBatchesAndRates) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = ti().at(TI1625, p, 1, o);
      EXPECT_EQ(MILL_BATCH, str(d.getComposition()));
      EXPECT_EQ(p == P::YIELD_STRENGTH ? 3.47e-5 : 1.39e-4,
                d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      for (int ph : {2, 3}) EXPECT_EQ(AGED_BATCH, str(ti().at(TI1625, p, ph).getComposition()));
      EXPECT_EQ("", str(ti().at(TI1625, p, 0).getComposition()));
    }
  const double ksi = 6.895;
  EXPECT_NEAR(160 * ksi,
              valueAt(ti().at(TI1625, P::ULTIMATE_TENSILE_STRENGTH, 2), P::ULTIMATE_TENSILE_STRENGTH, 293.15), 1e-9);
  EXPECT_NEAR(150 * ksi, valueAt(ti().at(TI1625, P::YIELD_STRENGTH, 2), P::YIELD_STRENGTH, 293.15), 1e-9);
  EXPECT_NEAR(3.7, valueAt(ti().at(TI1625, P::PERCENT_ELONGATION, 2), P::PERCENT_ELONGATION, 293.15), 1e-12);
  const BlockOfData& ss = ti().at(TI1625, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_EQ(0.00083, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, ss.getTrueStrainAtOnsetOfNecking_eNStrainRate());
}

// The hot yield strength and elongation run through the values the rupture
// and creep-rate notes state at 700 F, 800 F and 900 F; the quoted tensile
// curve within 0.5 % of them.
TEST(TiAlloysP28, HotStrengthsOfTheNotes) {
  const double ksi = 6.895;
  struct Stated {
    double F, uts, ys, elongation;
  };
  for (const Stated& s : {Stated{700, 148, 126, 4}, Stated{800, 139, 116, 5}, Stated{900, 119, 71, 16}}) {
    const double T = (s.F - 32) / 1.8 + 273.15;
    SCOPED_TRACE(s.F);
    EXPECT_NEAR(ksi * s.ys, valueAt(ti().at(TI1625, P::YIELD_STRENGTH, 3), P::YIELD_STRENGTH, T), 0.01);
    EXPECT_NEAR(s.elongation, valueAt(ti().at(TI1625, P::PERCENT_ELONGATION, 3), P::PERCENT_ELONGATION, T), 1e-6);
    EXPECT_NEAR(ksi * s.uts, valueAt(ti().at(TI1625, P::ULTIMATE_TENSILE_STRENGTH, 3), P::ULTIMATE_TENSILE_STRENGTH, T),
                0.005 * ksi * s.uts);
  }
  const std::string note = str(ti().at(TI1625, P::STRESS_RUPTURE, 1, 1).note);
  EXPECT_NEAR(ksi * 116, ksi * noteValue(note.substr(note.find(", at $$")), "YS"), 1e-9);
}

// The shear and bulk moduli follow from the modulus and Poisson's ratio.
TEST(TiAlloysP28, ElasticConstants) {
  for (double T = 293; T <= 813; T += 26) {
    const double e = valueAt(ti().at(TI1625, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
    const double nu = valueAt(ti().at(TI1625, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T);
    EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(ti().at(TI1625, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T), 0.05) << T;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(ti().at(TI1625, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 0.1) << T;
  }
}

// S-N at R = 0, smooth, from the first cycles each test gives to 1e7; the
// curves at each higher temperature below those of the one before.
TEST(TiAlloysP28, SNCurves) {
  const double first[] = {10, 2, 2, 40, 30};
  expectSNCurvesAt(
      ti(), TI1625, 1, 5, 0, [](int) { return false; }, [&](int, int o) { return first[o]; });
  const int S = P::FATIGUE_S_N_CURVE;
  for (int o = 1; o < 5; ++o)
    for (double n = 40; n <= 1e7; n *= 3)
      EXPECT_LT(valueAt(ti().at(TI1625, S, 0, o), S, n), valueAt(ti().at(TI1625, S, 0, o - 1), S, n)) << o << " " << n;
}

// Each rupture and creep curve at a test temperature follows its master
// curve: the source's own 700 F rupture curve within the spread the master
// states, the combined curves within theirs, the supplied ones within 2 %
// (the 0.1 % curve at 700 F straight in ln-ln to 2.8 h); the combined data
// cite both sources.
TEST(TiAlloysP28, RuptureCurvesFollowTheirMasters) {
  const int P22 = P::STRESS_RUPTURE, P30 = P::CREEP_STRENGTH;
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI1625, P22, 0, 3, 0.05));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI1625, P22, 1, 3, 0.015));
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI1625, P22, 2, 3, 0.16));
  for (int ph = 0; ph < 8; ++ph) EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI1625, P30, ph, 3, 0.02)) << ph;
  const int spreads[] = {5, 11, 16};
  for (int ph = 0; ph < 3; ++ph) EXPECT_EQ(spreads[ph], ti().at(TI1625, P22, ph, 3).getLMP_info().percentSpread);
  EXPECT_EQ(str(ti().at(TI1625, P22, 0, 0).getReference()) + "|||" + str(ti().at(TI1625, P22, 1, 0).getReference()),
            str(ti().at(TI1625, P22, 2, 0).getReference()));
}

// Creep strength by plastic strain: each phase's level as its extra; the
// strengths rise with the strain within each sheet and stay below the
// rupture stress at the same temperature; the tempered sheet's stronger at
// the lower temperature.
TEST(TiAlloysP28, CreepStrengths) {
  const int P30 = P::CREEP_STRENGTH;
  const double levels[] = {0.05, 0.1, 0.2, 0.5, 1, 0.3, 0.5, 1};
  for (int ph = 0; ph < 8; ++ph)
    for (int o = 0; o < 4; ++o)
      EXPECT_EQ(levels[ph], ti().at(TI1625, P30, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectCreepStrengthRisesWithStrain(ti(), TI1625, 5, 3);
  expectCreepStrengthRisesWithStrain(ti(), TI1625, 8, 3, 5);
  for (int ph = 0; ph < 5; ++ph) EXPECT_EQ(2, expectCreepBelowRupture(ti(), TI1625, ph, 0, 3, -1)) << ph;
  for (int ph = 5; ph < 8; ++ph) EXPECT_EQ(3, expectCreepBelowRupture(ti(), TI1625, ph, 1, 3)) << ph;
  for (int ph = 0; ph < 5; ++ph)
    for (double t = 0.11; t < 300; t *= 2)
      for (int o = 1; o < 3; ++o)
        EXPECT_LT(valueAt(ti().at(TI1625, P30, ph, o), P30, t), valueAt(ti().at(TI1625, P30, ph, o - 1), P30, t));
  EXPECT_EQ(2, ti().at(TI1625, P30, 1, 1).getNumOfEqu());
}

// The isochronous curves run through the creep strengths at their time:
// the tempered sheet's by its five strains (its two first curves at 600 F,
// the source's own with a break at 0.35 %, at the strains they share), the
// aged sheet's by its three.
TEST(TiAlloysP28, IsochronousThroughCreepStrengths) {
  EXPECT_EQ(23, expectIsochronousThroughCreepStrengths(ti(), TI1625, {0.0005, 0.001, 0.002, 0.005, 0.01}, {}, 0,
                                                       {{0, 0}, {0, 1}}, 0, 2));
  EXPECT_EQ(63, expectIsochronousThroughCreepStrengths(ti(), TI1625, {0.003, 0.005, 0.01}, {}, -3, {}, 3, 5, 5));
  const int P39 = P::ISOCHRONOUS_CREEP, P30 = P::CREEP_STRENGTH;
  const double strains[] = {0.0005, 0.001, 0.002, 0.005, 0.01};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = ti().at(TI1625, P39, 0, o);
    const double hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    for (int ph = 0; ph < 5; ++ph) {
      const double cs = valueAt(ti().at(TI1625, P30, ph, 0), P30, hours);
      EXPECT_NEAR(cs, valueAt(d, P39, strains[ph]), 0.0005 * cs) << o << " " << strains[ph];
    }
  }
  EXPECT_EQ("1,000 h", ti().orientationLabel(TI1625, P39, 5, 20));
  EXPECT_EQ(0.002, ti().at(TI1625, P39, 2, 1).getTemperature(3));
  EXPECT_EQ(AGED_BATCH, str(ti().at(TI1625, P39, 4, 7).getComposition()));
}

// The minimum creep rates and their points: 2, 4 and 4 of them, rising,
// bracketed by the breakpoints and within 3 % of the curve.
TEST(TiAlloysP28, CreepRatesOverTheirPoints) {
  const int P51 = P::CREEP_RATE;
  const int counts[] = {2, 4, 4};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    FXArray<double> x, y;
    RawData::getData(ti().orientation(TI1625, P51, 0, o)->getRawData().getDataPoints(), &x, &y);
    ASSERT_EQ(counts[o], x.no());
    const BlockOfData& d = ti().at(TI1625, P51, 0, o);
    EXPECT_EQ(AGED_BATCH, str(d.getComposition()));
    for (int i = 0; i < x.no(); ++i) {
      EXPECT_LT(d.getTemperature(0), x[i]);
      EXPECT_GT(d.getTemperature(1), x[i]);
      if (i > 0) {
        EXPECT_LT(x[i - 1], x[i]);
        EXPECT_LT(y[i - 1], y[i]);
      }
      EXPECT_NEAR(y[i], valueAt(d, P51, x[i]), 0.03 * y[i]) << x[i];
    }
  }
}

}  // namespace
