// Tantalum's mechanical families: compressive yield and stress-strain curves of the
// Zerilli-Armstrong fit, fatigue, stress rupture and creep strength with their Larson-Miller
// master curves, isochronous creep and creep rate with its measured points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;
using P = DefinePropNames;

namespace {

// Looks up tantalum's stored curves by property, phase and orientation and compares their
// equations, breakpoints, labels, notes and measured points with tables of expected values. Each
// test covers one property: it gets a data block or an orientation, mostly asserts that the
// pointer is set, then checks the fields. The text helpers split a polynomial into its constant
// and its x terms, so that curves can be compared as text or against a formula. The element list
// counts from zero, which puts atomic number 73 at index 72. The tests change no shared state and
// do not depend on their order.
const Material& ta() { return elements()[72]; }

/// The constant term of a polynomial text (0 when its last term holds x).
double constantTerm(const FXString& text) {
  // The last space-separated token is the candidate for the constant. A text without a space is
  // taken whole, so a flat curve such as 4.275966000E+02 is its own constant.
  std::string s = text.text();
  size_t p = s.rfind(' ');
  std::string last = p == std::string::npos ? s : s.substr(p + 1);
  if (last.find('x') != std::string::npos) return 0.0;
  double v = std::atof(last.c_str());
  // The sign is a token of its own, so atof sees only the magnitude and a minus sign just before
  // the last space must be applied by hand: a text ending in "- 5.0" gives -5. Testing p first
  // keeps the index s[p - 1] inside the string.
  if (p != std::string::npos && p >= 2 && s[p - 1] == '-') v = -v;
  return v;
}

/// The text without its constant term.
std::string variableTerms(const FXString& text) {
  std::string s = text.text();
  // Two trailing tokens are dropped, the sign and the number: the inner search finds the last
  // space, the outer one the space before it. The text must really end in a constant, since a
  // final x term would be cut off just the same. With fewer than two spaces the search normally
  // fails and the whole text comes back.
  return s.substr(0, s.rfind(' ', s.rfind(' ') - 1));
}

// T is in kelvin and the rate, per second, must be above zero because its natural logarithm is
// taken. At a rate of 1 the logarithm vanishes and only the thermal term is left. For 298.15 K and
// 5000/s the exponent is -2.90696 + 1.71410 = -1.19287, which gives 55 + 530.863 = 585.863.
double zerilliArmstrong(double T, double rate) {
  return 55 + 1750 * std::exp(-0.00975 * T + 0.000675 * T * std::log(rate));
}

TEST(Tantalum, CompressiveYieldPerStrainRate) {
  // Rates and labels are parallel arrays indexed by orientation, so a new strain rate needs an
  // entry in both and a higher loop limit.
  const double rates[] = {0.001, 0.01, 0.1, 1, 10, 100, 1000, 5000};
  const char* labels[] = {"0.001/s strain rate", "0.01/s strain rate", "0.1/s strain rate", "1/s strain rate",
                          "10/s strain rate", "100/s strain rate", "1000/s strain rate", "5000/s strain rate"};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData* d = dataSet(ta(), P::COMP_YIELD_STRENGTH, 0, o);
    ASSERT_TRUE(d) << o;
    EXPECT_STREQ(orientationLabel(ta(), P::COMP_YIELD_STRENGTH, 0, o).text(), labels[o]);
    EXPECT_DOUBLE_EQ(d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), rates[o]);
    // The four slowest rates, up to 1/s, are stored in two segments, the faster ones in a single
    // polynomial.
    EXPECT_EQ(d->getNumOfEqu(), o < 4 ? 2 : 1);
    EXPECT_STREQ(d->getComposition().text(),
                 "bal. Ta, 0.0012 C, 0.005 O max, 0.001 N max, 0.0005 H max, 0.006 W, 0.025 Nb (wt %)");
  }
  EXPECT_STREQ(phaseLabel(ta(), P::COMP_YIELD_STRENGTH, 0).text(), "annealed");
}

