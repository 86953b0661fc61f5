// The temperature converter's arithmetic and what its fields show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogs/TemperatureConverter.h"

namespace {

using T = TemperatureConverter;

// One input and the four texts expected for it. shown is indexed by the same scale number as the
// array that convert fills, so its columns must keep the order of T::Scale.
struct Case {
  T::Scale from;
  double value;
  const char* shown[T::NUM_SCALES];  // K, C, F, R
};

TEST(TemperatureConverter, EachScaleGivesTheOtherThreeWithOneDecimal) {
  // The last digit follows the stored double: 300 K less 273.15 is just above 26.85 and prints
  // 26.9, while 273.15 itself is stored slightly low and prints 273.1.
  const Case cases[] = {
      {T::KELVIN, 300, {"300.0", "26.9", "80.3", "540.0"}},
      {T::KELVIN, 0, {"0.0", "-273.1", "-459.7", "0.0"}},
      {T::CELSIUS, -40, {"233.1", "-40.0", "-40.0", "419.7"}},
      {T::CELSIUS, 0, {"273.1", "0.0", "32.0", "491.7"}},
      {T::FAHRENHEIT, 212, {"373.1", "100.0", "212.0", "671.7"}},
      {T::FAHRENHEIT, -459.67, {"0.0", "-273.1", "-459.7", "0.0"}},
      {T::RANKINE, 491.67, {"273.1", "0.0", "32.0", "491.7"}},
  };
  for (const Case& c : cases) {
    double values[T::NUM_SCALES];
    // A refusal ends the test here, because values has no initial contents to compare.
    ASSERT_TRUE(T::convert(c.from, c.value, values)) << c.from << " " << c.value;
    for (int s = 0; s < T::NUM_SCALES; ++s)
      EXPECT_STREQ(T::formatValue(values[s]).text(), c.shown[s]) << c.from << " " << c.value << " scale " << s;
  }
}

TEST(TemperatureConverter, BelowAbsoluteZeroChangesNothing) {
  // Each value lies just under its scale's zero, such as -273.16 against -273.15 Celsius.
  const struct {
    T::Scale from;
    double value;
  } cases[] = {{T::KELVIN, -0.1}, {T::CELSIUS, -273.16}, {T::FAHRENHEIT, -459.68}, {T::RANKINE, -1}};
  for (const auto& c : cases) {
    // Known contents let the checks below see whether a refused call wrote to the array.
    double values[T::NUM_SCALES] = {1, 2, 3, 4};
    EXPECT_FALSE(T::convert(c.from, c.value, values)) << c.from;
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[3], 4);
  }
}

// "1e999" typed into a field would fill the others with "inf".
TEST(TemperatureConverter, NothingThatIsNotAFiniteNumberInEveryScaleIsConverted) {
  // Two inputs are finite yet still refused: 1e308 C and 1.79e308 K both pass the largest double,
  // about 1.797e308, once multiplied by 1.8.
  const struct {
    T::Scale from;
    double value;
  } cases[] = {{T::KELVIN, INFINITY}, {T::CELSIUS, NAN},      {T::CELSIUS, 1e308},
               {T::FAHRENHEIT, INFINITY}, {T::RANKINE, INFINITY}, {T::KELVIN, 1.79e308}};
  for (const auto& c : cases) {
    double values[T::NUM_SCALES] = {1, 2, 3, 4};
    EXPECT_FALSE(T::convert(c.from, c.value, values)) << c.from << " " << c.value;
    EXPECT_EQ(values[1], 2);
  }
  double values[T::NUM_SCALES];
  double typed = 0;
  // 1e300 leaves room for the factor 1.8, so it passes both the reader and the conversion.
  ASSERT_EQ(TypedNumber::read("1e300", T::TYPED_RANGE, &typed), TypedNumber::ACCEPTED);
  EXPECT_TRUE(T::convert(T::CELSIUS, typed, values));
  EXPECT_NE(TypedNumber::read("1e999", T::TYPED_RANGE, &typed), TypedNumber::ACCEPTED);
}

}  // namespace
