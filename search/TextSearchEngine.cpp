// The text search of the main window: the walk over the materials and what
// each search type compares.
#include "search/TextSearchEngine.h"

#include <ctime>

#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/MaterialDisplayName.h"
#include "model/MatsToExcludeEnum.h"
#include "model/Property.h"
#include "search/CompositionQuery.h"
#include "search/SearchText.h"

namespace {

using Std = MaterialStandardsEnums;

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

bool isSeparator(const Material& m) { return m.getFullName().trim() == Material::BREAK_STRING.text(); }

}  // namespace

bool TextSearchEngine::designationOf(const Material& m, bool forTextSearch, int type,
                                     FXString* designation, FXString* matchText, int* columns,
                                     FXString* header) {
  *designation = *matchText = *header = FXString();
  *columns = 1;
  if (!isDesignationType(type)) return false;
  const FXString d = m.getMaterialStandard((Std::MaterialStandardsTypes)(type - Std::SEARCH_FIRST_STANDARD));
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

FXString TextSearchEngine::uniqueIdPath(const Material& m, const FXString& id, bool propertyOnly,
                                        FXString* matchedId, int* property, int* phase,
                                        int* orientation) {
  *property = *phase = *orientation = -1;
  *matchedId = FXString();
  if (isSeparator(m)) return FXString();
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

FXString TextSearchEngine::referencesMatched(const Material& m, const Options& options,
                                             bool caseSensitive, const FXString& text,
                                             FXString* matched) {
  *matched = FXString();
  if (isSeparator(m)) return FXString();
  const int startYear = options.startYear, endYear = options.endYear;
  const int minYear = CompositionQuery::getMinYearForSearching();
  const bool startGiven = startYear > minYear;
  const bool endGiven = endYear > minYear && endYear < currentYear();
  const bool useYears = startGiven || endGiven;
  const bool titles = options.includeTitles;
  const bool quote = options.quoteTitles;
  const UserLabels::Encoding shown =
      options.useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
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

TextSearchEngine::Result TextSearchEngine::run(const FXArray<Material>& materials,
                                               const Options& options, const Query& query) {
  Result result;
  result.headers[0] = "Matched text";
  result.headers[1] = "Name in database";
  const int type = query.type;
  bool searchAnywhere = query.searchAnywhere;
  int listBoxIndex = query.listBoxIndex;

  FXString q;
  if (type == Std::SEARCH_UNIQUE_ID) {
    q = query.text;
    q.trim();
    searchAnywhere = true;
  } else if (isReferenceType(type)) {
    q = SearchText::convertSearchString(query.text, query.caseSensitive, false);
  } else {
    q = SearchText::convertSearchString(query.text);
  }

  const long count = materials.no();
  long first = 0, last = count - 1;
  if (searchAnywhere && listBoxIndex >= 0 && listBoxIndex < ListBoxIDs::NUM_LIST_BOXES) {
    first = options.listBoxes[listBoxIndex].firstIndex;
    last = options.listBoxes[listBoxIndex].lastIndex;
  } else {
    listBoxIndex = -1;
  }
  if (first < 0) first = 0;
  if (last >= count) last = count - 1;

  auto full = [&]() { return (int)result.hits.size() >= options.limit; };
  for (long i = first; i <= last && !full(); ++i) {
    const Material& m = materials[(FXint)i];
    Hit hit;
    hit.index = i;
    if (searchAnywhere) {
      if (listBoxIndex < 0 && type != Std::SEARCH_UNIQUE_ID &&
          MatsToExcludeEnum::excludeFromSearch(options.excludeFromSearch, m.getMaterialType()))
        continue;
      FXString haystack, secondary;
      int property = -1, phase = -1, orientation = -1;
      const int box = m.getListBoxIndex();
      const bool withComposition = box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES &&
                                   options.listBoxes[box].compositionInTextSearch;
      if (isDesignationType(type)) {
        FXString header;
        designationOf(m, true, type, &hit.designation, &haystack, &result.columns, &header);
      } else if (type == Std::SEARCH_UNIQUE_ID) {
        FXString matchedId;
        secondary = uniqueIdPath(m, q, false, &matchedId, &property, &phase, &orientation);
      } else {
        const FXString name = MaterialDisplayName::of(m, false, options.showStandardInName);
        haystack = SearchText::haystack(m, type, name, withComposition);
      }
      FXString matchedReferences;
      if (isReferenceType(type))
        secondary = referencesMatched(m, options, query.caseSensitive, q, &matchedReferences);
      if (haystack.empty() && secondary.empty()) continue;
      if (!SearchText::contains(haystack, q) && secondary.empty() && type != Std::SEARCH_UNIQUE_ID)
        continue;
      if (isReferenceType(type)) hit.matchedReferences = matchedReferences;
      result.hits.push_back(hit);
      if (type == Std::SEARCH_UNIQUE_ID) {
        result.dataProperty = property;
        result.dataPhase = phase;
        result.dataOrientation = orientation;
        break;
      }
    } else {
      FXString matchText;
      if (type == Std::SEARCH_DISPLAY_NAME) {
        matchText = MaterialDisplayName::of(m, options.useUnicodeSymbols, options.showStandardInName);
      } else if (isDesignationType(type)) {
        FXString header;
        int columns = 1;
        designationOf(m, false, type, &hit.designation, &matchText, &columns, &header);
        result.headers[0] = header;
      }
      matchText = SearchText::lowerAscii(matchText);
      if (matchText.empty() || matchText.length() < q.length() || matchText.find(q) < 0) continue;
      if (isDesignationType(type)) {
        result.columns = 2;
        result.headers[0] = "Standard number";
        result.headers[1] = "Name in database";
      }
      result.hits.push_back(hit);
    }
  }
  result.full = full();
  if (searchAnywhere && result.columns == 2) {
    result.headers[0] = "Matched text";
    result.headers[1] = "Standard number";
  }

  if (type == Std::SEARCH_UNIQUE_ID && result.hits.empty()) {
    const FXString prefix = materialAndProperty(q);
    for (long i = 0; i < count; ++i) {
      Hit hit;
      hit.index = i;
      int property = -1, phase = -1, orientation = -1;
      if (uniqueIdPath(materials[(FXint)i], prefix, true, &hit.matchedReferences, &property, &phase,
                       &orientation)
              .empty())
        continue;
      result.hits.push_back(hit);
      result.dataProperty = property;
      result.dataPhase = phase;
      result.dataOrientation = orientation;
      result.foundByMaterialAndProperty = true;
      break;
    }
  }
  return result;
}
