// zDefineFeAlloysP143: UNS S30815, S30908 and S31002.  The records and their
// sets, the resistivity and conductivity pairs, the expansion and
// diffusivity relations, the rupture and creep lines on their master curves,
// and the quoted curves' reference points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

// The tests below address records by their identifier through set() and at(), and only the label
// and row checks depend on record order. For properties 22 and 30 the last argument of at() is a
// time in hours on a test curve, but the Larson-Miller parameter on a master curve.
const Steels& s() { return heatResistingAusteniticSteels(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

}  // namespace

TEST(FeAlloysP143, AppendsItsRecords) {
  expectRows(s(), 143,
             {{S30815,
               "UNS S30815",
               {{0, "S30815"},
                {1, "1.4835 / 1.4893"},
                {2, "X10CrNiSiN21-11 / X9CrNiSiNCe21-11-2"},
                {4, "A240 / A276 / A312 / A358 / A409 / A473 / A479 / A813 / A814"}},
               "253 MA SA-240 SA-479 SA 312 SA-249 SS 2368",
               "bal. Fe, (20-22) Cr, (10-12) Ni, (1.4-2.5) Si, (0.12-0.2) N, (0.03-0.08) Ce, 1 Mn max, (0.05-0.12) C "
               "max (wt %)",
               38,
               0,
               0,
               0},
              {S30908,
               "UNS S30908",
               {{0, "S30908"},
                {1, "1.4833"},
                {2, "X7CrNi23-14 / X12CrNi24-12 / X12CrNi23-13"},
                {3, "SUS 309 / SUS 309S"},
                {5, "309S"},
                {6, "30309S"},
                {8, "Z15CN24-13"},
                {9, "0Cr23Ni13"}},
               "austenitic 4833 BS 309S16 23-13 744",
               "bal. Fe, (22-24) Cr, (12-15) Ni, 1 Si max, 0.08 C, 2 Mn max (wt %)",
               27,
               0,
               0,
               0},
              {S31002,
               "UNS S31002",
               {{0, "S31002"}, {1, "1.4335"}, {2, "X1CrNi25-21"}, {4, "310L_NAG"}, {5, "310LC"}, {8, "Z2CN25-20"}},
               "2RE10 UR 65",
               "bal. Fe, 24.5 Cr, 20.5 Ni (wt %)",
               16,
               0,
               0,
               0}});
  // The total must match the rows above: 38 + 27 + 16 = 81.
  s().expectVersionCounts(81, {});
}

// One resistivity curve per record under both properties; the expansion
// gives the mean coefficient, the slope and the density; the diffusivities
// follow from conductivity, specific heat and density.
TEST(FeAlloysP143, PhysicalRelations) {
  expectTwin(set(S30815, 2, 0), set(S30815, 10, 0), "Avesta Sheffield 253 MA");
  expectTwin(set(S30908, 2, 0), set(S30908, 10, 0), "");
  expectTwin(set(S31002, 2, 0), set(S31002, 10, 0), "Sandvik 2RE10");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(set(S30908, 10, 0).note));
  EXPECT_NEAR(8.506274e-7, at(S30815, 2, 0, -1, 293), 1e-12);
  // The conductivity is the reciprocal of the resistivity one line up: 1 / 8.506274e-7 is about
  // 1.175603e6.
  EXPECT_NEAR(1.175603e6, at(S30815, 10, 0, -1, 293), 1);
  EXPECT_NEAR(0.01914, at(S30815, 0, 0, -1, 1273.16), 1e-5);
  // The diffusivity has its own upper limit because it can end earlier than the expansion: for
  // S30908 it is sampled up to 773.16 K, the expansion up to 1144 K.
  const struct {
    long uid;
    double rho293, last, diffusivityLast;
  } records[] = {{S30815, 7.8, 1273.16, 1273.16}, {S30908, 7.9, 1144, 773.16}, {S31002, 7.9, 973.16, 973.16}};
  for (const auto& r : records)
    for (double f : {0.1, 0.5, 0.95}) {
      // The fractions keep t above 293 K, where the mean coefficient below would divide by zero,
      // and far enough under the upper limit for the half-kelvin step. For S30815 the highest t is
      // 293 + 0.95 x 980.16 = 1224.15 K.
      const double t = 293 + f * (r.last - 293), e = at(r.uid, 0, 0, -1, t);
      SCOPED_TRACE(testing::Message() << r.uid << " at " << t);
      EXPECT_NEAR(0, at(r.uid, 0, 0, -1, 293), 1e-10);
      EXPECT_NEAR(e / (t - 293), at(r.uid, 8, 0, -1, t), 1e-3 * at(r.uid, 8, 0, -1, t));
      // The two points lie 1 K apart, so their difference is already the slope per kelvin and
      // needs no division.
      EXPECT_NEAR(at(r.uid, 0, 0, -1, t + 0.5) - at(r.uid, 0, 0, -1, t - 0.5), at(r.uid, 16, 0, -1, t), 1e-9);
      // Volume grows with the cube of the length. With the expansion of 0.01914 checked above for
      // S30815 at 1273.16 K, the density is 7.8 / 1.01914^3, about 7.37 g/cm^3.
      EXPECT_NEAR(r.rho293 / std::pow(1 + e, 3), at(r.uid, 24, 0, -1, t), 0.002 * r.rho293);
      const double td = 293 + f * (r.diffusivityLast - 293);
      // The factor 4.184 turns the specific heat from calories into joules. With conductivity in
      // W/(cm-K) and density in g/cm^3 the quotient comes out in cm^2/s.
      const double d = at(r.uid, 1, 0, -1, td) / (4.184 * at(r.uid, 9, 0, -1, td) * at(r.uid, 24, 0, -1, td));
      EXPECT_NEAR(d, at(r.uid, 25, 0, -1, td), 0.01 * d);
    }
  for (double t : {293.0, 500.0, 673.0}) {
    const double e = at(S31002, 3, 0, 0, t), g = at(S31002, 11, 0, 0, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(S31002, 19, 0, 0, t), 0.002) << t;
    // This is the bulk modulus with Poisson's ratio eliminated, so it tests property 27 against E
    // and G alone. For example, E = 195 and G = 75 give 195 x 75 / (3 x 30) = 162.5 GPa.
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(S31002, 27, 0, 0, t), 0.005 * at(S31002, 27, 0, 0, t)) << t;
  }
}

