// ULTEM SF2255, SF2260, SF2270 and SF2350 (zDefinePolyetherimidesP20):
// counts, the one grade with a glass transition and filler content, the
// flexural strengths with and without the test to yield, and the expansion
// groups with their density lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long SF2255 = 10190, SF2260 = 10191, SF2270 = 10192, SF2350 = 10193;

const Polyetherimides& run() {
  static const Polyetherimides n(20, 20, 4, 4);
  return n;
}

TEST(PolyetherimidesP20_UltemSF2255ToSF2350, AppendsFourRecords) {
  EXPECT_EQ((std::vector<RecordCount>{{SF2255, 10, 5}, {SF2260, 10, 6}, {SF2270, 10, 8}, {SF2350, 10, 6}}),
            recordCounts(run()));
  EXPECT_EQ(490.15, run().byId(SF2270).getTg());
  EXPECT_EQ(20.0, run().byId(SF2270).getFillerContentWtPct());
  for (long uid : {SF2255, SF2260, SF2350}) {
    EXPECT_EQ(0.0, run().byId(uid).getTg()) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
}

// SF2270's flexural strengths stand under the plain labels at the kinds'
// speeds, the others' to yield; SF2255 has nothing to ISO.
TEST(PolyetherimidesP20_UltemSF2255ToSF2350, FlexuralStrengthLabels) {
  expectLabelsAtSpeed(run(), SF2270, P::FLEXURAL_STRENGTH, "ASTM D790", "1.3 mm/min", "1.3 mm/min");
  EXPECT_EQ("ISO 178", run().phaseLabel(SF2270, P::FLEXURAL_STRENGTH, 1));
  for (long uid : {SF2255, SF2260, SF2350})
    expectLabelsAtSpeed(run(), uid, P::FLEXURAL_STRENGTH, "ASTM D790, 1.3 mm/min", "tested to yield", "1.3 mm/min");
  DataTest::forEachDataSet(run().byId(SF2255), [](int p, int q, int, const BlockOfData&) { EXPECT_EQ(0, q) << p; });
}

// The groups over their ranges (SF2255's 233 to 424 K) on the data sheet's
// densities.
TEST(PolyetherimidesP20_UltemSF2255ToSF2350, ExpansionGroupsAndDensityLines) {
  expectExpansionGroup(run(), {SF2255, 233, 424, 233, 424, 1.44}, 2e-6);
  expectExpansionGroup(run(), {SF2260, 253, 423.16, 253, 423.16, 1.42}, 2e-6);
  expectExpansionGroup(run(), {SF2270, 253, 423.16, 253, 423.16, 1.435}, 2e-6);
  expectExpansionGroup(run(), {SF2350, 253, 423.16, 253, 423.16, 1.52}, 2e-6);
}

}  // namespace
