// A run of a family's classes that take the atomic weights, loaded once (on
// first use) at a fixed index away from 0 with the weights the loader hands
// on: the molecular weights of the element records.
#pragma once

#include <string>
#include <vector>

#include "data/ElementTestSupport.h"
#include "data/RecordLookups.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace ElementTest {

/// The atomic weights as the loader hands them on, index = atomic number - 1.
inline const double* atomicWeights() {
  static double weights[NUM_ELEMENTS] = {};
  static bool filled = false;
  if (!filled) {
    for (int j = 0; j < NUM_ELEMENTS; ++j) weights[j] = element(j).getMolecularWeight();
    filled = true;
  }
  return weights;
}

}  // namespace ElementTest

class WeightedClassRun : public RecordLookups<WeightedClassRun> {
 public:
  WeightedClassRun(std::vector<std::string> classes, long start, int records)
      : classes_(std::move(classes)), start_(start), records_(records) {}

  long start() const { return start_; }
  int records() const { return records_; }

  const FXArray<Material>& materials() const {
    if (!loaded_) {
      loaded_ = new FXArray<Material>;
      end_ = DataTest::load(*loaded_, classes_, start_, start_ + records_ + 10, ElementTest::atomicWeights());
    }
    return *loaded_;
  }
  /// The index after the last record the classes wrote.
  long end() const {
    materials();
    return end_;
  }
  const Material& record(int i) const { return materials()[(FXint)(start_ + i)]; }
  /// How many of the records the classes wrote are separators.
  long separators() const {
    long n = 0;
    for (long i = start_; i < end(); ++i)
      if (materials()[(FXint)i].getUniqueID() == -1) ++n;
    return n;
  }

  long count() const { return records_; }

 private:
  std::vector<std::string> classes_;
  long start_;
  int records_;
  mutable FXArray<Material>* loaded_ = nullptr;
  mutable long end_ = 0;
};
