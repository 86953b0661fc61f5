// How a value was derived or estimated, and the builders of the notes of
// property pairs written from one equation (resistivity and conductivity,
// the curves of magnetic materials).  The constants come from
// notes/catalog/ConstantsForEstimatedFrom.txt.
#pragma once

#include "notes/ConstantsForEstimatedFromConstants.h"

class ConstantsForEstimatedFrom : public ConstantsForEstimatedFromConstants {
public:
  ConstantsForEstimatedFrom() {}
  ~ConstantsForEstimatedFrom() {}

  // "calculated from the mean coefficient of thermal expansion"; safe to
  // call from any start-up initialiser.
  static const FXString& CALCULATED_FROM_MTE();

  static FXString getACConductivityLabelNote(FXString frequency);

  // Data given as conductivity: the note of property 10, 2 or 50.
  static FXString getResistivityFromConductivityNote(int property, FXString note);
  static FXString getResistivityFromConductivityNote(int property);
  // Data given as resistivity: the note of property 2, 10 or 50.
  static FXString getConductivityFromResistivityNote(int property, FXString note);
  static FXString getConductivityFromResistivityNote(int property);

  // A limit of the resistivity is the opposite limit of the conductivity.
  static FXString getElectricalMinMaxNoteStr(bool minimumFirst, int property, FXString note);
  static FXString getElectricalMinMaxNoteStr(int property);
  static FXString getElectricalMinMaxNoteStr(int property, FXString note);
  static FXString getElectricalMaxMinNoteStr(int property);
  static FXString getElectricalMaxMinNoteStr(int property, FXString note);

  // Data given as a B-H curve: the note of property 23, 31, 7 or 15.
  static FXString getMagneticPermeabilityFomBHCurveNote(int property, FXString note);
  static FXString getMagneticPermeabilityFomBHCurveNote(int property);
  // Data given as relative permeability: the note of property 7, 15, 23 or 31.
  static FXString getBHFromRelativeMagneticPermeabilityNote(int property, FXString note);
  static FXString getBHFromRelativeMagneticPermeabilityNote(int property);

  static FXString heatCapacityAtomsPerMoleNoteStr(unsigned int factor);

private:
  static FXString forcedError(int builder);
  static FXString appended(const FXString& note, const FXString& derivation);
};
