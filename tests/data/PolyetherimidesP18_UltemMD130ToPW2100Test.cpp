// ULTEM MD130, MD131, PW1000 and, after a separator, ULTEM PW2100
// (zDefinePolyetherimidesP18): counts and the separator, the ISO-only grades,
// the resistivity pairs, the dielectric lines to ASTM at phase 0 and IEC at
// phase 1, and the expansion groups with their density and conductivity
// lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long MD130 = 10181, MD131 = 10182, PW1000 = 10183, PW2100 = 10184;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Polyetherimides& run() {
  static const Polyetherimides n(18, 18, 4, 5);
  return n;
}

TEST(PolyetherimidesP18_UltemMD130ToPW2100, AppendsFourGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{{MD130, 15, 10}, {MD131, 15, 10}, {PW1000, 11, 5}, {-1, 0, 0}, {PW2100, 11, 5}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(3).getFullName());
  EXPECT_EQ(10.0, run().byId(PW2100).getFillerContentWtPct());
  EXPECT_EQ("", str(run().byId(PW1000).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(PW1000).getComposition()).find("PEI (polyetherimide), melt volume rate"));
}

// PW1000 and PW2100 hold ISO values at phase 0 alone (PW1000's tensile
// values at 50 mm/min, PW2100's flexural strength under the plain label).
TEST(PolyetherimidesP18_UltemMD130ToPW2100, ISOValuesOfThePWGrades) {
  for (long uid : {PW1000, PW2100})
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int q, int, const BlockOfData& d) {
      EXPECT_EQ(0, q) << uid << " " << p;
      if (d.isSinglePointData()) {
        EXPECT_NE(std::string::npos, str(d.note).find("ISO(")) << uid << " " << p;
      }
    });
  expectLabelsAtSpeed(run(), PW1000, P::YIELD_STRENGTH, "ISO 527", "50 mm/min", "50 mm/min");
  expectLabelsAtSpeed(run(), PW1000, P::PERCENT_ELONGATION, "ISO 527, 50 mm/min", "at break", "50 mm/min");
  expectLabelsAtSpeed(run(), PW2100, P::FLEXURAL_STRENGTH, "ISO 178", "2 mm/min", "2 mm/min");
}

// MD130's and MD131's pairs hold 1e15 ohm-m; their permittivity is 3.15 to
// ASTM D150 at phase 0 and 2.9 to IEC 60250 at phase 1; MD130's ASTM
// dissipation factor meets at 1 kHz (0.0012), both IEC ones reach 0.006 at
// 1 MHz and share their texts.
TEST(PolyetherimidesP18_UltemMD130ToPW2100, ElectricalValuesOfTheMDGrades) {
  for (long uid : {MD130, MD131}) {
    expectResistivityPair(run(), uid, 1e15, "ASTM(D257)ASTM");
    EXPECT_EQ("ASTM D150", run().phaseLabel(uid, DK, 0));
    EXPECT_EQ("IEC 60250", run().phaseLabel(uid, DK, 1));
    EXPECT_NEAR(3.15, run().value(uid, DK, 0, 0, 500), 1e-12);
    EXPECT_NEAR(2.9, run().value(uid, DK, 1, 0, 1e5), 1e-12);
    EXPECT_NEAR(0.006, run().value(uid, DF, 1, 0, 1e6), 1e-6);
  }
  for (double f : {1000 * (1 - 1e-9), 1000 * (1 + 1e-9)}) EXPECT_NEAR(0.0012, run().value(MD130, DF, 0, 0, f), 1e-6);
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(MD130, DF, 1, 0), run().at(MD131, DF, 1, 0)));
  for (long uid : {PW1000, PW2100}) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// The groups over their ranges (the PW grades' from 293 K) on the data
// sheet's densities, with conductivities of 0.0023, 0.00215 and 0.0024
// W/(cm K).
TEST(PolyetherimidesP18_UltemMD130ToPW2100, ExpansionGroupsAndConductivities) {
  for (long uid : {MD130, MD131}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {PW1000, 293, 423.16, 293, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {PW2100, 293, 423.16, 293, 423.16, 1.34}, 2e-6);
  const long uids[] = {MD130, MD131, PW1000, PW2100};
  const double k[] = {0.0023, 0.00215, 0.0024, 0.0024};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(k[i], run().value(uids[i], P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8) << uids[i];
}

}  // namespace
