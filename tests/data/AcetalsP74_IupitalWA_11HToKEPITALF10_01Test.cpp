// The lubricated Iupital WA-11H, behind a separator the elastomer-modified
// ST grades ST1600 to ST2000, behind another the talc-filled TC3015 and
// TC3030, then the KEPITAL ET grades and the KEPITAL F10-01 grades behind
// a separator each (zDefineAcetalsP74): records and counts, sources and
// versions, values to ISO and IEC, the expansion by flow direction with
// the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP70_Support.h"

namespace {

using namespace AcetalsTest;

// Checks fourteen POM grades of one material class and the four separators between them against
// values written out by hand. Each test reads the same run through run(), finds a grade by the ids
// below and then a data set by property, phase and orientation, so the ids and orientation numbers
// tie the tables to the data. The record table settles order and counts first, and later tests
// compare texts, sources, values and expansion curves. Some checks compare two grades with each
// other, or with a grade of class 73, instead of repeating numbers.
constexpr long WA11H = 12059, ST1600 = 18822, ST1700 = 18821, ST1700R2 = 18834, ST1800 = 18820, ST1800R2 = 18833,
               ST2000 = 18819, TC3015 = 12062, TC3030 = 18815, ET20R7G = 13316, ET20R7 = 13315, F1001T2BBK = 13317,
               F1001T2 = 13318, F1001 = 13319;

// The 18 is the number of rows in RECORDS, fourteen grades plus four separators, so a grade added
// to the class changes both.
const Run& run() { return classRun(74, 18); }

// clang-format off
const Record RECORDS[] = {
    {WA11H,    "Iupital WA-11H",   0, 443.15, 0, 10, 8},
    {-1,       "-----",            0, 0,      0, 0,  0},
    {ST1600,   "Iupital ST1600",   0, 439.15, 0, 10, 6},
    {ST1700,   "Iupital ST1700",   0, 439.15, 0, 10, 6},
    {ST1700R2, "Iupital ST1700R2", 0, 439.15, 0, 10, 6},
    {ST1800,   "Iupital ST1800",   0, 439.15, 0, 10, 6},
    {ST1800R2, "Iupital ST1800R2", 0, 439.15, 0, 10, 6},
    {ST2000,   "Iupital ST2000",   0, 439.15, 0, 10, 6},
    {-1,       "-----",            0, 0,      0, 0,  0},
    {TC3015,   "Iupital TC3015",   0, 439.15, 15, 10, 5},
    {TC3030,   "Iupital TC3030",   0, 439.15, 30, 0,  6},
    {-1,       "-----",            0, 0,      0, 0,  0},
    {ET20R7G,  "KEPITAL ET-20R7G BK", 0, 438.15, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, 3, 7},
    {ET20R7,   "KEPITAL ET-20R7 BK",  0, 438.15, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, 3, 7},
    {-1,       "-----",            0, 0,      0, 0,  0},
    {F1001T2BBK, "KEPITAL F10-01 T2 BBK", 0, 438.15, 0, 4, 5},
    {F1001T2,  "KEPITAL F10-01 T2", 0, 438.15, 0, 4, 6},
    {F1001,    "KEPITAL F10-01",   0, 438.15, 0, 10, 9},
};
// clang-format on

const long ST[] = {ST1600, ST1700, ST1700R2, ST1800, ST1800R2, ST2000};

// The table fixes order, names, melting points and filler contents; the rest compares the free
// texts group by group. These are whole-string comparisons, so a changed comma or a swapped part
// of a note fails.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, AppendsFourteenGradesInFiveGroups) {
  expectRecords(run(), RECORDS);
  const Material& wa = run().byId(WA11H);
  EXPECT_EQ("acetal POM polyoxymethylene", str(wa.getOtherNames()));
  EXPECT_EQ("lubricated acetal POM resin", str(wa.getComposition()));
  EXPECT_EQ("melt flow rate of 29 g/10 min at $$190C$$", str(wa.getMaterialNote()));
  // Built once for the 0.8 thickness and reused by the ST grades, TC3030 and both ET grades; the
  // F10-01 grades take the 3.2 label further down.
  const std::string ul = str(UserLabels::getULFlammability("HB", "0.8"));
  const struct {
    long uid;
    const char* mfr;
  } st[] = {{ST1600, "3.2"}, {ST1700, "4.3"}, {ST1700R2, "4.3"}, {ST1800, "5.0"}, {ST1800R2, "5.0"}, {ST2000, "5.6"}};
  // The melt flow rates are kept as text because they are pasted into the note: "5.0" must keep
  // its zero, which a number printed by default would lose.
  for (const auto& g : st) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("acetal POM polyoxymethylene elastomer", str(m.getOtherNames())) << g.uid;
    EXPECT_EQ("acetal POM resin", str(m.getComposition())) << g.uid;
    EXPECT_EQ(ul + ", melt flow rate of " + g.mfr + " g/10 min at $$190C$$", str(m.getMaterialNote())) << g.uid;
  }
  // The remaining grades share no single pattern, so each row spells out its own note. TC3030 puts
  // the melt flow rate before the flammability, the reverse of the ST grades, and F1001 alone
  // marks its breakdown strength as AC.
  const std::string ul32 = str(UserLabels::getULFlammability("HB", "3.2"));
  const struct {
    long uid;
    const char *other, *composition;
    std::string note;
  } later[] = {
      {TC3015, "acetal POM polyoxymethylene", "15% talc filled acetal POM resin",
       "melt flow rate of 11 g/10 min at $$190C$$, breakdown strength (LL(1 mm)LL) = DS(31 kV/mm)DS"},
      {TC3030, "acetal POM polyoxymethylene", "30% talc filled acetal POM resin",
       "melt flow rate of 9.5 g/10 min at $$190C$$, " + ul},
      {ET20R7G, "anti-static acetal POM polyoxymethylene", "carbon nano tube filled acetal POM resin", ul},
      {ET20R7, "anti-static acetal POM polyoxymethylene", "carbon nano tube filled acetal POM resin", ul},
      {F1001T2BBK, "unfilled acetal POM polyoxymethylene", "unfilled acetal POM resin",
       ul32 + ", breakdown strength = DS(19 kV/mm)DS"},
      {F1001T2, "unfilled acetal POM polyoxymethylene", "unfilled acetal POM resin", ul32},
      {F1001, "unfilled acetal POM polyoxymethylene", "unfilled acetal POM resin",
       ul32 + ", breakdown strength (AC) = DS(19 kV/mm)DS"},
  };
  for (const auto& g : later) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(g.other, str(m.getOtherNames())) << g.uid;
    EXPECT_EQ(g.composition, str(m.getComposition())) << g.uid;
    EXPECT_EQ(g.note, str(m.getMaterialNote())) << g.uid;
  }
}

