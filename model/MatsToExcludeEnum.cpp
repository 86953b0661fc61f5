/*
 * Decides whether a search leaves out a material class. groupOf turns the class into an index from
 * 0 to 5, which picks the caller's flag; the same index picks the label.
 */
#include "model/MatsToExcludeEnum.h"

int MatsToExcludeEnum::groupOf(MaterialTypes::MatType type) {
  switch (type) {
    case MaterialTypes::GLASSES: return 0;
    case MaterialTypes::METAL_ALLOYS:
    case MaterialTypes::INTERMETALLICS: return 1;
    case MaterialTypes::OXIDES_SIMPLE_COMPLEX_SILICATES: return 2;
    case MaterialTypes::POLYMERS: return 3;
    case MaterialTypes::SALT_NON_MIXTURES: return 4;
    case MaterialTypes::SALT_MIXTURES: return 5;
    default: return -1;
  }
}

// The group is tested before the flag, so a class without a group, such as WOODS, is kept and
// flags[-1] is not read.
bool MatsToExcludeEnum::excludeFromSearch(const bool flags[NUM_GROUPS], MaterialTypes::MatType type) {
  const int group = groupOf(type);
  return group >= 0 && flags[group];
}

FXString MatsToExcludeEnum::getLabel(int index) {
  if (index < 0 || index >= NUM_GROUPS) return "unknown";
  FXString label;
  label.format("Exclude %s from the search results", MAT_CLASS_LABELS[index].text());
  return label;
}
