// zDefineFeAlloysP085: type 316L -- its record and counts, the type 316 data it
// shares from the blocks, converted test temperatures, the phase and orientation
// layout of its test series, fatigue metadata and limits, and the stress-rupture
// lines against their Larson-Miller master curves.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP078_P085Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP078Test;

namespace {

constexpr long T316L = 1260;

const Steels& type316L() {
  static const Steels s(85, 85, 4600, 1);
  return s;
}

/// zDefineFeAlloysP083 to P085: 316, 316H and 316L, to compare their shared data.
const Steels& types316To316L() {
  static const Steels s(83, 85, 4700, 3);
  return s;
}

/// Number of orientations of (property, phase), counted up to the first gap.
int orientations(const Steels& s, int property, int phase) {
  int n = 0;
  while (s.find(T316L, property, phase, n)) ++n;
  return n;
}

}  // namespace

TEST(FeAlloysP085, AppendsItsRecord) {
  const Steels& s = type316L();
  expectRows(s, 85,
             {{T316L, "316L",
               {{0, "S31603"}, {1, "1.4404 / 1.4435 / 1.4432"},
                {2, "X2CrNiMo17-12-2 / X2CrNiMo18-14-3 / X2CrNiMo17-12-3"}, {3, "SUS 316L"}, {5, "316L"},
                {4, "A240 / A666"}, {7, "5507"},
                {8, "Z2CND18-13 / Z2CND17-12 / Z2CND17-13 / Z3CND 17-11-02 / Z3CND 17-12-03 / Z3CND 18-14-03"},
                {9, "00Cr17Ni14Mo2 / 0Cr18Ni12Mo2Ti"}},
               "austenitic SINOXX 4435 Ravne PK327 4404 4432 4435 BS 316S11 BS316S13 SS 2348 SS 2353 17-10-2L "
               "17-12-2.5L 17-14-2.5L 750 752",
               "bal. Fe, (16-18) Cr, (10-14) Ni, (2-3) Mo, 0.1 N, 0.030 C, 2 Mn max (wt %)", 191, 27, 1648.15,
               1673.15}});
  s.expectVersionCounts(218, {{"948 976", 6},
                              {"976", 3},
                              {"976 988", 2},
                              {"978", 1},
                              {"956", 48},
                              {"958", 7},
                              {"994", 50}});
  EXPECT_TRUE(s.find("1260|12|0|0"));
  EXPECT_TRUE(s.find("1260|22|1|2"));
}

// Phases and orientations per property, as the test series lay them out.
TEST(FeAlloysP085, LayoutOfTheTestSeries) {
  const Steels& s = type316L();
  const struct {
    int property;
    std::vector<int> perPhase;
  } layout[] = {{4, {3, 2, 1, 4, 1, 1, 10, 26, 4}},
                {12, {7, 7, 7, 4, 4, 4}},
                {6, {2, 2, 6, 22, 5}},
                {14, {2, 4, 3, 15}},
                {22, {3, 3}},
                {3, {0, 9}}};
  for (const auto& l : layout) {
    for (int q = 0; q < (int)l.perPhase.size(); ++q)
      EXPECT_EQ(l.perPhase[q], orientations(s, l.property, q)) << l.property << "|" << q;
    EXPECT_FALSE(s.find(T316L, l.property, (int)l.perPhase.size(), 0)) << l.property;
  }
  EXPECT_EQ(52, countSets(s.byId(T316L), 4).curves);
  EXPECT_EQ(33, countSets(s.byId(T316L), 12).curves);
  EXPECT_EQ(37, countSets(s.byId(T316L), 6).curves);
  EXPECT_EQ(24, countSets(s.byId(T316L), 14).curves);
  // tensile strength, yield strength and elongation share one layout; the cold-work values are singles
  for (int p : {5, 13, 29}) {
    EXPECT_TRUE(s.find(T316L, p, 0)) << p;
    for (int q : {1, 3, 4}) EXPECT_EQ(1, orientations(s, p, q)) << p << "|" << q;
    EXPECT_EQ(6, orientations(s, p, 2)) << p;
    for (int o = 0; o < 6; ++o) EXPECT_TRUE(s.at(T316L, p, 2, o).isSinglePointData()) << p << "|" << o;
  }
  // one material condition at different phase indices in different properties
  EXPECT_EQ("hot finish hollow bar", s.phaseLabel(T316L, 6, 2));
  EXPECT_EQ("hot finish hollow bar", s.phaseLabel(T316L, 14, 0));
  for (const auto& pq : {std::make_pair(6, 3), std::make_pair(14, 2), std::make_pair(22, 1), std::make_pair(4, 7)})
    EXPECT_EQ("laser powder bed fusion", s.phaseLabel(T316L, pq.first, pq.second)) << pq.first;
  EXPECT_EQ("directed energy deposition", s.phaseLabel(T316L, 6, 4));
  EXPECT_EQ("directed energy deposition", s.phaseLabel(T316L, 14, 3));
  // the one surface-tension set sits at orientation 0 of the melt; vapour pressure and viscosity at its phase level
  EXPECT_TRUE(s.find(T316L, 38, 1, 0));
  EXPECT_FALSE(s.find(T316L, 38, 0, 0));
  EXPECT_TRUE(s.find(T316L, 18, 1));
  EXPECT_FALSE(s.find(T316L, 18, 0));
}

