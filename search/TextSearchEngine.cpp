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
#include "model/DataSetOrder.h"
#include "data/RecordIndex.h"
#include "model/DataSetIdentifier.h"
#include "model/MaterialDisplayName.h"
#include "model/MatsToExcludeEnum.h"
#include "model/NoteAndReference.h"
#include "model/SearchNormalForm.h"
#include "model/Property.h"
#include "search/CompositionQuery.h"
#include "search/SearchText.h"

namespace {

using Std = MaterialStandardsEnums;

// The bounds are inclusive and the standards' search types lie in one unbroken range, so
// designationOf can subtract the first one to get the index of a standard.
bool isDesignationType(int type) {
  return type >= Std::SEARCH_FIRST_STANDARD && type <= Std::SEARCH_LAST_STANDARD;
}

bool isReferenceType(int type) {
  return type == Std::SEARCH_REFERENCES || type == Std::SEARCH_ALL_WITH_REFERENCES;
}

// The identifier up to and including its second '|': material and property.
FXString materialAndProperty(const FXString& id) {
  // For "12|3|0|-1" the bars stand at 2 and 4 and the result is "12|3|". An id with fewer than two
  // bars comes back whole.
  const FXint first = id.find('|');
  const FXint second = first >= 0 ? id.find('|', first + 1) : -1;
  return second >= 0 ? id.left(second + 1) : id;
}

// With propertyOnly, id is already cut to its prefix, so the candidate "12|3|0|-1" is cut the same
// way before it is compared with "12|3|".
bool sameDataSet(const FXString& candidate, const FXString& id, bool propertyOnly) {
  return candidate == id || (propertyOnly && materialAndProperty(candidate) == id);
}

// tm_year counts from 1900. The year is that of local time.
int currentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// Whether q occurs in the text; the empty q occurs in every text.
bool occurs(const char* text, FXint length, const char* q, FXint qLength) {
  // This test has to come first: below, q[0] is read and qLength - 1 becomes an unsigned size,
  // which would be huge for an empty q.
  if (qLength == 0) return true;
  if (qLength > length) return false;
  // One past the last place where q still fits: with a length of 10 and a q of 3, the starts 0 to
  // 7 are tried and end is text + 8.
  const char* end = text + (length - qLength) + 1;
  // memchr jumps to the next occurrence of q's first character and memcmp checks the rest. After a
  // failed try at the last start p equals end, memchr gets a count of 0 and the loop ends.
  for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, q[0], (std::size_t)(end - p))));
       ++p)
    if (std::memcmp(p + 1, q + 1, (std::size_t)(qLength - 1)) == 0) return true;
  return false;
}

// The length travels with the pointer, so the index text needs no terminating zero here.
bool occurs(const RecordIndex::Text& text, const FXString& q) {
  return occurs(text.chars, (FXint)text.length, q.text(), q.length());
}

bool anyShown(const bool* flags) {
  for (int s = 0; s < Std::NUM_STANDARDS; ++s)
    if (flags[s]) return true;
  return false;
}

// What the haystack of a search over names or fields (SearchText::haystack)
// says of q: whether it is empty and whether q occurs in it.  A compiled
// record answers from its fields in normal form: the haystack joins them
// with blanks, which q, a normal form itself, never holds.
struct HaystackAnswer {
  bool empty;
  bool holds;
};

