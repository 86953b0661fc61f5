#include "catalog/UserLabelsUnitNames.h"

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

using S = UnicodeXmlHTMLSpecialChars;
using T = UserLabelsText;

namespace {

// Captions of the units dialog and labels whose capital C, F or R are no
// temperature letters.
const char* const NO_DEGREE_SIGN_WORDS[] = {"Celsius",    "Fahrenheit", "Rankine", "Consistent",
                                            "Centipoise", "F =",        "Flux",    "Field",
                                            "Core",       "FEA"};

FXString microAndDots(FXString text, bool dots) {
  text = T::replaceAll(text, "micro-", S::UNICODE_MICRO_SYMBOL);
  if (dots) text = T::replaceAll(text, "-", S::UNICODE_DOT_OPERATOR);
  return text;
}

}  // namespace

FXString UserLabelsUnitNames::addDegreeSymbolTemperatureLabels(FXString text) {
  text = T::replaceAll(text, "C", S::UNICODE_DEGREE_SYMBOL + "C");
  text = T::replaceAll(text, "F", S::UNICODE_DEGREE_SYMBOL + "F");
  return T::replaceAll(text, "R", S::UNICODE_DEGREE_SYMBOL + "R");
}

FXString UserLabelsUnitNames::addDegreeSymbolMteCteLabels(FXString text) {
  text = T::replaceAll(text, "1/C", "1/ " + S::UNICODE_DEGREE_SYMBOL + "C");
  text = T::replaceAll(text, "1/F", "1/ " + S::UNICODE_DEGREE_SYMBOL + "F");
  return T::replaceAll(text, "1/R", "1/ " + S::UNICODE_DEGREE_SYMBOL + "R");
}

FXString UserLabelsUnitNames::replaceASCIIWithUnicodeInUnitNames(FXString text) {
  if (text == "Cp/R" || text.find("Heat capacity") >= 0) {
    return T::replaceAll(text, "Cp",
                         "C" + UserLabels::getEncodingForSubScript_p(UserLabels::UNICODE_ENCODING));
  }
  text = microAndDots(text, text.find("stress") < 0);
  text = T::replaceAll(text, "^2", T::utf8(0x00B2));
  text = T::replaceAll(text, "^3", T::utf8(0x00B3));
  text = T::replaceAll(text, "^4", T::utf8(0x2074));
  text = T::replaceAll(text, "lbm",
                       "lb" + UserLabels::getEncodingForSubScript_m(UserLabels::UNICODE_ENCODING));
  for (const char* word : NO_DEGREE_SIGN_WORDS) {
    if (text.find(word) >= 0) return text;
  }
  return addDegreeSymbolTemperatureLabels(text);
}

FXString UserLabelsUnitNames::replaceASCIIwithUnicodeIgnoreSuperScripts(FXString text) {
  return microAndDots(text, true);
}

FXString UserLabelsUnitNames::replaceUnicodeDotWithASCDash(FXString text) {
  return T::replaceAll(text, S::UNICODE_DOT_OPERATOR, "-");
}
