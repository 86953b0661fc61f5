// zDefineFeAlloysP138: Incoloy DS, Incoloy MA 956, the separator, ATI JS700,
// Carpenter 286-LNi alloy and Discaloy.  The records and their sets, the
// resistivity and conductivity pairs, the expansion and diffusivity
// relations, MA 956's aged stress-strain curves and Discaloy's rupture on
// its master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return incoloyDSToDiscaloy(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

}  // namespace

TEST(FeAlloysP138, AppendsItsRecords) {
  expectRows(
      s(), 138,
      {{INCOLOY_DS,
        "Incoloy DS",
        {{1, "1.4862"}},
        "",
        "bal. Fe, 37 Ni, (17-19) Cr, (0.8-1.5) Mn, (1.9-2.6) Si, 0.5 Cu, 0.2 Ti, 0.1 C, 0.03 S (wt %)",
        20,
        0,
        1573.15,
        1673.15,
        "Fe Ni"},
       {INCOLOY_MA956,
        "Incoloy MA 956",
        {{0, "S67956"}},
        "Inconel MA 956",
        "bal. Fe, 20 Cr, 4.5 Al, 0.5 CC(Y2O3)CC, 0.5 Ti, 0.05 C (wt %) 3 CC(Y2O3)CC (vol %)",
        18,
        0,
        0,
        1753.15},
       SEPARATOR,
       {ATI_JS700,
        "ATI JS700",
        {{0, "N08700"}, {4, "B599 / B672 / SB-599 / SB-672"}},
        "JS 700",
        "bal. Fe, (24-26) Ni, (19-23) Cr, (4.3-5) Mo, (0.2-0.4) Nb, 0.04 C max, 2 Mn max, 1 Si max, 0.5 Cu max, 0.04 "
        "P max, 0.03 S max (wt %)",
        4,
        1,
        0,
        0},
       {CARPENTER286LNI,
        "Carpenter 286-LNi alloy",
        {{0, "S66285"}},
        "",
        "bal. Fe, (18-20) Ni, (13.5-16) Cr, (2.2-2.8) Ti, 2 Mn max, 1 Mo max, 1 Si max, 0.5 V max, 0.5 Al, 0.08 C max, "
        "(0.003-0.01) B (wt %)",
        7,
        0,
        0,
        0},
       {DISCALOY,
        "Discaloy",
        {{0, "S66220"}, {4, "A453 / A638"}, {5, "662"}, {6, "J467"}, {7, "5733"}},
        "",
        "54 Fe, 26 Ni, 13.5 Cr, 2.7 Mo, 0.1 Al, 1.7 Ti, 0.9 Mn, 0.8 Si, 0.04 C, 0.005 B (wt %)",
        19,
        0,
        1653.15,
        1738.15}});
  s().expectVersionCounts(69, {{"956", 4}});
  EXPECT_EQ("Fe", str(s().record(2).getElementFamily()));
  EXPECT_EQ(0, countSets(s().record(2)).all());
}

