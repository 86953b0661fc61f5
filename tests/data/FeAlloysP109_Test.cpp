// zDefineFeAlloysP109: 15-7 Mo PH.  The record and its sets per property,
// the resistivity loop, the expansion by condition, the metadata of the two
// tested sheets, the isochronous curves read against the creep strengths of
// their sheet, the rupture and creep lines on their master curves, and the
// fatigue and creep-rate metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "data/FeAlloysP104_Support.h"

using namespace FeAlloysP104Test;

namespace {

constexpr long PH157 = 1026;

const Steels& s() {
  static const Steels steels(109, 109, 6000, 1);
  return steels;
}

}  // namespace

TEST(FeAlloysP109, AppendsItsRecord) {
  expectRows(s(), 109,
             {{PH157, "15-7 Mo PH",
               {{0, "S15700"}, {1, "1.4532 / 1.4574"}, {5, "632"}, {4, "A461 / A564 / A579 / A693 / A705"},
                {7, "5520 / 5657 / 5812 / 5813"}, {6, "J476"}},
               "precipitation hardening 15-7 PH 4574",
               "bal. Fe, (14-16) Cr, (6.5-7.75) Ni, (2-3) Mo, (0.75-1.5) Al, 0.09 C max, 1 Mn max, 1 Si max, "
               "0.04 P max, 0.03 S max (wt %)",
               104, 2, 1688.15, 1723.15}});
  std::map<int, int> perProperty;
  int most = 0;
  s().forEachSet([&](const Material&, int p, int, int, const BlockOfData& d) {
    ++perProperty[p];
    most = std::max(most, d.getNumOfEqu());
  });
  const std::map<int, int> expected = {{0, 3},  {1, 1},  {2, 1},  {3, 2},  {5, 5},  {6, 5},   {8, 3},
                                       {10, 1}, {11, 1}, {13, 5}, {16, 3}, {19, 1}, {22, 11}, {24, 3},
                                       {27, 1}, {28, 1}, {29, 5}, {30, 32}, {39, 20}, {51, 2}};
  EXPECT_EQ(expected, perProperty);
  EXPECT_EQ(7, most);
  s().expectVersionCounts(106, {{"976", 1 + 28 + 14}, {"994", 2}});
  EXPECT_EQ(106u, identifiers(s()).size());
  // the modulus is given in tension and in compression only
  EXPECT_EQ("in tension", s().phaseLabel(PH157, 3, 0));
  EXPECT_EQ("in compression", s().phaseLabel(PH157, 3, 1));
  EXPECT_EQ(nullptr, s().find(PH157, 3, 2));
  const BlockOfData& e = s().at(PH157, 28, 0, 0);
  EXPECT_EQ(44, e.getTemperature(0));
  EXPECT_EQ(1043.16, e.getTemperature(1));
}

TEST(FeAlloysP109, ResistivityLoop) {
  const BlockOfData& rho = s().at(PH157, 2, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  expectTwin(rho, s().at(PH157, 10, 0), str(rho.note));
  EXPECT_EQ(8.2e-7, valueAt(rho, 2, 293.15));
  EXPECT_EQ(293.15, rho.getTemperature(0));
  EXPECT_EQ(293.15, rho.getTemperature(1));
  EXPECT_NEAR(1 / 8.2e-7, valueAt(s().at(PH157, 10, 0), 10, 293.15), 1);
}

// Three conditions, each zero at 293 K; the mean coefficient is dL/L over
// (T - 293 K), the coefficient its slope, the density the room value over
// the cube of the expansion.
TEST(FeAlloysP109, ExpansionByCondition) {
  const double rho0[] = {7.81, 7.67, 7.67};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dl = s().at(PH157, 0, 0, o);
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-12);
    const double hi = dl.getTemperature(dl.getNumOfEqu());
    for (double t : {350.0, 450.0, 550.0, hi - 1}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(PH157, 8, 0, o), 8, t), 2e-8) << t;
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(PH157, 16, 0, o), 16, t), 1e-9)
          << t;
      EXPECT_NEAR(rho0[o] / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(s().at(PH157, 24, 0, o), 24, t), 1e-3) << t;
    }
  }
  // condition A: the source's expansion is straight up to 477.4 K
  for (double t : {300.0, 400.0, 477.0}) EXPECT_NEAR(1.44e-5, valueAt(s().at(PH157, 8, 0, 0), 8, t), 1e-15) << t;
  EXPECT_DOUBLE_EQ(293, s().at(PH157, 0, 0, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, s().at(PH157, 24, 0, 1).getRefTemperatureK());
}

