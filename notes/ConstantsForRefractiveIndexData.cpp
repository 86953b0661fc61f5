/*
 * Writes the notes on measuring wavelength and glass code. Both wavelength overloads ask
 * isUnknownWavelength first, so the stand-by value is never printed as a number.
 */
#include "notes/ConstantsForRefractiveIndexData.h"

#include <cmath>

bool ConstantsForRefractiveIndexData::isUnknownWavelength(double nm) {
  return std::fabs(nm - UNKNOWN_WAVELENGTH_NM) < 0.1;
}

FXString ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(double nm) {
  if (isUnknownWavelength(nm)) return "measured at an unknown wavelength";
  FXString s;
  s.format("measured at %.1lf nm", nm);
  // One decimal is printed, so ".0" can only be the ending: 633.0 becomes 633, while 589.3 stays.
  s.substitute(".0", "");
  return s;
}

FXString ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(int nm) {
  if (isUnknownWavelength(double(nm))) return "measured at an unknown wavelength";
  FXString s;
  s.format("measured at %d nm", nm);
  return s;
}

FXString ConstantsForRefractiveIndexData::getGlassCodeStr(FXString code) {
  return "glass code: " + code;
}

FXString ConstantsForRefractiveIndexData::getGlassCodeStr(unsigned long dCode, unsigned long eCode) {
  if (dCode == 0 && eCode == 0) return FXString();
  FXString s("glass code:");
  FXString part;
  if (dCode != 0) {
    s += part.format(" %06lu (d)", dCode);
    // Turns the text already written into the plural form and adds the comma before the e-code
    // follows.
    if (eCode != 0) s = "glass codes:" + s.after(':') + ",";
  }
  if (eCode != 0) s += part.format(" %06lu (e)", eCode);
  return s;
}
