#include "catalog/UserLabels.h"

#include "catalog/GlobalUnits.h"
#include "base/XML_Utilities.h"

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
  if (!skipUnitConversions) {
    text = convertLengthString(formatting.outputOrderTypeForLabelsNoteInchMM, text);
    text = convertStressString(formatting.outputOrderTypeForLabelsNoteStress, text);
    text = convertDielectricStrengthString(formatting.outputOrderTypeForLabelsNoteStress, text);
    text = convertScientificNotationString(encoding, formatting.powerOfTenTypeForLabelsNotes, text);
    text = convertTestingStandardsString(text);
    text = convertForWebOrUnicode(encoding, text);
    text = convertTemperatureIncrement(encoding, text);
    text = convertTgTmpTbStrings(encoding, text);
    text = convertCrystallographicString(encoding, text);
  }
  if (encoding != PLAIN_TEXT_ENCODING) text = convert_cm2_cm3_Strings(encoding, text);
  text = convert_compo_Strings(encoding, text);
  text = convertTemperatureString(encoding, formatting.tempUnitsToUseInLabels,
                                  __global_unitsIndexClass.getTemperatureUnits(), text);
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
  if (encoding != PLAIN_TEXT_ENCODING) text = convert_cm2_cm3_Strings(encoding, text);
  text = convert_compo_Strings(encoding, text);
  if (encoding == XML_ENCODING) text = XML_Utilities::replaceInvalidXMLcharacters(text);
  return text;
}
