// NORYL SE1GFN3, SE1X, a separator, TP1000, a separator and V0150B: the
// records, the data sheets' tensile and flexural values (SE1GFN3's naming
// the standard first, TP1000's without test speeds), the resistivities, the
// expansion (SE1GFN3's linear in temperature, TP1000's of the solid alone)
// with the density along it, and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long SE1GFN3 = 12228, SE1X = 12229, TP1000 = 12238, V0150B = 12230;

const PPE_PSs& run() { return classRun(20, 6); }

// clang-format off
const Record RECORDS[] = {
    {SE1GFN3, "NORYL SE1GFN3", 0, 0, 30, 12, 13},
    {SE1X, "NORYL SE1X", 0, 0, 0, 12, 13},
    {-1, "-----", 0, 0, 0, 0, 0},
    {TP1000, "NORYL TP1000", 0, 0, 0, 4, 4},
    {-1, "-----", 0, 0, 0, 0, 0},
    {V0150B, "NORYL V0150B", 0, 0, 0, 12, 11},
};
// clang-format on

// TP1000 alone between the separators, without a note; SE1GFN3's and SE1X's
// notes opening with their UL 94 ratings.
TEST(PPE_PSsP20, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  const struct {
    long uid;
    const char* composition;
    std::string noteHead;
  } grades[] = {
      {SE1GFN3, "30% glass fiber reinforced PPE/PS blend",
       str(UserLabels::getULFlammability("V-1/V-0", "1.02/2.49", "1.5 mm", 110)) + ", Vicat"},
      {SE1X, "non-reinforced PPE/PS blend",
       str(UserLabels::getULFlammability("V-1/V-0", "1.47/3.1", "1.5 mm", 110)) + ", Vicat"},
      {TP1000, "non-reinforced PPE/PS blend", ""},
      {V0150B, "non-reinforced PPE/PS blend", "Vicat softening temperature (B, 50 N) = $$"},
  };
  for (const auto& g : grades) {
    EXPECT_EQ(g.composition, str(run().byId(g.uid).getComposition())) << g.uid;
    EXPECT_EQ(0u, str(run().byId(g.uid).getMaterialNote()).find(g.noteHead)) << g.uid;
  }
  EXPECT_EQ("", str(run().byId(TP1000).getMaterialNote()));
}

// SE1GFN3 cites the shorter sheet, the others the NORYL sheet; the surface
// resistivities carry the version 992.
TEST(PPE_PSsP20, SetsCiteTheDataSheets) {
  const struct {
    long uid;
    const std::string& reference;
    int sets;
  } grades[] = {{SE1GFN3, shortSheet(), 25}, {SE1X, sheet(), 25}, {TP1000, sheet(), 8}, {V0150B, sheet(), 23}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, g.reference));
}

