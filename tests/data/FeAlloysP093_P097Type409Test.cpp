// zDefineFeAlloysP094: 403Nb, 405, 409 and the three 409HP grades.  The
// records in order, sets per record, the data 403Nb takes from 403 and the
// 409HP grades from 409, the resistivity loops, the creep labels and the
// creep-rate points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP093_P097Support.h"

using namespace FeAlloysP093Test;

namespace {

// Each test goes through this const reference, so a check can read the records but cannot change
// what another test sees.
const Steels& s() { return types405And409(); }

const char* const CURIE_NOTE = "Curie point near $$1350F$$";

}  // namespace

TEST(FeAlloysP094, AppendsItsRecordsInOrder) {
  // Shared by the three 409HP rows under key 5. Only the S-number under key 0 and in the name
  // tells those grades apart, so a lookup by "409HP" alone is ambiguous.
  const char* hp = "409HP";
  // The first two numbers after each composition are set counts. Over the six records they add up
  // to the total checked at the end of this test: 35 + 37 + (12 + 2) + (5 + 5) + (5 + 5) + (11 +
  // 5) = 122. Adding a set to a record means changing its row and that total together.
  expectRows(s(), 94,
             {{T403NB, "403Nb", {}, "403Cb",
               "bal. Fe, 0.16 C, 11.98 Cr, 0.22 Nb, 0.0128 V, 0.029 Mo, 0.46 Mn, 0.12 Ni, 0.28 Si, 0.016 P, 0.002 S (wt %)",
               35, 0, 0, 0},
              {T405, "405",
               {{0, "S40500"}, {1, "1.4002"}, {2, "X6CrAl13"}, {3, "SUS 438HP"}, {5, "405"},
                {4, "A176 / A240 / A268 / A276 / A314"}, {9, "0Cr13Al"}, {8, "Z6CA13"}},
               "", "bal. Fe, (12-14) Cr, (0.1-0.3) Al, 0.08 C max (wt %)", 37, 0, 1753.15, 1803.15},
              {T409, "409",
               {{0, "S40900"}, {1, "1.4512"}, {2, "X2CrTi12"}, {3, "SUH 409"}, {5, "409"}, {4, "A176 / A268 / A651"},
                {6, "J405"}, {8, "Z6CT12"}, {9, "00Cr12 / 0Cr11Ti"}},
               "ferritic", "bal. Fe, (10.5-12.5) Cr, (6xC+N - 0.65 max) Ti, 0.03 C max (wt %)", 12, 2, 1753.15, 1803.15},
              {HP40910, "409HP (S40910)", {{0, "S40910"}, {5, hp}}, "ferritic",
               "bal. Fe, (10.5-11.7) Cr, 0.5 Ni max, 0.1 Nb max, 0.03 C max, 1 Mn max, 1 Si max, (0.15-0.5) Ti, 0.04 P max, "
               "0.01 S, 0.03 N max, Ti = 8 * [C+N] min (wt %)",
               5, 5, 0, 0},
              {HP40920, "409HP (S40920)", {{0, "S40920"}, {5, hp}}, "ferritic",
               "bal. Fe, (10.5-11.7) Cr, 0.5 Ni max, 0.17 Nb max, 0.03 C max, 1 Mn max, 1 Si max, 0.5 Ti max, 0.04 P max, "
               "0.01 S, 0.03 N max, Ti = 6 * [C+N] min (wt %)",
               5, 5, 0, 0},
              {HP40930, "409HP (S40930)", {{0, "S40930"}, {5, hp}}, "ferritic",
               "bal. Fe, (10.5-11.7) Cr, 0.5 Ni max, 0.7 Nb max, 0.03 C max, 1 Mn max, 1 Si max, 0.05 Ti max, 0.04 P max, "
               "0.01 S, 0.03 N max, [Ti+Nb] = 0.08 + 8 * [C+N] min, 0.75 max (wt %)",
               11, 5, 0, 0}});
  // The Curie remark belongs to the 409HP grades alone; plain 409 must have an empty material note
  // although the grades borrow its curves.
  for (long id : {T403NB, T405, T409}) EXPECT_EQ("", str(s().byId(id).getMaterialNote())) << id;
  for (long id : {HP40910, HP40920, HP40930}) EXPECT_EQ(CURIE_NOTE, str(s().byId(id).getMaterialNote())) << id;
  // The three sets of version 994 are the creep-rate orientations of 405, whose version string is
  // checked again in CreepRatePointsAreStored.
  s().expectVersionCounts(122, {{"974", 26}, {"994", 3}});
}

