// Texts for plot read-outs and creep-strain labels.
#include "app/Utilities_voru.h"
#include "notes/ConstantsForCreepFatigueData.h"

FXString Utilities_voru::getCreepStrainString(double strainPercent, FXString strainKind) {
  FXString threeDecimals;
  threeDecimals.format("%.3lf", strainPercent);
  // Look at the last three characters (the decimals) from the right and
  // drop each trailing zero; the decimal point itself is never looked at.
  int decimals = 3;
  const int length = threeDecimals.length();
  for (int k = 1; k <= 3 && decimals > 0 && length - k >= 0; ++k) {
    if (threeDecimals[length - k] != '0') break;
    --decimals;
  }
  FXString text;
  if (strainKind.empty())
    text.format("%.*lf%% strain", decimals, strainPercent);
  else
    text.format("%.*lf%% %s", decimals, strainPercent, strainKind.text());
  return text;
}

FXString Utilities_voru::getCreepStrainType(FXString note) {
  typedef ConstantsForCreepFatigueData C;
  if (note.find(C::CREEP_FROM_CREEP_RATE_DATA_LABEL.text()) >= 0 ||
      note.find(C::CREEP_FROM_CREEP_RATE_DATA_NOTE.text()) >= 0)
    return C::CREEP_FROM_CREEP_RATE_DATA_LABEL;
  if (note.find(C::PLASTIC_STRAIN_CREEP_LABEL.text()) >= 0 ||
      note.find(C::PLASTIC_STRAIN_CREEP_NOTE.text()) >= 0)
    return C::PLASTIC_STRAIN_CREEP_LABEL;
  if (note.find(C::TOTAL_STRAIN_CREEP_LABEL.text()) >= 0 ||
      note.find(C::TOTAL_STRAIN_CREEP_NOTE()) >= 0)
    return C::TOTAL_STRAIN_CREEP_LABEL;
  return FXString();
}
