// The texts a text search compares: the search normal form (lower case,
// only ASCII letters, digits and '.') of queries and of the fields of a
// material, and what each search type looks in.  No widgets: the main
// window's searches and their tests use the same rules.
#pragma once

#include "base/FoxCompat.h"
#include "model/Material.h"

class SearchText {
public:
  /// The quick search of the tool bar: all fields, like SEARCH_ALL_NO_REFERENCES.
  static constexpr int SEARCH_QUICK = 18;

  /// Lower case unless caseSensitive; a separator name stays as it is;
  /// otherwise only ASCII letters, digits and '.' remain, and with
  /// keepYearParentheses the parentheses around a four-digit year too.
  static FXString convertSearchString(const FXString& text, bool caseSensitive,
                                      bool keepYearParentheses);
  static FXString convertSearchString(const FXString& text) {
    return convertSearchString(text, false, false);
  }

  /// a-z for A-Z; every other byte kept, so any bytes are safe.
  static FXString lowerAscii(const FXString& text);

  /// The 13 designations in normal form, each followed by a blank.
  static FXString getAllMaterialStandardsForSearch(const Material& material);

  /// What a search of `type` (0 to 18) with "search anywhere" compares the
  /// query with: `plainName` is the material's plain display name;
  /// compositionInText adds the composition for the types 15 and 18.  Empty
  /// for the types that compare something else (14 identifiers, 16 references).
  static FXString haystack(const Material& material, int type, const FXString& plainName,
                           bool compositionInText);

  /// Whether the normal-form query occurs in the haystack; the empty query
  /// occurs in every text.
  static bool contains(const FXString& haystack, const FXString& query) {
    return query.empty() || haystack.find(query) >= 0;
  }
};
