// Behind a separator the Iupital MA grades MAH25 to MAS30, behind another
// the oil-filled FW-21 and FW-24 and the lubricated FX-11, FX-11J and
// LO-21A (zDefineAcetalsP73): records and counts, sources and versions,
// values to ISO and IEC 60093, the expansion given for both directions
// with the density along it, the dielectric lines and FW-21's
// stress-strain curve.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP70_Support.h"

namespace {

using namespace AcetalsTest;

// Holds ten grades in two groups, each behind a separator, to exact expected values, all read
// through run(). The arrays MA and GUIDED carry the split through the tests: source, version,
// elongation layout and the wording of notes go with the group. Within a group, one grade's
// expansion sets are checked by number and the others are also compared with it, and some notes
// are compared with class 72. Nothing is modified, so the order of the tests is free.
constexpr long MAH25 = 18826, MAL20 = 18827, MAL40 = 18828, MAS20 = 18824, MAS30 = 18825, FW21 = 3326, FW24 = 12060,
               FX11 = 12057, FX11J = 12058, LO21A = 12056;
// Marks the oil-filled FW grades, whose composition names the filler without an amount. That is
// different from 0, which the other rows have.
constexpr double UNDEFINED = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;

// Twelve records are ten grades and two separators, the same number as the rows of RECORDS.
const Run& run() { return classRun(73, 12); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",          0, 0,      0,         0,  0},
    {MAH25, "Iupital MAH25",  0, 443.15, 0,         10, 9},
    {MAL20, "Iupital MAL20",  0, 439.15, 0,         10, 9},
    {MAL40, "Iupital MAL40",  0, 439.15, 0,         10, 9},
    {MAS20, "Iupital MAS20",  0, 439.15, 0,         12, 9},
    {MAS30, "Iupital MAS30",  0, 439.15, 0,         12, 9},
    {-1,    "-----",          0, 0,      0,         0,  0},
    {FW21,  "Iupital FW-21",  0, 439.15, UNDEFINED, 11, 5},
    {FW24,  "Iupital FW-24",  0, 439.15, UNDEFINED, 10, 5},
    {FX11,  "Iupital FX-11",  0, 439.15, 0,         10, 8},
    {FX11J, "Iupital FX-11J", 0, 439.15, 0,         10, 8},
    {LO21A, "Iupital LO-21A", 0, 439.15, 0,         10, 8},
};
// clang-format on

const long MA[] = {MAH25, MAL20, MAL40, MAS20, MAS30};
// A grade added here must also fit the rules tied to this group: version "948" except for the
// surface resistivity, a single elongation at break, and a starting density of 1.39 unless the
// loop on expansion names it as oiled.
const long GUIDED[] = {FW21, FW24, FX11, FX11J, LO21A};

TEST(AcetalsP73_IupitalMAH25ToLO_21A, AppendsTenGradesInTwoGroups) {
  // Both separators have the uid -1, so only their position in this table tells them apart; the
  // other tests never look them up.
  expectRecords(run(), RECORDS);
  const std::string ul = str(UserLabels::getULFlammability("HB", "0.8")), mfr = "melt flow rate of ",
                    at190 = " g/10 min at $$190C$$";
  // The text starts with a comma and a space so that it can be added straight to a melt flow note.
  // The strengths are passed as strings and appear just as written: "36" gives "DS(36 kV/mm)DS".
  auto breakdown = [](const char* thin, const char* thick) {
    return std::string(", breakdown strength (LL(1 mm)LL) = DS(") + thin +
           " kV/mm)DS, breakdown strength (LL(3 mm)LL) = DS(" + thick + " kV/mm)DS";
  };
  // The MA notes open with the flammability label, the others directly with the melt flow rate.
  // MAS20's "9.0" keeps its zero because the notes are compared as text.
  const struct {
    long uid;
    const char* composition;
    std::string note;
  } grades[] = {
      {MAH25, "acetal POM resin", ul + ", " + mfr + "14" + at190},
      {MAL20, "acetal POM resin", ul + ", " + mfr + "10" + at190 + breakdown("36", "19")},
      {MAL40, "acetal POM resin", ul + ", " + mfr + "53" + at190 + breakdown("36", "19")},
      {MAS20, "acetal POM resin", ul + ", " + mfr + "9.0" + at190 + breakdown("32", "19")},
      {MAS30, "acetal POM resin", ul + ", " + mfr + "27" + at190 + breakdown("32", "19")},
      {FW21, "oil filled, natural color, acetal POM resin", mfr + "9.5" + at190},
      {FW24, "oil filled, natural color, acetal POM resin", mfr + "9.5" + at190},
      {FX11, "lubricated acetal POM resin", mfr + "10" + at190 + breakdown("36", "19")},
      {FX11J, "lubricated acetal POM resin", mfr + "53" + at190 + breakdown("36", "19")},
      {LO21A, "lubricated acetal POM resin", mfr + "10" + at190 + breakdown("30", "18")},
  };
  for (const auto& g : grades) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("acetal POM polyoxymethylene", str(m.getOtherNames())) << g.uid;
    EXPECT_EQ(g.composition, str(m.getComposition())) << g.uid;
    EXPECT_EQ(g.note, str(m.getMaterialNote())) << g.uid;
  }
}

