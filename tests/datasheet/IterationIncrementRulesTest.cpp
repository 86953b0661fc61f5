// What the iteration dialog offers: increment member, table walk, limits.
#include <gtest/gtest.h>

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
