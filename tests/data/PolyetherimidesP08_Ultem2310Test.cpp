// ULTEM 2310, 2310EPR, 2310F, 2310R and 2312 (zDefinePolyetherimidesP08):
// counts, the tensile values each grade has, the flexural speeds within a
// grade, the expansion groups with their density lines, 2310EPR's
// conductivity and 2312's permittivity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U2310 = 10139, U2310EPR = 10140, U2310F = 10141, U2310R = 10142, U2312 = 10143;

const Polyetherimides& run() {
  static const Polyetherimides n(8, 8, 4, 5);
  return n;
}

TEST(PolyetherimidesP08_Ultem2310, AppendsFiveRecords) {
  EXPECT_EQ(
      (std::vector<RecordCount>{{U2310, 10, 5}, {U2310EPR, 11, 6}, {U2310F, 10, 5}, {U2310R, 10, 5}, {U2312, 11, 5}}),
      recordCounts(run()));
  for (long uid : {U2310, U2310EPR, U2310F, U2310R, U2312}) {
    EXPECT_EQ(490.1, run().byId(uid).getTg()) << uid;
    EXPECT_EQ(30.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(U2312).getMaterialNote()).find("UL 94: V-0 (0.81): RTIe (d = 1.5 mm) = 170C, melt"));
}

// 2312 has a tensile strength and no yield strength, 2310EPR both at one
// value, the others yield strength alone; 2310F's flexural strength ran at
// 2.6 mm/min and its modulus at 1.3, 2310EPR's strength to yield.
TEST(PolyetherimidesP08_Ultem2310, TensileAndFlexuralValues) {
  EXPECT_EQ(nullptr, run().find(U2312, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(run().value(U2310EPR, P::YIELD_STRENGTH, 0, 0, 293),
            run().value(U2310EPR, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293));
  for (long uid : {U2310, U2310F, U2310R}) EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0)) << uid;
  expectLabelsAtSpeed(run(), U2310F, P::FLEXURAL_STRENGTH, "ASTM D790", "2.6 mm/min", "2.6 mm/min");
  expectLabelsAtSpeed(run(), U2310F, P::FLEXURAL_MODULUS, "ASTM D790", "1.3 mm/min", "1.3 mm/min");
  expectLabelsAtSpeed(run(), U2310EPR, P::FLEXURAL_STRENGTH, "ASTM D790, 1.3 mm/min", "tested to yield", "1.3 mm/min");
  for (long uid : {U2310, U2310EPR, U2310F, U2310R, U2312})
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// The groups from 253 to 423.16 K on 1.51 g/cm3 (2310EPR's on 1.48).
TEST(PolyetherimidesP08_Ultem2310, ExpansionGroupsAndDensityLines) {
  for (long uid : {U2310, U2310F, U2310R, U2312})
    expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.51}, 2e-6);
  expectExpansionGroup(run(), {U2310EPR, 253, 423.16, 253, 423.16, 1.48}, 2e-6);
}

// 2310EPR's conductivity runs from 293 to 557 K with two references, the
// series' shape at 0.0031 W/(cm K); 2312's permittivity falls from 3.91 at
// 1 kHz, tested at 23 C.
TEST(PolyetherimidesP08_Ultem2310, ConductivityAndPermittivity) {
  const BlockOfData& k = run().at(U2310EPR, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(293.0, k.getTemperature(0));
  EXPECT_EQ(557.0, k.getTemperature(1));
  EXPECT_NE(std::string::npos, str(k.getReference()).find("|||"));
  EXPECT_NEAR(0.0031, valueAt(k, P::THERMAL_CONDUCTIVITY, 293), 1e-7);
  const BlockOfData& dk = run().at(U2312, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_DOUBLE_EQ(296.15, dk.getRefTemperatureK());
  EXPECT_GT(valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e3),
            valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6));
}

}  // namespace
