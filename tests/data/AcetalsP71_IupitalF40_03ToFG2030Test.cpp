// The Iupital grades F40-03, FV-30, FX-11R1 and FX-11JR1, then behind a
// separator the filled grades FB2025, FC2020H, FG2025, FG2025 MZ and
// FG2030 (zDefineAcetalsP71): records and counts, sources and versions,
// values to ISO and IEC 60093, the expansion by flow direction with the
// density along it, F40-03's curves over temperature, the flexural
// fatigue, the stress-strain curves and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP70_Support.h"

namespace {

using namespace AcetalsTest;

// Holds nine grades and one separator record to exact expected numbers, notes, sources and
// versions. Each test starts from the same run() and looks a grade up by uid, then goes down by
// property, phase and orientation, with orientation -1 for data kept at phase level. The tests
// change nothing, so they can run in any order. Where F40-03 shares data with a grade of the class
// before, it is compared with p70() and the numbers are not repeated. Lookups that must return
// nullptr matter as much as the values, since they fix which data a grade does not give.
constexpr long F4003 = 10068, FV30 = 12050, FX11R1 = 18831, FX11JR1 = 18832, FB2025 = 3323, FC2020H = 3333,
               FG2025 = 3321, FG2025MZ = 18823, FG2030 = 18812;

// The 10 equals the number of rows in RECORDS, the separator included, so the two have to change
// together.
const Run& run() { return classRun(71, 10); }
// Serves as reference only: F40-03 is expected to share its note with uid 12666, its expansion
// with 10067 and its curves over temperature with 3330.
const Run& p70() { return classRun(70, 5); }

// clang-format off
const Record RECORDS[] = {
    {F4003,    "Iupital F40-03",    0, 439.15, 0,  15, 5},
    {FV30,     "Iupital FV-30",     0, 439.15, 0,  12, 8},
    {FX11R1,   "Iupital FX-11R1",   0, 439.15, 0,  0,  6},
    {FX11JR1,  "Iupital FX-11JR1",  0, 439.15, 0,  0,  6},
    {-1,       "-----",             0, 0,      0,  0,  0},
    {FB2025,   "Iupital FB2025",    0, 439.15, 25, 1,  6},
    {FC2020H,  "Iupital FC2020H",   0, 439.15, 20, 11, 8},
    {FG2025,   "Iupital FG2025",    0, 439.15, 25, 14, 8},
    {FG2025MZ, "Iupital FG2025 MZ", 0, 439.15, 25, 10, 5},
    {FG2030,   "Iupital FG2030",    0, 439.15, 30, 10, 7},
};
// clang-format on

TEST(AcetalsP71_IupitalF40_03ToFG2030, AppendsFourUnfilledAndFiveFilledGrades) {
  expectRecords(run(), RECORDS);
  // The fragments are joined into the expected notes, which are compared as whole strings, so
  // spaces and commas count. FG2030's becomes "melt flow rate of 4 g/10 min at $$190C$$, "
  // followed by the flammability label.
  const std::string ul = str(UserLabels::getULFlammability("HB", "0.8")), mfr = "melt flow rate of ",
                    at190 = " g/10 min at $$190C$$";
  // F40-03's row only shows that its note equals that of a p70() record; both could change
  // together and still pass. The search for a melt flow rate of 52 after the loop fixes the
  // content itself.
  const struct {
    long uid;
    const char* composition;
    std::string note;
  } grades[] = {
      {F4003, "low viscosity, non-reinforced acetal POM resin", str(p70().byId(12666).getMaterialNote())},
      {FV30, "antistatic, non-reinforced acetal POM resin", mfr + "31" + at190},
      {FX11R1, "non-reinforced acetal POM resin", ul},
      {FX11JR1, "non-reinforced acetal POM resin", ul},
      {FB2025, "25% glass bead filled acetal POM resin", mfr + "5" + at190},
      {FC2020H, "20% carbon fiber reinforced acetal POM resin", mfr + "6" + at190},
      {FG2025, "25% glass fiber reinforced acetal POM resin",
       mfr + "9" + at190 +
           ", breakdown strength (LL(1 mm)LL) = DS(25 kV/mm)DS, breakdown strength (LL(3 mm)LL) = DS(16 kV/mm)DS"},
      {FG2025MZ, "25% glass fiber reinforced acetal POM resin", ul},
      {FG2030, "30% glass fiber reinforced acetal POM resin", mfr + "4" + at190 + ", " + ul},
  };
  for (const auto& g : grades) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("acetal POM polyoxymethylene", str(m.getOtherNames())) << g.uid;
    EXPECT_EQ(g.composition, str(m.getComposition())) << g.uid;
    EXPECT_EQ(g.note, str(m.getMaterialNote())) << g.uid;
  }
  // F40-03 is noted as F30-05.
  EXPECT_NE(std::string::npos, str(run().byId(F4003).getMaterialNote()).find(mfr + "52" + at190));
  // Positions count from zero, so 4 is the fifth record, the separator. It is fetched by position
  // because its uid is -1, which names no grade.
  EXPECT_EQ("", str(run().record(4).getMaterialNote()));
}

