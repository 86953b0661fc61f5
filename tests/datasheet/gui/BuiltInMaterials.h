// Materials of the built-in database for the data-sheet window tests, as
// their data classes define them.
#pragma once

#include <gtest/gtest.h>

#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace BuiltInMaterials {

/// The material of a built-in data class named `name`, or whose name ends
/// in "(name)" after its formula.
inline Material of(const char* dataClass, const char* name) {
  FXArray<Material> loaded;
  const long end = DataTest::load(loaded, {dataClass});
  const FXString bracketed = FXString("(") + name + ")";
  for (long i = 0; i < end; ++i) {
    const FXString full = loaded[(FXint)i].getFullName();
    if (full == name || full.right(bracketed.length()) == bracketed) return loaded[(FXint)i];
  }
  ADD_FAILURE() << name << " is not in " << dataClass;
  return Material();
}

/// A182 Grade F1: its stress rupture data are eight orientations of one
/// phase, the last the Larson-Miller master curve with its LMP button.
inline Material a182GradeF1() { return of("zDefineFeAlloysP025", "A182 Grade F1"); }

}  // namespace BuiltInMaterials
