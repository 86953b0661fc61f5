/*
 * Turns designation and search-type numbers into display names, settings keys and search labels.
 * The designation texts come from STANDARD_NAMES, and a number outside the known range yields
 * "unknown" instead of an array access. getSearch decodes a search type once for both public
 * search functions, which pass on the part they need.
 */
#include "catalog/MaterialStandardsEnums.h"

#include "base/Utilities_zrk1.h"

FXString MaterialStandardsEnums::getStandardName(int type) {
  if (!isValidStandard(type)) return "unknown";
  return STANDARD_NAMES[type];
}

FXString MaterialStandardsEnums::getStandardNameWithUnderscores(int type) {
  if (!isValidStandard(type)) return "unknown";
  const FXString name = STANDARD_NAMES[type];
  FXString out;
  // True while inside a run of other characters, so the four characters " && " of "GB && GB/T" add
  // one "_", not four.
  bool inRun = false;
  for (FXint i = 0; i < name.length(); ++i) {
    const char c = name[i];
    if (Utilities_zrk1::characterIsALetter(c) || Utilities_zrk1::characterIsANumber(c)) {
      out += c;
      inRun = false;
    } else if (!inRun) {
      out += '_';
      inRun = true;
    }
  }
  return out;
}

FXString MaterialStandardsEnums::getIniKeyStringForStandards(int type) {
  FXString key;
  // Type 2 gives <showISO_EN_DINMenu_Chk>. The key follows the display name, so renaming an entry
  // of STANDARD_NAMES also changes its settings key.
  key.format("<show%sMenu_Chk>", getStandardNameWithUnderscores(type).text());
  return key;
}

// Both pointers must be valid, since the defaults are written through them before the type is
// looked at.
bool MaterialStandardsEnums::getSearch(int type, FXString* label,
                                       MaterialStandardsTypes* designation) {
  *label = "unknown";
  *designation = UNS;
  switch (type) {
    case SEARCH_DISPLAY_NAME: *label = "Search display name"; return false;
    case SEARCH_UNIQUE_ID: *label = "Search unique ID"; return false;
    case SEARCH_ALL_NO_REFERENCES: *label = "Search all\n(not references)"; return false;
    case SEARCH_REFERENCES: *label = "Search Reference"; return false;
    case SEARCH_ALL_WITH_REFERENCES: *label = "Search all\n(includes references)"; return false;
    default: break;
  }
  // Types 1 to 13 are shifted down by one: 5 becomes designation 4 and the label "Search ASTM".
  if (type < SEARCH_FIRST_STANDARD || type > SEARCH_LAST_STANDARD) return false;
  *designation = (MaterialStandardsTypes)(type - SEARCH_FIRST_STANDARD);
  *label = "Search " + STANDARD_NAMES[*designation];
  return true;
}

bool MaterialStandardsEnums::getSearchInfo(SearchTypeOptionTypes type,
                                           MaterialStandardsTypes* designation) {
  FXString label;
  MaterialStandardsTypes found = UNS;
  const bool one = getSearch(type, &label, &found);
  // A local took the result because getSearch needs a real pointer, while the caller may pass null
  // here.
  if (designation) *designation = found;
  return one;
}

FXString MaterialStandardsEnums::getSearchTypeLabel(SearchTypeOptionTypes type) {
  FXString label;
  MaterialStandardsTypes designation = UNS;
  getSearch(type, &label, &designation);
  return label;
}
