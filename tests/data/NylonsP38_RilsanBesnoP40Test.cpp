// The Rilsan polyamide 11 grade BESNO P40 TL (zDefineNylonsPolyamidesP38):
// its metadata and counts, the resistivity loop, the sheet's dielectric and
// -30 C tensile values, the melt, the creep sets at 23 and 100 C agreeing
// with one another, and the specific volume at five pressures.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(38, 38, 2, 1);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP38_RilsanBesnoP40, AppendsOneGrade) {
  expectRecordCounts(run(), {{11781, 49, 6}}, 55);
  const Material& m = run().byId(11781);
  EXPECT_DOUBLE_EQ(454.15, m.getTmp());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(28, (int)m.getGenericPolymerType());
  expectVersions(run(), 11781, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  expectResistivityPair(run(), 11781, 0, 0);
  EXPECT_NEAR(1e-9, at(run().at(11781, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-21);
  EXPECT_EQ(43, expectTestedAtTheirLabelTemperature(run(), {11781}));
}

TEST(NylonsP38_RilsanBesnoP40, SheetCurves) {
  expectRenyDielectrics(run(), {{11781, 0, 9.0, 4.0, 0.244, 0.104}});
  expectMeltThins(run(), 11781, 2);
  EXPECT_EQ(4, expectTensileCurves(run(), 11781));
  expectJoins(run(), 11781, {{P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.05, 49.43, 0.01},
                             {P::ENG_STRESS_ENG_STRAIN, 0, 0, 1, 0.099, 54.06, 0.01}});
  const BlockOfData& g = run().at(11781, P::SHEAR_MODULUS, 0, 0);
  EXPECT_EQ(5, g.getNumOfEqu());
  for (int k = 1; k < 5; ++k) {
    const double x = g.getTemperature(k);
    EXPECT_NEAR(segmentValue(g, k - 1, x), segmentValue(g, k, x), 1e-3 * segmentValue(g, k, x)) << x;
  }
}

// Creep at 23 C (0.5 to 4 MPa) and 100 C (0.5 to 2.5 MPa); the creep
// strengths of 3 and 3.5 % are given at 100 C alone.
TEST(NylonsP38_RilsanBesnoP40, CreepAt23And100C) {
  EXPECT_GE(expectCreepSetsAgree(run(), 11781, 0, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}), 30);
  EXPECT_GE(expectCreepSetsAgree(run(), 11781, 1, {0.5, 1, 1.5, 2, 2.5}), 15);
  expectCreepStrengths(run(), 11781, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 100}, {2.5, 1000}});
  expectCreepStrengths(run(), 11781, 1, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 1}, {3, 1}, {3.5, 100}});
  for (int q : {5, 6}) EXPECT_EQ(nullptr, run().find(11781, P::CREEP_STRENGTH, q, 0)) << q;
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11781, 0, 0), 10);
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11781, 1, 1), 10);
  EXPECT_LT(at(run().at(11781, P::CREEP_MODULUS_PLASTICS, 1, 0), P::CREEP_MODULUS_PLASTICS, 100),
            0.5 * at(run().at(11781, P::CREEP_MODULUS_PLASTICS, 0, 0), P::CREEP_MODULUS_PLASTICS, 100));
}

// Specific volume at 0.1 to 120 MPa: phase-level, rising with temperature,
// lower the higher the pressure; the 0.1 MPa curve is the sheet's.
TEST(NylonsP38_RilsanBesnoP40, SpecificVolumeAtFivePressures) {
  const double pressures[] = {0.1, 20, 40, 80, 120};
  for (int q = 0; q < 5; ++q) {
    const BlockOfData& d = run().at(11781, P::SPECIFIC_VOLUME, q);
    EXPECT_EQ(nullptr, run().orientation(11781, P::SPECIFIC_VOLUME, q, 0));
    EXPECT_EQ(pressures[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(313, d.getTemperature(0));
    EXPECT_EQ(493.16, d.getTemperature(3));
    for (double x = 313; x < 493; x += 5) {
      EXPECT_LT(at(d, P::SPECIFIC_VOLUME, x), at(d, P::SPECIFIC_VOLUME, x + 5)) << q << " at " << x;
      if (q > 0) {
        EXPECT_LT(at(d, P::SPECIFIC_VOLUME, x), at(run().at(11781, P::SPECIFIC_VOLUME, q - 1), P::SPECIFIC_VOLUME, x))
            << q << " at " << x;
      }
    }
  }
}

}  // namespace