TEST(AcetalsP71_IupitalF40_03ToFG2030, SourcesAndVersions) {
  EXPECT_EQ(132, expectMakerSources(run(), {guide(), catalogue(), dataSheet(), curveSheet(), ""}));
  // The version does not follow from the source: FG2030 cites the guide for its strengths, as the
  // "948" grades do, yet stands under "994" throughout. The callback prints uid and property so
  // that a failure names the data set.
  for (long uid : {FX11R1, FX11JR1, FG2025MZ, FG2030}) {
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  }
  // Only FB2025's density has no source.
  const BlockOfData& rho = run().at(FB2025, P::DENSITY, 0);
  // FB2025 has no dL/L from which a density curve could follow, so its density is a lone point. It
  // has to come back as exactly 1.59, hence the plain equality at the end.
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("948", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(1.59, run().value(FB2025, P::DENSITY, 0, -1, 293.15));
}

// The single values; the tensile strength at phase level or at break in
// orientation 0, the elongation at break in orientation 0 but the FX
// grades' (at yield in 0, at break in 1).
TEST(AcetalsP71_IupitalF40_03ToFG2030, ValuesToIsoAndIec) {
  const std::string g = guide(), c = catalogue();
  const int E = P::ELASTIC_MODULUS, TS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH,
            FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS;
  // Here p is the property and o the orientation: -1 for a value at phase level, 0 for the two
  // tensile strengths given at break (FG2025 MZ and FG2030). A row with the wrong o looks in the
  // wrong place even if its number is right.
  const struct {
    long uid;
    int p, o;
    double v;
    std::string ref, version;
  } values[] = {{F4003, E, -1, 2.9, g, "948"},     {FV30, E, -1, 2.8, g, "948"},      {FV30, YS, -1, 63, g, "948"},
                {FV30, FS, -1, 88, g, "948"},      {FV30, FM, -1, 2.5, g, "948"},     {FX11R1, E, -1, 2.7, c, "994"},
                {FX11R1, YS, -1, 55, c, "994"},    {FX11R1, FS, -1, 82, c, "994"},    {FX11R1, FM, -1, 2.5, c, "994"},
                {FX11JR1, E, -1, 2.7, c, "994"},   {FX11JR1, YS, -1, 55, c, "994"},   {FX11JR1, FS, -1, 81, c, "994"},
                {FX11JR1, FM, -1, 2.5, c, "994"},  {FB2025, E, -1, 4, g, "948"},      {FB2025, TS, -1, 60, g, "948"},
                {FB2025, FS, -1, 100, g, "948"},   {FB2025, FM, -1, 3.7, g, "948"},   {FC2020H, E, -1, 17, g, "948"},
                {FC2020H, TS, -1, 170, g, "948"},  {FC2020H, FS, -1, 270, g, "948"},  {FC2020H, FM, -1, 16, g, "948"},
                {FG2025, E, -1, 10, g, "948"},     {FG2025, TS, -1, 140, g, "948"},   {FG2025, FS, -1, 210, g, "948"},
                {FG2025, FM, -1, 9.1, g, "948"},   {FG2025MZ, E, -1, 9.8, c, "994"},  {FG2025MZ, TS, 0, 135, c, "994"},
                {FG2025MZ, FS, -1, 200, c, "994"}, {FG2025MZ, FM, -1, 8.8, c, "994"}, {FG2030, TS, 0, 150, g, "994"},
                {FG2030, FS, -1, 220, g, "994"},   {FG2030, FM, -1, 11, g, "994"}};
  for (const auto& v : values) {
    expectIsoValue(run(), v.uid, v.p, v.o, v.v, v.ref, v.version);
  }
  // The strength at break belongs in orientation 0 under its label, and the phase level must then
  // stay empty, so that the same property is not given in two places.
  for (long uid : {FG2025MZ, FG2030}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, TS, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, TS, 0, -1)) << uid;
  }
  // FG2030 gives no tensile modulus, which is why its rows above start with the tensile strength.
  EXPECT_EQ(nullptr, run().find(FG2030, E, 0, -1));
  const struct {
    long uid;
    double el;
    std::string ref, version;
  } breaks[] = {{F4003, 20, g, "948"}, {FV30, 30, g, "948"},    {FB2025, 6, g, "948"}, {FC2020H, 2, g, "948"},
                {FG2025, 3, g, "948"}, {FG2025MZ, 3, c, "994"}, {FG2030, 2, g, "994"}};
  // The flag is true for an elongation at break and false for one at yield. With a single value,
  // the break takes orientation 0 and orientation 1 must not exist; the FX grades below fill both.
  for (const auto& b : breaks) {
    expectElongation(run(), b.uid, 0, true, b.el, b.ref, b.version);
    EXPECT_EQ(nullptr, run().find(b.uid, P::PERCENT_ELONGATION, 0, 1)) << b.uid;
  }
  expectElongation(run(), FX11R1, 0, false, 9, c, "994");
  expectElongation(run(), FX11R1, 1, true, 35, c, "994");
  expectElongation(run(), FX11JR1, 0, false, 7.5, c, "994");
  expectElongation(run(), FX11JR1, 1, true, 26, c, "994");
  // The identifier reads uid, property, phase and orientation. Density is fetched without an
  // orientation and its identifier ends in -1, so leaving the argument out means phase level.
  EXPECT_EQ("10068|29|0|0", str(run().at(F4003, P::PERCENT_ELONGATION, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10068|24|0|-1", str(run().at(F4003, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  // The columns are uid, surface resistivity and volume resistivity, with 0 where the grade gives
  // no value. The uid travels as a double, which holds such small integers exactly, so the cast
  // back to long loses nothing.
  const double electrical[][3] = {{F4003, 1e16, 1e12},  {FV30, 1e13, 1e11}, {FX11R1, 0, 0},
                                  {FX11JR1, 0, 0},      {FB2025, 0, 0},     {FC2020H, 5e5, 2000},
                                  {FG2025, 1e16, 1e12}, {FG2025MZ, 0, 0},   {FG2030, 1e16, 1e12}};
  for (const auto& e : electrical) {
    expectIec60093(run(), (long)e[0], e[1], e[2]);
  }
}

// The unfilled grades' expansion as P70's (FV-30 noted as given for both
// directions), the filled grades' by flow direction.
TEST(AcetalsP71_IupitalF40_03ToFG2030, ExpansionAndDensity) {
  const std::string sheet = dataSheet(), g = guide(), c = catalogue();
  // The two coefficients are the one along the flow and the one across it, followed by the density
  // from which the density curve starts.
  expectIupitalExpansion(run(), F4003, 1.1e-4, 1.1e-4, 1.41, sheet, "948");
  expectIupitalExpansion(run(), FV30, 1.1e-4, 1.1e-4, 1.41, sheet, "948");
  expectSameSetsAt(p70(), 10067, run(), F4003, expansionKeys());
  const std::string same = ", " + str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      const std::string base = str(run().at(F4003, p, 0, o).note), note = str(run().at(FV30, p, 0, o).note);
      // Of the nine notes, only the two for MTE along and across the flow are the same in both
      // grades. The comparison works both ways: the other seven must differ, so a note copied
      // unchanged from F40-03 fails too.
      const bool alike = p == P::MTE && o < 2;
      EXPECT_EQ(alike, base == note) << p << " " << o;
      // Dropping the first two characters removes the leading comma and space, so the phrase is
      // also found where it opens the note.
      EXPECT_NE(std::string::npos, note.find(same.substr(2))) << p << " " << o;
    }
  }
  // The fibres hold the expansion back along the flow: 1.5e-5 against 1.1e-4 across it, about a
  // seventh. The order of the two arguments therefore matters here, unlike for the unfilled
  // grades.
  expectIupitalExpansion(run(), FC2020H, 1.5e-5, 1.1e-4, 1.46, g, "948");
  expectIupitalExpansion(run(), FG2025, 3.0e-5, 1.1e-4, 1.59, g, "948");
  expectIupitalExpansion(run(), FG2025MZ, 3.0e-5, 1.1e-4, 1.59, c, "994");
  expectIupitalExpansion(run(), FG2030, 2.0e-5, 9.6e-5, 1.64, c, "994");
  // The position in this array is the orientation number: 0 along the flow, 1 across it, 2 the
  // weighted average. Reordering it would pair the notes with the wrong data sets.
  const FXString directions[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                                 ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                                 ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION};
  for (long uid : {FC2020H, FG2025, FG2025MZ, FG2030}) {
    for (int o = 0; o < 3; ++o) {
      const std::string head = "ISO(11359-2)ISO, limited data, " + str(directions[o]);
      EXPECT_EQ(head, str(run().at(uid, P::MTE, 0, o).note)) << uid << " " << o;
      EXPECT_EQ(head, str(run().at(uid, P::CTE, 0, o).note)) << uid << " " << o;
      // Only dL/L carries the remark that it was calculated from the MTE; MTE and CTE end with the
      // direction.
      EXPECT_EQ(head + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
                str(run().at(uid, P::DL_L, 0, o).note))
          << uid << " " << o;
    }
  }
  for (long uid : {FX11R1, FX11JR1, FB2025}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
}

TEST(AcetalsP71_IupitalF40_03ToFG2030, CurvesOverTemperatureFatigueAndStressStrain) {
  expectSameSetsAt(p70(), 3330, run(), F4003,
                   {{P::YIELD_STRENGTH, 0, -1}, {P::FLEXURAL_MODULUS, 0, -1}, {P::FLEXURAL_STRENGTH, 0, -1}});
  // The numbers are the first and last cycle count and the stress at each, so FC2020H falls from
  // 86.5 at 8000 cycles to 56.5 at 1e7.
  expectFlexuralFatigue(run(), FC2020H, 8000, 1e7, 86.5, 56.5);
  expectFlexuralFatigue(run(), FG2025, 8000, 1e7, 75.8, 41.1);
  expectAstmStressStrain(run(), FB2025, 0.1, 63.08);
  // A stress of 135.88 at a strain of 0.032 fits the tensile strength of 140 and the 3 %
  // elongation at break expected for this grade above.
  expectAstmStressStrain(run(), FG2025, 0.032, 135.88);
  for (long uid : {F4003, FV30, FG2025MZ, FG2030}) {
    EXPECT_EQ(nullptr, run().find(uid, P::FATIGUE_S_N_CURVE, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
  }
}

TEST(AcetalsP71_IupitalF40_03ToFG2030, DielectricLines) {
  // One dielectric constant is followed by the two ends of the dissipation factor, here 0.002 and
  // 0.007.
  expectDielectricPair(run(), F4003, 3.9, 0.002, 0.007, guide());
  expectDielectricPair(run(), FV30, 3.9, 0.002, 0.007, guide());
  expectDielectricPair(run(), FG2025, 4.1, 0.003, 0.008, guide());
  for (long uid : {FX11R1, FB2025, FC2020H, FG2025MZ, FG2030}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0)) << uid;
  }
}

}  // namespace