TEST(Tantalum, CompressiveCurvesShareTheirTermsAndFollowTheStatedConstants) {
  const double rates[] = {0.001, 10, 1000, 5000};
  const char* phases[] = {"annealed, 0.001/s", "annealed, 10/s", "annealed, 1000/s", "annealed, 5000/s"};
  const int celsius[] = {25, 325, 375, 425, 475, 550, 700, 1000};
  // The curve at 0.001/s and 25 C is the reference whose x terms the other 31 must repeat
  // character for character.
  const BlockOfData* first = dataSet(ta(), P::COMP_TRUE_STRESS_STRAIN, 0, 0);
  ASSERT_TRUE(first);
  for (int p = 0; p < 4; ++p) {
    EXPECT_STREQ(phaseLabel(ta(), P::COMP_TRUE_STRESS_STRAIN, p).text(), phases[p]);
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = dataSet(ta(), P::COMP_TRUE_STRESS_STRAIN, p, o);
      ASSERT_TRUE(d) << p << " " << o;
      char label[32];
      std::snprintf(label, sizeof label, "tested at $$%dC$$", celsius[o]);
      EXPECT_STREQ(orientationLabel(ta(), P::COMP_TRUE_STRESS_STRAIN, p, o).text(), label);
      double T = TempConversion::convertCtoK(celsius[o]);
      EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), T);
      EXPECT_DOUBLE_EQ(d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), rates[p]);
      ASSERT_EQ(d->getNumOfEqu(), 2);
      // The breakpoints of this property are strains, although the accessor speaks of temperature.
      // Index 1 is the joint between the two equations.
      EXPECT_DOUBLE_EQ(d->getTemperature(1), 0.0125);
      double c0 = constantTerm(d->getEquation(0));
      // The tolerance scales with the constant because the texts carry nine significant digits; at
      // 585.863 it allows about 2.9E-05.
      EXPECT_NEAR(c0, zerilliArmstrong(T, rates[p]), 5e-8 * c0) << p << " " << o;
      // Temperature and rate only shift a curve up or down, so the step between the constants of
      // its two segments is the same for all 32 curves.
      EXPECT_NEAR(constantTerm(d->getEquation(1)) - c0, 75.644698, 1e-6);
      EXPECT_EQ(variableTerms(d->getEquation(0)), variableTerms(first->getEquation(0)));
      EXPECT_EQ(variableTerms(d->getEquation(1)), variableTerms(first->getEquation(1)));
    }
  }
  // The hottest, slowest curve and the coldest, fastest one pin both extremes as text. Fourteen
  // characters are exactly one number in this format. Here the thermal term has shrunk to
  // 1.88E-05, leaving almost only the 55.
  EXPECT_STREQ(dataSet(ta(), P::COMP_TRUE_STRESS_STRAIN, 0, 7)->getEquation(0).right(14).text(), "5.50000188E+01");
  EXPECT_STREQ(dataSet(ta(), P::COMP_TRUE_STRESS_STRAIN, 3, 0)->getEquation(0).right(14).text(), "5.85863191E+02");
}

TEST(Tantalum, FatigueCurvesKeepTheirEnduranceFromTheKnee) {
  // The knee is a number of cycles, where the sloping first equation hands over to the flat second
  // one.
  struct Case { int phase, orientation; double refT, knee; const char* endurance; };
  const Case cases[] = {{0, 0, TempConversion::convertFtoK(75), 2480000, "4.275966000E+02"},
                        {1, 0, TempConversion::convertFtoK(75), 880000, "4.414548000E+02"},
                        {1, 1, TempConversion::convertFtoK(-100), 1880000, "4.710393000E+02"}};
  for (const Case& c : cases) {
    const BlockOfData* d = dataSet(ta(), P::FATIGUE_S_N_CURVE, c.phase, c.orientation);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), c.refT);
    EXPECT_DOUBLE_EQ(d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), -1);
    EXPECT_GT(d->getTrueStrainAtOnsetOfNecking_eNStrainRate(), 5e9);
    EXPECT_DOUBLE_EQ(d->getKtForFatigue(), 1.0);
    EXPECT_DOUBLE_EQ(d->getTemperature(1), c.knee);
    EXPECT_DOUBLE_EQ(d->getTemperature(2), 10000000);
    // The whole text must be one number, with no x term, so the strength stays constant from the
    // knee to the last breakpoint at 10 million cycles.
    EXPECT_STREQ(d->getEquation(1).text(), c.endurance);
  }
}

