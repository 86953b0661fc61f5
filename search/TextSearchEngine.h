// The main window's text search without widgets: which materials a search
// of one type (display name, a designation, a data-set unique ID, literature
// references, all fields) finds, in material order, with the texts each hit
// matched.  The window turns the hits into its result list.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "loader/ListBoxStruct.h"
#include "model/Material.h"

class TextSearchEngine {
public:
  /// The settings a search reads.
  struct Options {
    const ListBoxStruct* listBoxes = nullptr;  ///< ListBoxIDs::NUM_LIST_BOXES entries
    const bool* excludeFromSearch = nullptr;   ///< MatsToExcludeEnum::NUM_GROUPS flags
    const bool* showStandardInName = nullptr;  ///< MaterialStandardsEnums::NUM_STANDARDS flags
    bool useUnicodeSymbols = false;
    bool includeTitles = false;  ///< references are shown with their titles
    bool quoteTitles = false;    ///< and the titles between quotes
    int startYear = 0;           ///< reference searches: the first year (0: none)
    int endYear = 0;             ///< the last year
    int limit = 2000;            ///< the search stops once it holds this many hits
  };

  /// What the user asked.
  struct Query {
    int listBoxIndex = -1;  ///< with searchAnywhere: only this list box (-1: all)
    int type = 0;           ///< MaterialStandardsEnums::SearchTypeOptionTypes or SearchText::SEARCH_QUICK
    bool searchAnywhere = false;
    bool caseSensitive = false;  ///< reference searches
    FXString text;               ///< as typed
  };

  struct Hit {
    long index = -1;
    FXString designation;        ///< the designation of a designation search
    FXString matchedReferences;  ///< references: each matched one and "\n"; unique ID by prefix: the ID and "\n"
  };

  struct Result {
    std::vector<Hit> hits;
    bool full = false;  ///< stopped at the limit
    int columns = 1;    ///< of the result list, with its two headers
    FXString headers[2];
    /// A unique-ID search: where the data set found lies (-1: none).
    int dataProperty = -1, dataPhase = -1, dataOrientation = -1;
    /// The exact unique ID was not found; the hit has its material and property.
    bool foundByMaterialAndProperty = false;
  };

  static Result run(const FXArray<Material>& materials, const Options& options, const Query& query);

private:
  class ReferenceMatcher;
  static bool designationOf(const Material& m, bool forTextSearch, int type, FXString* designation,
                            FXString* matchText, int* columns, FXString* header);
  struct WantedDataSet;
  /// Whether the material holds the data set wanted; where it lies, and its
  /// identifier followed by "\n".
  static bool findDataSet(const Material& m, const WantedDataSet& wanted, FXString* matchedId, int* property,
                          int* phase, int* orientation);
  static FXString referencesMatched(const Material& m, const Options& options, bool caseSensitive,
                                    const FXString& text, ReferenceMatcher* matcher, FXString* matched);
};
