// The text search of the main window: the walk over the materials and what
// each search type compares.  A record of the built-in database is read from
// the compiled record index: its fields in normal form, and each distinct
// literature reference, compared once per search, instead of the texts of
// every record and data set made again.
#include "search/TextSearchEngine.h"

#include <cstring>
#include <ctime>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/CompiledRecords.h"
#include "model/MaterialDisplayName.h"
#include "model/MatsToExcludeEnum.h"
#include "model/NoteAndReference.h"
#include "model/SearchNormalForm.h"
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

namespace F = RecordIndexFormat;

// Whether q occurs in the text; the empty q occurs in every text.
bool occurs(const char* text, FXint length, const char* q, FXint qLength) {
  if (qLength == 0) return true;
  if (qLength > length) return false;
  const char* end = text + (length - qLength) + 1;
  for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, q[0], (std::size_t)(end - p))));
       ++p)
    if (std::memcmp(p + 1, q + 1, (std::size_t)(qLength - 1)) == 0) return true;
  return false;
}

bool occurs(const CompiledRecords::Text& text, const FXString& q) {
  return occurs(text.chars, (FXint)text.length, q.text(), q.length());
}

bool sameText(const CompiledRecords::Text& text, const FXString& s) {
  return (FXint)text.length == s.length() && std::memcmp(text.chars, s.text(), text.length) == 0;
}

bool anyShown(const bool* flags) {
  for (int s = 0; s < Std::NUM_STANDARDS; ++s)
    if (flags[s]) return true;
  return false;
}

// The compiled record of a material, or null.
const CompiledRecords::Record* compiledRecord(const Material& m) { return CompiledRecords::linked(m.getCompiledRecord()); }

// What the haystack of a search over names or fields (SearchText::haystack)
// says of q: whether it is empty and whether q occurs in it.  A compiled
// record answers from its fields in normal form: the haystack joins them
// with blanks, which q, a normal form itself, never holds.
struct HaystackAnswer {
  bool empty;
  bool holds;
};

HaystackAnswer askHaystack(const Material& m, int type, bool withComposition, bool standardsShown,
                           const bool* showStandard, const FXString& q) {
  // The references alone: the haystack is empty.
  if (type == Std::SEARCH_REFERENCES) return {true, q.empty()};
  const bool fields = type == Std::SEARCH_DISPLAY_NAME || type == Std::SEARCH_ALL_NO_REFERENCES ||
                      type == Std::SEARCH_ALL_WITH_REFERENCES || type == SearchText::SEARCH_QUICK;
  const CompiledRecords::Record* r = compiledRecord(m);
  if (fields && r && !standardsShown && sameText(CompiledRecords::text(r->plainName), m.getFullNamePlainText())) {
    const CompiledRecords::Text name = CompiledRecords::text(r->pieces[F::NAME_PIECE]);
    if (type == Std::SEARCH_DISPLAY_NAME) return {name.length == 0, occurs(name, q)};
    if (q.empty()) return {false, true};
    int pieces[F::NUM_PIECES], n = 0;
    pieces[n++] = F::NAME_PIECE;
    pieces[n++] = F::DESIGNATIONS_PIECE;
    pieces[n++] = F::OTHER_NAMES_PIECE;
    if (type != Std::SEARCH_ALL_WITH_REFERENCES) pieces[n++] = F::COMPOUND_PIECE;
    pieces[n++] = F::NOTE_PIECE;
    if (type != Std::SEARCH_ALL_WITH_REFERENCES && withComposition) pieces[n++] = F::COMPOSITION_PIECE;
    for (int i = 0; i < n; ++i)
      if (occurs(CompiledRecords::text(r->pieces[pieces[i]]), q)) return {false, true};
    return {false, false};
  }
  const FXString name = MaterialDisplayName::of(m, false, showStandard);
  const FXString haystack = SearchText::haystack(m, type, name, withComposition);
  return {haystack.empty(), SearchText::contains(haystack, q)};
}

}  // namespace

/// The literature references of the compiled record index compared with
/// one search's text: each distinct reference once, when a data set first
/// holds it.
class TextSearchEngine::ReferenceMatcher {
public:
  /// Compares nothing unless used.
  ReferenceMatcher(const Options& options, bool caseSensitive, const FXString& q, bool used)
      : options_(options), caseSensitive_(caseSensitive), q_(q),
        state_(used ? CompiledRecords::referenceCount() : 0, UNKNOWN),
        shown_(used ? CompiledRecords::referenceCount() : 0) {
    const int minYear = CompositionQuery::getMinYearForSearching();
    startGiven_ = options.startYear > minYear;
    endGiven_ = options.endYear > minYear && options.endYear < currentYear();
    useYears_ = startGiven_ || endGiven_;
  }

