// The KEPITAL F10 grades F10-02 to F10-52H LOF and, behind a separator,
// F15-33 (zDefineAcetalsP75): records and counts, sources and versions,
// values at 50 mm/min, resistivities, the expansion along the flow with
// the density along it; the melting point and the yield strength mended
// where the source slipped.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP70_Support.h"

namespace {

using namespace AcetalsTest;

// Checks eight unfilled POM grades and one separator of a material class against hand-written
// tables. All tests read one run through run() and look up sets by grade id, property, phase and
// orientation. The tables mark a property that a grade lacks with zero, and the tests then require
// its set to be absent. Labels, notes and one full expansion are compared with grade 13319 of
// class 74, so these tests also depend on that class.
constexpr long F1002 = 13320, F1003H = 13321, F1003HLOF = 13322, F1003HM = 13323, F1052D = 13324, F1052H = 13325,
               F1052HLOF = 13326, F1533 = 13327;

// The 9 counts the separator along with the eight grades and has to match the rows of RECORDS.
const Run& run() { return classRun(75, 9); }

// clang-format off
const Record RECORDS[] = {
    {F1002,     "KEPITAL F10-02",      0, 438.15, 0, 10, 9},
    {F1003H,    "KEPITAL F10-03H",     0, 457.15, 0, 4,  7},
    {F1003HLOF, "KEPITAL F10-03H LOF", 0, 438.15, 0, 4,  7},
    {F1003HM,   "KEPITAL F10-03HM",    0, 438.15, 0, 4,  9},
    {F1052D,    "KEPITAL F10-52D",     0, 438.15, 0, 4,  8},
    {F1052H,    "KEPITAL F10-52H",     0, 438.15, 0, 4,  8},
    {F1052HLOF, "KEPITAL F10-52H LOF", 0, 438.15, 0, 4,  8},
    {-1,        "-----",               0, 0,      0, 0,  0},
    {F1533,     "KEPITAL F15-33",      0, 438.15, 0, 4,  6},
};
// clang-format on

const long GRADES[] = {F1002, F1003H, F1003HLOF, F1003HM, F1052D, F1052H, F1052HLOF, F1533};

TEST(AcetalsP75_KEPITALF10_02ToF15_33, AppendsEightGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  const std::string ac = "breakdown strength (AC) = DS(19 kV/mm)DS";
  // The uv flag drives two texts at once, and an empty note is a real expectation: F1052H and
  // F1052HLOF must have no material note.
  const struct {
    long uid;
    bool uv;
    std::string note;
  } grades[] = {{F1002, false, str(UserLabels::getULFlammability("HB", "3.2")) + ", " + ac},
                {F1003H, false, ac},
                {F1003HLOF, false, ac},
                {F1003HM, false, str(UserLabels::getULFlammability("HB", "0.8")) + ", " + ac},
                {F1052D, true, ac},
                {F1052H, true, ""},
                {F1052HLOF, true, ""},
                {F1533, false, ac}};
  for (const auto& g : grades) {
    const Material& m = run().byId(g.uid);
    // The two prefixes differ by a comma: "UV-stabilized unfilled" in the other names,
    // "UV-stabilized, unfilled" in the composition.
    EXPECT_EQ(std::string(g.uv ? "UV-stabilized " : "") + "unfilled acetal POM polyoxymethylene",
              str(m.getOtherNames()))
        << g.uid;
    EXPECT_EQ(std::string(g.uv ? "UV-stabilized, " : "") + "unfilled acetal POM resin", str(m.getComposition()))
        << g.uid;
    EXPECT_EQ(g.note, str(m.getMaterialNote())) << g.uid;
  }
}

// The data sheet's 184 C for F10-03H is high for a copolymer but its own:
// kept, while every other grade of the line melts at 165 C.
TEST(AcetalsP75_KEPITALF10_02ToF15_33, MeltingPointsOfTheLine) {
  // Exact comparison works because the expected value goes through the same conversion: 184 C
  // gives the 457.15 K and 165 C the 438.15 K of RECORDS.
  for (long uid : GRADES) {
    EXPECT_EQ(TempConversion::convertCtoK(uid == F1003H ? 184 : 165), run().byId(uid).getTmp()) << uid;
  }
}

TEST(AcetalsP75_KEPITALF10_02ToF15_33, SourcesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  // A single source is accepted for the whole class. The sets add up as 19 for F1002, 11 each for
  // F1003H and F1003HLOF, 13 for F1003HM, 12 for each of the three F10-52 grades and 10 for F1533,
  // together 100.
  EXPECT_EQ(100, expectMakerSources(run(), {sheet}));
  for (long uid : GRADES) {
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p;
    });
  }
  // These twelve keys are all the sets the two grades have, so a set added to them needs a key
  // here as well or it goes uncompared.
  expectSameSetsAt(run(), F1052H, F1052HLOF,
                   {{P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1},
                    {P::YIELD_STRENGTH, 0, 0},
                    {P::PERCENT_ELONGATION, 0, 0},
                    {P::PERCENT_ELONGATION, 0, 1},
                    {P::FLEXURAL_MODULUS, 0, -1},
                    {P::FLEXURAL_STRENGTH, 0, -1},
                    {P::ELECTRICAL_RESISTIVITY, 0, 0},
                    {P::ELECTRICAL_CONDUCTIVITY, 0, 0},
                    {P::DL_L, 0, 0},
                    {P::MTE, 0, 0},
                    {P::CTE, 0, 0},
                    {P::DENSITY, 0, -1}});
}