// SE1GFN3 naming the standard first, its ASTM flexural strength labelled at
// 2.6 and noted at 1.3 mm/min; SE1X to ASTM with its flexural strength at
// three phases and modulus at two speeds of one phase; TP1000 without
// speeds; V0150B to both standards.
TEST(PPE_PSsP20, TensileAndFlexuralValues) {
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  expectStandardFirstTensile(run(), {SE1GFN3, P::ULTIMATE_TENSILE_STRENGTH, 5, 120, 105, 50, 5, 2, 8}, shortSheet());
  expectValues(run(), SE1GFN3,
               {standardFirst(P::FLEXURAL_STRENGTH, 0, 172, "ASTM D790", "ASTM(D790)ASTM", 2.6, tty, 1.3),
                standardFirst(P::FLEXURAL_STRENGTH, 1, 130, "ISO 178", "ISO(178)ISO", 2),
                standardFirst(P::FLEXURAL_MODULUS, 0, 7.79, "ASTM D790", "ASTM(D790)ASTM", 2.6),
                standardFirst(P::FLEXURAL_MODULUS, 1, 6, "ISO 178", "ISO(178)ISO", 2), conductivity(0.0028, "")},
               shortSheet());
  expectSheet(run(), {SE1X, 65, 15, 2.5, 100, 2.7}, astm(), sheet());
  expectValues(
      run(), SE1X,
      {{P::ELASTIC_MODULUS, 1, 0, 2.67, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"},
       {P::FLEXURAL_STRENGTH, 1, 0, 100, "ASTM D790, " + speedLabel(2.6), tty,
        tty + ", " + speedNote(2.6) + ", ASTM(D790)ASTM"},
       {P::FLEXURAL_STRENGTH, 2, 0, 99, "ISO 178, " + speedLabel(2), tty, tty + ", " + speedNote(2) + ", ISO(178)ISO"},
       {P::FLEXURAL_MODULUS, 0, 1, 2.4, "ASTM D790", speedLabel(2.6), speedNote(2.6) + ", ASTM(D790)ASTM"},
       {P::FLEXURAL_MODULUS, 1, 0, 2.56, "ISO 178", speedLabel(2), speedNote(2) + ", ISO(178)ISO"}},
      sheet());
  expectSolidSheet(run(), {TP1000, 81, 80, 119, 2.8}, sheet());
  expectSheet(run(), {V0150B, 70, 7, 2.5, 105, 2.55}, astm(5), sheet());
  expectValues(run(), V0150B, isoPhaseRows(2.5, 105, 2.4, {conductivity(0.0027, "ISO(8302)ISO")}), sheet());
  EXPECT_EQ(nullptr, run().find(SE1GFN3, P::ELASTIC_MODULUS, 1, 0));
}

// SE1GFN3 and SE1X a surface resistivity of at least 1e15 ohm and a volume
// resistivity of at least 1e13 and 2.3e14 ohm-m; V0150B 1e13 ohm-m to IEC
// 60093; TP1000 none.
TEST(PPE_PSsP20, Resistivities) {
  expectSurfaceResistivityOf(run(), SE1GFN3, minimumNote(), 1e15, shortSheet());
  expectSurfaceResistivityOf(run(), SE1X, minimumNote(), 1e15, sheet());
  expectBoundResistivityPair(run(), SE1GFN3, 1e13, shortSheet());
  expectBoundResistivityPair(run(), SE1X, 2.3e14, sheet());
  expectResistivityPair(run(), V0150B, 1e13);
  for (long uid : {TP1000, V0150B}) {
    EXPECT_FALSE(run().byId(uid).getAvailableProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)) << uid;
  }
  EXPECT_FALSE(run().byId(TP1000).getAvailableProperty(P::ELECTRICAL_RESISTIVITY));
}

// SE1GFN3 from -40 to 80 C, its mean coefficients linear in temperature,
// the weighted average two thirds parallel; SE1X and V0150B from -40 to 40
// C (V0150B one value both ways), TP1000's one value of the solid from -30
// to 30 C.
TEST(PPE_PSsP20, ExpansionAndDensity) {
  expectDirectionExpansion(run(), {SE1GFN3, 233, 353.16, {-7e-8, 5.415e-5}, {1.5e-7, 1.825e-5}, 2.0 / 3, 1.29},
                           "ASTM(E831)ASTM and ISO(11359-2)ISO",
                           "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION),
                           shortSheet());
  expectExpansion(run(), {SE1X, 233, 313.16, 8.04e-5, 8.81e-5, 1.10, false}, "ISO(11359-2)ISO", sheet());
  expectExpansion(run(), {V0150B, 233, 313.16, 7.5e-5, 7.5e-5, 1.11, false},
                  str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS()) + ", ASTM(E831)ASTM", sheet());
  expectSingleExpansion(run(), {TP1000, -1, 243, 303.16, 6e-5, 1.08}, sheet());
}

// SE1GFN3 to IEC 60250, SE1X and V0150B to ASTM D150, all at phase 0.
TEST(PPE_PSsP20, DielectricLines) {
  expectDielectricLinesAt(run(), SE1GFN3, 0, "IEC 60250", "IEC(60250)IEC", {3.1, 3.0, 0.008, 0.005}, shortSheet());
  expectDielectricLinesAt(run(), SE1X, 0, "ASTM D150", "ASTM(D150)ASTM", {2.52, 2.46, 0.0034, 0.0021}, sheet());
  expectDielectricLinesAt(run(), V0150B, 0, "ASTM D150", "ASTM(D150)ASTM", {2.8, 2.7, 0.0009, 0.003}, sheet());
  EXPECT_FALSE(run().byId(TP1000).getAvailableProperty(P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY));
}

}  // namespace
