// What the iteration dialog offers: increment member, table walk, limits.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/IterationIncrementRules.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

#include <string>

namespace {
using R = IterationIncrementRules;
using E = EquationTypeEnums;
constexpr int KELVIN = UnitsNamesEnums::KELVIN;
}  // namespace

TEST(IterationIncrementRules, MemberAndNameByKindOfX) {
  struct Case {
    int property, type;
    double lo, hi;
    R::Member member;
    const char* name;
  };
  const Case cases[] = {
      {1, E::POLYNOMINAL, 300, 1000, R::TEMPERATURE_INCREMENT, "Temperature"},
      {22, E::LMP, 15, 25, R::LMP_INCREMENT, "LMP"},
      {22, E::POLYNOMINAL, 10, 1e5, R::POINTS_PER_DECADE, "Time"},
      {22, E::POLYNOMINAL, 10, 1000, R::CREEP_INCREMENT, "Time"},
      {45, E::POLYNOMINAL, 100, 1e5, R::WAVELENGTH_INCREMENT, "Wavelength"},
      {4, E::POLYNOMINAL, 0, 0.2, R::STRAIN_INCREMENT, "Strain"},
      {34, E::POLYNOMINAL, 1, 1000, R::STRAIN_INCREMENT, "Shear rate"},
  };
  for (const Case& c : cases) {
    const R r(c.property, c.type, c.lo, c.hi, 1.0, KELVIN);
    EXPECT_EQ(r.member(), c.member) << c.property;
    EXPECT_STREQ(r.xName().text(), c.name) << c.property;
  }
}

TEST(IterationIncrementRules, ValueOutsideTheLimitsOpensAsTheMaximum) {
  const R r(1, E::POLYNOMINAL, 300, 315, 1.0, KELVIN);  // a range of 15
  IterationOptions o;
  o.temperatureIncrementForData = 10;
  EXPECT_STREQ(r.formatValue(r.shownValue(o)).text(), "7.50");
  o.temperatureIncrementForData = -1;
  EXPECT_DOUBLE_EQ(r.shownValue(o), 7.5);
  EXPECT_STREQ(r.rangeText(false).text(), "Available temperature range:\n300 K to 315 K");
}

// A range that starts just below zero in its format's rounding shows "0"
// there, not printf's "-0" (2-methylpentane's isobars from 273 K: "-0 C");
// every other number as its format gives it, a true negative with its sign.
TEST(IterationIncrementRules, ARangeRoundedToZeroShowsNoMinusSign) {
  constexpr int CELSIUS = UnitsNamesEnums::CELSIUS;
  const struct {
    int property, type;
    double lo, hi;
    int unit;
    const char* shown;
  } cases[] = {
      {1, E::POLYNOMINAL, 273.0, 470.0, CELSIUS, "Available temperature range:\n0 C to 197 C"},
      {1, E::POLYNOMINAL, 272.0, 273.0, CELSIUS, "Available temperature range:\n-1 C to 0 C"},
      {1, E::POLYNOMINAL, 273.1, 273.16, CELSIUS, "Available temperature range:\n0 C to 0 C"},
      {1, E::POLYNOMINAL, 300.0, 315.0, KELVIN, "Available temperature range:\n300 K to 315 K"},
      {7, E::POLYNOMINAL, -0.4, 500.0, KELVIN, "Available magnetic field (H) range:\n0 to 500"},
      {7, E::POLYNOMINAL, -0.6, 500.0, KELVIN, "Available magnetic field (H) range:\n-1 to 500"},
      {1, E::LMP, -0.004, 25.0, KELVIN, "Available LMP range:\n0.00 to 25.00"},
  };
  for (const auto& c : cases) {
    const R r(c.property, c.type, c.lo, c.hi, 1.0, c.unit);
    EXPECT_STREQ(r.rangeText(false).text(), c.shown) << c.lo;
  }
}

TEST(IterationIncrementRules, OkAcceptsHalfAPercentAboveTheMaximumNotTwo) {
  const R r(1, E::POLYNOMINAL, 300, 500, 1.0, KELVIN);  // maximum 100
  EXPECT_EQ(r.checkValue(100.5, UserOptionsEnums::DATA_FORMAT), 0);
  EXPECT_EQ(r.checkValue(102.0, UserOptionsEnums::DATA_FORMAT), 1);
  EXPECT_EQ(r.checkValue(0.05, UserOptionsEnums::DATA_FORMAT), -1);
  EXPECT_EQ(r.checkValue(0.05, UserOptionsEnums::RAW_DATA_FORMAT), 0);
}

