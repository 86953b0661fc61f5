/*
 * Checks how temperatures between $$ markers are read, converted and written with one or two
 * units. The label option and the unit selected in the program together decide the units, through
 * setLocalTempUnits for the first one. Tables cover values, rounding and degree signs, and
 * separate tests cover the limit on the number of temperatures and the small helper functions.
 */
#include <gtest/gtest.h>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"

namespace {
using UL = UserLabels;
using O = UserOptionsEnums;
using U = UnitsNamesEnums;

// Fixes the encoding to plain text, so that the rows of the main table deal with numbers and units
// only.
FXString plain(O::TemperatureLabelUnits option, U::TemperatureUnitTypes selected, const char* text) {
  return UL::convertTemperatureString(UL::PLAIN_TEXT_ENCODING, option, selected, text);
}

// n temperatures of 25 C, joined by blanks.
FXString manyTemperatures(int n) {
  FXString s;
  // The blank goes before each item except the first, so the text has no blank at either end; n =
  // 0 gives an empty text.
  for (int i = 0; i < n; ++i) s += i ? " $$25C$$" : "$$25C$$";
  return s;
}
}  // namespace

TEST(UserLabelsTemperature, WorkedExamples) {
  // The selected unit matters for C_OR_F and CURRENT_UNIT_ONLY. Options that name two units ignore
  // it: K_AND_C starts with K although Celsius is selected.
  struct Row {
    O::TemperatureLabelUnits option;
    U::TemperatureUnitTypes selected;
    const char* marker;
    const char* rendered;
  };
  // Values are rounded to whole numbers unless the temperature is below 100 K: 1950 F is 1065.6 C,
  // shown as 1066, while 77 K is -321.07 F, shown as -321.1. A number without a letter is read as
  // kelvin, so 300 gives 27 and 80 F, and the first unit is then left out. C_OR_F turns Rankine
  // into Fahrenheit and Kelvin into Celsius. An unknown option gives Celsius alone.
  const Row rows[] = {
      {O::C_AND_F, U::CELSIUS, "$$25C$$", "25 C (77 F)"},
      {O::C_AND_F, U::CELSIUS, "$$1950F$$", "1066 C (1950 F)"},
      {O::F_AND_C, U::CELSIUS, "$$-40C$$", "-40 F (-40 C)"},
      {O::C_AND_K, U::CELSIUS, "$$1300K$$", "1027 C (1300 K)"},
      {O::K_AND_C, U::CELSIUS, "$$4.2K$$", "4.2 K (-268.9 C)"},
      {O::C_AND_F, U::CELSIUS, "$$77K$$", "-196.1 C (-321.1 F)"},
      {O::C_OR_F, U::FAHRENHEIT, "$$25C$$", "77 F"},
      {O::C_OR_F, U::RANKINE, "$$25C$$", "77 F"},
      {O::C_OR_F, U::KELVIN, "$$25C$$", "25 C"},
      {O::C_AND_F, U::CELSIUS, "$$0.1C$$", "0 C (32 F)"},
      {O::C_AND_F, U::CELSIUS, "$$300$$", "27 (80 F)"},
      {O::CURRENT_UNIT_ONLY, U::CELSIUS, "$$2010FC$$", "2010 C"},
      {O::CURRENT_UNIT_ONLY, U::KELVIN, "$$25C$$", "298 K"},
      {O::CURRENT_UNIT_ONLY, U::RANKINE, "$$25C$$", "537 R"},
      // 100 K has no decimal, 99.9 K one (for both numbers).
      {O::C_AND_K, U::CELSIUS, "$$100K$$", "-173 C (100 K)"},
      {O::C_AND_K, U::CELSIUS, "$$99.9K$$", "-173.2 C (99.9 K)"},
      {O::K_AND_C, U::CELSIUS, "$$99K$$", "99 K (-174.1 C)"},
      // Given in F and R, rounded to two decimals in kelvin first.
      {O::K_AND_C, U::CELSIUS, "$$1000R$$", "556 K (282 C)"},
      {O::F_AND_R, U::CELSIUS, "$$25C$$", "77 F (537 R)"},
      {O::R_AND_F, U::CELSIUS, "$$25C$$", "537 R (77 F)"},
      {O::TemperatureLabelUnits(9), U::CELSIUS, "$$25C$$", "25 C"},
      {O::C_AND_F, U::CELSIUS, "from $$20C$$ to $$100C$$.", "from 20 C (68 F) to 100 C (212 F)."},
      {O::C_AND_F, U::CELSIUS, "no temperature", "no temperature"},
      // An odd number of markers: all go, nothing is converted.
      {O::C_AND_F, U::CELSIUS, "a $$25C$$ b $$", "a 25C b "},
      {O::C_AND_F, U::CELSIUS, "$$$", "$"},
  };
  for (const Row& r : rows) EXPECT_STREQ(plain(r.option, r.selected, r.marker).text(), r.rendered) << r.marker;
}

