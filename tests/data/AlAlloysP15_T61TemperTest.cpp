// Aluminium-copper-nickel alloy 2218, T61 temper: the record and its sets,
// the strengths after holds with their shared segments, rupture curves from
// the master curve, fatigue curves from the stated endurance limits, creep
// strength by strain level and the isochronous curves through it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP15_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2218;

TEST(AlAlloysP15, RecordAndSets) {
  using namespace AlAlloysTest;
  ASSERT_EQ(records().start() + 1, records().end());
  const Material& m = alloy();
  EXPECT_EQ("2218", str(m.getFullName()));
  expectDesignations(m, {{0, "A92218"}});
  EXPECT_EQ(805.15, m.getTsol());
  EXPECT_EQ(908.15, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1},   {G, 1},   {NU, 1},
                               {B, 1},   {UTS, 5}, {YS, 5},  {SR, 5},  {FSN, 5}, {CS, 12}, {IC, 14}};
  EXPECT_EQ(54, expectSetsPerProperty(m, rows));
  EXPECT_EQ(54, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ("", str(d.getComposition())) << p;
    const bool physical = p == DLL || p == CTE || p == RHO || p == MTE || p == E || p == G || p == NU || p == B;
    EXPECT_EQ(physical, o < 0) << p << "|" << q << "|" << o;
    if (physical) {
      EXPECT_EQ(p == DLL || p == MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    }
  });
}

// Every hold keeps the 0.5 h segments to 245 K and the level after them; a
// longer hold weakens the temper above 450 K and changes nothing at 250 K.
TEST(AlAlloysP15, StrengthsAfterHolds) {
  const char* labels[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  for (int p : {UTS, YS})
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = set(p, 0, o);
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(alloy(), p, 0, o)));
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(str(d.note), ", 0.2% offset"));
      for (int k = 0; k < 2; ++k) EXPECT_EQ(str(set(p, 0, 0).getEquation(k)), str(d.getEquation(k))) << p << "|" << o;
      EXPECT_EQ(245.0, d.getTemperature(1));
      if (o + 1 < 5) {
        EXPECT_DOUBLE_EQ(valueAt(d, p, 250.0), valueAt(set(p, 0, o + 1), p, 250.0));
        for (double T : {478.0, 533.0, 600.0, 643.0}) {
          EXPECT_GT(valueAt(d, p, T), valueAt(set(p, 0, o + 1), p, T)) << p << "|" << o << " at " << T;
        }
      }
    }
  EXPECT_NE(std::string::npos, str(set(UTS, 0, 3).note).find("after hold of 1,000 h"));
  EXPECT_EQ(373.0, set(YS, 0, 2).getTemperature(2));
}

// The 300 F and 600 F rupture curves are the master curve at their
// temperature; the master curve is the last orientation.
TEST(AlAlloysP15, RuptureCurvesFollowTheMasterCurve) {
  const BlockOfData& master = set(SR, 0, 4);
  EXPECT_EQ(6, (int)master.getEquationType());
  EXPECT_EQ(2, master.getNumOfEqu());
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_EQ(30.0, master.getLMP_Constant());
  EXPECT_EQ(373, master.getLMP_MinT());
  EXPECT_EQ(589, master.getLMP_MaxT());
  EXPECT_DOUBLE_EQ(373.15, set(SR, 0, 0).getRefTemperatureK());
  for (int o : {1, 3}) {
    const BlockOfData& d = set(SR, 0, o);
    EXPECT_EQ(3, (int)d.getEquationType());
    for (double t : {0.1, 1.0, 10.0, d.getTemperature(1)}) {
      const double lmp = d.getRefTemperatureK() * (30 + std::log10(t)) / 1000;
      EXPECT_NEAR(1.0, valueAt(d, SR, t) / valueAt(master, SR, lmp), 1e-6) << o << " at " << t;
    }
  }
}

// The fatigue curves above 300 F are the 20 C curve times the ratio of the
// endurance limits their notes state; all carry R = -1 and end their label
// with the stress kind; the 600 F rods were not forged.
TEST(AlAlloysP15, FatigueCurvesFromTheEnduranceLimits) {
  const double limits[] = {130, 105, 75, 48, 28};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = set(FSN, 0, o);
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::orientationLabel(alloy(), FSN, 0, o)), ", maximum stress"));
    EXPECT_EQ(o < 4, str(d.note).find("forgings, ") != std::string::npos) << o;
    EXPECT_NE(std::string::npos, str(d.note).find("SS(" + std::to_string((int)limits[o]) + " MPa)SS"));
    if (o < 2) continue;
    for (double n : {d.getTemperature(0), 1e6, 1e8}) {
      EXPECT_NEAR(limits[o] / 130, valueAt(d, FSN, n) / valueAt(set(FSN, 0, 0), FSN, n), 1e-5) << o << " at " << n;
    }
  }
}

// Creep strength rises with the strain level and stays below the rupture
// strength at the same temperature and time; the 0.1% curves end where the
// source's data end.
TEST(AlAlloysP15, CreepStrengthByStrain) {
  const double ends[4][3] = {{1000, 100, 10}, {1000, 1000, 100}, {1000, 1000, 100}, {1000, 1000, 100}};
  const int rupture[] = {1, 2, 3};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(CS, q, o);
      EXPECT_EQ(ends[q][o], d.getTemperature(1)) << q << "|" << o;
      for (double t : {0.1, 1.0, 10.0}) {
        EXPECT_LT(valueAt(d, CS, t), valueAt(set(SR, 0, rupture[o]), SR, t)) << q << "|" << o << " at " << t;
        if (q > 0) {
          EXPECT_GT(valueAt(d, CS, t), valueAt(set(CS, q - 1, o), CS, t)) << q << "|" << o << " at " << t;
        }
      }
    }
}

// The isochronous curves start at 0 and pass through the creep strengths at
// their strains and time; where the 0.1% curve has ended they start at the
// 0.2% strain.
TEST(AlAlloysP15, IsochronousCurvesThroughTheCreepStrength) {
  const double hours[] = {0.1, 1, 10, 100, 1000};
  const double levels[] = {0.001, 0.002, 0.005, 0.01};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* d = find(IC, q, o);
      ASSERT_EQ(!(q == 2 && o == 4), d != nullptr) << q << "|" << o;
      if (!d) continue;
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const bool short3 = (q == 1 && o == 4) || (q == 2 && o == 3);
      EXPECT_EQ(short3 ? 3 : 4, d->getNumOfEqu());
      EXPECT_NE(std::string::npos, str(d->note).find(short3 ? "EE(2^-3)EE" : "EE(1^-3)EE"));
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const int level = k - 1 + (short3 ? 1 : 0);
        EXPECT_EQ(levels[level], d->getTemperature(k));
        EXPECT_NEAR(1.0, valueAt(*d, IC, levels[level]) / valueAt(set(CS, level, q), CS, hours[o]),
                    q == 0 && o == 0 ? 0.005 : 1e-6)
            << q << "|" << o << " strain " << levels[level];
      }
    }
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 0, 4)));
}
