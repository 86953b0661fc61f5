// The search normal form and the haystacks of the text search.
#include "search/SearchText.h"

#include "base/Utilities_zrk1.h"
#include "catalog/MaterialStandardsEnums.h"

namespace {

// A year in parentheses, "(1987)": the parenthesis and its partner five
// places on.
const int YEAR_PARENTHESES_DISTANCE = 5;

} // namespace

FXString SearchText::lowerAscii(const FXString& text) {
  FXString out = text;
  for (FXint i = 0; i < out.length(); ++i)
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = (FXchar)(out[i] - 'A' + 'a');
  return out;
}

FXString SearchText::convertSearchString(const FXString& text, bool caseSensitive,
                                         bool keepYearParentheses) {
  const FXString in = caseSensitive ? text : lowerAscii(text);
  if (in == Material::BREAK_STRING.text()) return in;
  FXString out;
  const FXint n = in.length();
  for (FXint i = 0; i < n; ++i) {
    const char c = in[i];
    bool keep = c == '.' || Utilities_zrk1::characterIsANumber(c) ||
                Utilities_zrk1::characterIsALetter(c);
    if (!keep && keepYearParentheses) {
      if (c == '(') keep = i + YEAR_PARENTHESES_DISTANCE < n && in[i + YEAR_PARENTHESES_DISTANCE] == ')';
      if (c == ')') keep = i >= YEAR_PARENTHESES_DISTANCE && in[i - YEAR_PARENTHESES_DISTANCE] == '(';
    }
    if (keep) out.append(c);
  }
  return out;
}

FXString SearchText::getAllMaterialStandardsForSearch(const Material& material) {
  FXString text;
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s)
    text += convertSearchString(
                material.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)) +
            " ";
  return lowerAscii(text);
}

FXString SearchText::haystack(const Material& material, int type, const FXString& plainName,
                              bool compositionInText) {
  using E = MaterialStandardsEnums;
  if (type == E::SEARCH_DISPLAY_NAME) return convertSearchString(plainName);
  if (type >= E::SEARCH_FIRST_STANDARD && type <= E::SEARCH_LAST_STANDARD)
    return lowerAscii(material.getMaterialStandard(
        (E::MaterialStandardsTypes)(type - E::SEARCH_FIRST_STANDARD)));
  const FXString name = convertSearchString(plainName);
  const FXString designations = getAllMaterialStandardsForSearch(material);
  const FXString others = convertSearchString(lowerAscii(material.getOtherNames()));
  const FXString note = convertSearchString(lowerAscii(material.getMaterialNote()));
  if (type == E::SEARCH_ALL_WITH_REFERENCES) return name + " " + designations + others + " " + note;
  if (type != E::SEARCH_ALL_NO_REFERENCES && type != SEARCH_QUICK) return FXString();
  FXString h = name + " " + designations + " " + others + " " +
               convertSearchString(lowerAscii(material.getChemicalCompoundName())) + " " + note;
  if (compositionInText) h += " " + convertSearchString(lowerAscii(material.getComposition()));
  return h;
}