// One resistivity curve under both properties; MA 956's notes are the
// builder's alone.
TEST(FeAlloysP138, ResistivityAndConductivity) {
  expectTwin(set(INCOLOY_DS, 2, 0), set(INCOLOY_DS, 10, 0), "hot-rolled, 11 min at $$1020C$$, air cooled");
  expectTwin(set(INCOLOY_MA956, 2, 0), set(INCOLOY_MA956, 10, 0), "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(set(INCOLOY_MA956, 10, 0).note));
}

// dL/L is zero at 293 K and gives the mean coefficient, the slope and the
// density; the diffusivity of MA 956 follows from its conductivity,
// specific heat and density.
TEST(FeAlloysP138, ExpansionRelations) {
  const struct {
    long uid;
    double rho293, first, last, meanTolerance;
  } records[] = {{INCOLOY_DS, 7.92, 293, 1273.16, 0.01},  // the source's two quoted texts agree within 1 %
                 {INCOLOY_MA956, 7.25, 293, 1373.16, 0.002},
                 {ATI_JS700, 7.95, 273, 373.16, 0.002},
                 {CARPENTER286LNI, 7.92, 293, 977, 0.002},
                 {DISCALOY, 7.97, 293, 1033.16, 0.002}};
  for (const auto& r : records) {
    SCOPED_TRACE(r.uid);
    EXPECT_NEAR(0, at(r.uid, 0, 0, -1, 293), 2e-8);
    EXPECT_EQ(r.first, set(r.uid, 0, 0).getTemperature(0));
    EXPECT_EQ(r.last, set(r.uid, 0, 0).getTemperature(1));
    for (double f : {0.1, 0.5, 0.95}) {
      const double t = r.first + f * (r.last - r.first), e = at(r.uid, 0, 0, -1, t);
      if (std::fabs(t - 293) > 25) {
        EXPECT_NEAR(e / (t - 293), at(r.uid, 8, 0, -1, t), r.meanTolerance * at(r.uid, 8, 0, -1, t)) << t;
      }
      EXPECT_NEAR(at(r.uid, 0, 0, -1, t + 0.5) - at(r.uid, 0, 0, -1, t - 0.5), at(r.uid, 16, 0, -1, t), 1e-9) << t;
      EXPECT_NEAR(r.rho293 / std::pow(1 + e, 3), at(r.uid, 24, 0, -1, t), 0.002 * r.rho293) << t;
    }
  }
  EXPECT_NEAR(0.147, at(ATI_JS700, 1, 0, 0, 293.15), 1e-9);
  for (double t : {300.0, 800.0, 1350.0}) {
    const double d =
        at(INCOLOY_MA956, 1, 0, -1, t) / (4.184 * at(INCOLOY_MA956, 9, 0, -1, t) * at(INCOLOY_MA956, 24, 0, -1, t));
    EXPECT_NEAR(d, at(INCOLOY_MA956, 25, 0, -1, t), 0.005 * d) << t;
  }
  EXPECT_EQ(1273.16, set(INCOLOY_MA956, 3, 0).getTemperature(1));
}

// MA 956 at 200 C: each aged curve starts at its yield strength and ends
// near its tensile strength, the longer the ageing the stronger; phase 0
// carries a label of its own per property.
TEST(FeAlloysP138, AgedMa956) {
  const struct {
    int o;
    double uts, ys, end;
  } rows[] = {{0, 626, 395, 0.12}, {1, 740, 620, 0.108}, {2, 858, 794, 0.05}, {3, 896, 842, 0.04}};
  double before = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.o);
    const BlockOfData& d = set(INCOLOY_MA956, 4, 0, r.o);
    EXPECT_NEAR(r.ys, valueAt(d, 4, 0), 0.005 * r.ys);
    EXPECT_NEAR(r.uts, valueAt(d, 4, r.end), 0.01 * r.uts);
    EXPECT_EQ(r.end, d.getTemperature(1));
    s().expectExtras({INCOLOY_MA956, 4, 0, r.o, 5e-5, 1e10, 1});
    EXPECT_NEAR(473.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    EXPECT_GT(valueAt(d, 4, 0.02), before);
    before = valueAt(d, 4, 0.02);
  }
  const std::string note = str(set(INCOLOY_MA956, 4, 0, 0).note);
  EXPECT_NE(std::string::npos, note.find("hardness HV 255, at $$200C$$: UTS = SS(626.00 MPa)SS")) << note;
  EXPECT_EQ("transverse", str(DataTest::phaseLabel(s().record(1), 4, 0)));
  EXPECT_EQ("annealed cold-rolled sheet", str(DataTest::phaseLabel(s().record(1), 22, 0)));
  EXPECT_EQ("solid", str(DataTest::phaseLabel(s().record(1), 1, 0)));
  EXPECT_NEAR(1373.15, set(INCOLOY_MA956, 22, 0, 0).getRefTemperatureK(), 1e-9);
}

// Tensile curves meet at their inner breakpoints; Discaloy's rupture curves
// lie close to its master curve, inside whose range they were tested.
TEST(FeAlloysP138, TensileCurvesAndDiscaloyRupture) {
  s().forEachSet([](const Material& m, int p, int, int o, const BlockOfData& d) {
    if (p != 5 && p != 13 && p != 29) return;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 0.002 * valueAt(d, p, x))
          << m.getUniqueID() << "|" << p << "|" << o << " at " << x;
    }
  });
  const BlockOfData& master = set(DISCALOY, 22, 0, 3);
  EXPECT_EQ(22, master.getLMP_Constant());
  EXPECT_EQ(922, master.getLMP_MinT());
  EXPECT_EQ(1034, master.getLMP_MaxT());
  const double fahrenheit[] = {1200, 1300, 1400};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = set(DISCALOY, 22, 0, o);
    const double kelvin = (fahrenheit[o] - 32) / 1.8 + 273.15;
    EXPECT_NEAR(kelvin, d.getRefTemperatureK(), 1e-9);
    EXPECT_GT(kelvin, master.getLMP_MinT());
    EXPECT_LT(kelvin, master.getLMP_MaxT());
    expectOnMasterCurve(d, 22, master, kelvin, 0.1);
  }
  EXPECT_EQ("bar material", str(DataTest::phaseLabel(s().record(5), 22, 0)));
  EXPECT_NE(nullptr, DataTest::orientation(s().record(5), 1, 0, 0));
}