TEST(IterationIncrementRules, ArrowsStopAtBothEndsOfTheTable) {
  const R r(1, E::POLYNOMINAL, 300, 1300, 1.0, KELVIN);  // maximum 500
  int index = r.tableIndexOf(100.0);
  EXPECT_EQ(index, 13);
  EXPECT_DOUBLE_EQ(r.stepArrow(&index, true, 100.0), 100.0);
  EXPECT_EQ(index, 13);
  index = 0;
  EXPECT_DOUBLE_EQ(r.stepArrow(&index, false, 0.1), 0.1);
  EXPECT_EQ(index, 0);
  // An entry above the maximum keeps the shown value and the index.
  const R narrow(1, E::POLYNOMINAL, 300, 320, 1.0, KELVIN);  // maximum 10
  index = narrow.tableIndexOf(10.0);
  EXPECT_DOUBLE_EQ(narrow.stepArrow(&index, true, 10.0), 10.0);
  EXPECT_EQ(index, 6);
}

TEST(IterationIncrementRules, PerDecadeFieldHoldsWholeNumbers) {
  const R r(22, E::POLYNOMINAL, 10, 1e5, 1.0, KELVIN);
  IterationOptions o;
  r.store(&o, 40.4);
  EXPECT_EQ(o.pointsPerDecadeForDataOutput, 40);
  EXPECT_DOUBLE_EQ(o.incrementForCreep_SR_FatigueData, 10000.0);
  EXPECT_DOUBLE_EQ(r.minimum(), 10);
  EXPECT_DOUBLE_EQ(r.maximum(), 100);
}

TEST(IterationIncrementRules, SampleOutputFollowsOrderAndDecimalSymbol) {
  EXPECT_STREQ(R::sampleOutput(1, ";", false, true).text(), "20,0;1,2E-03");
  EXPECT_STREQ(R::sampleOutput(49, "\t", true, false).text(), "1.65e-01\t4.0e+02");
}

TEST(IterationIncrementRules, SingleValueRangeStillAcceptsTheMinimum) {
  const R r(24, E::POLYNOMINAL, 293.15, 293.15, 1.0, KELVIN);
  IterationOptions o;
  EXPECT_DOUBLE_EQ(r.shownValue(o), r.minimum());
  EXPECT_EQ(r.checkValue(r.minimum(), UserOptionsEnums::DATA_FORMAT), 0);
}

TEST(IterationIncrementRules, TimeStepsNeedOnlyBePositive) {
  const R r(22, E::POLYNOMINAL, 10, 1000, 1.0, KELVIN);
  EXPECT_EQ(r.checkValue(1e7, UserOptionsEnums::DATA_FORMAT), 0);
  EXPECT_EQ(r.checkValue(0.0, UserOptionsEnums::DATA_FORMAT), -1);
  EXPECT_EQ(r.checkValue(-5.0, UserOptionsEnums::DATA_FORMAT), -1);
}

