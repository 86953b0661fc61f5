// zDefineFeAlloysP083: type 316 -- its record and counts, the resistivity loop,
// the melt expansion, cold-work values, stress-strain series, the rupture
// master curve, fatigue metadata and the creep-rate curves with raw points.
#include <gtest/gtest.h>

#include "data/FeAlloysP078_P085Support.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace FeAlloysP078Test;

TEST(FeAlloysP083, AppendsItsRecord) {
  const Steels& s = type316();
  expectRows(s, 83,
             {{T316, "316",
               {{0, "S31600"}, {1, "1.4401 / 1.4436"}, {2, "X5CrNiMo17-12-2 / X3CrNiMo17-13-3"}, {3, "SUS 316"},
                {5, "316"}, {4, "A276 / A479 / A182 / A314"}, {7, "5648 / 5653"},
                {8, "Z6CND17-11 / Z6CND17-12 / Z7CND 17-11-02 / Z7CND 18-12-03"}, {9, "0Cr17Ni12Mo2"}},
               "austenitic SINOXX 4401 Ravne PK12 MIL-S-862 QQ-S-763 SA479 4436 BS 316S31 SS 2347 SS 2343 17-10-2 "
               "17-12-2.5 755 757",
               "bal. Fe, (16-18) Cr, (10-14) Ni, (2-3) Mo, 2 Mn max, 0.03 C max, 1 Si max, 0.045 P max, 0.03 S max (wt %)",
               102, 18, 1648.15, 1673.15}});
  const Material& m = s.byId(T316);
  EXPECT_EQ(34, countSets(m, 4).curves);
  EXPECT_EQ(15, countSets(m, 14).curves);
  EXPECT_EQ(10, countSets(m, 51).curves);
  s.expectVersionCounts(120, {{"948 976", 5},
                              {"978", 12},
                              {"994", 14},
                              {"976 988", 2},
                              {"976", 2},
                              {"908 952", 1},
                              {"948 978", 1},
                              {"948 978 994", 1}});
}

TEST(FeAlloysP083, ThermalEdgeCases) {
  const Steels& s = type316();
  expectTwin(s.at(T316, 2, 0), s.at(T316, 10, 0), "");
  EXPECT_EQ(873.16, s.at(T316, 2, 0).getTemperature(1));
  // the melt: CTE and mean CTE one constant, the dL/L and MTE from 1707 K
  expectSameSegments(s.at(T316, 16, 1), s.at(T316, 8, 1));
  EXPECT_EQ(1707.0, s.at(T316, 0, 1).getRefTemperatureK());
  EXPECT_EQ(1707.0, s.at(T316, 8, 1).getRefTemperatureK());
  EXPECT_EQ(0.0, s.at(T316, 16, 1).getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(s.at(T316, 0, 1), 0, 1707), 1e-9);
  // the solid dL/L and MTE share their breakpoints and reference temperature
  for (int p : {0, 8}) {
    const BlockOfData& d = s.at(T316, p, 0);
    EXPECT_EQ(293.0, d.getRefTemperatureK());
    EXPECT_EQ(145.0, d.getTemperature(1));
    EXPECT_EQ(1700.0, d.getTemperature(3));
  }
  // the two solid diffusivities are orientations of phase 0, the melt's a phase-level set
  EXPECT_EQ("cold-rolled", str(DataTest::orientationLabel(s.byId(T316), 25, 0, 0)));
  EXPECT_EQ("annealed", str(DataTest::orientationLabel(s.byId(T316), 25, 0, 1)));
  EXPECT_TRUE(s.find(T316, 25, 1));
  // the Arrhenius melt viscosity and the surface tension falling with sulfur
  EXPECT_NEAR(0.0044, valueAt(s.at(T316, 26, 1), 26, 1773), 0.0002);
  EXPECT_NEAR(0.0034, valueAt(s.at(T316, 26, 1), 26, 1900), 0.0002);
  for (int o = 1; o < 4; ++o)
    EXPECT_LT(valueAt(s.at(T316, 38, 1, o), 38, 1900), valueAt(s.at(T316, 38, 1, o - 1), 38, 1900)) << o;
}

