// Notes, numbers and kinds of creep, stress-rupture, Larson-Miller and
// fatigue data.  The constants come from notes/catalog/ConstantsForCreepFatigueData.txt.
#pragma once

#include "notes/ConstantsForCreepFatigueDataConstants.h"

class ConstantsForCreepFatigueData : public ConstantsForCreepFatigueDataConstants {
public:
  ConstantsForCreepFatigueData() {}
  ~ConstantsForCreepFatigueData() {}

  // Kind of stress of an S-N fatigue curve.
  enum Fatigue_SN_Types {
    SN_MAXIMUM_STRESS = 0,
    SN_STRESS_AMPLITUDE,
    SN_STRESS_RANGE,
    SN_EQUIVALENT_STRESS_AMPLITUDE
  };
  // Kind of strain of an e-N fatigue curve.
  enum Fatigue_eN_Types {
    EN_MAXIMUM_STRAIN = 0,
    EN_TOTAL_STRAIN_AMPLITUDE,
    EN_TOTAL_STRAIN_RANGE,
    EN_PLASTIC_STRAIN_AMPLITUDE,
    EN_PLASTIC_STRAIN_RANGE,
    EN_ELASTIC_STRAIN_AMPLITUDE,
    EN_ELASTIC_STRAIN_RANGE,
    EN_EQUIVALENT_STRAIN_AMPLITUDE,
    EN_EQUIVALENT_STRAIN_RANGE
  };
  static constexpr int NUM_SN_TYPES = 4;
  static constexpr int NUM_EN_TYPES = 9;

  // "total (plastic + elastic) strain"; safe to call from any start-up initialiser.
  static const FXString& TOTAL_STRAIN_CREEP_NOTE();

  // Text of a fatigue kind; "unknown" outside the enumeration.
  static FXString getFatigueType(Fatigue_SN_Types kind);
  static FXString getFatigueType(Fatigue_eN_Types kind);

  // How many S-N (e-N) kinds the note names.
  static int num_SN_LabelInNote(FXString note);
  static int num_eN_LabelInNote(FXString note);

  // Y-axis title of a fatigue plot (property 6 or 14) from the kinds named in
  // two texts of the data set; empty for any other property.
  static FXString getYaxisLabel(int property, FXString stressUnits, FXString text1, FXString text2);

private:
  static bool namesSNKind(const FXString& text, int kind);
};
