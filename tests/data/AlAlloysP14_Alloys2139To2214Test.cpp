// Aluminium alloys 2139 and 2198, the separator and alloy 2214: the records
// and their versions, 2139's values from ksi with the laser-fused batch and
// the welded plate, its stress-strain and fatigue curves, 2198's welds from
// 20 K, and 2214's melt, tensile data, hot fatigue curves and the rupture and
// creep curves its master curves give.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP14_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysP14;

TEST(AlAlloysP14, ThreeAlloysAndASeparator) {
  using namespace AlAlloysTest;
  const Grades& g = records();
  ASSERT_EQ(g.start() + 4, g.end());
  const long ids[] = {A2139, A2198, -1, A2214};
  const int counts[] = {37, 28, 0, 35};
  const char* versions[] = {"994", "948", "", "948"};
  for (int i = 0; i < 4; ++i) {
    const Material& m = g.record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ("Al", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getTsol());
    EXPECT_EQ(counts[i], DataTest::countDataSets(m));
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(versions[i], str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
      if (i < 2) {
        EXPECT_EQ(p == RHO, o < 0) << p << "|" << q << "|" << o;
      }
    });
  }
  EXPECT_EQ("-----", str(g.record(2).getFullName()));
  EXPECT_EQ(994, set(A2139, FSN, 1, 3).getLastAddEditHistoryVersion());
  const PropertySets rows[] = {{DLL, 2}, {CTE, 2}, {MTE, 2}, {RHO, 2}, {CP, 1}, {E, 1},   {G, 1},  {NU, 1},
                               {B, 1},   {UTS, 2}, {YS, 2},  {CYS, 2}, {EL, 2}, {FSN, 6}, {SR, 4}, {CS, 4}};
  EXPECT_EQ(35, expectSetsPerProperty(records().byId(A2214), rows));
}

