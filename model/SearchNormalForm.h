// The search normal form of texts (lower case, only ASCII letters, digits
// and '.') and of the fields of a material that the text search reads.  The
// text search compares these; the data compiler writes them for every record
// of the built-in database.
#pragma once

#include <string>

#include "base/FoxCompat.h"

class Material;

class SearchNormalForm {
public:
  /// Lower case unless caseSensitive; a separator name stays as it is;
  /// otherwise only ASCII letters, digits and '.' remain, and with
  /// keepYearParentheses the parentheses around a four-digit year too.
  static FXString convert(const FXString& text, bool caseSensitive, bool keepYearParentheses);
  /// The same for length characters at text, written into out (which a
  /// search reuses for every text it compares).
  static void convert(const char* text, FXint length, bool caseSensitive, bool keepYearParentheses,
                      std::string* out);

  /// a-z for A-Z; every other byte kept, so any bytes are safe.
  static FXString lowerAscii(const FXString& text);

  /// The 13 designations in normal form, each followed by a blank.
  static FXString designations(const Material& material);

  /// The other fields the search over all fields reads, each in normal form.
  static FXString otherNames(const Material& material);
  static FXString compoundName(const Material& material);
  static FXString note(const Material& material);
  static FXString composition(const Material& material);
};
