// Aluminium-copper alloy 2017: the record, the sets per property, the
// strengths by hold time, the true stress-strain, rupture and creep sets of
// the T4 temper, and the isochronous curves with their times, labels, notes
// and the creep strengths they take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP06_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2017;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

TEST(AlAlloysP06, AppendsTheAlloyAlone) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("2017", str(m.getFullName()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  AlAlloysTest::expectDesignations(m, {{0, "A92017"}, {2, "AlCu4MgSi / AlCuMg1"}, {8, "A-U4G"}, {1, "3.1325"}});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (3.5-4.5) Cu"));
  EXPECT_TRUE(AlAlloysTest::endsWith(str(m.getComposition()), "(wt %)"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(786.15, m.getTsol());
  EXPECT_EQ(913.15, m.getTliq());
}

TEST(AlAlloysP06, SetsPerProperty) {
  using namespace AlAlloysTest;
  const AlAlloysTest::PropertySets rows[] = {{DLL, 2}, {CTE, 2}, {MTE, 2}, {RHO, 2}, {E, 1},  {G, 1},  {NU, 1},
              {B, 1},   {UTS, 5}, {YS, 5},  {SSC, 1}, {SR, 3}, {CS, 8}, {IC, 9}};
  const int total = AlAlloysTest::expectSetsPerProperty(alloy(), rows);
  EXPECT_EQ(43, total);
  EXPECT_EQ(total, DataTest::countDataSets(alloy()));
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  // the solid from 255 K, the Al-4 Cu melt from 922 K with its composition
  for (int p : {DLL, CTE, MTE, RHO}) {
    EXPECT_EQ(255, set(p, 0).getTemperature(0));
    EXPECT_EQ(755.41, set(p, 0).getTemperature(1));
    EXPECT_EQ(922, set(p, 1).getTemperature(0));
    EXPECT_EQ(str(set(RHO, 1).getComposition()), str(set(p, 1).getComposition()));
    EXPECT_EQ(0u, str(set(p, 1).getComposition()).find("bal. Al"));
  }
  EXPECT_EQ(293, set(DLL, 0).getRefTemperatureK());
  EXPECT_EQ(922, set(MTE, 1).getRefTemperatureK());
}

// Hold times are the phases (written out of order, stored at their own
// indices), the temper the one orientation; "1000 h hold" has no separator.
TEST(AlAlloysP06, StrengthsByHoldTime) {
  const char* holds[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* inNote[] = {"hold of 0.5 h,", "hold of 10 h,", "hold of 100 h,", "hold of 1,000 h,", "hold of 10,000 h,"};
  for (int p : {UTS, YS})
    for (int q = 0; q < 5; ++q) {
      SCOPED_TRACE(testing::Message() << p << "|" << q);
      EXPECT_EQ(holds[q], str(DataTest::phaseLabel(alloy(), p, q)));
      EXPECT_EQ("T4 temper", str(DataTest::orientationLabel(alloy(), p, q, 0)));
      EXPECT_EQ(1, AlAlloysTest::orientations(alloy(), p, q));
      const BlockOfData& d = set(p, q, 0);
      EXPECT_EQ(3, d.getNumOfEqu());
      EXPECT_EQ(20, d.getTemperature(0));
      EXPECT_EQ(643.16, d.getTemperature(3));
      EXPECT_NE(std::string::npos, str(d.note).find(inNote[q]));
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(str(d.note), ", 0.2% offset"));
    }
  // the 1,000 h yield holds 275 MPa from 298 K to 423 K
  EXPECT_EQ(std::string::npos, str(set(YS, 3, 0).getEquation(1)).find('x'));
  EXPECT_EQ(275, valueAt(set(YS, 3, 0), YS, 350));
  // longer holds weaken the alloy above 400 K and leave it below 300 K
  for (double T : {478.0, 533.0, 588.0})
    for (int q = 0; q < 4; ++q) {
      EXPECT_GT(valueAt(set(UTS, q, 0), UTS, T), valueAt(set(UTS, q + 1, 0), UTS, T)) << q << " at " << T;
      EXPECT_GT(valueAt(set(YS, q, 0), YS, T), valueAt(set(YS, q + 1, 0), YS, T)) << q << " at " << T;
    }
  for (int q = 0; q < 5; ++q) EXPECT_NEAR(1.0, valueAt(set(UTS, q, 0), UTS, 77) / valueAt(set(UTS, 3, 0), UTS, 77), 0.01);
}

// The true stress-strain curve at 20 C, the rupture curves at 400 F and
// 600 F and their master curve, the creep-strength levels.
TEST(AlAlloysP06, TensionRuptureAndCreepSets) {
  const BlockOfData& ss = set(SSC, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, ss.getRefTemperatureK());
  EXPECT_EQ(0, ss.getTemperature(0));
  EXPECT_EQ(0.01, ss.getTemperature(1));
  EXPECT_EQ(0.14, ss.getTemperature(2));
  EXPECT_EQ(1e10, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::orientationLabel(alloy(), SSC, 0, 0)), ", unknown strain rate"));
  EXPECT_TRUE(AlAlloysTest::endsWith(str(ss.note), "YS = SS(302.00 MPa)SS, 16.7% elongation"));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(400), set(SR, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(600), set(SR, 0, 1).getRefTemperatureK());
  EXPECT_EQ(10, set(SR, 0, 0).getTemperature(0));
  FeAlloysTest::expectMasterCurve(DataTest::dataSet(alloy(), SR, 0, 2), DataTest::orientation(alloy(), SR, 0, 2),
                                  {25, 477, 589, 10}, 12.41, 16.48);
  const double percent[] = {0.1, 0.2, 0.5, 1};
  for (int q = 0; q < 4; ++q) {
    EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::phaseLabel(alloy(), CS, q)), "% total strain, T4 temper")) << q;
    EXPECT_EQ(2, AlAlloysTest::orientations(alloy(), CS, q));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = set(CS, q, o);
      EXPECT_EQ(percent[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 0 ? 10 : 0.1, d.getTemperature(0)) << q << "|" << o;
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(o == 0 ? 400 : 600), d.getRefTemperatureK());
      EXPECT_EQ(str(set(CS, 0, 0).note), str(d.note));
    }
  }
}

