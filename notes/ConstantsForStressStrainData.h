// Notes of stress-strain data.  The constants come from
// notes/catalog/ConstantsForStressStrainData.txt.
#pragma once

#include "notes/ConstantsForStressStrainDataConstants.h"

class ConstantsForStressStrainData : public ConstantsForStressStrainDataConstants {
public:
  ConstantsForStressStrainData() {}
  ~ConstantsForStressStrainData() {}

  // "approximate strain rate"; safe to call from any start-up initialiser.
  static const FXString& approximateStrainRateStr();
};
