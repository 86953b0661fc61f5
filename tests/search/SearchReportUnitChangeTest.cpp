// A change of units takes the Search/Report window's typed numbers along:
// temperatures as temperatures, the range as a difference, limits, B and H
// by their units' factors; what holds no number stays as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "search/SearchReportOptions.h"
#include "search/SearchReportUnitChange.h"
#include "search/SearchSettingsText.h"

namespace {

using DP = DefinePropNames;
using U = UnitsNamesEnums;

// The units a window captioned with this selection names.
struct Selection {
  int temperature, density, conductivity, modulus, flux, field;
};
constexpr Selection SI_C = {U::CELSIUS, 6, 2, 2, 0, 0};       // kg/m3, W/(m-K), GPa, T, A/m
constexpr Selection ENGLISH_F = {U::FAHRENHEIT, 4, 7, 5, 1, 1};  // lbm/ft3, Btu/(h-ft-F), psi, G, Oe
constexpr Selection CGS_K = {U::KELVIN, 0, 5, 8, 1, 1};       // g/cm3, erg/(s-cm-K), dyn/cm2, G, Oe

SearchReportUnitChange::Units unitsOf(const Selection& s) {
  UnitsIndexClass& global = __global_unitsIndexClass;
  const UnitsIndexClass kept = global;
  global.setUnitIndex(U::TEMPERATURE_FAMILY, s.temperature);
  global.setUnitIndex(U::DENSITY_FAMILY, s.density);
  global.setUnitIndex(U::THERMAL_CONDUCTIVITY_FAMILY, s.conductivity);
  global.setUnitIndex(U::MODULUS_FAMILY, s.modulus);
  global.setUnitIndex(U::MAGNETIC_FLUX_FAMILY, s.flux);
  global.setUnitIndex(U::MAGNETIC_FIELD_FAMILY, s.field);
  SearchReportUnitChange::Units units{s.temperature, UnitsDefinitions()};
  units.factors.setAllUnits();
  global = kept;
  return units;
}

SearchReportUnitChange change(const Selection& from, const Selection& to) {
  return SearchReportUnitChange(unitsOf(from), unitsOf(to));
}

TEST(SearchReportUnitChange, TemperaturesAndTheRangeKeepTheirMeaning) {
  const struct {
    Selection from, to;
    const char* temperature;
    const char* shownTemperature;
    const char* range;
    const char* shownRange;
  } cases[] = {
      {SI_C, ENGLISH_F, "26.85", "80.33", "10", "18"},
      {ENGLISH_F, CGS_K, "80.33", "300", "18", "10"},
      {CGS_K, SI_C, "300", "26.85", "10", "10"},  // a kelvin is a degree Celsius: as typed
      {ENGLISH_F, SI_C, "-40", "-40", "10", "6"},  // 5.6 C: the field takes whole degrees
      {SI_C, ENGLISH_F, "-273.15", "-459.67", "-10", "-18"},
      {SI_C, SI_C, " 26.85 ", " 26.85 ", " 10 ", " 10 "},  // no change of unit: nothing touched
      // What holds no number (for the range: no whole number) stays as typed.
      {SI_C, ENGLISH_F, "", "", "", ""},
      {SI_C, ENGLISH_F, "abc", "abc", "1.5", "1.5"},
      {SI_C, ENGLISH_F, "-", "-", "1e3", "1e3"},
      {SI_C, ENGLISH_F, "1e999", "1e999", "12abc", "12abc"},
      {SI_C, ENGLISH_F, "0", "32", "2000000000", "2000000000"},  // 3.6e9 is more than the field takes
  };
  for (const auto& c : cases) {
    const SearchReportUnitChange u = change(c.from, c.to);
    EXPECT_STREQ(u.temperature(c.temperature).text(), c.shownTemperature) << c.temperature;
    EXPECT_STREQ(u.temperatureRange(c.range).text(), c.shownRange) << c.range;
  }
  // The range the settings keep goes along as the difference it is, so
  // that it comes back as it was (the window shows it in whole degrees).
  EXPECT_EQ(change(SI_C, ENGLISH_F).temperatureRange(10.0), 18.0);
  EXPECT_DOUBLE_EQ(change(ENGLISH_F, CGS_K).temperatureRange(1.0), 5.0 / 9.0);
  EXPECT_DOUBLE_EQ(change(CGS_K, ENGLISH_F).temperatureRange(change(ENGLISH_F, CGS_K).temperatureRange(10.0)), 10.0);
  EXPECT_DOUBLE_EQ(change(ENGLISH_F, CGS_K).temperatureRange(-0.4), -0.4 * 5.0 / 9.0);
  EXPECT_EQ(change(CGS_K, SI_C).temperatureRange(10.4), 10.4);  // no change of degree: as kept
  EXPECT_EQ(change(SI_C, ENGLISH_F).temperatureRange(2e9), 2e9);  // more than the field takes: as kept
}

// A condition the window shows rounded ("%.0lf" of the temperature kept in
// kelvin, the range in whole degrees) goes along as the number it stands
// for while the field is left as shown, and as typed once it is edited.
TEST(SearchReportUnitChange, ARoundedConditionGoesAlongAsTheNumberItStandsFor) {
  const ShownNumber at80 = ShownNumber::rounded(80.33, "80");  // 300 K, in F
  const struct {
    Selection from, to;
    ShownNumber temperature;
    const char* shownTemperature;
    ShownNumber range;
    const char* shownRange;
  } cases[] = {
      {ENGLISH_F, SI_C, at80, "26.85", ShownNumber::typed("10"), "6"},
      {ENGLISH_F, CGS_K, at80, "300", ShownNumber::rounded(10.0, "10"), "6"},
      {ENGLISH_F, SI_C, at80.inField("80"), "26.85", ShownNumber::rounded(18.4, "18"), "10"},
      {ENGLISH_F, SI_C, at80.inField("81"), "27.2222", ShownNumber::rounded(18.4, "18").inField("20"), "11"},
      {ENGLISH_F, ENGLISH_F, at80, "80", ShownNumber::rounded(18.4, "18"), "18"},  // no change: as shown
  };
  for (const auto& c : cases) {
    const SearchReportUnitChange u = change(c.from, c.to);
    EXPECT_STREQ(u.temperature(c.temperature).text().text(), c.shownTemperature) << c.temperature.text().text();
    EXPECT_STREQ(u.temperatureRange(c.range).text().text(), c.shownRange) << c.range.text().text();
  }
  // 10 F typed, to C and back: 10 F again, not the 11 F of 6 C.
  for (const Selection& other : {SI_C, CGS_K}) {
    const ShownNumber there = change(ENGLISH_F, other).temperatureRange(ShownNumber::typed("10"));
    EXPECT_STREQ(there.text().text(), "6");
    EXPECT_STREQ(change(other, ENGLISH_F).temperatureRange(there).text().text(), "10");
    // Edited there, the range is what was typed.
    EXPECT_STREQ(change(other, ENGLISH_F).temperatureRange(there.inField("6 ")).text().text(), "11");
  }
  // B shown as "%.1lf": 0.05 T shows as "0.1" and still means 500 G.
  EXPECT_STREQ(change(SI_C, ENGLISH_F).inUnitOf(DP::MAGNETIC_FLUX_DENSITY_B, ShownNumber::rounded(0.05, "0.1"))
                   .text()
                   .text(),
               "500");
}

TEST(SearchReportUnitChange, LimitsAndTheMagneticConditionsGoByTheirUnitsFactors) {
  const struct {
    int property;
    Selection from, to;
    const char* typed;
    const char* shown;
  } cases[] = {
      {DP::DENSITY, CGS_K, SI_C, "5", "5000"},
      {DP::DENSITY, SI_C, ENGLISH_F, "5000", "312.14"},
      {DP::DENSITY, ENGLISH_F, CGS_K, "312.14", "5"},  // 5.0000032: no trail of digits
      // 57.7789 would go back as 99.9999: one more digit goes back as 100.
      {DP::THERMAL_CONDUCTIVITY, SI_C, ENGLISH_F, "100", "57.77893"},
      {DP::THERMAL_CONDUCTIVITY, ENGLISH_F, SI_C, "57.77893", "100"},
      {DP::THERMAL_CONDUCTIVITY, ENGLISH_F, CGS_K, "57.77893", "1e+07"},
      {DP::THERMAL_CONDUCTIVITY, SI_C, CGS_K, "100", "1e+07"},
      {DP::ELASTIC_MODULUS, SI_C, ENGLISH_F, "50", "7.25189e+06"},
      {DP::ELASTIC_MODULUS, SI_C, ENGLISH_F, "-0.0000001", "-0.0145038"},
      // The expansion coefficients are per degree: the temperature unit is theirs.
      {DP::CTE, SI_C, ENGLISH_F, "1.8e-5", "1e-05"},
      {DP::MAGNETIC_FLUX_DENSITY_B, SI_C, ENGLISH_F, "1.5", "15000"},
      {DP::MAGNETIC_FIELD_INTENSITY_H, CGS_K, SI_C, "1", "79.5775"},
      // A property without a unit, and what holds no number, stay as typed.
      {DP::POISSONS_RATIO, SI_C, ENGLISH_F, " 0.3 ", " 0.3 "},
      {DP::DENSITY, CGS_K, SI_C, "", ""},
      {DP::DENSITY, CGS_K, SI_C, "  ", "  "},
      {DP::DENSITY, CGS_K, SI_C, "5 g", "5 g"},
      {DP::DENSITY, CGS_K, SI_C, "nan", "nan"},
      {DP::DENSITY, CGS_K, SI_C, "1e308", "1e308"},  // 1e311 is no double
      {DP::DENSITY, SI_C, SI_C, "5000.0", "5000.0"},
      {-1, CGS_K, SI_C, "5", "5"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(change(c.from, c.to).inUnitOf(c.property, c.typed).text(), c.shown)
        << c.property << " " << c.typed;
  // Across all three systems and back, every limit reads as it was typed.
  const Selection systems[] = {SI_C, ENGLISH_F, CGS_K, SI_C};
  for (int property : {(int)DP::DENSITY, (int)DP::THERMAL_CONDUCTIVITY, (int)DP::ELASTIC_MODULUS, (int)DP::CTE})
    for (const char* typed : {"5000", "100", "50", "0.1", "2.5e-05", "123456"}) {
      FXString text = typed;
      for (int s = 0; s + 1 < 4; ++s) text = change(systems[s], systems[s + 1]).inUnitOf(property, text);
      EXPECT_STREQ(text.text(), typed) << property;
    }
  EXPECT_EQ(change(SI_C, ENGLISH_F).inUnitOf(DP::MAGNETIC_FLUX_DENSITY_B, 1.5), 15000.0);
  EXPECT_EQ(change(CGS_K, SI_C).inUnitOf(DP::DENSITY, 1e308), 1e308);
}

// What the options record keeps as typed goes along too; its temperature
// is kept in kelvin, and what holds no number stays as it is.
TEST(SearchReportUnitChange, TheNumbersARecordKeepsGoAlong) {
  std::vector<SearchSettingsText::PropertyState> states(SearchSettingsText::NUM_PROPERTIES);
  states[DP::DENSITY] = {true, false, "", "5000"};
  states[DP::THERMAL_CONDUCTIVITY] = {true, true, "100", "abc"};
  states[DP::POISSONS_RATIO] = {false, false, "0.3", ""};
  SearchReportOptions record;
  record.searchSettingsStr = SearchSettingsText::writeProperties(states);
  record.searchReportConstraints[SearchReportOptions::TEMPERATURE_K] = 300.0;
  record.searchReportConstraints[SearchReportOptions::TEMPERATURE_RANGE] = 10.0;
  record.searchReportConstraints[SearchReportOptions::MAGNETIC_FLUX] = 1.5;
  record.searchReportConstraints[SearchReportOptions::MAGNETIC_FIELD] = 1000.0;
  record.searchReportConstraints[SearchReportOptions::TIME_H] = 10000.0;
  change(SI_C, ENGLISH_F).followInRecord(&record);
  const double* kept = record.searchReportConstraints;
  EXPECT_EQ(kept[SearchReportOptions::TEMPERATURE_K], 300.0);
  EXPECT_EQ(kept[SearchReportOptions::TEMPERATURE_RANGE], 18.0);
  EXPECT_DOUBLE_EQ(kept[SearchReportOptions::MAGNETIC_FLUX], 15000.0);             // G
  EXPECT_NEAR(kept[SearchReportOptions::MAGNETIC_FIELD], 12.56637, 1e-5);          // Oe
  EXPECT_EQ(kept[SearchReportOptions::TIME_H], 10000.0);
  std::vector<SearchSettingsText::PropertyState> read;
  bool limits = false;
  ASSERT_TRUE(SearchSettingsText::readProperties(record.searchSettingsStr, &read, &limits));
  ASSERT_TRUE(limits);
  EXPECT_TRUE(read[DP::DENSITY].include);
  EXPECT_STREQ(read[DP::DENSITY].upper.text(), "312.14");
  EXPECT_STREQ(read[DP::THERMAL_CONDUCTIVITY].lower.text(), "57.77893");
  EXPECT_STREQ(read[DP::THERMAL_CONDUCTIVITY].upper.text(), "abc");
  EXPECT_TRUE(read[DP::THERMAL_CONDUCTIVITY].optional);
  EXPECT_STREQ(read[DP::POISSONS_RATIO].lower.text(), "0.3");

  // The range goes along as the difference it is: F to C and back is the
  // range it was.
  change(ENGLISH_F, SI_C).followInRecord(&record);
  EXPECT_DOUBLE_EQ(kept[SearchReportOptions::TEMPERATURE_RANGE], 10.0);
  change(SI_C, ENGLISH_F).followInRecord(&record);
  record.searchReportConstraints[SearchReportOptions::TEMPERATURE_RANGE] = 10.0;
  change(ENGLISH_F, SI_C).followInRecord(&record);
  change(SI_C, ENGLISH_F).followInRecord(&record);
  EXPECT_DOUBLE_EQ(kept[SearchReportOptions::TEMPERATURE_RANGE], 10.0);

  // A record whose settings text is not the window's stays to the byte.
  for (const char* text : {"", "damaged", "1010Z"}) {
    SearchReportOptions odd;
    odd.searchSettingsStr = text;
    change(SI_C, ENGLISH_F).followInRecord(&odd);
    EXPECT_STREQ(odd.searchSettingsStr.text(), text);
  }
}

// A record knows the units its numbers are in (those of the settings file
// it was read from, then of the window that kept them): taken into other
// units it converts them and knows the new ones; one that knows none (read
// from no file) is taken to be in them already.
TEST(SearchReportUnitChange, ARecordIsKeptInTheUnitsItIsTakenInto) {
  std::vector<SearchSettingsText::PropertyState> states(SearchSettingsText::NUM_PROPERTIES);
  states[DP::DENSITY] = {true, false, "", "5"};
  SearchReportOptions record;
  record.searchSettingsStr = SearchSettingsText::writeProperties(states);
  record.searchReportConstraints[SearchReportOptions::TEMPERATURE_RANGE] = 10.0;
  auto upperDensity = [&record] {
    std::vector<SearchSettingsText::PropertyState> read;
    bool limits = false;
    EXPECT_TRUE(SearchSettingsText::readProperties(record.searchSettingsStr, &read, &limits));
    return std::string(read[DP::DENSITY].upper.text());
  };
  SearchReportUnitChange::keepRecordIn(&record, unitsOf(CGS_K));  // read from no file: as it is
  EXPECT_EQ(upperDensity(), "5");
  EXPECT_EQ(record.keptUnits.temperature, (int)U::KELVIN);
  SearchReportUnitChange::keepRecordIn(&record, unitsOf(SI_C));
  EXPECT_EQ(upperDensity(), "5000");
  EXPECT_EQ(record.searchReportConstraints[SearchReportOptions::TEMPERATURE_RANGE], 10.0);
  SearchReportUnitChange::keepRecordIn(&record, unitsOf(ENGLISH_F));
  EXPECT_EQ(upperDensity(), "312.14");
  EXPECT_EQ(record.searchReportConstraints[SearchReportOptions::TEMPERATURE_RANGE], 18.0);
  EXPECT_EQ(record.keptUnits.temperature, (int)U::FAHRENHEIT);
  SearchReportUnitChange::keepRecordIn(&record, unitsOf(ENGLISH_F));  // the same units: nothing changes
  EXPECT_EQ(upperDensity(), "312.14");
}

}  // namespace
