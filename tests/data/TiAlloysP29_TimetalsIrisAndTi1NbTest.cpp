// zDefineTiAlloysP29: Timetal 21S, 685 and 834, the IRIS alloy and Ti - 1 Nb:
// the records and separators and the keys of their data sets, the version
// codes and test temperatures, the built compositions, the resistivity
// stored twice, the S-N and low-cycle curves, the plate's and the IRIS
// alloy's stress-strain curves against their yield strengths, and the
// creep curves following their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI21S = 3016, TI685 = 18888, TI834 = 2850, IRIS = 10242, TI1NB = 9052;
const Titanium& ti() { return classRun(29, 78, 7); }

TEST(TiAlloysP29, AppendsFiveAlloysAndTwoSeparators) {
  EXPECT_EQ(ti().start() + 7, ti().end());
  for (int i : {3, 5}) {
    const Material& sep = ti().record(i);
    EXPECT_EQ(-1, sep.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
    EXPECT_EQ("Ti", str(sep.getElementFamily()));
    EXPECT_EQ(0, countSets(sep).all());
  }
  expectIdentity(ti().record(0), TI21S, "Timetal 21S", "", "bal. Ti, 15 Mo, 3 Al, 3 Nb, 0.2 Si (wt %)", 0, 0);
  expectDesignations(ti().record(0), {{7, "G92AP / 4897"}});
  expectIdentity(ti().record(1), TI685, "Timetal 685", "",
                 "bal. Ti, (5.7-6.3) Al, (4.5-6) Zr, (0.25-0.75) Mo, (0.015-0.35) Si, 0.05 Fe max, 0.08 C max, 0.2 O "
                 "max, 0.03 N max, 0.01 H max, 0.4 others max (wt %)",
                 0, 0);
  EXPECT_EQ("beta transus = $$1020C$$", str(ti().record(1).getMaterialNote()));
  expectIdentity(ti().record(2), TI834, "Timetal 834", "T-A6EZr4Nb IMI834",
                 "bal. Ti, (5.5-6.1) Al, (3-5) Sn, (3-5) Zr, (0.5-1) Nb, (0.25-0.75) Mo, (0.2-0.6) Si, (0.04-0.08) C, "
                 "0.05 Fe max, (0.075-0.15) O, 0.03 N max, 0.006 H max (wt %)",
                 0, 0);
  EXPECT_EQ("beta transus = $$1045C$$", str(ti().record(2).getMaterialNote()));
  // The built compositions: the IRIS alloy's from its four atomic amounts,
  // Ti - 1 Nb's from titanium as the balance.
  const std::string iris = str(ti().record(4).getComposition()), atomic = " or 49.92 Ti, 48 Al, 2 W, 0.08 B (at %)";
  EXPECT_EQ(iris.size() - atomic.size(), iris.rfind(atomic)) << iris;
  EXPECT_EQ(0u, str(ti().record(6).getComposition()).find("99 Ti, 1 Nb (wt %) or "));
  for (int i : {4, 6}) {
    EXPECT_EQ(i == 4 ? IRIS : TI1NB, ti().record(i).getUniqueID());
    EXPECT_EQ("Ti", str(ti().record(i).getElementFamily()));
    EXPECT_EQ(0, ti().record(i).getMolecularWeight());
  }
  EXPECT_EQ("IRIS alloy (Ti - 48 Al - 2 W - 0.08 B (at %))", str(ti().record(4).getFullName()));
  EXPECT_EQ("Ti - 1 Nb (wt %)", str(ti().record(6).getFullName()));
  expectSetCounts(ti(), {7, 13, 10, 0, 27, 0, 2}, {24, 10, 2, 0, 0, 0, 1});
}

TEST(TiAlloysP29, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, one{0}, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  std::vector<RecordSlots> rows;
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::COMP_YIELD_STRENGTH})
    for (int ph = 0; ph < 2; ++ph) rows.push_back({TI21S, p, ph, false, two});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({TI21S, P::ELASTIC_MODULUS, ph, false, four});
  for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
    rows.push_back({TI21S, p, 0, false, one});
  for (int p : {P::THERMAL_CONDUCTIVITY, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION,
                P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY, P::DENSITY, P::DL_L, P::CTE, P::MTE})
    rows.push_back({TI685, p, 0, false, one});
  rows.push_back({TI685, P::FATIGUE_S_N_CURVE, 0, false, slotRun(0, 4)});
  for (int ph = 1; ph < 3; ++ph) rows.push_back({TI685, P::FATIGUE_S_N_CURVE, ph, false, two});
  for (int p : {P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY}) rows.push_back({TI834, p, 0, true, none});
  for (int p :
       {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({TI834, p, 0, false, one});
  rows.push_back({TI834, P::TRUE_STRESS_TRUE_STRAIN, 0, false, three});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) rows.push_back({IRIS, p, 0, true, none});
  rows.push_back({IRIS, P::TRUE_STRESS_TRUE_STRAIN, 0, false, slotRun(0, 5)});
  rows.push_back({IRIS, P::FATIGUE_S_N_CURVE, 0, false, one});
  rows.push_back({IRIS, P::CREEP_STRENGTH, 0, false, slotRun(0, 9)});
  rows.push_back({IRIS, P::CREEP_STRENGTH, 1, false, slotRun(0, 7)});
  for (int p : {P::DENSITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    rows.push_back({TI1NB, p, 0, true, none});
  EXPECT_EQ(96, expectSetSlots(ti(), 0, rows));
}

// The usual version code but on Timetal 685 ("994") and Timetal 834's data
// sheet values ("956", its expansion and density "688 956"); every label
// naming a test temperature carries it, converted from C at load.
TEST(TiAlloysP29, VersionsAndTestTemperatures) {
  const long uids[] = {TI21S, TI685, TI834, IRIS, TI1NB};
  const int tested[] = {0, 9, 3, 23, 0};
  for (int i = 0; i < 5; ++i) {
    const long uid = uids[i];
    SCOPED_TRACE(uid);
    EXPECT_EQ(tested[i], expectTestTemperaturesOfLabelsBySet(ti(), uid, [uid](int p, int, int r) -> std::string {
                if (uid == TI685) return "994";
                if (uid != TI834) return "948";
                if (r < 0) return "956";
                return p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY ? "688 956" : "948";
              }));
  }
  EXPECT_EQ(293.15, ti().at(TI685, P::FATIGUE_S_N_CURVE, 0, 0).getRefTemperatureK());
  EXPECT_EQ(923.15, ti().at(IRIS, P::CREEP_STRENGTH, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1273.15, ti().at(IRIS, P::TRUE_STRESS_TRUE_STRAIN, 0, 5).getRefTemperatureK());
}

// Timetal 685's resistivity value and Ti - 1 Nb's curve each stored twice,
// the conductivity's note the resistivity's with the reciprocal remark.
TEST(TiAlloysP29, ResistivityStoredTwice) {
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const BlockOfData& rho = ti().at(TI685, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = ti().at(TI685, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_NEAR(1 / 1.67e-6, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3);
  EXPECT_EQ(str(rho.note) + reciprocal, str(sigma.note));
  const BlockOfData& rho1 = ti().at(TI1NB, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma1 = ti().at(TI1NB, P::ELECTRICAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectSameCurve(rho1, sigma1);
  EXPECT_EQ(str(rho1.note) + reciprocal, str(sigma1.note));
  EXPECT_EQ("", str(ti().at(TI1NB, P::DENSITY, 0).getReference()));
}

// Timetal 685's S-N curves: each at the R ratio its label names, smooth,
// meeting itself at its inner breakpoints; the hotter curves below the
// cooler ones, R = 0 above R = -1; the low-cycle curves shorter with a
// dwell.
TEST(TiAlloysP29, Timetal685FatigueCurves) {
  const int S = P::FATIGUE_S_N_CURVE;
  const double r[] = {-1, -1, -1, 0, 0};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = ti().at(TI685, S, 0, o);
    EXPECT_EQ(r[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, ti().orientation(TI685, S, 0, o)->getKtForFatigue());
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double n = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, S, n * (1 - 1e-9)), valueAt(d, S, n * (1 + 1e-9)), 0.001 * valueAt(d, S, n)) << n;
    }
  }
  struct Below {
    int lower, upper;
  };
  for (const Below& b : {Below{1, 0}, Below{2, 1}, Below{4, 3}, Below{1, 3}, Below{2, 4}})
    for (double n = 45000; n <= 1.7e7; n *= 2)
      EXPECT_LT(valueAt(ti().at(TI685, S, 0, b.lower), S, n), valueAt(ti().at(TI685, S, 0, b.upper), S, n))
          << b.lower << " " << b.upper << " " << n;
  for (int ph = 1; ph < 3; ++ph) {
    const BlockOfData &plain = ti().at(TI685, S, ph, 0), &dwell = ti().at(TI685, S, ph, 1);
    EXPECT_EQ(0.1, plain.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.1, dwell.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (double n = plain.getTemperature(0); n <= dwell.getTemperature(1); n *= 1.5)
      EXPECT_LT(valueAt(dwell, S, n), valueAt(plain, S, n)) << ph << " " << n;
  }
}

// Timetal 834's plate and the IRIS alloy: every true stress-strain curve
// starts at the yield strength at its test temperature (the plate's curve,
// the IRIS alloy's the notes state) and rises; the IRIS alloy's yield
// curve runs through the stated values, below the tensile strength.
TEST(TiAlloysP29, StressStrainCurvesStartAtTheYieldStrength) {
  const int SS = P::TRUE_STRESS_TRUE_STRAIN, YS = P::YIELD_STRENGTH;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = ti().at(TI834, SS, 0, o);
    EXPECT_EQ(0.0005, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(valueAt(ti().at(TI834, YS, 0, 0), YS, d.getRefTemperatureK()), valueAt(d, SS, 0), 5) << o;
  }
  const double yields[] = {490, 432, 420, 348, 296, 253};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = ti().at(IRIS, SS, 0, o);
    const double T = d.getRefTemperatureK();
    EXPECT_EQ(0.0001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(yields[o], valueAt(d, SS, 0), 1e-6);
    EXPECT_NEAR(yields[o], noteValue(str(d.note), "YS"), 1e-9);
    if (o > 0) {
      EXPECT_NEAR(yields[o], valueAt(ti().at(IRIS, YS, 0), YS, T), 0.5);
    }
    EXPECT_LT(valueAt(ti().at(IRIS, YS, 0), YS, T),
              valueAt(ti().at(IRIS, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, T));
  }
}

// The IRIS alloy's 1 % creep curves follow their master curves (the
// source's own 650 C curve within 1.5 %), carry their strain and the
// masters' fitted ranges in whole kelvin, the typical spread; at a time
// two neighbouring temperatures share, the hotter curve is the weaker.
TEST(TiAlloysP29, IrisCreepCurvesFollowTheirMasters) {
  const int P30 = P::CREEP_STRENGTH;
  EXPECT_EQ(9, expectFollowMasterCurve(ti(), IRIS, P30, 0, 9, 0.02));
  EXPECT_EQ(7, expectFollowMasterCurve(ti(), IRIS, P30, 1, 7, 0.001));
  const int minT[] = {923, 973}, master[] = {9, 7};
  for (int ph = 0; ph < 2; ++ph) {
    const BlockOfData& m = ti().at(IRIS, P30, ph, master[ph]);
    EXPECT_EQ(minT[ph], m.getLMP_info().minT);
    EXPECT_EQ(1124, m.getLMP_info().maxT);
    EXPECT_EQ(ConstantsForCreepFatigueData::LARSON_MILLER_TYPICALLY_ERROR_VALUE, m.getLMP_info().percentSpread);
    EXPECT_EQ(0, m.getRefTemperatureK());
    for (int o = 0; o <= master[ph]; ++o)
      EXPECT_EQ(1, ti().at(IRIS, P30, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (int ph = 0; ph < 2; ++ph)
    for (int o = 1; o < master[ph]; ++o) {
      const BlockOfData &cooler = ti().at(IRIS, P30, ph, o - 1), &hotter = ti().at(IRIS, P30, ph, o);
      const double lo = std::fmax(cooler.getTemperature(0), hotter.getTemperature(0));
      const double hi = std::fmin(cooler.getTemperature(1), hotter.getTemperature(1));
      for (int k = 0; k <= 10 && hi > lo; ++k) {
        const double t = lo * std::pow(hi / lo, k / 10.0);
        EXPECT_LT(valueAt(hotter, P30, t), valueAt(cooler, P30, t)) << ph << "|" << o << " " << t;
      }
    }
}

}  // namespace
