// ULTEM 2210EPR and, after a separator, ULTEM 2300, 2300F and 2300R
// (zDefinePolyetherimidesP07): counts and the separator second, the
// expansion groups with their density lines, 2210EPR's remnant quadratic
// term, the resistivity pairs, the tensile strength 2300 holds as a curve
// alone, and the dielectric lines 2300 and 2300R share under two labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U2210EPR = 10136, U2300 = 2226, U2300F = 10137, U2300R = 10138;

const Polyetherimides& run() {
  static const Polyetherimides n(7, 7, 4, 5);
  return n;
}

TEST(PolyetherimidesP07_Ultem2210EPR2300, AppendsFourGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{{U2210EPR, 10, 6}, {-1, 0, 0}, {U2300, 15, 8}, {U2300F, 11, 7}, {U2300R, 12, 8}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(1).getFullName());
  EXPECT_EQ(490.15, run().byId(U2210EPR).getTg());
  EXPECT_EQ(20.0, run().byId(U2210EPR).getFillerContentWtPct());
  for (long uid : {U2300, U2300F, U2300R}) {
    EXPECT_EQ(490.1, run().byId(uid).getTg()) << uid;
    EXPECT_EQ(30.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
}

// The groups over their ranges, 2210EPR's to 313.16 K; its flow-direction
// dL/L keeps the data sheet's remnant quadratic term, which moves no value.
TEST(PolyetherimidesP07_Ultem2210EPR2300, ExpansionGroupsAndDensityLines) {
  expectExpansionGroup(run(), {U2210EPR, 233, 313.16, 233, 313.16, 1.39}, 2e-6);
  for (long uid : {U2300, U2300F, U2300R}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.51}, 2e-6);
  EXPECT_EQ(0u, str(run().at(U2210EPR, P::DL_L, 0, 0).getEquation(0)).find("1.69406589E-21x2 + "));
  EXPECT_NEAR(3.6e-5 * (313.16 - 293), run().value(U2210EPR, P::DL_L, 0, 0, 313.16), 1e-12);
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2300, P::DENSITY, 0), run().at(U2300R, P::DENSITY, 0)));
  EXPECT_NE(str(run().at(U2300, P::MTE, 0, 0).note), str(run().at(U2300R, P::MTE, 0, 0).note));
}

TEST(PolyetherimidesP07_Ultem2210EPR2300, ResistivityPairs) {
  expectResistivityPair(run(), U2300, 1e13, "IEC(60093)IEC");
  for (long uid : {U2300F, U2300R}) expectResistivityPair(run(), uid, 3e14, "ASTM(D257)ASTM");
  EXPECT_EQ(nullptr, run().find(U2210EPR, P::ELECTRICAL_RESISTIVITY, 0));
}

// 2300's tensile strength is the guide's curve alone, 2300F and 2300R have
// none, 2210EPR a single value; 2300F's flexural values ran at 1.3 mm/min.
TEST(PolyetherimidesP07_Ultem2210EPR2300, TensileStrengthAndFlexuralSpeeds) {
  EXPECT_FALSE(run().at(U2300, P::ULTIMATE_TENSILE_STRENGTH, 0).isSinglePointData());
  for (long uid : {U2300F, U2300R}) EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0)) << uid;
  expectLabelsAtSpeed(run(), U2210EPR, P::ULTIMATE_TENSILE_STRENGTH, "ASTM D638", "5 mm/min", "5 mm/min");
  for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    expectLabelsAtSpeed(run(), U2300F, p, "ASTM D790", "1.3 mm/min", "1.3 mm/min");
    expectLabelsAtSpeed(run(), U2300R, p, "ASTM D790", "2.6 mm/min", "2.6 mm/min");
  }
}

// 2300 and 2300R hold one pair of dielectric lines under "DAM" and
// "IEC 60250"; 2300's guide curves keep their test conditions.
TEST(PolyetherimidesP07_Ultem2210EPR2300, DielectricLinesAndGuideCurves) {
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2300, p, 0, 0), run().at(U2300R, p, 0, 0))) << p;
    EXPECT_EQ(str(run().at(U2300, p, 0, 0).note), str(run().at(U2300R, p, 0, 0).note)) << p;
    EXPECT_EQ("DAM", run().phaseLabel(U2300, p, 0));
    EXPECT_EQ("IEC 60250", run().phaseLabel(U2300R, p, 0));
  }
  const BlockOfData& ss = run().at(U2300, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0.0, valueAt(ss, P::ENG_STRESS_ENG_STRAIN, 0));
  FeAlloysTest::expectExtras(ss, 0.015, 1e10, 1.0);
  FeAlloysTest::expectExtras(run().at(U2300, P::FATIGUE_S_N_CURVE, 0, 0), -1, 1e10, 1.0);
}

}  // namespace
