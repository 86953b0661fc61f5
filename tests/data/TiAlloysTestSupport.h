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
#include "data/WeightedClassRun.h"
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

using ElementTest::atomicWeights;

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

/// A run of the family's classes, first to last (see WeightedClassRun).
class Titanium : public WeightedClassRun {
 public:
  Titanium(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Ti Grade 1 (zDefineTiAlloysP00), loaded at an index away from 0.
inline const Titanium& grade1() { static const Titanium t(0, 0, 40, 1); return t; }

}  // namespace TiAlloysTest
