// NORYL HN731SE, HNA033, HNA055, HS2000X and LS6010: the records with their
// separator, the data sheets' tensile and flexural values (HN731SE to ISO,
// the others to ASTM with their ISO values at phase 1), the expansion by
// flow direction with the density along it, and HS2000X's resistivity and
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PSsP08_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long HN731SE = 12172, HNA033 = 12173, HNA055 = 12174, HS2000X = 12175, LS6010 = 12176;

const PPE_PSs& run() { return classRun(8, 6); }

// clang-format off
const Record RECORDS[] = {
    {HN731SE, "NORYL HN731SE", 0, 0, 0, 10, 5},
    {HNA033, "NORYL HNA033", 0, 0, 0, 10, 8},
    {HNA055, "NORYL HNA055", 0, 0, 0, 10, 8},
    {HS2000X, "NORYL HS2000X", 0, 0, 17, 12, 8},
    {-1, "-----", 0, 0, 0, 0, 0},
    {LS6010, "NORYL LS6010", 0, 0, 0, 10, 6},
};
// clang-format on

// The unfilled grades are non-reinforced blends whose note is their Vicat
// temperature alone; HS2000X names its filler content in its composition
// and opens its note with its UL rating and RTI.
TEST(PPE_PSsP08, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  const std::string vicat = "Vicat softening temperature (B, 50 N) = $$";
  for (long uid : {HN731SE, HNA033, HNA055, LS6010}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ("non-reinforced PPE/PS blend", str(m.getComposition())) << uid;
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(vicat)) << uid;
    EXPECT_EQ(note.size() - 3, note.find("C$$")) << uid;
  }
  const Material& hs = run().byId(HS2000X);
  EXPECT_EQ(std::to_string((int)hs.getFillerContentWtPct()) + "% mineral reinforced PPE/PS blend",
            str(hs.getComposition()));
  const std::string ul = str(UserLabels::getULFlammability("V-0", "1.57", "1.5 mm", 100)),
                    note = str(hs.getMaterialNote());
  EXPECT_EQ(0u, note.find(ul + ", " + vicat));
  EXPECT_NE(std::string::npos, note.find("$$132C$$, breakdown strength (in oil, LL(3.2 mm)LL) = DS(17.3 kV/mm)DS"));
}

TEST(PPE_PSsP08, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{HN731SE, 15}, {HNA033, 18}, {HNA055, 18}, {HS2000X, 20}, {LS6010, 16}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, norylSheet()));
}

