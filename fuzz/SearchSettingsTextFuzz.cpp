// Fuzz target of the Search/Report settings texts read from the settings
// file: any text restores 52 property states or nothing, and at most the 18
// class checks; a change of units leaves the text as it was or with the
// same states, each limit as it was or a finite number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <cmath>

#include "base/TypedNumber.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UserOptionsEnums.h"
#include "search/SearchReportOptions.h"
#include "search/SearchReportUnitChange.h"
#include "search/SearchSettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = 1 << 16;
  if (size > limit) size = limit;
  const FXString text(reinterpret_cast<const char*>(data), (FXint)size);
  std::vector<SearchSettingsText::PropertyState> states;
  bool limits = false;
  const bool read = SearchSettingsText::readProperties(text, &states, &limits);
  if (read && states.size() != (size_t)SearchSettingsText::NUM_PROPERTIES) std::abort();
  if (!read && limits) std::abort();
  bool checks[SearchSettingsText::NUM_CLASS_CHECKS];
  SearchSettingsText::readClassChecks(text, checks);
  // What is read back writes out in the settings form again.
  if (read && SearchSettingsText::writeProperties(states).find('Z') != 2 * SearchSettingsText::NUM_PROPERTIES)
    std::abort();

  static const SearchReportUnitChange toEnglish = [] {
    __global_unitsIndexClass.setConsistentUnits(UserOptionsEnums::M_KG_S_J_C);
    const SearchReportUnitChange::Units si = SearchReportUnitChange::selectedUnits();
    __global_unitsIndexClass.setConsistentUnits(UserOptionsEnums::FT_LB_S_BTU_F);
    return SearchReportUnitChange(si, SearchReportUnitChange::selectedUnits());
  }();
  SearchReportOptions record;
  record.searchSettingsStr = text;
  toEnglish.followInRecord(&record);
  if (record.searchSettingsStr == text) return 0;
  std::vector<SearchSettingsText::PropertyState> after;
  bool limitsAfter = false;
  if (!read || !limits || !SearchSettingsText::readProperties(record.searchSettingsStr, &after, &limitsAfter) ||
      !limitsAfter)
    std::abort();
  for (int i = 0; i < SearchSettingsText::NUM_PROPERTIES; ++i) {
    if (after[i].include != states[i].include || after[i].optional != states[i].optional) std::abort();
    double value = 0.0;
    if (after[i].lower != states[i].lower && !(TypedNumber::parse(after[i].lower, &value) && std::isfinite(value)))
      std::abort();
    if (after[i].upper != states[i].upper && !(TypedNumber::parse(after[i].upper, &value) && std::isfinite(value)))
      std::abort();
  }
  return 0;
}
