// Ti-6-22-22S (Ti - 6 Al - 2 Zr - 2 Sn - 2 Mo - 2 Cr), zDefineTiAlloysP22: the
// record and the keys of its data sets, the version codes and test
// temperatures, the fatigue metadata, the tensile strain rates and its
// rupture and creep data held together by their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI62222 = 8997;
const Titanium& ti() { return classRun(22, 57, 1); }

TEST(TiAlloysP22, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  expectIdentity(ti().record(0), TI62222, "Ti - 6 Al - 2 Zr - 2 Sn - 2 Mo - 2 Cr (wt %)", "",
                 "bal. Ti, (5.25-6.25) Al, (1.75-2.25) Sn, (1.75-2.25) Zr, (1.75-2.25) Mo, (1.75-2.25) Cr, (0.12-0.2) "
                 "Si, 0.15 Fe max, 0.08 C max, 0.03 N max, 0.15 O max (wt %)",
                 0, 0);
  expectDesignations(ti().record(0), {{0, "R56222"}, {7, "4898"}});
  EXPECT_EQ(60, countSets(ti().record(0)).curves);
  EXPECT_EQ(0, countSets(ti().record(0)).singles);
}

TEST(TiAlloysP22, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  std::vector<SetSlots> slots;
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) slots.push_back({p, 0, true, none});
  for (int ph = 0; ph < 4; ++ph) slots.push_back({P::ELASTIC_MODULUS, ph, false, three});
  for (int ph = 0; ph < 2; ++ph)
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION})
      slots.push_back({p, ph, false, two});
  for (int ph = 0; ph < 4; ++ph) slots.push_back({P::FATIGUE_S_N_CURVE, ph, false, three});
  for (int ph = 0; ph < 2; ++ph)
    for (int p : {P::STRESS_RUPTURE, P::CREEP_STRENGTH}) slots.push_back({p, ph, false, four});
  EXPECT_EQ(60, expectSetSlots(ti(), TI62222, slots));
}

// Fatigue, rupture and creep carry their test temperature, converted from
// C or F at load; every set the usual version code.
TEST(TiAlloysP22, VersionsAndTestTemperatures) {
  EXPECT_EQ(24, expectTestTemperaturesOfLabels(ti(), TI62222, [](int, int) { return std::string("948"); }));
}

// The tensile and elongation sets carry the test's strain rate.
TEST(TiAlloysP22, TensileStrainRates) {
  for (int ph = 0; ph < 2; ++ph)
    for (int o = 0; o < 2; ++o)
      for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
        const bool slow = p == P::YIELD_STRENGTH || p == P::COMP_YIELD_STRENGTH;
        EXPECT_EQ(slow ? 4.17e-5 : 8.33e-4,
                  ti().at(TI62222, p, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
            << p << "|" << ph << "|" << o;
      }
}

// All S-N curves at R 0.1, the notched ones (phases 1 and 3) Kt 3 with no
// e-N rate and "Kt = 3, " in their label, each meeting itself at its knees.
TEST(TiAlloysP22, FatigueMetadata) {
  const auto notched = [](int ph) { return ph % 2 == 1; };
  expectSNCurvesAt(ti(), TI62222, 4, 3, 0.1, notched);
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(1e10, ti().at(TI62222, P::FATIGUE_S_N_CURVE, ph, o).getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(notched(ph),
                ti().orientationLabel(TI62222, P::FATIGUE_S_N_CURVE, ph, o).find("Kt = 3, ") != std::string::npos)
          << ph << "|" << o;
    }
}

// The isothermal rupture and creep curves follow their master curve, whose
// range is the Larson-Miller parameter at 400 F for 10 h and 800 F for
// 1000 h; the 0.2 % creep strength stands below the rupture stress at each
// temperature and time, and every creep set carries its 0.2 % strain.
TEST(TiAlloysP22, RuptureAndCreep) {
  for (int p : {P::STRESS_RUPTURE, P::CREEP_STRENGTH})
    for (int ph = 0; ph < 2; ++ph) {
      SCOPED_TRACE(testing::Message() << p << "|" << ph);
      EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI62222, p, ph, 3, 0.01));
      const BlockOfData& m = ti().at(TI62222, p, ph, 3);
      const double C = m.getLMP_Constant();
      EXPECT_EQ(477, m.getLMP_info().minT);
      EXPECT_EQ(700, m.getLMP_info().maxT);
      EXPECT_NEAR(((400 - 32) / 1.8 + 273.15) * (C + 1) / 1000, m.getTemperature(0), 0.01);
      EXPECT_NEAR(((800 - 32) / 1.8 + 273.15) * (C + 3) / 1000, m.getTemperature(1), 0.01);
    }
  for (int ph = 0; ph < 2; ++ph) {
    for (int o = 0; o < 3; ++o)
      for (double t = 10; t <= 1000; t *= 1.5)
        EXPECT_GT(valueAt(ti().at(TI62222, P::STRESS_RUPTURE, ph, o), P::STRESS_RUPTURE, t),
                  valueAt(ti().at(TI62222, P::CREEP_STRENGTH, ph, o), P::CREEP_STRENGTH, t))
            << ph << "|" << o << " " << t;
    for (int o = 0; o < 4; ++o)
      EXPECT_EQ(
          0.2, ti().at(TI62222, P::CREEP_STRENGTH, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

}  // namespace
