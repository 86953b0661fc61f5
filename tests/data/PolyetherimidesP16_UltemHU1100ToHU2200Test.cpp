// ULTEM HU1100, HU1110, after a separator HU2100 and HU2110, and after
// another HU2200 (zDefinePolyetherimidesP16): counts and separators, the two
// unfilled grades of one set of curves, HU1100's wider weighted-average
// range, HU2110's moduli that are HU2100's, the expansion groups with their
// density lines and HU2100's mended melt-flow temperature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long HU1100 = 10172, HU1110 = 10173, HU2100 = 10174, HU2110 = 10175, HU2200 = 10176;

const Polyetherimides& run() {
  static const Polyetherimides n(16, 16, 4, 7);
  return n;
}

TEST(PolyetherimidesP16_UltemHU1100ToHU2200, AppendsFiveGradesAndTwoSeparators) {
  EXPECT_EQ(
      (std::vector<RecordCount>{
          {HU1100, 10, 8}, {HU1110, 10, 8}, {-1, 0, 0}, {HU2100, 10, 9}, {HU2110, 10, 9}, {-1, 0, 0}, {HU2200, 10, 9}}),
      recordCounts(run()));
  for (int i : {2, 5}) EXPECT_EQ(Material::BREAK_STRING, run().record(i).getFullName()) << i;
  const double filler[] = {0, 0, 10, 10, 20};
  const long uids[] = {HU1100, HU1110, HU2100, HU2110, HU2200};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(490.15, run().byId(uids[i]).getTg()) << uids[i];
    EXPECT_EQ(filler[i], run().byId(uids[i]).getFillerContentWtPct()) << uids[i];
  }
  for (long uid : {HU1100, HU1110}) EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0)) << uid;
}

// HU1100 and HU1110 share every curve but HU1100's weighted average, which
// runs from 253 to 423.16 K beyond its directions and density line.
TEST(PolyetherimidesP16_UltemHU1100ToHU2200, ExpansionGroupsAndDensityLines) {
  expectExpansionGroup(run(), {HU1100, 233, 313.16, 253, 423.16, 1.36}, 2e-6);
  expectExpansionGroup(run(), {HU1110, 233, 313.16, 233, 313.16, 1.36}, 2e-6);
  expectExpansionGroup(run(), {HU2100, 253, 423.16, 253, 423.16, 1.34}, 2e-6);
  expectExpansionGroup(run(), {HU2110, 233, 313.16, 233, 313.16, 1.34}, 2e-6);
  expectExpansionGroup(run(), {HU2200, 253, 423.16, 253, 423.16, 1.42}, 2e-6);
  EXPECT_NEAR(5.5e-5, run().value(HU1100, P::MTE, 0, 2, 400), 1e-13);
  for (int o = 0; o < 2; ++o)
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(HU1100, p, 0, o), run().at(HU1110, p, 0, o))) << p << " " << o;
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(HU1100, P::DENSITY, 0), run().at(HU1110, P::DENSITY, 0)));
}

// HU2110's four moduli are HU2100's, each saying so in its note; its other
// values keep the plain notes.
TEST(PolyetherimidesP16_UltemHU1100ToHU2200, ModuliOfHU2110AreHU2100s) {
  const std::string said = "data for ULTEM HU2100, data given for ULTEM HU2110 seems to be in error, ";
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::FLEXURAL_MODULUS})
    for (int phase = 0; phase < 2; ++phase) {
      EXPECT_EQ(run().value(HU2100, p, phase, 0, 293), run().value(HU2110, p, phase, 0, 293)) << p << " " << phase;
      EXPECT_EQ(0u, str(run().at(HU2110, p, phase, 0).note).find(said)) << p << " " << phase;
      EXPECT_EQ(str(run().at(HU2100, p, phase, 0).note), str(run().at(HU2110, p, phase, 0).note).substr(said.size()))
          << p << " " << phase;
    }
  EXPECT_EQ(std::string::npos, str(run().at(HU2110, P::FLEXURAL_STRENGTH, 0, 0).note).find(said));
}

// The data sheet's 200 C for HU2100's melt flow lies below the glass
// transition; the note gives the 337 C at which it measures with 6.6 kg.
TEST(PolyetherimidesP16_UltemHU1100ToHU2200, MeltFlowTemperatureOfHU2100IsMended) {
  const std::string note = str(run().byId(HU2100).getMaterialNote());
  EXPECT_EQ(0u, note.find("melt flow rate of 5 g/10 min at $$337C$$ and 6.6 kg"));
  EXPECT_EQ(std::string::npos, note.find("$$200C$$"));
}

}  // namespace
