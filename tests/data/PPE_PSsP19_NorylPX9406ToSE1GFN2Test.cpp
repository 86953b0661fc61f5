// NORYL PX9406, PX9406P, a separator, SE1GFN1 and SE1GFN2: the records
// (PX9406P with its own other names), the shorter data sheet's tensile and
// flexural values naming the standard first, the resistivities given as
// bounds, the conductivity, the expansion direction by direction (the
// SE1GFN grades' linear in temperature) with the density along it, and
// the dielectric lines to ASTM D150 and IEC 60250.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long PX9406 = 12226, PX9406P = 12637, SE1GFN1 = 12237, SE1GFN2 = 12227;

const PPE_PSs& run() { return classRun(19, 5); }

// clang-format off
const Record RECORDS[] = {
    {PX9406, "NORYL PX9406", 0, 0, 0, 14, 13},
    {PX9406P, "NORYL PX9406P", 0, 0, 0, 10, 5},
    {-1, "-----", 0, 0, 0, 0, 0},
    {SE1GFN1, "NORYL SE1GFN1", 0, 0, 10, 14, 13},
    {SE1GFN2, "NORYL SE1GFN2", 0, 0, 20, 12, 13},
};
// clang-format on

// The unique IDs do not follow the array; PX9406P has its own other names
// and composition and a note of one text; the others' notes open with their
// UL 94 ratings.
TEST(PPE_PSsP19, RecordsInAppendOrder) {
  PolymerGradesTest::expectPlainGradeRows(run(), RECORDS, PPE_PS_TYPE);
  const Material& separator = run().record(2);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("", str(separator.getOtherNames()));
  EXPECT_EQ("", str(separator.getMaterialNote()));
  const struct {
    long uid;
    const char* otherNames;
    const char* composition;
    std::string noteHead;
  } grades[] = {
      {PX9406, "PPE PS polyphenylene ether polystyrene", "non-reinforced PPE/PS blend",
       str(UserLabels::getULFlammability("V-0", "0.75", "1.5 mm", 110)) + ", Vicat"},
      {PX9406P, "PPE polyphenylene ether PS", "non-reinforced PPE/PS", "Vicat softening temperature (B, 120 N)"},
      {SE1GFN1, "PPE PS polyphenylene ether polystyrene", "10% glass fiber reinforced PPE/PS blend",
       str(UserLabels::getULFlammability("V-1", "1.47", "1.5 mm", 110)) + ", Vicat"},
      {SE1GFN2, "PPE PS polyphenylene ether polystyrene", "20% glass fiber reinforced PPE/PS blend",
       str(UserLabels::getULFlammability("V-1/V-0", "1.47/6.1", "1.5 mm", 110)) + ", Vicat"},
  };
  for (const auto& g : grades) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(g.otherNames, str(m.getOtherNames())) << g.uid;
    EXPECT_EQ(g.composition, str(m.getComposition())) << g.uid;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(g.noteHead)) << g.uid;
  }
}

// Every set cites the shorter sheet but the ASTM D150 lines, which cite the
// NORYL sheet; the surface resistivities carry the version 992.
TEST(PPE_PSsP19, SetsCiteTheDataSheets) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{PX9406, 27}, {PX9406P, 15}, {SE1GFN1, 27}, {SE1GFN2, 25}};
  for (const auto& g : grades) {
    EXPECT_EQ(g.sets, expectCitesSplit(run(), g.uid, shortSheet(), sheet(),
                                       g.uid == SE1GFN2 ? CitesOther([](int, int, bool) { return false; })
                                                        : CitesOther(isD150Line)));
  }
}

