// ULTEM 1000R, 1010, 1010AR and 1010F (zDefinePolyetherimidesP02): counts,
// the moduli from E and v, the resistivity pairs, the expansion groups of the
// data sheet and of the NORYL PPX sheet with their density lines, the sets
// 1000R shares with the 1000 series, 1010AR's mended flexural labels and the
// dielectric lines of 1010 and 1010AR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U1000E = 10111, U1000R = 10118, U1010 = 10119, U1010AR = 10120, U1010F = 10121;

// The classes from P00 on, for the sets 1000R shares with 1000E.
const Polyetherimides& run() {
  static const Polyetherimides n(0, 2, 4, 12);
  return n;
}

TEST(PolyetherimidesP02_Ultem1000R1010, AppendsFourRecords) {
  static const Polyetherimides own(2, 2, 4, 4);
  EXPECT_EQ((std::vector<RecordCount>{{U1000R, 11, 10}, {U1010, 13, 10}, {U1010AR, 13, 7}, {U1010F, 11, 10}}),
            recordCounts(own));
  for (long uid : {U1000R, U1010, U1010AR, U1010F}) EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
  EXPECT_EQ(0u, str(run().byId(U1010).getMaterialNote()).find("UL 94: V-0 (0.71): RTIe (d = 1.5 mm) = 170C, melt"));
}

// Each grade's moduli follow from its own E (1010F's 3.35 GPa); 1010AR has
// none, and its pair holds 1e13 ohm-m to IEC 60093 as 1010F's to ASTM D257.
TEST(PolyetherimidesP02_Ultem1000R1010, ElasticAndElectricalValues) {
  for (long uid : {U1000R, U1010, U1010F}) expectModuliFromEAndV(run(), uid);
  for (int p : {(int)P::POISSONS_RATIO, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS})
    EXPECT_EQ(nullptr, run().find(U1010AR, p, 0)) << p;
  expectResistivityPair(run(), U1000R, 1e15, "ASTM(D257)ASTM");
  expectResistivityPair(run(), U1010, 1e15, "ASTM(D257)ASTM");
  expectResistivityPair(run(), U1010AR, 1e13, "IEC(60093)IEC");
  expectResistivityPair(run(), U1010F, 1e13, "ASTM(D257)ASTM");
}

// The data sheet labels 1010AR's flexural values ASTM D790 while their notes
// give ISO 178 at its 2 mm/min; the labels name the standard of the notes.
TEST(PolyetherimidesP02_Ultem1000R1010, FlexuralLabelsOf1010ARNameISO178) {
  expectLabelsAtSpeed(run(), U1010AR, P::FLEXURAL_STRENGTH, "ISO 178, 2 mm/min", "tested to yield", "2 mm/min");
  expectLabelsAtSpeed(run(), U1010AR, P::FLEXURAL_MODULUS, "ISO 178", "2 mm/min", "2 mm/min");
  for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS})
    EXPECT_NE(std::string::npos, str(run().at(U1010AR, p, 0, 0).note).find("ISO(178)ISO")) << p;
  expectLabelsAtSpeed(run(), U1010AR, P::YIELD_STRENGTH, "ISO 527", "50 mm/min", "50 mm/min");
}

// The expansion groups over their ranges (1010AR's from 293 K); 1010's and
// 1010F's cite the NORYL PPX sheet, their conductivity the ULTEM sheet.
TEST(PolyetherimidesP02_Ultem1000R1010, ExpansionGroupsAndDensityLines) {
  for (long uid : {U1000R, U1010, U1010F}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {U1010AR, 293, 423.16, 293, 423.16, 1.27}, 2e-6);
  const std::string ppx = str(run().at(U1010, P::DENSITY, 0).getReference());
  EXPECT_NE(ppx, str(run().at(U1000R, P::DENSITY, 0).getReference()));
  for (long uid : {U1010, U1010F}) {
    for (int o = 0; o < 3; ++o) EXPECT_EQ(ppx, str(run().at(uid, P::MTE, 0, o).getReference())) << uid << " " << o;
    EXPECT_EQ(str(run().at(U1000R, P::THERMAL_CONDUCTIVITY, 0).getReference()),
              str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).getReference()));
  }
  EXPECT_NEAR(0.0021, run().value(U1010AR, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-7);
}

// 1000R holds the 1000 series' thermal sets, as 1000E does; 1010 and 1010F
// share theirs.
TEST(PolyetherimidesP02_Ultem1000R1010, SharedThermalSets) {
  for (int o = 0; o < 3; ++o)
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1000E, p, 0, o), run().at(U1000R, p, 0, o))) << p << " " << o;
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010, p, 0, o), run().at(U1010F, p, 0, o))) << p << " " << o;
    }
  for (int p : {(int)P::DENSITY, (int)P::THERMAL_CONDUCTIVITY}) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1000E, p, 0), run().at(U1000R, p, 0))) << p;
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1010, p, 0), run().at(U1010F, p, 0))) << p;
  }
}

// 1010's dry-as-moulded lines meet at 1 MHz (2.9, 0.006) and end at 3.02 at
// 10 GHz; 1010AR's dissipation factor reaches 0.006 at 1 MHz from both sides.
TEST(PolyetherimidesP02_Ultem1000R1010, DielectricLines) {
  constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (double f : {1e6 * (1 - 1e-9), 1e6 * (1 + 1e-9)}) {
    EXPECT_NEAR(2.9, run().value(U1010, DK, 0, 0, f), 1e-6) << f;
    EXPECT_NEAR(0.006, run().value(U1010, DF, 0, 0, f), 1e-6) << f;
    EXPECT_NEAR(0.006, run().value(U1010AR, DF, 0, 0, f), 1e-6) << f;
  }
  EXPECT_NEAR(3.02, run().value(U1010, DK, 0, 0, 1e10), 1e-6);
  EXPECT_EQ("DAM", run().phaseLabel(U1010, DK, 0));
  for (int p : {DK, DF}) EXPECT_DOUBLE_EQ(296.15, run().at(U1010, p, 0, 0).getRefTemperatureK()) << p;
}

}  // namespace