// WA-11H and TC3015 cite the properties guide, the ST grades and TC3030
// the general catalogue under "994", the KEPITAL grades the Celanese data
// sheet but for the surface resistivities of three (the properties guide);
// the R2 grades carry exactly the data of their base grades.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, SourcesAndVersions) {
  // The count covers every data set of the run: 18 for WA11H, 16 for each of the six ST grades, 15
  // for TC3015, 6 for TC3030, 10 for each ET grade, then 9, 10 and 19 for F1001T2BBK, F1001T2 and
  // F1001, together 193. Adding or dropping one property of one grade changes it.
  EXPECT_EQ(193, expectMakerSources(run(), {guide(), catalogue(), str(ReferencesCelanese::CELANESE_DATASHEET)}));
  // The version depends on the property here, not on the source: surface resistivity carries "992"
  // while the other sets of the grade carry "948", all from the guide.
  DataTest::forEachDataSet(run().byId(WA11H), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(guide(), str(d.getReference())) << p;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  for (long uid : ST) {
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(catalogue(), str(d.getReference())) << uid << " " << p;
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  }
  DataTest::forEachDataSet(run().byId(TC3015), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(guide(), str(d.getReference())) << p;
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  DataTest::forEachDataSet(run().byId(TC3030), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(catalogue(), str(d.getReference())) << p;
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << p;
  });
  // Source and version are decided separately. For F1001T2 the surface resistivity comes from the
  // guide with "992"; for F1001 it comes from the data sheet and still has "992". Every other
  // property gives the data sheet and "948".
  for (long uid : {ET20R7G, ET20R7, F1001T2BBK, F1001T2, F1001}) {
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int, int, const BlockOfData& d) {
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface && uid != F1001 ? guide() : str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << " " << p;
      EXPECT_EQ(surface ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  }
  // The keys are property, phase and orientation. Properties without a direction use -1, while
  // elongation needs 0 and 1 because yield and break are stored as two orientations. Comparing the
  // R2 grades with their base grades here is what lets the value table of the next test leave them
  // out.
  std::vector<SetKey> all = expansionKeys();
  for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    all.emplace_back(p, 0, -1);
  }
  all.emplace_back(P::PERCENT_ELONGATION, 0, 0);
  all.emplace_back(P::PERCENT_ELONGATION, 0, 1);
  expectSameSetsAt(run(), ST1700, ST1700R2, all);
  expectSameSetsAt(run(), ST1800, ST1800R2, all);
}

