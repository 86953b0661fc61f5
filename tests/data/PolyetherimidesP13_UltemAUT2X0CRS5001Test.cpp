// ULTEM AUT200AR, AUT200M, AUT210, AUT230 and, after a separator, ULTEM
// CRS5001 (zDefinePolyetherimidesP13): counts and the separator, the
// Celsius glass transition, the two grades of one set of values, the
// expansion groups whose weighted average spans a wider range, the values
// to two standards, and CRS5001's resistivities and tensile-strength curve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long AUT200AR = 10159, AUT200M = 10160, AUT210 = 10161, AUT230 = 10162, CRS5001 = 2228;

const Polyetherimides& run() {
  static const Polyetherimides n(13, 13, 4, 6);
  return n;
}

TEST(PolyetherimidesP13_UltemAUT2X0CRS5001, AppendsFiveGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{
                {AUT200AR, 10, 5}, {AUT200M, 11, 5}, {AUT210, 10, 7}, {AUT230, 10, 7}, {-1, 0, 0}, {CRS5001, 11, 8}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(4).getFullName());
  EXPECT_DOUBLE_EQ(498.15, run().byId(CRS5001).getTg());
  for (long uid : {AUT200AR, AUT200M, AUT210, AUT230}) EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
  for (long uid : {AUT200AR, AUT200M}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// AUT200AR and AUT200M hold one set of values but the modulus (3.2 and
// 3.3 GPa), and AUT200M a conductivity curve besides.
TEST(PolyetherimidesP13_UltemAUT2X0CRS5001, TwoGradesOfOneSetOfValues) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(AUT200AR), [&](int p, int q, int r, const BlockOfData& d) {
    ++sets;
    if (p == P::ELASTIC_MODULUS) return;
    EXPECT_TRUE(FeAlloysTest::sameCurve(d, run().at(AUT200M, p, q, r))) << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(sets + 1, countSets(run().byId(AUT200M)).all());
  EXPECT_EQ(3.2, run().value(AUT200AR, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(3.3, run().value(AUT200M, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_NEAR(0.0024, run().value(AUT200M, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-8);
}

// The groups over their ranges: AUT200AR's and AUT200M's directions from
// 293 K, their weighted average from 253 K, their density line from 293 K.
TEST(PolyetherimidesP13_UltemAUT2X0CRS5001, ExpansionGroupsAndDensityLines) {
  for (long uid : {AUT200AR, AUT200M}) expectExpansionGroup(run(), {uid, 293, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {AUT210, 293, 423.16, 293, 423.16, 1.29}, 2e-6);
  expectExpansionGroup(run(), {AUT230, 253, 423.16, 253, 423.16, 1.30}, 2e-6);
  expectExpansionGroup(run(), {CRS5001, 253, 423.16, 253, 423.16, 1.28}, 2e-6);
}

// AUT210 and AUT230 hold their modulus and flexural modulus to ASTM at phase
// 0 and to ISO at phase 1; AUT230's flexural strength is the ISO test's.
TEST(PolyetherimidesP13_UltemAUT2X0CRS5001, ValuesToTwoStandards) {
  for (long uid : {AUT210, AUT230})
    for (int p : {(int)P::ELASTIC_MODULUS, (int)P::FLEXURAL_MODULUS}) {
      EXPECT_EQ(0u, run().phaseLabel(uid, p, 0).find("ASTM")) << uid << " " << p;
      EXPECT_EQ(0u, run().phaseLabel(uid, p, 1).find("ISO")) << uid << " " << p;
    }
  expectLabelsAtSpeed(run(), AUT230, P::FLEXURAL_STRENGTH, "ISO 178, 2 mm/min", "tested to yield", "2 mm/min");
  expectLabelsAtSpeed(run(), AUT200AR, P::YIELD_STRENGTH, "ISO 527", "5 mm/min", "5 mm/min");
}

// CRS5001's surface resistivity stands first with version "992", its pair
// holds 1.1e15 ohm-m; its tensile strength is the GE guide's curve.
TEST(PolyetherimidesP13_UltemAUT2X0CRS5001, ValuesOfCRS5001) {
  EXPECT_EQ(5.8e16, run().value(CRS5001, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ("992", str(run().at(CRS5001, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  expectResistivityPair(run(), CRS5001, 1.1e15, "ASTM(D257)ASTM");
  const BlockOfData& uts = run().at(CRS5001, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_EQ("ISO 527", run().phaseLabel(CRS5001, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(223.0, uts.getTemperature(0));
  EXPECT_EQ(453.16, uts.getTemperature(1));
}

}  // namespace
