// zDefineFeAlloysP140: S-590 and Haynes Multimet (N-155).  The records and
// their sets, the resistivity and conductivity pair, the expansion relations,
// the master curves closing each phase, and the curves read from the quoted
// master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return s590AndN155(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

double fToK(double f) { return f == 1650 ? 1172 : (f - 32) / 1.8 + 273.15; }

}  // namespace

TEST(FeAlloysP140, AppendsItsRecords) {
  expectRows(s(), 140,
             {{S590,
               "S-590",
               {{0, "R30590"}},
               "J467",
               "bal. Fe, 21 Cr, 20 Ni, 20 Co, 4 Nb, 4 W, 1.25 Mn, 0.43 C max, 0.4 Si max (wt %)",
               12,
               0,
               0,
               0},
              {N155,
               "Haynes Multimet (N-155)",
               {{0, "R30155"},
                {1, "1.4971"},
                {3, "SUH 661"},
                {4, "A639 / A567"},
                {5, "661"},
                {7, "5376 / 5531 / 5532 / 5585 / 5769 / 5794 / 5795"}},
               "",
               "bal. Fe, 21 Cr, 20 Ni, 20 Co, 3 Mo, 2.5 W, 1.5 Mn, 1 (Nb+Ta), 0.15 N, 0.12 C, 1 Si max (wt %)",
               56,
               2,
               1548.15,
               1628.15}});
  s().expectVersionCounts(70, {{"976", 2}, {"948 976", 5}});
  expectTwin(set(N155, 2, 0), set(N155, 10, 0), "interpolated between $$20C$$ and $$200C$$");
}

// The expansion gives the mean coefficient (N-155's one smooth cubic under
// its quoted four segments within 2.5 %), the slope and the density; N-155's quoted diffusivity follows
// from its conductivity, specific heat and density at room temperature.
TEST(FeAlloysP140, ExpansionAndDiffusivity) {
  const struct {
    long uid;
    double rho293, last, meanTolerance;
  } records[] = {{S590, 8.34, 1273.16, 1e-6}, {N155, 8.19, 1366.51, 0.025}};
  for (const auto& r : records)
    for (double t : {400.0, 600.0, 900.0, 1200.0}) {
      SCOPED_TRACE(testing::Message() << r.uid << " at " << t);
      const double e = at(r.uid, 0, 0, -1, t);
      EXPECT_NEAR(0, at(r.uid, 0, 0, -1, 293), 1e-9);
      EXPECT_NEAR(e / (t - 293), at(r.uid, 8, 0, -1, t), r.meanTolerance * at(r.uid, 8, 0, -1, t));
      EXPECT_NEAR(at(r.uid, 0, 0, -1, t + 0.5) - at(r.uid, 0, 0, -1, t - 0.5), at(r.uid, 16, 0, -1, t), 1e-9);
      EXPECT_NEAR(r.rho293 / std::pow(1 + e, 3), at(r.uid, 24, 0, -1, t), 0.002 * r.rho293);
    }
  const double k = at(N155, 1, 0, -1, 293.15), cp = at(N155, 9, 0, -1, 293.15), rho = at(N155, 24, 0, -1, 293.15);
  EXPECT_NEAR(0.037391, k / (4.184 * cp * rho), 0.01 * 0.037391);
  EXPECT_NEAR(0.104, cp, 1e-12);
  for (double t : {293.0, 700.0, 1144.0}) {
    const double e = at(N155, 3, 0, -1, t), g = at(N155, 11, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(N155, 19, 0, -1, t), 0.003) << t;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(N155, 27, 0, -1, t), 0.01 * at(N155, 27, 0, -1, t)) << t;
  }
}

// Each rupture and creep-strength phase ends with its master curve; the
// curves read from a quoted master curve lie on it, those behind a fitted
// master curve close to it; the 1650 F sets carry 1172 K.
TEST(FeAlloysP140, MasterCurves) {
  const struct {
    long uid;
    int p, q, masterOrientation, firstRead;
    double c, tolerance;
  } phases[] = {// read from the quoted master curves (N-155's quoted 1200 F creep curve is the source's own)
                {S590, 22, 0, 2, 0, 16, 0.01},
                {N155, 30, 0, 5, 1, 28, 0.01},
                // master curves fitted to the curves of their phase (phase 3's to the quoted 1200 F curve too)
                {N155, 22, 0, 4, 0, 18, 0.15},
                {N155, 22, 1, 6, 0, 20, 0.15},
                {N155, 22, 2, 6, 0, 20, 0.15},
                {N155, 22, 3, 4, 0, 13.5, 0.25}};
  const double fahrenheit[][6] = {{1350, 1500},
                                  {1200, 1300, 1350, 1500, 1650},
                                  {1200, 1350, 1500, 1650},
                                  {1200, 1300, 1400, 1500, 1600, 1700},
                                  {1200, 1300, 1400, 1500, 1600, 1700},
                                  {1000, 1200, 1350, 1500}};
  for (int i = 0; i < 6; ++i) {
    const auto& ph = phases[i];
    SCOPED_TRACE(testing::Message() << ph.uid << "|" << ph.p << "|" << ph.q);
    const BlockOfData& master = set(ph.uid, ph.p, ph.q, ph.masterOrientation);
    EXPECT_EQ(ph.c, master.getLMP_Constant());
    EXPECT_EQ(0, master.getRefTemperatureK());
    EXPECT_EQ(nullptr, DataTest::orientation(s().record(ph.uid == S590 ? 0 : 1), ph.p, ph.q, ph.masterOrientation + 1));
    for (int o = 0; o < ph.masterOrientation; ++o) {
      const BlockOfData& d = set(ph.uid, ph.p, ph.q, o);
      EXPECT_NEAR(fToK(fahrenheit[i][o]), d.getRefTemperatureK(), 1e-9) << o;
      if (o >= ph.firstRead) expectOnMasterCurve(d, ph.p, master, d.getRefTemperatureK(), ph.tolerance);
    }
  }
  EXPECT_EQ(1172, set(N155, 30, 0, 4).getRefTemperatureK());
  EXPECT_EQ(1172, set(N155, 22, 0, 3).getRefTemperatureK());
  EXPECT_EQ(1000, set(N155, 22, 1, 5).getTemperature(1));
  EXPECT_EQ(10000, set(N155, 22, 2, 5).getTemperature(1));
  EXPECT_EQ(1, set(N155, 30, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Fatigue metadata and the curves' trend; tensile curves meet at their
// breakpoints with the yield under the tensile strength.
TEST(FeAlloysP140, FatigueAndTensileCurves) {
  s().expectExtras({S590, 6, 0, 0, 0.6, 1e10, 1});
  s().expectExtras({N155, 6, 1, 5, 0.2, 1e10, 1});
  s().forEachSet([](const Material& m, int p, int, int o, const BlockOfData& d) {
    if (p == 6) {
      EXPECT_GT(valueAt(d, p, d.getTemperature(0)), valueAt(d, p, d.getTemperature(1))) << m.getUniqueID() << "|" << o;
    }
    if (p != 5 && p != 13 && p != 29) return;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 0.002 * valueAt(d, p, x)) << p << "|" << o;
    }
  });
  for (int o : {0, 1})
    for (double t : {293.0, 800.0, 1200.0}) EXPECT_LT(at(N155, 13, 0, o, t), at(N155, 5, 0, o, t)) << o << " at " << t;
  EXPECT_NEAR(42.48418776, at(N155, 29, 0, 1, 500), 1e-6);
}
