// NORYL GFN3F, GFN20, GFN20F, GFN30 and GFN30F, glass fibre reinforced:
// the records (no separator), the data sheet's tensile and flexural values
// (GFN20's to ISO, GFN30's also to ISO at phase 1), GFN20's conductivity,
// resistivity pair and dielectric lines, and the expansion by flow
// direction with the density along it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PPE_PSsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PSsTest;

constexpr long GFN3F = 12162, GFN20 = 12163, GFN20F = 12164, GFN30 = 12165, GFN30F = 12166;

const PPE_PSs& run() { return classRun(6, 5); }

// clang-format off
const Record RECORDS[] = {
    {GFN3F, "NORYL GFN3F", 0, 0, 30, 10, 5},
    {GFN20, "NORYL GFN20", 0, 0, 20, 12, 8},
    {GFN20F, "NORYL GFN20F", 0, 0, 20, 10, 5},
    {GFN30, "NORYL GFN30", 0, 0, 30, 10, 7},
    {GFN30F, "NORYL GFN30F", 0, 0, 30, 10, 7},
};
// clang-format on

// Each grade names its glass in the composition and opens its note with
// its Vicat temperature; GFN30 and GFN30F share theirs.
TEST(PPE_PSsP06, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {GFN3F, GFN20, GFN20F, GFN30, GFN30F}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  EXPECT_EQ(str(run().byId(GFN30).getMaterialNote()), str(run().byId(GFN30F).getMaterialNote()));
}

// Every set cites the data sheet with the default version.
TEST(PPE_PSsP06, SetsCiteTheDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{GFN3F, 15}, {GFN20, 20}, {GFN20F, 15}, {GFN30, 17}, {GFN30F, 17}};
  int all = 0;
  for (const auto& g : grades) all += expectAllCite(run(), g.uid, sheet());
  EXPECT_EQ(84, all);
}

// GFN3F's tensile strength at 5 mm/min (the others give a yield strength);
// GFN20 to ISO with its yield and elongation at 5 mm/min; GFN20F to ASTM
// at 5 with its flexural values at 2.6; GFN30 and GFN30F with the yield
// strength at 50, the elongation and modulus at 5 and both moduli also to
// ISO at phase 1.
TEST(PPE_PSsP06, TensileAndFlexuralValues) {
  const std::string d638 = ", ASTM(D638)ASTM", brk = str(ConstantsForPlasticsData::AT_BREAK);
  expectValues(run(), GFN3F,
               {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 116, "ASTM D638", speedLabel(5), speedNote(5) + d638},
                {P::PERCENT_ELONGATION, 0, 0, 2, "ASTM D638, " + speedLabel(5), brk, speedNote(5) + d638 + ", " + brk},
                {P::ELASTIC_MODULUS, 0, 0, 9.15, "ASTM D638", speedLabel(5), speedNote(5) + d638}},
               sheet());
  expectSheet(run(), {GFN3F, 0, -1, -1, 180, 8}, astm(), sheet());
  Standards iso5 = iso();
  iso5.yspeed = 5;
  expectSheet(run(), {GFN20, 80, 2.5, 6, 120, 4.5}, iso5, sheet());
  Standards astm5 = astm(5);
  astm5.yspeed = 5;
  astm5.fspeed = 2.6;
  expectSheet(run(), {GFN20F, 100, 3, 6.5, 131, 5.57}, astm5, sheet());
  for (long uid : {GFN30, GFN30F}) {
    expectSheet(run(), {uid, 130, -1, 8.6, 160, 7.2}, astm(5), sheet());
    expectValues(
        run(), uid,
        {{P::PERCENT_ELONGATION, 0, 0, 3, "ASTM D638, " + speedLabel(5), brk, speedNote(5) + d638 + ", " + brk},
         {P::ELASTIC_MODULUS, 1, 0, 8.2, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"},
         {P::FLEXURAL_MODULUS, 1, 0, 6.8, "ISO 178", speedLabel(2), speedNote(2) + ", ISO(178)ISO"}},
        sheet());
  }
}

// GFN20: the conductivity 0.0026 W/cm-K (0.26 W/m-K) to ISO 8302, the
// volume resistivity 1e13 ohm-m stored alike as the conductivity, Dk 2.9
// flat from 50 Hz to 1 MHz and Df 0.0008 rising to 0.003.
TEST(PPE_PSsP06, GFN20ElectricalAndThermalValues) {
  const BlockOfData& k = run().at(GFN20, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_NEAR(0.0026, valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15), 1e-12);
  EXPECT_EQ("ISO(8302)ISO", str(k.note));
  expectResistivityPair(run(), GFN20, 1e13);
  expectIec60250Lines(run(), GFN20, {2.9, 2.9, 0.0008, 0.003});
}

// GFN3F repeats GFN3's expansion (to ASTM E831 from -40 to 90 C); GFN20
// from 20 to 80 C, GFN20F from -30 to 30 C with a straight density line,
// GFN30 and GFN30F from -40 to 40 C to ASTM E831 and ISO 11359-2.
TEST(PPE_PSsP06, ExpansionAndDensity) {
  expectExpansion(run(), {GFN3F, 233, 363.16, 3.06e-5, 6.18e-5, 1.29, false}, "ASTM(E831)ASTM", sheet());
  expectExpansion(run(), {GFN20, 293, 353.16, 3e-5, 7e-5, 1.25, false}, "ISO(11359-2)ISO", sheet());
  expectExpansion(run(), {GFN20F, 243, 303.16, 2.8e-5, 4.5e-5, 1.23, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
                  "ISO(11359-2)ISO", sheet());
  for (long uid : {GFN30, GFN30F}) {
    expectExpansion(run(), {uid, 233, 313.16, 2.2e-5, 7.25e-5, 1.31, false},
                    str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_E831_ISO_11359_2), sheet());
  }
  EXPECT_EQ(std::string::npos, str(run().at(GFN20F, P::DENSITY, 0).getEquation(0)).find("x2"));
  EXPECT_EQ(setLines(run(), GFN30), setLines(run(), GFN30F));
}

// GFN3F holds every curve of GFN3 of the class before.
TEST(PPE_PSsP06, GFN3FRepeatsGFN3sCurves) {
  const PPE_PSs& before = classRun(5, 6);
  DataTest::forEachDataSet(before.byId(12161), [&](int p, int q, int r, const BlockOfData& d) {
    const BlockOfData& f = run().at(GFN3F, p, q, r);
    EXPECT_EQ(str(d.getEquation(0)), str(f.getEquation(0))) << p << "|" << r;
    EXPECT_EQ(str(d.note), str(f.note)) << p << "|" << r;
  });
}

}  // namespace
