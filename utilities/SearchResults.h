// One hit of a search: the material found, the row the results list shows,
// the key of the alphabetical ordering and the texts shown for the hit.
#pragma once

#include "base/FoxCompat.h"

class SearchResults {
public:
  /// Direction of an ordering of search results.
  enum OrderType {
    ALPHABETICAL_ASCENDING = 0,
    ALPHABETICAL_DESCENDING = 1,
    NUMERIC_ASCENDING = 2,  ///< by filler content or by leading number
    NUMERIC_DESCENDING = 3
  };

  /// Number of members a complete record sets.
  static constexpr int NUM_MEMBERS = 8;

  SearchResults();
  SearchResults(const SearchResults& source);
  ~SearchResults() {}

  /// Empties the texts, zeroes the numbers and marks the record valid.
  void setDefaults();

  /// Takes over every member of source; a failed text copy leaves the
  /// record marked invalid.
  void copy(const SearchResults& source);
  SearchResults& operator=(const SearchResults& source);

  /// False when the record does not hold a complete copy.
  bool getStatus() const { return valid; }

private:
  bool valid;
  int memberCount;

public:
  long materialIndex;              ///< index in the material array
  FXString displayText;            ///< the listed row; columns split by a TAB
  FXString sortKey;                ///< upper-case key of the alphabetical ordering
  FXString compositionText;        ///< composition, rendered for display
  FXString availablePropertiesText;
  FXString matchedReferences;      ///< matching references, each ended by a newline
  FXString materialNote;
  double fillerContentWtPct;       ///< -1 when not given, 0 for an unfilled material
};