// Yield strength at 50 mm/min to both standards for PX9406 and SE1GFN1,
// tensile strength for SE1GFN2, PX9406P to ISO alone at 5 mm/min; the
// flexural strength marked as tested to yield only where the sheets say so.
TEST(PPE_PSsP19, TensileAndFlexuralValues) {
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  expectStandardFirstTensile(run(), {PX9406, P::YIELD_STRENGTH, 50, 75, 55, 50, 18, 10, 2.4}, shortSheet());
  expectStandardFirstTensile(run(), {SE1GFN1, P::YIELD_STRENGTH, 50, 74, 75, 50, 5, 3, 4}, shortSheet());
  expectStandardFirstTensile(run(), {SE1GFN2, P::ULTIMATE_TENSILE_STRENGTH, 50, 106, 80, 50, 5, 2, 5.5}, shortSheet());
  const struct {
    long uid;
    std::vector<ValueRow> rows;
  } grades[] = {
      {PX9406,
       {standardFirst(P::FLEXURAL_STRENGTH, 0, 111, "ASTM D790", "ASTM(D790)ASTM", 2.6, tty),
        standardFirst(P::FLEXURAL_STRENGTH, 1, 70, "ISO 178", "ISO(178)ISO", 2, tty),
        standardFirst(P::FLEXURAL_MODULUS, 0, 2.64, "ASTM D790", "ASTM(D790)ASTM", 2.6),
        standardFirst(P::FLEXURAL_MODULUS, 1, 2.1, "ISO 178", "ISO(178)ISO", 2), conductivity(0.0022, "")}},
      {PX9406P,
       {standardFirst(P::YIELD_STRENGTH, 0, 73, "ISO 527", "ISO(527)ISO", 5),
        standardFirstElongation(0, 8, "ISO 527", "ISO(527)ISO", 5),
        standardFirst(P::ELASTIC_MODULUS, 0, 2.6, "ISO 527", "ISO(527)ISO", 1),
        standardFirst(P::FLEXURAL_STRENGTH, 0, 110, "ISO 178", "ISO(178)ISO", 2, tty),
        standardFirst(P::FLEXURAL_MODULUS, 0, 2.5, "ISO 178", "ISO(178)ISO", 2)}},
      {SE1GFN1,
       {standardFirst(P::FLEXURAL_STRENGTH, 0, 119, "ASTM D790", "ASTM(D790)ASTM", 1.3),
        standardFirst(P::FLEXURAL_STRENGTH, 1, 110, "ISO 178", "ISO(178)ISO", 2, tty),
        standardFirst(P::FLEXURAL_MODULUS, 0, 3.99, "ASTM D790", "ASTM(D790)ASTM", 1.3),
        standardFirst(P::FLEXURAL_MODULUS, 1, 3, "ISO 178", "ISO(178)ISO", 2), conductivity(0.0027, "")}},
      {SE1GFN2,
       {standardFirst(P::FLEXURAL_STRENGTH, 0, 151, "ASTM D790", "ASTM(D790)ASTM", 1.3, tty),
        standardFirst(P::FLEXURAL_STRENGTH, 1, 125, "ISO 178", "ISO(178)ISO", 2),
        standardFirst(P::FLEXURAL_MODULUS, 0, 5.72, "ASTM D790", "ASTM(D790)ASTM", 2.6),
        standardFirst(P::FLEXURAL_MODULUS, 1, 4.5, "ISO 178", "ISO(178)ISO", 2), conductivity(0.0028, "")}},
  };
  for (const auto& g : grades) expectValues(run(), g.uid, g.rows, shortSheet());
  int atPhase1 = 0;
  DataTest::forEachDataSet(run().byId(PX9406P), [&](int, int q, int, const BlockOfData&) { atPhase1 += q == 1; });
  EXPECT_EQ(0, atPhase1);
}

// The surface resistivity at least 1e15 ohm and the volume resistivity at
// least 1e13 ohm-m, but for PX9406P, which gives no electrical data.
TEST(PPE_PSsP19, Resistivities) {
  for (long uid : {PX9406, SE1GFN1, SE1GFN2}) {
    expectSurfaceResistivityOf(run(), uid, minimumNote(), 1e15, shortSheet());
    expectBoundResistivityPair(run(), uid, 1e13, shortSheet());
  }
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::THERMAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY}) {
    EXPECT_FALSE(run().byId(PX9406P).getAvailableProperty(p)) << p;
  }
}

