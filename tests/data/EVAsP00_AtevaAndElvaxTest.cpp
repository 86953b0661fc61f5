// The ATEVA and Elvax ethylene-vinyl acetate grades (zDefineEVAsP00), the
// first class of the EVA list box: records, separators and counts; the
// ATEVA sheet values and stress-strain curves at 23 C, the Elvax curves
// from -20 to 49 C through the sheet's values.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/EVAsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace EVAsTest;

// Unique IDs as the records carry them. They do not follow the list order: 3325A is 12960 but
// stands before 3325AC at 12958, so the rows of RECORDS fix the order, not these numbers.
constexpr long A1241 = 12957, A3325A = 12960, A3325AC = 12958, A3325ACX = 12959, A4030AC = 12961, A4030ACG = 12962,
               A4030ACX = 12963, E250 = 962, E260 = 963, E265 = 964, E360 = 965, E450 = 966, E460 = 967, E470 = 968,
               E550 = 969;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

// Class 0 with its 18 records, 15 grades and 3 separators. The count has to match the rows of
// RECORDS, so a record added to the class changes both.
const Run& run() { return classRun(0, 18); }

// clang-format off
const Record RECORDS[] = {
    {A1241,    "ATEVA 1241 (12% VA, 10 MFI)",    0, 368.15, 0, 1, 3},
    {-1,       "-----",                          0, 0,      0, 0, 0},
    {A3325A,   "ATEVA 3325A (33% VA, 43 MFI)",   0, 333.15, 0, 1, 4},
    {A3325AC,  "ATEVA 3325AC (33% VA, 43 MFI)",  0, 333.15, 0, 1, 4},
    {A3325ACX, "ATEVA 3325ACX (33% VA, 43 MFI)", 0, 333.15, 0, 1, 4},
    {-1,       "-----",                          0, 0,      0, 0, 0},
    {A4030AC,  "ATEVA 4030AC (40% VA, 55 MFI)",  0, 325.15, 0, 1, 4},
    {A4030ACG, "ATEVA 4030ACG (40% VA, 55 MFI)", 0, 325.15, 0, 1, 4},
    {A4030ACX, "ATEVA 4030ACX (40% VA, 55 MFI)", 0, 325.15, 0, 1, 4},
    {-1,       "-----",                          0, 0,      0, 0, 0},
    {E250,     "Elvax 250 (28% VA, 25 MI)",      0, 0,      0, 3, 1},
    {E260,     "Elvax 260 (28% VA, 6 MI)",       0, 0,      0, 3, 1},
    {E265,     "Elvax 265 (28% VA, 3 MI)",       0, 0,      0, 3, 1},
    {E360,     "Elvax 360 (25% VA, 2 MI)",       0, 0,      0, 3, 1},
    {E450,     "Elvax 450 (18% VA, 8 MI)",       0, 0,      0, 3, 1},
    {E460,     "Elvax 460 (18% VA, 2.5 MI)",     0, 0,      0, 3, 1},
    {E470,     "Elvax 470 (18% VA, 0.7 MI)",     0, 0,      0, 3, 1},
    {E550,     "Elvax 550 (15% VA, 8 MI)",       0, 0,      0, 3, 1},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(EVAsP00_AtevaAndElvax, AppendsTheGradesAndThreeSeparators) {
  expectRecords(run(), RECORDS);
  // Samples every ATEVA grade and the first and last Elvax. Indices 1, 5 and 9 are left out
  // because they are separators, whose other names must be empty.
  for (int i : {0, 2, 3, 4, 6, 7, 8, 10, 17}) {
    EXPECT_EQ("ethylene vinyl acetate EVA (ethylene-vinyl acetate)", text(run().record(i).getOtherNames())) << i;
  }
  // The two families word their composition differently, ATEVA by weight percent of vinyl acetate
  // and Elvax with ethylene as the balance, so one of each is pinned.
  EXPECT_EQ("33 wt% vinyl acetate EVA (ethylene-vinyl acetate)", text(run().byId(A3325ACX).getComposition()));
  EXPECT_EQ("bal. ethylene, 15 vinyl acetate (wt %), EVA (ethylene-vinyl acetate)", text(run().byId(E550).getComposition()));
  // 95 C is the 368.15 K of the row. The comparison is exact, so the stored value must equal what
  // convertCtoK gives.
  EXPECT_EQ(TempConversion::convertCtoK(95), run().byId(A1241).getTmp());
  EXPECT_EQ("", text(run().byId(E250).getMaterialNote()));
  // Only this phrase is looked for, so the rest of the note may change. The $$ marks belong to the
  // stored text.
  EXPECT_NE(std::string::npos, text(run().byId(A1241).getMaterialNote()).find("Vicat softening temperature = $$72C$$"));
  // An identifier joins unique ID, property, phase and orientation, so "12957|5|0|0" is property 5
  // in phase 0, orientation 0. A set without an orientation ends in -1, as the density below does.
  EXPECT_EQ("12957|5|0|0", text(run().at(A1241, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12957|29|0|0", text(run().at(A1241, P::PERCENT_ELONGATION, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12957|24|0|-1", text(run().at(A1241, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12957|35|0|0", text(run().at(A1241, SS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("962|32|0|-1", text(run().at(E250, P::FLEXURAL_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  // ATEVA 1241 has no flexural modulus, which is why its row in the sheet values below holds 0 in
  // that column.
  EXPECT_EQ(nullptr, run().find(A1241, P::FLEXURAL_MODULUS, 0));
}

// The ATEVA values of the sheet; the 4030 grades' elongation a minimum.
TEST(EVAsP00_AtevaAndElvax, AtevaSheetValues) {
  const std::string sheet = text(ReferencesCelanese::CELANESE_DATASHEET), atBreak = text(ConstantsForPlasticsData::AT_BREAK);
  // Columns are unique ID, tensile strength, elongation, flexural modulus and density. A modulus
  // of 0 marks a grade without one, not a value to compare.
  const double values[][5] = {{A1241, 13, 710, 0, 0.932},      {A3325A, 9, 900, 0.007, 0.952},
                              {A3325AC, 9, 900, 0.007, 0.952}, {A3325ACX, 9, 900, 0.007, 0.952},
                              {A4030AC, 5, 1150, 0.0019, 0.962}, {A4030ACG, 5, 1150, 0.0019, 0.962},
                              {A4030ACX, 5, 1150, 0.002, 0.962}};
  for (const auto& v : values) {
    // The table is all doubles, so the ID is cast back; whole numbers of this size survive the
    // trip exactly.
    const long uid = (long)v[0];
    SCOPED_TRACE(uid);
    // Single values are compared exactly, without a tolerance. Tensile strength and elongation sit
    // under orientation 0, modulus and density under -1.
    EXPECT_EQ(v[1], run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(v[2], run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    if (v[3] > 0) { EXPECT_EQ(v[3], run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15)); }
    EXPECT_EQ(v[4], run().value(uid, P::DENSITY, 0, -1, 293.15));
    EXPECT_EQ("ASTM D638, " + text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(atBreak, run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    const std::string note = text(run().at(uid, P::PERCENT_ELONGATION, 0, 0).note);
    const bool minimum = uid == A4030AC || uid == A4030ACG || uid == A4030ACX;
    // Comparing two booleans tests both directions: a 4030 note must begin with the minimum text
    // and a comma, and any other grade's note must not. The text found further along gives a
    // position above 0 and counts as not minimum.
    EXPECT_EQ(minimum, note.find(text(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ") == 0) << note;
    // Goes through the data sets of the grade, the stress-strain curve included, so a set added
    // with another reference fails here.
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(sheet, text(d.getReference())) << p;
    });
  }
}

// The stress-strain curves at 23 C: from zero, continuous, ending below
// the tensile strength; the grades of one copolymer one curve.
TEST(EVAsP00_AtevaAndElvax, AtevaStressStrainCurves) {
  // Columns are unique ID, last strain and the stress there. One grade stands for each copolymer;
  // the others are tied to it by the equation comparison at the end.
  const double ends[][3] = {{A1241, 6.25, 11.90}, {A3325A, 10.9, 7.866}, {A4030AC, 13.5, 4.619}};
  for (const auto& e : ends) {
    const long uid = (long)e[0];
    SCOPED_TRACE(uid);
    // In a stress-strain set the breakpoints read through getTemperature are strains, so the test
    // temperature is kept apart, as the reference temperature.
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    // Four equations need breakpoints 0 to 4. A wrong count ends the whole test here, before the
    // loops below index equations that may not exist.
    ASSERT_EQ(4, d.getNumOfEqu());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_50_51_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(uid, SS, 0));
    EXPECT_EQ("tested at $$23C$$, " + text(ConstantsForPlasticsData::TESTED_TO_BREAK), run().orientationLabel(uid, SS, 0, 0));
    EXPECT_NEAR(0.0, DataTest::polynomialValue(d.getEquation(0), 0.0), 1e-12);
    // Equations k - 1 and k meet at breakpoint k, so only the inner breakpoints 1 to 3 are joints.
    // The tolerance is relative with a small absolute floor: a stress of 10 may differ by about
    // 1e-5.
    for (int k = 1; k < 4; ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-6 * left + 1e-9) << k;
    }
    EXPECT_EQ(e[1], d.getTemperature(4));
    EXPECT_NEAR(e[2], run().value(uid, SS, 0, 0, e[1]), 0.01);
    // The curve's last stress must stay strictly below the sheet's strength, for 1241 about 11.90
    // against 13, although the two are read at slightly different temperatures.
    EXPECT_LT(run().value(uid, SS, 0, 0, e[1]), run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  }
  // A point inside the curve, at strain 0.15, since the checks above fix values only at its two
  // ends.
  EXPECT_NEAR(0.921, run().value(A3325A, SS, 0, 0, 0.15), 1e-3);
  // The first of each pair is a grade checked above, so equal equations carry those results over
  // to the second. Breakpoints are not compared here.
  const long same[][2] = {{A3325A, A3325AC}, {A3325A, A3325ACX}, {A4030AC, A4030ACG}, {A4030AC, A4030ACX}};
  for (const auto& s : same) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(text(run().at(s[0], SS, 0, 0).getEquation(k)), text(run().at(s[1], SS, 0, 0).getEquation(k))) << s[1];
    }
  }
}

// The Elvax curves on 253 K to 322 K pass through the sheet's values at
// -20, 23 and 49 C to within 0.1 %.
TEST(EVAsP00_AtevaAndElvax, ElvaxCurvesThroughTheSheetValues) {
  // Each array of three follows the order of ts below: flexural modulus, tensile strength and
  // elongation at 253, 296 and 322 K.
  const struct {
    long uid;
    double fm[3], uts[3], el[3];
  } grades[] = {{E250, {0.079, 0.011, 0.0062}, {23, 9, 1.4}, {400, 850, 500}},
                {E260, {0.094, 0.016, 0.010}, {33, 14, 3.4}, {450, 800, 700}},
                {E265, {0.086, 0.016, 0.0097}, {51, 17, 4.2}, {500, 750, 800}},
                {E360, {0.086, 0.026, 0.017}, {45, 18, 5.5}, {500, 800, 900}},
                {E450, {0.197, 0.040, 0.018}, {28, 15, 5.5}, {450, 800, 750}},
                {E460, {0.216, 0.048, 0.023}, {33, 19, 8.3}, {500, 750, 800}},
                {E470, {0.244, 0.052, 0.023}, {42, 28, 9.7}, {500, 750, 850}},
                {E550, {0.223, 0.052, 0.027}, {23, 14, 6.9}, {500, 700, 650}}};
  // Whole kelvins, not the exact conversions: 49 C is 322.15 K, which would lie past the curves'
  // last breakpoint at 322.
  const double ts[] = {253, 296, 322};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (int i = 0; i < 3; ++i) {
      // The tolerance scales with the value because the numbers run from 0.0062 to 900; a modulus
      // of 0.079 may be off by 0.000079.
      EXPECT_NEAR(g.fm[i], run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, ts[i]), 1e-3 * g.fm[i]) << ts[i];
      EXPECT_NEAR(g.uts[i], run().value(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, ts[i]), 1e-3 * g.uts[i]) << ts[i];
      EXPECT_NEAR(g.el[i], run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, ts[i]), 1e-3 * g.el[i]) << ts[i];
    }
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      const BlockOfData& d = run().at(g.uid, p, 0, 0);
      // Breakpoint 1 is already the upper end, so a single equation spans the range. Here the
      // breakpoints are real temperatures and the reference temperature stays 0, unlike in the
      // stress-strain sets.
      EXPECT_EQ(253.0, d.getTemperature(0)) << p;
      EXPECT_EQ(322.0, d.getTemperature(1)) << p;
      EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ("DuPont Elvax datasheet", text(d.getReference())) << p;
    }
  }
  // The notes are not worded alike from grade to grade: 250 has the ASTM( )ASTM form and no
  // company name, 550 the plain form with one. Both are pinned as stored, so making them uniform
  // fails here.
  EXPECT_EQ("ASTM(D790)ASTM, melt index of 25 dg/min", text(run().at(E250, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_EQ("ASTM D 790, melt index of 8 dg/min, DuPont", text(run().at(E550, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_EQ("ASTM D 638, type IV, 51 mm/min cross-head speed, melt index of 6.0 dg/min, DuPont",
            text(run().at(E260, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
  EXPECT_EQ("melt index of 25 dg/min", text(run().at(E250, P::DENSITY, 0).note));
  // Elvax 265 and 460 list the same elongations, 500, 750 and 800, and are expected to share one
  // equation text.
  EXPECT_EQ(text(run().at(E265, P::PERCENT_ELONGATION, 0, 0).getEquation(0)),
            text(run().at(E460, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
}

}  // namespace