// HN731SE's five values to ISO; the ASTM grades' yield strength and
// modulus at their sheet's speed, the elongation at 5 mm/min, their ISO 527
// modulus at phase 1 and, for HNA033 and HNA055, their ISO 178 flexural
// values at phase 1 too.
TEST(PPE_PSsP08, TensileAndFlexuralValues) {
  expectSheet(run(), {HN731SE, 55, 30, 2.3, 75, 2.2}, iso(), norylSheet());
  const struct {
    long uid;
    double ySpeed, eSpeed, ys, el, e, eIso, fs, fm;
  } astmGrades[] = {{HNA033, 50, 5, 71, 30, 3.21, 2.6, 100, 2.46},
                    {HNA055, 50, 50, 67, 16.3, 2.48, 2.4, 101, 2.54},
                    {HS2000X, 5, 5, 74, 8.4, 3.65, 4, 117, 3.67},
                    {LS6010, 50, 50, 64, 20, 2.22, 2.44, 100, 2.39}};
  for (const auto& g : astmGrades) {
    SCOPED_TRACE(g.uid);
    // The elongation at break at 5 mm/min whatever the yield strength's
    // speed.
    const BlockOfData& el = run().at(g.uid, P::PERCENT_ELONGATION, 0, 0);
    EXPECT_NEAR(g.el, valueAt(el, P::PERCENT_ELONGATION, 293.15), 1e-9);
    EXPECT_EQ("ASTM D638, " + speedLabel(5), run().phaseLabel(g.uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(speedNote(5) + ", ASTM(D638)ASTM, " + str(ConstantsForPlasticsData::AT_BREAK), str(el.note));
    const struct {
      int property, phase;
      double value, speed;
      std::string label, markup;
    } speeds[] = {{P::YIELD_STRENGTH, 0, g.ys, g.ySpeed, "ASTM D638", "ASTM(D638)ASTM"},
                  {P::ELASTIC_MODULUS, 0, g.e, g.eSpeed, "ASTM D638", "ASTM(D638)ASTM"},
                  {P::ELASTIC_MODULUS, 1, g.eIso, 1, "ISO 527", "ISO(527)ISO"},
                  {P::FLEXURAL_MODULUS, 0, g.fm, 1.3, "ASTM D790", "ASTM(D790)ASTM"}};
    for (const auto& s : speeds) {
      const BlockOfData& d = run().at(g.uid, s.property, s.phase, 0);
      EXPECT_TRUE(d.isSinglePointData()) << s.property;
      EXPECT_NEAR(s.value, valueAt(d, s.property, 293.15), 1e-9) << s.property;
      EXPECT_EQ(s.label, run().phaseLabel(g.uid, s.property, s.phase)) << s.property;
      EXPECT_EQ(speedLabel(s.speed), run().orientationLabel(g.uid, s.property, s.phase, 0)) << s.property;
      EXPECT_EQ(speedNote(s.speed) + ", " + s.markup, str(d.note)) << s.property;
    }
    const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
    const BlockOfData& fs = run().at(g.uid, P::FLEXURAL_STRENGTH, 0, 0);
    EXPECT_NEAR(g.fs, valueAt(fs, P::FLEXURAL_STRENGTH, 293.15), 1e-9);
    EXPECT_EQ("ASTM D790, " + speedLabel(1.3), run().phaseLabel(g.uid, P::FLEXURAL_STRENGTH, 0));
    EXPECT_EQ(tty, run().orientationLabel(g.uid, P::FLEXURAL_STRENGTH, 0, 0));
    EXPECT_EQ(tty + ", " + speedNote(1.3) + ", ASTM(D790)ASTM", str(fs.note));
  }
  // The ISO 178 flexural values of HNA033 and HNA055 at phase 1; the other
  // ASTM grades have no phase 1 flexural values.
  const struct {
    long uid;
    double fs, fm;
  } iso178[] = {{HNA033, 107, 2.59}, {HNA055, 107, 2.49}};
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  for (const auto& g : iso178) {
    SCOPED_TRACE(g.uid);
    const BlockOfData &fs = run().at(g.uid, P::FLEXURAL_STRENGTH, 1, 0),
                      &fm = run().at(g.uid, P::FLEXURAL_MODULUS, 1, 0);
    EXPECT_NEAR(g.fs, valueAt(fs, P::FLEXURAL_STRENGTH, 293.15), 1e-9);
    EXPECT_NEAR(g.fm, valueAt(fm, P::FLEXURAL_MODULUS, 293.15), 1e-9);
    EXPECT_EQ("ISO 178, " + speedLabel(2), run().phaseLabel(g.uid, P::FLEXURAL_STRENGTH, 1));
    EXPECT_EQ(tty + ", " + speedNote(2) + ", ISO(178)ISO", str(fs.note));
    EXPECT_EQ("ISO 178", run().phaseLabel(g.uid, P::FLEXURAL_MODULUS, 1));
    EXPECT_EQ(speedLabel(2), run().orientationLabel(g.uid, P::FLEXURAL_MODULUS, 1, 0));
    EXPECT_EQ(speedNote(2) + ", ISO(178)ISO", str(fm.note));
  }
  for (long uid : {HS2000X, LS6010}) {
    int flexuralAtPhase1 = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int, const BlockOfData&) {
      if ((p == P::FLEXURAL_STRENGTH || p == P::FLEXURAL_MODULUS) && q == 1) ++flexuralAtPhase1;
    });
    EXPECT_EQ(0, flexuralAtPhase1) << uid;
  }
}

// HN731SE from 20 to 80 C, its one value for both directions said in the
// sheet's own words in its mean coefficients' notes; the others from -40 to
// 40 C, LS6010 with the shared same-data note.
TEST(PPE_PSsP08, ExpansionAndDensity) {
  expectExpansion(run(), {HN731SE, 293, 353.16, 7e-5, 7e-5, 1.06, false},
                  "same values given for both directions, ISO(11359-2)ISO", norylSheet());
  const Expansion grades[] = {
      {HNA033, 233, 313.16, 7.09e-5, 6.87e-5, 1.08, false},
      {HNA055, 233, 313.16, 8.66e-5, 9.25e-5, 1.08, false},
      {HS2000X, 233, 313.16, 7.06e-5, 7.76e-5, 1.24, false},
      {LS6010, 233, 313.16, 6.7e-5, 6.7e-5, 1.11, true},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", norylSheet());
}

// HS2000X's volume resistivity to ASTM D257 (the sheet's "257"), stored
// alike as the conductivity, and its dielectric lines to ASTM D150 through
// 2.89 and 2.70, 0.017 and 0.0044; no other grade of the class has them.
TEST(PPE_PSsP08, HS2000XResistivityAndDielectricLines) {
  expectResistivityPairNoted(run(), HS2000X, "ASTM(257)ASTM", 1.2e14);
  expectDielectricLines(run(), HS2000X, "ASTM D150", "ASTM(D150)ASTM", {2.89, 2.70, 0.017, 0.0044});
  for (long uid : {HN731SE, HNA033, HNA055, LS6010})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                  P::DISSIPATION_FACTOR}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
}

}  // namespace
