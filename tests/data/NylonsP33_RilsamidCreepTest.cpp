// The Rilsamid polyamide 12 grades AESN Black P202 T6L, AESNO 14 TL, AESNO
// P40 TL and AESNO P201 TL (zDefineNylonsPolyamidesP33): set counts and
// metadata, the tensile curves against the yield strengths, the melt
// viscosity, and AESNO P40 TL's creep sets, which agree with one another:
// the isochronous curves pass through the strains the creep moduli give.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(33, 33, 5, 4);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP33_RilsamidCreep, AppendsFourGrades) {
  expectRecordCounts(run(), {{11765, 8, 5}, {11766, 1, 3}, {11767, 40, 8}, {11768, 1, 3}}, 69);
  const struct {
    long uid;
    double tm;
    bool note;
  } grades[] = {{11765, 446.15, false}, {11766, 451.15, false}, {11767, 447.15, true}, {11768, 449.15, true}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(29, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.note, !str(m.getMaterialNote()).empty());
    EXPECT_EQ("", str(run().at(g.uid, P::DENSITY, 0).note));
  }
  expectVersions(run(), 11765, "948", {{P::FLEXURAL_MODULUS, "992"}, {P::PERCENT_ELONGATION, "992"}});
  expectVersions(run(), 11767, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  expectVersions(run(), 11766, "948");
  expectVersions(run(), 11768, "948");
  expectResistivityPair(run(), 11767, 0, 0);
  EXPECT_NEAR(1e-9, at(run().at(11767, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-21);
  EXPECT_EQ(44, expectTestedAtTheirLabelTemperature(run(), {11765, 11766, 11767, 11768}));
}

// Every tensile curve starts at the origin and rises; a curve tested to
// yield ends at the grade's yield strength (its curve at the test
// temperature, or its conditioned value at 23 C).
TEST(NylonsP33_RilsamidCreep, TensileCurvesMeetTheYieldStrength) {
  EXPECT_EQ(3, expectTensileCurves(run(), 11765));
  EXPECT_EQ(1, expectTensileCurves(run(), 11766));
  EXPECT_EQ(4, expectTensileCurves(run(), 11767));
  EXPECT_EQ(1, expectTensileCurves(run(), 11768));
  const auto end = [](long uid, int o) {
    const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
    return at(d, P::ENG_STRESS_ENG_STRAIN, d.getTemperature(d.getNumOfEqu()));
  };
  const double ys243 = at(run().at(11765, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, 243.15);
  EXPECT_NEAR(ys243, end(11765, 0), 1e-3 * ys243);
  for (long uid : {11766L, 11768L}) {
    const double ys = at(run().at(uid, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, 293.15);
    EXPECT_NEAR(ys, end(uid, 0), 1e-3 * ys) << uid;
  }
  EXPECT_NEAR(at(run().at(11767, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, 293.15),
              at(run().at(11767, P::ENG_STRESS_ENG_STRAIN, 0, 1), P::ENG_STRESS_ENG_STRAIN, 0.213), 1e-3);
  // The sheet's 100 C curve levels off at 12 MPa; the 60 C one lies above it.
  expectJoins(run(), 11765, {{P::ENG_STRESS_ENG_STRAIN, 0, 2, 0, 0.166, 10.935, 0.01},
                             {P::ENG_STRESS_ENG_STRAIN, 0, 2, 1, 0.333, 12.006, 0.01}});
  EXPECT_GT(end(11765, 1), end(11765, 2));
}

// AESN Black P202 T6L's melt at 200, 220 and 240 C, thinning with the shear
// rate and the hotter the thinner.
TEST(NylonsP33_RilsamidCreep, MeltViscosity) { expectMeltThins(run(), 11765, 3); }

// The creep moduli at 23 and 80 C fall with time and with the stress; the
// 1 MPa curve at 23 C is the sheet's own; the isochronous curves agree with
// them, and hotter, the same stress strains further.
TEST(NylonsP33_RilsamidCreep, CreepModuliAndIsochronousCurvesAgree) {
  EXPECT_GE(expectCreepSetsAgree(run(), 11767, 0, {1, 2, 3, 4, 5}), 25);
  EXPECT_GE(expectCreepSetsAgree(run(), 11767, 1, {0.5, 1, 1.5, 2, 2.5, 3}), 25);
  EXPECT_NEAR(0.3602, at(run().at(11767, P::CREEP_MODULUS_PLASTICS, 0, 0), P::CREEP_MODULUS_PLASTICS, 1), 1e-4);
  EXPECT_LT(at(run().at(11767, P::CREEP_MODULUS_PLASTICS, 1, 1), P::CREEP_MODULUS_PLASTICS, 100),
            0.5 * at(run().at(11767, P::CREEP_MODULUS_PLASTICS, 0, 0), P::CREEP_MODULUS_PLASTICS, 100));
}

// Creep strength: one phase per plastic strain, one orientation per
// temperature, lower at 80 C, each the stress its isochronous curves reach
// the strain at; the 3 % level is given at 80 C alone.
TEST(NylonsP33_RilsamidCreep, CreepStrength) {
  expectCreepStrengths(run(), 11767, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 10}, {2.5, 1000}});
  expectCreepStrengths(run(), 11767, 1, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 10}, {3, 1000}});
  EXPECT_EQ(nullptr, run().find(11767, P::CREEP_STRENGTH, 5, 0));
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11767, 0, 0), 10);
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11767, 1, 1), 10);
  for (int q = 0; q < 5; ++q) {
    EXPECT_LT(at(run().at(11767, P::CREEP_STRENGTH, q, 1), P::CREEP_STRENGTH, 10000),
              at(run().at(11767, P::CREEP_STRENGTH, q, 0), P::CREEP_STRENGTH, 10000)) << q;
  }
}

// Specific volume at 0.1, 20 and 40 MPa, phase-level, from 313 to 473.16 K:
// rising with temperature, lower the higher the pressure.
TEST(NylonsP33_RilsamidCreep, SpecificVolumeAtThreePressures) {
  const double pressures[] = {0.1, 20, 40};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& d = run().at(11767, P::SPECIFIC_VOLUME, q);
    EXPECT_EQ(nullptr, run().orientation(11767, P::SPECIFIC_VOLUME, q, 0));
    EXPECT_EQ(pressures[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(313, d.getTemperature(0));
    EXPECT_EQ(473.16, d.getTemperature(3));
    for (double x = 313; x < 473; x += 5) {
      EXPECT_LT(at(d, P::SPECIFIC_VOLUME, x), at(d, P::SPECIFIC_VOLUME, x + 5)) << q << " at " << x;
      if (q > 0) {
        EXPECT_LT(at(d, P::SPECIFIC_VOLUME, x), at(run().at(11767, P::SPECIFIC_VOLUME, q - 1), P::SPECIFIC_VOLUME, x));
      }
    }
  }
  // Near room temperature the solid at 0.1 MPa is the reciprocal of its density.
  const double rho = at(run().at(11767, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_NEAR(1 / rho, at(run().at(11767, P::SPECIFIC_VOLUME, 0), P::SPECIFIC_VOLUME, 313), 0.01);
}

}  // namespace
