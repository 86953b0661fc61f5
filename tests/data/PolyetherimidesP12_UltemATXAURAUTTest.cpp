// After a separator, ULTEM ATX3562R and AUR200G6, and after another ULTEM
// AUT195, AUT195M and AUT200 (zDefinePolyetherimidesP12): counts and
// separators, the standards and speeds of the values, ATX3562R's surface
// resistivity and resistivity pair, the expansion groups with their density
// lines and the conductivity curves two grades share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long ATX3562R = 10154, AUR200G6 = 10155, AUT195 = 10156, AUT195M = 10157, AUT200 = 10158;

const Polyetherimides& run() {
  static const Polyetherimides n(12, 12, 4, 7);
  return n;
}

TEST(PolyetherimidesP12_UltemATXAURAUT, AppendsFiveGradesAndTwoSeparators) {
  EXPECT_EQ((std::vector<RecordCount>{{-1, 0, 0},
                                      {ATX3562R, 10, 12},
                                      {AUR200G6, 11, 5},
                                      {-1, 0, 0},
                                      {AUT195, 11, 6},
                                      {AUT195M, 11, 8},
                                      {AUT200, 10, 8}}),
            recordCounts(run()));
  for (int i : {0, 3}) EXPECT_EQ(Material::BREAK_STRING, run().record(i).getFullName()) << i;
  EXPECT_EQ(50.0, run().byId(ATX3562R).getFillerContentWtPct());
  EXPECT_EQ(30.0, run().byId(AUR200G6).getFillerContentWtPct());
  for (long uid : {AUT195, AUT195M, AUT200}) EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
}

// AUR200G6's values are ISO ones at phase 0 and it has no yield strength;
// AUT195's modulus is ISO 527's at phase 0 and its flexural values ran at
// 2.6 mm/min, AUT195M's and AUT200's at 1.3 with the ISO ones at phase 1.
TEST(PolyetherimidesP12_UltemATXAURAUT, StandardsAndSpeedsOfTheValues) {
  EXPECT_EQ(nullptr, run().find(AUR200G6, P::YIELD_STRENGTH, 0));
  expectLabelsAtSpeed(run(), AUR200G6, P::FLEXURAL_STRENGTH, "ISO 178, 2 mm/min", "tested to yield", "2 mm/min");
  expectLabelsAtSpeed(run(), AUR200G6, P::ELASTIC_MODULUS, "ISO 527", "1 mm/min", "1 mm/min");
  expectLabelsAtSpeed(run(), AUT195, P::ELASTIC_MODULUS, "ISO 527", "1 mm/min", "1 mm/min");
  expectLabelsAtSpeed(run(), AUT195, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min");
  for (long uid : {AUT195M, AUT200}) {
    expectLabelsAtSpeed(run(), uid, P::FLEXURAL_MODULUS, "ASTM D790", "1.3 mm/min", "1.3 mm/min");
    EXPECT_EQ("ISO 178, 2 mm/min", run().phaseLabel(uid, P::FLEXURAL_STRENGTH, 1)) << uid;
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 1)) << uid;
  }
}

// ATX3562R's surface resistivity stands first with version "992", its pair
// holds 6e13 ohm-m.
TEST(PolyetherimidesP12_UltemATXAURAUT, ResistivitiesOfATX3562R) {
  EXPECT_EQ(2.1e15, run().value(ATX3562R, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ("992", str(run().at(ATX3562R, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  expectResistivityPair(run(), ATX3562R, 6e13, "ASTM(D257)ASTM");
  for (long uid : {AUR200G6, AUT195, AUT195M, AUT200})
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// The groups over their ranges on the data sheet's densities; AUT195 and
// AUT195M share one conductivity curve, 0.0023 W/(cm K) at 293 K, AUR200G6's
// gives 0.0030; ATX3562R and AUT200 have none.
TEST(PolyetherimidesP12_UltemATXAURAUT, ExpansionGroupsAndConductivities) {
  expectExpansionGroup(run(), {ATX3562R, 253, 423.16, 253, 423.16, 1.69}, 2e-6);
  expectExpansionGroup(run(), {AUR200G6, 293, 423.16, 293, 423.16, 1.53}, 2e-6);
  for (long uid : {AUT195, AUT195M}) expectExpansionGroup(run(), {uid, 293, 423.16, 293, 423.16, 1.26}, 2e-6);
  expectExpansionGroup(run(), {AUT200, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(AUT195, P::THERMAL_CONDUCTIVITY, 0),
                                      run().at(AUT195M, P::THERMAL_CONDUCTIVITY, 0)));
  EXPECT_NEAR(0.0023, run().value(AUT195, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8);
  EXPECT_NEAR(0.0030, run().value(AUR200G6, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8);
  for (long uid : {ATX3562R, AUT200}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
}

}  // namespace
