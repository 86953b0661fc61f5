// The data sheet's "at T = " field: typed texts read by the checked reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UnitsNamesEnums.h"
#include "datasheet/SingleTemperatureInput.h"

namespace {
using S = SingleTemperatureInput;
constexpr int K = UnitsNamesEnums::KELVIN;
constexpr int C = UnitsNamesEnums::CELSIUS;
// The data set's range: 200 K to 800 K.
constexpr double LOW = 200.0, HIGH = 800.0;
}  // namespace

// Every text, in kelvin and in Celsius: one temperature of the data, or
// refused with the field's message (a lone "-" or "." was 0, "12abc" 12,
// "0x1p-2" 0.25 and "nan" passed the range check and was evaluated).
TEST(SingleTemperatureInput, TypedTextsAreATemperatureOfTheDataOrRefused) {
  const char* const EMPTY = "You must enter a temperature.";
  const char* const NUMBER = "The desired temperature must be a number.";
  const char* const RANGE_K = "The desired temperature is out of range (200.0 K to 800.0 K)";
  const char* const RANGE_C = "The desired temperature is out of range (-73.1 C to 526.9 C)";
  const struct {
    const char* text;
    int unit;
    S::Verdict verdict;
    double kelvin;
    const char* message;
  } cases[] = {
      {"", K, S::EMPTY, 0, EMPTY},                 {"  ", C, S::EMPTY, 0, EMPTY},
      {"-", K, S::NOT_A_NUMBER, 0, NUMBER},        {".", C, S::NOT_A_NUMBER, 0, NUMBER},
      {"+007", K, S::OUT_OF_RANGE, 0, RANGE_K},    {"+007", C, S::ACCEPTED, 280.15, ""},
      {"2.5", K, S::OUT_OF_RANGE, 0, RANGE_K},     {"2.5", C, S::ACCEPTED, 275.65, ""},
      {"0x1p-2", K, S::NOT_A_NUMBER, 0, NUMBER},   {"0x12C", K, S::NOT_A_NUMBER, 0, NUMBER},
      {"1e999", K, S::OUT_OF_RANGE, 0, RANGE_K},   {"-1e999", C, S::OUT_OF_RANGE, 0, RANGE_C},
      {"nan", K, S::NOT_A_NUMBER, 0, NUMBER},      {"12abc", C, S::NOT_A_NUMBER, 0, NUMBER},
      {"300", K, S::ACCEPTED, 300, ""},            {" 19.85 ", C, S::ACCEPTED, 293.0, ""},
      {"200", K, S::ACCEPTED, 200, ""},            {"800", K, S::ACCEPTED, 800, ""},
      {"199.99", K, S::OUT_OF_RANGE, 0, RANGE_K},  {"800.01", K, S::OUT_OF_RANGE, 0, RANGE_K},
      {"-73.15", C, S::ACCEPTED, 200, ""},         {"526.86", C, S::OUT_OF_RANGE, 0, RANGE_C},
  };
  for (const auto& c : cases) {
    double kelvin = -1.0;
    const S::Verdict verdict = S::read(c.text, c.unit, LOW, HIGH, &kelvin);
    EXPECT_EQ(verdict, c.verdict) << "'" << c.text << "' " << c.unit;
    if (verdict == S::ACCEPTED) {
      EXPECT_NEAR(kelvin, c.kelvin, 1e-9) << c.text;
    } else {
      EXPECT_EQ(kelvin, -1.0) << c.text;  // left alone
    }
    EXPECT_STREQ(S::refusal(verdict, c.unit, LOW, HIGH, c.unit == K ? "K" : "C").text(), c.message) << c.text;
  }
}

// The wheel steps the field's number 10 (20 with Shift) and keeps it 1 K
// inside the data; a field holding no number starts from their lowest.
TEST(SingleTemperatureInput, WheelOverTheFieldStaysInTheData) {
  const struct {
    const char* text;
    bool forward, shift;
    int unit;
    double shown;
  } cases[] = {
      {"400", true, false, K, 410},  {"400", false, true, K, 380}, {"795", true, false, K, 799},
      {"", true, false, K, 201},     {"-", false, false, K, 201},  {"12abc", true, false, K, 201},
      {"nan", true, true, K, 201},   {"0x190", true, false, K, 201}, {"1e999", false, false, K, 799},
      {"20", true, false, C, 30},    {".", true, false, C, -72.15},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(S::wheel(c.text, c.forward, c.shift, c.unit, LOW, HIGH), c.shown, 1e-9) << "'" << c.text << "'";
}
