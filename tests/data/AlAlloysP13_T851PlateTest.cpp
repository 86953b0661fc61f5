// Aluminium-copper alloy 2124, T851 plate by thickness: the record, its
// physical sets, the strengths after the hold with their shared segments,
// stress rupture with its shared curves and master curves, creep strength by
// block with its empty slots and master curves, and the isochronous curves
// with their labels, notes and the creep strengths they take.
#include <gtest/gtest.h>

#include <string>

#include "data/AlAlloysP06_Support.h"
#include "data/AlAlloysP13_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2124;
using AlAlloysTest::valueAt;

TEST(AlAlloysP13, RecordAndSets) {
  using namespace AlAlloysTest;
  const Grades& g = records();
  EXPECT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ("2124", str(m.getFullName()));
  expectDesignations(m, {{0, "A92124"}, {1, "3.1355"}, {2, "AlCuMg2 / AlCu4Mg1"}, {3, "2024P"}});
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(773.15, m.getTsol());
  const PropertySets rows[] = {{DLL, 2}, {CTE, 2}, {RHO, 2}, {MTE, 2}, {CP, 1}, {K, 1},   {DIF, 1},  {E, 1},
                               {G, 1},   {NU, 1},  {B, 1},   {UTS, 4}, {YS, 4}, {SR, 36}, {CS, 136}, {IC, 154}};
  EXPECT_EQ(349, expectSetsPerProperty(m, rows));
  EXPECT_EQ(349, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  for (int p : {RHO, DLL, MTE, CTE}) expectSameCurve(AlAlloy2017::set(p, 1), set(p, 1));
  EXPECT_NEAR(79.92338, valueAt(set(E, 0), E, 0.0), 1e-9);
  EXPECT_EQ(0u, str(set(CP, 0, 0).getComposition()).find("bal. Al, (3.8-4.4) Cu"));
}

// Strengths after the hold, one orientation per thickness: the shared
// segments, and the strengths falling with thickness at room temperature.
TEST(AlAlloysP13, StrengthsByThickness) {
  for (int k = 1; k < 3; ++k) {
    EXPECT_EQ(str(set(UTS, 0, 0).getEquation(k)), str(set(UTS, 0, 1).getEquation(k))) << k;
    EXPECT_EQ(str(set(UTS, 0, 2).getEquation(k)), str(set(UTS, 0, 3).getEquation(k))) << k;
  }
  for (int p : {UTS, YS})
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(std::string("T851 temper, plate, LL(") + thickness(o) + ")LL",
                str(DataTest::orientationLabel(alloy(), p, 0, o)));
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(str(set(p, 0, o).note), ", 0.2% offset"));
      if (o > 0) {
        EXPECT_GT(valueAt(set(p, 0, o - 1), p, 293.0), valueAt(set(p, 0, o), p, 293.0)) << p << "|" << o;
      }
    }
  EXPECT_NEAR(490.25, valueAt(set(UTS, 0, 0), UTS, 293.0), 0.01);
  EXPECT_NEAR(185.1, valueAt(set(UTS, 0, 0), UTS, 478.0), 0.05);
}

// Rupture: the sharing between the thicknesses, the curves worked out from
// their master curves, the master curves' information and breakpoints.
TEST(AlAlloysP13, StressRupture) {
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const std::string a = equations(set(SR, 0, o)), b = equations(set(SR, 1, o)), c = equations(set(SR, 2, o)),
                      d = equations(set(SR, 3, o));
    if (o == 0) {
      EXPECT_NE(a, b);
      EXPECT_NE(b, c);
      EXPECT_NE(c, d);
    } else if (o >= 6) {
      EXPECT_TRUE(a == b && b == c && c == d);
    } else {
      EXPECT_EQ(a, b);
      EXPECT_EQ(c, d);
      EXPECT_NE(a, c);
    }
  }
  const double inner[] = {8.18, 8.2, 8.56, 8.65};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& m = set(SR, q, 8);
    ElementTest::expectLmp(&m, DataTest::orientation(alloy(), SR, q, 8), {18, 297, 589, 15});
    EXPECT_EQ(inner[q], m.getTemperature(1));
    EXPECT_EQ(12.37, m.getTemperature(2));
    EXPECT_NEAR(1.0, valueAt(m, SR, inner[q] - 1e-9) / valueAt(m, SR, inner[q] + 1e-9), 0.002);
  }
  EXPECT_EQ(str(set(SR, 0, 8).getEquation(1)), str(set(SR, 1, 8).getEquation(1)));
  for (int q : {0, 2})
    for (int o = 1; o < 6; ++o) {
      const BlockOfData& d = set(SR, q, o);
      for (double t : {0.1, 10.0, d.getTemperature(1)}) {
        const double P = d.getRefTemperatureK() * (18 + std::log10(t)) / 1000;
        EXPECT_NEAR(1.0, valueAt(d, SR, t) / valueAt(set(SR, q, 8), SR, P), 0.01) << q << "|" << o << " at " << t;
      }
    }
  EXPECT_NEAR(489.82, valueAt(set(SR, 0, 8), SR, 5.04), 0.01);
}

