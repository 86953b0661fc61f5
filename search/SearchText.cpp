// The search normal form and the haystacks of the text search.
#include "search/SearchText.h"

#include "catalog/MaterialStandardsEnums.h"
#include "model/SearchNormalForm.h"

FXString SearchText::lowerAscii(const FXString& text) { return SearchNormalForm::lowerAscii(text); }

// Queries and names share this one conversion, so both sides of a comparison are reduced alike.
FXString SearchText::convertSearchString(const FXString& text, bool caseSensitive,
                                         bool keepYearParentheses) {
  return SearchNormalForm::convert(text, caseSensitive, keepYearParentheses);
}

FXString SearchText::getAllMaterialStandardsForSearch(const Material& material) {
  return SearchNormalForm::designations(material);
}

FXString SearchText::haystack(const Material& material, int type, const FXString& plainName,
                              bool compositionInText) {
  using E = MaterialStandardsEnums;
  if (type == E::SEARCH_DISPLAY_NAME) return convertSearchString(plainName);
  // A search in a single standard compares the designation merely in lower case, with its blanks
  // and punctuation still in place, unlike the normal form used for the other fields.
  if (type >= E::SEARCH_FIRST_STANDARD && type <= E::SEARCH_LAST_STANDARD)
    return lowerAscii(material.getMaterialStandard(
        (E::MaterialStandardsTypes)(type - E::SEARCH_FIRST_STANDARD)));
  // The fields in normal form, as the compiled record index holds them.
  if (type != E::SEARCH_ALL_WITH_REFERENCES && type != E::SEARCH_ALL_NO_REFERENCES && type != SEARCH_QUICK)
    return FXString();
  const FXString name = convertSearchString(plainName);
  const FXString designations = SearchNormalForm::designations(material);
  const FXString others = SearchNormalForm::otherNames(material);
  const FXString note = SearchNormalForm::note(material);
  // No blank is added after the designations because each one already ends in a blank. The blanks
  // keep a query from matching across two fields: "ab" and "c" become "ab c", which does not
  // contain "abc".
  if (type == E::SEARCH_ALL_WITH_REFERENCES) return name + " " + designations + others + " " + note;
  FXString h = name + " " + designations + " " + others + " " +
               SearchNormalForm::compoundName(material) + " " + note;
  // Only the types without references get this far, so compositionInText has no effect on the
  // others.
  if (compositionInText) h += " " + SearchNormalForm::composition(material);
  return h;
}
