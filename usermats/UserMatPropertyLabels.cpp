/*
 * Maps a property number to the captions, headings and limits the data-set form shows for it. Each
 * method switches on the number by itself, so a property with a new kind of x variable needs its
 * case in several of them, or it falls to the default, mostly the temperature wording. Units that
 * the user can choose are asked of UserMatUnitsChoice, while others are fixed in the text. Nothing
 * is stored between calls.
 */
#include "usermats/UserMatPropertyLabels.h"

#include "catalog/DefinePropNames.h"

// The members point to string literals, so the result stays valid for as long as the program runs.
UserMatPropertyLabels::ZoneCaptions UserMatPropertyLabels::zoneCaptions(int p) {
  switch (p) {
    case 4: case 12: case 39: case 35: case 36:
      return {"Strain zone %d", "Minimum strain", "  Maximum strain"};
    case 22: case 30: case 37: return {"Time zone %d", "Minimum time", "  Maximum time"};
    case 51: return {"Creep rate zone %d", "Minimum creep rate", "  Maximum creep rate"};
    case 6: case 14: return {"Cycle zone %d", "Minimum cycles", "  Maximum cycles"};
    case 23: return {"H zone %d", "Minimum H", "  Maximum H"};
    case 31: case 43: case 44: return {"B zone %d", "Minimum B", "  Maximum B"};
    case 34: return {"Shear rate zone %d", "Minimum SR", "  Maximum SR"};
    case 41: case 42: return {"Frequency zone %d", "Minimum Freq.", "  Maximum Freq."};
    case 45: return {"Wavelength zone %d", "Minimum WL", "  Maximum WL"};
    default:
      // The bounds are captioned in kelvin whatever temperature unit is chosen; the table heading
      // from xHeading follows the choice instead.
      return {"Temperature zone %d", "Minimum temperature (K)", "  Maximum temperature (K)"};
  }
}

FXString UserMatPropertyLabels::unitsSentence(int p, const UserMatUnitsChoice& u) {
  const FXString label = u.unitLabel(p);
  FXString text;
  switch (p) {
    case 4: case 12: return "S is true plastic strain and the true stress is in units of " + label;
    case 39: return "S is creep strain and the true stress is in units of " + label;
    case 35: case 36:
      return "S is engineering strain and the engineering stress is in units of " + label;
    case 22: case 30: case 37: return "t is the time (hours) and the stress is in units of " + label;
    case 51: return "r is the creep rate (1/h) and the stress is in units of " + label;
    case 6: return "c is the cycles and the stress is in units of " + label;
    // Strain has no unit, so label goes unused here.
    case 14: return "c is the cycles and the strain is unitless";
    // Properties 23 and 31 are each other's x variable: the sentence for 23 takes its x unit from
    // 31 and its own unit from label, and 31 does the reverse. Swapping the numbers would show
    // flux units for the field.
    case 23:
      return text.format("h is the magnetic field (%s) and the magnetic flux is in units of %s",
                         u.unitLabel(31).text(), label.text());
    case 31:
      return text.format("b is the magnetic flux (%s) and the magnetic field is in units of %s",
                         u.unitLabel(23).text(), label.text());
    case 34:
      return text.format(
          "SR is the shear rate (1/s) and the apparent viscosity is in units of %s", label.text());
    case 41: case 42: return "f is the frequency (Hz)";
    // Core loss and exciting power are given against flux as well, so 43 and 44 borrow the unit of
    // 23.
    case 43:
      return text.format("b is the magnetic flux (%s) and the core loss is in units of %s",
                         u.unitLabel(23).text(), label.text());
    case 44:
      return text.format("b is the magnetic flux (%s) and the exciting power is in units of %s",
                         u.unitLabel(23).text(), label.text());
    case 45: return "WL is the wavelength (nm)";
    default: return "T is Kelvin and the property is in units of " + label;
  }
}

