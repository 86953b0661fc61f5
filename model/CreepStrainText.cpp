#include "model/CreepStrainText.h"

FXString CreepStrainText::getCreepStrainString(double strainPercent, FXString strainKind) {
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
