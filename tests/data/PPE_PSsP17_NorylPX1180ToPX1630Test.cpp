// NORYL PX1180, PX1181, PX1185, PX1390 and PX1630: the records (no
// separator), the data sheets' tensile and flexural values (PX1390 to ASTM,
// the others to ISO), the expansion by flow direction (PX1390's parallel
// alone) with the density along it, and the conductivity, resistivity and
// dielectric lines of all but PX1390.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long PX1180 = 12216, PX1181 = 12217, PX1185 = 12218, PX1390 = 12219, PX1630 = 12220;

const PPE_PSs& run() { return classRun(17, 5); }

// clang-format off
const Record RECORDS[] = {
    {PX1180, "NORYL PX1180", 0, 0, 0, 12, 8},
    {PX1181, "NORYL PX1181", 0, 0, 0, 12, 8},
    {PX1185, "NORYL PX1185", 0, 0, 0, 12, 7},
    {PX1390, "NORYL PX1390", 0, 0, 0, 4, 4},
    {PX1630, "NORYL PX1630", 0, 0, 30, 12, 7},
};
// clang-format on

// PX1630 the one glass filled grade; every note but PX1390's (none)
// opening with the Vicat temperature.
TEST(PPE_PSsP17, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("30% glass fiber reinforced PPE/PS blend", str(run().byId(PX1630).getComposition()));
  for (long uid : {PX1180, PX1181, PX1185, PX1390}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {PX1180, PX1181, PX1185, PX1630}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  EXPECT_EQ("", str(run().byId(PX1390).getMaterialNote()));
  EXPECT_EQ(str(run().byId(PX1180).getMaterialNote()), str(run().byId(PX1181).getMaterialNote()));
}

// Every set cites the NORYL sheet with the default version.
TEST(PPE_PSsP17, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{PX1180, 20}, {PX1181, 20}, {PX1185, 19}, {PX1390, 8}, {PX1630, 19}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, sheet()));
}

// PX1180 and PX1181 one sheet to ISO, PX1185 without the flexural modulus,
// PX1390 to ASTM at 2.6 mm/min without a modulus, PX1630 its tensile
// strength and elongation at 5 mm/min.
TEST(PPE_PSsP17, TensileAndFlexuralValues) {
  expectSheet(run(), {PX1180, 35, 50, 1.8, 55, 1.5}, iso(), sheet());
  expectSheet(run(), {PX1185, 30, 55, 1.5, 45, 0}, iso(), sheet());
  const Standards astm26 = {"ASTM D638", "ASTM(D638)ASTM", "ASTM D790", "ASTM(D790)ASTM", 50, 50, 2.6};
  expectSheet(run(), {PX1390, 62, 30, 0, 99, 2.27}, astm26, sheet());
  const Standards iso5 = {"ISO 527", "ISO(527)ISO", "ISO 178", "ISO(178)ISO", 5, 1, 2};
  expectSheet(run(), {PX1630, -1, 2, 8.1, 170, 7.05}, iso5, sheet());
  expectValues(run(), PX1630,
               {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 106, "ISO 527", speedLabel(5), speedNote(5) + ", ISO(527)ISO"}},
               sheet());
  EXPECT_FALSE(run().byId(PX1630).getAvailableProperty(P::YIELD_STRENGTH));
  // PX1181 holds PX1180's sets, row for row.
  EXPECT_EQ(setLines(run(), PX1180), setLines(run(), PX1181));
}

// PX1180 to PX1185 the PX11 sheets' expansion from 20 to 80 C, PX1630 from
// -40 to 40 C, both to ISO 11359-2; PX1390 parallel to the flow alone from
// 0 to 100 C with approximate densities.
TEST(PPE_PSsP17, ExpansionAndDensity) {
  for (long uid : {PX1180, PX1181, PX1185}) {
    expectExpansion(run(), {uid, 293, 353.16, 7e-5, 9e-5, 1.06, false}, "ISO(11359-2)ISO", sheet());
  }
  expectExpansion(run(), {PX1630, 233, 313.16, 2e-5, 7e-5, 1.30, false}, "ISO(11359-2)ISO", sheet());
  expectApproximateParallelExpansion(run(), PX1390, 273, 373.16, 7.2e-5, 1.06);
}

// 1e13 ohm-m to IEC 60093 but for PX1390; the permittivity 2.7 at 50 Hz and
// 2.6 at 1 MHz, PX1630's 2.9 at both; PX1180 to PX1185 one set of curves,
// and 0.0022 W/cm-K to ISO 8302, which PX1630's sheet does not give.
TEST(PPE_PSsP17, ConductivityResistivityAndDielectricLines) {
  for (long uid : {PX1180, PX1181, PX1185}) {
    expectValues(run(), uid, {conductivity(0.0022, "ISO(8302)ISO")}, sheet());
    expectResistivityPair(run(), uid, 1e13);
    expectIec60250Lines(run(), uid, {2.7, 2.6, 0.0004, 0.0009});
  }
  expectResistivityPair(run(), PX1630, 1e13);
  expectIec60250Lines(run(), PX1630, {2.9, 2.9, 0.0006, 0.001});
  EXPECT_EQ(curveLines(run(), PX1180), curveLines(run(), PX1185));
  EXPECT_FALSE(run().byId(PX1630).getAvailableProperty(P::THERMAL_CONDUCTIVITY));
  for (int p : {P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_FALSE(run().byId(PX1390).getAvailableProperty(p)) << p;
  }
}

}  // namespace
