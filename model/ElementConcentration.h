// The composition search: does a stored composition text hold an element
// (or a compound token) within a range of per cent?
#pragma once

#include "base/FoxCompat.h"

class ElementConcentration {
public:
  /// min and max are per cent.  With mustBeAbsent the answer is whether the
  /// element does not occur at all.  wholeWord matches the element only as
  /// a blank-delimited token (for searches over compound lists).  An element
  /// that is absent counts as 0 per cent.
  static bool elementConcentrationIsInRange(FXString composition, FXString element, double min,
                                            double max, bool mustBeAbsent, bool wholeWord);

  /// The amount of a balance element: 100 minus the amounts written in the
  /// text that follows the balance entry ("18 Cr, 8 Ni" gives 74).  A range
  /// counts with its lower bound; an inconsistent text gives 0.
  static double getBalanceFromCompoStr(FXString rest);

private:
  static bool isInRange(const FXString& composition, const FXString& element, double min,
                        double max, bool mustBeAbsent, bool wholeWord);
};
