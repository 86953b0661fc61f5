// Texts for plot read-outs and creep-strain labels.
#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "model/CreepStrainText.h"
#include "notes/ConstantsForNumberDecimals.h"

#include <cmath>

namespace {

// These two properties share the whole-number x format and the fixed decimals of y, whatever the
// size of the value.
bool isRefractiveIndex(int property) {
  return property == DefinePropNames::REFRACTIVE_INDEX_VS_WL ||
         property == DefinePropNames::REFRACTIVE_INDEX_VS_T;
}

}  // namespace

FXString Utilities_voru::getStringForPlotValue(int property, double x, double y) {
  // Each coordinate is formatted by its own rule before the two texts are joined, so the sentence
  // around them is written in one place only.
  return getStringForPlot_xy_Values(getStringForPlot_x_Value(property, x),
                                    getStringForPlot_y_Value(property, y));
}

FXString Utilities_voru::getStringForPlotValue() { return getStringForPlot_xy_Values("NA", "NA"); }

FXString Utilities_voru::getStringForPlot_x_Value(int property, double x) {
  FXString text;
  // Tested before the temperature rule, so that refractive index against temperature keeps whole
  // numbers. In that next rule the limit applies before rounding: 9.5 gives "9.50" and 23 gives
  // "23.0", but 9.999 gives "10.00".
  if (isRefractiveIndex(property) || property == DefinePropNames::TRANSMISSION_VS_WL)
    text.format("%.0lf", x);
  else if (DefinePropNames::isPropTemperatureDependent(property))
    text.format("%.*lf", std::fabs(x) < 10.0 ? 2 : 1, x);
  else
    text.format("%.3le", x);
  return text;
}

FXString Utilities_voru::getStringForPlot_y_Value(int property, double y) {
  FXString text;
  const double magnitude = std::fabs(y);
  // The limits are strict and compare the size without the sign: 100 still gets two decimals,
  // "100.00", and -250 gives "-250.0". Values up to 0.1 in size, zero included, use the exponent
  // form, so zero reads "0.000e+00".
  if (isRefractiveIndex(property))
    text.format("%.*lf", ConstantsForNumberDecimals::REFRACTIVE_INDEX_DECIMALS_PLOT, y);
  else if (magnitude > 10000.0)
    text.format("%.3le", y);
  else if (magnitude > 100.0)
    text.format("%.1lf", y);
  else if (magnitude > 10.0)
    text.format("%.2lf", y);
  else if (magnitude > 0.1)
    text.format("%.3lf", y);
  else
    text.format("%.3le", y);
  return text;
}

FXString Utilities_voru::getStringForPlot_xy_Values(FXString xText, FXString yText) {
  FXString text;
  // The texts pass through a variable argument list, which needs plain C strings, hence text().
  text.format("Values: x = %s   y = %s", xText.text(), yText.text());
  return text;
}

FXString Utilities_voru::getCreepStrainString(double strainPercent, FXString strainKind) {
  return CreepStrainText::getCreepStrainString(strainPercent, strainKind);
}

FXString Utilities_voru::getCreepStrainType(FXString note) {
  typedef ConstantsForCreepFatigueData C;
  // Either the label or the longer-standing note constant counts as a match, at position 0 as
  // well, but the label is what is returned.
  if (note.find(C::CREEP_FROM_CREEP_RATE_DATA_LABEL.text()) >= 0 ||
      note.find(C::CREEP_FROM_CREEP_RATE_DATA_NOTE.text()) >= 0)
    return C::CREEP_FROM_CREEP_RATE_DATA_LABEL;
  // Reached only when the creep wording is absent, so a note with both wordings counts as creep
  // strain.
  if (note.find(C::PLASTIC_STRAIN_CREEP_LABEL.text()) >= 0 ||
      note.find(C::PLASTIC_STRAIN_CREEP_NOTE.text()) >= 0)
    return C::PLASTIC_STRAIN_CREEP_LABEL;
  if (note.find(C::TOTAL_STRAIN_CREEP_LABEL.text()) >= 0 ||
      note.find(C::TOTAL_STRAIN_CREEP_NOTE()) >= 0)
    return C::TOTAL_STRAIN_CREEP_LABEL;
  return FXString();
}
