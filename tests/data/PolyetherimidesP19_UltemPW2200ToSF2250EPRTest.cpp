// ULTEM PW2200, PW2300, PW2400 and, after a separator, ULTEM SF2250 and
// SF2250EPR (zDefinePolyetherimidesP19): counts and the separator, the PW
// grades' ISO values at phase 0 alone, the SF grades' values to ASTM and ISO,
// and the expansion groups with their density and conductivity lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long PW2200 = 10185, PW2300 = 10186, PW2400 = 10187, SF2250 = 10188, SF2250EPR = 10189;

const Polyetherimides& run() {
  static const Polyetherimides n(19, 19, 4, 6);
  return n;
}

TEST(PolyetherimidesP19_UltemPW2200ToSF2250EPR, AppendsFiveGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{
                {PW2200, 11, 5}, {PW2300, 11, 5}, {PW2400, 11, 5}, {-1, 0, 0}, {SF2250, 10, 6}, {SF2250EPR, 10, 8}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(3).getFullName());
  const long pw[] = {PW2200, PW2300, PW2400};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(490.15, run().byId(pw[i]).getTg()) << pw[i];
    EXPECT_EQ(20.0 + 10 * i, run().byId(pw[i]).getFillerContentWtPct()) << pw[i];
  }
  for (long uid : {SF2250, SF2250EPR}) {
    EXPECT_EQ(0.0, run().byId(uid).getTg()) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
}

// The PW grades hold ISO values at phase 0 alone, PW2400 a yield strength
// and the others a tensile strength; SF2250 has an ISO flexural modulus but
// no ISO tensile modulus or flexural strength, SF2250EPR all three.
TEST(PolyetherimidesP19_UltemPW2200ToSF2250EPR, StandardsOfTheValues) {
  for (long uid : {PW2200, PW2300, PW2400})
    DataTest::forEachDataSet(run().byId(uid),
                             [uid](int p, int q, int, const BlockOfData&) { EXPECT_EQ(0, q) << uid << " " << p; });
  EXPECT_EQ(nullptr, run().find(PW2400, P::ULTIMATE_TENSILE_STRENGTH, 0));
  for (long uid : {PW2200, PW2300}) EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0)) << uid;
  expectLabelsAtSpeed(run(), PW2400, P::FLEXURAL_STRENGTH, "ISO 178, 2 mm/min", "tested to yield", "2 mm/min");
  EXPECT_EQ("ISO 178", run().phaseLabel(SF2250, P::FLEXURAL_MODULUS, 1));
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(SF2250, p, 1, 0)) << p;
    EXPECT_NE(nullptr, run().find(SF2250EPR, p, 1, 0)) << p;
  }
  EXPECT_EQ(run().value(SF2250EPR, P::ELASTIC_MODULUS, 1, 0, 293),
            run().value(SF2250EPR, P::FLEXURAL_MODULUS, 1, 0, 293));
}

// The groups from 293 K (PW) or 253 K (SF) to 423.16 K; only the PW grades
// have a conductivity.
TEST(PolyetherimidesP19_UltemPW2200ToSF2250EPR, ExpansionGroupsAndConductivities) {
  expectExpansionGroup(run(), {PW2200, 293, 423.16, 293, 423.16, 1.42}, 2e-6);
  expectExpansionGroup(run(), {PW2300, 293, 423.16, 293, 423.16, 1.51}, 2e-6);
  expectExpansionGroup(run(), {PW2400, 293, 423.16, 293, 423.16, 1.61}, 2e-6);
  expectExpansionGroup(run(), {SF2250, 253, 423.16, 253, 423.16, 1.44}, 2e-6);
  expectExpansionGroup(run(), {SF2250EPR, 253, 423.16, 253, 423.16, 1.4314}, 2e-6);
  const double k[] = {0.0028, 0.0029, 0.0033};
  const long pw[] = {PW2200, PW2300, PW2400};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(k[i], run().value(pw[i], P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8) << pw[i];
  for (long uid : {SF2250, SF2250EPR}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
}

}  // namespace
