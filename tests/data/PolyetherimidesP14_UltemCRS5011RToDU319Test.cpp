// ULTEM CRS5011R, CRS5201R and, after a separator, ULTEM DH1004, DT1810EV and
// DU319 (zDefinePolyetherimidesP14): counts and the separator, the glass
// transitions in Celsius or none, the values to ASTM and ISO and their
// speeds, the resistivity pair, and the expansion groups with their density
// and conductivity lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long CRS5011R = 10163, CRS5201R = 10164, DH1004 = 10165, DT1810EV = 10166, DU319 = 10167;

const Polyetherimides& run() {
  static const Polyetherimides n(14, 14, 4, 6);
  return n;
}

TEST(PolyetherimidesP14_UltemCRS5011RToDU319, AppendsFiveGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{
                {CRS5011R, 11, 10}, {CRS5201R, 10, 5}, {-1, 0, 0}, {DH1004, 11, 7}, {DT1810EV, 10, 8}, {DU319, 10, 6}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(2).getFullName());
  for (long uid : {CRS5011R, CRS5201R, DH1004}) EXPECT_DOUBLE_EQ(498.15, run().byId(uid).getTg()) << uid;
  EXPECT_DOUBLE_EQ(473.15, run().byId(DT1810EV).getTg());
  EXPECT_EQ(0.0, run().byId(DU319).getTg());
  const std::string note = str(run().byId(CRS5011R).getMaterialNote()), tail = ", at 50/60 Hz: Dk = 3.2, Df = 0.0021";
  EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
}

// CRS5201R has a tensile strength, no yield strength and nothing at phase 1,
// its flexural values at 2.6 mm/min; DU319 no flexural modulus; the others'
// flexural values at 1.3 mm/min with the ISO ones at phase 1.
TEST(PolyetherimidesP14_UltemCRS5011RToDU319, ValuesAndTheirSpeeds) {
  EXPECT_EQ(nullptr, run().find(CRS5201R, P::YIELD_STRENGTH, 0));
  DataTest::forEachDataSet(run().byId(CRS5201R), [](int p, int q, int, const BlockOfData&) { EXPECT_EQ(0, q) << p; });
  expectLabelsAtSpeed(run(), CRS5201R, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min");
  expectLabelsAtSpeed(run(), DU319, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min");
  EXPECT_EQ(nullptr, run().find(DU319, P::FLEXURAL_MODULUS, 0, 0));
  for (long uid : {CRS5011R, DH1004, DT1810EV}) {
    expectLabelsAtSpeed(run(), uid, P::FLEXURAL_MODULUS, "ASTM D790", "1.3 mm/min", "1.3 mm/min");
    EXPECT_EQ("ISO 178, 2 mm/min", run().phaseLabel(uid, P::FLEXURAL_STRENGTH, 1)) << uid;
  }
  expectResistivityPair(run(), CRS5011R, 2.5e13, "IEC(60093)IEC");
  for (long uid : {CRS5201R, DH1004, DT1810EV, DU319})
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// The groups over their ranges (DU319's 233 to 313.16 K) on the data sheet's
// densities; CRS5011R's and DH1004's conductivities are the series' curve at
// 0.0031 and 0.0019 W/(cm K).
TEST(PolyetherimidesP14_UltemCRS5011RToDU319, ExpansionGroupsAndConductivities) {
  for (long uid : {CRS5011R, DH1004, DT1810EV})
    expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.28}, 2e-6);
  expectExpansionGroup(run(), {CRS5201R, 253, 423.16, 253, 423.16, 1.42}, 2e-6);
  expectExpansionGroup(run(), {DU319, 233, 313.16, 233, 313.16, 1.29}, 2e-6);
  EXPECT_NEAR(0.0031, run().value(CRS5011R, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8);
  EXPECT_NEAR(0.0019, run().value(DH1004, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8);
  for (double t : {293.0, 400.0, 557.0})
    EXPECT_NEAR(run().value(CRS5011R, P::THERMAL_CONDUCTIVITY, 0, -1, t) * 19 / 31,
                run().value(DH1004, P::THERMAL_CONDUCTIVITY, 0, -1, t), 1e-8)
        << t;
}

}  // namespace