// The values at 50 mm/min as the KEPITAL grades of the class before; the
// yield strength of every grade between 0.7 and 0.85 of its flexural
// strength but F10-52D's, the data sheet's own 9 MPa.
TEST(AcetalsP75_KEPITALF10_02ToF15_33, ValuesAt50MmPerMin) {
  // Columns are tensile modulus, yield strength, elongation at break and at yield, flexural
  // modulus and flexural strength. A modulus of 0 means that the grade has none, as for the three
  // F10-52 grades.
  const struct {
    long uid;
    double e, ys, eb, ey, fm, fs;
  } values[] = {{F1002, 2.6, 63, 32, 10, 2.4, 84},     {F1003H, 2.8, 68, 40, 12, 2.65, 90},
                {F1003HLOF, 2.8, 68, 40, 12, 2.6, 90}, {F1003HM, 2.75, 67, 34, 12, 2.6, 90},
                {F1052D, 0, 9, 55, 42, 2.25, 75},     {F1052H, 0, 63, 35, 10, 2.5, 83},
                {F1052HLOF, 0, 63, 35, 10, 2.5, 83},   {F1533, 2.6, 64, 34, 10, 2.45, 85}};
  const AcetalsTest::Run& p74 = classRun(74, 18);
  // Only the keys with a shared layout are listed; the modulus is left out because some grades
  // lack it and a lookup for it would have nothing to compare.
  const std::vector<SetKey> layout = {{P::YIELD_STRENGTH, 0, 0},
                                      {P::PERCENT_ELONGATION, 0, 0},
                                      {P::PERCENT_ELONGATION, 0, 1},
                                      {P::FLEXURAL_MODULUS, 0, -1},
                                      {P::FLEXURAL_STRENGTH, 0, -1}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.uid);
    if (v.e > 0) {
      expectIsoValue(run(), v.uid, P::ELASTIC_MODULUS, -1, v.e, str(ReferencesCelanese::CELANESE_DATASHEET), "948");
    } else {
      EXPECT_EQ(nullptr, run().find(v.uid, P::ELASTIC_MODULUS, 0, -1));
    }
    EXPECT_EQ(v.ys, run().value(v.uid, P::YIELD_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(v.eb, run().value(v.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(v.ey, run().value(v.uid, P::PERCENT_ELONGATION, 0, 1, 293.15));
    EXPECT_EQ(v.fm, run().value(v.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(v.fs, run().value(v.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
    // A plausibility band for slips in the table or the data: F1002 gives 63 / 84 = 0.75. F1052D
    // gives 9 / 75 = 0.12 and is exempt.
    if (v.uid != F1052D) {
      EXPECT_GT(v.ys, 0.7 * v.fs);
      EXPECT_LT(v.ys, 0.85 * v.fs);
    }
    // Labelled and noted as F10-01's.
    for (const SetKey& k : layout) {
      // Texts are compared here, not numbers. The phase label takes no orientation, so both
      // elongation keys check the same label.
      const int p = std::get<0>(k), o = std::get<2>(k);
      EXPECT_EQ(str(p74.at(13319, p, 0, o).note), str(run().at(v.uid, p, 0, o).note)) << p << " " << o;
      EXPECT_EQ(p74.phaseLabel(13319, p, 0), run().phaseLabel(v.uid, p, 0)) << p;
    }
  }
}

// The surface resistivity 1e16 ohm noted as a minimum to IEC 62631-3-2,
// as a minimum alone or to IEC 60093; the volume resistivity as bounds or
// plain to IEC 62631-3-1.
TEST(AcetalsP75_KEPITALF10_02ToF15_33, Resistivities) {
  // Without a standard as second argument the text is the bare minimum remark; the rows below
  // append the standard themselves where a grade names one.
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY));
  // A volume of 0 means no volume resistivity, and bounded tells whether the value is noted as a
  // limit. F1533 has no row because it has neither resistivity; the lines after the loop check
  // that.
  const struct {
    long uid;
    std::string surface;
    double volume;
    bool bounded;
  } grades[] = {{F1002, minimum + ", IEC(62631-3-2)IEC", 1e14, true},
                {F1003H, minimum, 0, false},
                {F1003HLOF, minimum + ", IEC(62631-3-2)IEC", 0, false},
                {F1003HM, "IEC(60093)IEC", 1e12, false},
                {F1052D, minimum, 1e16, true},
                {F1052H, "IEC(60093)IEC", 1e12, false},
                {F1052HLOF, "IEC(60093)IEC", 1e12, false}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.surface, str(run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(1e16, run().value(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    // Leaving here also keeps 1 / g.volume further down from dividing by zero.
    if (g.volume == 0) {
      EXPECT_EQ(nullptr, run().find(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
      continue;
    }
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      // The bound wording depends on the property, so it is built inside the loop for resistivity
      // and conductivity in turn; an unbounded grade uses the standard alone for both.
      const FXString base = g.bounded ? ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC")
                                      : FXString("IEC(62631-3-1)IEC");
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, base)),
                str(run().at(g.uid, p, 0, 0).note))
          << p;
      EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(g.uid, p, 0, 0)) << p;
    }
    // The tolerance scales with the value because the volumes run from 1e12 to 1e16: for 1e12 it
    // is 1e6, and for its conductivity of 1e-12 it is 1e-18.
    EXPECT_NEAR(g.volume, run().value(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15), 1e-6 * g.volume);
    EXPECT_NEAR(1 / g.volume, run().value(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-6 / g.volume);
  }
  EXPECT_EQ(nullptr, run().find(F1533, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
  EXPECT_EQ(nullptr, run().find(F1533, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// Along the flow over the ISO 10350 range, F10-02 in every direction with
// the density along the average; the density lines at 293 K.
TEST(AcetalsP75_KEPITALF10_02ToF15_33, ExpansionAndDensity) {
  const struct {
    long uid;
    double a, rho;
  } grades[] = {{F1002, 1.2e-4, 1.4101},     {F1003H, 1.2e-4, 1.4101}, {F1003HLOF, 1.2e-4, 1.4101},
                {F1003HM, 1.2e-4, 1.4101},   {F1052D, 1.3e-4, 1.3701}, {F1052H, 1.2e-4, 1.4001},
                {F1052HLOF, 1.2e-4, 1.4001}, {F1533, 1.2e-4, 1.4101}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (double t : {293.0, 310.0, 328.16}) {
      EXPECT_NEAR(g.a, run().value(g.uid, P::CTE, 0, 0, t), 1e-12) << t;
      EXPECT_NEAR(g.a * (t - 293), run().value(g.uid, P::DL_L, 0, 0, t), 1e-12) << t;
    }
    // The second stored temperature is the upper end of the line, the same 328.16 K used as the
    // last point above.
    EXPECT_EQ(328.16, run().at(g.uid, P::DL_L, 0, 0).getTemperature(1));
    EXPECT_EQ(293.0, run().at(g.uid, P::DL_L, 0, 0).getRefTemperatureK());
    // The density is an absolute value and holds no reference temperature, while dL/L counts from
    // 293 K.
    EXPECT_EQ(0.0, run().at(g.uid, P::DENSITY, 0).getRefTemperatureK());
    EXPECT_NEAR(g.rho, run().value(g.uid, P::DENSITY, 0, -1, 293), 1e-4);
    // For F1002 the density falls from about 1.410 to 1.392, since 1.0042192 cubed is about
    // 1.0127.
    EXPECT_LT(run().value(g.uid, P::DENSITY, 0, -1, 328.16), run().value(g.uid, P::DENSITY, 0, -1, 293));
    // Orientation 2 exists just where all directions are given. That also decides which curve the
    // density note names, so both checks turn on the same grade.
    EXPECT_EQ(g.uid == F1002, run().find(g.uid, P::DL_L, 0, 2) != nullptr);
    EXPECT_EQ(str(g.uid == F1002 ? ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L
                                 : ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              str(run().at(g.uid, P::DENSITY, 0).note));
  }
  // Worked by hand: 1.2e-4 * (328.16 - 293) = 1.2e-4 * 35.16 = 4.2192e-3.
  EXPECT_NEAR(4.2192e-3, run().value(F1002, P::DL_L, 0, 0, 328.16), 1e-12);
  // F1002 must repeat the expansion sets of grade 13319 in class 74, so a change to either grade
  // has to be made in both.
  expectSameSetsAt(classRun(74, 18), 13319, run(), F1002, expansionKeys());
}

}  // namespace