// PX9406 from 20 to 80 C to ASTM E831, PX9406P from 20 to 40 C to ISO
// 11359-2 with one value both ways; the SE1GFN grades from -40 to 80 C,
// their mean coefficients linear in temperature, the weighted average two
// thirds parallel, across the flow the same curves; SE1GFN2's texts those
// of NORYL PX5373's sheet.
TEST(PPE_PSsP19, ExpansionAndDensity) {
  const std::string limited = "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  expectExpansion(run(), {PX9406, 293, 353.16, 7e-5, 9e-5, 1.10, false, Notes::BY_DIRECTION}, "ASTM(E831)ASTM",
                  shortSheet());
  expectExpansion(run(), {PX9406P, 293, 313.16, 8e-5, 8e-5, 1.10, false, Notes::BY_DIRECTION}, "ISO(11359-2)ISO",
                  shortSheet());
  expectDirectionExpansion(run(), {SE1GFN1, 233, 353.16, {-5e-8, 6.725e-5}, {2e-8, 6.31e-5}, 2.0 / 3, 1.17},
                           "ISO(11359-2)ISO", limited, shortSheet());
  expectDirectionExpansion(run(), {SE1GFN2, 233, 353.16, {-2e-7, 9.9e-5}, {2e-8, 6.31e-5}, 2.0 / 3, 1.25},
                           "ASTM(E831)ASTM and ISO(11359-2)ISO", limited, shortSheet());
  const PPE_PSs& p18 = classRun(18, 5);
  constexpr long PX5373 = 12224;
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(SE1GFN1, p, 0, 1).getEquation(0)), str(run().at(SE1GFN2, p, 0, 1).getEquation(0))) << p;
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(p18.at(PX5373, p, 0, o).getEquation(0)), str(run().at(SE1GFN2, p, 0, o).getEquation(0))) << p;
    }
  }
  EXPECT_EQ(str(p18.at(PX5373, P::DENSITY, 0).getEquation(0)), str(run().at(SE1GFN2, P::DENSITY, 0).getEquation(0)));
}

// PX9406 and SE1GFN1 to ASTM D150 at phase 0 and IEC 60250 at phase 1,
// SE1GFN2 to IEC 60250 alone, its lines PX5373's; SE1GFN1's D150
// permittivity one constant 3.0.
TEST(PPE_PSsP19, DielectricLines) {
  expectDielectricLinesAt(run(), PX9406, 0, "ASTM D150", "ASTM(D150)ASTM", {2.57, 2.49, 0.0052, 0.0026}, sheet());
  expectDielectricLinesAt(run(), PX9406, 1, "IEC 60250", "IEC(60250)IEC", {2.7, 2.6, 0.007, 0.003}, shortSheet());
  expectDielectricLinesAt(run(), SE1GFN1, 0, "ASTM D150", "ASTM(D150)ASTM", {3.0, 3.0, 0.0017, 0.0016}, sheet());
  expectDielectricLinesAt(run(), SE1GFN1, 1, "IEC 60250", "IEC(60250)IEC", {2.8, 2.7, 0.005, 0.003}, shortSheet());
  expectDielectricLinesAt(run(), SE1GFN2, 0, "IEC 60250", "IEC(60250)IEC", {3.0, 2.9, 0.004, 0.002}, shortSheet());
  EXPECT_EQ(nullptr, run().find(SE1GFN2, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0));
  EXPECT_EQ(std::string::npos,
            str(run().at(SE1GFN1, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquation(0)).find('x'));
  const PPE_PSs& p18 = classRun(18, 5);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(str(p18.at(12224, p, 0, 0).getEquation(0)), str(run().at(SE1GFN2, p, 0, 0).getEquation(0))) << p;
  }
}

}  // namespace