// The plate values are stored from ksi; the laser-fused batch carries its
// composition and strain rate, the welded plate neither; the weld's yield
// strength stays 274 MPa while its fatigue note keeps the 374 MPa the
// source prints there.
TEST(AlAlloysP14, Alloy2139SingleValues) {
  EXPECT_NEAR(259.252, valueAt(set(A2139, UTS, 0, 0), UTS, 293.15), 1e-9);
  EXPECT_NEAR(97.909, valueAt(set(A2139, YS, 0, 1), YS, 293.15), 1e-9);
  for (int p : {UTS, YS, EL}) {
    for (int q = 0; q < 2; ++q)
      for (int o = 0; o < 2; ++o)
        EXPECT_EQ(0.00033, set(A2139, p, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const BlockOfData& fused = set(A2139, p, 1, 2);
    EXPECT_EQ(0.001, fused.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0u, str(fused.getComposition()).find("bal. Al, 5.47 Cu"));
    EXPECT_EQ(nullptr, find(A2139, p, 0, 2));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& welded = set(A2139, p, 2, o);
      EXPECT_TRUE(welded.isSinglePointData());
      EXPECT_EQ(1e10, welded.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("", str(welded.getComposition()));
    }
  }
  EXPECT_EQ(274.0, valueAt(set(A2139, YS, 2, 2), YS, 293.15));
  EXPECT_NE(std::string::npos, str(set(A2139, FSN, 1, 2).note).find("YS = SS(374.00 MPa)SS"));
}

// Stress-strain curves start at the yield strength of their batch at their
// test temperature and rise; 2198's T3 curve alone has no strain rate and
// no composition.
TEST(AlAlloysP14, StressStrainCurvesStartAtTheirYield) {
  EXPECT_NEAR(1.0, valueAt(set(A2139, SSC, 1, 0), SSC, 0.0) / valueAt(set(A2139, YS, 1, 0), YS, 293.15), 0.01);
  EXPECT_NEAR(1.0, valueAt(set(A2139, SSC, 1, 1), SSC, 0.0) / valueAt(set(A2139, YS, 1, 2), YS, 293.15), 0.01);
  const int orientations[] = {0, 3, 3, 4, 4};
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(orientations[q], AlAlloysTest::orientations(records().byId(A2198), SSC, q)) << q;
    for (int o = 0; o < orientations[q]; ++o) {
      const BlockOfData& d = set(A2198, SSC, q, o);
      EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NE("", str(d.getComposition()));
      const double T = d.getRefTemperatureK();
      const BlockOfData& yield = set(A2198, YS, 0, q - 1);
      EXPECT_NEAR(1.0, valueAt(d, SSC, 0.0) / valueAt(yield, YS, std::fmax(T, yield.getTemperature(0))), 0.01)
          << q << "|" << o;
      const BlockOfData& tensile = set(A2198, UTS, 0, q - 1);
      EXPECT_GT(lastValue(d, SSC), valueAt(tensile, UTS, std::fmax(T, tensile.getTemperature(0)))) << q << "|" << o;
    }
  }
  EXPECT_DOUBLE_EQ(173.15, set(A2198, SSC, 3, 2).getRefTemperatureK());
  EXPECT_EQ(1e10, set(A2198, SSC, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("", str(set(A2198, SSC, 0, 0).getComposition()));
  // The welds are weaker than the base sheet and stronger cold.
  for (int p : {UTS, YS})
    for (int o = 1; o < 4; ++o) {
      EXPECT_LT(valueAt(set(A2198, p, 0, o), p, 298.15), 0.85 * valueAt(set(A2198, p, 0, 0), p, 298.15)) << p;
      EXPECT_GT(valueAt(set(A2198, p, 0, o), p, 77.0), valueAt(set(A2198, p, 0, o), p, 298.15)) << p;
    }
  EXPECT_EQ(2, set(A2198, EL, 0, 2).getNumOfEqu());
}

// 2139's fused-metal curves end level from the middle breakpoint; the
// welded plate's four curves are single segments, the welds below the base
// plate; all carry R = -1.
TEST(AlAlloysP14, Alloy2139Fatigue) {
  for (int o = 0; o < 2; ++o) expectLevelEnd(set(A2139, FSN, 0, o), FSN);
  EXPECT_NEAR(lastValue(set(A2139, FSN, 0, 0), FSN), valueAt(set(A2139, FSN, 0, 1), FSN, 2.1e7),
              0.2 * lastValue(set(A2139, FSN, 0, 0), FSN));
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < (q == 0 ? 2 : 4); ++o) {
      const BlockOfData& d = set(A2139, FSN, q, o);
      EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1.0, d.getKtForFatigue());
      if (q == 1) {
        EXPECT_EQ(1, d.getNumOfEqu());
        if (o >= 2) {
          EXPECT_LT(valueAt(d, FSN, 1e6), valueAt(set(A2139, FSN, 1, o - 2), FSN, 1e6)) << o;
        }
      }
    }
}

// 2214's melt is the Al-4 Cu batch; the compressive yield shares the
// tensile yield's labels and strain rate; the notched fatigue curves carry
// Kt 3, and the hot curves lie below the room-temperature ones; where the
// curves end level they do so from their last breakpoint.
TEST(AlAlloysP14, Alloy2214) {
  using namespace AlAlloysTest;
  const Material& m = records().byId(A2214);
  for (int p : {RHO, DLL, MTE, CTE}) {
    EXPECT_EQ("bal. Al, 4 Cu (wt %)", str(set(A2214, p, 1).getComposition())) << p;
    EXPECT_EQ("", str(set(A2214, p, 0).getComposition())) << p;
    EXPECT_EQ(p == DLL || p == MTE ? 922.0 : 0.0, set(A2214, p, 1).getRefTemperatureK()) << p;
  }
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(str(DataTest::orientationLabel(m, YS, 0, o)), str(DataTest::orientationLabel(m, CYS, 0, o)));
    EXPECT_EQ(str(set(A2214, YS, 0, o).note), str(set(A2214, CYS, 0, o).note));
    EXPECT_EQ(4.17e-5, set(A2214, CYS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.000833, set(A2214, UTS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ(1, set(A2214, CYS, 0, 1).getNumOfEqu());
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(A2214, FSN, q, o);
      EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(q == 0 ? 1.0 : 3.0, d.getKtForFatigue());
      if ((q == 0 && o == 2) || (q == 1 && o != 1)) expectLevelEnd(d, FSN);
      if (o > 0) {
        for (double n : {1e3, 1e5, 1e7}) {
          EXPECT_LT(valueAt(d, FSN, n), valueAt(set(A2214, FSN, q, o - 1), FSN, n)) << q << "|" << o << " at " << n;
        }
      }
    }
  const BlockOfData& quadraticEnd = set(A2214, FSN, 1, 1);
  EXPECT_GT(valueAt(quadraticEnd, FSN, quadraticEnd.getTemperature(2)), lastValue(quadraticEnd, FSN));
}

// The rupture and creep curves at 350 F and 500 F are the master curves at
// those temperatures; the master curves are the last orientation, with
// reference temperature 0, and only the creep one carries the strain level.
TEST(AlAlloysP14, Alloy2214RuptureAndCreepFollowTheirMasterCurves) {
  struct Curves {
    int property;
    double C, strain;
  };
  for (const Curves& c : {Curves{SR, 22, 1e10}, Curves{CS, 16.5, 0.2}}) {
    const BlockOfData& master = set(A2214, c.property, 0, 3);
    EXPECT_EQ(6, (int)master.getEquationType());
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    EXPECT_EQ(c.C, master.getLMP_Constant());
    EXPECT_EQ(c.strain, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(A2214, c.property, 0, o);
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(c.strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o == 0) continue;  // the source's own curve at 250 F
      for (double t : {10.0, 100.0, 1000.0}) {
        const double lmp = d.getRefTemperatureK() * (c.C + std::log10(t)) / 1000;
        EXPECT_NEAR(1.0, valueAt(d, c.property, t) / valueAt(master, c.property, lmp), 1e-6) << c.property << "|" << o;
      }
    }
  }
}
