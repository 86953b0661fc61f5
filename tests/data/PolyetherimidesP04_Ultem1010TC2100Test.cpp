// ULTEM 1010TC, 1040P, 1285 and, after a separator, ULTEM 2100
// (zDefinePolyetherimidesP04): counts and the separator, the expansion groups
// with their density lines, the resistivity pairs, ULTEM 2100's sources, its
// modulus to two standards, its stress-strain and fatigue test conditions,
// and the dissipation factor 1010TC shares with 1010M.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U1010M = 10122, U1010TC = 10126, U1040P = 10127, U1285 = 10128, U2100 = 2224;

// The classes from P03 on, for the set shared with 1010M.
const Polyetherimides& run() {
  static const Polyetherimides n(3, 4, 4, 9);
  return n;
}

TEST(PolyetherimidesP04_Ultem1010TC2100, AppendsFourGradesAndASeparator) {
  static const Polyetherimides own(4, 4, 4, 5);
  EXPECT_EQ((std::vector<RecordCount>{{U1010TC, 12, 7}, {U1040P, 10, 5}, {U1285, 10, 5}, {-1, 0, 0}, {U2100, 15, 9}}),
            recordCounts(own));
  EXPECT_EQ(Material::BREAK_STRING, own.record(3).getFullName());
  EXPECT_EQ("C", str(own.record(3).getElementFamily()));
  EXPECT_EQ(490.1, run().byId(U2100).getTg());
  EXPECT_EQ(10.0, run().byId(U2100).getFillerContentWtPct());
  for (long uid : {U1010TC, U1040P, U1285}) {
    EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
}

// The expansion groups over their ranges, 1040P's and 1285's to 313.16 K;
// the density lines on 1.27, 1.29 (1285) and 1.34 g/cm3 (the glass-filled
// 2100).
TEST(PolyetherimidesP04_Ultem1010TC2100, ExpansionGroupsAndDensityLines) {
  expectExpansionGroup(run(), {U1010TC, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {U1040P, 233, 313.16, 233, 313.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {U1285, 233, 313.16, 233, 313.16, 1.29}, 2e-6);
  expectExpansionGroup(run(), {U2100, 253, 423.16, 253, 423.16, 1.34}, 2e-6);
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
    for (int o = 1; o < 3; ++o)
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1285, p, 0, 0), run().at(U1285, p, 0, o))) << p << " " << o;
}

TEST(PolyetherimidesP04_Ultem1010TC2100, ResistivityPairs) {
  expectResistivityPair(run(), U1010TC, 1e15, "ASTM(D257)ASTM");
  expectResistivityPair(run(), U2100, 1e13, "ASTM(D257)ASTM");
  for (long uid : {U1040P, U1285}) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// ULTEM 2100's expansion and density cite the NORYL PPX sheet, its curves
// against temperature, strain and cycles the GE guide, its single values and
// dielectric lines the ULTEM sheet; its weighted average's notes do not say
// they were calculated from the mean coefficient, its directions' do.
TEST(PolyetherimidesP04_Ultem1010TC2100, SourcesOfUltem2100) {
  const std::string ppx = str(run().at(U2100, P::DENSITY, 0).getReference());
  const std::string guide = str(run().at(U2100, P::ULTIMATE_TENSILE_STRENGTH, 0).getReference());
  const std::string sheet = str(run().at(U2100, P::YIELD_STRENGTH, 0, 0).getReference());
  EXPECT_NE(ppx, sheet);
  EXPECT_NE(guide, sheet);
  for (int o = 0; o < 3; ++o) EXPECT_EQ(ppx, str(run().at(U2100, P::DL_L, 0, o).getReference())) << o;
  EXPECT_EQ(guide, str(run().at(U2100, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference()));
  EXPECT_EQ(guide, str(run().at(U2100, P::FATIGUE_S_N_CURVE, 0, 0).getReference()));
  EXPECT_EQ(sheet, str(run().at(U2100, P::DISSIPATION_FACTOR, 0, 0).getReference()));
  const std::string fromMte = "calculated from the mean coefficient of thermal expansion";
  for (int p : {(int)P::DL_L, (int)P::CTE}) {
    EXPECT_NE(std::string::npos, str(run().at(U2100, p, 0, 0).note).find(fromMte)) << p;
    EXPECT_EQ(std::string::npos, str(run().at(U2100, p, 0, 2).note).find(fromMte)) << p;
  }
}

// ULTEM 2100's modulus stands under ASTM D638 and ISO 527; its flexural
// strength under the plain standard with the speed as orientation; its
// room-temperature conductivity has no note.
TEST(PolyetherimidesP04_Ultem1010TC2100, ValuesOfUltem2100) {
  expectLabelsAtSpeed(run(), U2100, P::ELASTIC_MODULUS, "ASTM D638", "5 mm/min", "5 mm/min");
  EXPECT_EQ("ISO 527", run().phaseLabel(U2100, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ("1 mm/min", run().orientationLabel(U2100, P::ELASTIC_MODULUS, 1, 0));
  EXPECT_GT(run().value(U2100, P::ELASTIC_MODULUS, 0, 0, 293), run().value(U2100, P::ELASTIC_MODULUS, 1, 0, 293));
  expectLabelsAtSpeed(run(), U2100, P::FLEXURAL_STRENGTH, "ASTM D790", "2.6 mm/min", "2.6 mm/min");
  expectLabelsAtSpeed(run(), U1010TC, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min");
  EXPECT_EQ("", str(run().at(U2100, P::THERMAL_CONDUCTIVITY, 0).note));
  EXPECT_TRUE(run().at(U2100, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
}

// The stress-strain curve starts at zero stress and its segments meet at
// 0.0133; it was tested at 23 C at the approximate rate of 50 mm/min; the
// fatigue curve at 20 C with R = -1 on a smooth specimen.
TEST(PolyetherimidesP04_Ultem1010TC2100, TestConditionsOfUltem2100) {
  const BlockOfData& ss = run().at(U2100, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0.0, valueAt(ss, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_NEAR(DataTest::polynomialValue(ss.getEquation(0), 0.0133),
              DataTest::polynomialValue(ss.getEquation(1), 0.0133), 0.01);
  EXPECT_DOUBLE_EQ(296.15, ss.getRefTemperatureK());
  FeAlloysTest::expectExtras(ss, 0.015, 1e10, 1.0);
  const BlockOfData& sn = run().at(U2100, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, sn.getRefTemperatureK());
  FeAlloysTest::expectExtras(sn, -1, 1e10, 1.0);
}

// 1010TC's dissipation factor and conductivity are 1010M's.
TEST(PolyetherimidesP04_Ultem1010TC2100, SetsSharedWith1010M) {
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010M, P::DISSIPATION_FACTOR, 0, 0),
                                      run().at(U1010TC, P::DISSIPATION_FACTOR, 0, 0)));
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010M, P::THERMAL_CONDUCTIVITY, 0),
                                      run().at(U1010TC, P::THERMAL_CONDUCTIVITY, 0)));
}

}  // namespace
