// The minerals, rocks and soils of zDefineMineralsRocksSoilsP00 onwards, for
// their tests: a run of the line's classes loaded once with the atomic
// weights, the identity checks of a rock or mineral record and of a
// separator tagged with its family, and the relations of their expansion
// sets (reused from the composites' line).  Kept general for the family.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/MaterialStandardsEnums.h"
#include "data/MetalMatrixCompositesP00_Support.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace min00 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using mmc00::expectExpansionFromMean;
using P = DefinePropNames;

/// Names of the family's classes first to last.
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineMineralsRocksSoilsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Rocks : public WeightedClassRun {
 public:
  Rocks(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects a rock or mineral record: unique ID, name, element family and
/// other names as given, a composition only where `composed` (its molecular
/// weight only where the text carries one), and no note, standards or
/// characteristic temperatures.
inline void expectRockRecord(const Material& m, long uid, const std::string& name, const std::string& family,
                             const std::string& otherNames, bool composed) {
  SCOPED_TRACE(name);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ(composed, !str(m.getComposition()).empty());
  EXPECT_EQ(str(m.getComposition()).find("MW =") != std::string::npos, m.getMolecularWeight() > 0);
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ("", str(m.getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_GT(DataTest::countDataSets(m), 0);
}

/// Expects a separator tagged with its family.
inline void expectTaggedSeparator(const Material& m, const std::string& family) {
  SimpleOxidesTest::expectSeparator(m, family);
}

}  // namespace min00
