// ULTEM 2100F, 2100R, 2110EPR and 2110R (zDefinePolyetherimidesP05): counts,
// the two grades of one set of values that part in their resistivity notes,
// the expansion groups with their density lines and their sources, and the
// sets 2100F shares with ULTEM 2100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U2100 = 2224, U2100F = 10129, U2100R = 10130, U2110EPR = 10131, U2110R = 10132;

// The classes from P04 on, for the sets shared with ULTEM 2100.
const Polyetherimides& run() {
  static const Polyetherimides n(4, 5, 4, 9);
  return n;
}

TEST(PolyetherimidesP05_Ultem2100FTo2110R, AppendsFourRecords) {
  static const Polyetherimides own(5, 5, 4, 4);
  EXPECT_EQ((std::vector<RecordCount>{{U2100F, 12, 9}, {U2100R, 12, 9}, {U2110EPR, 10, 6}, {U2110R, 10, 6}}),
            recordCounts(own));
  EXPECT_EQ(490.1, run().byId(U2100F).getTg());
  for (long uid : {U2100R, U2110EPR, U2110R}) EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
  for (long uid : {U2100F, U2100R, U2110EPR, U2110R}) EXPECT_EQ(10.0, run().byId(uid).getFillerContentWtPct()) << uid;
}

// 2100F and 2100R hold one set of numbers; only the notes of their pairs
// differ: 2100F's give the data sheet's bound, a maximum resistivity.
TEST(PolyetherimidesP05_Ultem2100FTo2110R, TwoGradesPartInTheirResistivityNotes) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(U2100F), [&](int p, int q, int r, const BlockOfData& d) {
    ++sets;
    const BlockOfData& e = run().at(U2100R, p, q, r);
    EXPECT_TRUE(FeAlloysTest::sameCurve(d, e)) << p << "|" << q << "|" << r;
    if (p != P::ELECTRICAL_RESISTIVITY && p != P::ELECTRICAL_CONDUCTIVITY) {
      EXPECT_EQ(str(d.note), str(e.note)) << p << "|" << q << "|" << r;
    }
  });
  EXPECT_EQ(countSets(run().byId(U2100R)).all(), sets);
  expectResistivityPair(run(), U2100R, 1e13, "IEC(60093)IEC");
  EXPECT_EQ("maximum value, IEC(60093)IEC", str(run().at(U2100F, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("minimum value, IEC(60093)IEC, calculated as the reciprocal of the resistivity",
            str(run().at(U2100F, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  EXPECT_NEAR(1e-13, run().value(U2100F, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-22);
}

// The expansion groups start at 293 K (2100F, 2100R), 233 K (2110EPR) and
// 253 K (2110R); 2100F's cites the NORYL PPX sheet like ULTEM 2100's, whose
// sets over its own range and dielectric lines it shares, and 2110R's the
// ULTEM sheet.
TEST(PolyetherimidesP05_Ultem2100FTo2110R, ExpansionGroupsAndDensityLines) {
  for (long uid : {U2100F, U2100R}) expectExpansionGroup(run(), {uid, 293, 423.16, 293, 423.16, 1.34}, 2e-6);
  expectExpansionGroup(run(), {U2110EPR, 233, 313.16, 233, 313.16, 1.35}, 2e-6);
  expectExpansionGroup(run(), {U2110R, 253, 423.16, 253, 423.16, 1.34}, 2e-6);
  EXPECT_EQ(str(run().at(U2100, P::DENSITY, 0).getReference()), str(run().at(U2100F, P::DENSITY, 0).getReference()));
  EXPECT_NE(str(run().at(U2100F, P::DENSITY, 0).getReference()), str(run().at(U2110R, P::DENSITY, 0).getReference()));
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(str(run().at(U2100, P::MTE, 0, o).getEquation(0)), str(run().at(U2100F, P::MTE, 0, o).getEquation(0)));
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2100, p, 0, 0), run().at(U2100F, p, 0, 0))) << p;
}

// Only 2110EPR's flexural strength is tested to yield; the others' stand
// under the plain standard.
TEST(PolyetherimidesP05_Ultem2100FTo2110R, FlexuralStrengthLabels) {
  expectLabelsAtSpeed(run(), U2110EPR, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min");
  for (long uid : {U2100F, U2100R, U2110R})
    expectLabelsAtSpeed(run(), uid, P::FLEXURAL_STRENGTH, "ASTM D790", "2.6 mm/min", "2.6 mm/min");
  EXPECT_EQ("", str(run().at(U2100F, P::THERMAL_CONDUCTIVITY, 0).note));
}

}  // namespace
