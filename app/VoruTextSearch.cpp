// The one text search of the main window and its helpers for
// designations, data-set identifiers and literature references.
#include "app/Voru.h"

#include <ctime>

#include "app/ResultsListRequest.h"
#include "app/VoruInfoTexts.h"
#include "catalog/DefinePropNames.h"
#include "model/Property.h"
#include "search/CompositionQuery.h"
#include "search/SearchHitList.h"
#include "search/SearchText.h"
#include "utilities/Utilities_voru.h"
#include "widgets/WaitCursor.h"

namespace {

using Std = MaterialStandardsEnums;

// Reference searches with no end limit take every year up to this one.
const int NO_END_YEAR = 5000;

bool isDesignationType(int type) {
  return type >= Std::SEARCH_FIRST_STANDARD && type <= Std::SEARCH_LAST_STANDARD;
}

bool isReferenceType(int type) {
  return type == Std::SEARCH_REFERENCES || type == Std::SEARCH_ALL_WITH_REFERENCES;
}

// The identifier up to and including its second '|': material and property.
FXString materialAndProperty(const FXString& id) {
  const FXint first = id.find('|');
  const FXint second = first >= 0 ? id.find('|', first + 1) : -1;
  return second >= 0 ? id.left(second + 1) : id;
}

bool sameDataSet(const FXString& candidate, const FXString& id, bool propertyOnly) {
  return candidate == id || (propertyOnly && materialAndProperty(candidate) == id);
}

int currentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

} // namespace

FXString Voru::plainDisplayName(long index) const {
  if (index < 0 || index >= materialsArray.no()) return "";
  return VoruInfoTexts::getDisplayName(materialsArray[(FXint)index], false,
                                       settings.showStandardInName);
}

int Voru::textWidth(const FXString& text) const {
  FXFont* font = getApp()->getNormalFont();
  return font ? font->getTextWidth(text) : text.length();
}

bool Voru::getSearchInfo(long index, bool forTextSearch, int type, FXString* designation,
                         FXString* matchText, int* columns, FXString* header) const {
  *designation = *matchText = *header = FXString();
  *columns = 1;
  if (!isDesignationType(type) || index < 0 || index >= materialsArray.no()) return false;
  const FXString d = materialsArray[(FXint)index].getMaterialStandard(
      (Std::MaterialStandardsTypes)(type - Std::SEARCH_FIRST_STANDARD));
  if (forTextSearch) {
    *designation = d;
    *matchText = SearchText::lowerAscii(d);
    *columns = 2;
  } else {
    *matchText = d;
    *header = "Standard number";
  }
  return true;
}

FXString Voru::getAllUniqueIDsAsAString(long index, const FXString& id, bool propertyOnly,
                                        FXString* matchedId, int* property, int* phase,
                                        int* orientation) const {
  *property = *phase = *orientation = -1;
  *matchedId = FXString();
  if (index < 0 || index >= materialsArray.no()) return FXString();
  const Material& m = materialsArray[(FXint)index];
  if (m.getFullName().trim() == Material::BREAK_STRING.text()) return FXString();
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    if (!m.getAvailableProperty(p)) continue;
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int ph = 0; ph < Property::MAX_PHASES; ++ph) {
      const Phase* phaseData = prop->getPhase(ph);
      if (!phaseData) continue;
      FXString found, path = DefinePropNames::propName(0, p) + " -> " + phaseData->getName();
      if (phaseData->hasOrientationEntries()) {
        for (int o = 0; o < Phase::MAX_ORIENTATIONS && found.empty(); ++o) {
          const Orientation* orient = phaseData->getOrientation(o);
          if (!orient || !sameDataSet(orient->getDatasetUniqueIdentifierStr(), id, propertyOnly))
            continue;
          found = orient->getDatasetUniqueIdentifierStr();
          *orientation = o;
          path += " -> " + orient->getName();
        }
      } else if (sameDataSet(phaseData->getDatasetUniqueIdentifierStr(), id, propertyOnly)) {
        found = phaseData->getDatasetUniqueIdentifierStr();
      }
      if (found.empty()) continue;
      *matchedId = found + "\n";
      *property = p;
      *phase = ph;
      return path.trim();
    }
  }
  return FXString();
}