// C5 belongs to the recrystallized sheet and its version 948, C6 to the cold worked sheet and its
// version 978. The creep tests pick between them by phase, so the pairs must stay together.
const char* const C5 = "bal. Ta, 0.003 C, 0.0016 O, 0.001 N, 0.04 max others (wt %)";
const char* const C6 = "bal. Ta, 0.004 W, 0.001 Mo, 0.0005 Ti, 0.0001 Cu, 0.0025 Al, 0.0032 Nb, 0.0016 Si, 0.0005 Ni, 0.0005 Cr max, 0.001 Fe, 0.002 N, 0.0046 O, 0.0025 C (wt %)";

TEST(Tantalum, StressRuptureOfBothSheets) {
  const int C[] = {750, 1000, 1200, 1400};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData* d = dataSet(ta(), P::STRESS_RUPTURE, 0, o);
    ASSERT_TRUE(d);
    EXPECT_EQ((int)d->getEquationType(), 3);
    EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), TempConversion::convertCtoK(C[o]));
    EXPECT_STREQ(d->getComposition().text(), C5);
    EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), "948");
  }
  EXPECT_STREQ(phaseLabel(ta(), P::STRESS_RUPTURE, 0).text(), "recrystallized sheet");
  // The master curve sits one orientation after the last test temperature: index 4 after four
  // temperatures here, index 3 after three for the cold worked sheet. The limits 1023 and 1674 are
  // 750 C and 1400 C in kelvin, to within one degree.
  expectLmp(dataSet(ta(), P::STRESS_RUPTURE, 0, 4), orientation(ta(), P::STRESS_RUPTURE, 0, 4), {14.5, 1023, 1674, 5});
  EXPECT_STREQ(dataSet(ta(), P::STRESS_RUPTURE, 0, 4)->getReference().text(), "calculated from the stress-rupture data");
  EXPECT_STREQ(dataSet(ta(), P::STRESS_RUPTURE, 0, 4)->getComposition().text(), C5);
  const int F[] = {2200, 2600, 3000};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData* d = dataSet(ta(), P::STRESS_RUPTURE, 1, o);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), TempConversion::convertFtoK(F[o]));
    EXPECT_STREQ(d->getComposition().text(), C6);
    EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), "978");
  }
  EXPECT_STREQ(phaseLabel(ta(), P::STRESS_RUPTURE, 1).text(), "cold worked sheet");
  expectLmp(dataSet(ta(), P::STRESS_RUPTURE, 1, 3), orientation(ta(), P::STRESS_RUPTURE, 1, 3), {8.8, 1477, 1922, 5});
}

