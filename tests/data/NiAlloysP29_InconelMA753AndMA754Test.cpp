// Inconel MA 753 and MA 754 (zDefineNiAlloysP29): their records and sets per
// property; MA 754's expansion alike in both directions and its resistivity
// twins; the grid of hot compression curves; stress rupture on its master
// curves; strain-life metadata; and the creep rates with their measured points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long MA753 = 1876, MA754 = 1877;
constexpr int DLL = 0, RHO_E = 2, E = 3, MTE = 8, SIGMA = 10, COMP = 12, EN = 14, CTE = 16, RUPTURE = 22, RHO = 24,
              CREEP_RATE = 51;

// Both records are loaded once, on the first call, and the tests of this file share them
// read-only.
const Alloys& oxideDispersionAlloys() {
  static const Alloys a(29, 29);
  return a;
}

}  // namespace

TEST(NiAlloysP29, AppendsTwoRecords) {
  Row ma753{MA753,
            "Inconel MA 753",
            {{0, "N07753"}},
            "",
            "Ni",
            "bal. Ni, 20 Cr, 1.5 Al, 2.3 Ti, 0.01 B, 0.07 Zr, 0.05 C, 1.3 CC(Y2O3)CC (wt %)",
            1,
            1};
  Row ma754{MA754,
            "Inconel MA 754",
            {{0, "N07754"}},
            "",
            "Ni",
            "bal. Ni, 20 Cr, 1 Fe, 0.5 Ti, 0.6 CC(Y2O3)CC, 0.3 Al, 0.05 C (wt %)",
            99,
            0};
  // Only the solidus of MA 754 is given; its liquidus and both limits of MA 753 keep the defaults
  // of Row.
  ma754.solidus = 1673.15;
  expectRows(oxideDispersionAlloys(), 29, {ma753, ma754});
  const Alloys& a = oxideDispersionAlloys();
  for (long uid : {MA753, MA754}) expectOwnIdentifiers(a.byId(uid));
  // The counts add up to the 99 of the record's row. The 60 compression sets are the 6 by 10 grid
  // tested below, and the 7 rupture sets are five curves at one temperature plus two master
  // curves.
  expectSetsPerProperty(a.byId(MA754),
                        {{0, 2},
                         {1, 1},
                         {2, 1},
                         {3, 2},
                         {4, 1},
                         {5, 1},
                         {8, 2},
                         {9, 1},
                         {10, 1},
                         {12, 60},
                         {13, 1},
                         {14, 5},
                         {16, 2},
                         {22, 7},
                         {24, 1},
                         {25, 1},
                         {29, 1},
                         {51, 9}},
                        99);
  // MA 753: its modulus to 1300 K and a density without a reference
  EXPECT_EQ(1300, a.at(MA753, E, 0).getTemperature(1));
  const BlockOfData& density = a.at(MA753, RHO, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_DOUBLE_EQ(8.55, valueAt(density, RHO, 293.15));
  EXPECT_EQ("", str(density.getReference()));
}

TEST(NiAlloysP29, ExpansionAlikeInBothDirectionsAndTheResistivityTwins) {
  const Alloys& a = oxideDispersionAlloys();
  // Orientation 1 is the transverse direction and must repeat the curve of orientation 0, so an
  // edit to one has to be made to the other as well.
  for (int p : {DLL, CTE, MTE}) {
    expectSameCurve(a.at(MA754, p, 0, 0), a.at(MA754, p, 0, 1));
    EXPECT_EQ("transverse", a.orientationLabel(MA754, p, 0, 1));
  }
  for (int p : {DLL, MTE}) EXPECT_EQ(293, a.at(MA754, p, 0, 0).getRefTemperatureK()) << p;
  EXPECT_EQ(0, a.at(MA754, CTE, 0, 0).getRefTemperatureK());
  // Expansion is counted from the 293 K reference temperature, so the curve has to pass through
  // zero there.
  EXPECT_NEAR(0, valueAt(a.at(MA754, DLL, 0, 0), DLL, 293), 1e-9);
  EXPECT_NEAR(8.3, valueAt(a.at(MA754, RHO, 0), RHO, 293), 1e-3);
  expectTwin(a.at(MA754, RHO_E, 0), a.at(MA754, SIGMA, 0), "oxide dispersion strengthened");
  // the textured bar's modulus is the low one of the cubic crystal
  EXPECT_EQ("textured bar", a.orientationLabel(MA754, E, 0, 1));
  for (double T : {293.0, 800.0, 1366.0})
    EXPECT_LT(valueAt(a.at(MA754, E, 0, 1), E, T), 0.75 * valueAt(a.at(MA754, E, 0, 0), E, T)) << T;
}

// Six strain rates by ten temperatures; two zones where the peak comes early.
TEST(NiAlloysP29, HotCompressionGrid) {
  const Alloys& a = oxideDispersionAlloys();
  // The position in this list is the phase and the position in the next is the orientation: phase
  // 5, orientation 6 is rate 100 at 1000 C.
  const std::vector<double> rates = {0.001, 0.01, 0.1, 1, 10, 100};
  const std::vector<double> celsius = {700, 750, 800, 850, 900, 950, 1000, 1050, 1100, 1150};
  // Lists the grid positions whose curve is split at a peak before the final strain of 0.5; the
  // other positions have one segment.
  const struct {
    int phase, orientation;
    double peak;
  } early[] = {{0, 0, 0.3}, {0, 9, 0.35}, {1, 9, 0.3}, {2, 9, 0.3}, {3, 9, 0.3}, {4, 9, 0.3},
               {5, 2, 0.4}, {5, 3, 0.4},  {5, 6, 0.1}, {5, 7, 0.3}, {5, 8, 0.4}, {5, 9, 0.3}};
  // Returns 0 for a position that is not listed, which the grid check below reads as a single
  // segment. Phase 5, orientation 6 gives 0.1 and so two segments; phase 5, orientation 5 gives 0
  // and so one.
  auto peakAt = [&](int p, int o) {
    for (const auto& e : early)
      if (e.phase == p && e.orientation == o) return e.peak;
    return 0.0;
  };
  expectFlowCurveGrid(
      a, MA754, rates, celsius, [&](int p, int o) { return peakAt(p, o) > 0 ? 2 : 1; }, 0.5);
  for (const auto& e : early) {
    const BlockOfData& d = a.at(MA754, COMP, e.phase, e.orientation);
    EXPECT_EQ(e.peak, d.getTemperature(1));
    EXPECT_EQ(0.5, d.getTemperature(2));
    // Evaluates just below and just above the breakpoint, so each side uses its own segment; a
    // step at the peak would show as a difference.
    EXPECT_NEAR(valueAt(d, COMP, e.peak * (1 - 1e-9)), valueAt(d, COMP, e.peak * (1 + 1e-9)), 1e-3);
  }
  // One past the last rate and one past the last temperature must be empty, so the grid has no
  // extra row or column at its edges.
  EXPECT_EQ(nullptr, a.find(MA754, COMP, 6, 0));
  EXPECT_EQ(nullptr, a.find(MA754, COMP, 0, 10));
}

// Rupture curves at one temperature lie on the master curve of their
// direction; long transverse bar is the weaker.
TEST(NiAlloysP29, StressRuptureOnItsMasterCurves) {
  const Alloys& a = oxideDispersionAlloys();
  // The master curve follows the curves at one temperature, so its orientation equals their
  // number: 3 in phase 0 and 2 in phase 1. The table below uses the same indices.
  expectMasterCurve(a.find(MA754, RUPTURE, 0, 3), a.orientation(MA754, RUPTURE, 0, 3), {20, 1033, 1422, 8}, 21.72,
                    34.14);
  expectMasterCurve(a.find(MA754, RUPTURE, 1, 2), a.orientation(MA754, RUPTURE, 1, 2), {22, 1366, 1422, 5}, 32.78,
                    36.98);
  const struct {
    int phase, orientation, fahrenheit, master;
  } curves[] = {{0, 0, 1400, 3}, {0, 1, 2000, 3}, {0, 2, 2100, 3}, {1, 0, 2000, 2}, {1, 1, 2100, 2}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.phase << " " << c.orientation);
    const BlockOfData &d = a.at(MA754, RUPTURE, c.phase, c.orientation), &m = a.at(MA754, RUPTURE, c.phase, c.master);
    const double T = TempConversion::convertFtoK(c.fahrenheit);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    // The breakpoints of a rupture curve are times, although the accessor is named for
    // temperature; both ends of its single range are checked.
    for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
      // Converts temperature and time to the master curve's parameter. At 1400F (1033.15 K) and
      // 100 h with a constant of 20 this is 1033.15 * (20 + 2) / 1000 = 22.73.
      const double lmp = T * (m.getLMP_Constant() + std::log10(t)) / 1000;
      // Taking the ratio makes the tolerance relative, 0.1 % of the stress, whether the stress is
      // high or low.
      EXPECT_NEAR(1, valueAt(d, RUPTURE, t) / valueAt(m, RUPTURE, lmp), 1e-3) << t;
    }
  }
  // The two curves compared are both at 2000F, so only the direction differs.
  for (double t : {100.0, 1000.0, 10000.0})
    EXPECT_LT(valueAt(a.at(MA754, RUPTURE, 1, 0), RUPTURE, t), valueAt(a.at(MA754, RUPTURE, 0, 1), RUPTURE, t));
}

