// The element records loaded once for the element tests, and lookup of a
// data set by property, phase and orientation.
#pragma once

#include <string>
#include <vector>

#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "support/DataTestSupport.h"

namespace ElementData {

/// The element classes in load order.
inline std::vector<std::string> classes() { return DataTest::range("zDefineElementsP", 0, 1, 2); }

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

/// The set at (property, phase, orientation), orientation -1 for the
/// phase-level set; nullptr when there is none.
inline const BlockOfData* dataSet(const Material& m, int property, int phase, int orientation = -1) {
  const Property* p = m.getProperty(property);
  const Phase* ph = p ? p->getPhase(phase) : nullptr;
  if (!ph) return nullptr;
  if (orientation < 0) return ph->getDataSet();
  const Orientation* o = ph->getOrientation(orientation);
  return o ? o->getDataSet() : nullptr;
}

}  // namespace ElementData