TEST(FeAlloysP083, ColdWorkValues) {
  const Steels& s = type316();
  const double pct[] = {0, 10, 20, 31, 49, 60};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const std::string label = std::to_string((int)pct[k]) + "% cold worked";
    for (int p : {5, 13, 29}) {
      EXPECT_TRUE(s.at(T316, p, 1, k).isSinglePointData());
      EXPECT_EQ(label, str(DataTest::orientationLabel(s.byId(T316), p, 1, k)));
    }
    if (k > 0) {
      EXPECT_GT(valueAt(s.at(T316, 5, 1, k), 5, 293.15), valueAt(s.at(T316, 5, 1, k - 1), 5, 293.15));
      EXPECT_GE(valueAt(s.at(T316, 13, 1, k), 13, 293.15), valueAt(s.at(T316, 13, 1, k - 1), 13, 293.15));
      EXPECT_LT(valueAt(s.at(T316, 29, 1, k), 29, 293.15), valueAt(s.at(T316, 29, 1, k - 1), 29, 293.15));
    }
  }
  // the 49 % and 60 % yield strengths are the same value
  EXPECT_EQ(valueAt(s.at(T316, 13, 1, 4), 13, 293.15), valueAt(s.at(T316, 13, 1, 5), 13, 293.15));
  EXPECT_NEAR(583, valueAt(s.at(T316, 5, 0), 5, 299), 0.05 * 583);
}

TEST(FeAlloysP083, StressStrainSeries) {
  const Steels& s = type316();
  const int perPhase[] = {4, 8, 7, 5, 6, 4};
  const char* phases[] = {"annealed at $$2000F$$, plates", "annealed at $$1950F$$, rods", "annealed at $$1050C$$, sheet",
                          "hot-rolled then cold-rolled 2B finish LL(2 mm)LL thick sheet",
                          "annealed at $$1025C$$, water quenched", "ASME BPVC Section II"};
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(phases[q], s.phaseLabel(T316, 4, q));
    for (int o = 0; o < perPhase[q]; ++o) EXPECT_TRUE(s.find(T316, 4, q, o)) << q << "|" << o;
    EXPECT_FALSE(s.find(T316, 4, q, perPhase[q])) << q;
  }
  EXPECT_DOUBLE_EQ(168.15, s.at(T316, 4, 0, 2).getRefTemperatureK());
  EXPECT_NEAR(422.0389, s.at(T316, 4, 1, 1).getRefTemperatureK(), 5e-5);
  // the rod series holds 1300F at orientation 4 and 1200F at 5
  EXPECT_DOUBLE_EQ((1300 - 32) * 5.0 / 9 + 273.15, s.at(T316, 4, 1, 4).getRefTemperatureK());
  EXPECT_DOUBLE_EQ((1200 - 32) * 5.0 / 9 + 273.15, s.at(T316, 4, 1, 5).getRefTemperatureK());
  const double necking[] = {0.462, 0.442, 0.493, 0.472};
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ(necking[o], s.at(T316, 4, 0, o).getTrueStrainAtOnsetOfNecking_eNStrainRate()) << o;
  const double rates[] = {0.00025, 0.001, 0.01, 0.1, 85};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = s.at(T316, 4, 3, o);
    EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_NE("", str(d.getComposition())) << o;
  }
  // the full-range curves reach fracture strains of 1.7 and 1.8
  EXPECT_EQ(4, s.at(T316, 4, 5, 0).getNumOfEqu());
  EXPECT_EQ(1.8, s.at(T316, 4, 5, 0).getTemperature(4));
  EXPECT_EQ(3, s.at(T316, 4, 4, 5).getNumOfEqu());
}

