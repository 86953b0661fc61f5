// ULTEM 2410EPR, 2410R, after a separator ULTEM 3452 and after another
// ULTEM 4000 (zDefinePolyetherimidesP10): counts and separators, the
// expansion groups with their density lines, the resistivity pairs, the
// conductivity as a value or a curve, the sets 2410R shares with 2400,
// ULTEM 4000's values to both standards, its surface resistivity and its
// mended yield-strength label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U2400 = 2227, U2410EPR = 10147, U2410R = 10148, U3452 = 10149, U4000 = 10150;

// The classes from P09 on, for the sets shared with 2400.
const Polyetherimides& run() {
  static const Polyetherimides n(9, 10, 4, 11);
  return n;
}

TEST(PolyetherimidesP10_Ultem2410EPRTo4000, AppendsFourGradesAndTwoSeparators) {
  static const Polyetherimides own(10, 10, 4, 6);
  EXPECT_EQ((std::vector<RecordCount>{
                {U2410EPR, 11, 6}, {U2410R, 12, 8}, {-1, 0, 0}, {U3452, 10, 4}, {-1, 0, 0}, {U4000, 12, 14}}),
            recordCounts(own));
  for (int i : {2, 4}) EXPECT_EQ(Material::BREAK_STRING, own.record(i).getFullName()) << i;
  for (long uid : {U2410EPR, U2410R, U3452}) {
    EXPECT_EQ(40.0, run().byId(uid).getFillerContentWtPct()) << uid;
    EXPECT_EQ(55, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, run().byId(U4000).getFillerContentWtPct());
  EXPECT_EQ(56, (int)run().byId(U4000).getGenericPolymerType());
}

// The groups over their ranges (2410R's and 4000's from 293 K); 2410R holds
// 2400's expansion, density and dielectric sets.
TEST(PolyetherimidesP10_Ultem2410EPRTo4000, ExpansionGroupsAndSetsSharedWith2400) {
  expectExpansionGroup(run(), {U2410EPR, 253, 423.16, 253, 423.16, 1.56}, 2e-6);
  expectExpansionGroup(run(), {U2410R, 293, 423.16, 293, 423.16, 1.61}, 2e-6);
  expectExpansionGroup(run(), {U3452, 253, 423.16, 253, 423.16, 1.66}, 2e-6);
  expectExpansionGroup(run(), {U4000, 293, 423.16, 293, 423.16, 1.68}, 2e-6);
  for (int o = 0; o < 3; ++o)
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2400, p, 0, o), run().at(U2410R, p, 0, o))) << p << " " << o;
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2400, P::DENSITY, 0), run().at(U2410R, P::DENSITY, 0)));
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2400, p, 0, 0), run().at(U2410R, p, 0, 0))) << p;
}

// The pairs hold 1e13 ohm-m to IEC 60093; 2410EPR's conductivity is a curve,
// 2410R's and 4000's a value with no note; 4000's surface resistivity stands
// before its pair with version "992".
TEST(PolyetherimidesP10_Ultem2410EPRTo4000, ElectricalAndThermalValues) {
  for (long uid : {U2410R, U4000}) {
    expectResistivityPair(run(), uid, 1e13, "IEC(60093)IEC");
    EXPECT_TRUE(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData()) << uid;
  }
  EXPECT_FALSE(run().at(U2410EPR, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_NE(std::string::npos, str(run().at(U2410EPR, P::THERMAL_CONDUCTIVITY, 0).getReference()).find("|||"));
  EXPECT_EQ(1e15, run().value(U4000, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(U4000, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("992", str(run().at(U4000, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
}

// ULTEM 4000's tensile, elongation and flexural values to ASTM at phase 0
// and ISO at phase 1, its modulus to ISO 527 at phase 0; its yield strength
// in flexure cites the EXTEM sheet with version "992", under the standard
// its note names.
TEST(PolyetherimidesP10_Ultem2410EPRTo4000, ValuesOfUltem4000) {
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    EXPECT_EQ(0u, run().phaseLabel(U4000, p, 0).find("ASTM")) << p;
    EXPECT_EQ(0u, run().phaseLabel(U4000, p, 1).find("ISO")) << p;
  }
  EXPECT_EQ("ISO 527, 5 mm/min", run().phaseLabel(U4000, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ("ISO 527", run().phaseLabel(U4000, P::ELASTIC_MODULUS, 0));
  const BlockOfData& ys = run().at(U4000, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ("ASTM D790, in flexure", run().phaseLabel(U4000, P::YIELD_STRENGTH, 0));
  EXPECT_NE(std::string::npos, str(ys.note).find("ASTM(D790)ASTM"));
  EXPECT_EQ("992", str(ys.getAddEditHistoryVersionStr()));
  EXPECT_NE(str(ys.getReference()), str(run().at(U4000, P::FLEXURAL_STRENGTH, 0, 0).getReference()));
  EXPECT_EQ(run().value(U4000, P::FLEXURAL_STRENGTH, 0, 0, 293), run().value(U4000, P::YIELD_STRENGTH, 0, 0, 293));
}

}  // namespace
