// A separator and the toughened nylon 66 grades Zytel 408, 408L and 408HS
// (zDefineNylonsPolyamidesP80): counts, melting points and version codes,
// the resistivity loops, the melt interval taken from the melting point,
// the curves 408L and 408HS share, and the creep labels and metadata.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(80, 80, 4, 4);
  return n;
}

constexpr long Z408 = 2006, Z408L = 2007, Z408HS = 2008;

TEST(NylonsP80_Zytel408, AppendsTheGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {Z408, 11, 16}, {Z408L, 27, 5}, {Z408HS, 29, 7}}, 95);
  EXPECT_EQ(536.15, run().byId(Z408).getTmp());
  EXPECT_EQ(0.0, run().byId(Z408L).getTmp());
  EXPECT_EQ(534.15, run().byId(Z408HS).getTmp());
  for (long uid : {Z408, Z408L, Z408HS}) EXPECT_EQ(36, (int)run().byId(uid).getGenericPolymerType()) << uid;
  expectVersions(run(), Z408, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}, {P::ELASTIC_MODULUS, "948 992"}});
  expectVersions(run(), Z408L, "948", {{P::ELASTIC_MODULUS, "948 992"}});
  expectVersions(run(), Z408HS, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  // Fatigue, dielectric, isochronous and creep-strength curves.
  EXPECT_EQ(31, expectTestedAtTheirLabelTemperature(run(), {Z408, Z408L, Z408HS}));
  EXPECT_EQ(0u, str(run().at(Z408, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1).note).rfind("minimum value, ", 0));
}

// One number under both properties, the conductivity showing its
// reciprocal; 408's melt data run from its melting point over 10 K.
TEST(NylonsP80_Zytel408, ResistivityAndMelt) {
  const struct {
    long uid;
    int phase, orientation;
    double value;
  } pairs[] = {{Z408, 0, 0, 1e13}, {Z408, 0, 1, 1e11}, {Z408HS, 0, 0, 1e12}, {Z408HS, 1, 0, 1e11}};
  for (const auto& r : pairs) {
    expectResistivityPair(run(), r.uid, r.phase, r.orientation);
    EXPECT_EQ(r.value, valueOf(run(), r.uid, P::ELECTRICAL_RESISTIVITY, r.phase, r.orientation, 293.15));
    EXPECT_NEAR(1 / r.value, valueOf(run(), r.uid, P::ELECTRICAL_CONDUCTIVITY, r.phase, r.orientation, 293.15),
                1e-9 / r.value);
  }
  for (int q : {0, 1}) EXPECT_EQ(1e12, valueOf(run(), Z408HS, P::SURFACE_ELECTRICAL_RESISTIVITY, q, 0, 293.15));
  expectMeltFromMeltingPoint(run(), Z408, 0);
  EXPECT_EQ(536.15, run().at(Z408, P::DENSITY, 1, 0).getTemperature(0));
  EXPECT_EQ("liquid", run().phaseLabel(Z408, P::DENSITY, 1));
  EXPECT_EQ("NC010", run().orientationLabel(Z408, P::DENSITY, 1, 0));
}

// 408L and 408HS hold the same tensile, yield and elongation curves; 408L's
// flexural modulus has three segments from the design guide, 408HS's two
// from the brochure; 408L's 5000 h isochronous curve carries the thousands
// separator and the number; each creep-strength phase carries its strain.
TEST(NylonsP80_Zytel408, SharedCurvesAndCreepLabels) {
  const struct {
    int property, phase, orientation;
  } shared[] = {{P::ULTIMATE_TENSILE_STRENGTH, 0, -1},
                {P::ULTIMATE_TENSILE_STRENGTH, 1, -1},
                {P::YIELD_STRENGTH, 0, -1},
                {P::YIELD_STRENGTH, 1, -1},
                {P::PERCENT_ELONGATION, 0, 0},
                {P::PERCENT_ELONGATION, 1, 0}};
  for (const auto& s : shared) expectSameCurve(run(), Z408HS, Z408L, s.property, s.phase, s.orientation);
  EXPECT_EQ(3, run().at(Z408L, P::FLEXURAL_MODULUS, 0, -1).getNumOfEqu());
  EXPECT_EQ(2, run().at(Z408HS, P::FLEXURAL_MODULUS, 0, -1).getNumOfEqu());
  EXPECT_NE(str(run().at(Z408L, P::FLEXURAL_MODULUS, 0, -1).getReference()),
            str(run().at(Z408HS, P::FLEXURAL_MODULUS, 0, -1).getReference()));
  const char* labels[] = {"0.1 h", "1 h", "100 h", "5,000 h"};
  const double hours[] = {0.1, 1, 100, 5000};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(labels[o], run().orientationLabel(Z408L, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ(hours[o],
              run().at(Z408L, P::ISOCHRONOUS_CREEP, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  const double levels[] = {0.5, 1, 1.5, 2, 2.5, 3};
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(levels[q],
              run().at(Z408L, P::CREEP_STRENGTH, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (q < 4) {
      EXPECT_EQ(levels[q],
                run().at(Z408HS, P::CREEP_STRENGTH, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
  for (long uid : {Z408, Z408L}) {
    const int q = uid == Z408 ? 1 : 0;
    EXPECT_EQ(-1,
              run().at(uid, P::FATIGUE_S_N_CURVE, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

}  // namespace
