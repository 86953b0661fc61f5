// The search dialog: the main window keeps the query between runs, runs
// the dialog in text or composition mode and carries out the search it
// returns; the composition search itself is CompositionSearch.
#include "app/Voru.h"

#include "app/ResultsListRequest.h"
#include "search/CompositionQuery.h"
#include "search/CompositionSearch.h"
#include "search/SearchByTextComposition.h"
#include "search/SearchHitList.h"
#include "utilities/Utilities_voru.h"
#include "widgets/WaitCursor.h"

// Started by makePopUpMatList after a search without hits. It reopens the dialog in text mode,
// with the previous query still in the settings.
long Voru::onQuickSearchAgainTimer(FXObject*, FXSelector, void*) {
  return onCmdSearchByNameOrComposition(this, FXSEL(SEL_COMMAND, ID_SEARCH_BY_NAME), nullptr);
}

long Voru::onCmdSearchByNameOrComposition(FXObject*, FXSelector sel, void*) {
  resetUserMatSelectionType();
  const bool compositionMode = FXSELID(sel) == ID_SEARCH_BY_COMPOSITION;
  // makePopUpMatList reads this when there are no hits: after the text command it asks whether to
  // search again, after the composition command it just reports.
  offerSearchAgain = !compositionMode;
  const int mode = compositionMode ? 0 : SearchByTextComposition::TEXT_MODE;

  FXString titles[ListBoxIDs::NUM_LIST_BOXES];
  long indices[ListBoxIDs::NUM_LIST_BOXES];
  for (int i = 0; i < ListBoxIDs::NUM_LIST_BOXES; ++i) {
    titles[i] = _listBoxDefinition[i].title;
    indices[i] = _listBoxDefinition[i].index;
  }
  // Sorts the titles for display and moves the list box numbers along with them, so a position in
  // the sorted titles can be turned back into a list box.
  Utilities_voru::orderSearchResultsAlphabetically(UserLabels::PLAIN_TEXT_ENCODING,
                                                   ListBoxIDs::NUM_LIST_BOXES, titles, indices);

  VoruSettings& s = settings;
  bool textChosen = false;
  char separator = CompositionQuery::SECTION_SEPARATOR;
  FXString noElement;
  bool accepted = false;
  // Held in a local until the dialog is accepted, so that cancelling leaves the saved position
  // alone.
  int listPosition = s.listboxIndexToLimitTextSearchTo;
  {
    SearchByTextComposition dialog(this, mode, getUIColors());
    dialog.setData((MaterialStandardsEnums::SearchTypeOptionTypes)s.textSearchType,
                   s.searchAnywhereInMaterialName, s.searchTextStr, s.compoSearchStr,
                   s.useBoldFontForSelectedItems, s.enableHighlighting,
                   s.makeTextSearchCaseSensitive, s.startingYearForReferenceSearch,
                   s.endingYearForReferenceSearch, s.excludeFromSearch,
                   s.saltsCompoSearchByWeightPercent, s.includeUnknownFillerContentsForPolymers,
                   s.useUnicodeSymbols, s.includeComplexOxides, titles, ListBoxIDs::NUM_LIST_BOXES,
                   s.limitTextSearchToSpecificListbox, s.listboxIndexToLimitTextSearchTo);
    accepted = dialog.execute(PLACEMENT_OWNER) != 0;
    MaterialStandardsEnums::SearchTypeOptionTypes type =
        (MaterialStandardsEnums::SearchTypeOptionTypes)s.textSearchType;
    // Runs after a cancel too, with accepted passed along, and writes straight into the settings.
    // The search type goes through a local because the setting is stored in another type.
    dialog.getData(&textChosen, &type, &s.searchAnywhereInMaterialName, &s.searchTextStr,
                   &s.compoSearchStr, &separator, &noElement, &s.makeTextSearchCaseSensitive,
                   &s.startingYearForReferenceSearch, &s.endingYearForReferenceSearch,
                   s.excludeFromSearch, accepted, &s.saltsCompoSearchByWeightPercent,
                   &s.includeUnknownFillerContentsForPolymers, &s.includeComplexOxides,
                   &s.limitTextSearchToSpecificListbox, &listPosition);
    s.textSearchType = type;
  }
  // Comes before the test for cancel because getData may have changed the exclusions in both
  // cases.
  updateExcludedTypesFromSearch();
  if (!accepted) {
    focusQuickSearch();
    setQuickSearchLabel();
    return 1;
  }
  s.listboxIndexToLimitTextSearchTo = listPosition;

  if (textChosen) {
    int listBox = -1;
    if (s.limitTextSearchToSpecificListbox) {
      // The position indexes the local arrays, so a value out of range falls back to the first
      // title.
      if (s.listboxIndexToLimitTextSearchTo < 0 ||
          s.listboxIndexToLimitTextSearchTo >= ListBoxIDs::NUM_LIST_BOXES)
        s.listboxIndexToLimitTextSearchTo = 0;
      // Translates the sorted position: if the title at position 2 belongs to list box 7,
      // indices[2] is 7. The -1 set above stands for no restriction.
      listBox = (int)indices[s.listboxIndexToLimitTextSearchTo];
    }
    searchByString(listBox, s.textSearchType, s.searchAnywhereInMaterialName,
                   s.makeTextSearchCaseSensitive, s.searchTextStr, true, 1);
    focusQuickSearch();
    setShowAvailablePropCompositionMaterialNote();
    setQuickSearchLabel();
    return 1;
  }
  // mode is the page the dialog was opened on, not the page the user finished on. It is used as
  // the target for searching again.
  compositionSearch(mode);
  focusQuickSearch();
  setShowAvailablePropCompositionMaterialNote();
  setQuickSearchLabel();
  return 1;
}