// 403Nb repeats the physical curves of 403 (zDefineFeAlloysP093) from the
// shared blocks, its notes led by its source's "save data as for 403".
TEST(FeAlloysP094, PhysicalDataOf403NbAreThoseOf403) {
  const Steels& t403 = austeniticAnd403();
  // No orientation is passed for these properties, so the comparison is between sets stored on
  // phase 0 itself.
  for (int p : {0, 16, 24, 8, 1, 3, 27, 2, 10}) {
    SCOPED_TRACE(p);
    const BlockOfData& nb = s().at(T403NB, p, 0);
    const BlockOfData& plain = t403.at(T403, p, 0);
    expectSameCurve(nb, plain);
    // The history version must match too, so a set reused for 403Nb keeps the version string it
    // has under 403.
    EXPECT_EQ(str(nb.getAddEditHistoryVersionStr()), str(plain.getAddEditHistoryVersionStr()));
    // Three cases: property 24 keeps the note of 403 unchanged, an empty note becomes the bare
    // lead text, and any other note gets the lead text and a comma in front. A 403 note "limited
    // data" thus turns into "save data as for 403, limited data", the text expected for properties
    // 2 and 10 below.
    if (p == 24)
      EXPECT_EQ(str(plain.note), str(nb.note));
    else if (str(plain.note).empty())
      EXPECT_EQ("save data as for 403", str(nb.note));
    else
      EXPECT_EQ("save data as for 403, " + str(plain.note), str(nb.note));
  }
  expectTwin(s().at(T403NB, 2, 0), s().at(T403NB, 10, 0), "save data as for 403, limited data");
}

// The 409HP grades carry the first ten sets alike; their expansion is 409's,
// their modulus 409's under its own note.
TEST(FeAlloysP094, The409HPGradesShareTheirData) {
  // HP40910 is the reference for the other two grades. The later comparisons of 409 with HP40910
  // alone therefore hold for HP40920 and HP40930 as well. The ten properties make up the 5 + 5
  // sets of the first two grades; HP40930 has six more, which are not compared here.
  for (long id : {HP40920, HP40930})
    for (int p : {1, 9, 25, 2, 10, 0, 8, 16, 24, 3}) {
      SCOPED_TRACE(testing::Message() << id << " " << p);
      expectSameCurve(s().at(HP40910, p, 0), s().at(id, p, 0));
      EXPECT_EQ(str(s().at(HP40910, p, 0).note), str(s().at(id, p, 0).note));
    }
  for (int p : {0, 8, 16, 24}) {
    expectSameCurve(s().at(T409, p, 0), s().at(HP40910, p, 0));
    EXPECT_EQ(str(s().at(T409, p, 0).note), str(s().at(HP40910, p, 0).note));
    EXPECT_EQ("annealed", s().phaseLabel(HP40930, p, 0));
  }
  // Property 3 stands outside the loop above because its notes differ: the curve is the same, but
  // 409 has no note while the 409HP grades name 409 as the source.
  expectSameCurve(s().at(T409, 3, 0), s().at(HP40910, 3, 0));
  EXPECT_EQ("", str(s().at(T409, 3, 0).note));
  EXPECT_EQ("same data as for 409", str(s().at(HP40910, 3, 0).note));
  // The stored value is the quotient, 0.477 / 4.184 or about 0.1140, not 0.477 itself.
  EXPECT_NEAR(0.477 / 4.184, valueAt(s().at(HP40920, 9, 0), 9, 293.15), 1e-8);
  // HP40920 can be left out, as the first loop has already matched its properties 2 and 10 to
  // those of HP40910.
  for (long id : {HP40910, HP40930}) {
    expectTwin(s().at(id, 2, 0), s().at(id, 10, 0), "");
    EXPECT_TRUE(s().at(id, 10, 0).isSinglePointData());
    // Property 10 holds the reciprocal of property 2: 1 / 6.0e-7 is about 1666666.7, so the
    // tolerance of 1 allows only rounding of the last digits.
    EXPECT_NEAR(1.0 / 6.0e-7, valueAt(s().at(id, 10, 0), 10, 293.15), 1);
  }
  // Here the pair sits under orientation 0, unlike the 409HP pair, which is stored on the phase.
  expectTwin(s().at(T409, 2, 0, 0), s().at(T409, 10, 0, 0), "annealed");
}

