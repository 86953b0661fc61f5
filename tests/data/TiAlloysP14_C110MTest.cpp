// C-110M (Ti - 8 Mn), zDefineTiAlloysP14: the record and the keys of its
// 150 data sets, the version codes, strain rates and test temperatures of
// its groups, the interstitial batches, the resistivity pair, and the creep
// data held together: the creep strengths rise with the strain and stay
// below the rupture stress, the isochronous curves run through them, and
// the creep-rate lines are the least-squares lines of their measured
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "model/RawData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 2840;
const Titanium& ti() { return classRun(14, 23, 1); }

TEST(TiAlloysP14_C110M, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  const Material& m = ti().record(0);
  expectIdentity(m, UID, "C-110M (Ti - 8 Mn (wt %))", "9046 Ti8Mn RC-130-A",
                 "bal. Ti, (7-9) Mn, 0.2 C max, 0.8 others max (wt %)", 0, 1838.15);
  expectDesignations(m, {{0, "R56080"}, {6, "8Mn"}, {7, "4908A"}});
  EXPECT_EQ(144, countSets(m).curves);
  EXPECT_EQ(6, countSets(m).singles);
}

// Every key once: the missing ones (30/6/0, the 600 F and 700 F
// isochronous curves past 100 h, the first transverse and 800 F times, the
// interstitial batch 5/8/3) are absent beside present neighbours.
TEST(TiAlloysP14_C110M, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three{0, 1, 2}, four{0, 1, 2, 3};
  std::vector<SetSlots> rows;
  for (int p : {P::DL_L, P::MTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    rows.push_back({p, 0, true, none});
  rows.push_back({P::NORMAL_TOTAL_EMISSIVITY, 0, false, two});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int ph = 0; ph < 8; ++ph) rows.push_back({p, ph, false, two});
  rows.push_back({P::COMP_YIELD_STRENGTH, 0, false, first});
  rows.push_back({P::ULTIMATE_TENSILE_STRENGTH, 8, false, {0, 1, 2, 4}});
  rows.push_back({P::ULTIMATE_TENSILE_STRENGTH, 9, false, slotRun(0, 5)});
  rows.push_back({P::ELASTIC_MODULUS, 0, false, three});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({P::STRESS_RUPTURE, ph, false, first});
  for (int ph = 0; ph < 6; ++ph) rows.push_back({P::CREEP_STRENGTH, ph, false, four});
  rows.push_back({P::CREEP_STRENGTH, 6, false, {1, 2, 3}});
  rows.push_back({P::ISOCHRONOUS_CREEP, 0, false, slotRun(0, 10)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 1, false, slotRun(0, 10)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 2, false, slotRun(1, 10)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 3, false, slotRun(1, 12)});
  rows.push_back({P::CREEP_RATE, 0, false, four});
  EXPECT_EQ(150, expectSetSlots(ti(), UID, rows));
}

// The version code of each group, and the reference temperature: 293 K for
// the expansion sets, the test temperature of its label (converted from
// Fahrenheit) for the creep data, 0 for every other set.
TEST(TiAlloysP14_C110M, VersionsAndTestTemperatures) {
  EXPECT_EQ(78, expectVersionsAndTestTemperatures(ti(), UID, [](int p, int q) -> std::string {
              if (p == P::NORMAL_TOTAL_EMISSIVITY) return "976";
              if ((p == P::ULTIMATE_TENSILE_STRENGTH && q >= 8) || p == P::CREEP_RATE) return "994";
              if (p == P::ISOCHRONOUS_CREEP) return "948 982";
              return "948";
            }));
  EXPECT_NEAR(727.5944444, ti().at(UID, P::CREEP_RATE, 0, 3).getRefTemperatureK(), 1e-6);
}

// The sheet's tensile sets share the range to 644.3 K and the strain rate
// 8.33e-5/s; the interstitial sets carry the rate of their phase (single
// values as their second number) and the batch their label names.
TEST(TiAlloysP14_C110M, SheetAndInterstitialBatches) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int ph = 0; ph < 8; ++ph)
      for (int o = 0; o < 2; ++o) {
        const BlockOfData& d = ti().at(UID, p, ph, o);
        EXPECT_EQ(8.33e-05, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p << "|" << ph;
        EXPECT_EQ(293, d.getTemperature(0));
        EXPECT_EQ(644.3, d.getTemperature(1));
      }
  EXPECT_EQ(10, expectInterstitialBatches(ti(), UID, P::ULTIMATE_TENSILE_STRENGTH, {{8, 0.02}, {9, 2.0}},
                                          "bal. Ti, 8.3 Mn, "));
  int singles = 0;
  for (int ph : {8, 9})
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* d = ti().find(UID, P::ULTIMATE_TENSILE_STRENGTH, ph, o);
      if (!d) continue;
      singles += d->isSinglePointData() ? 1 : 0;
      const std::string note = str(d->note), label = ti().orientationLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, ph, o);
      EXPECT_EQ(o == 0, label.rfind("annealed, ", 0) == 0);
      EXPECT_EQ(o == 0, note.size() > 10 && note.substr(note.size() - 10) == ", annealed") << ph << "|" << o;
    }
  EXPECT_EQ(6, singles);
  // The quoted line of the 0.125 N batch and the stated values.
  EXPECT_NEAR(1278.94, valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 8, 1), P::ULTIMATE_TENSILE_STRENGTH, 297),
              0.01);
  EXPECT_DOUBLE_EQ(1003,
                   valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 8, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
}

