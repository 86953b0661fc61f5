// After a separator, ULTEM 2200, 2200F, 2200R and 2210
// (zDefinePolyetherimidesP06): counts and the separator first, the
// expansion groups with their density lines and their sources, the
// resistivity pairs, ULTEM 2200's tensile strength as a curve alone, its
// stress-strain and fatigue test conditions, and the dielectric lines 2200
// and 2200R share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U2200 = 2225, U2200F = 10133, U2200R = 10134, U2210 = 10135;

const Polyetherimides& run() {
  static const Polyetherimides n(6, 6, 4, 5);
  return n;
}

TEST(PolyetherimidesP06_Ultem2200, AppendsASeparatorAndFourGrades) {
  EXPECT_EQ((std::vector<RecordCount>{{-1, 0, 0}, {U2200, 15, 7}, {U2200F, 11, 8}, {U2200R, 12, 8}, {U2210, 10, 5}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(0).getFullName());
  EXPECT_EQ(490.1, run().byId(U2200).getTg());
  for (long uid : {U2200F, U2200R, U2210}) EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
  for (long uid : {U2200, U2200F, U2200R, U2210}) EXPECT_EQ(20.0, run().byId(uid).getFillerContentWtPct()) << uid;
}

// The groups over their ranges, 2200R's from 293 K, the density lines on
// 1.42 g/cm3; 2200's and 2200R's cite the NORYL PPX sheet, 2210's the ULTEM
// sheet with 2200's density text.
TEST(PolyetherimidesP06_Ultem2200, ExpansionGroupsAndDensityLines) {
  for (long uid : {U2200, U2200F, U2210}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.42}, 2e-6);
  expectExpansionGroup(run(), {U2200R, 293, 423.16, 293, 423.16, 1.42}, 2e-6);
  const std::string ppx = str(run().at(U2200, P::DENSITY, 0).getReference());
  EXPECT_EQ(ppx, str(run().at(U2200R, P::DENSITY, 0).getReference()));
  EXPECT_NE(ppx, str(run().at(U2210, P::DENSITY, 0).getReference()));
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2200, P::DENSITY, 0), run().at(U2210, P::DENSITY, 0)));
  for (int p : {(int)P::DL_L, (int)P::CTE})
    EXPECT_EQ(std::string::npos, str(run().at(U2200, p, 0, 2).note).find("calculated from the mean")) << p;
}

// One number per pair: 1e13 ohm-m to IEC 60093 or 7e14 to ASTM D257; 2210
// has neither, nor a conductivity, as 2200F has none.
TEST(PolyetherimidesP06_Ultem2200, ResistivityAndConductivity) {
  expectResistivityPair(run(), U2200, 1e13, "IEC(60093)IEC");
  expectResistivityPair(run(), U2200R, 1e13, "IEC(60093)IEC");
  expectResistivityPair(run(), U2200F, 7e14, "ASTM(D257)ASTM");
  EXPECT_EQ(nullptr, run().find(U2210, P::ELECTRICAL_RESISTIVITY, 0));
  for (long uid : {U2200F, U2210}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
  EXPECT_EQ("", str(run().at(U2200R, P::THERMAL_CONDUCTIVITY, 0).note));
}

// 2200's tensile strength is the guide's curve alone; the others' a single
// value at 5 mm/min.  2200F's flexural values ran at 1.3 mm/min.
TEST(PolyetherimidesP06_Ultem2200, TensileStrengthAndFlexuralLabels) {
  EXPECT_EQ("ISO 527", run().phaseLabel(U2200, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_FALSE(run().at(U2200, P::ULTIMATE_TENSILE_STRENGTH, 0).isSinglePointData());
  EXPECT_EQ(nullptr, run().orientation(U2200, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  for (long uid : {U2200F, U2200R, U2210})
    expectLabelsAtSpeed(run(), uid, P::ULTIMATE_TENSILE_STRENGTH, "ASTM D638", "5 mm/min", "5 mm/min");
  expectLabelsAtSpeed(run(), U2200F, P::FLEXURAL_STRENGTH, "ASTM D790, 1.3 mm/min", "tested to yield", "1.3 mm/min");
  expectLabelsAtSpeed(run(), U2200F, P::FLEXURAL_MODULUS, "ASTM D790", "1.3 mm/min", "1.3 mm/min");
  expectLabelsAtSpeed(run(), U2210, P::FLEXURAL_STRENGTH, "ASTM D790", "2.6 mm/min", "2.6 mm/min");
}

// The stress-strain curve starts at zero stress, tested at 23 C at the
// approximate rate of 50 mm/min; the fatigue curve at 20 C with R = -1; 2200
// and 2200R share their dielectric lines, 2200F's dissipation factor starts
// at 1 kHz.
TEST(PolyetherimidesP06_Ultem2200, CurvesOfTheGuideAndDielectricLines) {
  const BlockOfData& ss = run().at(U2200, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0.0, valueAt(ss, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_DOUBLE_EQ(296.15, ss.getRefTemperatureK());
  FeAlloysTest::expectExtras(ss, 0.015, 1e10, 1.0);
  const BlockOfData& sn = run().at(U2200, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, sn.getRefTemperatureK());
  FeAlloysTest::expectExtras(sn, -1, 1e10, 1.0);
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2200, p, 0, 0), run().at(U2200R, p, 0, 0))) << p;
  EXPECT_EQ(1000.0, run().at(U2200F, P::DISSIPATION_FACTOR, 0, 0).getTemperature(0));
}

}  // namespace
