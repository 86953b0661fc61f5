// Hydrogen to aluminium, loaded once for their tests.
#pragma once

#include <string>
#include <vector>

#include "data/ElementData.h"
#include "support/DataTestSupport.h"

namespace LightElements {

/// The element classes in load order.
inline std::vector<std::string> classes() { return DataTest::range("zDefineElementsP", 0, 5, 2); }

/// Hydrogen onwards at index 0, loaded on first use.
inline const FXArray<Material>& elements() {
  static FXArray<Material> materials;
  static bool loaded = false;
  if (!loaded) {
    DataTest::load(materials, classes(), 0, 20);
    loaded = true;
  }
  return materials;
}

using ElementData::curveValue;
using ElementData::dataSet;
using ElementData::polynomialValue;

}  // namespace LightElements
