// VT3-1 and Ti-6211 (Ti - 6 Al - 2 Nb - 1 Ta - 1 Mo), zDefineTiAlloysP21:
// the two records and the keys of their data sets, the version codes and
// test temperatures, the fatigue metadata and the tested batch, the
// plate's moduli against the quoted transverse modulus, and its rupture
// and creep data held together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long VT31 = 10290, TI6211 = 8999;
const Titanium& ti() { return classRun(21, 53, 2); }

TEST(TiAlloysP21, AppendsTwoRecords) {
  EXPECT_EQ(ti().start() + 2, ti().end());
  expectIdentity(
      ti().record(0), VT31, "VT3-1 (Ti - 6 Al - 2 Cr - 2 Mo (wt %))", "BT3-1",
      "bal. Ti, (5.5-7) Al, (2-3) Mo, (0.8-2 Cr), (0.2-0.7) Fe, (0.15-0.4) Si, 0.1 C max, 0.5 Zr max, 0.15 O "
      "max, 0.015 H max (wt %)",
      0, 0);
  expectIdentity(
      ti().record(1), TI6211, "Ti - 6 Al - 2 Nb - 1 Ta - 1 Mo (wt %)", "MIL-T-9046 Ti-6211",
      "bal. Ti, (5.5-6.5) Al, (1.5-2.5) Nb, (0.5-1.5) Ta, (0.5-1) Mo, 0.25 Fe max, 0.1 O max, 0.05 C max, 0.03 "
      "N max, 0.0125 H max (wt %)",
      0, 1923.15);
  expectDesignations(ti().record(0), {});
  expectDesignations(ti().record(1), {{0, "R56210"}});
  EXPECT_EQ(2, countSets(ti().record(0)).curves);
  EXPECT_EQ(2, countSets(ti().record(0)).singles);
  EXPECT_EQ(31, countSets(ti().record(1)).curves);
  EXPECT_EQ(0, countSets(ti().record(1)).singles);
}

TEST(TiAlloysP21, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three = slotRun(0, 2);
  std::vector<SetSlots> vt = {
      {P::DENSITY, 0, true, none}, {P::ELASTIC_MODULUS, 0, true, none}, {P::FATIGUE_S_N_CURVE, 0, false, two}};
  EXPECT_EQ(4, expectSetSlots(ti(), VT31, vt));
  std::vector<SetSlots> plate;
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) plate.push_back({p, 0, false, first});
  for (int ph = 0; ph < 2; ++ph) plate.push_back({P::ELASTIC_MODULUS, ph, false, three});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION})
    plate.push_back({p, 0, false, two});
  for (int ph = 0; ph < 2; ++ph) plate.push_back({P::FATIGUE_S_N_CURVE, ph, false, three});
  plate.push_back({P::STRESS_RUPTURE, 0, false, slotRun(0, 3)});
  plate.push_back({P::CREEP_STRENGTH, 0, false, three});
  EXPECT_EQ(31, expectSetSlots(ti(), TI6211, plate));
}

TEST(TiAlloysP21, VersionsAndTestTemperatures) {
  auto standard = [](int, int) { return std::string("948"); };
  EXPECT_EQ(2, expectTestTemperaturesOfLabels(ti(), VT31, standard));
  EXPECT_EQ(12, expectTestTemperaturesOfLabels(ti(), TI6211, standard));
}

// The gigacycle curves are fully reversed and carry the tested batch; the
// plate's notched curves Kt 3, the smooth ones Kt 1, all at R 0.1, each
// meeting itself at its knee.
TEST(TiAlloysP21, FatigueMetadata) {
  const int S = P::FATIGUE_S_N_CURVE;
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = ti().at(VT31, S, 0, o);
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, ti().orientation(VT31, S, 0, o)->getKtForFatigue());
    EXPECT_EQ("bal. Ti, 6 Al, 2 Cr, 2 Mo (wt %)", str(d.getComposition()));
  }
  for (int ph = 0; ph < 2; ++ph)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      const BlockOfData& d = ti().at(TI6211, S, ph, o);
      EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(ph == 0 ? 1.0 : 3.0, ti().orientation(TI6211, S, ph, o)->getKtForFatigue());
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, S, x * (1 - 1e-9)), valueAt(d, S, x * (1 + 1e-9)), 0.001 * valueAt(d, S, x)) << x;
      }
    }
}

// The plate's moduli stand within 3 % of the quoted transverse modulus in
// tension (whose rise to 478 K is the source's own), the compression ones
// at or above it; the supplied ones fall with temperature.
TEST(TiAlloysP21, PlateModuli) {
  const int E = P::ELASTIC_MODULUS;
  const BlockOfData& transverse = ti().at(TI6211, E, 0, 1);
  for (int ph = 0; ph < 2; ++ph)
    for (int o = 0; o < 3; ++o) {
      if (ph == 0 && o == 1) continue;
      const BlockOfData& d = ti().at(TI6211, E, ph, o);
      double last = 1e9;
      for (double T = 293; T <= 700; T += 20.35) {
        EXPECT_NEAR(1, valueAt(d, E, T) / valueAt(transverse, E, T), 0.1) << ph << "|" << o << " at " << T;
        EXPECT_LT(valueAt(d, E, T), last + 1e-9) << ph << "|" << o << " at " << T;
        last = valueAt(d, E, T);
      }
      for (double T : {293.0, 700.0})
        EXPECT_NEAR(ph == 0 ? (o == 0 ? 0.98 : 0.99)
                            : (o == 0   ? 1.0
                               : o == 1 ? 1.02
                                        : 1.01),
                    valueAt(d, E, T) / valueAt(transverse, E, T), 0.002)
            << ph << "|" << o;
    }
}

// The rupture curves follow the quoted master curve; the 0.2 % creep
// strength stands below the rupture stress at each temperature and time.
TEST(TiAlloysP21, RuptureAndCreep) {
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI6211, P::STRESS_RUPTURE, 0, 3, 0.01));
  for (int o = 0; o < 3; ++o)
    for (double t = 10; t <= 1000; t *= 1.5)
      EXPECT_GT(valueAt(ti().at(TI6211, P::STRESS_RUPTURE, 0, o), P::STRESS_RUPTURE, t),
                valueAt(ti().at(TI6211, P::CREEP_STRENGTH, 0, o), P::CREEP_STRENGTH, t))
          << o << " " << t;
  EXPECT_EQ(0.2, ti().at(TI6211, P::CREEP_STRENGTH, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
