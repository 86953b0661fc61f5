// The Rilsan polyamide 11 grades of the BMN and BMNO lines
// (zDefineNylonsPolyamidesP41): counts and metadata, the resistivity pairs,
// the dielectric curves (BMN Y TLD's permittivity is BMN Black TLD's), the
// melts, the bulletin's shear moduli, the tensile curves and BMN Black TLD's
// creep at 120 C agreeing with the sheet's creep modulus.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

// The static local is built on the first call and then shared by the tests, so it stays const and
// references taken from it hold for the rest of the run.
const Nylons& run() {
  static const Nylons n(41, 41, 4, 6);
  return n;
}

// The caller names the property twice, once to fetch d and again as p; the two must match.
double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP41_RilsanBmn, AppendsSixGrades) {
  // The last argument is the sum of both count columns: 31+1+1+1+2+10 = 46 and 5+1+1+1+6+6 = 20,
  // together 66. Changing a grade's counts means changing it too.
  expectRecordCounts(run(), {{11786, 31, 5}, {2083, 1, 1}, {2084, 1, 1}, {2085, 1, 1}, {11790, 2, 6}, {11787, 10, 6}}, 66);
  const struct {
    long uid;
    // A tm of 0 also marks the grades expected to have an empty material note, as the loop's last
    // check reads it.
    double tm;
  } grades[] = {{11786, 461.15}, {2083, 0}, {2084, 0}, {2085, 0}, {11790, 462.15}, {11787, 459.15}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(28, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.tm > 0, !str(m.getMaterialNote()).empty());
  }
  expectVersions(run(), 11790, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  // Neighbouring phases 10 and 11 are both checked, so the extra 982 is pinned to the second of
  // them.
  EXPECT_EQ("948 982", str(run().at(11786, P::CREEP_STRENGTH, 11, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(run().at(11786, P::CREEP_STRENGTH, 10, 0).getAddEditHistoryVersionStr()));
}

TEST(NylonsP41_RilsanBmn, ElectricalAndDielectric) {
  const struct {
    long uid;
    double sigma;
  } grades[] = {{11786, 1e-12}, {11790, 1e-12}, {11787, 1e-10}};
  for (const auto& g : grades) {
    expectResistivityPair(run(), g.uid, 0, 0);
    // The tolerance scales with sigma, since a fixed 1e-12 would let a conductivity of zero pass
    // for the 1e-12 grades.
    EXPECT_NEAR(g.sigma, at(run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
                1e-12 * g.sigma);
  }
  // BMN Black TLD's resistivity note is the bare conditioning, the others
  // name the standard too.
  EXPECT_LT(str(run().at(11786, P::ELECTRICAL_RESISTIVITY, 0, 0).note).size(),
            str(run().at(11790, P::ELECTRICAL_RESISTIVITY, 0, 0).note).size());
  // The deduced return type drops any reference, so each call yields a temporary block that lives
  // only to the end of the expression using it.
  const auto dk = [](long uid) { return run().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0); };
  EXPECT_EQ(str(dk(11786).getEquation(0)), str(dk(11790).getEquation(0)));
  EXPECT_NE(str(run().at(11786, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)),
            str(run().at(11790, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)));
  expectRenyDielectrics(run(), {{11786, 0, 4.0, 3.0, 0.04, 0.03}});
  // Pinning the returned count makes the test fail if a set drops out of the check.
  EXPECT_EQ(30, expectTestedAtTheirLabelTemperature(run(), {11786}));
}

TEST(NylonsP41_RilsanBmn, MeltShearAndTensile) {
  expectMeltThins(run(), 11786, 3);
  expectMeltThins(run(), 11787, 3);
  const struct {
    long uid;
    double lo, hi;
  } elf[] = {{2083, 232, 442}, {2084, 233, 428.16}, {2085, 212, 422}};
  for (const auto& e : elf) {
    const BlockOfData& g = run().at(e.uid, P::SHEAR_MODULUS, 0, 0);
    EXPECT_EQ(0, (int)g.getEquationType()) << e.uid;
    // Three segments have four bounds, so index 0 is the lower end of the range and index 3 the
    // upper.
    EXPECT_EQ(3, g.getNumOfEqu()) << e.uid;
    EXPECT_EQ(e.lo, g.getTemperature(0)) << e.uid;
    EXPECT_EQ(e.hi, g.getTemperature(3)) << e.uid;
  }
  // 296 lies within all three ranges checked above, whose overlap is 233 to 422, so no curve is
  // read outside its bounds.
  const auto g296 = [](long uid) { return at(run().at(uid, P::SHEAR_MODULUS, 0, 0), P::SHEAR_MODULUS, 296); };
  EXPECT_LT(g296(2085), g296(2084));
  EXPECT_LT(g296(2084), g296(2083));
  for (long uid : {11786L, 11787L}) {
    const BlockOfData& g = run().at(uid, P::SHEAR_MODULUS, 0, 0);
    EXPECT_EQ(8, (int)g.getEquationType()) << uid;
    EXPECT_EQ(5, g.getNumOfEqu()) << uid;
    // Only the inner bounds 1 to 4 join two of the five segments; 0 and 5 are the outer ends. Both
    // neighbours are evaluated at the shared bound and must agree within 0.1 %.
    for (int k = 1; k < 5; ++k) {
      const double x = g.getTemperature(k);
      EXPECT_NEAR(segmentValue(g, k - 1, x), segmentValue(g, k, x), 1e-3 * segmentValue(g, k, x)) << uid << " " << x;
    }
  }
  EXPECT_EQ(3, expectTensileCurves(run(), 11786));
  EXPECT_EQ(4, expectTensileCurves(run(), 11787));
  // The conditioned yield strength is where the 23 C curve of BMNO P20 TLD yields.
  EXPECT_NEAR(at(run().at(11787, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, 293.15),
              at(run().at(11787, P::ENG_STRESS_ENG_STRAIN, 0, 1), P::ENG_STRESS_ENG_STRAIN, 0.16), 1e-3);
}

TEST(NylonsP41_RilsanBmn, CreepAt120C) {
  // The lower bound on the returned count keeps the check from passing with few or no comparisons
  // made.
  EXPECT_GE(expectCreepSetsAgree(run(), 11786, 0, {1, 2, 3, 4, 5}), 15);
  expectCreepStrengths(run(), 11786, 0,
                       {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 1}, {3, 1}, {3.5, 1}, {4, 1}, {4.5, 1}, {5, 10}, {6, 100},
                        {7, 1000}});
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11786, 0, 0), 10);
  // The tolerance is one unit in the last digit given, so 0.1265 to 0.1267 passes.
  EXPECT_NEAR(0.1266, at(run().at(11786, P::CREEP_MODULUS_PLASTICS, 0, 0), P::CREEP_MODULUS_PLASTICS, 1), 1e-4);
}

}  // namespace
