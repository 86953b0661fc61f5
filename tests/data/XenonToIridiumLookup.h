// Loading the element records of xenon to iridium and finding their data sets.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <vector>

#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "ElementData.h"
#include "support/DataTestSupport.h"

namespace XeIr {

/// One data-definition class, its first array index and its number of records.
struct ClassSpan {
  const char* name;
  long first;
  long records;
};

constexpr ClassSpan CLASSES[] = {
    {"zDefineElementsP27", 53, 1}, {"zDefineElementsP28", 54, 3}, {"zDefineElementsP29", 57, 4},
    {"zDefineElementsP30", 61, 5}, {"zDefineElementsP31", 66, 5}, {"zDefineElementsP32", 71, 1},
    {"zDefineElementsP33", 72, 1}, {"zDefineElementsP34", 73, 1}, {"zDefineElementsP35", 74, 3},
};

/// The class that defines the element at array index `index` (53 to 76).
inline const ClassSpan& classOf(long index) {
  for (const ClassSpan& c : CLASSES)
    if (index >= c.first && index < c.first + c.records) return c;
  return CLASSES[0];
}

/// The records xenon to iridium, at their array indices, loaded class by class
/// (each class starts at its own index, so the earlier element classes are not needed).
inline const FXArray<Material>& elements() {
  static FXArray<Material> materials;
  static bool loaded = false;
  if (!loaded) {
    materials.no(0);
    materials.no(77);
    for (const ClassSpan& c : CLASSES) {
      FXArray<Material> part;
      DataTest::load(part, {c.name}, c.first, 77);
      for (long i = c.first; i < c.first + c.records; ++i) materials[(FXint)i] = part[(FXint)i];
    }
    loaded = true;
  }
  return materials;
}

using ElementData::dataSet;

inline FXString phaseLabel(const Material& m, int property, int phase) {
  const Property* p = m.getProperty(property);
  const Phase* ph = p ? p->getPhase(phase) : nullptr;
  return ph ? ph->getName() : FXString("(none)");
}

inline const Orientation* orientation(const Material& m, int property, int phase, int orientation) {
  const Property* p = m.getProperty(property);
  const Phase* ph = p ? p->getPhase(phase) : nullptr;
  return ph ? ph->getOrientation(orientation) : nullptr;
}

inline FXString orientationLabel(const Material& m, int property, int phase, int orient) {
  const Orientation* o = orientation(m, property, phase, orient);
  return o ? o->getName() : FXString("(none)");
}

/// Larson-Miller information of a master curve: constant, fitted temperatures, spread.
struct Lmp {
  double c;
  int minT, maxT, spread;
};

/// Expects a Larson-Miller master curve with its information on the data set and the orientation.
inline void expectLmp(const BlockOfData* d, const Orientation* o, const Lmp& l) {
  ASSERT_TRUE(d && o);
  EXPECT_STREQ(o->getName().text(), "Master curve (LMP)");
  EXPECT_EQ((int)d->getEquationType(), 6);
  EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), 0);
  EXPECT_DOUBLE_EQ(d->getLMP_Constant(), l.c);
  EXPECT_EQ(d->getLMP_MinT(), l.minT);
  EXPECT_EQ(d->getLMP_MaxT(), l.maxT);
  EXPECT_EQ(d->getLMP_info().getPercentSpread(), l.spread);
  EXPECT_DOUBLE_EQ(o->getLMP_Constant(), l.c);
  EXPECT_EQ(o->getLMP_info().getPercentSpread(), l.spread);
}

}  // namespace XeIr