// One resistivity equation stored twice; the conductivity reads as its
// reciprocal.
TEST(TiAlloysP14_C110M, ResistivityAndConductivityPair) {
  const BlockOfData& res = ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& con = ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(res, con));
  EXPECT_EQ(str(res.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(con.note));
  EXPECT_NEAR(8.706e-7, valueAt(res, P::ELECTRICAL_RESISTIVITY, 273), 0.001e-7);
  EXPECT_NEAR(1.0 / valueAt(res, P::ELECTRICAL_RESISTIVITY, 273), valueAt(con, P::ELECTRICAL_CONDUCTIVITY, 273), 1.0);
}

// Creep strength: the strain of the phase label is the set's extra value,
// and the stress rises with the strain.  The isochronous curves run
// through the creep strengths of their condition (the creep-strength
// orientation of the same index) at their time and strains.
TEST(TiAlloysP14_C110M, IsochronousCurvesRunThroughTheCreepStrengths) {
  const std::vector<double> strains = {0.001, 0.002, 0.003, 0.005, 0.01, 0.02, 0.05};
  for (int ph = 0; ph < 7; ++ph) {
    const double pct = std::atof(ti().phaseLabel(UID, P::CREEP_STRENGTH, ph).c_str());
    EXPECT_DOUBLE_EQ(100 * strains[ph], pct);
    for (int o = 0; o < 4; ++o) {
      if (const BlockOfData* d = ti().find(UID, P::CREEP_STRENGTH, ph, o)) {
        EXPECT_EQ(pct, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << ph << "|" << o;
      }
    }
  }
  expectCreepStrengthRisesWithStrain(ti(), UID, 7, 4);
  EXPECT_EQ(44, expectIsochronousThroughCreepStrengths(ti(), UID, strains));
}

// No creep strength of a condition above the rupture stress of that
// condition where both are given.
TEST(TiAlloysP14_C110M, CreepStrengthStaysBelowRupture) {
  const int condition[] = {1, 2, 3};  // the rupture phase's creep-strength orientation
  for (int rp = 0; rp < 3; ++rp) {
    const BlockOfData& rupture = ti().at(UID, P::STRESS_RUPTURE, rp, 0);
    EXPECT_EQ(rupture.getRefTemperatureK(), ti().at(UID, P::CREEP_STRENGTH, 6, condition[rp]).getRefTemperatureK());
    for (int ph = 0; ph < 7; ++ph) {
      const BlockOfData& c = ti().at(UID, P::CREEP_STRENGTH, ph, condition[rp]);
      const double lo = std::fmax(c.getTemperature(0), rupture.getTemperature(0));
      const double hi = std::fmin(c.getTemperature(1), rupture.getTemperature(rupture.getNumOfEqu()));
      for (int k = 0; k <= 50 && hi > lo; ++k) {
        const double t = lo * std::pow(hi / lo, k / 50.0);
        EXPECT_LT(valueAt(c, P::CREEP_STRENGTH, t), valueAt(rupture, P::STRESS_RUPTURE, t))
            << rp << "|" << ph << " " << t;
      }
    }
  }
}

// The measured creep-rate points are kept in the order given (not sorted),
// the breakpoints bracket them, and a least-squares line of stress over
// ln(rate) through them gives the stored line within 0.5 %.
TEST(TiAlloysP14_C110M, CreepRateLinesFitTheirPoints) {
  const int points[] = {4, 9, 6, 3};
  for (int o = 0; o < 4; ++o) expectCreepRateLineFitsItsPoints(ti(), UID, o, points[o]);
  FXArray<double> x, y;
  RawData::getData(ti().orientation(UID, P::CREEP_RATE, 0, 0)->getRawData().getDataPoints(), &x, &y);
  EXPECT_GT(x[1], x[2]);
}

}  // namespace