// Answers from the compiled record's fields when they stand for the same text the user would see,
// otherwise by building the haystack. Both ways must give the same answer for the same q.
HaystackAnswer askHaystack(const Material& m, int type, bool withComposition, bool standardsShown,
                           const bool* showStandard, const FXString& q) {
  // The references alone: the haystack is empty.
  if (type == Std::SEARCH_REFERENCES) return {true, q.empty()};
  // The types whose haystack the index fields can replace. Another type goes to the haystack built
  // at the end.
  const bool fields = type == Std::SEARCH_DISPLAY_NAME || type == Std::SEARCH_ALL_NO_REFERENCES ||
                      type == Std::SEARCH_ALL_WITH_REFERENCES || type == SearchText::SEARCH_QUICK;
  const RecordIndex::Record r = RecordIndex::of(m);
  // The index holds the plain name without standards, so it is used only when no standard is shown
  // in names and the material still bears the name that was compiled.
  if (fields && r && !standardsShown && r.plainName() == m.getFullNamePlainText()) {
    const RecordIndex::Text name = r.field(RecordIndex::NAME);
    if (type == Std::SEARCH_DISPLAY_NAME) return {name.length == 0, occurs(name, q)};
    // An empty q occurs in whatever text there is, so no field has to be read.
    if (q.empty()) return {false, true};
    // From here on, fields is the list of index fields to look in; it hides the bool of the same
    // name above.
    RecordIndex::Field fields[RecordIndex::NUM_FIELDS];
    int n = 0;
    fields[n++] = RecordIndex::NAME;
    fields[n++] = RecordIndex::DESIGNATIONS;
    fields[n++] = RecordIndex::OTHER_NAMES;
    // The search with references leaves out the compound, and the composition below, whatever
    // withComposition says.
    if (type != Std::SEARCH_ALL_WITH_REFERENCES) fields[n++] = RecordIndex::COMPOUND;
    fields[n++] = RecordIndex::NOTE;
    if (type != Std::SEARCH_ALL_WITH_REFERENCES && withComposition) fields[n++] = RecordIndex::COMPOSITION;
    for (int i = 0; i < n; ++i)
      if (occurs(r.field(fields[i]), q)) return {false, true};
    // The haystack counts as not empty although q was not found; run then drops the material
    // because holds is false.
    return {false, false};
  }
  // The slow way: the display name, with the standards chosen, goes into the haystack that
  // SearchText builds for this type.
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
        state_(used ? RecordIndex::referenceCount() : 0, UNKNOWN),
        shown_(used ? RecordIndex::referenceCount() : 0) {
    // A year limit counts only when it narrows the search: a start after the minimum year, an end
    // after it and before the current year. An end equal to the current year is therefore no
    // limit.
    const int minYear = CompositionQuery::getMinYearForSearching();
    startGiven_ = options.startYear > minYear;
    endGiven_ = options.endYear > minYear && options.endYear < currentYear();
    useYears_ = startGiven_ || endGiven_;
  }

  /// Whether the reference matches; its text as shown then.
  const FXString* match(std::uint32_t i) {
    // The verdict is kept, so a reference shared by many data sets is compared once. The index i
    // must be below the reference count, and the matcher must have been built with used true, or
    // both vectors are empty. The pointer returned stays good because shown_ is not resized after
    // construction.
    if (state_[i] == UNKNOWN) state_[i] = compare(i) ? MATCHES : DIFFERS;
    return state_[i] == MATCHES ? &shown_[i] : nullptr;
  }

private:
  // One byte for each reference. UNKNOWN is the start value set in the constructor and means not
  // yet compared.
  enum State : unsigned char { UNKNOWN, MATCHES, DIFFERS };

  // Tests the text first, then the years, and fills shown_[i] only on a match, which is what lets
  // match hand out its address.
  bool compare(std::uint32_t i) {
    const RecordIndex::Reference r = RecordIndex::reference(i);
    const RecordIndex::Text plain = r.shown(options_.includeTitles, options_.quoteTitles);
    // The index's ready normal form is taken only for a search that ignores case and has no year
    // limits. The other searches need a conversion with their own flags.
    if (!caseSensitive_ && !useYears_) {
      // The normal form the index holds (the quotes are no part of it).
      const RecordIndex::Text normal = r.normalForm(options_.includeTitles);
      normal_.assign(normal.chars, normal.length);
    } else {
      SearchNormalForm::convert(plain.chars, (FXint)plain.length, caseSensitive_, useYears_, &normal_);
    }
    // References without the text leave here, so the year is looked for only in those that contain
    // it.
    if (!occurs(normal_.data(), (FXint)normal_.size(), q_.text(), q_.length())) return false;
    if (useYears_ && !CompositionQuery::getYearFromReference(FXString(normal_.data(), (FXint)normal_.size()),
                                                             startGiven_, endGiven_, options_.startYear,
                                                             options_.endYear, q_))
      return false;
    // The comparison uses the plain text, but what is shown may need Unicode symbols; that text is
    // built again from the stored reference.
    if (options_.useUnicodeSymbols) {
      shown_[i] = NoteAndReference::getReference(r.stored().str(), options_.includeTitles, options_.quoteTitles,
                                                 UserLabels::UNICODE_ENCODING);
    } else {
      shown_[i] = plain.str();
    }
    return true;
  }

  // Options and query text are held by reference, so both must outlive the matcher. In run they
  // do, being a parameter and a local declared before it.
  const Options& options_;
  bool caseSensitive_;
  const FXString& q_;
  bool startGiven_ = false, endGiven_ = false, useYears_ = false;
  std::vector<State> state_;
  std::vector<FXString> shown_;
  // A buffer that each comparison overwrites; it is a member so that its memory can be used again.
  std::string normal_;
};

