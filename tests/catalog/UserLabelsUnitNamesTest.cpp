/*
 * Checks how plain ASCII unit names become Unicode ones and, for the dot, how they turn back. The
 * first test runs whole labels through the full conversion, the second pins the single rewrites
 * one by one; the functions are static and share no state here.
 */
#include <gtest/gtest.h>

#include "catalog/UserLabelsUnitNames.h"

namespace {
struct Case {
  const char* in;
  const char* out;
};
using U = UserLabelsUnitNames;
}  // namespace

TEST(UserLabelsUnitNames, FullConversion) {
  // A dash becomes a dot between units but stays in words such as "stress-strain"; F, C and R get
  // a degree sign as units, while K does not, nor the C of "Celsius".
  const Case cases[] = {
      {"W/(m-K)", "W/(m\u22C5K)"},
      {"Btu-in/(h-ft^2-F)", "Btu\u22C5in/(h\u22C5ft\u00B2\u22C5\u00B0F)"},
      {"micro-ohm-cm", "\u00B5ohm\u22C5cm"},
      {"lbm/in^3", "lb\u2098/in\u00B3"},
      {"micro-V/R", "\u00B5V/\u00B0R"},
      {"m-kg-s-J-C", "m\u22C5kg\u22C5s\u22C5J\u22C5\u00B0C"},
      {"W/m^4", "W/m\u2074"},
      {"Cp/R", "C\u209A/R"},
      {"Heat capacity (Cp) units", "Heat capacity (C\u209A) units"},
      {"J/(mol-K)", "J/(mol\u22C5K)"},
      {"Centipoise (mPa-s)", "Centipoise (mPa\u22C5s)"},
      {"Celsius", "Celsius"},
      {"Fahrenheit", "Fahrenheit"},
      {"Strain rate units (for true stress-strain curves in some FEA codes)",
       "Strain rate units (for true stress-strain curves in some FEA codes)"},
      {"MPa (stress-strain)", "MPa (stress-strain)"},
  };
  for (const Case& c : cases) EXPECT_STREQ(U::replaceASCIIWithUnicodeInUnitNames(c.in).text(), c.out) << c.in;
}

TEST(UserLabelsUnitNames, SingleRewrites) {
  EXPECT_STREQ(U::addDegreeSymbolMteCteLabels("1/F").text(), "1/ \u00B0F");
  EXPECT_STREQ(U::addDegreeSymbolMteCteLabels("1/K").text(), "1/K");
  EXPECT_STREQ(U::addDegreeSymbolMteCteLabels("1/C and 1/R").text(), "1/ \u00B0C and 1/ \u00B0R");
  EXPECT_STREQ(U::addDegreeSymbolTemperatureLabels("K").text(), "K");
  EXPECT_STREQ(U::addDegreeSymbolTemperatureLabels("C").text(), "\u00B0C");
  // The exponent stays ASCII here, where the full conversion raises ^2 as well.
  EXPECT_STREQ(U::replaceASCIIwithUnicodeIgnoreSuperScripts("micro-m/m-C^2").text(), "\u00B5m/m\u22C5C^2");
  EXPECT_STREQ(U::replaceUnicodeDotWithASCDash("W/(m\u22C5K)").text(), "W/(m-K)");
}