  /// Whether the reference matches; its text as shown then.
  const FXString* match(std::uint32_t i) {
    if (state_[i] == UNKNOWN) state_[i] = compare(i) ? MATCHES : DIFFERS;
    return state_[i] == MATCHES ? &shown_[i] : nullptr;
  }

private:
  enum State : unsigned char { UNKNOWN, MATCHES, DIFFERS };

  bool compare(std::uint32_t i) {
    const CompiledRecords::Reference& r = CompiledRecords::reference(i);
    const std::uint32_t plainText =
        !options_.includeTitles ? r.untitled : options_.quoteTitles ? r.titledQuoted : r.titled;
    const CompiledRecords::Text plain = CompiledRecords::text(plainText);
    if (!caseSensitive_ && !useYears_) {
      // The normal form the index holds (the quotes are no part of it).
      const CompiledRecords::Text normal = CompiledRecords::text(options_.includeTitles ? r.normalTitled : r.normalUntitled);
      normal_.assign(normal.chars, normal.length);
    } else {
      SearchNormalForm::convert(plain.chars, (FXint)plain.length, caseSensitive_, useYears_, &normal_);
    }
    if (!occurs(normal_.data(), (FXint)normal_.size(), q_.text(), q_.length())) return false;
    if (useYears_ && !CompositionQuery::getYearFromReference(FXString(normal_.data(), (FXint)normal_.size()),
                                                             startGiven_, endGiven_, options_.startYear,
                                                             options_.endYear, q_))
      return false;
    if (options_.useUnicodeSymbols) {
      const CompiledRecords::Text stored = CompiledRecords::text(r.stored);
      shown_[i] = NoteAndReference::getReference(FXString(stored.chars, (FXint)stored.length),
                                                 options_.includeTitles, options_.quoteTitles,
                                                 UserLabels::UNICODE_ENCODING);
    } else {
      shown_[i] = FXString(plain.chars, (FXint)plain.length);
    }
    return true;
  }

  const Options& options_;
  bool caseSensitive_;
  const FXString& q_;
  bool startGiven_ = false, endGiven_ = false, useYears_ = false;
  std::vector<State> state_;
  std::vector<FXString> shown_;
  std::string normal_;
};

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
  if (m.isSeparator()) return FXString();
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
                                             ReferenceMatcher* matcher, FXString* matched) {
  *matched = FXString();
  const CompiledRecords::Record* record = compiledRecord(m);
  if (record ? (record->flags & F::SEPARATOR) != 0 : m.isSeparator()) return FXString();
  if (record && (record->flags & F::SETS_INDEXED)) {
    // The record's references, property by property.
    FXString names;
    const std::uint32_t* entries = CompiledRecords::references(*record);
    for (std::uint32_t i = 0; i < record->referenceCount;) {
      const std::uint32_t p = F::entryProperty(entries[i]);
      bool marked = false;
      for (; i < record->referenceCount && F::entryProperty(entries[i]) == p; ++i)
        if (const FXString* shown = matcher->match(F::entryReference(entries[i]))) {
          marked = true;
          *matched += *shown + "\n";
        }
      if (marked) names += DefinePropNames::propName(0, (int)p) + " ";
    }
    return names.trim();
  }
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
  const bool standardsShown = anyShown(options.showStandardInName);
  ReferenceMatcher matcher(options, query.caseSensitive, q, isReferenceType(type));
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
      }
      HaystackAnswer answer{haystack.empty(), SearchText::contains(haystack, q)};
      if (!isDesignationType(type) && type != Std::SEARCH_UNIQUE_ID)
        answer = askHaystack(m, type, withComposition, standardsShown, options.showStandardInName, q);
      FXString matchedReferences;
      if (isReferenceType(type))
        secondary = referencesMatched(m, options, query.caseSensitive, q, &matcher, &matchedReferences);
      if (answer.empty && secondary.empty()) continue;
      if (!answer.holds && secondary.empty() && type != Std::SEARCH_UNIQUE_ID) continue;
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