// WA-11H gives the elongation at break in orientation 0, the ST grades at
// yield in 0 and at break in 1, their yield strength noted at break.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, ValuesToIsoAndIec) {
  const std::string g = guide(), c = catalogue();
  expectIsoValue(run(), WA11H, P::ELASTIC_MODULUS, -1, 2.9, g, "948");
  expectIsoValue(run(), WA11H, P::YIELD_STRENGTH, -1, 58, g, "948");
  // The flag is true for elongation at break and false for elongation at yield. WA11H has the
  // break value alone, so the next line makes sure that no second orientation has appeared.
  expectElongation(run(), WA11H, 0, true, 21, g, "948");
  EXPECT_EQ(nullptr, run().find(WA11H, P::PERCENT_ELONGATION, 0, 1));
  expectIsoValue(run(), WA11H, P::FLEXURAL_STRENGTH, -1, 89, g, "948");
  expectIsoValue(run(), WA11H, P::FLEXURAL_MODULUS, -1, 2.8, g, "948");
  expectIec60093(run(), WA11H, 1e16, 1e12);
  // Columns are tensile modulus in GPa, yield strength in MPa, elongation at yield and at break in
  // percent, then flexural strength and modulus. ST1600 reads 1.8, 37, 37, 100, 52 and 1.6; its
  // two 37s are different properties.
  const struct {
    long uid;
    double e, ys, ey, eb, fs, fm;
  } st[] = {{ST1600, 1.8, 37, 37, 100, 52, 1.6},
            {ST1700, 1.9, 41, 16, 60, 57, 1.7},
            {ST1800, 2.0, 44, 14, 50, 60, 1.8},
            {ST2000, 2.2, 47, 10, 60, 66, 2.0}};
  for (const auto& v : st) {
    expectIsoValue(run(), v.uid, P::ELASTIC_MODULUS, -1, v.e, c, "994");
    // The strength is checked piece by piece because its note has the at-break remark after the
    // standard, while the phase label names the standard alone.
    const BlockOfData& ys = run().at(v.uid, P::YIELD_STRENGTH, 0);
    EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(ys.note)) << v.uid;
    EXPECT_EQ("ISO 527", run().phaseLabel(v.uid, P::YIELD_STRENGTH, 0)) << v.uid;
    EXPECT_EQ(v.ys, run().value(v.uid, P::YIELD_STRENGTH, 0, -1, 293.15)) << v.uid;
    expectElongation(run(), v.uid, 0, false, v.ey, c, "994");
    expectElongation(run(), v.uid, 1, true, v.eb, c, "994");
    expectIsoValue(run(), v.uid, P::FLEXURAL_STRENGTH, -1, v.fs, c, "994");
    expectIsoValue(run(), v.uid, P::FLEXURAL_MODULUS, -1, v.fm, c, "994");
    expectIec60093(run(), v.uid, 0, 0);
  }
  // The identifier joins grade id, property number, phase and orientation with bars. The modulus
  // has no direction and ends in -1; the averaged dL/L ends in 2. Renumbering a property constant
  // would therefore change these strings.
  EXPECT_EQ("18822|3|0|-1", str(run().at(ST1600, P::ELASTIC_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18822|0|0|2", str(run().at(ST1600, P::DL_L, 0, 2).getDatasetUniqueIdentifierStr()));
}

// WA-11H as the lubricated grades of the class before; the ST grades by
// flow direction, "same data given for both directions" only where both
// are alike.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, ExpansionAndDensity) {
  expectIupitalExpansion(run(), WA11H, 1.1e-4, 1.1e-4, 1.39, guide(), "948");
  // Grade 12057 of class 73 serves as the reference, so a change to its expansion sets fails here
  // although nothing in this class has moved.
  expectSameSetsAt(classRun(73, 12), 12057, run(), WA11H, expansionKeys());
  // The alike flag must agree with the two coefficients: it is true where a0 equals a1, as for
  // ST1700, and false for ST1600 and ST2000. It decides whether the notes below carry the extra
  // remark.
  const struct {
    long uid;
    double a0, a1, rho;
    bool alike;
  } st[] = {{ST1600, 1.3e-4, 1.4e-4, 1.29, false},  {ST1700, 1.3e-4, 1.3e-4, 1.31, true},
            {ST1700R2, 1.3e-4, 1.3e-4, 1.31, true}, {ST1800, 1.3e-4, 1.3e-4, 1.32, true},
            {ST1800R2, 1.3e-4, 1.3e-4, 1.32, true}, {ST2000, 1.2e-4, 1.1e-4, 1.35, false}};
  // The array index is the orientation: 0 along the flow, 1 across it, 2 the weighted average.
  // Reordering the entries would check each direction against another's note.
  const FXString notes[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION};
  // Both suffixes bring their own leading comma, so they can be appended or left out without a
  // stray separator.
  const std::string same = ", " + str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS()),
                    mte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (const auto& g : st) {
    expectIupitalExpansion(run(), g.uid, g.a0, g.a1, g.rho, catalogue(), "994");
    for (int o = 0; o < 3; ++o) {
      // MTE and CTE carry exactly this text, while dL/L adds that it was calculated from MTE. For
      // ST1600 the same-data part is empty and the note ends with the direction.
      const std::string head = "ISO(11359-2)ISO, limited data, " + str(notes[o]) + (g.alike ? same : "");
      EXPECT_EQ(head, str(run().at(g.uid, P::MTE, 0, o).note)) << g.uid << " " << o;
      EXPECT_EQ(head, str(run().at(g.uid, P::CTE, 0, o).note)) << g.uid << " " << o;
      EXPECT_EQ(head + mte, str(run().at(g.uid, P::DL_L, 0, o).note)) << g.uid << " " << o;
    }
    // The density line has to pass through the given density at 293 K, the temperature where dL/L
    // is zero.
    EXPECT_NEAR(g.rho, run().value(g.uid, P::DENSITY, 0, -1, 293), 5e-7) << g.uid;
  }
  // The average counts the cross-flow direction twice: (1.3e-4 + 2 * 1.4e-4) / 3 = 1.366667e-4.
  // The constant term is that slope times -293, or -0.0400433, which makes dL/L zero at 293 K.
  EXPECT_EQ("1.366666666667E-04x - 4.004333333334E-02", str(run().at(ST1600, P::DL_L, 0, 2).getEquation(0)));
}

