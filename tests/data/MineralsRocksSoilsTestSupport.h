// The minerals, rocks and soils family (zDefineMineralsRocksSoilsP00
// onwards), for the tests of its lines: the class names, a run of its
// classes, and the record checks: the identity of a rock or mineral record
// and of a separator tagged with its family, and the family's check of one
// record with its element family of symbols.  Each line's header brings
// these in with using-declarations.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/MaterialStandardsEnums.h"
#include "data/ElementTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/CompoStr.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace MineralsRocksSoilsTest {

using ElementTest::str;

/// The family's class names: "zDefineMineralsRocksSoilsP" and two digits.
constexpr const char* PREFIX = "zDefineMineralsRocksSoilsP";

/// Names of the family's classes first to last.
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range(PREFIX, first, last, 2);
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

/// Expects every word of an element family to be an element symbol or the
/// complex-oxides tag.
inline void expectElementFamily(const Material& m) {
  std::set<std::string> symbols = {str(CompoStr::COMPLEX_OXIDES_FAMILY)};
  for (int j = 0; j < ElementTest::NUM_ELEMENTS; ++j) symbols.insert(Elements::ELEMENT_SYMBOLS[j].text());
  std::istringstream words(str(m.getElementFamily()));
  std::string w;
  int n = 0;
  while (words >> w) {
    ++n;
    EXPECT_TRUE(symbols.count(w)) << str(m.getFullName()) << ": \"" << w << "\" in its element family";
  }
  EXPECT_GT(n, 0) << str(m.getFullName()) << ": no element family";
}

/// The family's check of one record: a separator carries the break name,
/// at most the tag "Si" and nothing else; a material has its unique ID, a
/// name, an element family of symbols, and, where its composition states a
/// molecular weight, that weight.
inline void expectMineralRecord(const Material& r, bool separator) {
  if (separator) {
    const std::string family = str(r.getElementFamily());
    EXPECT_TRUE(family.empty() || family == "Si") << family;
    SimpleOxidesTest::expectSeparator(r, family);
    return;
  }
  EXPECT_GT(r.getUniqueID(), 0);
  EXPECT_FALSE(str(r.getFullName()).empty());
  expectElementFamily(r);
  const std::string compo = str(r.getComposition());
  if (compo.find("MW =") != std::string::npos) {
    EXPECT_GT(r.getMolecularWeight(), 0.0) << str(r.getFullName());
  } else {
    EXPECT_EQ(0.0, r.getMolecularWeight()) << str(r.getFullName());
  }
}

}  // namespace MineralsRocksSoilsTest
