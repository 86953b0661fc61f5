// Defaults and copying of the Search/Report options record.
#include "search/SearchReportOptions.h"

#include <new>

#include "search/SearchSettingsText.h"

namespace {
// Indexed by SearchReportOptions::Constraint, so the order must follow that enum: entry 0 is the
// temperature 293 K, entry 8 the wavelength 800 and entry 9 its range 10.
const double DEFAULT_CONSTRAINTS[SearchReportOptions::NUM_CONSTRAINTS] = {
    293.0, 10000.0, 10000.0, 10.0, 1.0, 1000.0, 1000.0, 10000.0, 800.0, 10.0, 1.0e-58};
}

SearchReportOptions::SearchReportOptions() : status(true), numMembers(0) {
  mte_cte_as_PPM_Chk = false;
  replaceDecimalCommaSearch = false;
  searchReportValuesAsDecimals_Chk = false;
  searchReportTableRowColorsFollowScheme = true;
  searchReportWriteMultipleValuesForAProperty = false;
  showMaterialCompositionInSearchReport = false;
  // numMembers is tallied by hand as the groups are set: 6 flags, 5 integers, 11 condition values
  // and 3 texts make 25. copy() compares the sum with NUM_MEMBERS, so a new member needs this
  // tally, the constant and copy() changed together.
  numMembers += 6;
  searchReportWindowType = REPORT;
  searchReportWidth = 1000;
  searchReportHeight = 800;
  searchReportSplitter = 600;
  numDecimalsForSearchReportData = 4;
  numMembers += 5;
  for (int i = 0; i < NUM_CONSTRAINTS; ++i) searchReportConstraints[i] = DEFAULT_CONSTRAINTS[i];
  numMembers += NUM_CONSTRAINTS;
  numMembers += 3;  // the three texts start empty
}

SearchReportOptions& SearchReportOptions::operator=(const SearchReportOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

SearchReportOptions& SearchReportOptions::operator=(const SearchReportOptions* other) {
  copy(other);
  return *this;
}

void SearchReportOptions::copy(const SearchReportOptions* other) {
  if (other) copy(*other);
}

void SearchReportOptions::copy(const SearchReportOptions& other) {
  // The source's status comes first, since the steps below can only turn it to false; a failed
  // record therefore passes its failure on.
  status = other.status;
  mte_cte_as_PPM_Chk = other.mte_cte_as_PPM_Chk;
  replaceDecimalCommaSearch = other.replaceDecimalCommaSearch;
  searchReportValuesAsDecimals_Chk = other.searchReportValuesAsDecimals_Chk;
  searchReportTableRowColorsFollowScheme = other.searchReportTableRowColorsFollowScheme;
  searchReportWriteMultipleValuesForAProperty = other.searchReportWriteMultipleValuesForAProperty;
  showMaterialCompositionInSearchReport = other.showMaterialCompositionInSearchReport;
  searchReportWindowType = other.searchReportWindowType;
  searchReportWidth = other.searchReportWidth;
  searchReportHeight = other.searchReportHeight;
  searchReportSplitter = other.searchReportSplitter;
  numDecimalsForSearchReportData = other.numDecimalsForSearchReportData;
  for (int i = 0; i < NUM_CONSTRAINTS; ++i)
    searchReportConstraints[i] = other.searchReportConstraints[i];
  keptUnits = other.keptUnits;
  if (numMembers != NUM_MEMBERS) status = false;
  try {
    searchSettingsStr = other.searchSettingsStr;
    userCustomPropertyNames = other.userCustomPropertyNames;
    searchReportCheckedMaterialTypes = other.searchReportCheckedMaterialTypes;
    typedLimits = other.typedLimits;
  } catch (const std::bad_alloc&) {
    // The numbers and flags are copied by now, but some texts or limits may still be the old ones.
    // The exception goes no further, so a caller learns of it from getStatus().
    status = false;
  }
}

QueryNumber& SearchReportOptions::typedLimit(int property, bool upper) {
  // The list is filled on first use with two empty limits per property. Lower and upper lie side
  // by side: the upper limit of property 3 is entry 2 * 3 + 1 = 7. The index is not checked, and a
  // later copy into this record can invalidate the reference returned.
  if (typedLimits.empty())
    for (int p = 0; p < SearchSettingsText::NUM_PROPERTIES; ++p)
      for (int bound = 0; bound < 2; ++bound)
        typedLimits.push_back(QueryNumber(QueryNumber::PROPERTY_VALUE, p, ShownNumber::typed(""), {-1, UnitsDefinitions()}));
  return typedLimits[2 * property + (upper ? 1 : 0)];
}
