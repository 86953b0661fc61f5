// zDefineTiAlloysP27: Ti-13-11-3 (Ti - 13 V - 11 Cr - 3 Al) and Ti-15-3
// (Ti - 15 V - 3 Cr - 3 Al - 3 Sn): the records and the keys of their data
// sets, the version codes and test temperatures, the resistivity stored
// twice, the minimum strengths shared by direction, the elastic constants,
// the tested batches and the creep data held together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI13113 = 2848, TI153 = 2849;
const Titanium& ti() { return classRun(27, 74, 2); }

TEST(TiAlloysP27, AppendsTwoRecords) {
  EXPECT_EQ(ti().start() + 2, ti().end());
  expectIdentity(ti().record(0), TI13113, "Ti - 13 V - 11 Cr - 3 Al (wt %)", "B120VCA 13-11-3 Ti13-11-3 L-7701",
                 "bal. Ti, (12.5-14) V, (10-12) Cr, (2.5-3.5) Al, 0.35 Fe max, 0.17 O max, 0.025 H max, 0.05 C max, "
                 "0.05 N max (wt %)",
                 0, 0);
  expectDesignations(ti().record(0), {{0, "R58010"}, {7, "4917 / 4959"}});
  expectIdentity(ti().record(1), TI153, "Ti - 15 V - 3 Cr - 3 Al - 3 Sn (wt %)", "",
                 "bal. Ti, 15 V, 3 Cr, 3 Sn, 3 Al, 0.13 O max (wt %)", 0, 0);
  expectDesignations(ti().record(1), {{0, "R58153"}, {7, "4914 / 4983 / 4984 / 4986 / 4987"}, {4, "B265"}});
  expectSetCounts(ti(), {95, 27}, {0, 0});
}

