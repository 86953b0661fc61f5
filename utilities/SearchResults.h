// One hit of a search: the material found, the row the results list shows,
// the key of the alphabetical ordering and the texts shown for the hit.
// The shown texts may be left to be worked out when they are first read: a
// list of thousands of hits shows one hit's texts at a time.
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
  static constexpr int NUM_MEMBERS = 9;

  /// Works out a hit's shown texts (composition, available properties,
  /// note) from its material; source is what the caller handed with it.
  typedef void (*ShownTexts)(const void* source, SearchResults& hit);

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

  /// The shown texts are to be worked out by make, from source, when first
  /// read; source must outlive the record and its copies.
  void showTextsFrom(ShownTexts make, const void* source) {
    shownTexts = make;
    shownTextsSource = source;
  }
  /// Works the shown texts out when they are still to be: before they are
  /// read.
  void completeShownTexts();

private:
  bool valid;
  int memberCount;
  ShownTexts shownTexts;  ///< null once the shown texts stand
  const void* shownTextsSource;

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