// The TH 950 sheet's batch and the TH 1050 sheet's batch are each one text;
// master curves carry none; extras are the strains and hold times.
TEST(FeAlloysP109, SheetsAndTheirMetadata) {
  const std::string th950 = str(s().at(PH157, 30, 0, 0).getComposition());
  const std::string th1050 = str(s().at(PH157, 30, 4, 0).getComposition());
  EXPECT_FALSE(th950.empty());
  EXPECT_FALSE(th1050.empty());
  EXPECT_NE(th950, th1050);
  int withBatch = 0;
  s().forEachSet([&](const Material&, int p, int q, int r, const BlockOfData& d) {
    const std::string c = str(d.getComposition());
    if (c.empty()) return;
    ++withBatch;
    EXPECT_TRUE(c == th950 || c == th1050) << p << " " << q << " " << r;
  });
  // tensile 3, creep 4 + 21, isochronous 20, rupture 1, creep rate 2
  EXPECT_EQ(51, withBatch);
  const double strains[] = {0.1, 0.3, 0.5, 1, 0.2, 0.3, 0.5, 1, 2, 3, 5};
  for (int q = 0; q < 11; ++q)
    for (int r = 0; r < (q < 4 ? 1 : 4); ++r)
      EXPECT_EQ(strains[q], s().at(PH157, 30, q, r).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << q << " " << r;
  const BlockOfData& iso = s().at(PH157, 39, 1, 1);
  EXPECT_EQ(0.3, iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("0.3 h", s().orientationLabel(PH157, 39, 1, 1));
  EXPECT_EQ(nullptr, s().find(PH157, 39, 1, 0));
  EXPECT_EQ(nullptr, s().find(PH157, 39, 3, 0));
  EXPECT_EQ(7, s().at(PH157, 39, 2, 2).getNumOfEqu());
  EXPECT_EQ(7, s().at(PH157, 39, 3, 3).getNumOfEqu());
  EXPECT_DOUBLE_EQ(fahrenheit(1000), s().at(PH157, 30, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(fahrenheit(900), s().at(PH157, 39, 3, 6).getRefTemperatureK());
}

// At equal strain and hold time an isochronous curve and the creep strength
// of its sheet and temperature agree.
TEST(FeAlloysP109, IsochronousCurvesAgreeWithTheCreepStrengths) {
  const std::map<double, int> th950 = {{0.001, 0}, {0.003, 1}, {0.005, 2}, {0.01, 3}};
  const std::map<double, int> th1050 = {{0.002, 4}, {0.003, 5}, {0.005, 6}, {0.01, 7},
                                        {0.02, 8},  {0.03, 9},  {0.05, 10}};
  int compared = 0;
  s().forEachSet([&](const Material&, int p, int q, int r, const BlockOfData& d) {
    if (p != 39) return;
    SCOPED_TRACE(testing::Message() << q << " " << r);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(0, valueAt(d, 39, 0));
    const double hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double strain = d.getTemperature(k);
      const auto& table = q == 0 ? th950 : th1050;
      ASSERT_EQ(1u, table.count(strain)) << strain;
      const BlockOfData& creep = s().at(PH157, 30, table.at(strain), q == 0 ? 0 : q - 1);
      EXPECT_DOUBLE_EQ(creep.getRefTemperatureK(), d.getRefTemperatureK());
      const double c = valueAt(creep, 30, hours);
      EXPECT_NEAR(c, valueAt(d, 39, strain), 0.025 * c) << strain;
      ++compared;
    }
  });
  EXPECT_EQ(84, compared);
  EXPECT_NEAR(934.66, valueAt(s().at(PH157, 39, 2, 2), 39, 0.002), 0.01);
  EXPECT_NEAR(934.66, valueAt(s().at(PH157, 30, 4, 1), 30, 1), 0.01);
}

TEST(FeAlloysP109, RuptureAndCreepOnTheirMasterCurves) {
  const struct {
    int property, phase, lines;
    ElementTest::Lmp lmp;
    double first, last, tolerance;
  } masters[] = {{22, 0, 4, {25, 588, 756, 10}, 15.88, 21.16, 1e-6},
                 {22, 2, 4, {30, 588, 756, 5}, 18.82, 24.93, 1e-6},
                 // the source's 0.2% master curve lies 1.6% below its 800 F
                 // isochronous value; the other strains' master curves are fits
                 {30, 4, 3, {29.6, 644, 756, 5}, 18.194, 23.087, 0.03},
                 {30, 7, 3, {37, 644, 756, 5}, 23.602, 29.307, 0.05},
                 {30, 10, 3, {44, 644, 756, 5}, 28.799, 34.562, 0.05}};
  for (const auto& m : masters) {
    SCOPED_TRACE(testing::Message() << m.property << " " << m.phase);
    const BlockOfData* master = s().find(PH157, m.property, m.phase, m.lines);
    expectMasterCurve(master, s().orientation(PH157, m.property, m.phase, m.lines), m.lmp, m.first, m.last);
    if (!master) continue;
    EXPECT_EQ("", str(master->getComposition()));
    for (int o = 0; o < m.lines; ++o) {
      const BlockOfData& line = s().at(PH157, m.property, m.phase, o);
      const double lo = line.getTemperature(0), hi = line.getTemperature(line.getNumOfEqu());
      for (double t : {lo, std::sqrt(lo * hi), hi}) {
        const double lmp = line.getRefTemperatureK() * (m.lmp.c + std::log10(t)) / 1000;
        // the quoted 700 F line of the 0.2% strain lies 1.5% above its master curve
        EXPECT_NEAR(valueAt(*master, m.property, lmp), valueAt(line, m.property, t),
                    std::max(m.tolerance, 0.02) * valueAt(line, m.property, t))
            << o << " " << t;
      }
    }
  }
  const RawData raw = s().orientation(PH157, 22, 1, 0)->getRawData();
  ASSERT_EQ(7, raw.getNumDataPoints());
  EXPECT_EQ("1118.600000 331.0", str(raw.getDataPoints()[0]));
  EXPECT_EQ("10.900000 551.6", str(raw.getDataPoints()[6]));
}

TEST(FeAlloysP109, FatigueAndCreepRates) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s().at(PH157, 6, 0, o);
    expectExtras(d, 1e10, 1e10, o == 1 ? 4 : 1);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, 6, x * 0.9999), valueAt(d, 6, x * 1.0001), 0.002 * valueAt(d, 6, x)) << k;
    }
  }
  EXPECT_NEAR(398.347292, valueAt(s().at(PH157, 6, 0, 1), 6, 1e7), 1e-6);
  const int points[] = {4, 7};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const RawData raw = s().orientation(PH157, 51, 0, o)->getRawData();
    ASSERT_EQ(points[o], raw.getNumDataPoints());
    const BlockOfData& d = s().at(PH157, 51, 0, o);
    // the least-squares line stays within the points' own scatter
    for (const FXString& p : raw.getDataPoints()) {
      double rate = 0, stress = 0;
      ASSERT_EQ(2, std::sscanf(p.text(), "%lf %lf", &rate, &stress));
      EXPECT_NEAR(stress, valueAt(d, 51, rate), 0.2 * stress) << p.text();
    }
  }
  // no other set carries measured points
  int withPoints = 0;
  s().forEachSet([&](const Material&, int p, int q, int r, const BlockOfData&) {
    const Orientation* o = r < 0 ? nullptr : s().orientation(PH157, p, q, r);
    if (o && o->getRawData().getNumDataPoints() > 0) ++withPoints;
  });
  EXPECT_EQ(3, withPoints);
}
