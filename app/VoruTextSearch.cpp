// The one text search of the main window and its helpers for
// designations, data-set identifiers and literature references.
#include "app/Voru.h"

#include "app/ResultsListRequest.h"
#include "search/SearchHitList.h"
#include "search/TextSearchEngine.h"
#include "utilities/Utilities_voru.h"
#include "widgets/WaitCursor.h"

namespace {

using Std = MaterialStandardsEnums;

// Reference searches with no end limit take every year up to this one.
const int NO_END_YEAR = 5000;

// The standards' search types form one unbroken range, so a type's distance from
// SEARCH_FIRST_STANDARD serves as the index of its standard in searchByString.
bool isDesignationType(int type) {
  return type >= Std::SEARCH_FIRST_STANDARD && type <= Std::SEARCH_LAST_STANDARD;
}

bool isReferenceType(int type) {
  return type == Std::SEARCH_REFERENCES || type == Std::SEARCH_ALL_WITH_REFERENCES;
}

} // namespace

int Voru::textWidth(const FXString& text) const {
  FXFont* font = getApp()->getNormalFont();
  // With no font the result is a count of characters, not pixels.
  if (!font) return text.length();
  // A column wider than the screen would show no more of its text, and the
  // columns after it would start beyond the window system's 16-bit reach.
  const int screen = getApp()->getRootWindow()->getWidth();
  const int width = FoxCompat::textWidth(font, text);
  // On a screen 1920 wide, a text of 2500 counts as 1920 and one of 300 stays 300. A root width of
  // 1 or less sets no limit.
  return screen > 1 && width > screen ? screen : width;
}

TextSearchEngine::Options Voru::textSearchOptions() const {
  TextSearchEngine::Options options;
  options.listBoxes = _listBoxDefinition;
  options.excludeFromSearch = settings.excludeFromSearch;
  options.showStandardInName = settings.showStandardInName;
  options.useUnicodeSymbols = settings.useUnicodeSymbols;
  options.includeTitles = outputOptions->includeArticleTitleInReference;
  options.quoteTitles = outputOptions->enquoteArticleTitleInReference;
  options.startYear = settings.startingYearForReferenceSearch;
  // An end year of 0 or below means no limit and becomes 5000; 1998 stays 1998.
  options.endYear =
      settings.endingYearForReferenceSearch > 0 ? settings.endingYearForReferenceSearch : NO_END_YEAR;
  options.limit = SearchHitList::MAX_HITS;
  return options;
}

// Runs the engine, turns its hits into tab-separated rows, orders them and opens the results list,
// also when nothing was found. The return value tells whether there was at least one row.
bool Voru::searchByString(int listBoxIndex, int type, bool searchAnywhere, bool caseSensitive,
                          FXString text, bool showSearchAgain, int searchAgainTarget) {
  WaitCursor wait(getApp());  // a reference search over every material takes seconds
  TextSearchEngine::Query query;
  query.listBoxIndex = listBoxIndex;
  query.type = type;
  query.searchAnywhere = searchAnywhere;
  query.caseSensitive = caseSensitive;
  query.text = text;
  const TextSearchEngine::Result found = TextSearchEngine::run(materialsArray, textSearchOptions(), query);
  // Set only after the query has run, so the engine still gets the caller's choice. From here on
  // it just selects the row layout with the designation as second column.
  if (type == Std::SEARCH_UNIQUE_ID) searchAnywhere = true;

  SearchHitList hits;
  ResultsListRequest request;
  request.columns = found.columns;
  request.headers[0] = found.headers[0];
  request.headers[1] = found.headers[1];
  for (const TextSearchEngine::Hit& h : found.hits) {
    const long i = h.index;
    const Material& m = materialsArray[(FXint)i];
    const bool unicode = settings.useUnicodeSymbols && !m.getUnicodeName().empty();
    SearchResults hit;
    if (found.foundByMaterialAndProperty) {
      hit.displayText = getDisplayName(i);
      fillInSearchResult(i, &hit);
      hit.matchedReferences = h.matchedReferences;
      hits.add(hit);
      // The wait cursor goes before the message box comes up. The call after the loop then ends it
      // a second time, so end() must bear repeated calls.
      wait.end();
      Utilities_voru::ThemedMessageBox(
          this, getUIColors(), "Information",
          "The exact unique ID was not found. Sometimes due to the growing database some of the "
          "unique ID numbers are changed slightly.\nThe material and property exist.");
      continue;
    }
    if (searchAnywhere) {
      hit.displayText = (unicode ? m.getUnicodeName() : m.getFullNamePlainText()) + "\t" + h.designation;
      fillInSearchResult(i, &hit);
      if (isReferenceType(type)) hit.matchedReferences = h.matchedReferences;
    } else {
      hit.displayText = unicode ? m.getUnicodeName() : m.getDisplayName();
      // The range check makes the cast below valid: type SEARCH_FIRST_STANDARD + 2 reads standard
      // 2. The designation becomes the first column and the material name moves to the second.
      if (isDesignationType(type))
        hit.displayText = m.getMaterialStandard(
                              (Std::MaterialStandardsTypes)(type - Std::SEARCH_FIRST_STANDARD)) +
                          "\t" + hit.displayText;
      fillInSearchResult(i, &hit);
    }
    // Only the part before the tab counts towards column 0, so a long second column does not widen
    // it.
    request.fit(0, textWidth(hit.displayText.before('\t')));
    hits.add(hit);
  }
  if (found.full) showTooManyWarning(SearchHitList::TEXT_SEARCH);

  // Counted before the list opens, so the result does not depend on what makePopUpMatList does
  // with the hits.
  const int numFound = hits.count();
  hits.orderAlphabetically();
  request.showReferencePane = isReferenceType(type);
  request.searchText = text;
  request.showSearchAgain = showSearchAgain;
  request.showCompositionPane = true;
  request.searchAgainTarget = searchAgainTarget;
  request.dataProperty = found.dataProperty;
  request.dataPhase = found.dataPhase;
  request.dataOrientation = found.dataOrientation;
  wait.end();
  makePopUpMatList(hits, request);
  return numFound > 0;
}
