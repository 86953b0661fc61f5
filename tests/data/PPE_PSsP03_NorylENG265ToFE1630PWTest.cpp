// NORYL ENG265, ENG265F, EX130, FE1410PW, FE1520PW and FE1630PW: the
// records and their separator, the data sheets' tensile and flexural
// values (the glass filled FE grades' tensile strength at 5 mm/min), the
// expansion parallel to the flow or by flow direction with the density
// along it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PPE_PSsTestSupport.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PSsTest;

constexpr long ENG265 = 12603, ENG265F = 12147, EX130 = 12148, FE1410 = 12149, FE1520 = 12150, FE1630 = 12151;

const PPE_PSs& run() { return classRun(3, 7); }

// clang-format off
const Record RECORDS[] = {
    {ENG265, "NORYL ENG265", 0, 0, 0, 4, 5},
    {ENG265F, "NORYL ENG265F", 0, 0, 0, 4, 5},
    {EX130, "NORYL EX130", 0, 0, 0, 10, 4},
    {-1, "-----", 0, 0, 0, 0, 0},
    {FE1410, "NORYL FE1410PW", 0, 0, 10, 10, 5},
    {FE1520, "NORYL FE1520PW", 0, 0, 20, 10, 5},
    {FE1630, "NORYL FE1630PW", 0, 0, 30, 10, 5},
};
// clang-format on

// The unfilled grades are non-reinforced blends, the FE grades name their
// glass in the composition and their Vicat temperature in the note
// (FE1520PW's under 120 N); ENG265's note is ENG265F's after the UL rating.
TEST(PPE_PSsP03, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {ENG265, ENG265F, EX130}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {FE1410, FE1520, FE1630}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
    EXPECT_EQ(0u, str(m.getMaterialNote())
                      .find(uid == FE1520 ? "Vicat softening temperature (B, 120 N) = $$"
                                          : "Vicat softening temperature (B, 50 N) = $$"))
        << uid;
  }
  EXPECT_EQ("", str(run().byId(EX130).getMaterialNote()));
  const std::string f = str(run().byId(ENG265F).getMaterialNote());
  EXPECT_EQ(str(UserLabels::getULFlammability("V-1/V-0", "1.47/6.1", "1.5 mm", 110)) + ", " + f,
            str(run().byId(ENG265).getMaterialNote()));
  const std::string dcdf = str(UserLabels::DC_DF_single_value("50/60 Hz", "2.65", "0.0004"));
  EXPECT_EQ(f.size() - dcdf.size(), f.rfind(dcdf));
}

// Every set cites its sheet with the default version: ENG265 the shorter
// one.
TEST(PPE_PSsP03, SetsCiteTheirDataSheet) {
  const struct {
    long uid;
    int sets;
    const std::string& ref;
  } grades[] = {{ENG265, 9, shortSheet()}, {ENG265F, 9, sheet()}, {EX130, 14, sheet()},
                {FE1410, 15, sheet()},     {FE1520, 15, sheet()}, {FE1630, 15, sheet()}};
  int all = 0;
  for (const auto& g : grades) all += expectAllCite(run(), g.uid, g.ref);
  EXPECT_EQ(77, all);
}

