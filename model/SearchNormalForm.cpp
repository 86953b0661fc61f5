#include "model/SearchNormalForm.h"

#include <cstring>

#include "catalog/MaterialStandardsEnums.h"
#include "model/Material.h"

namespace {

// A year in parentheses, "(1987)": the parenthesis and its partner five
// places on.
const int YEAR_PARENTHESES_DISTANCE = 5;

// '.', the digits and the ASCII letters (Utilities_zrk1's tests, inline:
// every character of every text a search compares passes here).
inline bool kept(char c) {
  return c == '.' || (unsigned char)(c - '0') <= 9 || (unsigned char)((c & ~0x20) - 'A') <= 25;
}

}  // namespace

FXString SearchNormalForm::lowerAscii(const FXString& text) {
  FXString out = text;
  for (FXint i = 0; i < out.length(); ++i)
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = (FXchar)(out[i] - 'A' + 'a');
  return out;
}

FXString SearchNormalForm::convert(const FXString& text, bool caseSensitive, bool keepYearParentheses) {
  std::string out;
  convert(text.text(), text.length(), caseSensitive, keepYearParentheses, &out);
  return FXString(out.data(), (FXint)out.size());
}

void SearchNormalForm::convert(const char* text, FXint n, bool caseSensitive, bool keepYearParentheses,
                               std::string* out) {
  out->clear();
  // A separator name stays as it is (lower case does not touch it).
  const FXint separator = Material::BREAK_STRING.length();
  if (n == separator && std::memcmp(text, Material::BREAK_STRING.text(), (std::size_t)n) == 0) {
    out->assign(text, (std::size_t)n);
    return;
  }
  for (FXint i = 0; i < n; ++i) {
    char c = text[i];
    if (!caseSensitive && c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    bool keep = kept(c);
    if (!keep && keepYearParentheses) {
      // Lower case leaves the parentheses where they are.
      if (c == '(') keep = i + YEAR_PARENTHESES_DISTANCE < n && text[i + YEAR_PARENTHESES_DISTANCE] == ')';
      if (c == ')') keep = i >= YEAR_PARENTHESES_DISTANCE && text[i - YEAR_PARENTHESES_DISTANCE] == '(';
    }
    if (keep) out->push_back(c);
  }
}

FXString SearchNormalForm::designations(const Material& material) {
  FXString text;
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s)
    text += convert(material.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s), false, false) +
            " ";
  return lowerAscii(text);
}

FXString SearchNormalForm::otherNames(const Material& material) {
  return convert(lowerAscii(material.getOtherNames()), false, false);
}

FXString SearchNormalForm::compoundName(const Material& material) {
  return convert(lowerAscii(material.getChemicalCompoundName()), false, false);
}

FXString SearchNormalForm::note(const Material& material) {
  return convert(lowerAscii(material.getMaterialNote()), false, false);
}

FXString SearchNormalForm::composition(const Material& material) {
  return convert(lowerAscii(material.getComposition()), false, false);
}