// The data marked "same data as for 316" come from the blocks 316 and 316H use.
TEST(FeAlloysP085, SharesTheType316Data) {
  const Steels& s = types316To316L();
  const struct {
    int property, phase, orientation;
  } shared[] = {{0, 0, -1},  {8, 0, -1},  {24, 0, -1}, {16, 0, -1}, {0, 1, -1}, {16, 1, -1}, {8, 1, -1},
                {24, 1, -1}, {1, 0, -1},  {1, 1, -1},  {9, 0, -1},  {9, 1, -1}, {25, 1, -1}, {28, 1, -1},
                {3, 0, -1},  {11, 0, -1}, {19, 0, -1}, {27, 0, -1}, {2, 0, -1}, {10, 0, -1}, {28, 0, 0},
                {28, 0, 1},  {28, 0, 2}};
  for (const auto& c : shared) {
    SCOPED_TRACE(testing::Message() << c.property << "|" << c.phase << "|" << c.orientation);
    EXPECT_TRUE(sameCurve(s.at(T316, c.property, c.phase, c.orientation), s.at(T316L, c.property, c.phase, c.orientation)));
  }
  // the conductivity note is 316H's, the specific heat note the 316 record's own
  EXPECT_EQ(str(s.at(T316H, 1, 0).note), str(s.at(T316L, 1, 0).note));
  EXPECT_EQ(str(s.at(T316, 9, 0).note), str(s.at(T316L, 9, 0).note));
  EXPECT_EQ("same data as for 316, dynamic method", str(s.at(T316L, 3, 0).note));
  EXPECT_EQ(300.0, s.at(T316L, 27, 0).getTemperature(1));
  EXPECT_EQ(295.0, s.at(T316L, 19, 0).getTemperature(1));
  expectTwin(s.at(T316L, 2, 0), s.at(T316L, 10, 0), "same data as for 316");
  EXPECT_EQ(873.16, s.at(T316L, 10, 0).getTemperature(1));
  // the melt expansion: the liquid dL/L and MTE from 1707 K, the solid ones from 293 K
  EXPECT_EQ(1707.0, s.at(T316L, 0, 1).getRefTemperatureK());
  EXPECT_EQ(1707.0, s.at(T316L, 8, 1).getRefTemperatureK());
  EXPECT_EQ(293.0, s.at(T316L, 8, 0).getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(s.at(T316L, 0, 1), 0, 1707), 1e-9);
}