FXString Voru::getAllReferencesAsAString(long index, bool caseSensitive, const FXString& text,
                                         int startYear, int endYear, FXString* matched) const {
  *matched = FXString();
  if (index < 0 || index >= materialsArray.no()) return FXString();
  const Material& m = materialsArray[(FXint)index];
  if (m.getFullName().trim() == Material::BREAK_STRING.text()) return FXString();
  const int minYear = CompositionQuery::getMinYearForSearching();
  const bool startGiven = startYear > minYear;
  const bool endGiven = endYear > minYear && endYear < currentYear();
  const bool useYears = startGiven || endGiven;
  const bool titles = outputOptions->includeArticleTitleInReference;
  const bool quote = outputOptions->enquoteArticleTitleInReference;
  const UserLabels::Encoding shown =
      settings.useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  FXString names;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    if (!m.getAvailableProperty(p)) continue;
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    bool marked = false;
    // One data set: its reference in normal form against the query.
    auto test = [&](const FXString& plain, const FXString& display) {
      FXString normal = caseSensitive ? plain : SearchText::lowerAscii(plain);
      normal = SearchText::convertSearchString(normal, caseSensitive, useYears);
      if (!SearchText::contains(normal, text)) return;
      if (useYears && !CompositionQuery::getYearFromReference(normal, startGiven, endGiven,
                                                                     startYear, endYear, text))
        return;
      marked = true;
      *matched += display + "\n";
    };
    for (int ph = 0; ph < Property::MAX_PHASES; ++ph) {
      const Phase* phaseData = prop->getPhase(ph);
      if (!phaseData) continue;
      if (!phaseData->hasOrientationEntries()) {
        test(phaseData->getReference(titles, quote, UserLabels::PLAIN_TEXT_ENCODING),
             phaseData->getReference(titles, quote, shown));
        continue;
      }
      for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o)
        if (const Orientation* orient = phaseData->getOrientation(o))
          test(orient->getReference(titles, quote, UserLabels::PLAIN_TEXT_ENCODING),
               orient->getReference(titles, quote, shown));
    }
    if (marked) names += DefinePropNames::propName(0, p) + " ";
  }
  return names.trim();
}

