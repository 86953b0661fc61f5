// The graphite-filled polyimide Vespel SP-21 (zDefineNylonsPolyamidesP70):
// counts and metadata, the resistivity pair's own version code, the moduli
// made of E and v, the expansion with the machined parts' dL/L made of their
// density and the average's density, the test temperatures converted at
// load, the direct-formed parts' values against the machined ones, and the
// curve families running the way the material does.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"

namespace {

using namespace NylonsP69Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(70, 70, 4, 1);
  return n;
}

constexpr long SP21 = 2099;

TEST(NylonsP70_VespelSp21, AppendsTheGrade) {
  expectRecordCounts(run(), {{SP21, 63, 9}}, 72);
  const Material& m = run().byId(SP21);
  EXPECT_EQ(15, m.getFillerContentWtPct());
  EXPECT_EQ(POLYIMIDE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  expectVersions(run(), SP21, "948", {{P::ELECTRICAL_RESISTIVITY, "974"}, {P::ELECTRICAL_CONDUCTIVITY, "974"}});
  expectResistivityPair(run(), SP21, 0, -1);
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(run().at(SP21, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ(41, expectTestedAtTheirLabelTemperature(run(), {SP21}));
}

// The machined parts' shear and bulk moduli follow their tensile modulus at
// 20 C and v; direct-formed parts are as much softer in tension as in
// compression and weaker in every test; strengths fall with temperature.
TEST(NylonsP70_VespelSp21, ModuliAndDirectFormedParts) {
  expectModuliFromTensionCurve(run(), SP21, {MACHINED}, valueOf(run(), SP21, P::POISSONS_RATIO, 0, MACHINED, 293.15));
  const double compression = valueOf(run(), SP21, P::ELASTIC_MODULUS, 1, DIRECT_FORMED, 293.15) /
                             valueOf(run(), SP21, P::ELASTIC_MODULUS, 1, MACHINED, 293.15);
  EXPECT_NEAR(compression,
              valueOf(run(), SP21, P::ELASTIC_MODULUS, 0, DIRECT_FORMED, 296) /
                  valueOf(run(), SP21, P::ELASTIC_MODULUS, 0, MACHINED, 296),
              0.01);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    for (double t : {296.0, 533.0}) {
      SCOPED_TRACE(testing::Message() << p << " at " << t);
      const double machined = valueOf(run(), SP21, p, 0, MACHINED, t);
      EXPECT_LT(valueOf(run(), SP21, p, 0, DIRECT_FORMED, t), machined);
      EXPECT_LT(valueOf(run(), SP21, p, 0, MACHINED, t + 1), machined);
    }
  }
  EXPECT_EQ("direct-formed parts", run().phaseLabel(SP21, P::PERCENT_ELONGATION, 1));
  // The elongation at break is where each tensile curve tested to fracture
  // ends, at 23 and at 260 C.
  for (int q : {MACHINED, DIRECT_FORMED}) {
    for (int o = 0; o < 2; ++o) {
      const double end = run().at(SP21, P::ENG_STRESS_ENG_STRAIN, q, o).getTemperature(1);
      EXPECT_NEAR(100 * end, valueOf(run(), SP21, P::PERCENT_ELONGATION, q, 0, o == 0 ? 296 : 533), 0.01) << q << o;
    }
  }
}

// Each kind of part's expansion follows its dL/L, the average's is their
// mean, and each part's density follows its dL/L (see the support header).
TEST(NylonsP70_VespelSp21, ExpansionAndDensity) { expectSLineExpansionAndDensity(run(), SP21, 5e-5, 1e-4); }

// The S-N curves fall with the cycles and the test temperature from 20 to
// 260 C; the isochronous curves rise with strain and fall with time, with
// 1,000 h written with a separator; the creep strengths fall with time,
// the 1 % level tested at 300 C only; tensile and compressive curves rise
// from the origin; the dielectric curves meet at 1 kHz.
TEST(NylonsP70_VespelSp21, CurveFamilies) {
  expectFatigueFalls(run(), SP21, 12, 0, 12);
  expectIsochronousFamilies(run(), SP21, {{1, 3, 10, 30, 100, 300, 1000}, {1, 3, 10, 30, 100, 300, 700}}, 0.005);
  EXPECT_EQ("1,000 h", run().orientationLabel(SP21, P::ISOCHRONOUS_CREEP, 0, 6));
  expectCreepStrengths(run(), SP21, {0.5, 0.75, 1}, 2);
  // At 300 C a larger creep strain takes a larger stress.
  for (int q = 0; q < 2; ++q)
    EXPECT_LT(valueOf(run(), SP21, P::CREEP_STRENGTH, q, 1, 600),
              valueOf(run(), SP21, P::CREEP_STRENGTH, q + 1, 1, 600));
  expectStressStrainCurvesRise(run(), SP21);
  expectDielectricsMeetAt1kHz(run(), SP21);
}

}  // namespace