TEST(FeAlloysP085, ConvertedTemperaturesAndExtraValues) {
  const Steels& s = type316L();
  const double plate[] = {77, 193.15, 233.15, 298.15};
  for (int o = 0; o < 4; ++o) EXPECT_DOUBLE_EQ(plate[o], s.at(T316L, 4, 8, o).getRefTemperatureK()) << o;
  EXPECT_NEAR(244.2611, s.at(T316L, 4, 3, 0).getRefTemperatureK(), 5e-5);  // -20F
  EXPECT_DOUBLE_EQ(1273.15, s.at(T316L, 4, 1, 0).getRefTemperatureK());
  // the directed energy deposition fatigue at 70F to 1400F, S-N and e-N alike
  const double ded[] = {294.26111, 477.59444, 699.81667, 922.03889, 1033.15};
  for (int t = 0; t < 5; ++t) {
    EXPECT_NEAR(ded[t], s.at(T316L, 6, 4, t).getRefTemperatureK(), 1e-5) << t;
    for (int k = 0; k < 3; ++k) {
      const BlockOfData& d = s.at(T316L, 14, 3, 3 * t + k);
      EXPECT_NEAR(ded[t], d.getRefTemperatureK(), 1e-5) << t << "|" << k;
      EXPECT_EQ(s.at(T316L, 6, 4, t).getTemperature(0), d.getTemperature(0));
      EXPECT_EQ(s.at(T316L, 6, 4, t).getTemperature(1), d.getTemperature(1));
    }
  }
  // the elastic modulus values of the ISO tests carry the tensile strain rate, the others none
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& e = s.at(T316L, 3, 1, o);
    EXPECT_TRUE(e.isSinglePointData());
    EXPECT_EQ(o < 3 ? 0.00025 : 1e10, e.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  // unknown strain rates
  EXPECT_EQ(1e10, s.at(T316L, 4, 2, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, s.at(T316L, 4, 4, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.000375, s.at(T316L, 5, 1, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(5000.0, s.at(T316L, 12, 5, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // the 83 % dense series stores one text for 7000 and 9000 per second
  expectSameSegments(s.at(T316L, 12, 0, 5), s.at(T316L, 12, 0, 6));
  EXPECT_NE(str(s.at(T316L, 12, 1, 5).getEquation(0)), str(s.at(T316L, 12, 1, 6).getEquation(0)));
}

TEST(FeAlloysP085, FatigueMetadataAndLimits) {
  const Steels& s = type316L();
  const double unknown = 1e10;
  const struct {
    int property, phase, orientation;
    double r;
  } ratios[] = {{6, 3, 13, 0},      {6, 3, 16, 0},      {6, 3, 19, 0},  {6, 2, 1, unknown}, {6, 2, 2, unknown},
                {6, 2, 4, unknown}, {6, 2, 5, unknown}, {14, 0, 0, unknown}, {14, 0, 1, unknown},
                {6, 2, 0, -1},      {6, 2, 3, -1},      {6, 3, 0, 0.1}, {6, 3, 14, 0.5}};
  for (const auto& c : ratios)
    EXPECT_EQ(c.r, s.at(T316L, c.property, c.phase, c.orientation).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << c.property << "|" << c.phase << "|" << c.orientation;
  for (int o = 0; o < 5; ++o) EXPECT_EQ(0.01, s.at(T316L, 6, 4, o).getTrueStrainAtOnsetOfNecking_eNStrainRate()) << o;
  for (int o = 0; o < 4; ++o) EXPECT_EQ(0.001, s.at(T316L, 14, 1, o).getTrueStrainAtOnsetOfNecking_eNStrainRate()) << o;
  for (int o = 0; o < 3; ++o) EXPECT_EQ(0.004, s.at(T316L, 14, 2, o).getTrueStrainAtOnsetOfNecking_eNStrainRate()) << o;
  // the S-N curves that end in their fatigue limit meet it at the inner breakpoint
  const struct {
    int phase, orientation;
  } limits[] = {{0, 0}, {0, 1}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 7}, {3, 8}, {3, 20}, {3, 21}};
  for (const auto& l : limits) {
    SCOPED_TRACE(testing::Message() << l.phase << "|" << l.orientation);
    const BlockOfData& d = s.at(T316L, 6, l.phase, l.orientation);
    ASSERT_EQ(2, d.getNumOfEqu());
    const double x = d.getTemperature(1), limit = valueAt(d, 6, d.getTemperature(2));
    EXPECT_NEAR(limit, valueAt(d, 6, x * (1 - 1e-9)), 1e-6 * limit);
    EXPECT_NEAR(limit, valueAt(d, 6, x * (1 + 1e-9)), 1e-6 * limit);
    EXPECT_GT(valueAt(d, 6, d.getTemperature(0)), limit);
  }
  EXPECT_NEAR(251.53, valueAt(s.at(T316L, 6, 0, 0), 6, 222000), 1e-4);
  EXPECT_NEAR(242, valueAt(s.at(T316L, 6, 3, 20), 6, 1602958.17695), 1e-6);
  EXPECT_EQ(100000000.0, s.at(T316L, 6, 3, 7).getTemperature(2));
  EXPECT_EQ(9149255.5, s.at(T316L, 6, 3, 8).getTemperature(1));
  // total strain amplitude is elastic plus plastic: exact at the test ends above 70F, the source's within 3 % at 70F
  for (int t = 0; t < 5; ++t) {
    for (int end = 0; end < 2; ++end) {
      const BlockOfData& total = s.at(T316L, 14, 3, 3 * t);
      const double N = total.getTemperature(end), e = valueAt(total, 14, N);
      const double sum = valueAt(s.at(T316L, 14, 3, 3 * t + 1), 14, N) + valueAt(s.at(T316L, 14, 3, 3 * t + 2), 14, N);
      EXPECT_NEAR(e, sum, (t == 0 ? 0.03 : 1e-6) * e) << t << " at " << N;
      if (t > 0) { EXPECT_NEAR(end == 0 ? 0.01 : 0.005, e, 1e-8) << t; }
    }
  }
  // the powder bed fusion e-N kinds go total, elastic, plastic
  EXPECT_LT(valueAt(s.at(T316L, 14, 2, 1), 14, 400), valueAt(s.at(T316L, 14, 2, 2), 14, 400));
}

TEST(FeAlloysP085, StressRuptureFollowsItsMasterCurves) {
  const Steels& s = type316L();
  expectMasterCurve(s.find(T316L, 22, 0, 2), s.orientation(T316L, 22, 0, 2), {32, 872, 923, 5}, 29.898, 32.127);
  expectMasterCurve(s.find(T316L, 22, 1, 2), s.orientation(T316L, 22, 1, 2), {17, 872, 923, 2}, 16.507, 17.71);
  for (int q = 0; q < 2; ++q) {
    EXPECT_DOUBLE_EQ(873.15, s.at(T316L, 22, q, 0).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(923.15, s.at(T316L, 22, q, 1).getRefTemperatureK());
    EXPECT_EQ(0.0, s.at(T316L, 22, q, 2).getRefTemperatureK());
  }
  // the sheet's 600C line is the source's, 1.3 % off its master; the others are chords of it
  expectLinesFollowMaster(s, T316L, 22, 0, {0}, 2, 32, 0.02);
  expectLinesFollowMaster(s, T316L, 22, 0, {1}, 2, 32, 1e-6, true);
  expectLinesFollowMaster(s, T316L, 22, 1, {0, 1}, 2, 17, 1e-6, true);
  // the powder bed fusion build is the weaker at 650C over the common times
  EXPECT_LT(valueAt(s.at(T316L, 22, 1, 1), 22, 100), valueAt(s.at(T316L, 22, 0, 1), 22, 100));
}

// Flow curves harden, fatigue and rupture curves fall with cycles and time, tensile data soften when hot.
TEST(FeAlloysP085, SuppliedCurvesFollowTheirTrend) {
  const Steels& s = type316L();
  DataTest::forEachDataSet(s.byId(T316L), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    int direction = 0;
    if (p == 4 || p == 12) direction = 1;
    if (p == 6 || p == 14 || p == 22) direction = -1;
    if (!direction) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = valueAt(d, p, lo);
    for (int k = 1; k <= 200; ++k) {
      const double x = p == 4 || p == 12 ? lo + (hi - lo) * k / 200 : lo * std::pow(hi / lo, k / 200.0);
      const double v = valueAt(d, p, x);
      EXPECT_GT(v, 0) << x;
      EXPECT_LE(direction * (last - v), 1e-3 * std::fabs(last)) << x;
      last = v;
    }
  });
  // the plate is stronger the colder it is; the sintered series harder the denser and the faster
  for (int o = 1; o < 4; ++o) EXPECT_LT(valueAt(s.at(T316L, 4, 8, o), 4, 0.04), valueAt(s.at(T316L, 4, 8, o - 1), 4, 0.04));
  for (int q = 1; q < 3; ++q)
    for (int o = 0; o < 7; ++o) EXPECT_GT(valueAt(s.at(T316L, 12, q, o), 12, 0.3), valueAt(s.at(T316L, 12, q - 1, o), 12, 0.3));
  for (int q = 3; q < 6; ++q)
    for (int o = 1; o < 4; ++o) EXPECT_LT(valueAt(s.at(T316L, 12, q, o), 12, 0.3), valueAt(s.at(T316L, 12, q, o - 1), 12, 0.3));
  EXPECT_GT(valueAt(s.at(T316L, 5, 0), 5, 300), valueAt(s.at(T316L, 5, 0), 5, 1100));
  EXPECT_GT(valueAt(s.at(T316L, 5, 4, 0), 5, 77), valueAt(s.at(T316L, 5, 4, 0), 5, 298));
}
