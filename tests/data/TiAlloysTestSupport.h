// The titanium family, zDefineTiAlloysP00 onwards, for its tests: a run of
// its classes loaded once with the atomic weights of the element records,
// its records and data sets by unique ID, and the identity check of its
// records.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace TiAlloysTest {

using ElementTest::str;
using FeAlloysTest::Designation;
using FeAlloysTest::countSets;
using FeAlloysTest::expectDesignations;

/// Names of the family's classes first to last ("zDefineTiAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineTiAlloysP", first, last, 2);
}

/// The atomic weights as the loader hands them on: the molecular weights
/// of the element records, index = atomic number - 1.
inline const double* atomicWeights() {
  static double weights[ElementTest::NUM_ELEMENTS] = {};
  static bool filled = false;
  if (!filled) {
    for (int j = 0; j < ElementTest::NUM_ELEMENTS; ++j) weights[j] = ElementTest::element(j).getMolecularWeight();
    filled = true;
  }
  return weights;
}

/// Expects the identity every record of the family shows: unique ID, full
/// name, element family "Ti", other names, composition, no molecular weight
/// and the melting data (solidus, liquidus; 0 when not given).
inline void expectIdentity(const Material& m, long uid, const std::string& name, const std::string& otherNames,
                           const std::string& composition, double solidus, double liquidus) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("Ti", str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ(composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(solidus, m.getTsol());
  EXPECT_DOUBLE_EQ(liquidus, m.getTliq());
}

/// A run of the family's classes loaded once (on first use) at a fixed
/// index with the atomic weights.
class Titanium : public RecordLookups<Titanium> {
 public:
  Titanium(int first, int last, long start, int records)
      : first_(first), last_(last), start_(start), records_(records) {}

  long start() const { return start_; }
  int records() const { return records_; }

  const FXArray<Material>& materials() const {
    if (!loaded_) {
      loaded_ = new FXArray<Material>;
      end_ = DataTest::load(*loaded_, classNames(first_, last_), start_, start_ + records_ + 10, atomicWeights());
    }
    return *loaded_;
  }
  /// The index after the last record the classes wrote.
  long end() const {
    materials();
    return end_;
  }
  const Material& record(int i) const { return materials()[(FXint)(start_ + i)]; }

  long count() const { return records_; }

 private:
  int first_, last_;
  long start_;
  int records_;
  mutable FXArray<Material>* loaded_ = nullptr;
  mutable long end_ = 0;
};

/// Ti Grade 1 (zDefineTiAlloysP00), loaded at an index away from 0.
inline const Titanium& grade1() { static const Titanium t(0, 0, 40, 1); return t; }

}  // namespace TiAlloysTest
