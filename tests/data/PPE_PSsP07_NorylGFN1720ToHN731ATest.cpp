// NORYL GFN1720 (20 % glass), behind a separator the glass fibre and
// mineral reinforced HFM3015P, HM3020H and HM4025H, and the non-reinforced
// HN731A: the records, the data sheet's tensile and flexural values (the
// moduli of GFN1720 and HN731A also to ISO at phase 1), GFN1720's
// conductivity, resistivity pair and dielectric lines, the mineral grades'
// surface resistivity, and the expansion by flow direction with the
// density along it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PPE_PSsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace PPE_PSsTest;

constexpr long GFN1720 = 12167, HFM3015P = 12168, HM3020H = 12169, HM4025H = 12170, HN731A = 12171;
constexpr long MINERAL[] = {HFM3015P, HM3020H, HM4025H};

const PPE_PSs& run() { return classRun(7, 6); }

// clang-format off
const Record RECORDS[] = {
    {GFN1720,  "NORYL GFN1720",  0, 0, 20, 12, 10},
    {-1,       "-----",          0, 0, 0,  0,  0},
    {HFM3015P, "NORYL HFM3015P", 0, 0, 30, 10, 4},
    {HM3020H,  "NORYL HM3020H",  0, 0, 30, 10, 5},
    {HM4025H,  "NORYL HM4025H",  0, 0, 40, 10, 5},
    {HN731A,   "NORYL HN731A",   0, 0, 0,  10, 7},
};
// clang-format on

// The mineral grades name their filler content in the composition and
// carry no note; GFN1720 and HN731A open theirs with the Vicat temperature,
// HN731A's closing with the dielectric values at 50/60 Hz.
TEST(PPE_PSsP07, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : MINERAL) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber and mineral reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
  }
  EXPECT_EQ("20% glass fiber reinforced PPE/PS blend", str(run().byId(GFN1720).getComposition()));
  EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(HN731A).getComposition()));
  for (long uid : {GFN1720, HN731A}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  const std::string note = str(run().byId(HN731A).getMaterialNote()),
                    dielectric = ", " + str(UserLabels::DC_DF_single_value("50/60 Hz", "2.65", "0.0004"));
  ASSERT_GT(note.size(), dielectric.size());
  EXPECT_EQ(dielectric, note.substr(note.size() - dielectric.size()));
  EXPECT_NE(std::string::npos, str(run().byId(GFN1720).getMaterialNote()).find("LL(0.8 mm)LL"));
}

// Every set cites the data sheet with the default version, the surface
// resistivities 992.
TEST(PPE_PSsP07, SetsCiteTheDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{GFN1720, 22}, {HFM3015P, 14}, {HM3020H, 15}, {HM4025H, 15}, {HN731A, 17}};
  int all = 0;
  for (const auto& g : grades) {
    const int n = expectAllCite(run(), g.uid, sheet());
    EXPECT_EQ(g.sets, n) << g.uid;
    all += n;
  }
  EXPECT_EQ(83, all);
}

