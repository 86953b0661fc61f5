// The glass family, zDefineGlassesP000 onwards, for its tests: a run of its
// classes loaded once with the atomic weights of the element records, its
// records and data sets by unique ID, and the identity check of its records.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/TiAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace GlassesTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using TiAlloysTest::atomicWeights;

/// Names of the family's classes first to last ("zDefineGlassesP000" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineGlassesP", first, last, 3);
}

/// Expects the identity a glass record shows: unique ID, full name, element
/// family, other names, composition and material note, and none of the
/// characteristic temperatures or the molecular weight (a glass's fixed
/// points are only note text).
inline void expectIdentity(const Material& m, long uid, const std::string& name, const std::string& family,
                           const std::string& otherNames, const std::string& composition, const std::string& note) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ(composition, str(m.getComposition()));
  EXPECT_EQ(note, str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
}

/// A run of the family's classes, loaded when the run is made (the runs
/// are function-local statics, made on first use inside a test) at a fixed
/// index with the atomic weights.
class Glasses : public RecordLookups<Glasses> {
 public:
  Glasses(int first, int last, long start, int records) : start_(start), records_(records) {
    end_ = DataTest::load(materials_, classNames(first, last), start, start + records + 10, atomicWeights());
  }

  long start() const { return start_; }
  /// The index after the last record the classes wrote.
  long end() const { return end_; }
  const FXArray<Material>& materials() const { return materials_; }
  const Material& record(int i) const { return materials_[(FXint)(start_ + i)]; }
  long count() const { return records_; }

 private:
  FXArray<Material> materials_;
  long start_, end_ = 0;
  int records_;
};

/// The Corning glasses 0080 to 1724 (zDefineGlassesP000), loaded at an
/// index away from 0.
inline const Glasses& p000() { static const Glasses g(0, 0, 30, 11); return g; }

}  // namespace GlassesTest