// The degree sign goes with C, F and R but not with K, whichever place the unit takes in the pair.
TEST(UserLabelsTemperature, DegreeSignsPerEncoding) {
  struct Row {
    O::TemperatureLabelUnits option;
    const char* forms[4];
  };
  const Row rows[] = {
      {O::C_AND_F, {"25 C (77 F)", "25 &#176;C (77 &#176;F)", "25 \u00B0C (77 \u00B0F)", "25 &deg;C (77 &deg;F)"}},
      {O::K_AND_C, {"298 K (25 C)", "298 K (25 &#176;C)", "298 K (25 \u00B0C)", "298 K (25 &deg;C)"}},
      {O::C_AND_K, {"25 C (298 K)", "25 &#176;C (298 K)", "25 \u00B0C (298 K)", "25 &deg;C (298 K)"}},
  };
  // These two rows lie on either side of the 100 K limit, so the number of decimals is checked in
  // every encoding.
  const Row hundred = {O::C_AND_K, {"-173 C (100 K)", "-173 &#176;C (100 K)", "-173 \u00B0C (100 K)", "-173 &deg;C (100 K)"}};
  const Row justBelow = {O::C_AND_K, {"-173.2 C (99.9 K)", "-173.2 &#176;C (99.9 K)", "-173.2 \u00B0C (99.9 K)",
                                      "-173.2 &deg;C (99.9 K)"}};
  // 1950 F is 2409.67 R, shown as 2410.
  const Row fahrenheit = {O::F_AND_R, {"1950 F (2410 R)", "1950 &#176;F (2410 &#176;R)", "1950 \u00B0F (2410 \u00B0R)",
                                       "1950 &deg;F (2410 &deg;R)"}};
  for (int e = 0; e < 4; ++e) {
    UL::Encoding enc = UL::Encoding(e);
    EXPECT_STREQ(UL::convertTemperatureString(enc, hundred.option, U::CELSIUS, "$$100K$$").text(), hundred.forms[e]);
    EXPECT_STREQ(UL::convertTemperatureString(enc, justBelow.option, U::CELSIUS, "$$99.9K$$").text(),
                 justBelow.forms[e]);
    EXPECT_STREQ(UL::convertTemperatureString(enc, fahrenheit.option, U::CELSIUS, "$$1950F$$").text(),
                 fahrenheit.forms[e]);
  }
  for (const Row& r : rows) {
    for (int e = 0; e < 4; ++e) {
      EXPECT_STREQ(UL::convertTemperatureString(UL::Encoding(e), r.option, U::CELSIUS, "$$25C$$").text(),
                   r.forms[e])
          << "encoding " << e;
    }
  }
}

TEST(UserLabelsTemperature, AtMostThirtyTemperatures) {
  // C_OR_F writes a single unit, so each converted temperature adds exactly one match to the
  // count.
  const char* converted[4] = {"25 C", "25 &#176;C", "25 \u00B0C", "25 &deg;C"};
  for (int e = 0; e < 4; ++e) {
    UL::Encoding enc = UL::Encoding(e);
    FXString thirty = UL::convertTemperatureString(enc, O::C_OR_F, U::CELSIUS, manyTemperatures(30));
    EXPECT_EQ(UserLabelsText::countOf(thirty, converted[e]), 30) << e;
    EXPECT_EQ(thirty.find("$$"), -1) << e;
    // One temperature more and none is converted, not even the first 30. The markers still go,
    // which leaves "25C" without a blank.
    FXString thirtyOne = UL::convertTemperatureString(enc, O::C_OR_F, U::CELSIUS, manyTemperatures(31));
    EXPECT_EQ(UserLabelsText::countOf(thirtyOne, "25C"), 31) << e;
    EXPECT_EQ(thirtyOne.find("$$"), -1) << e;
  }
}

// The first unit of a pair is the primary one. An unknown option falls back to Celsius, but an
// unknown unit gets the letter K, so the two fallbacks differ.
TEST(UserLabelsTemperature, PrimaryUnitsAndLetters) {
  EXPECT_EQ(UL::setLocalTempUnits(O::C_OR_F, U::KELVIN), U::CELSIUS);
  EXPECT_EQ(UL::setLocalTempUnits(O::C_OR_F, U::RANKINE), U::FAHRENHEIT);
  EXPECT_EQ(UL::setLocalTempUnits(O::CURRENT_UNIT_ONLY, U::RANKINE), U::RANKINE);
  EXPECT_EQ(UL::setLocalTempUnits(O::C_AND_K, U::FAHRENHEIT), U::CELSIUS);
  EXPECT_EQ(UL::setLocalTempUnits(O::K_AND_C, U::FAHRENHEIT), U::KELVIN);
  EXPECT_EQ(UL::setLocalTempUnits(O::F_AND_R, U::KELVIN), U::FAHRENHEIT);
  EXPECT_EQ(UL::setLocalTempUnits(O::R_AND_F, U::KELVIN), U::RANKINE);
  EXPECT_EQ(UL::setLocalTempUnits(O::TemperatureLabelUnits(-3), U::KELVIN), U::CELSIUS);
  EXPECT_EQ(UL::temperatureLabel(U::CELSIUS), 'C');
  EXPECT_EQ(UL::temperatureLabel(U::FAHRENHEIT), 'F');
  EXPECT_EQ(UL::temperatureLabel(U::RANKINE), 'R');
  EXPECT_EQ(UL::temperatureLabel(U::TemperatureUnitTypes(12)), 'K');
  EXPECT_TRUE(UL::isEven(60));
  EXPECT_FALSE(UL::isEven(61));
}
