/*
 * Builds the notes of properties that are derived from one another. The electrical and magnetic
 * builders first check that the property belongs to their group, and otherwise return
 * forcedError() with their own number in place of the note. Within the group, a property the data
 * was given in keeps its note, and a derived one gets the derivation added through appended(). The
 * shorter overloads pass an empty note or a fixed order of limits to the full builder.
 */
#include "notes/ConstantsForEstimatedFrom.h"

namespace {
// These values are compared with the plain int the callers pass, so they must stay equal to the
// property numbers used elsewhere.
enum Property {
  ELECTRICAL_RESISTIVITY = 2,
  RELATIVE_PERMEABILITY = 7,
  ELECTRICAL_CONDUCTIVITY = 10,
  ABSOLUTE_PERMEABILITY = 15,
  MAGNETIC_FLUX_DENSITY_B = 23,
  MAGNETIC_FIELD_INTENSITY_H = 31,
  SURFACE_ELECTRICAL_RESISTIVITY = 50
};

bool isElectrical(int p) {
  return p == ELECTRICAL_RESISTIVITY || p == ELECTRICAL_CONDUCTIVITY || p == SURFACE_ELECTRICAL_RESISTIVITY;
}
bool isMagnetic(int p) {
  return p == RELATIVE_PERMEABILITY || p == ABSOLUTE_PERMEABILITY || p == MAGNETIC_FLUX_DENSITY_B ||
         p == MAGNETIC_FIELD_INTENSITY_H;
}
}  // namespace

const FXString& ConstantsForEstimatedFrom::CALCULATED_FROM_MTE() {
  static const FXString text("calculated from the mean coefficient of thermal expansion");
  return text;
}

// The number in parentheses tells which builder refused the property: 0 and 1 for the resistivity
// and conductivity notes, 2 and 3 for the magnetic ones, 4 for the limits.
FXString ConstantsForEstimatedFrom::forcedError(int builder) {
  FXString n;
  n.format(" (%d)", builder);
  return FORCED_ERROR_NOTE + n;
}

// An empty note gives the derivation alone, without a leading comma.
FXString ConstantsForEstimatedFrom::appended(const FXString& note, const FXString& derivation) {
  return note.empty() ? derivation : note + ", " + derivation;
}

FXString ConstantsForEstimatedFrom::getACConductivityLabelNote(FXString frequency) {
  return "AC at " + frequency;
}

FXString ConstantsForEstimatedFrom::getResistivityFromConductivityNote(int property, FXString note) {
  if (!isElectrical(property)) return forcedError(0);
  // Property 10 is the given value and keeps its note; 2 and 50 get the derivation.
  return property == ELECTRICAL_CONDUCTIVITY ? note : appended(note, CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
}

FXString ConstantsForEstimatedFrom::getResistivityFromConductivityNote(int property) {
  return getResistivityFromConductivityNote(property, FXString());
}

FXString ConstantsForEstimatedFrom::getConductivityFromResistivityNote(int property, FXString note) {
  if (!isElectrical(property)) return forcedError(1);
  return property == ELECTRICAL_RESISTIVITY ? note : appended(note, CALCULATED_AS_1_OVER_THE_RESISTIVITY);
}

FXString ConstantsForEstimatedFrom::getConductivityFromResistivityNote(int property) {
  return getConductivityFromResistivityNote(property, FXString());
}

FXString ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(bool minimumFirst, int property, FXString note) {
  if (!isElectrical(property)) return forcedError(4);
  FXString label;
  // The reciprocal swaps the limits: a resistivity from 2 to 5 is a conductivity from 0.5 down to
  // 0.2. With minimumFirst, property 2 is therefore labelled as the minimum and property 10 as the
  // maximum.
  if (property == ELECTRICAL_RESISTIVITY) label = minimumFirst ? MINIMUM_VALUE.str() : FXString("maximum value");
  if (property == ELECTRICAL_CONDUCTIVITY) label = minimumFirst ? FXString("maximum value") : MINIMUM_VALUE.str();
  // Property 50 passes the check above but has no label, so its note comes back unchanged.
  if (label.empty()) return note;
  return note.empty() ? label : label + ", " + note;
}

FXString ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(int property) {
  return getElectricalMinMaxNoteStr(true, property, FXString());
}

FXString ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(int property, FXString note) {
  return getElectricalMinMaxNoteStr(true, property, note);
}

FXString ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(int property) {
  return getElectricalMinMaxNoteStr(false, property, FXString());
}

FXString ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(int property, FXString note) {
  return getElectricalMinMaxNoteStr(false, property, note);
}

FXString ConstantsForEstimatedFrom::getMagneticPermeabilityFomBHCurveNote(int property, FXString note) {
  if (!isMagnetic(property)) return forcedError(2);
  // B and H are both read from the given curve; only the permeabilities, 7 and 15, are derived.
  if (property == MAGNETIC_FLUX_DENSITY_B || property == MAGNETIC_FIELD_INTENSITY_H) return note;
  return appended(note, CALCULATED_FROM_B_v_H_CURVE);
}

FXString ConstantsForEstimatedFrom::getMagneticPermeabilityFomBHCurveNote(int property) {
  return getMagneticPermeabilityFomBHCurveNote(property, FXString());
}

FXString ConstantsForEstimatedFrom::getBHFromRelativeMagneticPermeabilityNote(int property, FXString note) {
  if (!isMagnetic(property)) return forcedError(3);
  // Here 7 alone is given, so 15, 23 and 31 get the derivation.
  if (property == RELATIVE_PERMEABILITY) return note;
  return appended(note, CALCULATED_FROM_RELATIVE_PERMEABILITY_v_H_CURVE);
}

FXString ConstantsForEstimatedFrom::getBHFromRelativeMagneticPermeabilityNote(int property) {
  return getBHFromRelativeMagneticPermeabilityNote(property, FXString());
}

// The factor is the number of atoms per molecule: with 3, a mole of molecules holds three moles of
// atoms, so the molar values are 3 times the reference's.
FXString ConstantsForEstimatedFrom::heatCapacityAtomsPerMoleNoteStr(unsigned int factor) {
  FXString s;
  s.format("in the reference they defined 1 mol based on the atoms per molecule, here it is based on the "
           "molecule, so the molar values reported here are %u times those in the reference",
           factor);
  return s;
}
