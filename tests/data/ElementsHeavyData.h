// The element records platinum to lawrencium (indices 77 to 102), loaded
// once for their tests, with counts of their curves and single values.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/ElementData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace HeavyElements {

/// The first index of the block: platinum, atomic number 78.
constexpr long FIRST_INDEX = 77;

/// The element classes of the block, in load order.
inline std::vector<std::string> classes() { return DataTest::range("zDefineElementsP", 36, 40, 2); }

/// The index the first class is loaded at.
constexpr long START_INDEX = FIRST_INDEX;

/// The records, loaded on first use; indices are those of the full load.
inline const FXArray<Material>& records() {
  static FXArray<Material> materials;
  static bool loaded = false;
  if (!loaded) {
    DataTest::load(materials, classes(), START_INDEX, 120);
    loaded = true;
  }
  return materials;
}

inline const Material& record(long index) { return records()[(FXint)index]; }

/// A stored text as a std::string, for readable test messages.
inline std::string str(const FXString& s) { return s.text(); }

/// The note a single room-temperature value shows: its own note followed by
/// the room-temperature note.
inline std::string singleNote(const std::string& note) {
  const std::string suffix = str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING);
  return note.empty() ? suffix : note + ", " + suffix;
}

struct Counts {
  int curves = 0;
  int singles = 0;
};

/// Curves and single room-temperature values of a record, phase and
/// orientation level together.
inline Counts countSets(const Material& m) {
  Counts c;
  auto add = [&c](const BlockOfData* d) {
    if (!d) return;
    if (d->isSinglePointData()) ++c.singles;
    else ++c.curves;
  };
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int q = 0; q < 86; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      add(ph->getDataSet());
      for (int r = 0; r < 64; ++r) {
        const Orientation* o = ph->getOrientation(r);
        if (o) add(o->getDataSet());
      }
    }
  }
  return c;
}

/// The label of a phase slot ("" when the slot is empty).
inline FXString phaseLabel(const Material& m, int property, int phase) {
  const Property* p = m.getProperty(property);
  const Phase* ph = p ? p->getPhase(phase) : nullptr;
  return ph ? ph->getName() : FXString();
}

/// The label of an orientation slot ("" when the slot is empty).
inline FXString orientationLabel(const Material& m, int property, int phase, int orientation) {
  const Property* p = m.getProperty(property);
  const Phase* ph = p ? p->getPhase(phase) : nullptr;
  const Orientation* o = ph ? ph->getOrientation(orientation) : nullptr;
  return o ? o->getName() : FXString();
}

/// Value of a polynomial equation text ("-1.2E-03x2 + 4.5E+00x - 6.0E-01") at x.
inline double polynomial(const std::string& text, double x) {
  double sum = 0;
  const char* p = text.c_str();
  double sign = 1;
  while (*p) {
    while (*p == ' ') ++p;
    if (*p == '+' || *p == '-') {
      sign = *p == '-' ? -1 : 1;
      ++p;
      continue;
    }
    char* end = nullptr;
    double c = std::strtod(p, &end);
    if (end == p) break;
    p = end;
    int power = 0;
    if (*p == 'x') {
      ++p;
      power = 1;
      if (std::isdigit((unsigned char)*p)) {
        power = (int)std::strtol(p, &end, 10);
        p = end;
      }
    }
    sum += sign * c * std::pow(x, power);
    sign = 1;
  }
  return sum;
}

/// One data set's stored equation texts, segment by segment.
struct QuotedCase {
  long index;
  int property, phase, orientation;
  std::vector<const char*> segments;
};

}  // namespace HeavyElements