TEST(FeAlloysP094, PhaseLabelsOf409DependOnTheProperty) {
  // A phase label is looked up by property as well as by phase index. Phase 0 of the same steel is
  // "solid", "annealed", "sheet" or a wire condition, so an index must not be carried from one
  // property to another as if it meant the same state.
  for (int p : {1, 2, 3, 10}) EXPECT_EQ("solid", s().phaseLabel(T409, p, 0)) << p;
  for (int p : {0, 5, 8, 13, 16, 24, 29}) EXPECT_EQ("annealed", s().phaseLabel(T409, p, 0)) << p;
  EXPECT_EQ("sheet", s().phaseLabel(T409, 4, 0));
  EXPECT_EQ("galvanized wire, axial fatigue", s().phaseLabel(T409, 6, 0));
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", s().orientationLabel(T409, 4, 0, 0));
  expectExtras(s().at(T409, 4, 0, 0), 1e10, 1e10, 1.0);
  for (int o : {0, 1}) expectExtras(s().at(T409, 6, 0, o), 0.3, 1e10, 1.0);
  EXPECT_NE(std::string::npos, s().orientationLabel(T409, 6, 0, 1).find("immersed in NaCl"));
  // The last 16 characters are compared because "stress amplitude" is 16 long. The note must have
  // at least that many, or the unsigned subtraction wraps and substr throws.
  EXPECT_EQ("stress amplitude", str(s().at(T409, 6, 0, 0).note).substr(str(s().at(T409, 6, 0, 0).note).size() - 16));
}

