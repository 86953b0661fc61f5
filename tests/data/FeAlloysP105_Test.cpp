// zDefineFeAlloysP105: AM-355.  The record and its sets per property, the
// product forms by phase and their orientations, the curves several forms
// share, the resistivity loop, the cryogenic sheet data and the rupture
// lines with their converted test temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "data/FeAlloysP104_Support.h"

using namespace FeAlloysP104Test;

namespace {

const Steels& s() { return am355(); }

}  // namespace

TEST(FeAlloysP105, AppendsAm355) {
  expectRows(s(), 105,
             {{AM355, "AM-355",
               {{0, "S35500"}, {4, "A564 / A579 / A693 / A705"}, {5, "634"}, {6, "J467"},
                {7, "5547 / 5549 / 5594 / 5743 / 5744 / 5780"}},
               "Pyromet 355",
               "bal. Fe, (15-16) Cr, (4-5) Ni, (2.5-3.25) Mo, (0.5-1.25) Mn, (0.07-0.13) N, (0.1-0.15) C, 0.5 Si max, "
               "0.04 P max, 0.03 S max (wt %)",
               45, 0, 1643.15, 1673.15}});
  EXPECT_EQ("", str(s().record(0).getMaterialNote()));
  std::map<int, int> perProperty;
  int most = 0, batches = 0;
  s().forEachSet([&](const Material&, int p, int, int, const BlockOfData& d) {
    ++perProperty[p];
    most = std::max(most, d.getNumOfEqu());
    batches += !str(d.getComposition()).empty();
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  });
  const std::map<int, int> expected = {{0, 1}, {24, 1}, {8, 1},  {16, 1}, {1, 1}, {9, 1},  {25, 1},  {3, 1}, {11, 1},
                                       {19, 1}, {27, 1}, {2, 1}, {10, 1}, {5, 9}, {13, 8}, {29, 7}, {21, 2}, {22, 6}};
  EXPECT_EQ(expected, perProperty);
  EXPECT_EQ(4, most);
  EXPECT_EQ(4, s().at(AM355, 9, 0).getNumOfEqu());
  EXPECT_EQ(0, batches);
  s().expectVersionCounts(45, {});
  EXPECT_EQ(45u, identifiers(s()).size());
}

// Phase indices name product forms; elongation keeps its long transverse
// data at orientation 0, the strengths keep 0 for longitudinal and 1 for
// long transverse; the compressive yield counts its phases from sheet.
TEST(FeAlloysP105, ProductFormsAndOrientations) {
  const std::map<int, std::vector<std::set<int>>> orientationsByPhase = {
      {5, {{0}, {0, 1}, {0, 1}, {0}, {0}, {0, 1}}},
      {13, {{0}, {0, 1}, {0, 1}, {0}, {}, {0, 1}}},
      {29, {{0}, {0}, {0}, {0}, {0}, {0, 1}}},
  };
  for (const auto& p : orientationsByPhase)
    for (int q = 0; q < 6; ++q) EXPECT_EQ(p.second[q], orientations(s(), AM355, p.first, q)) << p.first << " " << q;
  EXPECT_EQ("bar", s().phaseLabel(AM355, 5, 0));
  EXPECT_EQ("bar", s().phaseLabel(AM355, 29, 0));
  EXPECT_EQ(s().phaseLabel(AM355, 5, 1), s().phaseLabel(AM355, 21, 0));
  EXPECT_EQ(s().phaseLabel(AM355, 5, 2), s().phaseLabel(AM355, 21, 1));
  EXPECT_EQ(s().orientationLabel(AM355, 5, 1, 1), s().orientationLabel(AM355, 29, 1, 0));
  EXPECT_NE(s().orientationLabel(AM355, 5, 1, 0), s().orientationLabel(AM355, 29, 1, 0));
  // the cryogenic sheet runs from 20 K, the physical curves from 77 K
  for (int p : {5, 13, 29})
    for (int o : {0, 1}) {
      EXPECT_EQ(20, s().at(AM355, p, 5, o).getTemperature(0)) << p << " " << o;
      EXPECT_EQ(298.16, s().at(AM355, p, 5, o).getTemperature(s().at(AM355, p, 5, o).getNumOfEqu()));
    }
  for (int p : {0, 24, 8, 16}) EXPECT_EQ(77, s().at(AM355, p, 0).getTemperature(0)) << p;
}

// Curves MIL-HDBK-5 gives once for several product forms carry one set of
// texts; the others are their own.
TEST(FeAlloysP105, SharedTensileCurves) {
  struct Place {
    int property, phase, orientation;
  };
  const std::vector<std::vector<Place>> groups = {
      {{13, 0, 0}, {13, 1, 1}, {13, 2, 1}},
      {{29, 0, 0}, {29, 1, 0}, {29, 2, 0}, {29, 3, 0}, {29, 4, 0}},
      {{5, 1, 0}, {5, 2, 0}},
      {{5, 1, 1}, {5, 2, 1}, {5, 3, 0}, {5, 4, 0}},
      {{13, 1, 0}, {13, 2, 0}},
      {{21, 0, 0}, {21, 1, 0}},
  };
  for (const auto& g : groups) {
    const BlockOfData& first = s().at(AM355, g[0].property, g[0].phase, g[0].orientation);
    for (const Place& m : g) {
      SCOPED_TRACE(testing::Message() << m.property << " " << m.phase << " " << m.orientation);
      expectSameCurve(first, s().at(AM355, m.property, m.phase, m.orientation));
    }
  }
  EXPECT_FALSE(sameCurve(s().at(AM355, 5, 0, 0), s().at(AM355, 5, 1, 0)));
  EXPECT_FALSE(sameCurve(s().at(AM355, 13, 3, 0), s().at(AM355, 13, 0, 0)));
  EXPECT_FALSE(sameCurve(s().at(AM355, 5, 1, 0), s().at(AM355, 5, 1, 1)));
  // the elongation curves use seven-term polynomials in their outer segments
  EXPECT_EQ(3, s().at(AM355, 29, 0, 0).getNumOfEqu());
}

TEST(FeAlloysP105, ResistivityLoopAndRuptureLines) {
  const BlockOfData& rho = s().at(AM355, 2, 0, 0);
  expectTwin(rho, s().at(AM355, 10, 0, 0), str(rho.note));
  EXPECT_EQ("hardened & tempered", s().orientationLabel(AM355, 10, 0, 0));
  for (double t : {293.0, 600.0, 1033.16}) EXPECT_NEAR(1 / valueAt(rho, 2, t), valueAt(s().at(AM355, 10, 0, 0), 10, t), 1);
  const double f[] = {800, 900, 1000};
  for (int q : {0, 1}) {
    double last = 1e9;
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(AM355, 22, q, o);
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(fahrenheit(f[o]), d.getRefTemperatureK());
      EXPECT_EQ(10, d.getTemperature(0));
      EXPECT_EQ(1000, d.getTemperature(1));
      EXPECT_GT(valueAt(d, 22, 10), valueAt(d, 22, 1000));
      // hotter tests rupture at lower stress
      EXPECT_LT(valueAt(d, 22, 100), last);
      last = valueAt(d, 22, 100);
    }
  }
  EXPECT_EQ(nullptr, s().find(AM355, 22, 0, 3));
}