TEST(TiAlloysP27, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, one{0}, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, CYS = P::COMP_YIELD_STRENGTH;
  std::vector<RecordSlots> rows;
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    rows.push_back({TI13113, p, 0, true, none});
  rows.push_back({TI13113, P::ELASTIC_MODULUS, 0, false, two});
  for (int p : {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) rows.push_back({TI13113, p, 0, false, one});
  for (int ph = 0; ph < 4; ++ph) rows.push_back({TI13113, UTS, ph, false, three});
  rows.push_back({TI13113, UTS, 4, false, two});
  rows.push_back({TI13113, UTS, 5, false, two});
  rows.push_back({TI13113, YS, 0, false, three});
  rows.push_back({TI13113, YS, 1, false, {1, 2}});
  rows.push_back({TI13113, YS, 2, false, three});
  rows.push_back({TI13113, YS, 3, false, three});
  rows.push_back({TI13113, YS, 4, false, two});
  rows.push_back({TI13113, YS, 5, false, two});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({TI13113, P::PERCENT_ELONGATION, ph, false, ph == 2 ? two : one});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({TI13113, CYS, ph, false, three});
  rows.push_back({TI13113, P::TRUE_STRESS_TRUE_STRAIN, 0, false, one});
  for (int ph = 0; ph < 4; ++ph) rows.push_back({TI13113, P::COMP_TRUE_STRESS_STRAIN, ph, false, four});
  for (int ph = 0; ph < 2; ++ph) {
    rows.push_back({TI13113, P::FATIGUE_S_N_CURVE, ph, false, three});
    rows.push_back({TI13113, P::STRESS_RUPTURE, ph, false, two});
  }
  for (int ph = 0; ph < 10; ++ph) rows.push_back({TI13113, P::CREEP_STRENGTH, ph, false, one});
  rows.push_back({TI13113, P::ISOCHRONOUS_CREEP, 0, false, one});
  rows.push_back({TI13113, P::ISOCHRONOUS_CREEP, 1, false, two});
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    rows.push_back({TI153, p, 0, true, none});
  for (int p : {UTS, YS, CYS, static_cast<int>(P::PERCENT_ELONGATION)}) rows.push_back({TI153, p, 0, false, two});
  for (int ph = 0; ph < 2; ++ph) {
    rows.push_back({TI153, P::ELASTIC_MODULUS, ph, false, three});
    rows.push_back({TI153, P::FATIGUE_S_N_CURVE, ph, false, two});
  }
  for (int p : {P::STRESS_RUPTURE, P::CREEP_STRENGTH}) rows.push_back({TI153, p, 0, false, one});
  EXPECT_EQ(122, expectSetSlots(ti(), 0, rows));
}

// Ti-13-11-3's physical sets "948 974", its low-temperature sheet and bar
// "976", all else the usual code; every label naming a test temperature
// carries it (the isochronous curves by their phase label).
TEST(TiAlloysP27, VersionsAndTestTemperatures) {
  const int tested[] = {40, 6};
  for (int i = 0; i < 2; ++i) {
    const long uid = i == 0 ? TI13113 : TI153;
    EXPECT_EQ(tested[i], expectTestTemperaturesOfLabels(ti(), uid, [uid](int p, int q) -> std::string {
                if (uid == TI153) return "948";
                const bool physical = p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY ||
                                      p == P::THERMAL_CONDUCTIVITY || p == P::SPECIFIC_HEAT ||
                                      p == P::THERMAL_DIFFUSIVITY;
                const bool lowT = ((p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH) && q == 5) ||
                                  (p == P::PERCENT_ELONGATION && q == 2);
                return physical ? "948 974" : lowT ? "976" : "948";
              }));
  }
}

// The resistivity and conductivity sets hold one curve; the conductivity's
// note is the resistivity's followed by the reciprocal remark.
TEST(TiAlloysP27, ResistivityStoredTwice) {
  const BlockOfData& rho = ti().at(TI13113, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = ti().at(TI13113, P::ELECTRICAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectSameCurve(rho, sigma);
  EXPECT_EQ(str(rho.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(sigma.note));
}

// The minimum strengths of one product share one curve for every
// direction, the aged bar's and sheet's tensile and yield strengths too;
// the shear and bulk moduli follow from the aged modulus and Poisson's
// ratio; the low-temperature and hot-compression sets carry their batches
// and strain rates.
TEST(TiAlloysP27, SharedCurvesElasticConstantsAndBatches) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, CYS = P::COMP_YIELD_STRENGTH;
  struct Group {
    int property;
    std::vector<std::pair<int, int>> sets;
  };
  const Group groups[] = {{UTS, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
                          {UTS, {{2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}},
                          {UTS, {{4, 0}, {4, 1}}},
                          {YS, {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}}},
                          {YS, {{2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}},
                          {YS, {{4, 0}, {4, 1}}},
                          {CYS, {{0, 0}, {0, 1}, {0, 2}}},
                          {CYS, {{1, 0}, {1, 1}, {1, 2}}}};
  for (const Group& g : groups)
    for (const auto& s : g.sets)
      ElementTest::expectSameSegments(ti().at(TI13113, g.property, g.sets[0].first, g.sets[0].second),
                                      ti().at(TI13113, g.property, s.first, s.second));
  for (double T = 293; T <= 811; T += 25.9) {
    const double e = valueAt(ti().at(TI13113, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, T);
    const double nu = valueAt(ti().at(TI13113, P::POISSONS_RATIO, 0, 0), P::POISSONS_RATIO, T);
    EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(ti().at(TI13113, P::SHEAR_MODULUS, 0, 0), P::SHEAR_MODULUS, T), 0.1) << T;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(ti().at(TI13113, P::BULK_MODULUS, 0, 0), P::BULK_MODULUS, T), 0.3) << T;
  }
  const std::string c1 = "bal. Ti, 13.18 V, 10.96 Cr, 3.1 Al, 0.028 C, 0.013 N, 0.06 O, 0.0069 H (wt %)";
  for (int o = 0; o < 2; ++o) {
    for (int p : {UTS, YS}) {
      EXPECT_EQ(c1, str(ti().at(TI13113, p, 5, o).getComposition()));
      EXPECT_EQ(p == YS ? 3.47e-5 : 1.39e-4,
                ti().at(TI13113, p, 5, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
    EXPECT_EQ(c1, str(ti().at(TI13113, P::PERCENT_ELONGATION, 2, o).getComposition()));
  }
  const double rates[] = {0.001, 0.01, 0.1, 1};
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = ti().at(TI13113, P::COMP_TRUE_STRESS_STRAIN, ph, o);
      EXPECT_EQ(rates[ph], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("bal. Ti, 14.1 V, 11.5 Cr, 3.5 Al, 0.35 Fe (wt %)", str(d.getComposition()));
    }
}

// Creep at 800 F: each strain level a phase with its level as extra; the
// creep strengths rise with the strain and stay below the rupture stress;
// the aged sheet's curves run through the quoted 1 h isochronous curve,
// the annealed isochronous curves through the annealed creep strengths.
// Ti-15-3's S-N curves at R 0.1, its creep strength below its rupture.
TEST(TiAlloysP27, CreepDataHoldTogether) {
  const int P30 = P::CREEP_STRENGTH, P39 = P::ISOCHRONOUS_CREEP;
  const double levels[] = {0.2, 0.5, 1, 2, 4};
  for (int ph = 0; ph < 10; ++ph)
    EXPECT_EQ(levels[ph % 5],
              ti().at(TI13113, P30, ph, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int first : {0, 5})
    for (int ph = first + 1; ph < first + 5; ++ph) {
      const BlockOfData &lower = ti().at(TI13113, P30, ph - 1, 0), &upper = ti().at(TI13113, P30, ph, 0);
      const double lo = std::fmax(lower.getTemperature(0), upper.getTemperature(0));
      const double hi = std::fmin(lower.getTemperature(lower.getNumOfEqu()), upper.getTemperature(upper.getNumOfEqu()));
      for (int k = 0; k <= 20 && hi > lo; ++k) {
        const double t = lo * std::pow(hi / lo, k / 20.0);
        EXPECT_LT(valueAt(lower, P30, t), valueAt(upper, P30, t)) << ph << " " << t;
      }
    }
  int below = 0;
  for (int ph = 0; ph < 10; ++ph) {
    const BlockOfData& c = ti().at(TI13113, P30, ph, 0);
    const BlockOfData& r = ti().at(TI13113, P::STRESS_RUPTURE, ph < 5 ? 0 : 1, 1);
    const double hi = std::fmin(c.getTemperature(c.getNumOfEqu()), r.getTemperature(1));
    for (double t = c.getTemperature(0); t <= hi; t *= 1.3)
      EXPECT_LT(valueAt(c, P30, t), valueAt(r, P::STRESS_RUPTURE, t));
    ++below;
  }
  EXPECT_EQ(10, below);
  struct Iso {
    int phase, orientation, firstCreepPhase;
    double hours;
  };
  const double strains[] = {0.002, 0.005, 0.01, 0.02, 0.04};
  for (const Iso& iso : {Iso{0, 0, 0, 1}, Iso{1, 0, 5, 1}, Iso{1, 1, 5, 10}}) {
    const BlockOfData& d = ti().at(TI13113, P39, iso.phase, iso.orientation);
    EXPECT_EQ(iso.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, valueAt(d, P39, 0));
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double e = d.getTemperature(k);
      int level = 0;
      while (std::fabs(strains[level] - e) > 1e-12) ++level;
      const double cs = valueAt(ti().at(TI13113, P30, iso.firstCreepPhase + level, 0), P30, iso.hours);
      EXPECT_NEAR(cs, valueAt(d, P39, e), 0.0005 * cs) << iso.phase << "|" << iso.orientation << " at " << e;
    }
  }
  EXPECT_EQ(10, ti().at(TI13113, P39, 1, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("10 h", ti().orientationLabel(TI13113, P39, 1, 1));
  expectSNCurvesAt(ti(), TI153, 2, 2, 0.1, [](int ph) { return ph == 1; });
  EXPECT_EQ(1, expectCreepBelowRupture(ti(), TI153, 0, 0, 1));
  EXPECT_EQ("", str(ti().at(TI153, P::THERMAL_CONDUCTIVITY, 0).note));
}

}  // namespace