TEST(FeAlloysP094, TestTemperaturesAreConverted) {
  // Expected kelvins follow from Celsius or Fahrenheit inputs: 800 C gives 1073.15, and 900 F
  // gives (900 + 459.67) / 1.8 = 755.372. A 0 is expected where a set has no single test
  // temperature, as for the master curve in orientation 7 of property 22.
  const struct {
    long uid;
    int property, phase, orientation;
    double kelvin;
  } rows[] = {{T403NB, 12, 0, 0, 1073.15},    {T403NB, 12, 1, 7, 1473.15},   {T405, 22, 0, 0, 755.37222222222226},
              {T405, 22, 0, 6, 1088.7055555555555}, {T405, 22, 0, 7, 0},    {T405, 30, 3, 1, 866.48333333333335},
              {T405, 39, 1, 2, 866.48333333333335}, {T405, 51, 0, 0, 699.81666666666672},
              {T409, 4, 0, 0, 293.15},       {T409, 6, 0, 1, 293.15},       {HP40930, 22, 0, 1, 1088.7055555555555},
              {T403NB, 13, 0, 0, 0}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, s().at(r.uid, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.uid << " " << r.property << " " << r.phase << " " << r.orientation;
}

TEST(FeAlloysP094, CreepLabelsAndMasterCurves) {
  // The limits 755 and 1089 are whole kelvins next to 755.37 and 1088.71, the test temperatures of
  // orientations 0 and 6 in the table above.
  expectMasterCurve(s().find(T405, 22, 0, 7), s().orientation(T405, 22, 0, 7), {18.5, 755, 1089, 19}, 16.237, 24.493);
  // These arrays and the labels run in parallel: index q is the phase of property 30, so a new
  // strain level needs an entry in each of them.
  const double C[] = {23.9, 23.7, 23.2, 23.0}, strain[] = {0.1, 0.2, 0.5, 1.0};
  const char* label[] = {"0.1% creep strain", "0.2% creep strain", "0.5% creep strain", "1% creep strain"};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(label[q], s().phaseLabel(T405, 30, q));
    const BlockOfData* m = s().find(T405, 30, q, 2);
    ElementTest::expectLmp(m, s().orientation(T405, 30, q, 2), {C[q], 810, 867, 5});
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(strain[q], s().at(T405, 30, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // For creep strength getTemperature returns time breakpoints, not temperatures. The first
    // segment spans one decade, for example from 1000 to 10000.
    EXPECT_EQ(10 * s().at(T405, 30, q, 0).getTemperature(0), s().at(T405, 30, q, 0).getTemperature(1));
  }
  expectMasterCurve(s().find(HP40930, 22, 0, 2), s().orientation(HP40930, 22, 0, 2), {15.5, 921, 1089, 5}, 14.53, 19.36);
  // isochronous curves: labels with thousands separators, plain hours as the extra value
  const char* times[] = {"5,000 h", "7,000 h", "10,000 h"};
  const double hours[] = {5000, 7000, 10000};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(times[o], s().orientationLabel(T405, 39, q, o));
      EXPECT_EQ(hours[o], s().at(T405, 39, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 2 ? 3 : 2, s().at(T405, 39, q, o).getNumOfEqu());
      EXPECT_NE(std::string::npos, str(s().at(T405, 39, q, o).note).find(std::string("data for ") + times[o]));
    }
  EXPECT_EQ("tested at $$1100F$$, creep strain", s().phaseLabel(T405, 39, 1));
}

TEST(FeAlloysP094, CreepRatePointsAreStored) {
  const int points[] = {3, 4, 5};
  for (int o = 0; o < 3; ++o) {
    const Orientation* orient = s().orientation(T405, 51, 0, o);
    // ASSERT rather than EXPECT, since the pointer is dereferenced on the next line and the test
    // has to stop if it is null.
    ASSERT_TRUE(orient);
    EXPECT_EQ(points[o], orient->getRawData().getNumDataPoints());
    EXPECT_FALSE(s().at(T405, 51, 0, o).getComposition().empty());
    EXPECT_EQ("994", str(s().at(T405, 51, 0, o).getAddEditHistoryVersionStr()));
  }
  // A raw point is kept as text, rate first and stress second, separated by a space. The sscanf
  // calls below depend on that order.
  EXPECT_EQ("1.944444E-11 41.4", str(s().orientation(T405, 51, 0, 1)->getRawData().getDataPoints()[1]));
  // the fitted lines are least squares in ln-ln: their residuals cancel
  for (int o = 1; o < 3; ++o) {
    const RawData raw = s().orientation(T405, 51, 0, o)->getRawData();
    double sum = 0;
    for (int i = 0; i < raw.getNumDataPoints(); ++i) {
      // If a point cannot be parsed, stress stays 0 and its logarithm is minus infinity, so the
      // sum cannot come out near 0.
      double rate = 0, stress = 0;
      std::sscanf(str(raw.getDataPoints()[i]).c_str(), "%lf %lf", &rate, &stress);
      // The rate is the argument of the fitted line and the stress its value. A line lying 1 % too
      // low would add ln 1.01, about 0.00995, per point, or 0.04 over four points, far beyond the
      // tolerance of 1e-6.
      sum += std::log(stress) - std::log(valueAt(s().at(T405, 51, 0, o), 51, rate));
    }
    EXPECT_NEAR(0, sum, 1e-6) << o;
  }
}

TEST(FeAlloysP094, ElongationOfTheRolledConditionsStartsAt673K) {
  // Index 0 is the lower end of the first segment, so this fixes where the data of each condition
  // begin.
  for (int o : {2, 3}) EXPECT_EQ(673, s().at(T403NB, 29, 0, o).getTemperature(0));
  for (int o : {0, 1, 4}) EXPECT_EQ(293, s().at(T403NB, 29, 0, o).getTemperature(0));
  EXPECT_EQ(3, s().at(T403NB, 13, 0, 1).getNumOfEqu());
  EXPECT_EQ(3, s().at(T403NB, 12, 1, 7).getNumOfEqu());
}
