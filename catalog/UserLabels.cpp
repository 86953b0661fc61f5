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
