/*
 * Supplies two note texts for polymer data: one shared constant built on first use, one message
 * formatted afresh per call.
 */
#include "notes/ConstantsForPlasticsData.h"

const FXString& ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS() {
  static const FXString text("same data given for both directions");
  return text;
}

FXString ConstantsForPlasticsData::get_Loctite_MTE_error(int assumed, int given) {
  FXString s;
  s.format("data given for above Tg was assumed to be %d ppm not %d ppm as in the datasheet", assumed, given);
  return s;
}