TEST(Tantalum, CreepStrengthCarriesStrainAndLarsonMillerData) {
  // testedAt is both the number of test temperatures and the orientation index of the master curve
  // that follows them. The bounds lo and hi are the ends of that master curve.
  struct Phase { const char* label; double strain; int testedAt; Lmp lmp; double lo, hi; };
  const Phase phases[] = {
      {"0.5% total strain, recrystallized sheet", 0.5, 4, {14.0, 1023, 1674, 20}, 13.301, 23.424},
      {"1% total strain, recrystallized sheet", 1, 4, {20.5, 1023, 1674, 20}, 19.951, 34.3},
      {"2% total strain, recrystallized sheet", 2, 4, {12.0, 1023, 1674, 20}, 11.255, 21.751},
      {"5% total strain, recrystallized sheet", 5, 4, {12.0, 1023, 1674, 25}, 11.255, 21.751},
      {"1% plastic strain, cold worked sheet", 1, 3, {15.6, 1477, 1922, 20}, 22.757, 33.213},
      {"2% plastic strain, cold worked sheet", 2, 3, {13.1, 1477, 1922, 20}, 18.566, 29.045},
      {"5% plastic strain, cold worked sheet", 5, 3, {11.3, 1477, 1922, 16}, 16.91, 26.676},
      {"10% plastic strain, cold worked sheet", 10, 3, {10.3, 1477, 1922, 17}, 16.064, 25.245},
  };
  int sets = 0;
  for (int p = 0; p < 8; ++p) {
    const Phase& ph = phases[p];
    SCOPED_TRACE(ph.label);
    EXPECT_STREQ(phaseLabel(ta(), P::CREEP_STRENGTH, p).text(), ph.label);
    bool recrystallized = p < 4;
    // The limit is inclusive so that the master curve at testedAt is visited and counted too.
    for (int o = 0; o <= ph.testedAt; ++o) {
      const BlockOfData* d = dataSet(ta(), P::CREEP_STRENGTH, p, o);
      ASSERT_TRUE(d) << o;
      ++sets;
      EXPECT_DOUBLE_EQ(d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), ph.strain);
      EXPECT_STREQ(d->getComposition().text(), recrystallized ? C5 : C6);
      EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), recrystallized ? "948" : "978");
      EXPECT_EQ(d->getNumOfEqu(), 1);
      if (o == ph.testedAt) {
        expectLmp(d, orientation(ta(), P::CREEP_STRENGTH, p, o), ph.lmp);
        // The master curve runs over the Larson-Miller parameter in thousands, not over
        // temperature. For the first phase 1023.15 * (14 - 1) / 1000 = 13.301, the parameter at
        // 750 C and 0.1 h, and 1673.15 * 14 / 1000 = 23.424, that at 1400 C and 1 h.
        EXPECT_DOUBLE_EQ(d->getTemperature(0), ph.lo);
        EXPECT_DOUBLE_EQ(d->getTemperature(1), ph.hi);
        EXPECT_STREQ(d->getReference().text(), "calculated from the creep strength data");
        continue;
      }
      EXPECT_EQ((int)d->getEquationType(), recrystallized ? 7 : 3);
      // The first Celsius step is 250 and the later ones 200, hence the special case for
      // orientation 0: the series is 750, 1000, 1200, 1400. The Fahrenheit series is even: 2200,
      // 2600, 3000.
      double T = recrystallized ? TempConversion::convertCtoK(750 + (o == 0 ? 0 : 50 + 200 * o))
                                : TempConversion::convertFtoK(2200 + 400 * o);
      EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), T);
      if (!recrystallized) {
        // the 2200 F curves cite the Larson-Miller reference text, the others the memorandum
        bool lm = d->getReference() == "calculated from the stress-rupture data";
        // Comparing the two booleans checks both directions: orientation 0 must have this
        // reference and the others must not.
        EXPECT_EQ(lm, o == 0);
      }
    }
  }
  // Four phases with five sets and four with four sets give 20 + 16 = 36.
  EXPECT_EQ(sets, 36);
  EXPECT_STREQ(dataSet(ta(), P::CREEP_STRENGTH, 0, 0)->getNote().left(32).text(), "total (plastic + elastic) strain");
  EXPECT_STREQ(dataSet(ta(), P::CREEP_STRENGTH, 7, 3)->getNote().left(47).text(),
               "plastic strain, elastic strain is not included,");
  // The last two fields repeat the phase and orientation, so reordering the phases changes the
  // identifiers.
  EXPECT_STREQ(dataSet(ta(), P::CREEP_STRENGTH, 7, 3)->getDatasetUniqueIdentifierStr().text(), "907|30|7|3");
}

