// The 13 designation systems under which a material carries standard
// numbers, the choices of the text search, and the settings keys of the menu
// switches that show a designation.
#pragma once

#include "base/TextConstant.h"
#include "base/FoxCompat.h"

class MaterialStandardsEnums {
public:
  enum MaterialStandardsTypes {
    UNS = 0,
    WNR = 1,
    ISO_EN_DIN = 2,
    JIS = 3,
    ASTM = 4,
    AISI = 5,
    SAE = 6,
    AMS = 7,
    AFNOR = 8,
    GB_GB_T = 9,
    IMDS_ID = 10,
    CAS = 11,
    EC = 12
  };
  static constexpr int NUM_STANDARDS = 13;

  /// Names shown before the numbers ("&&" writes one "&" in a toolkit label).
  static constexpr TextConstant STANDARD_NAMES[NUM_STANDARDS] = {
      "UNS",  "WNr", "ISO/EN/DIN", "JIS",        "ASTM",    "AISI", "SAE",
      "AMS", "AFNOR", "GB && GB/T", "IMDS ID", "CAS",  "EC"};

  /// What the text search looks in: 0 the display name, 1 to 13 designation
  /// (value - 1), 14 the unique ID, 15 all fields but the references, 16 the
  /// references, 17 all fields and the references.
  enum SearchTypeOptionTypes {
    SEARCH_DISPLAY_NAME = 0,
    SEARCH_FIRST_STANDARD = 1,
    SEARCH_LAST_STANDARD = 13,
    SEARCH_UNIQUE_ID = 14,
    SEARCH_ALL_NO_REFERENCES = 15,
    SEARCH_REFERENCES = 16,
    SEARCH_ALL_WITH_REFERENCES = 17
  };

  static bool isValidStandard(int type) { return type >= 0 && type < NUM_STANDARDS; }

  /// The designation's name, or "unknown" outside 0 to 12.
  static FXString getStandardName(int type);

  /// The name with every run of characters other than letters and digits
  /// replaced by one "_" (9 gives GB_GB_T), or "unknown" outside 0 to 12.
  static FXString getStandardNameWithUnderscores(int type);

  /// The settings key of the menu switch that shows a designation:
  /// "<show" + underscored name + "Menu_Chk>".
  static FXString getIniKeyStringForStandards(int type);

  /// True for the types that search one designation; *designation receives
  /// it (0 for every other type).
  static bool getSearchInfo(SearchTypeOptionTypes type, MaterialStandardsTypes* designation);

  /// The label of a search choice, or "unknown".
  static FXString getSearchTypeLabel(SearchTypeOptionTypes type);

private:
  static bool getSearch(int type, FXString* label, MaterialStandardsTypes* designation);
};