// TC3015 gives the guide's values and 70e-6 1/K given for both directions,
// TC3030 the catalogue's values alone, its tensile strength at break.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, TalcFilledGrades) {
  const std::string g = guide(), c = catalogue();
  expectIsoValue(run(), TC3015, P::ELASTIC_MODULUS, -1, 4.9, g, "948");
  expectIsoValue(run(), TC3015, P::ULTIMATE_TENSILE_STRENGTH, -1, 54, g, "948");
  expectElongation(run(), TC3015, 0, true, 4, g, "948");
  expectIsoValue(run(), TC3015, P::FLEXURAL_STRENGTH, -1, 103, g, "948");
  expectIsoValue(run(), TC3015, P::FLEXURAL_MODULUS, -1, 4.6, g, "948");
  expectIupitalExpansion(run(), TC3015, 7e-5, 7e-5, 1.52, g, "948");
  // The density follows the cube of the length change: 70.16 K above 293 K at 7e-5 gives a factor
  // of 1.0049112, and 1.52 / 1.0049112^3 = 1.4978. The linear form 1 + 3 * a * dT gives 1.4979 and
  // misses the tolerance.
  EXPECT_NEAR(1.4978, run().value(TC3015, P::DENSITY, 0, -1, 363.16), 1e-4);
  // The notes as the lubricated grades' of the class before.
  for (const SetKey& k : expansionKeys()) {
    // The phase is skipped because it is fixed at 0 in the calls below. Notes alone are compared,
    // as the coefficients of the two grades differ.
    const int p = std::get<0>(k), o = std::get<2>(k);
    EXPECT_EQ(str(classRun(73, 12).at(12057, p, 0, o).note), str(run().at(TC3015, p, 0, o).note)) << p << " " << o;
  }
  expectIec60093(run(), TC3015, 0, 0);
  // TC3030 has no expansion data to derive a density curve from, so its density stays a single
  // point noted with the plain standard.
  const BlockOfData& rho = run().at(TC3030, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("ISO 1183", run().phaseLabel(TC3030, P::DENSITY, 0));
  EXPECT_EQ("ISO(1183)ISO", str(rho.note));
  EXPECT_EQ(1.63, run().value(TC3030, P::DENSITY, 0, -1, 293.15));
  expectIsoValue(run(), TC3030, P::ELASTIC_MODULUS, -1, 6.9, c, "994");
  // Unlike TC3015, this grade stores its tensile strength in orientation 0, because the
  // orientation label is where the at-break remark goes. The find below makes sure the value is
  // not also present under -1.
  expectIsoValue(run(), TC3030, P::ULTIMATE_TENSILE_STRENGTH, 0, 62, c, "994");
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(TC3030, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(TC3030, P::ULTIMATE_TENSILE_STRENGTH, 0, -1));
  expectElongation(run(), TC3030, 0, true, 3, c, "994");
  expectIsoValue(run(), TC3030, P::FLEXURAL_STRENGTH, -1, 111, c, "994");
  expectIsoValue(run(), TC3030, P::FLEXURAL_MODULUS, -1, 7, c, "994");
}

