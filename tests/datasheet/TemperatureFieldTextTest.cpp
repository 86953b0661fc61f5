// The "at T = " number follows its unit.
#include <gtest/gtest.h>

#include "catalog/UnitsNamesEnums.h"
#include "datasheet/TemperatureFieldText.h"

TEST(TemperatureFieldText, TheNumberIsConvertedWithItsUnit) {
  const int K = UnitsNamesEnums::KELVIN, C = UnitsNamesEnums::CELSIUS;
  const int F = UnitsNamesEnums::FAHRENHEIT, R = UnitsNamesEnums::RANKINE;
  const struct {
    const char* text;
    int from, to;
    const char* shown;
  } cases[] = {
      {"293", K, C, "19.85"},    {"19.85", C, K, "293"},   {"20", C, F, "68"},
      {"293", K, R, "527.4"},    {"273.15", K, C, "0"},    {" 500 ", K, K, " 500 "},
      {"abc", K, C, "abc"},      {"", K, C, ""},            {"1e308", C, F, "1e308"},
      {"293", K, 7, "293"},      {"-40", C, F, "-40"},     {"1e5", K, C, "99726.9"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(TemperatureFieldText::convert(c.text, c.from, c.to).text(), c.shown)
        << c.text << " " << c.from << " " << c.to;
}