TEST(NiAlloysP29, StrainLifeAndCreepRates) {
  const Alloys& a = oxideDispersionAlloys();
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = a.at(MA754, EN, 0, o);
    expectExtras(d, -1, 0.001, 1.0);
    // The five orientations step through 750, 850, 950, 1050 and 1150 C, which lets the comparison
    // below take o - 1 as the next cooler curve.
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(750 + 100 * o), d.getRefTemperatureK());
    // The strain-life kind is the text after the last comma and space of the label.
    EXPECT_EQ(a.orientationLabel(MA754, EN, 0, o).substr(a.orientationLabel(MA754, EN, 0, o).rfind(", ") + 2),
              "total strain amplitude");
    // life falls with temperature at every strain amplitude
    if (o > 0) {
      // The trend is checked as strain at a fixed life: at 1000 cycles the hotter curve must lie
      // below the cooler one.
      EXPECT_LT(valueAt(d, EN, 1000), valueAt(a.at(MA754, EN, 0, o - 1), EN, 1000));
    }
  }
  // The points column is the number of measured points stored with the curve, and lot tells
  // whether the set carries a composition text of its own.
  const struct {
    int phase, orientation, points;
    bool lot;
  } rates[] = {{0, 0, 4, true}, {0, 1, 4, true}, {1, 0, 4, true}, {2, 0, 6, false}, {3, 0, 4, false},
               {4, 0, 7, true}, {4, 1, 5, true}, {5, 0, 8, true}, {5, 1, 7, true}};
  for (const auto& r : rates) {
    SCOPED_TRACE(testing::Message() << r.phase << " " << r.orientation);
    const BlockOfData& d = a.at(MA754, CREEP_RATE, r.phase, r.orientation);
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.lot, !str(d.getComposition()).empty());
    const Orientation* o = a.orientation(MA754, CREEP_RATE, r.phase, r.orientation);
    // Must be fatal, because the next lines dereference the orientation and read its raw data.
    ASSERT_TRUE(o && o->hasRawData());
    const std::vector<FXString> points = o->getRawData().getDataPoints();
    ASSERT_EQ((size_t)r.points, points.size());
    // the curve runs through the cloud of its points
    for (const FXString& p : points) {
      double rate = 0, stress = 0;
      // Each point is a text holding a creep rate and then a stress; both must parse before they
      // are used.
      ASSERT_EQ(2, std::sscanf(p.text(), "%lf %lf", &rate, &stress));
      // Allows 25 % scatter about the measured stress: a point at 145.6 MPa accepts a curve value
      // from about 109 to 182 MPa.
      EXPECT_NEAR(1, valueAt(d, CREEP_RATE, rate) / stress, 0.25) << p.text();
    }
  }
  const BlockOfData& twoZones = a.at(MA754, CREEP_RATE, 4, 0);
  ASSERT_EQ(2, twoZones.getNumOfEqu());
  // The breakpoint is a creep rate here, since that is the variable these curves are evaluated at.
  EXPECT_EQ(6.584314395003E-08, twoZones.getTemperature(1));
  // the measured points keep their order, the falling one included
  EXPECT_EQ("1.871070E-06 145.619929", str(a.orientation(MA754, CREEP_RATE, 1, 0)->getRawData().getDataPoints()[3]));
}
