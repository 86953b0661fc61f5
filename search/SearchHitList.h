// The hits of one search, at most MAX_HITS of them, and the messages the
// main window shows when a search finds nothing or too much.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "utilities/SearchResults.h"

class SearchHitList {
public:
  static constexpr int MAX_HITS = 2000;

  /// Where a too-many warning comes from; its number ends the message.
  enum WarningCode {
    STANDARD_LIST = 0,
    UNS_LIST = 1,
    TEXT_SEARCH = 2,
    COMPOSITION_SEARCH = 3,
    ELEMENT_OR_FILLED_LIST = 4,
    PROPERTY_LIST = 5
  };

  /// Appends a hit; false, with nothing added, once MAX_HITS are held.
  bool add(const SearchResults& hit);
  /// A search stops, and warns, once the list is full (exactly MAX_HITS too).
  bool full() const { return (int)hits.size() >= MAX_HITS; }
  int count() const { return (int)hits.size(); }
  SearchResults* data() { return hits.empty() ? nullptr : hits.data(); }
  SearchResults& at(int i) { return hits[(size_t)i]; }
  SearchResults& back() { return hits.back(); }

  /// Ascending orders of the hits: by sort key, by filler content, by the
  /// number the display text starts with.
  void orderAlphabetically();
  void orderByFillerContent();
  void orderNumerically();

  /// "Too many materials were found, only the first 2000 will be displayed. (code)"
  static FXString tooManyMessage(WarningCode code);
  /// "No materials were found.", with the excluded classes (joined by ", ")
  /// when there are any, and the search-again question when asked for.
  static FXString noHitsMessage(const FXString& excludedClasses, bool offerSearchAgain);

private:
  std::vector<SearchResults> hits;
};
