// NORYL PX1860, PX2935, PX2938, PX5373 and PX5534: the records (no
// separator), the data sheets' tensile and flexural values (PX5373's
// naming the standard first, PX2935's and PX2938's without test speeds),
// the surface and volume resistivities of PX1860 and PX5373, the expansion
// by flow direction with the density along it (PX5373's coefficients
// linear in temperature) and PX5373's dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long PX1860 = 12221, PX2935 = 12222, PX2938 = 12223, PX5373 = 12224, PX5534 = 12225;

const PPE_PSs& run() { return classRun(18, 5); }

// clang-format off
const Record RECORDS[] = {
    {PX1860, "NORYL PX1860", 0, 0, 0, 10, 11},
    {PX2935, "NORYL PX2935", 0, 0, 20, 10, 4},
    {PX2938, "NORYL PX2938", 0, 0, 20, 10, 4},
    {PX5373, "NORYL PX5373", 0, 0, 20, 12, 12},
    {PX5534, "NORYL PX5534", 0, 0, 30, 10, 8},
};
// clang-format on

// PX1860 the one non-reinforced grade, its note ending in its dielectric
// values at 1 MHz; PX2935 and PX2938 without a note.
TEST(PPE_PSsP18, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  const struct {
    long uid;
    const char* composition;
  } grades[] = {{PX1860, "non-reinforced PPE/PS blend"},
                {PX2935, "20% glass fiber reinforced PPE/PS blend"},
                {PX2938, "20% glass fiber reinforced PPE/PS blend"},
                {PX5373, "20% glass fiber reinforced PPE/PS blend"},
                {PX5534, "30% glass fiber reinforced PPE/PS blend"}};
  for (const auto& g : grades) EXPECT_EQ(g.composition, str(run().byId(g.uid).getComposition())) << g.uid;
  for (long uid : {PX1860, PX5373, PX5534}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  for (long uid : {PX2935, PX2938}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  const std::string note = str(run().byId(PX1860).getMaterialNote()),
                    tail = ", " + str(UserLabels::DC_DF_single_value("1 MHz", "2.7", "0.02"));
  ASSERT_GE(note.size(), tail.size());
  EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
}

// PX5373 cites the shorter sheet, the others the NORYL sheet; the surface
// resistivities carry the version 992.
TEST(PPE_PSsP18, SetsCiteTheDataSheets) {
  const struct {
    long uid;
    const std::string& reference;
    int sets;
  } grades[] = {{PX1860, sheet(), 21},
                {PX2935, sheet(), 14},
                {PX2938, sheet(), 14},
                {PX5373, shortSheet(), 24},
                {PX5534, sheet(), 18}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, g.reference));
}

// PX1860 and PX5534 to both standards (PX5534's tensile strength at 5
// mm/min, 160 MPa in flexure to either), PX2935 and PX2938 without speeds,
// PX5373 naming the standard first, its modulus to ISO 527 alone.
TEST(PPE_PSsP18, TensileAndFlexuralValues) {
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  expectSheet(run(), {PX1860, 52, 7.3, 3.14, 98, 2.77}, astm(), sheet());
  expectValues(run(), PX1860, isoPhaseRows(2.51, 89, 2.42), sheet());
  const Standards astm5 = {"ASTM D638", "ASTM(D638)ASTM", "ASTM D790", "ASTM(D790)ASTM", 5, 5, 1.3};
  expectSheet(run(), {PX5534, -1, 3, 8.6, 160, 7.2}, astm5, sheet());
  expectValues(run(), PX5534,
               isoPhaseRows(8.2, 160, 6.8,
                            {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 130, "ASTM D638", speedLabel(5),
                              speedNote(5) + ", ASTM(D638)ASTM"}}),
               sheet());
  expectSolidSheet(run(), {PX2935, 82, 5, 133, 5.59}, sheet());
  expectSolidSheet(run(), {PX2938, 107, 8, 143, 5.64}, sheet());
  expectStandardFirstTensile(run(), {PX5373, P::ULTIMATE_TENSILE_STRENGTH, 5, 106, 80, 5, 5, 2, 5.5}, shortSheet());
  expectValues(run(), PX5373,
               {standardFirst(P::FLEXURAL_STRENGTH, 0, 151, "ASTM D790", "ASTM(D790)ASTM", 2.6, tty),
                standardFirst(P::FLEXURAL_MODULUS, 0, 5.72, "ASTM D790", "ASTM(D790)ASTM", 2.6),
                standardFirst(P::FLEXURAL_MODULUS, 1, 4.5, "ISO 178", "ISO(178)ISO", 2), conductivity(0.0028, "")},
               shortSheet());
  for (long uid : {PX5373, PX5534}) EXPECT_FALSE(run().byId(uid).getAvailableProperty(P::YIELD_STRENGTH)) << uid;
}

// PX1860 at least 4e14 ohm-m, PX5373 at least 1e13, both stored alike as
// the conductivity; their surface resistivities 1e14 (to IEC 60093) and at
// least 1e15 ohm; PX5373's permittivity 3.0 and 2.9, its dissipation factor
// 0.004 and 0.002 at 50 Hz and 1 MHz.
TEST(PPE_PSsP18, ElectricalData) {
  expectBoundResistivityPair(run(), PX1860, 4e14, sheet());
  expectBoundResistivityPair(run(), PX5373, 1e13, shortSheet());
  expectSurfaceResistivityOf(run(), PX1860, "IEC(60093)IEC", 1e14, sheet());
  expectSurfaceResistivityOf(run(), PX5373, minimumNote(), 1e15, shortSheet());
  expectDielectricLines(run(), PX5373, "IEC 60250", "IEC(60250)IEC", {3.0, 2.9, 0.004, 0.002}, from50HzTo1MHz(), 1e-6);
  for (long uid : {PX2935, PX2938, PX5534})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY, P::DISSIPATION_FACTOR}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
}

// PX1860 74e-6 1/K every way and PX5534 from -40 to 40 C, the mean
// coefficients to ASTM E831 and ISO 11359-2; PX2935 and PX2938 from -30 to
// 30 C direction by direction, the weighted average not marked as limited;
// PX5373 from -40 to 80 C, its weighted average two thirds parallel.
TEST(PPE_PSsP18, ExpansionAndDensity) {
  const std::string both = str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_E831_ISO_11359_2);
  expectExpansion(run(), {PX1860, 233, 313.16, 7.4e-5, 7.4e-5, 1.10, false}, both, sheet());
  expectExpansion(run(), {PX5534, 233, 313.16, 2.2e-5, 7.25e-5, 1.31, false}, both, sheet());
  expectExpansion(run(), {PX2935, 243, 303.16, 2.2e-5, 7.1e-5, 1.20, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
                  "ISO(11359-2)ISO", sheet());
  expectExpansion(run(), {PX2938, 243, 303.16, 2.7e-5, 4.4e-5, 1.26, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
                  "ISO(11359-2)ISO", sheet());
  expectDirectionExpansion(
      run(), {PX5373, 233, 353.16, {-2e-7, 9.9e-5}, {2e-8, 6.31e-5}, 2.0 / 3, 1.25}, "ASTM(E831)ASTM",
      "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), shortSheet());
}

}  // namespace
