// ULTEM 1010M, 1010P, 1010P200 and 1010R (zDefinePolyetherimidesP03): counts,
// 1010M's moduli from E and v, the resistivity pairs, the expansion groups
// with their density lines, the sets the grades share with their class
// neighbours, and the dissipation factors against frequency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U1010 = 10119, U1010AR = 10120, U1010M = 10122, U1010P = 10123, U1010P200 = 10124, U1010R = 10125;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

// The classes from P02 on, for the sets shared with 1010 and 1010AR.
const Polyetherimides& run() {
  static const Polyetherimides n(2, 3, 4, 8);
  return n;
}

TEST(PolyetherimidesP03_Ultem1010, AppendsFourRecords) {
  static const Polyetherimides own(3, 3, 4, 4);
  EXPECT_EQ((std::vector<RecordCount>{{U1010M, 12, 10}, {U1010P, 12, 7}, {U1010P200, 13, 7}, {U1010R, 12, 7}}),
            recordCounts(own));
  for (long uid : {U1010M, U1010P, U1010P200, U1010R}) EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
  const std::string m = str(run().byId(U1010M).getMaterialNote()), tail = ", at 1 kHz: Dk = 3.15";
  ASSERT_GT(m.size(), tail.size());
  EXPECT_EQ(tail, m.substr(m.size() - tail.size()));
}

// Only 1010M has elastic constants, from its own 3.38 GPa; the pairs hold
// 1e13 (1010M, 1010P200) or 1e15 ohm-m, all to ASTM D257.
TEST(PolyetherimidesP03_Ultem1010, ElasticAndElectricalValues) {
  expectModuliFromEAndV(run(), U1010M);
  for (long uid : {U1010P, U1010P200, U1010R})
    for (int p : {(int)P::POISSONS_RATIO, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS})
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
  for (long uid : {U1010M, U1010P200}) expectResistivityPair(run(), uid, 1e13, "ASTM(D257)ASTM");
  for (long uid : {U1010P, U1010R}) expectResistivityPair(run(), uid, 1e15, "ASTM(D257)ASTM");
}

// 1010P200's ranges start at 293 K; 1010R's directions differ, its weighted
// average between them.
TEST(PolyetherimidesP03_Ultem1010, ExpansionGroupsAndDensityLines) {
  for (long uid : {U1010M, U1010P, U1010R}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {U1010P200, 293, 423.16, 293, 423.16, 1.27}, 2e-6);
  EXPECT_NEAR(5.26666667e-5, run().value(U1010R, P::MTE, 0, 2, 373), 1e-13);
  EXPECT_NEAR(0.0024, run().value(U1010P200, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-7);
}

// 1010M holds 1010's thermal sets from the NORYL PPX sheet, 1010P200
// 1010AR's dielectric lines; 1010M, 1010P and 1010R share one dissipation
// factor, 0.0013 at 1 kHz and 0.0025 at 2450 MHz, and have no permittivity.
TEST(PolyetherimidesP03_Ultem1010, SharedSets) {
  for (int o = 0; o < 3; ++o)
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010, p, 0, o), run().at(U1010M, p, 0, o))) << p << " " << o;
  for (int p : {(int)P::DENSITY, (int)P::THERMAL_CONDUCTIVITY})
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010, p, 0), run().at(U1010M, p, 0))) << p;
  for (int p : {DK, DF}) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010AR, p, 0, 0), run().at(U1010P200, p, 0, 0))) << p;
    EXPECT_EQ(str(run().at(U1010AR, p, 0, 0).note), str(run().at(U1010P200, p, 0, 0).note)) << p;
  }
  for (long uid : {U1010M, U1010P, U1010R}) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010M, DF, 0, 0), run().at(uid, DF, 0, 0))) << uid;
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
  }
  EXPECT_NEAR(0.0013, run().value(U1010P, DF, 0, 0, 1e3), 1e-8);
  EXPECT_NEAR(0.0025, run().value(U1010P, DF, 0, 0, 2.45e9), 1e-8);
}

}  // namespace
