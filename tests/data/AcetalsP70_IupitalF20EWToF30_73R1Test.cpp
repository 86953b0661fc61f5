// The unfilled Iupital grades F20-EW, F25-03, F30-03, F30-05 and F30-73R1
// (zDefineAcetalsP70): records and counts, sources and versions, values to
// ISO and IEC 60093, the expansion with the density along it, the curves
// over temperature, the flexural fatigue and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP70_Support.h"

namespace {

using namespace AcetalsTest;

// The unique IDs are the keys of each lookup below. They don't follow the grade order (F25-03 is
// 10067, F20-EW 12052), so a grade has to be found by its ID and not by its place among the
// records.
constexpr long F20EW = 12052, F2503 = 10067, F3003 = 3330, F3005 = 12666, F3073R1 = 18829;

// The tests below all read this one run of part 70. The 5 matches the rows of RECORDS, so a grade
// added to the class needs both changed.
const Run& run() { return classRun(70, 5); }

// clang-format off
const Record RECORDS[] = {
    {F20EW,   "Iupital F20-EW",   0, 439.15, 0, 10, 5},
    {F2503,   "Iupital F25-03",   0, 439.15, 0, 12, 8},
    {F3003,   "Iupital F30-03",   0, 439.15, 0, 16, 5},
    {F3005,   "Iupital F30-05",   0, 439.15, 0, 15, 5},
    {F3073R1, "Iupital F30-73R1", 0, 439.15, 0, 0,  6},
};
// clang-format on

TEST(AcetalsP70_IupitalF20EWToF30_73R1, AppendsFiveGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  // The text opens with the unit because it completes a number: "melt flow rate of 16" + breakdown
  // reads "melt flow rate of 16 g/10 min at $$190C$$, breakdown strength ...". F30-73R1 has no
  // breakdown strengths and so spells out its unit itself.
  const std::string breakdown =
      " g/10 min at $$190C$$, breakdown strength (LL(1 mm)LL) = DS(32 kV/mm)DS, breakdown strength (LL(3 mm)LL) = "
      "DS(19 kV/mm)DS";
  const struct {
    long uid;
    const char* composition;
    std::string note;
  } grades[] = {
      {F20EW, "non-reinforced acetal POM resin", ""},
      {F2503, "medium viscosity, non-reinforced acetal POM resin", "melt flow rate of 16" + breakdown},
      {F3003, "low viscosity, non-reinforced acetal POM resin", "melt flow rate of 27" + breakdown},
      {F3005, "low viscosity, non-reinforced acetal POM resin", "melt flow rate of 52" + breakdown},
      {F3073R1, "non-reinforced acetal POM resin",
       str(UserLabels::getULFlammability("HB", "0.8")) + ", melt flow rate of 27 g/10 min at $$190C$$"},
  };
  for (const auto& g : grades) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("acetal POM polyoxymethylene", str(m.getOtherNames())) << g.uid;
    EXPECT_EQ(g.composition, str(m.getComposition())) << g.uid;
    EXPECT_EQ(g.note, str(m.getMaterialNote())) << g.uid;
    EXPECT_EQ(POM_TYPE, (int)m.getGenericPolymerType()) << g.uid;
  }
  // The F30-73R1 note expected above is built with this same call, so a changed label format would
  // pass there unnoticed. The literal pins the format.
  EXPECT_EQ("UL 94: HB (0.8)", str(UserLabels::getULFlammability("HB", "0.8")));
}

TEST(AcetalsP70_IupitalF20EWToF30_73R1, SourcesAndVersions) {
  // 82 is the sum of the last two columns of RECORDS: 10 + 12 + 16 + 15 + 0 = 53 and 5 + 8 + 5 + 5
  // + 6 = 29. A data set added to or dropped from a grade changes both places.
  EXPECT_EQ(82, expectMakerSources(run(), {guide(), catalogue(), dataSheet(), curveSheet()}));
  // F30-73R1 gives the general catalogue's values under "994".
  DataTest::forEachDataSet(run().byId(F3073R1), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(catalogue(), str(d.getReference())) << p;
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << p;
  });
  // expectMakerSources accepts "992" or "994" for a surface resistivity; these three grades are
  // held to "992".
  for (long uid : {F2503, F3003, F3005}) {
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr())) << uid;
  }
}

