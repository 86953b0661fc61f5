// The Rilsan polyamide 11 grade BESNO P20 TLO (zDefineNylonsPolyamidesP37):
// its metadata and counts, the sheet's values its curves pass through, the
// tensile curves, and its creep sets at 40 C agreeing with the sheet's
// creep modulus, 1 h isochronous curve and 0.5 % creep strength.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(37, 37, 2, 1);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP37_RilsanBesno, AppendsOneGrade) {
  expectRecordCounts(run(), {{11780, 22, 3}}, 25);
  const Material& m = run().byId(11780);
  EXPECT_DOUBLE_EQ(455.15, m.getTmp());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(28, (int)m.getGenericPolymerType());
  expectVersions(run(), 11780, "948");
  EXPECT_EQ(21, expectTestedAtTheirLabelTemperature(run(), {11780}));
  for (int p : {P::DENSITY}) EXPECT_EQ("", str(run().at(11780, p, 0).note));
}

// The values the sheet gives along its curves.
TEST(NylonsP37_RilsanBesno, CurvesPassTheSheetsValues) {
  expectValuesAt(run(), {{11780, P::SHEAR_MODULUS, 0, 0, 213, 0.712, 0.002},
                         {11780, P::SHEAR_MODULUS, 0, 0, 268, 0.549, 0.002},
                         {11780, P::SHEAR_MODULUS, 0, 0, 342, 0.0859, 0.0005},
                         {11780, P::SHEAR_MODULUS, 0, 0, 368, 0.0615, 0.0005},
                         {11780, P::SHEAR_MODULUS, 0, 0, 423.16, 0.0447, 0.0005},
                         {11780, P::APPARENT_VISCOSITY, 1, 0, 280, 760, 2},
                         {11780, P::APPARENT_VISCOSITY, 1, 0, 974, 373, 1},
                         {11780, P::APPARENT_VISCOSITY, 1, 0, 8000, 88.6, 0.2},
                         {11780, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.058, 57.8, 0.05},
                         {11780, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.21, 63.6, 0.05},
                         {11780, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.4, 29.0, 0.05},
                         {11780, P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 0.1729, 1e-4},
                         {11780, P::CREEP_MODULUS_PLASTICS, 0, 0, 10000, 0.0996, 2e-4},
                         {11780, P::CREEP_STRENGTH, 0, 0, 1, 0.852, 1e-3},
                         {11780, P::CREEP_STRENGTH, 0, 0, 10000, 0.499, 1e-3}});
  const BlockOfData& g = run().at(11780, P::SHEAR_MODULUS, 0, 0);
  for (int k = 1; k < 4; ++k) {
    const double x = g.getTemperature(k);
    EXPECT_NEAR(segmentValue(g, k - 1, x), segmentValue(g, k, x), 1e-3 * segmentValue(g, k, x)) << x;
  }
  expectMeltThins(run(), 11780, 2);
  EXPECT_EQ(4, expectTensileCurves(run(), 11780));
}

// Each isochronous curve ends at about 3 MPa; the creep moduli, the
// isochronous curves and the creep strengths agree with one another: a
// creep strength is the stress that reaches its strain in the time.
TEST(NylonsP37_RilsanBesno, CreepSetsAgree) {
  EXPECT_GE(expectCreepSetsAgree(run(), 11780, 0, {0.5, 1, 1.5, 2, 2.5}), 20);
  for (int k = 0; k < 5; ++k) {
    const BlockOfData& iso = run().at(11780, P::ISOCHRONOUS_CREEP, 0, k);
    EXPECT_NEAR(3.0, at(iso, P::ISOCHRONOUS_CREEP, iso.getTemperature(1)), 0.25) << k;
  }
  expectCreepStrengths(run(), 11780, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 10}, {2.5, 100}});
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11780, 0, 0), 10);
}

}  // namespace
