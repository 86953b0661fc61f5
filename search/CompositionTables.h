// The fixed tables of the composition search: the 29 bases, the items of
// each base class (elements, glass oxides, salts, the filler), and the
// predefined ranges of the range menu.
#pragma once

#include "base/FoxCompat.h"

class CompositionTables {
public:
  enum BaseClass { METAL = 0, GLASS, SALT, FILLED_POLYMER };

  static constexpr int NUM_BASES = 29;
  static constexpr int NUM_METAL_ITEMS = 50;
  static constexpr int NUM_GLASS_ITEMS = 28;
  static constexpr int NUM_SALT_ITEMS = 241;
  static constexpr int NUM_FILLED_POLYMER_ITEMS = 1;
  static constexpr int NUM_RANGES = 26;  ///< the last entry is "Close"
  static constexpr int FE_BASE = 8;
  static constexpr const char* GLASSES_STR = "Glasses";
  static constexpr const char* SALTS_STR = "Salts";
  static constexpr const char* FILLED_POLYMERS_STR = "Filled polymers";

  static const char* const BASE_ALLOY_STR[NUM_BASES];
  static const char* const ALLOYING_ELMS_STR[NUM_METAL_ITEMS];
  static const char* const ALLOYING_GLASS_STR[NUM_GLASS_ITEMS];
  static const char* const ALLOYING_SALT_STR[NUM_SALT_ITEMS];
  static const char* const ALLOYING_FILLED_POLYMERS_STR[NUM_FILLED_POLYMER_ITEMS];
  static const char* const COMPOSITION_RANGE_STR[NUM_RANGES];

  static BaseClass baseClass(int base);
  static int getNumItems(BaseClass c);
  static const char* const* items(BaseClass c);
  /// Columns of the item pane (0: the class has no pane).
  static int itemColumns(BaseClass c);
  /// How many of the 8 addition rows the class uses.
  static int rowsInUse(BaseClass c);
  /// The base button's caption: metal bases get "-base".
  static FXString baseCaption(int base);
  /// The first base whose first word is `word`; -1 when none.
  static int findBase(const FXString& word);
  /// The salt whose formula equals the typed text, letter case ignored; -1 when none.
  static int findSalt(const FXString& typed);
  /// The leading element symbol of a formula (two letters when the second is lower case).
  static FXString leadingSymbol(const FXString& formula);
  /// The two ends of a predefined range (not for "Close").
  static bool splitRange(int entry, FXString* minimum, FXString* maximum);
};