// ENG265 and ENG265F to ASTM (the modulus at 5, the flexural values at 2.6
// mm/min), EX130 without speeds; the FE grades' tensile strength, not a
// yield strength, with its elongation and modulus at 5 mm/min (FE1410PW's
// strength and elongation noted at 50), their flexural strength in three
// layouts.
TEST(PPE_PSsP03, TensileAndFlexuralValues) {
  Standards eng = astm(5);
  eng.fspeed = 2.6;
  expectSheet(run(), {ENG265, 56, 28, 2.4, 88, 2.45}, eng, shortSheet());
  expectSheet(run(), {ENG265F, 56, 28, 2.4, 88, 2.45}, eng, sheet());
  expectSolidSheet(run(), {EX130, 53, 50, 78, 2.16}, sheet());
  const std::string d638 = ", ASTM(D638)ASTM", d790 = ", ASTM(D790)ASTM", brk = str(ConstantsForPlasticsData::AT_BREAK),
                    tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const auto tensile = [&](double noteSpeed, double uts, double el, double e) {
    return std::vector<ValueRow>{
        {P::ULTIMATE_TENSILE_STRENGTH, 0, 0, uts, "ASTM D638", speedLabel(5), speedNote(noteSpeed) + d638},
        {P::PERCENT_ELONGATION, 0, 0, el, "ASTM D638, " + speedLabel(5), brk, speedNote(noteSpeed) + d638 + ", " + brk},
        {P::ELASTIC_MODULUS, 0, 0, e, "ASTM D638", speedLabel(5), speedNote(5) + d638}};
  };
  const auto with = [](std::vector<ValueRow> rows, const std::vector<ValueRow>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  const ValueRow fm1410 = {P::FLEXURAL_MODULUS, 0, 0, 4.86, "ASTM D790", speedLabel(1.3), speedNote(1.3) + d790};
  expectValues(run(), FE1410,
               with(tensile(50, 94, 2.8, 4.77),
                    {{P::FLEXURAL_STRENGTH, 0, 0, 135, "ASTM D790", speedLabel(1.3), speedNote(1.3) + d790}, fm1410}),
               sheet());
  ValueRow fm1520 = fm1410, fm1630 = fm1410;
  fm1520.value = 6.97;
  fm1630.value = 7.76;
  expectValues(run(), FE1520,
               with(tensile(5, 119, 2.6, 7.1), {{P::FLEXURAL_STRENGTH, 0, 0, 175, "ASTM D790, " + speedLabel(1.3), tty,
                                                 tty + ", " + speedNote(1.3) + d790},
                                                fm1520}),
               sheet());
  expectValues(
      run(), FE1630,
      with(tensile(5, 119, 2.4, 9.57),
           {{P::FLEXURAL_STRENGTH, 0, 0, 192, "ISO 178", speedLabel(2), speedNote(2) + ", ISO(178)ISO"}, fm1630}),
      sheet());
  for (long uid : {FE1410, FE1520, FE1630}) {
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0)) << uid;
  }
  for (long uid : {ENG265, ENG265F, EX130}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0)) << uid;
  }
}

// ENG265 and ENG265F parallel to the flow from -40 to 95 C; EX130 by flow
// direction from -30 to 30 C with a straight density line; the FE grades
// grouped from -40 to 40 C, 30 and 70e-6 1/K, 1.13 to 1.30 g/cm3.
TEST(PPE_PSsP03, ExpansionAndDensity) {
  expectSingleExpansion(run(), {ENG265, 0, 233, 368.16, 5.94e-5, 1.06}, shortSheet());
  expectSingleExpansion(run(), {ENG265F, 0, 233, 368.16, 5.94e-5, 1.06}, sheet());
  const Expansion grades[] = {
      {EX130, 243, 303.16, 5.5e-5, 7.5e-5, 1.06, false, Notes::BY_DIRECTION_PLAIN_AVERAGE},
      {FE1410, 233, 313.16, 3e-5, 7e-5, 1.13, false},
      {FE1520, 233, 313.16, 3e-5, 7e-5, 1.24, false},
      {FE1630, 233, 313.16, 3e-5, 7e-5, 1.30, false},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", sheet());
  EXPECT_EQ(std::string::npos, str(run().at(EX130, P::DENSITY, 0).getEquation(0)).find("x2"));
}

// ENG265 and ENG265F hold the same data and differ in the citation alone.
TEST(PPE_PSsP03, ENG265GradesDifferInTheirCitation) {
  std::vector<std::string> a = setLines(run(), ENG265), b = setLines(run(), ENG265F);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t at = a[i].find(shortSheet());
    ASSERT_NE(std::string::npos, at) << a[i];
    EXPECT_EQ(b[i], a[i].replace(at, shortSheet().size(), sheet())) << i;
  }
}

}  // namespace