// Clears all outputs first, so a type that is no designation leaves empty texts and one column.
// For a text search the designation is also returned for display and the match text is lowered
// here; otherwise the match text stays as written and run lowers it.
bool TextSearchEngine::designationOf(const Material& m, bool forTextSearch, int type,
                                     FXString* designation, FXString* matchText, int* columns,
                                     FXString* header) {
  *designation = *matchText = *header = FXString();
  *columns = 1;
  if (!isDesignationType(type)) return false;
  // The distance from the first standard's search type is the index of the standard.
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

/// The data-set identifier a unique-ID search looks for: its text and, when
/// it is written as the data sets write theirs, its numbers.
struct TextSearchEngine::WantedDataSet {
  /// id: "uniqueID|property|phase|orientation"; propertyOnly: its part up to
  /// and including the second '|'.
  WantedDataSet(const FXString& id, bool propertyOnly) : text(id), propertyOnly(propertyOnly) {
    // contains counts the bars: a full identifier has three, a prefix such as "12|3|" has two.
    // With another count, numbered stays false and the numbers keep their defaults.
    if (id.contains('|') != (propertyOnly ? 2 : 3)) return;
    material = FoxCompat::toLong(id.section('|', 0));
    property = FoxCompat::toInt(id.section('|', 1));
    // A prefix has no phase or orientation. The zeros only complete the identifier written below,
    // whose tail is cut off again before the comparison.
    phase = propertyOnly ? 0 : FoxCompat::toInt(id.section('|', 2));
    orientation = propertyOnly ? 0 : FoxCompat::toInt(id.section('|', 3));
    // The numbers are written back and compared with the text, so an id that reads as the same
    // numbers but is spelled differently leaves numbered false.
    const FXString written = DataSetIdentifier::text(material, property, phase, orientation);
    numbered = propertyOnly ? materialAndProperty(written) == id : written == id;
  }

  // The walk in findDataSet compares this text, while the path through the index uses the numbers.
  FXString text;
  bool propertyOnly;
  /// Whether the numbers below are the text's: a compiled record's data
  /// sets have no identifier of any other form.
  bool numbered = false;
  long material = 0;
  int property = -1, phase = -1, orientation = -1;
};

// Returns the first data set that fits. An indexed record whose identifiers follow from its unique
// ID is searched by numbers; other materials are walked and compared as text. On failure the id is
// empty and the three places are -1.
bool TextSearchEngine::findDataSet(const Material& m, const WantedDataSet& wanted, FXString* matchedId,
                                   int* property, int* phase, int* orientation) {
  *property = *phase = *orientation = -1;
  *matchedId = FXString();
  const RecordIndex::Record record = RecordIndex::of(m);
  if (record ? record.isSeparator() : m.isSeparator()) return false;
  if (record && record.setsIndexed() && record.setIdsOfRecord()) {
    // Its data sets' identifiers are its unique ID and their places.
    if (!wanted.numbered || wanted.material != m.getUniqueID()) return false;
    // Just the sets of the wanted property are visited. For a prefix the first of them is taken,
    // whatever its phase and orientation, and its full identifier is written.
    for (const RecordIndex::Set s : record.sets(wanted.property)) {
      if (!wanted.propertyOnly && (s.phase() != wanted.phase || s.orientation() != wanted.orientation)) continue;
      *matchedId = DataSetIdentifier::text(m.getUniqueID(), wanted.property, s.phase(), s.orientation()) + "\n";
      *property = wanted.property;
      *phase = s.phase();
      *orientation = s.orientation();
      return true;
    }
    return false;
  }
  // The callback returns false to stop at the first match, so the negated result of walk means
  // found.
  return !DataSetOrder::walk(m, [&](const DataSetOrder::Level& level) {
    const FXString id = level.identifier();
    if (!sameDataSet(id, wanted.text, wanted.propertyOnly)) return true;
    *matchedId = id + "\n";
    *property = level.property;
    *phase = level.phase;
    *orientation = level.orientation;
    return false;
  });
}

// Returns the names of the properties with at least one matching reference, separated by blanks,
// and puts the matching texts into *matched, one to a line. The matcher serves indexed records;
// others are compared here, data set by data set.
FXString TextSearchEngine::referencesMatched(const Material& m, const Options& options,
                                             bool caseSensitive, const FXString& text,
                                             ReferenceMatcher* matcher, FXString* matched) {
  *matched = FXString();
  const RecordIndex::Record record = RecordIndex::of(m);
  if (record ? record.isSeparator() : m.isSeparator()) return FXString();
  if (record && record.setsIndexed()) {
    // The record's references, property by property.
    FXString names;
    // The outer loop has no step of its own, as the inner one moves i past a run of sets with the
    // same property. For the properties 3, 3, 5 the passes start at i = 0 and i = 2. Sets of one
    // property must stand together, or its name would be listed twice.
    for (std::uint32_t i = 0; i < record.setCount();) {
      const int p = record.referenceOfSet(i).property;
      bool marked = false;
      for (; i < record.setCount() && record.referenceOfSet(i).property == p; ++i)
        if (const FXString* shown = matcher->match(record.referenceOfSet(i).reference)) {
          marked = true;
          *matched += *shown + "\n";
        }
      if (marked) names += DefinePropNames::propName(0, p) + " ";
    }
    return names.trim();
  }
  // These year rules repeat those in the constructor of ReferenceMatcher. Change both together, or
  // the same search would treat indexed and other materials differently.
  const int startYear = options.startYear, endYear = options.endYear;
  const int minYear = CompositionQuery::getMinYearForSearching();
  const bool startGiven = startYear > minYear;
  const bool endGiven = endYear > minYear && endYear < currentYear();
  const bool useYears = startGiven || endGiven;
  const bool titles = options.includeTitles;
  const bool quote = options.quoteTitles;
  // This encoding is for the texts returned; the comparison below works on the plain text.
  const UserLabels::Encoding shown =
      options.useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  FXString names;
  // Going property by property lets each name be added once, however many of its data sets match.
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    bool marked = false;
    // One data set: its reference in normal form against the query.
    DataSetOrder::walk(m, p, [&](const DataSetOrder::Level& level) {
      const FXString plain = level.reference(titles, quote, UserLabels::PLAIN_TEXT_ENCODING);
      FXString normal = caseSensitive ? plain : SearchText::lowerAscii(plain);
      normal = SearchText::convertSearchString(normal, caseSensitive, useYears);
      // Returning true goes on with the next data set, here without a match and below after one,
      // since all matching references are collected.
      if (!SearchText::contains(normal, text)) return true;
      if (useYears && !CompositionQuery::getYearFromReference(normal, startGiven, endGiven,
                                                                     startYear, endYear, text))
        return true;
      marked = true;
      *matched += level.reference(titles, quote, shown) + "\n";
      return true;
    });
    if (marked) names += DefinePropNames::propName(0, p) + " ";
  }
  return names.trim();
}

