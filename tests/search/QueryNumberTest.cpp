// A number of the Search/Report query typed once, over every unit family
// the query has: shown in any units it is converted from the number typed
// (the same whatever units came between), and in the units typed in it is
// the text typed, however often and through whatever units they changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "search/QueryNumber.h"
#include "search/SearchReportOptions.h"
#include "search/SearchSettingsText.h"

namespace {

using DP = DefinePropNames;
using U = UnitsNamesEnums;
using Units = SearchReportUnitChange::Units;

// The most units a family has: system k gives every family its unit k,
// counted round the units it has, so that the systems take every unit of
// every family and mix them.
constexpr int NUM_SYSTEMS = 16;

Units selected(const std::function<void(UnitsIndexClass&)>& choose) {
  UnitsIndexClass& global = __global_unitsIndexClass;
  const UnitsIndexClass kept = global;
  choose(global);
  const Units units = SearchReportUnitChange::selectedUnits();
  global = kept;
  return units;
}

const std::vector<Units>& systems() {
  static const std::vector<Units> all = [] {
    std::vector<Units> list;
    for (int k = 0; k < NUM_SYSTEMS; ++k)
      list.push_back(selected([k](UnitsIndexClass& u) {
        for (int family = 0; family < UnitsIndexClass::NUM_FAMILIES; ++family)
          if (U::getNumUnits(family) > 0) u.setUnitIndex(family, k % U::getNumUnits(family));
      }));
    return list;
  }();
  return all;
}

Units consistent(int system) {
  return selected([system](UnitsIndexClass& u) { u.setConsistentUnits(system); });
}

struct Quantity {
  QueryNumber::Kind kind;
  int property;
};

// The temperature, the temperature range, and a value of every property
// (the limits, B and H).
std::vector<Quantity> everyQuantity() {
  std::vector<Quantity> all = {{QueryNumber::TEMPERATURE, -1}, {QueryNumber::TEMPERATURE_RANGE, -1}};
  for (int p = 0; p < DP::NUM_PROPERTIES; ++p) all.push_back({QueryNumber::PROPERTY_VALUE, p});
  return all;
}

TEST(QueryNumber, EveryFamilyShowsTheTypedTextAgainInTheUnitsTypedIn) {
  const std::vector<Units>& units = systems();
  for (const Quantity& q : everyQuantity()) {
    const bool whole = q.kind == QueryNumber::TEMPERATURE_RANGE;
    const std::vector<const char*> typedTexts =
        whole ? std::vector<const char*>{"10", "-3", "7", "0"}
              : std::vector<const char*>{"100", "5", "26.85", "0.000123", "-2.5e-05", "123456", "5e10", " 7 ", "abc", ""};
    for (const char* text : typedTexts)
      for (int start = 0; start < NUM_SYSTEMS; ++start) {
        SCOPED_TRACE(std::to_string(q.property) + " \"" + text + "\" typed in system " + std::to_string(start));
        const QueryNumber typed(q.kind, q.property, ShownNumber::typed(text), units[start]);
        QueryNumber walked = typed;
        for (int step = 1; step <= NUM_SYSTEMS; ++step) {
          const int s = (start + step) % NUM_SYSTEMS;
          walked = walked.inField(walked.text(), units[(start + step - 1) % NUM_SYSTEMS]).shownIn(units[s]);
          // Whatever units came between, as shown straight from the number typed.
          ASSERT_EQ(std::string(walked.text().text()), typed.shownIn(units[s]).text().text()) << "system " << s;
        }
        EXPECT_EQ(std::string(walked.text().text()), text);
      }
  }
}

// The cases the user met: 100 W/(m-K) typed in SI, then English, then
// mm-g-s, then SI again read 100.0005; 5 g/cm3 is 0.000467863 lbf-s2/in4,
// with the digits that give 5 back.
TEST(QueryNumber, AConvertedNumberHasTheDigitsThatGiveTheTypedNumberBack) {
  const Units si = consistent(UserOptionsEnums::M_KG_S_J_C);
  const Units english = consistent(UserOptionsEnums::INCH_LB_S_BTU_F);
  const Units mmgs = consistent(UserOptionsEnums::MM_G_S_J_K);
  const Units gcm3 = selected([](UnitsIndexClass& u) { u.setUnitIndex(U::DENSITY_FAMILY, U::DEN_G_CM3); });
  QueryNumber conductivity(QueryNumber::PROPERTY_VALUE, DP::THERMAL_CONDUCTIVITY, ShownNumber::typed("100"), si);
  for (const Units* u : {&english, &mmgs, &si}) conductivity = conductivity.shownIn(*u);
  EXPECT_STREQ(conductivity.text().text(), "100");
  const QueryNumber density(QueryNumber::PROPERTY_VALUE, DP::DENSITY, ShownNumber::typed("5"), gcm3);
  EXPECT_STREQ(density.shownIn(english).text().text(), "0.000467863");
  EXPECT_STREQ(density.shownIn(english).shownIn(mmgs).shownIn(gcm3).text().text(), "5");
}

// A number edited in other units is the number typed there from then on;
// a field that still reads what it was given stands for the number typed.
TEST(QueryNumber, AnEditedNumberIsTypedInTheUnitsOfItsEdit) {
  const Units si = consistent(UserOptionsEnums::M_KG_S_J_C);
  const Units english = consistent(UserOptionsEnums::FT_LB_S_BTU_F);
  const QueryNumber typed(QueryNumber::PROPERTY_VALUE, DP::THERMAL_CONDUCTIVITY, ShownNumber::typed("100"), si);
  const QueryNumber there = typed.shownIn(english);
  ASSERT_STREQ(there.text().text(), "0.0160497");  // Btu/(s-ft-F)
  EXPECT_STREQ(there.inField("0.0160497", english).shownIn(si).text().text(), "100");
  const QueryNumber edited = there.inField("0.02", english);
  EXPECT_STREQ(edited.shownIn(si).text().text(), "124.613");
  EXPECT_STREQ(edited.shownIn(si).shownIn(english).text().text(), "0.02");
}

// The record the window opens on keeps its limits as typed too: taken
// through units again and again while the window is closed, they come back.
TEST(QueryNumber, ARecordsLimitsComeBackAsTypedThroughEveryUnits) {
  std::vector<SearchSettingsText::PropertyState> states(SearchSettingsText::NUM_PROPERTIES);
  for (int p = 0; p < SearchSettingsText::NUM_PROPERTIES; ++p) states[p] = {true, false, "100", "0.000123"};
  SearchReportOptions record;
  record.searchSettingsStr = SearchSettingsText::writeProperties(states);
  const FXString typed = record.searchSettingsStr;
  SearchReportUnitChange::keepRecordIn(&record, systems()[0]);
  for (int round = 0; round < 2; ++round)
    for (int s = 1; s <= NUM_SYSTEMS; ++s) SearchReportUnitChange::keepRecordIn(&record, systems()[s % NUM_SYSTEMS]);
  EXPECT_STREQ(record.searchSettingsStr.text(), typed.text());
}

}  // namespace
