// The two glass-fibre Frianyl polyphthalamide grades
// (zDefineNylonsPolyamidesP14): their identity, sets and citations, the
// strength and elongation over temperature and the tensile curves from -40
// to 130 C.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP12_Support.h"

namespace {

using namespace NylonsP12Test;
using P = DefinePropNames;

// Checks the two records that one shared Nylons run appends, and ties their data together. run()
// builds the object once, on first use, and at() reads single values from it. The counts, versions
// and curve shapes go through the shared helpers, after which the tests compare sets with each
// other: the end of a tensile curve with the strength curve, and the shear and bulk moduli with E
// and v.
const Nylons& run() {
  static const Nylons n(14, 14, 120, 2);
  return n;
}

// x is a temperature in kelvin for the strength, elongation and elastic constants, and a strain
// for the tensile curves.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP14_FrianylPpa, AppendsTwoGrades) {
  // The sets add up to 6 + 2 + 5 + 4 = 17. A fatal failure inside the helper leaves only the
  // helper, so the identity checks below still run.
  expectRecordCounts(run(), {{13163, 6, 2}, {13164, 5, 4}}, 17);
  const char* comp = "30% glass fiber reinforced, heat resistant, PPA";
  const Identity rows[] = {
      {13163, "Frianyl XT4 GF30 V0I BK 9005/CC", "PPA polyamide", comp, {}, 0, 598.15, 30, 71, "UL 94: V-0 (0.8-3.2)"},
      {13164, "Frianyl XT4 GF30 V0I BK 9005/D", "PPA polyamide", comp, {}, 0, 598.15, 30, 71, "UL 94: V-0 (0.4-3.2)"},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "942");
    DataTest::forEachDataSet(run().byId(id.uid), [&](int p, int q, int, const BlockOfData& d) {
      // The citation is read from 13163 for both grades because 13164 has no density, as the last
      // line of this test holds.
      EXPECT_EQ(str(run().at(13163, P::DENSITY, 0).getReference()), str(d.getReference())) << p;
      EXPECT_EQ(0, q) << p;
    });
  }
  EXPECT_EQ(nullptr, run().find(13164, P::DENSITY, 0));
}

// 13163 names the speed of its strength and elongation by the label, 13164
// by the note; the tensile phases of both by the label.
TEST(NylonsP14_FrianylPpa, SpeedLabels) {
  // The texts are compared in full. In the code both grades name the speed in the orientation
  // label, 13164 with "cross-head speed" added, and only the phase label of 13164 also says "dry".
  EXPECT_EQ("5 mm/min", run().orientationLabel(13163, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("5 mm/min cross-head speed", run().orientationLabel(13164, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("5 mm/min cross-head speed, at break", run().orientationLabel(13164, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("5 mm/min", run().phaseLabel(13163, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ("dry, 5 mm/min", run().phaseLabel(13164, P::ENG_STRESS_ENG_STRAIN, 0));
}

TEST(NylonsP14_FrianylPpa, StrengthAndElongationOverTemperature) {
  const BlockOfData& uts = run().at(13163, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ(233, uts.getTemperature(0));
  EXPECT_EQ(296, uts.getTemperature(1));
  EXPECT_EQ(403.16, uts.getTemperature(2));
  // Each piece is evaluated by itself at the joint, so neither can drift by more than 1e-3 from
  // 128.42.
  EXPECT_NEAR(128.42, DataTest::polynomialValue(uts.getEquation(0), 296), 1e-3);
  EXPECT_NEAR(128.42, DataTest::polynomialValue(uts.getEquation(1), 296), 1e-3);
  for (long uid : {13163L, 13164L}) {
    // 403 lies just inside the upper end of 403.16, so the reading stays on the curve.
    EXPECT_GT(at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 233), at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 403)) << uid;
    EXPECT_LT(at(uid, P::PERCENT_ELONGATION, 0, 0, 296), at(uid, P::PERCENT_ELONGATION, 0, 0, 403)) << uid;
    EXPECT_EQ(0, run().at(uid, P::PERCENT_ELONGATION, 0, 0).getRefTemperatureK()) << uid;
  }
}

// Four tensile curves on 13163, three on 13164 (its 130 C curve is
// orientation 2); each starts at 0, rises, and ends near the strength curve
// at its test temperature.
TEST(NylonsP14_FrianylPpa, TensileCurves) {
  EXPECT_EQ(4, expectTensileCurves(run(), 13163));
  EXPECT_EQ(3, expectTensileCurves(run(), 13164));
  // The 130 C curve is orientation 3 on 13163 but 2 on 13164, which has no 125 C curve; the rows
  // therefore go by temperature and not by a common number.
  const struct {
    long uid;
    int orientation;
    double t;
  } rows[] = {{13163, 0, -40}, {13163, 1, 23}, {13163, 2, 125}, {13163, 3, 130},
              {13164, 0, -40}, {13164, 1, 23}, {13164, 2, 130}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.t);
    const BlockOfData& d = run().at(r.uid, P::ENG_STRESS_ENG_STRAIN, 0, r.orientation);
    EXPECT_EQ(r.t + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // n equations have n + 1 breakpoints, so the breakpoint with index n is the last strain of the
    // curve.
    const double end = valueAt(d, P::ENG_STRESS_ENG_STRAIN, d.getTemperature(d.getNumOfEqu()));
    // This links two separately stored sets within 3 %. The 130 C row reads the strength at 403.15
    // K, just below that curve's end for 13163, and the -40 C row at 233.15 K, just above its
    // start.
    EXPECT_NEAR(at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, r.t + 273.15), end, 0.03 * end);
  }
  EXPECT_NEAR(31.58, at(13163, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.011), 0.01);
  EXPECT_NEAR(41.36, at(13164, P::ENG_STRESS_ENG_STRAIN, 0, 2, 0.01), 0.05);
  EXPECT_EQ(nullptr, run().find(13164, P::ENG_STRESS_ENG_STRAIN, 0, 3));
}

TEST(NylonsP14_FrianylPpa, ElasticConstantsFollowEAndV) {
  // Here E has no orientation, hence -1. Both moduli are recomputed from E and v at the same
  // temperature, so a change to either constant requires new shear and bulk values too.
  const double e = at(13164, P::ELASTIC_MODULUS, 0, -1, 293.15), v = at(13164, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), at(13164, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(13164, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  EXPECT_EQ("", str(run().at(13164, P::POISSONS_RATIO, 0).note));
}

}  // namespace