// Brings the query into the form its type is compared in, picks the range of materials and tests
// them in order until the limit is reached. A unique ID that is not found exactly gets a second
// pass by material and property.
TextSearchEngine::Result TextSearchEngine::run(const FXArray<Material>& materials,
                                               const Options& options, const Query& query) {
  Result result;
  result.headers[0] = "Matched text";
  result.headers[1] = "Name in database";
  const int type = query.type;
  bool searchAnywhere = query.searchAnywhere;
  int listBoxIndex = query.listBoxIndex;

  FXString q;
  // A unique ID is compared as typed, apart from blanks at its ends. It forces searchAnywhere
  // because findDataSet is called only in that branch.
  if (type == Std::SEARCH_UNIQUE_ID) {
    q = query.text;
    q.trim();
    searchAnywhere = true;
  } else if (isReferenceType(type)) {
    // The case flag must be the one given to the matcher, so that query and references are brought
    // to the same case.
    q = SearchText::convertSearchString(query.text, query.caseSensitive, false);
  } else {
    q = SearchText::convertSearchString(query.text);
  }

  const long count = materials.no();
  long first = 0, last = count - 1;
  // A valid list box narrows the range. Otherwise the index becomes -1, which further down also
  // means that the excluded groups are skipped.
  if (searchAnywhere && listBoxIndex >= 0 && listBoxIndex < ListBoxIDs::NUM_LIST_BOXES) {
    first = options.listBoxes[listBoxIndex].firstIndex;
    last = options.listBoxes[listBoxIndex].lastIndex;
  } else {
    listBoxIndex = -1;
  }
  // The range is clamped to the materials there are. With none, last is -1 and the loop does not
  // run.
  if (first < 0) first = 0;
  if (last >= count) last = count - 1;

  // Asked before each material. With a limit of 2000 and exactly 2000 matches, full is also true,
  // although nothing was left out.
  auto full = [&]() { return (int)result.hits.size() >= options.limit; };
  const bool standardsShown = anyShown(options.showStandardInName);
  // One matcher serves the whole walk, so its verdicts carry over from one material to the next.
  ReferenceMatcher matcher(options, query.caseSensitive, q, isReferenceType(type));
  const WantedDataSet wantedId(q, false);
  for (long i = first; i <= last && !full(); ++i) {
    const Material& m = materials[(FXint)i];
    Hit hit;
    hit.index = i;
    if (searchAnywhere) {
      // Excluded groups are skipped only when all lists are searched; a chosen list box is
      // searched whole, and a unique ID may lie in any material.
      if (listBoxIndex < 0 && type != Std::SEARCH_UNIQUE_ID &&
          MatsToExcludeEnum::excludeFromSearch(options.excludeFromSearch, m.getMaterialType()))
        continue;
      FXString haystack, secondary;
      bool foundDataSet = false;
      int property = -1, phase = -1, orientation = -1;
      const int box = m.getListBoxIndex();
      // The box number is checked before it is used as an index into listBoxes.
      const bool withComposition = box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES &&
                                   options.listBoxes[box].compositionInTextSearch;
      if (isDesignationType(type)) {
        FXString header;
        // Passing result.columns sets it to 2 for a designation search even if nothing matches;
        // the headers chosen after the loop depend on it.
        designationOf(m, true, type, &hit.designation, &haystack, &result.columns, &header);
      } else if (type == Std::SEARCH_UNIQUE_ID) {
        FXString matchedId;
        foundDataSet = findDataSet(m, wantedId, &matchedId, &property, &phase, &orientation);
      }
      // This answer stands for designations. For a unique ID the haystack is empty and
      // foundDataSet decides.
      HaystackAnswer answer{haystack.empty(), SearchText::contains(haystack, q)};
      if (!isDesignationType(type) && type != Std::SEARCH_UNIQUE_ID)
        answer = askHaystack(m, type, withComposition, standardsShown, options.showStandardInName, q);
      FXString matchedReferences;
      if (isReferenceType(type))
        secondary = referencesMatched(m, options, query.caseSensitive, q, &matcher, &matchedReferences);
      // Emptiness is tested apart from holds because an empty q occurs even in an empty haystack:
      // a search of references alone would otherwise hit every material.
      if (answer.empty && secondary.empty() && !foundDataSet) continue;
      // A match in the references is enough without one in the fields. A unique ID is exempt, as
      // its haystack is empty even when the data set was found.
      if (!answer.holds && secondary.empty() && type != Std::SEARCH_UNIQUE_ID) continue;
      if (isReferenceType(type)) hit.matchedReferences = matchedReferences;
      result.hits.push_back(hit);
      // The identifier names one data set, so the first hit ends the search and its place goes
      // into the result.
      if (type == Std::SEARCH_UNIQUE_ID) {
        result.dataProperty = property;
        result.dataPhase = phase;
        result.dataOrientation = orientation;
        break;
      }
    } else {
      // Only names and designations are compared in this branch; for another type the text stays
      // empty and the material is skipped.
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
      // An empty text is no match here, even for an empty q.
      if (matchText.empty() || matchText.length() < q.length() || matchText.find(q) < 0) continue;
      if (isDesignationType(type)) {
        result.columns = 2;
        result.headers[0] = "Standard number";
        result.headers[1] = "Name in database";
      }
      result.hits.push_back(hit);
    }
  }
  // Taken before the second pass below, so a hit found there does not change it.
  result.full = full();
  if (searchAnywhere && result.columns == 2) {
    result.headers[0] = "Matched text";
    result.headers[1] = "Standard number";
  }

  // If "12|3|7|0" is not found, "12|3|" is looked for in all materials and the first data set with
  // it becomes the one hit. Its full identifier goes into matchedReferences.
  if (type == Std::SEARCH_UNIQUE_ID && result.hits.empty()) {
    const WantedDataSet prefix(materialAndProperty(q), true);
    for (long i = 0; i < count; ++i) {
      Hit hit;
      hit.index = i;
      int property = -1, phase = -1, orientation = -1;
      if (!findDataSet(materials[(FXint)i], prefix, &hit.matchedReferences, &property, &phase, &orientation))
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