// Rupture and 1 % creep lines weaken with temperature, lie near the master
// curve closing their phase, and carry the creep strain only when they are
// creep curves.
TEST(FeAlloysP143, RuptureAndCreep) {
  EXPECT_NEAR(250, at(S30815, 22, 0, 0, 1e4), 1e-6);
  EXPECT_NEAR(160, at(S30815, 22, 0, 0, 1e5), 1e-6);
  // With C = 10.5, 823.15 K and 1e4 h give 823.15 x 14.5 / 1000 = 11.936, so 255.3 is the master
  // curve's counterpart to the 250 above. The second point, 21.284, corresponds to 1373.15 K and
  // 1e5 h.
  EXPECT_NEAR(255.3, at(S30815, 22, 0, 12, 11.936), 0.1);
  EXPECT_NEAR(2.42, at(S30815, 22, 0, 12, 21.284), 0.01);
  // The master index is also the number of test curves, since the master curve follows them in its
  // phase. A curve added to a phase shifts this index.
  const struct {
    long uid;
    int p, master;
    double c, tolerance;
  } families[] = {
      {S30815, 22, 12, 10.5, 0.25}, {S30815, 30, 12, 13, 0.25}, {S30908, 22, 7, 7.3, 0.35}, {S30908, 30, 2, 7.1, 0.1}};
  for (const auto& f : families) {
    const BlockOfData& master = set(f.uid, f.p, 0, f.master);
    EXPECT_EQ(f.c, master.getLMP_Constant());
    // Creep sets hold their strain in percent here, while rupture sets hold 1e10 in its place. The
    // master curve and its test curves must agree on this.
    EXPECT_EQ(f.p == 30 ? 1.0 : 1e10, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < f.master; ++o) {
      SCOPED_TRACE(testing::Message() << f.uid << "|" << f.p << "|" << o);
      const BlockOfData& d = set(f.uid, f.p, 0, o);
      EXPECT_EQ(f.p == 30 ? 1.0 : 1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      expectOnMasterCurve(d, f.p, master, d.getRefTemperatureK(), f.tolerance);
      if (o > 0) {
        // The comparison needs the curves stored in order of rising temperature, because each is
        // held against the one just before it.
        EXPECT_LT(valueAt(d, f.p, 3e4), at(f.uid, f.p, 0, o - 1, 3e4));
      }
    }
  }
  EXPECT_NEAR(873.15, set(S30908, 22, 0, 0).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(973.15, set(S30908, 30, 0, 1).getRefTemperatureK(), 1e-9);
}

// The quoted multi-segment curves at their reference points, and the
// supplied yield of S31002 on its guaranteed minimum values.
TEST(FeAlloysP143, TensileAndConductivityCurves) {
  EXPECT_NEAR(490, at(S31002, 5, 0, 0, 293), 0.5);
  // The two probes lie 1e-9 K either side of 373 K, so each falls in a different segment and both
  // must give the same strength.
  EXPECT_NEAR(430, at(S31002, 5, 0, 0, 373 - 1e-9), 0.5);
  EXPECT_NEAR(430, at(S31002, 5, 0, 0, 373 + 1e-9), 0.5);
  EXPECT_NEAR(360, at(S31002, 5, 0, 0, 573.16), 1);
  EXPECT_NEAR(215, at(S31002, 13, 0, 0, 293), 0.5);
  EXPECT_NEAR(175, at(S31002, 13, 0, 0, 373), 0.5);
  EXPECT_NEAR(115, at(S31002, 13, 0, 0, 573.16), 1);
  // The elongation falls to 23.48 at 1033 K and then climbs to 65.52 at 1088 K, so a check for a
  // steady trend would not hold for this curve.
  EXPECT_NEAR(43.38, at(S30908, 29, 0, -1, 293), 0.01);
  EXPECT_NEAR(23.48, at(S30908, 29, 0, -1, 1033), 0.01);
  EXPECT_NEAR(65.52, at(S30908, 29, 0, -1, 1088), 0.01);
  EXPECT_NEAR(79.55, at(S30908, 29, 0, -1, 1200), 0.01);
  s().forEachSet([](const Material& m, int p, int, int, const BlockOfData& d) {
    // Conductivity (1) is checked here along with the tensile properties. The tolerance of 0.5 %
    // is relative, so one bound serves values of very different size.
    if (p != 1 && p != 5 && p != 13 && p != 29) return;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 0.005 * valueAt(d, p, x))
          << m.getUniqueID() << "|" << p << " at " << x;
    }
  });
}