// What OK answers to a typed text: a number too large for a double is
// above the maximum, not below the minimum.
TEST(IterationIncrementRules, TypedTextsAgainstTheLimits) {
  const R temperature(1, E::POLYNOMINAL, 300, 500, 1.0, KELVIN);  // 0.1 to 100
  const R time(22, E::POLYNOMINAL, 10, 1000, 1.0, KELVIN);        // any positive step
  const R lmp(22, E::LMP, 15, 25, 1.0, KELVIN);                   // a rupture curve: any positive step
  const std::string digits(10000, '9');
  const std::string tiny = "0." + std::string(10000, '0') + "1";
  struct Case {
    const R* rules;
    std::string text;
    int verdict;
  };
  const Case cases[] = {
      {&temperature, "1e999", 1},  {&temperature, digits, 1},     {&temperature, "inf", 1},
      {&temperature, "-1e999", -1}, {&temperature, tiny, -1},      {&temperature, "", -1},
      {&temperature, "-", -1},     {&temperature, "abc", -1},     {&temperature, "50", 0},
      {&temperature, "101", 0},    {&temperature, "1e3", 1},      {&time, "1e999", 1},
      {&time, digits, 1},          {&time, "1e300", 0},           {&time, "0", -1},
      {&lmp, "1e999", 1},          {&lmp, "0.005", 0},            {&lmp, "0.1", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.rules->checkValue(R::readValue(c.text.c_str()), UserOptionsEnums::DATA_FORMAT),
              c.verdict)
        << c.text.substr(0, 16);
}

// The per-decade field, of a fatigue curve (which has no range of its
// own otherwise) and of a conductivity fitted in ln-ln: a whole number from
// 10 to 100 or refused with its message.  A fatigue value of 7 or 2.5 was
// taken, stored (as 3) and shown again as 10; 100.5 passed the slack of the
// other increments and came back as 10.
TEST(IterationIncrementRules, PerDecadeTypedTextsAreWholeNumbersFrom10To100) {
  const R fatigue(DefinePropNames::FATIGUE_S_N_CURVE, E::POLYNOMINAL, 1e3, 1e8, 1.0, KELVIN);
  const R conductivity(DefinePropNames::THERMAL_CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_LN_LN, 4, 300, 1.0, KELVIN);
  ASSERT_TRUE(fatigue.perDecade());
  ASSERT_TRUE(conductivity.perDecade());
  const char* const BELOW = "The minimum allowed value is 10";
  const char* const ABOVE = "The maximum allowed value is 100";
  const char* const WHOLE = "The allowed values are whole numbers from 10 to 100";
  const struct {
    const char* text;
    int verdict;
    const char* message;
  } cases[] = {
      {"", R::BELOW_MINIMUM, BELOW},       {"-", R::BELOW_MINIMUM, BELOW},     {".", R::BELOW_MINIMUM, BELOW},
      {"+007", R::BELOW_MINIMUM, BELOW},   {"2.5", R::BELOW_MINIMUM, BELOW},   {"0x1p-2", R::BELOW_MINIMUM, BELOW},
      {"1e999", R::ABOVE_MAXIMUM, ABOVE},  {"nan", R::BELOW_MINIMUM, BELOW},   {"12abc", R::BELOW_MINIMUM, BELOW},
      {"0", R::BELOW_MINIMUM, BELOW},      {"-3", R::BELOW_MINIMUM, BELOW},    {"9", R::BELOW_MINIMUM, BELOW},
      {"10", R::ACCEPTED, ""},             {" 40 ", R::ACCEPTED, ""},          {"+010", R::ACCEPTED, ""},
      {"100", R::ACCEPTED, ""},            {"1e2", R::ACCEPTED, ""},           {"100.5", R::ABOVE_MAXIMUM, ABOVE},
      {"101", R::ABOVE_MAXIMUM, ABOVE},    {"25.5", R::NOT_WHOLE, WHOLE},      {"99.99", R::NOT_WHOLE, WHOLE},
  };
  for (const R* rules : {&fatigue, &conductivity})
    for (const auto& c : cases) {
      const int verdict = rules->checkValue(R::readValue(c.text), UserOptionsEnums::DATA_FORMAT);
      EXPECT_EQ(verdict, c.verdict) << c.text << " for " << rules->xName().text();
      EXPECT_STREQ(rules->refusal(verdict).text(), c.message) << c.text;
    }
  // Refused, the field shows the limit passed, or keeps a number between
  // them as typed.
  EXPECT_STREQ(fatigue.shownAfterRefusal(R::BELOW_MINIMUM, "+007").text(), "10");
  EXPECT_STREQ(fatigue.shownAfterRefusal(R::ABOVE_MAXIMUM, "1e999").text(), "100");
  EXPECT_STREQ(fatigue.shownAfterRefusal(R::NOT_WHOLE, "25.5").text(), "25.5");
}

// The Poisson's ratio arrows step from the number the read-only field
// shows, or from the record's value where it shows none of the range (a
// lone "-" read as 0, "0x1p-2" as 0.25), held to -0.99 .. 0.49 and kept to
// the hundredths it shows.
TEST(IterationIncrementRules, PoissonsRatioArrowsStepFromTheShownNumberOrTheKeptOne) {
  const struct {
    const char* shown;
    double kept, step, stepped;
  } cases[] = {
      {"0.33", 0.33, 0.1, 0.43},   {"0.33", 0.2, 0.01, 0.34},   {"", 0.30, 0.1, 0.40},
      {"-", 0.30, 0.01, 0.31},     {".", 0.30, -0.1, 0.20},     {"+007", 0.30, 0.01, 0.31},
      {"2.5", 0.30, 0.01, 0.31},   {"0x1p-2", 0.30, 0.1, 0.40}, {"1e999", 0.30, -0.01, 0.29},
      {"nan", 0.30, 0.1, 0.40},    {"12abc", 0.30, 0.1, 0.40},  {"0.49", 0.30, 0.1, 0.49},
      {"-0.99", 0.30, -0.1, -0.99}, {"-0.95", 0.30, -0.1, -0.99}, {" 0.45 ", 0.30, 0.01, 0.46},
      {"0.333", 0.30, 0.0, 0.33},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(R::steppedPoissonsRatio(c.shown, c.kept, c.step), c.stepped)
        << "'" << c.shown << "' " << c.kept << " " << c.step;
}

// A table keeps at least 100 rows: an increment that would give fewer is
// shrunk, and the dialog says to what.
TEST(IterationIncrementRules, IncrementsTheHundredRowRuleShrinks) {
  const int C = UnitsNamesEnums::CELSIUS;
  const int F = UnitsNamesEnums::FAHRENHEIT;
  struct Case {
    int property, type;
    double lo, hi;
    int unit;
    double increment;
    double used;  // 0: the increment stands
    const char* note;
  };
  const Case cases[] = {
      // 1700 degrees wide: 100 C steps become 17.17 C steps
      {1, E::POLYNOMINAL, 300, 2000, C, 100, 1700.0 / 99,
       "Fewer than 100 rows with this increment:\nthe table is written in steps of 17.17 C"},
      {1, E::POLYNOMINAL, 300, 2000, KELVIN, 17.0, 0, ""},  // 101 rows
      {1, E::POLYNOMINAL, 300, 1290, KELVIN, 10.0, 0, ""},  // exactly 100 rows
      {1, E::POLYNOMINAL, 300, 1280, KELVIN, 10.0, 980.0 / 99,
       "Fewer than 100 rows with this increment:\nthe table is written in steps of 9.90 K"},
      // 500 K are 900 F: the rows are the same in either unit
      {1, E::POLYNOMINAL, 300, 800, F, 50, 900.0 / 99,
       "Fewer than 100 rows with this increment:\nthe table is written in steps of 9.09 F"},
      {4, E::POLYNOMINAL, 0, 0.2, KELVIN, 0.01, 0.2 / 99,
       "Fewer than 100 rows with this increment:\nthe table is written in steps of 2.02E-03"},
      {22, E::POLYNOMINAL, 10, 1000, KELVIN, 100, 990.0 / 99,
       "Fewer than 100 rows with this increment:\nthe table is written in steps of 10"},
      {22, E::POLYNOMINAL, 10, 1e5, KELVIN, 20, 0, ""},     // per decade: counted otherwise
      {24, E::POLYNOMINAL, 293.15, 293.15, KELVIN, 0.1, 0, ""},  // a single value
  };
  for (const Case& c : cases) {
    const R r(c.property, c.type, c.lo, c.hi, 1.0, c.unit);
    EXPECT_NEAR(r.shrunkIncrement(c.increment), c.used, 1e-9) << c.property << " " << c.increment;
    EXPECT_STREQ(r.shrunkIncrementNote(c.increment, false).text(), c.note) << c.property;
  }
  // With Unicode symbols only the unit takes the degree sign.
  const R celsius(1, E::POLYNOMINAL, 300, 2000, 1.0, C);
  const FXString note = celsius.shrunkIncrementNote(100, true);
  EXPECT_EQ(note.find("Fewer"), 0) << note.text();
  EXPECT_GT(note.find("17.17 " + FXString(UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL) + "C"), 0)
      << note.text();
}

// More than 5000 rows are written in the steps 5000 rows take; a table
// whose blocks keep few rows (the side-by-side table of orientations)
// counts its rows over its widest block and is never raised to 100.
TEST(IterationIncrementRules, TheNoteTellsTheStepOfTheTableWritten) {
  const int C = UnitsNamesEnums::CELSIUS;
  // 1700 C wide at 0.1 C: 17000 rows become 5000
  const R wide(1, E::POLYNOMINAL, 300, 2000, 1.0, C);
  EXPECT_NEAR(wide.shrunkIncrement(0.1), 1700.0 / 4999, 1e-9);
  EXPECT_STREQ(wide.shrunkIncrementNote(0.1, false).text(),
               "More than 5000 rows with this increment:\nthe table is written in steps of 0.34 C");
  EXPECT_NEAR(wide.shrunkIncrement(0.5), 0.0, 1e-12);  // 3400 rows stand
  const struct {
    double widestLo, widestHi, increment, used;
    const char* note;
  } cases[] = {
      // 2-methylpentane's isobars: the shown range 50 C to 60 C asked for
      // 100 rows in steps of 0.10 C; its blocks keep their 39 rows of 5.07 C
      {273, 470, 5.07, 0, ""},
      {273, 470, 0.1, 0, ""},                  // 1970 rows
      {273, 1273, 0.1, 1000.0 / 4999,          // 10000 rows
       "More than 5000 rows with this increment:\nthe table is written in steps of 0.20 C"},
  };
  for (const auto& c : cases) {
    R rules(DefinePropNames::DL_L, E::POLYNOMINAL, 323, 333.15, 1.0, C);
    rules.keepFewRows(c.widestLo, c.widestHi);
    EXPECT_NEAR(rules.shrunkIncrement(c.increment), c.used, 1e-9) << c.widestHi << " " << c.increment;
    EXPECT_STREQ(rules.shrunkIncrementNote(c.increment, false).text(), c.note) << c.widestHi;
  }
}
