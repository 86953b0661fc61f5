// The "at T = " number follows its unit.
#include <gtest/gtest.h>

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "datasheet/TemperatureFieldText.h"
#include "numeric/MaterialDataFormOptions.h"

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

// A units dialog of another window leaves the kept "at T = " text at its
// temperature; while a CAD/FEA database forces its units the text stays
// in the unit chosen before it, which that dialog does not change.
TEST(TemperatureFieldText, TheKeptTextFollowsAUnitChangeOutsideTheSheet) {
  const int K = UnitsNamesEnums::KELVIN, C = UnitsNamesEnums::CELSIUS, F = UnitsNamesEnums::FAHRENHEIT;
  const UnitsIndexClass before = __global_unitsIndexClass;
  const struct {
    bool databaseOpen;
    int saved, from, to;
    const char* text;
    const char* kept;
  } cases[] = {{false, K, K, C, "293", "19.85"}, {false, K, C, F, "19.85", "67.73"},
               {false, K, F, K, "67.73", "293"},  {false, K, C, C, "20", "20"},
               {false, K, K, C, "abc", "abc"},    {true, F, C, K, "68", "68"}};
  for (const auto& c : cases) {
    __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, c.saved);
    __global_unitsIndexClass.saveUnits();
    __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, c.from);
    MaterialDataFormOptions options;
    options.databaseOpen = c.databaseOpen;
    options.singleTemperatureUnitsStr = c.text;
    const int unitBefore = TemperatureFieldText::keptUnit(options);
    EXPECT_EQ(unitBefore, c.databaseOpen ? c.saved : c.from);
    __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, c.to);
    TemperatureFieldText::followUnitChange(&options, unitBefore);
    EXPECT_STREQ(options.singleTemperatureUnitsStr.text(), c.kept) << c.text << " " << c.from << " " << c.to;
  }
  TemperatureFieldText::followUnitChange(nullptr, K);  // a window without the record
  __global_unitsIndexClass = before;
}
