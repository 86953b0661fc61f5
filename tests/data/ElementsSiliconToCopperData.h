// Silicon to copper (indices 13 to 28), loaded once for their tests.
#pragma once

#include <string>
#include <vector>

#include "data/ElementData.h"

namespace SiliconToCopper {

constexpr long FIRST = 13;
constexpr long END = 29;

inline std::vector<std::string> classes() { return DataTest::range("zDefineElementsP", 6, 15, 2); }

/// The records at their load-order indices 13 to 28.
inline const FXArray<Material>& elements() {
  static FXArray<Material> materials;
  static bool loaded = false;
  if (!loaded) {
    DataTest::load(materials, classes(), FIRST, 40);
    loaded = true;
  }
  return materials;
}

inline const Material& element(long index) { return elements()[index]; }

inline const BlockOfData* dataSet(long index, int property, int phase, int orientation = -1) {
  return ElementData::dataSet(element(index), property, phase, orientation);
}

}  // namespace SiliconToCopper