// The KEPITAL grades: the values at 50 mm/min, the expansion along the
// flow over the ISO 10350 range (F10-01 in every direction), the
// resistivities.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, KEPITALGrades) {
  // The same test speed appears in two wordings: the label form for phase and orientation labels,
  // the note form, followed by the standard, for notes.
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    spd = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO";
  const struct {
    long uid;
    double ys, eb, ey, fm, fs;
  } values[] = {{ET20R7G, 52, 20, 10, 2.0, 68},
                {ET20R7, 52, 20, 10, 2.2, 72},
                {F1001T2BBK, 61, 30, 10, 2.2, 80},
                {F1001T2, 61, 30, 10, 2.2, 80},
                {F1001, 63, 32, 10, 2.35, 83}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.uid);
    EXPECT_EQ(speed, run().orientationLabel(v.uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(spd, str(run().at(v.uid, P::YIELD_STRENGTH, 0, 0).note));
    EXPECT_EQ(v.ys, run().value(v.uid, P::YIELD_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ("ISO 527, " + speed, run().phaseLabel(v.uid, P::PERCENT_ELONGATION, 0));
    // The orientations are the reverse of the ST grades: here 0 is at break and 1 is at yield.
    // Code that reads orientation 0 as yield for every grade would mix up the two values.
    const struct {
      int o;
      FXString at;
      double v;
    } elongations[] = {{0, ConstantsForPlasticsData::AT_BREAK, v.eb}, {1, ConstantsForPlasticsData::AT_YIELD, v.ey}};
    for (const auto& e : elongations) {
      EXPECT_EQ(str(e.at), run().orientationLabel(v.uid, P::PERCENT_ELONGATION, 0, e.o));
      EXPECT_EQ(str(e.at) + ", " + spd, str(run().at(v.uid, P::PERCENT_ELONGATION, 0, e.o).note));
      EXPECT_EQ(e.v, run().value(v.uid, P::PERCENT_ELONGATION, 0, e.o, 293.15));
    }
    EXPECT_EQ(v.fm, run().value(v.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(v.fs, run().value(v.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
    // The two nanotube-filled grades expand less, 9e-5 against 1.2e-4 1/K.
    const double a = v.uid == ET20R7G || v.uid == ET20R7 ? 9e-5 : 1.2e-4;
    // A constant coefficient makes dL/L a straight line from zero at 293 K: at 310 K, 1.2e-4 * 17
    // = 2.04e-3. The three temperatures are both ends of the range and a point between them.
    for (double t : {293.0, 310.0, 328.16}) {
      EXPECT_NEAR(a, run().value(v.uid, P::MTE, 0, 0, t), 1e-12) << t;
      EXPECT_NEAR(a * (t - 293), run().value(v.uid, P::DL_L, 0, 0, t), 1e-12) << t;
    }
    EXPECT_EQ(328.16, run().at(v.uid, P::CTE, 0, 0).getTemperature(1));
    // CTE is the local slope and needs no reference temperature, so it holds 0; MTE is a mean
    // measured from 293 K and has to carry it.
    EXPECT_EQ(0.0, run().at(v.uid, P::CTE, 0, 0).getRefTemperatureK());
    EXPECT_EQ(293.0, run().at(v.uid, P::MTE, 0, 0).getRefTemperatureK());
    // The standard stands last here, whereas the ST notes begin with it.
    EXPECT_EQ("limited data, " + str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION) + ", ISO(11359-2)ISO",
              str(run().at(v.uid, P::MTE, 0, 0).note));
    EXPECT_EQ(str(run().at(v.uid, P::DL_L, 0, 0).note), str(run().at(v.uid, P::CTE, 0, 0).note));
    // F1001 is the one grade of the five with cross-flow data; for the others the set must be
    // absent, not merely empty.
    EXPECT_EQ(v.uid == F1001, run().find(v.uid, P::MTE, 0, 1) != nullptr);
  }
  for (long uid : {ET20R7G, ET20R7}) {
    EXPECT_EQ("ISO(1183)ISO", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ(1e7, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 0, -1)) << uid;
  }
  EXPECT_EQ(1.39, run().value(ET20R7G, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(1.37, run().value(ET20R7, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(F1001T2BBK, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
  EXPECT_EQ(1e7, run().value(F1001T2, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  // The density note names the curve used: F1001 has all directions and takes the weighted
  // average, the other two have just the flow direction. The expected 1.4101 fits 1.41 at 293.15
  // K, which becomes about 1.41008 when cooled to 293 K.
  for (long uid : {F1001T2BBK, F1001T2, F1001}) {
    EXPECT_NEAR(1.4101, run().value(uid, P::DENSITY, 0, -1, 293), 1e-4) << uid;
    EXPECT_EQ(str(uid == F1001 ? ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L
                               : ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              str(run().at(uid, P::DENSITY, 0).note))
        << uid;
  }
  // F10-01: the surface resistivity as a minimum, the volume resistivity as
  // bounds, the weighted average noted alone.
  const BlockOfData& surface = run().at(F1001, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(62631-3-2)IEC")),
            str(surface.note));
  // Position 0 means that the note begins with these words; finding them later in the text would
  // fail too.
  EXPECT_EQ(0u, str(surface.note).find("minimum value"));
  EXPECT_EQ(1e16, run().value(F1001, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectIsoValue(run(), F1001, P::ELASTIC_MODULUS, -1, 2.5, str(ReferencesCelanese::CELANESE_DATASHEET), "948");
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& d = run().at(F1001, p, 0, 0);
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(F1001, p, 0, 0)) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(d.note))
        << p;
    // Both properties hold the same resistivity equation, so the reciprocal is taken when the
    // value is read: the same text yields 1e14 for one and 1e-14 for the other.
    EXPECT_EQ(str(run().at(F1001, P::ELECTRICAL_RESISTIVITY, 0, 0).getEquation(0)), str(d.getEquation(0))) << p;
  }
  EXPECT_NEAR(1e14, run().value(F1001, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15), 1e6);
  EXPECT_NEAR(1e-14, run().value(F1001, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  // An upper bound on resistivity is a lower bound on conductivity, so the leading word differs
  // between the two notes.
  EXPECT_EQ(0u, str(run().at(F1001, P::ELECTRICAL_RESISTIVITY, 0, 0).note).find("maximum value"));
  EXPECT_EQ(0u, str(run().at(F1001, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note).find("minimum value"));
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run().at(F1001, p, 0, 2).note))
        << p;
    // With equal coefficients in every direction the average is (a + 2a) / 3 = a, so its equation
    // must match the one along the flow to the last printed digit.
    EXPECT_EQ(str(run().at(F1001, p, 0, 0).getEquation(0)), str(run().at(F1001, p, 0, 2).getEquation(0))) << p;
  }
  // TC3015 keeps the limited-data remark on its average, in contrast to the bare note of F1001
  // above.
  EXPECT_EQ(0u, str(run().at(TC3015, P::DL_L, 0, 2).note).find("limited data, "));
}

}  // namespace
