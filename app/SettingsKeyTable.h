// The keys of the settings file, in the order in which they are written:
// each with the member it sets, the rule applied when it is read, and the
// older key forms that are still recognised.
#pragma once

#include "app/SettingsValueRef.h"
#include "base/TypedNumber.h"

class SettingsKeyTable {
public:
  /// What a key does with the value it reads.
  struct Rule {
    enum Kind {
      AS_READ,            ///< converted by the member's form, no range rule
      RANGE,              ///< outside lo to hi: replacement
      BELOW,              ///< below lo: replacement
      SIZE,               ///< below lo or above MAX_WINDOW_EXTENT: replacement
      SIZE_OR_UNSET,      ///< as SIZE, but -1 (no size chosen yet) stays
      KEEP_IN_RANGE,      ///< outside lo to hi: the member keeps its value
      XML_DB_FORMAT,      ///< 1 and values above 6 become 3
      EXISTING_DIRECTORY, ///< not an existing directory: the data directory
      INCREMENT,          ///< zero, negative or not finite: `fallback`
      NUMBER_RANGE,       ///< not a number of `range` (as the dialog's field checks): `fallback`
      COLOUR,             ///< rejected: the colour `fallbackColour` (0xAARRGGBB)
      WINDOW_COLOUR,      ///< rejected: the default window background
      MATERIAL_INDEX,     ///< as read; marks the current material as chosen
      VERSION,            ///< the file's version
      QUICK_SEARCH_HISTORY,
      RECENT_MATERIAL, ///< display form, separator, search form
      RECENT_DISPLAY,  ///< older key: the display form alone
      RECENT_SEARCH,   ///< older key: the search form alone
      MULTI_PLOT_MATERIAL,
      LAYOUT_KEY, ///< only counted by the early pass
      IGNORED     ///< recognised, never applied nor written
    };
    Kind kind;
    long lo;
    long hi;
    long replacement;
    double fallback;
    FXuint fallbackColour;
    const TypedNumber::Range* range;
  };

  /// One key.  `tail` makes every key that ends with it this key; the older
  /// forms are only read.  `format` is the printf form of a double.
  struct Key {
    const char* key;
    SettingsMember member;
    Rule rule;
    const char* tail;
    const char* olderKey;
    const char* olderTail;
    const char* format;
    bool written;
  };

  /// Largest window or editor size taken from the file.
  static constexpr long MAX_WINDOW_EXTENT = 16384;

  static int count();
  static const Key& key(int row);
  /// The row that reads `key` (already without "<_"): exact keys and older
  /// exact forms first, then the endings; -1 when nothing matches.
  static int find(const FXString& key);
  /// The row written under `key`, or -1.
  static int findWritten(const char* key);
};
