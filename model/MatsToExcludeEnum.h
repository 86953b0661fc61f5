// The six groups of material classes that a search can leave out.
#pragma once

#include "model/MaterialTypes.h"
#include "base/TextConstant.h"

class MatsToExcludeEnum {
public:
  static constexpr int NUM_GROUPS = 6;
  static constexpr TextConstant MAT_CLASS_LABELS[NUM_GROUPS] = {
      "glasses", "metals", "oxides/silicates", "polymers", "salts", "salt mixtures"};

  /// The flag of the group that covers the class; false for a class that no
  /// group covers.
  static bool excludeFromSearch(const bool flags[NUM_GROUPS], MaterialTypes::MatType type);

  /// "Exclude <group> from the search results", or "unknown" outside 0 to 5.
  static FXString getLabel(int index);

  /// The group that covers the class, or -1.
  static int groupOf(MaterialTypes::MatType type);
};