// Creep strength: the empty 75 F slots, the level as extra value, the
// master curves, and the 4 to 5 inch block repeating the 3 to 4 inch one
// but for five sets.
TEST(AlAlloysP13, CreepStrengthBlocks) {
  const double levels[] = {0.1, 0.2, 0.5, 1.0};
  for (int q = 0; q < 16; ++q) {
    const bool empty75 = q == 0 || q == 4 || q == 8 || q == 9 || q == 10 || q == 12 || q == 13 || q == 14;
    EXPECT_EQ(empty75, find(CS, q, 0) == nullptr) << q;
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = find(CS, q, o);
      if (!d) continue;
      EXPECT_EQ(levels[q % 4], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const std::string suffix = std::string(", T851 temper, plate, LL(") + thickness(q / 4) + ")LL";
      EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::phaseLabel(alloy(), CS, q)), suffix));
      EXPECT_TRUE(AlAlloysTest::endsWith(str(d->note), suffix + " thick"));
      EXPECT_EQ(o == 8 ? 6 : 7, (int)d->getEquationType());
    }
  }
  int differ = 0;
  for (int l = 0; l < 4; ++l)
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* a = find(CS, 8 + l, o);
      const BlockOfData* b = find(CS, 12 + l, o);
      if (a && b && equations(*a) != equations(*b)) ++differ;
    }
  EXPECT_EQ(4, differ);  // 0.2% at 100 C, 1% at 75 F, the 0.5% and 1% master curves
  EXPECT_NEAR(419.55, valueAt(set(CS, 0, 8), CS, 5.22), 0.01);
  EXPECT_NEAR(22.97, valueAt(set(CS, 3, 8), CS, 11.78), 0.01);
  EXPECT_EQ(10.0, set(CS, 15, 0).getTemperature(1));
  EXPECT_EQ(100.0, set(CS, 11, 0).getTemperature(1));
}

// Isochronous curves: the time in label, note and extra value; the note's
// lowest strain; the 4 to 5 inch notes without the comma; the curves take
// the creep strengths of their levels' curves at their breakpoints.
TEST(AlAlloysP13, IsochronousCurves) {
  const double hours[] = {0.1, 1, 10, 100, 1000, 10000};
  const char* levelText[] = {"0.1% ", "0.2% ", "0.5% ", "1% "};
  int n = 0, taken = 0;
  for (int q = 0; q < 32; ++q) {
    const int block = q / 8;
    const std::string phase = str(DataTest::phaseLabel(alloy(), IC, q));
    const std::string label = phase.substr(0, phase.find(", "));
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* d = find(IC, q, o);
      if (!d) continue;
      ++n;
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      EXPECT_EQ(0.01, d->getTemperature(d->getNumOfEqu()));
      const std::string note = str(d->note);
      EXPECT_EQ(0u, note.find(std::string(block == 3 ? "T851 temper, plate LL(" : "T851 temper, plate, LL(") +
                              thickness(block) + ")LL, "));
      const double first = d->getTemperature(1);
      EXPECT_NE(std::string::npos,
                note.find(first == 0.001 ? "EE(1^-3)EE" : (first == 0.002 ? "EE(2^-3)EE" : "EE(5^-3)EE")));
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const double strain = d->getTemperature(k);
        const int level = strain == 0.001 ? 0 : (strain == 0.002 ? 1 : (strain == 0.005 ? 2 : 3));
        int cq = -1;
        for (int c = block * 4; c < block * 4 + 4; ++c)
          if (str(DataTest::phaseLabel(alloy(), CS, c)).find(levelText[level]) == 0) cq = c;
        ASSERT_GE(cq, 0);
        for (int co = 0; co < 8; ++co) {
          const BlockOfData* c = find(CS, cq, co);
          if (!c || str(DataTest::orientationLabel(alloy(), CS, cq, co)) != label || hours[o] > c->getTemperature(1))
            continue;
          const double s = valueAt(*c, CS, hours[o]);
          if (std::fabs(valueAt(*d, IC, strain) / s - 1) < 1e-6) ++taken;
        }
      }
    }
  }
  EXPECT_EQ(154, n);
  EXPECT_GT(taken, 350);
  EXPECT_EQ(nullptr, find(IC, 16, 1));
  EXPECT_EQ(nullptr, find(IC, 24, 1));
  EXPECT_NEAR(448.18, valueAt(set(IC, 0, 0), IC, 0.002), 0.01);
  EXPECT_EQ("10,000 h", str(DataTest::orientationLabel(alloy(), IC, 2, 5)));
}
