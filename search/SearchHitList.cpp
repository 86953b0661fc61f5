// The capped hit list of a search and its messages.
#include "search/SearchHitList.h"

#include "utilities/Utilities_voru.h"

// Collects search hits up to a fixed cap, and the ordering methods then pass the stored hits to
// the Utilities_voru sorters as a count and a bare pointer. The two message builders are static
// and read no list state.
bool SearchHitList::add(const SearchResults& hit) {
  // With 1999 hits held one more still fits; at 2000 the vector stays as it was.
  if (full()) return false;
  hits.push_back(hit);
  return true;
}

FXString SearchHitList::tooManyMessage(WarningCode code) {
  FXString text;
  // The cast gives %d the int it expects, so TEXT_SEARCH ends the message with "(2)".
  text.format("Too many materials were found, only the first %d will be displayed. (%d)", MAX_HITS,
              (int)code);
  return text;
}

FXString SearchHitList::noHitsMessage(const FXString& excludedClasses, bool offerSearchAgain) {
  FXString text = "No materials were found.";
  if (!excludedClasses.empty())
    text += "\n\nThe following are excluded and may influence the search results:\n\n" +
            excludedClasses;
  if (offerSearchAgain) text += "\n\n\"Yes\" to search again, \"No\" to quit.";
  return text;
}

void SearchHitList::orderAlphabetically() {
  // For an empty list data() is null, so the sorter is not called at all.
  if (!hits.empty())
    Utilities_voru::orderSearchResultsAlphabetically(count(), data(),
                                                     SearchResults::ALPHABETICAL_ASCENDING);
}

void SearchHitList::orderByFillerContent() {
  if (!hits.empty())
    Utilities_voru::orderSearchResultsByFillerLoading(count(), data(),
                                                      SearchResults::NUMERIC_ASCENDING);
}

void SearchHitList::orderNumerically() {
  if (!hits.empty())
    Utilities_voru::orderSearchResultsNumerically(count(), data(), SearchResults::NUMERIC_ASCENDING);
}
