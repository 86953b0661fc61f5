// Test conditions and notes of polymer data.  The constants come from
// notes/catalog/ConstantsForPlasticsData.txt.
#pragma once

#include "notes/ConstantsForPlasticsDataConstants.h"

class ConstantsForPlasticsData : public ConstantsForPlasticsDataConstants {
public:
  ConstantsForPlasticsData() {}
  ~ConstantsForPlasticsData() {}

  // "same data given for both directions"; safe to call from any start-up initialiser.
  static const FXString& SAME_DATA_BOTH_DIRECTIONS();

  // Expansion above Tg taken as `assumed` ppm rather than the data sheet's `given` ppm.
  static FXString get_Loctite_MTE_error(int assumed, int given);
};
