/*
 * Checks temperature conversions between four units, both through functions that take a unit
 * selector and through direct ones for a fixed pair. Exact comparisons fix the rounding of each
 * route, while round trips allow a small error.
 */
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"

typedef TempConversion T;
typedef UnitsNamesEnums U;

// Exact doubles: the order of operations decides the last bit.
TEST(TempConversion, ExactResults) {
  // The residue is one step in the last place of a double near 491.67, not a true offset.
  EXPECT_EQ(T::getUserTemp(U::RANKINE, 0.0), 5.684341886080802e-14);
  // The selector route ends in 4 where the direct conversion below ends in 5, so one cannot
  // replace the other without changing results.
  EXPECT_EQ(T::getTempK(U::RANKINE, 1000.0), 555.5555555555554);
  EXPECT_EQ(T::convertRtoK(1000.0), 555.5555555555555);
  EXPECT_EQ(T::getTempK(U::RANKINE, 491.67), 273.15);
  EXPECT_EQ(T::getTempK(U::FAHRENHEIT, 212.0), 373.15);
  EXPECT_EQ(T::getTempK(U::FAHRENHEIT, 100.0), 310.92777777777775);
  EXPECT_EQ(T::convertFtoK(80.0), 299.81666666666666);
  EXPECT_EQ(T::convertFtoK(800.0), 699.8166666666666);
  EXPECT_EQ(T::convertFtoK(900.0), 755.3722222222223);
  EXPECT_EQ(T::convertFtoK(1000.0), 810.9277777777777);
  EXPECT_EQ(T::convertCtoK(20.0), 293.15);
  EXPECT_EQ(T::convertCtoK(850.0), 1123.15);
  EXPECT_EQ(T::convertFtoC(-40.0), -40.0);
  EXPECT_EQ(T::convertCtoF(-40.0), -40.0);
}

TEST(TempConversion, SelectorsAndTheirDefaults) {
  EXPECT_EQ(T::getTempK(U::CELSIUS, 20.0), 293.15);
  EXPECT_EQ(T::getTempK(U::KELVIN, 20.0), 20.0);
  EXPECT_EQ(T::getTempKorR(U::CELSIUS, 0.0), 273.15);
  // Fahrenheit goes to Rankine, not kelvin, which keeps the degree size.
  EXPECT_EQ(T::getTempKorR(U::FAHRENHEIT, 0.0), 459.67);
  EXPECT_EQ(T::getTempKorR(U::RANKINE, 12.5), 12.5);
  EXPECT_EQ(T::getTempKorR(U::KELVIN, 12.5), 12.5);
  EXPECT_EQ(T::getUserTemp(U::CELSIUS, 273.15), 0.0);
  EXPECT_EQ(T::getUserTemp(U::FAHRENHEIT, 273.15), 32.0);
  // An unknown selector returns the number unconverted.
  for (int unit : {7, -1}) {
    EXPECT_EQ(T::getTempK(unit, 42.0), 42.0);
    EXPECT_EQ(T::getTempKorR(unit, 42.0), 42.0);
    EXPECT_EQ(T::getUserTemp(unit, 42.0), 42.0);
  }
}

TEST(TempConversion, RoundTripsThroughEveryUnit) {
  for (int unit = 0; unit < U::NUM_TEMPERATURE_UNITS; ++unit)
    for (double k : {1.0, 293.15, 1500.0})
      EXPECT_NEAR(T::getTempK(unit, T::getUserTemp(unit, k)), k, 1e-9) << unit;
  EXPECT_NEAR(T::convertKtoR(T::convertRtoK(671.67)), 671.67, 1e-12);
  EXPECT_EQ(T::convertRtoF(T::convertFtoR(10.0)), 10.0);
  EXPECT_NEAR(T::convertKtoF(373.15), 212.0, 1e-12);
  EXPECT_NEAR(T::convertKtoC(373.15), 100.0, 1e-12);
}
