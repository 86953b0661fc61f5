#include "catalog/UserLabels.h"

#include "catalog/GlobalUnits.h"
#include "base/XML_Utilities.h"

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

// Every markup the steps know holds one of these, in plain text: a pair's
// closing ")LL", ")SS", ")DS", ")EE", ")CC", ")BAR" or a standard's ")ASTM"
// (a ")" before a capital), an opening "CC(" or "BAR(" (a capital before a
// "("), a symbol's " = ", a degree token ";deg", the temperature marker
// "$$" and the characteristic temperatures "Tmp " and "Tsol ".  Most texts
// the program shows (ranges, names, notes) hold none and are scanned once.
bool UserLabels::plainTextUnchanged(const char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    switch (s[i]) {
      case '$': case '=': case 'T': return false;
      case ';': if (i + 1 < n && s[i + 1] == 'd') return false; break;
      case ')': if (i + 1 < n && isUpper(s[i + 1])) return false; break;
      case '(': if (i > 0 && isUpper(s[i - 1])) return false; break;
      default: break;
    }
  }
  return true;
}

const FXString& UserLabels::getTemperatureSymbol_left() {
  static const FXString left = TEMPERATURE_MARKER;
  return left;
}

const FXString& UserLabels::getTemperatureSymbol_right() {
  static const FXString right = "K" + TEMPERATURE_MARKER;
  return right;
}

const FXString& UserLabels::getDegreeSymbolLeadingSpace() {
  static const FXString token = ";deg;";
  return token;
}

const FXString& UserLabels::getDegreeSymbolNoSpace() {
  static const FXString token = ";deg_ns;";
  return token;
}

FXString UserLabels::getLabel(Encoding encoding, OutputOptions::Formatting formatting, FXString text,
                              bool skipUnitConversions) {
  if (encoding == PLAIN_TEXT_ENCODING && plainTextUnchanged(text.text(), (std::size_t)text.length())) return text;
  if (!skipUnitConversions) {
    lengthsIn(formatting.outputOrderTypeForLabelsNoteInchMM, text);
    stressesIn(formatting.outputOrderTypeForLabelsNoteStress, text);
    dielectricStrengthsIn(formatting.outputOrderTypeForLabelsNoteStress, text);
    powersOfTenIn(encoding, formatting.powerOfTenTypeForLabelsNotes, text);
    standardsIn(text);
    symbolsIn(encoding, text);
    degreeTokensIn(encoding, text);
    characteristicTemperaturesIn(encoding, text);
    crystalDirectionsIn(encoding, text);
  }
  if (encoding != PLAIN_TEXT_ENCODING) unitExponentsIn(encoding, text);
  formulasIn(encoding, text);
  temperaturesIn(encoding, formatting.tempUnitsToUseInLabels, __global_unitsIndexClass.getTemperatureUnits(), text);
  // Every XML label is escaped, whatever the temperature step did.
  if (encoding == XML_ENCODING) text = XML_Utilities::replaceInvalidXMLcharacters(text);
  return text;
}

FXString UserLabels::getLabel(Encoding encoding, OutputOptions::Formatting formatting, FXString text) {
  return getLabel(encoding, formatting, text, false);
}

FXString UserLabels::getLabel(OutputOptions::Formatting formatting, FXString text) {
  return getLabel(PLAIN_TEXT_ENCODING, formatting, text, false);
}

FXString UserLabels::getCompoWithSubScripts(Encoding encoding, FXString text) {
  if (encoding != PLAIN_TEXT_ENCODING) unitExponentsIn(encoding, text);
  formulasIn(encoding, text);
  if (encoding == XML_ENCODING) text = XML_Utilities::replaceInvalidXMLcharacters(text);
  return text;
}
