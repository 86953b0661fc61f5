// Aluminium-copper-lithium alloy 2020: the record, the sets per property and
// slot, the strengths by hold time, the true stress-strain and fatigue
// metadata, the rupture master curve, the creep-strength slots and the
// isochronous curves with their times, notes and the creep strengths they
// take.
#include <gtest/gtest.h>

#include <string>

#include "data/AlAlloysP08_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2020;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

TEST(AlAlloysP08, AppendsTheAlloyAlone) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("2020", str(m.getFullName()));
  EXPECT_EQ("Al Li", str(m.getElementFamily()));
  AlAlloysTest::expectDesignations(m, {{0, "A92020"}});
  EXPECT_NE(std::string::npos, str(m.getComposition()).find("(0.9-1.7) Li"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
}

TEST(AlAlloysP08, SetsPerProperty) {
  using namespace AlAlloysTest;
  const AlAlloysTest::PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {MTE, 1}, {RHO, 1}, {E, 1},   {G, 1},  {NU, 1},  {B, 1},
              {UTS, 5}, {YS, 5},  {SSC, 4}, {FSN, 11}, {SR, 7}, {CS, 22}, {IC, 28}};
  const int total = AlAlloysTest::expectSetsPerProperty(alloy(), rows);
  EXPECT_EQ(90, total);
  EXPECT_EQ(total, DataTest::countDataSets(alloy()));
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_EQ("", str(d.getComposition()));
    EXPECT_FALSE(d.isSinglePointData());
  });
  // physical sets of T6 bar from 20 K to 300 K; elastic ones phase-level from 0 K
  for (int p : {DLL, CTE, MTE, RHO}) {
    EXPECT_EQ(20, set(p, 0, 0).getTemperature(0));
    EXPECT_EQ(300, set(p, 0, 0).getTemperature(1));
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, set(p, 0, 0).getRefTemperatureK());
  }
  for (int p : {E, G, NU, B}) EXPECT_EQ(0, set(p, 0).getTemperature(0));
}

// Strengths by hold time from 20 K to 643.16 K; the 0.5 h tensile curve ends
// in the 1,000 h curve's last segment.
TEST(AlAlloysP08, StrengthsByHoldTime) {
  const char* holds[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* inNote[] = {"hold of 0.5 h,", "hold of 10 h,", "hold of 100 h,", "hold of 1,000 h,", "hold of 10,000 h,"};
  for (int p : {UTS, YS})
    for (int q = 0; q < 5; ++q) {
      SCOPED_TRACE(testing::Message() << p << "|" << q);
      EXPECT_EQ(holds[q], str(DataTest::phaseLabel(alloy(), p, q)));
      EXPECT_EQ("T6 temper", str(DataTest::orientationLabel(alloy(), p, q, 0)));
      const BlockOfData& d = set(p, q, 0);
      EXPECT_EQ(20, d.getTemperature(0));
      EXPECT_EQ(643.16, d.getTemperature(d.getNumOfEqu()));
      EXPECT_NE(std::string::npos, str(d.note).find(inNote[q]));
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(str(d.note), ", 0.2% offset"));
    }
  EXPECT_EQ(str(set(UTS, 3, 0).getEquation(2)), str(set(UTS, 0, 0).getEquation(2)));
  EXPECT_EQ(533, set(UTS, 0, 0).getTemperature(2));
  for (double T : {478.0, 588.0})
    for (int q = 1; q < 4; ++q) {
      EXPECT_GT(valueAt(set(UTS, q, 0), UTS, T), valueAt(set(UTS, q + 1, 0), UTS, T)) << q << " at " << T;
      EXPECT_GT(valueAt(set(YS, q, 0), YS, T), valueAt(set(YS, q + 1, 0), YS, T)) << q << " at " << T;
    }
}

// True stress-strain: the -320 F tests are stored at 77.6 K, the strain rate
// is not given; S-N: R = -1, Kt 1, the sheet curves end in a constant.
TEST(AlAlloysP08, TensionAndFatigueMetadata) {
  const double T[] = {293.15, TempConversion::convertFtoK(-110), 77.6, 20.4};
  const double end[] = {0.05, 0.06, 0.04, 0.06};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(SSC, 0, o);
    EXPECT_DOUBLE_EQ(T[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(end[o], d.getTemperature(1));
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::orientationLabel(alloy(), SSC, 0, o)), ", unknown strain rate"));
  }
  // colder, stronger
  for (int o = 0; o < 3; ++o) EXPECT_LT(valueAt(set(SSC, 0, o), SSC, 0), valueAt(set(SSC, 0, o + 1), SSC, 0));
  const int perPhase[] = {3, 3, 5};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < perPhase[q]; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(AlAlloysTest::FSN, q, o);
      AlAlloysTest::expectExtras(d, -1, 1e10, 1);
      EXPECT_TRUE(AlAlloysTest::endsWith(str(d.note), ", maximum stress"));
      EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::orientationLabel(alloy(), AlAlloysTest::FSN, q, o)), ", maximum stress"));
      if (q == 0) {
        EXPECT_EQ(std::string::npos, str(d.getEquation(d.getNumOfEqu() - 1)).find('x'));
      }
    }
  EXPECT_DOUBLE_EQ(77.6, set(AlAlloysTest::FSN, 0, 1).getRefTemperatureK());
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), AlAlloysTest::FSN, 0, 3));
}