// The units here are fixed, since the method is given no units choice. The properties listed must
// be the same as in metaDataRange, so that each captioned value also has limits.
FXString UserMatPropertyLabels::metaDataCaption(int p) {
  switch (p) {
    case 39: return "Isochronous Creep time (h)";
    case 4: case 12: return "Strain rate (1/s)";
    case 46: return "Measurement wavelength (nm)";
    case 40: return "Reference pressure (MPa)";
    case 37: return "Reference stress (MPa)";
    case 43: case 44: return "Frequency(Hz)";
    case 6: case 14: return "R-value";
    default: return FXString();
  }
}

FXString UserMatPropertyLabels::xHeading(int p, const UserMatUnitsChoice& u,
                                         const FXString& previous) {
  FXString text;
  // This test comes first, so a temperature-dependent property never reaches the switch, even if
  // its number has a case there.
  if (DefinePropNames::isPropTemperatureDependent(p))
    return text.format("T (%s)", u.unitLabel(UserMatUnitsChoice::TEMPERATURE_SLOT).text());
  switch (p) {
    case 4: case 12: return "Plastic True Strain (unitless)";
    case 35: case 36: return "Total Engineering Strain (unitless)";
    case 39: return "Creep Strain (unitless)";
    // The axis carries the name and unit of the x variable's own property, 31 for 23 and 23 for
    // 31, 43 and 44, in line with unitsSentence.
    case 23:
      return text.format("%s (%s)", DefinePropNames::propName(DefinePropNames::X_AXIS_NAME, 31).text(),
                         u.unitLabel(31).text());
    case 31: case 43: case 44:
      return text.format("%s (%s)", DefinePropNames::propName(DefinePropNames::X_AXIS_NAME, 23).text(),
                         u.unitLabel(23).text());
    case 6: case 14: return "Cycles";
    case 22: case 30: case 37: return "Time (h)";
    case 34: return "Shear rate (1/s)";
    case 41: case 42: return "Frequency (Hz)";
    case 45: case 49: return "Wavelength (nm)";
    case 51: return "Creep rate (1/h)";
    // Returning the old heading leaves the table's text unchanged for a property that has no x
    // variable listed here.
    default: return previous;
  }
}

FXString UserMatPropertyLabels::yHeading(int p, const UserMatUnitsChoice& u) {
  FXString text;
  // Properties 45 and 46 take their title as the name; the others use the medium-length one.
  const int kind = p == 45 || p == 46 ? DefinePropNames::TITLE_NAME : DefinePropNames::MEDIUM_NAME;
  const FXString name = DefinePropNames::propName(kind, p);
  // These two are per degree, so their unit is built from the first letter of the temperature
  // unit: a label starting with "K" gives "(1/K)".
  if (p == 8 || p == 16) {
    const FXString scale = u.unitLabel(UserMatUnitsChoice::TEMPERATURE_SLOT);
    return text.format("%s (1/%s)", name.text(), scale.left(1).text());
  }
  return text.format("%s (%s)", name.text(), u.unitLabel(p).text());
}

// On false, *range is left untouched, so a caller must test the result before reading it. The
// pointer must not be null for a property with metadata.
bool UserMatPropertyLabels::metaDataRange(int p, MetaDataRange* range) {
  switch (p) {
    case 39: *range = {"creep time", 1e-6, 1e9}; return true;
    case 4: case 12: *range = {"strain rate", 1e-6, 1e6}; return true;
    case 40: *range = {"pressure", 1e-6, 1e4}; return true;
    case 37: *range = {"stress", 1e-6, 1e4}; return true;
    case 43: case 44: *range = {"frequency", 0.1, 1e12}; return true;
    // The only range that reaches below zero, so a check for positive input would wrongly refuse
    // valid R-values.
    case 6: case 14: *range = {"R-value", -100, 100}; return true;
    // The measurement wavelength of a refractive index: ultraviolet to far infrared.
    case 46: *range = {"measurement wavelength", 1, 1e6}; return true;
    default: return false;
  }
}
