// The plate, pipe, structural, reinforcing-bar and chromium-molybdenum
// steels of zDefineFeAlloysP026 to zDefineFeAlloysP034, loaded once for the
// tests of their records and data sets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ElementData.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace PlateSteels {

const long START = 1500;  // anywhere in the array: the classes take the running index
const int RECORDS = 49;

inline std::vector<std::string> classes() { return DataTest::range("zDefineFeAlloysP", 26, 34, 3); }

inline const FXArray<Material>& steels() {
  static FXArray<Material>* materials = nullptr;
  if (!materials) {
    materials = new FXArray<Material>;
    DataTest::load(*materials, classes(), START, START + RECORDS + 10);
  }
  return *materials;
}

inline const Material& byId(long uid) {
  const FXArray<Material>& m = steels();
  for (long i = START; i < START + RECORDS; ++i)
    if (m[(FXint)i].getUniqueID() == uid) return m[(FXint)i];
  ADD_FAILURE() << "no record with unique ID " << uid;
  return m[0];
}

inline const BlockOfData* find(long uid, int property, int phase, int orientation = -1) {
  return ElementData::dataSet(byId(uid), property, phase, orientation);
}

inline const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  static BlockOfData none;
  const BlockOfData* d = find(uid, property, phase, orientation);
  if (!d) {
    ADD_FAILURE() << "no data set " << uid << "|" << property << "|" << phase << "|" << orientation;
    return none;
  }
  return *d;
}

inline std::string s(const FXString& t) { return t.text() ? t.text() : ""; }

/// Calls f for every data set of a record (orientation -1 at phase level).
inline void forEachSet(const Material& m, const std::function<void(int, int, int, const BlockOfData&)>& f) {
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    for (int ph = 0; ph < 86; ++ph)
      for (int o = -1; o < 64; ++o) {
        const BlockOfData* d = ElementData::dataSet(m, p, ph, o);
        if (d) f(p, ph, o, *d);
      }
}

/// Breakpoints, equation texts, fit type and reference temperature alike.
inline bool sameCurve(const BlockOfData& a, const BlockOfData& b) {
  if (a.getNumOfEqu() != b.getNumOfEqu() || a.getEquationType() != b.getEquationType()) return false;
  for (int i = 0; i <= a.getNumOfEqu(); ++i)
    if (a.getTemperature(i) != b.getTemperature(i)) return false;
  for (int i = 0; i < a.getNumOfEqu(); ++i)
    if (a.getEquation(i) != b.getEquation(i)) return false;
  return a.getRefTemperatureK() == b.getRefTemperatureK();
}

}  // namespace PlateSteels