// The single values: the modulus of every grade, the yield and flexural
// values as single values of all but F30-03 and F30-05, the elongation at
// break in orientation 0 (F30-73R1: at yield in 0, at break in 1).
TEST(AcetalsP70_IupitalF20EWToF30_73R1, ValuesToIsoAndIec) {
  const std::string g = guide(), dflt = "948";
  const struct {
    long uid;
    double e, ys, el, fs, fm;
  } values[] = {{F20EW, 2.9, 64, 30, 90, 2.6},
                {F2503, 2.9, 64, 27, 90, 2.6},
                {F3003, 2.9, 0, 25, 0, 0},
                {F3005, 2.9, 0, 20, 0, 0}};
  for (const auto& v : values) {
    expectIsoValue(run(), v.uid, P::ELASTIC_MODULUS, -1, v.e, g, dflt);
    expectElongation(run(), v.uid, 0, true, v.el, g, dflt);
    // Orientation 1 must be empty here, as these grades give the elongation at break alone.
    // F30-73R1 below fills both places.
    EXPECT_EQ(nullptr, run().find(v.uid, P::PERCENT_ELONGATION, 0, 1)) << v.uid;
    // A yield strength of 0 marks a grade whose strengths and flexural modulus are curves over
    // temperature. It also keeps the zeros for fs and fm from being compared.
    if (v.ys > 0) {
      expectIsoValue(run(), v.uid, P::YIELD_STRENGTH, -1, v.ys, g, dflt);
      expectIsoValue(run(), v.uid, P::FLEXURAL_STRENGTH, -1, v.fs, g, dflt);
      expectIsoValue(run(), v.uid, P::FLEXURAL_MODULUS, -1, v.fm, g, dflt);
    } else {
      EXPECT_FALSE(run().at(v.uid, P::YIELD_STRENGTH, 0).isSinglePointData()) << v.uid;
    }
  }
  const std::string c = catalogue();
  expectIsoValue(run(), F3073R1, P::ELASTIC_MODULUS, -1, 2.9, c, "994");
  expectIsoValue(run(), F3073R1, P::YIELD_STRENGTH, -1, 64, c, "994");
  expectElongation(run(), F3073R1, 0, false, 7.5, c, "994");
  expectElongation(run(), F3073R1, 1, true, 26, c, "994");
  expectIsoValue(run(), F3073R1, P::FLEXURAL_STRENGTH, -1, 91, c, "994");
  expectIsoValue(run(), F3073R1, P::FLEXURAL_MODULUS, -1, 2.7, c, "994");
  // A 0 means the property must be absent: expectIec60093 then expects no surface resistivity, and
  // neither the volume resistivity nor its conductivity.
  expectIec60093(run(), F20EW, 0, 0);
  expectIec60093(run(), F3073R1, 0, 0);
  for (long uid : {F2503, F3003, F3005}) {
    expectIec60093(run(), uid, 1e16, 1e12);
  }
  EXPECT_EQ("IEC(60093)IEC, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(run().at(F2503, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  // The identifier joins unique ID, property number, phase and orientation, with -1 for a set held
  // at phase level.
  EXPECT_EQ("3330|24|0|-1", str(run().at(F3003, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// The data sheet's 110e-6 1/K in every direction with the density from
// 1.41 g/cm3, one block in all four grades; the notes along and across the
// flow but the mean coefficients' carry no "limited data" and the
// coefficient along the flow no standard.
TEST(AcetalsP70_IupitalF20EWToF30_73R1, ExpansionAndDensity) {
  for (long uid : {F20EW, F2503, F3003, F3005}) {
    // With equal coefficients along and across the flow the weighted average is the same, (1.1e-4
    // + 2 * 1.1e-4) / 3 = 1.1e-4, so the three orientations differ in labels and notes but not in
    // values.
    expectIupitalExpansion(run(), uid, 1.1e-4, 1.1e-4, 1.41, dataSheet(), "948");
  }
  for (long uid : {F2503, F3003, F3005}) {
    // The check above compares values within tolerances; this one demands identical texts, notes
    // and breakpoints in all ten sets of the group.
    expectSameSetsAt(run(), F20EW, uid, expansionKeys());
  }
  // Worked by hand at the upper end: 1.1e-4 * (363.16 - 293) = 0.0077176, and 1.41 / 1.0077176^3 =
  // 1.3778 for the density.
  EXPECT_NEAR(0.0077176, run().value(F20EW, P::DL_L, 0, 2, 363.16), 1e-9);
  EXPECT_NEAR(1.3778, run().value(F20EW, P::DENSITY, 0, -1, 363.16), 1e-4);
  const std::string limited = "limited data, ", standard = "ISO(11359-2)ISO";
  // A find result of 0 means the note opens with the text, npos that it occurs nowhere. Comparing
  // with 0u therefore tests the position, comparing with npos only the presence.
  for (int o : {0, 1}) {
    EXPECT_NE(0u, str(run().at(F20EW, P::DL_L, 0, o).note).find(limited)) << o;
    EXPECT_EQ(0u, str(run().at(F20EW, P::MTE, 0, o).note).find(limited)) << o;
    EXPECT_EQ(0u, str(run().at(F20EW, P::CTE, 0, o).note).find(limited)) << o;
    EXPECT_NE(std::string::npos,
              str(run().at(F20EW, P::MTE, 0, o).note).find(str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS())))
        << o;
  }
  EXPECT_EQ(std::string::npos, str(run().at(F20EW, P::CTE, 0, 0).note).find(standard));
  EXPECT_NE(std::string::npos, str(run().at(F20EW, P::CTE, 0, 1).note).find(standard));
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(0u, str(run().at(F20EW, p, 0, 2).note)
                      .find(limited + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION)))
        << p;
  }
  EXPECT_EQ(nullptr, run().find(F3073R1, P::DENSITY, 0, -1));
}

// F30-03 and F30-05 give the yield strength, flexural modulus and strength
// over temperature, F30-03 the flexural fatigue of the standard grades.
TEST(AcetalsP70_IupitalF20EWToF30_73R1, CurvesOverTemperatureAndFatigue) {
  const struct {
    int p;
    const char* label;
    std::vector<double> x;
  } curves[] = {{P::YIELD_STRENGTH, "ISO 527", {233, 373.15}},
                {P::FLEXURAL_MODULUS, "ISO 178", {233, 313, 353.15}},
                {P::FLEXURAL_STRENGTH, "ISO 178", {233, 338, 373.15}}};
  for (const auto& c : curves) {
    const BlockOfData& d = run().at(F3003, c.p, 0);
    EXPECT_EQ(c.label, run().phaseLabel(F3003, c.p, 0)) << c.p;
    // Adding 4 skips "ISO ", so "ISO 527" gives "527" and the note "ISO(527)ISO".
    EXPECT_EQ(std::string("ISO(") + (c.label + 4) + ")ISO", str(d.note)) << c.p;
    EXPECT_EQ(guide(), str(d.getReference())) << c.p;
    EXPECT_EQ(bothVersions(), str(d.getAddEditHistoryVersionStr())) << c.p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << c.p;
    // n breakpoints bound n - 1 equations: one for the yield strength, two for each flexural
    // curve. The assertion ends the test on a mismatch, before the loop asks for breakpoints by
    // index.
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu()) << c.p;
    for (std::size_t k = 0; k < c.x.size(); ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature((int)k)) << c.p << " " << k;
    }
  }
  // F30-05 must repeat the three curves exactly, so the values and joins checked below on F30-03
  // hold for it too.
  expectSameSetsAt(run(), F3003, F3005,
                   {{P::YIELD_STRENGTH, 0, -1}, {P::FLEXURAL_MODULUS, 0, -1}, {P::FLEXURAL_STRENGTH, 0, -1}});
  // At 293 K the curves meet the single values of F20-EW and F25-03, 64 MPa and 2.6 GPa.
  EXPECT_NEAR(64.0, run().value(F3003, P::YIELD_STRENGTH, 0, -1, 293), 1e-3);
  EXPECT_NEAR(2.60, run().value(F3003, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-4);
  const struct {
    int p;
    double x, v;
  } joins[] = {{P::FLEXURAL_MODULUS, 313, 2.1616}, {P::FLEXURAL_STRENGTH, 338, 53.39}};
  // Both neighbouring equations are evaluated directly at the inner breakpoint, since a lookup by
  // temperature gives just one value there. Each must come within 0.1 % of the same number, for
  // instance 2.1616 +/- 0.0022 at 313 K, which rules out a visible step. The yield strength has a
  // single segment and no join.
  for (const auto& j : joins) {
    const BlockOfData& d = run().at(F3003, j.p, 0);
    EXPECT_NEAR(j.v, DataTest::polynomialValue(d.getEquation(0), j.x), 1e-3 * j.v) << j.p;
    EXPECT_NEAR(j.v, DataTest::polynomialValue(d.getEquation(1), j.x), 1e-3 * j.v) << j.p;
  }
  expectFlexuralFatigue(run(), F3003, 6000, 1e7, 47.7, 24.7, "standard grade, same data given for F20 and F30, ");
  EXPECT_EQ("3330|6|0|0", str(run().at(F3003, P::FATIGUE_S_N_CURVE, 0, 0).getDatasetUniqueIdentifierStr()));
  // F30-05 shares the temperature curves of F30-03 but not its fatigue curve.
  for (long uid : {F20EW, F2503, F3005, F3073R1}) {
    EXPECT_EQ(nullptr, run().find(uid, P::FATIGUE_S_N_CURVE, 0, 0)) << uid;
  }
}

TEST(AcetalsP70_IupitalF20EWToF30_73R1, DielectricLines) {
  for (long uid : {F2503, F3003, F3005}) {
    // The default fit type applies, a straight line in ln-ln, so the values at 100 Hz and 1 MHz
    // fix the whole dissipation curve; halfway, at 10 kHz, it gives sqrt(0.002 * 0.007), about
    // 0.0037.
    expectDielectricPair(run(), uid, 3.9, 0.002, 0.007, guide());
  }
  for (long uid : {F20EW, F3073R1}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DISSIPATION_FACTOR, 0, 0)) << uid;
  }
}

}  // namespace
