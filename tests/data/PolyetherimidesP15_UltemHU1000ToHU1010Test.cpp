// ULTEM HU1000, HU1000E, HU1004 and HU1010 (zDefinePolyetherimidesP15):
// counts, the values to ASTM and ISO, the sets HU1004 shares with DH1004,
// HU1010's resistivity pair, the expansion groups with their density and
// conductivity lines, and the ASTM D150 dissipation factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long DH1004 = 10165, HU1000 = 10168, HU1000E = 10169, HU1004 = 10170, HU1010 = 10171;

// The classes from P14 on, for the sets shared with DH1004.
const Polyetherimides& run() {
  static const Polyetherimides n(14, 15, 4, 10);
  return n;
}

TEST(PolyetherimidesP15_UltemHU1000ToHU1010, AppendsFourRecords) {
  static const Polyetherimides own(15, 15, 4, 4);
  EXPECT_EQ((std::vector<RecordCount>{{HU1000, 11, 8}, {HU1000E, 10, 8}, {HU1004, 11, 7}, {HU1010, 12, 10}}),
            recordCounts(own));
  for (long uid : {HU1000, HU1000E, HU1004, HU1010}) {
    EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
}

// HU1004 holds DH1004's data sets; it alone has no ISO tensile modulus.
TEST(PolyetherimidesP15_UltemHU1000ToHU1010, HU1004HoldsDH1004sSets) {
  expectSameDataSets(run(), DH1004, HU1004);
  EXPECT_EQ(nullptr, run().find(HU1004, P::ELASTIC_MODULUS, 1, 0));
  for (long uid : {HU1000, HU1000E, HU1010}) EXPECT_EQ(3.2, run().value(uid, P::ELASTIC_MODULUS, 1, 0, 293)) << uid;
}

// The groups over 253 to 423.16 K on 1.27 g/cm3 (HU1004's on 1.28); HU1010's
// conductivity the series' curve, HU1004's times 22/19.
TEST(PolyetherimidesP15_UltemHU1000ToHU1010, ExpansionGroupsAndConductivities) {
  for (long uid : {HU1000, HU1000E, HU1010}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  for (double t : {293.0, 400.0, 557.0})
    EXPECT_NEAR(run().value(HU1004, P::THERMAL_CONDUCTIVITY, 0, -1, t) * 22 / 19,
                run().value(HU1010, P::THERMAL_CONDUCTIVITY, 0, -1, t), 1e-8)
        << t;
}

// HU1010's pair holds 1e15 ohm-m to ASTM D257; the dissipation factor of
// HU1000 and HU1010 runs from 0.0013 at 1 kHz to 0.0025 at 2450 MHz and
// comes last.
TEST(PolyetherimidesP15_UltemHU1000ToHU1010, ResistivityAndDissipationFactor) {
  expectResistivityPair(run(), HU1010, 1e15, "ASTM(D257)ASTM");
  for (long uid : {HU1000, HU1000E, HU1004}) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  for (long uid : {HU1000, HU1010}) {
    EXPECT_NEAR(0.0013, run().value(uid, P::DISSIPATION_FACTOR, 0, 0, 1e3), 1e-8) << uid;
    EXPECT_NEAR(0.0025, run().value(uid, P::DISSIPATION_FACTOR, 0, 0, 2.45e9), 1e-8) << uid;
    EXPECT_EQ("ASTM D150", run().phaseLabel(uid, P::DISSIPATION_FACTOR, 0)) << uid;
  }
}

}  // namespace