// GFN1720 to ASTM D638 with yield, elongation and modulus at 5 mm/min, the
// moduli also to ISO at phase 1; the mineral grades without test speeds;
// HN731A's yield and modulus at 50 mm/min, its elongation at 5, its
// tensile modulus also to ISO at phase 1 and its flexural modulus at 1.3
// and 2.6 mm/min (orientations 0 and 1).
TEST(PPE_PSsP07, TensileAndFlexuralValues) {
  const std::string d638 = ", ASTM(D638)ASTM", brk = str(ConstantsForPlasticsData::AT_BREAK);
  Standards astm5 = astm(5);
  astm5.yspeed = 5;
  expectSheet(run(), {GFN1720, 90, 3, 5.5, 145, 4.8}, astm5, sheet());
  expectValues(run(), GFN1720,
               {{P::ELASTIC_MODULUS, 1, 0, 6, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"},
                {P::FLEXURAL_MODULUS, 1, 0, 4.5, "ISO 178", speedLabel(2), speedNote(2) + ", ISO(178)ISO"}},
               sheet());
  const SolidSheet SOLID[] = {
      {HFM3015P, 98, 5, 137, 7.64}, {HM3020H, 115, 5, 147, 7.94}, {HM4025H, 116, 5, 154, 10.29}};
  for (const SolidSheet& s : SOLID) expectSolidSheet(run(), s, sheet());
  expectSheet(run(), {HN731A, 58, -1, 2.86, 90, 2.64}, astm(), sheet());
  expectValues(
      run(), HN731A,
      {{P::PERCENT_ELONGATION, 0, 0, 28.1, "ASTM D638, " + speedLabel(5), brk, speedNote(5) + d638 + ", " + brk},
       {P::ELASTIC_MODULUS, 1, 0, 2.3, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"},
       {P::FLEXURAL_MODULUS, 0, 1, 2.42, "ASTM D790", speedLabel(2.6), speedNote(2.6) + ", ASTM(D790)ASTM"}},
      sheet());
  EXPECT_EQ(nullptr, run().find(GFN1720, P::FLEXURAL_MODULUS, 0, 1));
  EXPECT_EQ(nullptr, run().find(HN731A, P::FLEXURAL_MODULUS, 1, 0));
}

// GFN1720: the conductivity 0.0026 W/cm-K (0.26 W/m-K) to ISO 8302, the
// volume resistivity 1e13 ohm-m stored alike as the conductivity (read as
// 1e-13 S/m), Dk 2.70 at 50 Hz falling to 2.60 at 1 MHz, Df 0.006 falling
// to 0.002.  HM3020H and HM4025H: a dry surface resistivity of 1e16 ohm to
// ASTM D257; no other grade has one, nor a volume resistivity.
TEST(PPE_PSsP07, ElectricalAndThermalValues) {
  const BlockOfData& k = run().at(GFN1720, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_NEAR(0.0026, valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15), 1e-12);
  EXPECT_EQ("ISO(8302)ISO", str(k.note));
  expectResistivityPair(run(), GFN1720, 1e13);
  EXPECT_NEAR(1e-13, run().value(GFN1720, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-22);
  expectIec60250Lines(run(), GFN1720, {2.70, 2.60, 0.006, 0.002});
  for (long uid : {HM3020H, HM4025H}) {
    expectValues(run(), uid, {{P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1e16, "dry", "", "ASTM(D257)ASTM"}}, sheet());
  }
  for (long uid : {GFN1720, HFM3015P, HN731A}) {
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  for (long uid : {HFM3015P, HM3020H, HM4025H, HN731A}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
  }
}

// GFN1720 and HN731A from -40 to 40 C to ASTM E831 and ISO 11359-2, the
// parallel coefficient noted without its derivation; the mineral grades
// from -30 to 30 C direction by direction to ISO 11359-2, the weighted
// average noted without "limited data", with straight density lines.
TEST(PPE_PSsP07, ExpansionAndDensity) {
  const std::string both = str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_E831_ISO_11359_2);
  expectExpansion(run(), {GFN1720, 233, 313.16, 4e-5, 5e-5, 1.24, false}, both, sheet());
  expectExpansion(run(), {HN731A, 233, 313.16, 8.09e-5, 8.27e-5, 1.06, false}, both, sheet());
  const Expansion MINERALS[] = {{HFM3015P, 243, 303.16, 2.5e-5, 3.5e-5, 1.32, false},
                                {HM3020H, 243, 303.16, 2.4e-5, 3.4e-5, 1.33, false},
                                {HM4025H, 243, 303.16, 2.1e-5, 3.3e-5, 1.44, false}};
  for (Expansion e : MINERALS) {
    e.notes = Notes::BY_DIRECTION_PLAIN_AVERAGE;
    expectExpansion(run(), e, "ISO(11359-2)ISO", sheet());
    EXPECT_EQ(std::string::npos, str(run().at(e.uid, P::DENSITY, 0).getEquation(0)).find("x2")) << e.uid;
  }
  for (long uid : {GFN1720, HN731A}) {
    EXPECT_NE(std::string::npos, str(run().at(uid, P::DENSITY, 0).getEquation(0)).find("x2")) << uid;
  }
}

}  // namespace
