// ULTEM 1000F3SP, 1000P, 1000P100 and 1000P200 (zDefinePolyetherimidesP01):
// counts, the three grades of one set of values, 1000P200's ISO and IEC
// values without elastic constants, the resistivity pairs, the expansion
// groups with their density lines and 1000P200's conductivity and
// dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long F3SP = 10114, U1000P = 10115, P100 = 10116, P200 = 10117;

const Polyetherimides& run() {
  static const Polyetherimides n(1, 1, 4, 4);
  return n;
}

TEST(PolyetherimidesP01_Ultem1000P, AppendsFourRecords) {
  EXPECT_EQ((std::vector<RecordCount>{{F3SP, 11, 10}, {U1000P, 11, 10}, {P100, 11, 10}, {P200, 13, 7}}),
            recordCounts(run()));
  for (long uid : {F3SP, U1000P, P100, P200}) EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
  const std::string f = str(run().byId(F3SP).getMaterialNote()),
                    tail = "DS(28 kV/mm)DS, at 1 kHz: Dk = 3.15, Df = 0.0013";
  ASSERT_GT(f.size(), tail.size());
  EXPECT_EQ(tail, f.substr(f.size() - tail.size()));
  EXPECT_EQ(str(run().byId(U1000P).getMaterialNote()), str(run().byId(P100).getMaterialNote()));
  EXPECT_NE(str(run().byId(F3SP).getMaterialNote()), str(run().byId(U1000P).getMaterialNote()));
}

// 1000F3SP, 1000P and 1000P100 hold one set of values; they differ only in
// name, unique ID and note.
TEST(PolyetherimidesP01_Ultem1000P, ThreeGradesHoldOneSetOfValues) {
  expectSameDataSets(run(), F3SP, U1000P);
  expectSameDataSets(run(), F3SP, P100);
}

// 1000P200's values are ISO ones at their own speeds and it has no elastic
// constants; the others' moduli follow from E and v.
TEST(PolyetherimidesP01_Ultem1000P, ValuesAndTheirStandards) {
  expectModuliFromEAndV(run(), F3SP);
  expectLabelsAtSpeed(run(), P200, P::YIELD_STRENGTH, "ISO 527", "50 mm/min", "50 mm/min");
  expectLabelsAtSpeed(run(), P200, P::ELASTIC_MODULUS, "ISO 527", "1 mm/min", "1 mm/min");
  expectLabelsAtSpeed(run(), P200, P::PERCENT_ELONGATION, "ISO 527, 50 mm/min", "at break", "50 mm/min");
  expectLabelsAtSpeed(run(), P200, P::FLEXURAL_STRENGTH, "ISO 178, 2 mm/min", "tested to yield", "2 mm/min");
  expectLabelsAtSpeed(run(), F3SP, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min");
  for (int p : {(int)P::POISSONS_RATIO, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS})
    EXPECT_EQ(nullptr, run().find(P200, p, 0)) << p;
  expectResistivityPair(run(), F3SP, 1e15, "ASTM(D257)ASTM");
  expectResistivityPair(run(), P200, 1e13, "IEC(60093)IEC");
}

// 1000P200's directions start at 293 K, its weighted average at 253 K.
TEST(PolyetherimidesP01_Ultem1000P, ExpansionGroupsAndDensityLines) {
  expectExpansionGroup(run(), {F3SP, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {P200, 293, 423.16, 253, 423.16, 1.27}, 2e-6);
}

// 1000P200's conductivity is the series' curve times 24/22; its dissipation
// factor the straight line in ln f through 0.0005 at 50 Hz and 0.0025 at
// 2450 MHz, its permittivity 2.9 throughout.
TEST(PolyetherimidesP01_Ultem1000P, ConductivityAndDielectricLinesOf1000P200) {
  for (double t : {293.0, 400.0, 557.0})
    EXPECT_NEAR(run().value(F3SP, P::THERMAL_CONDUCTIVITY, 0, -1, t) * 24 / 22,
                run().value(P200, P::THERMAL_CONDUCTIVITY, 0, -1, t), 1e-9)
        << t;
  constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(0.0005, run().value(P200, DF, 0, 0, 50), 1e-9);
  EXPECT_NEAR(0.0025, run().value(P200, DF, 0, 0, 2.45e9), 1e-9);
  for (double f : {50.0, 1e3, 1e6}) EXPECT_NEAR(2.9, run().value(P200, DK, 0, 0, f), 1e-12) << f;
  for (int p : {DK, DF}) EXPECT_DOUBLE_EQ(296.15, run().at(P200, p, 0, 0).getRefTemperatureK()) << p;
}

}  // namespace