// Isochronous curves: one at 300 F (1,000 h), three at 400 F, five at
// 600 F; labels and notes name the time alike, the note the first strain;
// the curves the source leaves open take the creep strength at their
// breakpoints.
TEST(AlAlloysP06, IsochronousCurves) {
  const double hours[] = {0.1, 1, 10, 100, 1000};
  const char* labels[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};
  const int first[] = {4, 2, 0};
  const double T[] = {TempConversion::convertFtoK(300), TempConversion::convertFtoK(400),
                      TempConversion::convertFtoK(600)};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(5 - first[q], AlAlloysTest::orientations(alloy(), IC, q)) << q;
    for (int o = first[q]; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(IC, q, o);
      EXPECT_DOUBLE_EQ(T[q], d.getRefTemperatureK());
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(alloy(), IC, q, o)));
      const std::string note = str(d.note);
      EXPECT_EQ(0u, note.find("T4 temper, the data between 0 and EE("));
      EXPECT_TRUE(AlAlloysTest::endsWith(note, std::string("data for ") + labels[o] + ", total (plastic + elastic) strain"));
      const double x1 = d.getTemperature(1);
      EXPECT_NE(std::string::npos, note.find(x1 == 0.005 ? "EE(5^-3)EE" : (x1 == 0.002 ? "EE(2^-3)EE" : "EE(1^-3)EE")));
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      EXPECT_EQ(0.01, d.getTemperature(d.getNumOfEqu()));
      if (q == 0) continue;
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const int level = strain == 0.001 ? 0 : (strain == 0.002 ? 1 : (strain == 0.005 ? 2 : 3));
        EXPECT_NEAR(1.0, valueAt(d, IC, strain) / valueAt(set(CS, level, q - 1), CS, hours[o]), 1e-6) << strain;
      }
    }
  }
  EXPECT_EQ(std::string("tested at $$600F$$, total strain, T4 temper"), str(DataTest::phaseLabel(alloy(), IC, 2)));
}
