/*
 * Hands out one note text, built once on first use.
 */
#include "notes/ConstantsForStressStrainData.h"

const FXString& ConstantsForStressStrainData::approximateStrainRateStr() {
  static const FXString text("approximate strain rate");
  return text;
}