// Rupture: six test temperatures and the master curve as orientation 6;
// the curves worked out from the master curve follow it.
TEST(AlAlloysP08, RuptureCurvesAndMasterCurve) {
  FeAlloysTest::expectMasterCurve(DataTest::dataSet(alloy(), SR, 0, 6), DataTest::orientation(alloy(), SR, 0, 6),
                                  {25, 297, 534, 10}, 7.12, 14.93);
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = set(SR, 0, o);
    EXPECT_DOUBLE_EQ(testTemperature(o), d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.1, d.getTemperature(0));
    EXPECT_EQ(1000, d.getTemperature(1));
    if (o == 0) continue;
    for (double t : {0.1, 10.0, 1000.0}) {
      const double P = d.getRefTemperatureK() * (25 + std::log10(t)) / 1000;
      EXPECT_NEAR(1.0, valueAt(d, SR, t) / valueAt(set(SR, 0, 6), SR, P), 0.001) << o << " at " << t;
    }
  }
}

// Creep strength: 350 F is missing at 0.5 and 1 %, the later indices keep
// theirs; the strain in percent is the extra number; at every temperature
// and time two levels share, the larger strain takes the larger stress.
TEST(AlAlloysP08, CreepStrengthSlots) {
  const double percent[] = {0.1, 0.2, 0.5, 1};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* d = DataTest::dataSet(alloy(), CS, q, o);
      EXPECT_EQ(q >= 2 && o == 3, d == nullptr) << q << "|" << o;
      if (!d) continue;
      EXPECT_EQ(percent[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(testTemperature(o), d->getRefTemperatureK());
      EXPECT_EQ(7, d->getEquationType());
      if (q == 0) continue;
      const BlockOfData* below = DataTest::dataSet(alloy(), CS, q - 1, o);
      const double lo = std::fmax(d->getTemperature(0), below->getTemperature(0));
      const double hi = std::fmin(d->getTemperature(1), below->getTemperature(1));
      for (double t = lo; t <= hi * 1.0001; t *= 10) EXPECT_GT(valueAt(*d, CS, t), valueAt(*below, CS, t)) << q << "|" << o << " at " << t;
    }
  EXPECT_EQ(10, set(CS, 2, 4).getTemperature(0));
  EXPECT_EQ(100, set(CS, 3, 4).getTemperature(0));
}

// Isochronous curves: 350 F stops at 10 h; labels and notes name the time
// alike; at every breakpoint the curve takes the creep strength of that
// strain level at its temperature and time.
TEST(AlAlloysP08, IsochronousCurvesTakeTheCreepStrength) {
  const double hours[] = {0.1, 1, 10, 100, 1000};
  const char* labels[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};
  int n = 0;
  for (int q = 0; q < 6; ++q)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* d = DataTest::dataSet(alloy(), IC, q, o);
      EXPECT_EQ(q == 3 && o > 2, d == nullptr) << q << "|" << o;
      if (!d) continue;
      ++n;
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(alloy(), IC, q, o)));
      EXPECT_DOUBLE_EQ(testTemperature(q), d->getRefTemperatureK());
      const std::string note = str(d->note);
      EXPECT_EQ(0u, note.find("T6 temper, calculated from the creep strength Larson-Miller parameter, "));
      EXPECT_TRUE(AlAlloysTest::endsWith(note, std::string("data for ") + labels[o] + ", total (plastic + elastic) strain"));
      EXPECT_NE(std::string::npos, note.find(q == 5 && o >= 3 ? "EE(2^-3)EE" : "EE(1^-3)EE"));
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const double strain = d->getTemperature(k);
        const int level = strain == 0.001 ? 0 : (strain == 0.002 ? 1 : (strain == 0.005 ? 2 : 3));
        // (the quoted 75 F, 0.1 h curve to the ten digits of its texts)
        EXPECT_NEAR(1.0, valueAt(*d, IC, strain) / valueAt(set(CS, level, q), CS, hours[o]), 2e-5) << strain;
      }
    }
  EXPECT_EQ(28, n);
}