TEST(Tantalum, IsochronousCreepCurvesNameTheirTimeAndFirstInnerStrain) {
  // The hours are kept as text because they are matched literally in the label and the note, and
  // parsed only for the numeric field.
  struct Curve { int phase, orientation; const char* hours; double firstStrain, lastStrain; int segments; };
  // one line per breakpoint pattern of the phases (times in rising order, orientation 0 first)
  const Curve curves[] = {
      {0, 0, "0.1", 0.005, 0.05, 4}, {0, 5, "30", 0.005, 0.05, 4}, {1, 2, "1", 0.005, 0.05, 4}, {1, 3, "3", 0.01, 0.05, 3},
      {1, 4, "10", 0.01, 0.05, 3},   {2, 0, "0.1", 0.005, 0.05, 4}, {2, 4, "10", 0.01, 0.05, 3}, {3, 2, "1", 0.005, 0.05, 4},
      {3, 3, "3", 0.02, 0.05, 2},    {3, 4, "10", 0.02, 0.05, 2},  {4, 0, "0.3", 0.01, 0.02, 2}, {4, 2, "2", 0.01, 0.05, 2},
      {4, 3, "3", 0.01, 0.1, 3},     {4, 8, "150", 0.01, 0.1, 3},  {4, 9, "200", 0.01, 0.02, 2}, {5, 1, "1", 0.01, 0.05, 3},
      {5, 2, "2", 0.01, 0.1, 4},     {5, 5, "10", 0.02, 0.1, 3},   {6, 1, "1", 0.01, 0.02, 2},   {6, 3, "3", 0.01, 0.05, 2},
      {6, 6, "30", 0.01, 0.1, 3},
  };
  // The number of times differs from phase to phase; the entries add up to the 44 sets checked
  // below.
  const int perPhase[] = {6, 5, 5, 5, 10, 6, 7};
  int total = 0;
  for (int p = 0; p < 7; ++p)
    for (int o = 0; o < perPhase[p]; ++o) {
      const BlockOfData* d = dataSet(ta(), P::ISOCHRONOUS_CREEP, p, o);
      ASSERT_TRUE(d) << p << " " << o;
      ++total;
      EXPECT_EQ((int)d->getEquationType(), 0);
      EXPECT_DOUBLE_EQ(d->getTemperature(0), 0);
      // The first segment starts at zero strain and must give zero there. A text that ends in an x
      // term meets this through the helper's zero result.
      EXPECT_DOUBLE_EQ(constantTerm(d->getEquation(0)), 0) << "first segment of " << p << "/" << o;
      EXPECT_STREQ(d->getComposition().text(), p < 4 ? C5 : C6);
      EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), p < 4 ? "948" : "978");
      EXPECT_DOUBLE_EQ(d->getTrueStrainAtOnsetOfNecking_eNStrainRate(), 1e10);
      EXPECT_DOUBLE_EQ(d->getKtForFatigue(), 1.0);
    }
  EXPECT_EQ(total, 44);
  // Phase 0 ends at orientation 5, and a lookup one past it must give a null pointer.
  EXPECT_EQ(dataSet(ta(), P::ISOCHRONOUS_CREEP, 0, 6), nullptr);
  const char* phases[] = {"tested at $$750C$$, plastic strain, recrystallized sheet", "tested at $$1000C$$, plastic strain, recrystallized sheet",
                          "tested at $$1200C$$, plastic strain, recrystallized sheet", "tested at $$1400C$$, plastic strain, recrystallized sheet",
                          "tested at $$2200F$$, plastic strain, cold worked sheet", "tested at $$2600F$$, plastic strain, cold worked sheet",
                          "tested at $$3000F$$, plastic strain, cold worked sheet"};
  const double refT[] = {1023.15, 1273.15, 1473.15, 1673.15, TempConversion::convertFtoK(2200), TempConversion::convertFtoK(2600),
                         TempConversion::convertFtoK(3000)};
  for (int p = 0; p < 7; ++p) {
    EXPECT_STREQ(phaseLabel(ta(), P::ISOCHRONOUS_CREEP, p).text(), phases[p]);
    EXPECT_NEAR(dataSet(ta(), P::ISOCHRONOUS_CREEP, p, 0)->getRefTemperatureK(), refT[p], 1e-9);
  }
  for (const Curve& c : curves) {
    SCOPED_TRACE(testing::Message() << c.phase << "/" << c.orientation);
    const BlockOfData* d = dataSet(ta(), P::ISOCHRONOUS_CREEP, c.phase, c.orientation);
    ASSERT_TRUE(d);
    FXString hoursLabel = FXString(c.hours) + " h";
    EXPECT_STREQ(orientationLabel(ta(), P::ISOCHRONOUS_CREEP, c.phase, c.orientation).text(), hoursLabel.text());
    EXPECT_DOUBLE_EQ(d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), std::atof(c.hours));
    ASSERT_EQ(d->getNumOfEqu(), c.segments);
    EXPECT_DOUBLE_EQ(d->getTemperature(1), c.firstStrain);
    // A curve of n segments has n + 1 breakpoints, so the index equal to the segment count is the
    // end of the curve.
    EXPECT_DOUBLE_EQ(d->getTemperature(c.segments), c.lastStrain);
    char strain[48];
    // Rebuilds the note's power notation: 0.005 becomes EE(5^-3)EE and 0.02 becomes EE(2^-2)EE.
    // The exact comparison with 0.005 works because the table holds the same literal.
    std::snprintf(strain, sizeof strain, "EE(%g^-%d)EE", c.firstStrain == 0.005 ? 5.0 : c.firstStrain * 100, c.firstStrain == 0.005 ? 3 : 2);
    FXString note = d->getNote();
    EXPECT_TRUE(note.find(FXString("the data between 0 and ") + strain + " strain is interpolated and should be used with caution") >= 0)
        << note.text();
    EXPECT_TRUE(note.find(FXString(", data for ") + c.hours + " h, plastic strain, elastic strain is not included") >= 0) << note.text();
    // Here the result must be 0, so the note has to begin with the sheet's description; the two
    // searches above accept any position.
    EXPECT_TRUE(note.find(c.phase < 4 ? "LL(0.04 inch)LL sheet, electron beam melted" : "LL(0.6 inch)LL thick sheet") == 0) << note.text();
  }
}

