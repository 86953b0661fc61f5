// The low-alloy steels from 4142 to A201 Grade B, loaded once for their
// tests, and lookups of their data sets by identifier.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/ElementData.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace LowAlloySteels {

const long START = 1200;
const int RECORDS = 40;

inline std::vector<std::string> classes() { return DataTest::range("zDefineFeAlloysP", 18, 25, 3); }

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

/// The set "uid|property|phase|orientation", nullptr when there is none.
inline const BlockOfData* find(const std::string& id) {
  long uid = 0;
  int property = 0, phase = 0, orientation = 0;
  if (std::sscanf(id.c_str(), "%ld|%d|%d|%d", &uid, &property, &phase, &orientation) != 4) return nullptr;
  return ElementData::dataSet(byId(uid), property, phase, orientation);
}

/// The set of that identifier; a test failure and an empty set when it is missing.
inline const BlockOfData& at(const std::string& id) {
  static BlockOfData none;
  const BlockOfData* d = find(id);
  if (!d) {
    ADD_FAILURE() << "no data set " << id;
    return none;
  }
  return *d;
}

inline std::string str(const FXString& t) { return t.text() ? t.text() : ""; }

/// Value of a set's curve at x, for the polynomial, ln-ln, ln x and Larson-Miller forms.
inline double value(const BlockOfData& d, double x) {
  int k = 0;
  while (k + 1 < d.getNumOfEqu() && x > d.getTemperature(k + 1)) ++k;
  const int fit = (int)d.getEquationType();
  const double v = ElementData::polynomialValue(d.getEquation(k), (fit == 3 || fit == 7) ? std::log(x) : x);
  return (fit == 3 || fit == 6) ? std::exp(v) : v;
}

}  // namespace LowAlloySteels