TEST(FeAlloysP083, RuptureFatigueAndCreepRate) {
  const Steels& s = type316();
  expectMasterCurve(s.find(T316, 22, 0, 5), s.orientation(T316, 22, 0, 5), {23, 723, 923, 6}, 16.719, 25.959);
  EXPECT_NEAR(749, valueAt(s.at(T316, 22, 0, 5), 22, 16.719), 2);
  EXPECT_NEAR(72, valueAt(s.at(T316, 22, 0, 5), 22, 25.959), 0.5);
  EXPECT_NEAR(739, valueAt(s.at(T316, 22, 0, 0), 22, 1), 1);
  EXPECT_NEAR(408, valueAt(s.at(T316, 22, 0, 0), 22, 100000), 1);
  expectLinesFollowMaster(s, T316, 22, 0, {1, 2, 3, 4}, 5, 23, 1e-6);
  // every fatigue set has R = -1; the strain-life tests carry their strain rates
  DataTest::forEachDataSet(s.byId(T316), [&](int p, int q, int r, const BlockOfData& d) {
    if (p == 14 || p == 6) {
      EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << r;
    }
  });
  EXPECT_EQ(0.0067, s.at(T316, 14, 3, 0).getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(6.7e-05, s.at(T316, 14, 3, 1).getTrueStrainAtOnsetOfNecking_eNStrainRate());
  // total strain range is the sum of its plastic and elastic parts at 1100F
  for (double N : {440.0, 3000.0, 30000.0}) {
    const double total = valueAt(s.at(T316, 14, 0, 2), 14, N);
    EXPECT_NEAR(total, valueAt(s.at(T316, 14, 0, 3), 14, N) + valueAt(s.at(T316, 14, 0, 4), 14, N), 0.005 * total);
  }
  EXPECT_NEAR(346, valueAt(s.at(T316, 6, 0, 0), 6, 43000), 2);
  EXPECT_NEAR(200, valueAt(s.at(T316, 6, 0, 0), 6, 54000000), 2);
  // creep rate: the two-segment 600C curve meets at its middle breakpoint, the raw points lie in range
  const BlockOfData& c = s.at(T316, 51, 1, 0);
  EXPECT_EQ(5.592396051165e-12, c.getTemperature(1));
  EXPECT_NEAR(108.08, valueAt(c, 51, c.getTemperature(1) * (1 - 1e-9)), 0.05);
  EXPECT_NEAR(108.08, valueAt(c, 51, c.getTemperature(1) * (1 + 1e-9)), 0.05);
  const struct {
    int phase, orientation, points;
  } raw[] = {{1, 0, 8}, {1, 1, 5}, {1, 2, 5}, {2, 0, 3}, {2, 1, 4}, {2, 2, 2}, {2, 3, 4}};
  for (const auto& r : raw) {
    SCOPED_TRACE(testing::Message() << r.phase << "|" << r.orientation);
    const Orientation* o = s.orientation(T316, 51, r.phase, r.orientation);
    ASSERT_TRUE(o);
    const RawData points = o->getRawData();
    ASSERT_EQ(r.points, points.getNumDataPoints());
    const BlockOfData& d = s.at(T316, 51, r.phase, r.orientation);
    for (const FXString& line : points.getDataPoints()) {
      double rate = 0, stress = 0;
      ASSERT_EQ(2, std::sscanf(line.text(), "%lf %lf", &rate, &stress));
      EXPECT_GT(rate, d.getTemperature(0));
      EXPECT_LT(rate, d.getTemperature(d.getNumOfEqu()));
      // each curve passes within 20 % of its own points (the 700C points scatter most)
      EXPECT_NEAR(stress, valueAt(d, 51, rate), 0.2 * stress) << str(line);
    }
  }
  EXPECT_FALSE(s.orientation(T316, 51, 0, 0)->hasRawData());
}
