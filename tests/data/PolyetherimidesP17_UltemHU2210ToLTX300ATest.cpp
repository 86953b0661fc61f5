// ULTEM HU2210 and, after a separator, ULTEM HU2300, HU2310 and LTX300A
// (zDefinePolyetherimidesP17): counts and the separator, the grade without a
// glass transition, the two grades of one set of curves, and the expansion
// groups with their density and conductivity lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long HU2210 = 10177, HU2300 = 10178, HU2310 = 10179, LTX300A = 10180;

const Polyetherimides& run() {
  static const Polyetherimides n(17, 17, 4, 5);
  return n;
}

TEST(PolyetherimidesP17_UltemHU2210ToLTX300A, AppendsFourGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{{HU2210, 10, 9}, {-1, 0, 0}, {HU2300, 10, 8}, {HU2310, 10, 8}, {LTX300A, 11, 8}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(1).getFullName());
  EXPECT_EQ(20.0, run().byId(HU2210).getFillerContentWtPct());
  for (long uid : {HU2300, HU2310}) EXPECT_EQ(30.0, run().byId(uid).getFillerContentWtPct()) << uid;
  EXPECT_EQ(0.0, run().byId(LTX300A).getTg());
  EXPECT_EQ(0.0, run().byId(LTX300A).getFillerContentWtPct());
}

// HU2300 and HU2310 share every curve and value but the ASTM modulus.
TEST(PolyetherimidesP17_UltemHU2210ToLTX300A, TwoGradesOfOneSetOfCurves) {
  DataTest::forEachDataSet(run().byId(HU2300), [](int p, int q, int r, const BlockOfData& d) {
    if (p == P::ELASTIC_MODULUS && q == 0) return;
    EXPECT_TRUE(FeAlloysTest::sameCurve(d, run().at(HU2310, p, q, r))) << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(9.3, run().value(HU2300, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(9.23, run().value(HU2310, P::ELASTIC_MODULUS, 0, 0, 293));
}

// The groups over their ranges (HU2210's 233 to 313.16 K); LTX300A alone has
// a conductivity, 0.0026 W/(cm K) at 293 K, coming last.
TEST(PolyetherimidesP17_UltemHU2210ToLTX300A, ExpansionGroupsAndConductivity) {
  expectExpansionGroup(run(), {HU2210, 233, 313.16, 233, 313.16, 1.42}, 2e-6);
  for (long uid : {HU2300, HU2310}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.51}, 2e-6);
  expectExpansionGroup(run(), {LTX300A, 253, 423.16, 253, 423.16, 1.30}, 2e-6);
  EXPECT_NEAR(0.0026, run().value(LTX300A, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8);
  for (long uid : {HU2210, HU2300, HU2310}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
}

}  // namespace