// The MA grades cite the general catalogue under "994"; the others the
// properties guide (FW-21's stress-strain curve the data sheet).
TEST(AcetalsP73_IupitalMAH25ToLO_21A, SourcesAndVersions) {
  EXPECT_EQ(184, expectMakerSources(run(), {guide(), catalogue(), curveSheet()}));
  for (long uid : MA) {
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(catalogue(), str(d.getReference())) << uid << " " << p;
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  }
  for (long uid : GUIDED) {
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int, int, const BlockOfData& d) {
      // The two conditions are independent. FW-21's stress-strain curve has the other source but
      // still version "948", while a surface resistivity cites the guide like its neighbours but
      // stands under "992".
      EXPECT_EQ(p == P::ENG_STRESS_ENG_STRAIN ? curveSheet() : guide(), str(d.getReference())) << uid << " " << p;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p;
    });
  }
}

// The MA grades give the elongation at yield (0) and at break (1), the
// others at break alone; the MA grades' conductivity is noted as the
// resistivity, the FX and LO grades' as its reciprocal.
TEST(AcetalsP73_IupitalMAH25ToLO_21A, ValuesToIsoAndIec) {
  const std::string c = catalogue(), g = guide();
  // The fields ey and eb are the elongations at yield and at break; ey goes to orientation 0 and
  // eb to orientation 1 below. For MAH25 these are 11 and 35.
  const struct {
    long uid;
    double e, ys, ey, eb, fs, fm;
  } ma[] = {{MAH25, 3.05, 69, 11, 35, 98, 2.95},
            {MAL20, 2.7, 55, 9, 35, 81, 2.5},
            {MAL40, 2.7, 55, 7.5, 25, 81, 2.5},
            {MAS20, 2.9, 64, 8.5, 30, 90, 2.6},
            {MAS30, 2.9, 64, 7.5, 25, 91, 2.7}};
  for (const auto& v : ma) {
    expectIsoValue(run(), v.uid, P::ELASTIC_MODULUS, -1, v.e, c, "994");
    expectIsoValue(run(), v.uid, P::YIELD_STRENGTH, -1, v.ys, c, "994");
    expectElongation(run(), v.uid, 0, false, v.ey, c, "994");
    expectElongation(run(), v.uid, 1, true, v.eb, c, "994");
    expectIsoValue(run(), v.uid, P::FLEXURAL_STRENGTH, -1, v.fs, c, "994");
    expectIsoValue(run(), v.uid, P::FLEXURAL_MODULUS, -1, v.fm, c, "994");
    // The last argument departs from the default that the guided grades use below, because the
    // conductivity's note is worded differently here.
    expectIec60093(run(), v.uid, 1e16, 1e12, false);
  }
  // The two FW grades have 0 for surface and volume, meaning that no electrical values are given.
  // There is one elongation field only, as these grades have none at yield.
  const struct {
    long uid;
    double e, ys, eb, fs, fm, surface, volume;
  } guided[] = {{FW21, 2.8, 56, 30, 81, 2.5, 0, 0},
                {FW24, 2.6, 51, 35, 75, 2.4, 0, 0},
                {FX11, 2.7, 55, 35, 81, 2.5, 1e16, 1e12},
                {FX11J, 2.7, 55, 25, 81, 2.5, 1e16, 1e12},
                {LO21A, 2.7, 56, 40, 80, 2.5, 1e16, 1e12}};
  for (const auto& v : guided) {
    expectIsoValue(run(), v.uid, P::ELASTIC_MODULUS, -1, v.e, g, "948");
    expectIsoValue(run(), v.uid, P::YIELD_STRENGTH, -1, v.ys, g, "948");
    expectElongation(run(), v.uid, 0, true, v.eb, g, "948");
    // With the break value in orientation 0, a set in orientation 1 would mean that the layout of
    // the MA grades had been used by mistake.
    EXPECT_EQ(nullptr, run().find(v.uid, P::PERCENT_ELONGATION, 0, 1)) << v.uid;
    expectIsoValue(run(), v.uid, P::FLEXURAL_STRENGTH, -1, v.fs, g, "948");
    expectIsoValue(run(), v.uid, P::FLEXURAL_MODULUS, -1, v.fm, g, "948");
    expectIec60093(run(), v.uid, v.surface, v.volume);
  }
  // The last number is the orientation, so the elongation at break ends in 1 and the density, kept
  // at phase level, in -1.
  EXPECT_EQ("18826|29|0|1", str(run().at(MAH25, P::PERCENT_ELONGATION, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18826|24|0|-1", str(run().at(MAH25, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// 110e-6 1/K given for both directions: the MA grades' in the catalogue's
// twelve digits, along and across the flow noted as such; the density
// from 1.41 g/cm3 (MA and FW grades) or 1.39 (FX and LO grades).
TEST(AcetalsP73_IupitalMAH25ToLO_21A, ExpansionAndDensity) {
  for (long uid : MA) {
    expectIupitalExpansion(run(), uid, 1.1e-4, 1.1e-4, 1.41, catalogue(), "994");
    // The first round compares MAH25 with itself; the other four show that the whole group shares
    // one set of expansion data.
    expectSameSetsAt(run(), MAH25, uid, expansionKeys());
  }
  const std::string same = ", " + str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS());
  const FXString notes[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION};
  // All three orientations follow one pattern here, the weighted average included, unlike FL2010
  // in class 72, whose average names neither the standard nor the shared data.
  for (int o = 0; o < 3; ++o) {
    const std::string head = "ISO(11359-2)ISO, limited data, " + str(notes[o]) + same;
    EXPECT_EQ(head, str(run().at(MAS20, P::MTE, 0, o).note)) << o;
    EXPECT_EQ(head, str(run().at(MAS20, P::CTE, 0, o).note)) << o;
    EXPECT_EQ(head + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
              str(run().at(MAS20, P::DL_L, 0, o).note))
        << o;
  }
  // The curve gives slightly less than the nominal 1.41 at 293 K. The gap is 9e-8 and the
  // tolerance 1e-8, so a plain 1.41 would fail.
  EXPECT_NEAR(1.40999991, run().value(MAL20, P::DENSITY, 0, -1, 293), 1e-8);
  for (long uid : GUIDED) {
    // The flag picks both the starting density and the grade to compare with, FW-21 or FX-11, each
    // the first of its kind in GUIDED.
    const bool oiled = uid == FW21 || uid == FW24;
    expectIupitalExpansion(run(), uid, 1.1e-4, 1.1e-4, oiled ? 1.41 : 1.39, guide(), "948");
    expectSameSetsAt(run(), oiled ? FW21 : FX11, uid, expansionKeys());
    // At 363.16 K the length has grown by 1.1e-4 x 70.16 = 7.7176e-3, so the density is divided by
    // 1.0077176 cubed: 1.41 becomes 1.37785 and 1.39 becomes 1.35831.
    EXPECT_NEAR(oiled ? 1.37785 : 1.35831, run().value(uid, P::DENSITY, 0, -1, 363.16), 1e-5) << uid;
    EXPECT_NEAR(7.7176e-3, run().value(uid, P::DL_L, 0, 1, 363.16), 1e-9) << uid;
  }
  // The guide's notes as the filled grades' of the class before.
  const AcetalsTest::Run& p72 = classRun(72, 4);
  for (const SetKey& k : expansionKeys()) {
    // A key holds property, phase and orientation in that order. The phase is skipped, since both
    // lookups below pass 0 for it.
    const int p = std::get<0>(k), o = std::get<2>(k);
    EXPECT_EQ(str(p72.at(3327, p, 0, o).note), str(run().at(FX11, p, 0, o).note)) << p << " " << o;
  }
}

TEST(AcetalsP73_IupitalMAH25ToLO_21A, DielectricLinesAndStressStrain) {
  for (long uid : {MAS20, MAS30}) {
    expectDielectricPair(run(), uid, 3.9, 0.002, 0.007, catalogue(), 7);
  }
  // A line in ln f: halfway at 10 kHz.
  EXPECT_NEAR(0.0045, run().value(MAS30, P::DISSIPATION_FACTOR, 0, 0, 1e4), 1e-9);
  for (long uid : {MAH25, MAL20, MAL40, FW21, FX11}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0)) << uid;
  }
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run().at(FW21, SS, 0, 0);
  // A wrong number of segments has to stop the test, as both equations are used by index further
  // down.
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_EQ(0.16, d.getTemperature(1));
  EXPECT_EQ(0.4, d.getTemperature(2));
  EXPECT_NEAR(58.23, DataTest::polynomialValue(d.getEquation(0), 0.16), 0.01);
  // The second polynomial must start where the first one ends, at 58.23 for a strain of 0.16;
  // otherwise the stress would jump between the segments.
  EXPECT_NEAR(58.23, DataTest::polynomialValue(d.getEquation(1), 0.16), 0.01);
  // Past the joint the stress falls from 58.23 to 55.94 at the last strain, 0.4, so the curve has
  // its higher stress inside the range and not at its end.
  EXPECT_NEAR(55.94, run().value(FW21, SS, 0, 0, 0.4), 0.01);
  EXPECT_NEAR(0.0, run().value(FW21, SS, 0, 0, 0.0), 1e-12);
  EXPECT_EQ(str(classRun(72, 4).at(3327, SS, 0, 0).note), str(d.note));
  // One getter serves several kinds of quantity, as its name lists; for a stress-strain curve it
  // holds the strain rate, here a named constant for an approximate rate.
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The curve belongs to 23 C, which is 296.15 K, and not to the 293.15 K at which the single
  // values are read.
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  for (long uid : {FW24, FX11, FX11J, LO21A, MAH25}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  }
}

}  // namespace