TEST(Tantalum, CreepRateCurvesKeepTheirMeasuredPoints) {
  struct Case { int phase, orientation, fahrenheit, points; const char* first; const char* last; };
  const Case cases[] = {{0, 0, 2700, 2, "6.944444E-06 26.9", "1.333333E-05 29.0"},
                        {1, 0, 2200, 7, "1.326724E-07 19.1", "6.836203E-06 41.6"},
                        {1, 1, 2600, 4, "1.305020E-07 10.4", "1.279444E-05 24.2"},
                        {1, 2, 3000, 4, "3.787633E-08 4.45", "4.237197E-06 11.1"}};
  for (const Case& c : cases) {
    const Orientation* o = orientation(ta(), P::CREEP_RATE, c.phase, c.orientation);
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->hasRawData());
    RawData raw = o->getRawData();
    // A wrong count ends the test here, so front and back below are never called on an empty list.
    ASSERT_EQ(raw.getNumDataPoints(), c.points);
    // Points are compared as text, which also pins the digits as written, such as the trailing
    // zero of 29.0.
    EXPECT_STREQ(raw.getDataPoints().front().text(), c.first);
    EXPECT_STREQ(raw.getDataPoints().back().text(), c.last);
    const BlockOfData* d = o->getDataSet();
    EXPECT_EQ((int)d->getEquationType(), 3);
    EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), TempConversion::convertFtoK(c.fahrenheit));
    EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), "994");
    EXPECT_STREQ(d->getComposition().text(), "");
    // Greater than zero means that the phrase is present but does not open the note.
    EXPECT_TRUE(d->getNote().find("minimum creep rate") > 0);
  }
  EXPECT_STREQ(phaseLabel(ta(), P::CREEP_RATE, 0).text(), "recrystallized");
  EXPECT_STREQ(phaseLabel(ta(), P::CREEP_RATE, 1).text(), "cold worked");
}

}  // namespace
