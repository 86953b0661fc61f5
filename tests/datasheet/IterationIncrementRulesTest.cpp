// What the iteration dialog offers: increment member, table walk, limits.
#include <gtest/gtest.h>

#include "catalog/EquationTypeEnums.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/IterationIncrementRules.h"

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