bool Voru::searchByString(int listBoxIndex, int type, bool searchAnywhere, bool caseSensitive,
                          FXString text, bool showSearchAgain, int searchAgainTarget) {
  WaitCursor wait(getApp());  // a reference search over every material takes seconds
  SearchHitList hits;
  ResultsListRequest request;
  request.columns = 1;
  request.headers[0] = "Matched text";
  request.headers[1] = "Name in database";
  int dataProperty = -1, dataPhase = -1, dataOrientation = -1;

  FXString q;
  if (type == Std::SEARCH_UNIQUE_ID) {
    q = text;
    q.trim();
    searchAnywhere = true;
  } else if (isReferenceType(type)) {
    q = SearchText::convertSearchString(text, caseSensitive, false);
  } else {
    q = SearchText::convertSearchString(text);
  }
  const int startYear = settings.startingYearForReferenceSearch;
  const int endYear =
      settings.endingYearForReferenceSearch > 0 ? settings.endingYearForReferenceSearch : NO_END_YEAR;

  long first = 0, last = materialsArray.no() - 1;
  if (searchAnywhere && listBoxIndex >= 0 && listBoxIndex < ListBoxIDs::NUM_LIST_BOXES) {
    first = _listBoxDefinition[listBoxIndex].firstIndex;
    last = _listBoxDefinition[listBoxIndex].lastIndex;
  } else {
    listBoxIndex = -1;
  }
  if (first < 0) first = 0;
  if (last >= materialsArray.no()) last = materialsArray.no() - 1;

  for (long i = first; i <= last && !hits.full(); ++i) {
    const Material& m = materialsArray[(FXint)i];
    FXString designation, haystack, secondary;
    int property = -1, phase = -1, orientation = -1;
    if (searchAnywhere) {
      if (listBoxIndex < 0 && type != Std::SEARCH_UNIQUE_ID &&
          MatsToExcludeEnum::excludeFromSearch(settings.excludeFromSearch, m.getMaterialType()))
        continue;
      const FXString name = plainDisplayName(i);
      const int box = m.getListBoxIndex();
      const bool withComposition = box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES &&
                                   _listBoxDefinition[box].compositionInTextSearch;
      if (isDesignationType(type)) {
        FXString header;
        getSearchInfo(i, true, type, &designation, &haystack, &request.columns, &header);
      } else if (type == Std::SEARCH_UNIQUE_ID) {
        FXString matchedId;
        secondary = getAllUniqueIDsAsAString(i, q, false, &matchedId, &property, &phase,
                                             &orientation);
      } else {
        haystack = SearchText::haystack(m, type, name, withComposition);
      }
      FXString matchedReferences;
      if (isReferenceType(type))
        secondary = getAllReferencesAsAString(i, caseSensitive, q, startYear, endYear,
                                              &matchedReferences);
      if (haystack.empty() && secondary.empty()) continue;
      if (!SearchText::contains(haystack, q) && secondary.empty() && type != Std::SEARCH_UNIQUE_ID)
        continue;
      SearchResults hit;
      hit.displayText = (settings.useUnicodeSymbols && !m.getUnicodeName().empty()
                             ? m.getUnicodeName()
                             : m.getFullNamePlainText()) +
                        "\t" + designation;
      fillInSearchResult(i, &hit);
      if (isReferenceType(type)) hit.matchedReferences = matchedReferences;
      request.fit(0, textWidth(hit.displayText.before('\t')));
      hits.add(hit);
      if (type == Std::SEARCH_UNIQUE_ID) {
        dataProperty = property;
        dataPhase = phase;
        dataOrientation = orientation;
        break;
      }
    } else {
      FXString matchText;
      if (type == Std::SEARCH_DISPLAY_NAME) {
        matchText = getDisplayName(i);
      } else if (isDesignationType(type)) {
        FXString header;
        int columns = 1;
        getSearchInfo(i, false, type, &designation, &matchText, &columns, &header);
        request.headers[0] = header;
      }
      matchText = SearchText::lowerAscii(matchText);
      if (matchText.empty() || matchText.length() < q.length() || matchText.find(q) < 0) continue;
      SearchResults hit;
      hit.displayText = settings.useUnicodeSymbols && !m.getUnicodeName().empty()
                            ? m.getUnicodeName()
                            : m.getDisplayName();
      if (isDesignationType(type)) {
        hit.displayText = m.getMaterialStandard(
                              (Std::MaterialStandardsTypes)(type - Std::SEARCH_FIRST_STANDARD)) +
                          "\t" + hit.displayText;
        request.columns = 2;
        request.headers[0] = "Standard number";
        request.headers[1] = "Name in database";
      }
      fillInSearchResult(i, &hit);
      request.fit(0, textWidth(hit.displayText.before('\t')));
      hits.add(hit);
    }
  }
  if (searchAnywhere && request.columns == 2) {
    request.headers[0] = "Matched text";
    request.headers[1] = "Standard number";
  }
  if (hits.full()) showTooManyWarning(SearchHitList::TEXT_SEARCH);

  if (type == Std::SEARCH_UNIQUE_ID && hits.count() == 0) {
    const FXString prefix = materialAndProperty(q);
    for (long i = 0; i < materialsArray.no(); ++i) {
      FXString matchedId;
      int property = -1, phase = -1, orientation = -1;
      if (getAllUniqueIDsAsAString(i, prefix, true, &matchedId, &property, &phase, &orientation)
              .empty())
        continue;
      SearchResults hit;
      hit.displayText = getDisplayName(i);
      fillInSearchResult(i, &hit);
      hit.matchedReferences = matchedId;
      hits.add(hit);
      dataProperty = property;
      dataPhase = phase;
      dataOrientation = orientation;
      Utilities_voru::ThemedMessageBox(
          this, getUIColors(), "Information",
          "The exact unique ID was not found. Sometimes due to the growing database some of the "
          "unique ID numbers are changed slightly.\nThe material and property exist.");
      break;
    }
  }

  const int found = hits.count();
  hits.orderAlphabetically();
  request.showReferencePane = isReferenceType(type);
  request.searchText = text;
  request.showSearchAgain = showSearchAgain;
  request.showCompositionPane = true;
  request.searchAgainTarget = searchAgainTarget;
  request.dataProperty = dataProperty;
  request.dataPhase = dataPhase;
  request.dataOrientation = dataOrientation;
  wait.end();
  makePopUpMatList(hits, request);
  return found > 0;
}
