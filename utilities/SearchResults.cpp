/*
 * Sets up, copies and completes one search hit. Each constructor runs setDefaults first, which
 * counts memberCount up to 9; copy compares that count with NUM_MEMBERS and marks the record
 * invalid on a mismatch. Shown texts still pending are copied as a function and its source, so
 * each copy works out its own.
 */
#include "utilities/SearchResults.h"

SearchResults::SearchResults() { setDefaults(); }

SearchResults::SearchResults(const SearchResults& source) {
  setDefaults();
  copy(source);
}

void SearchResults::setDefaults() {
  valid = true;
  materialIndex = 0;
  memberCount = 1;
  displayText.clear();
  ++memberCount;
  sortKey.clear();
  ++memberCount;
  compositionText.clear();
  ++memberCount;
  availablePropertiesText.clear();
  ++memberCount;
  matchedReferences.clear();
  ++memberCount;
  materialNote.clear();
  fillerContentWtPct = 0.0;
  memberCount += 2;
  shownTexts = nullptr;
  shownTextsSource = nullptr;
  ++memberCount;
}

void SearchResults::completeShownTexts() {
  ShownTexts make = shownTexts;
  // Cleared before the call, so the function runs once at most and a nested call from inside it
  // does nothing.
  shownTexts = nullptr;
  if (make) make(shownTextsSource, *this);
}

void SearchResults::copy(const SearchResults& source) {
  valid = source.valid;
  materialIndex = source.materialIndex;
  try {
    displayText = source.displayText;
    sortKey = source.sortKey;
    compositionText = source.compositionText;
    availablePropertiesText = source.availablePropertiesText;
    matchedReferences = source.matchedReferences;
    materialNote = source.materialNote;
  } catch (...) {
    // Out of memory while copying a text: the rest keeps its old values.
    valid = false;
    // Texts assigned before the failure are already the new ones, so the record may be mixed;
    // getStatus tells.
    return;
  }
  fillerContentWtPct = source.fillerContentWtPct;
  shownTexts = source.shownTexts;
  shownTextsSource = source.shownTextsSource;
  if (memberCount != NUM_MEMBERS) valid = false;
}

SearchResults& SearchResults::operator=(const SearchResults& source) {
  if (this != &source) copy(source);
  return *this;
}