void Voru::compositionSearch(int mode) {
  noteExcludedClasses = false;  // the composition search leaves no class out
  WaitCursor wait(getApp());
  CompositionSearch::Options options;
  options.saltsByWeightPercent = settings.saltsCompoSearchByWeightPercent;
  options.includeUnknownFiller = settings.includeUnknownFillerContentsForPolymers;
  options.includeComplexOxides = settings.includeComplexOxides;
  // The run stops collecting at the limit and says so in limitReached, which triggers the warning
  // further down.
  const CompositionSearch::Result result =
      CompositionSearch::run(materialsArray, _listBoxDefinition, settings.compoSearchStr, options,
                             SearchHitList::MAX_HITS);

  SearchHitList hits;
  ResultsListRequest request;
  for (long index : result.indices) {
    SearchResults hit;
    hit.displayText = getDisplayName(index);
    fillInSearchResult(index, &hit);
    // Measured before the composition is joined on, since the first column must be sized by the
    // name alone.
    request.fit(0, textWidth(hit.displayText));
    // The tab separates the two columns; it is the same character the results window is given as
    // its separator.
    hit.displayText += "\t" + getCompositionStr(index);
    request.fit(1, textWidth(materialsArray[(FXint)index].getComposition()));
    hits.add(hit);
  }
  if (result.limitReached) showTooManyWarning(SearchHitList::COMPOSITION_SEARCH);
  // Results involving fillers are sorted by their content, all others by name. The same flag
  // selects the matching header below.
  if (result.filled)
    hits.orderByFillerContent();
  else
    hits.orderAlphabetically();
  request.orderByFillerHeader = result.filled;
  request.columns = 2;
  request.showSearchAgain = true;
  request.showCompositionPane = false;
  request.searchAgainTarget = mode;
  request.headers[0] = "Name in database";
  request.headers[1] = "Composition";
  // Ended by hand because the results window runs inside the next call, and the wait cursor would
  // otherwise stay until that window closed.
  wait.end();
  makePopUpMatList(hits, request);
}
