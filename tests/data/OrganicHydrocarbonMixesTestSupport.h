// The organic mixture family, zDefineOrganicHydrocarbonMixesP00 onwards, for
// its tests: the class names, one class loaded away from index 0, a line's
// or a class's handbook run, and the separator record's check.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ElementTestSupport.h"
#include "data/FamilyClassRun.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace OrganicHydrocarbonMixesTest {

/// The family's class names share this prefix and two-digit part numbers.
constexpr const char* PREFIX = "zDefineOrganicHydrocarbonMixesP";
constexpr int DIGITS = 2;

/// Names of the family's classes first to last.
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, DIGITS); }

/// A run of the family's classes.
using Mixtures = WeightedClassRun;

/// One class of the family loaded at `start`, once per test program.
inline const Mixtures& classRun(int part, long start, int records) {
  return FamilyClassRun::loadedOnce(PREFIX, DIGITS, part, start, records);
}

/// A line's classes `first` to `last` as far as they have landed (up to the
/// first one not registered yet), loaded together into room for `capacity`
/// records with the atomic weights, records looked up by unique ID.
inline std::unique_ptr<HandbookCheck::Family> landedLine(int first, int last, long capacity) {
  int end = first;
  while (end < last && DataTest::isRegistered(classNames(end + 1, end + 1)[0])) ++end;
  return std::unique_ptr<HandbookCheck::Family>(new HandbookCheck::Family(
      classNames(first, end), capacity, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()));
}

/// One class of the family loaded once for its handbook checks, in room for
/// 200 records with the atomic weights, records looked up by unique ID.
inline const HandbookCheck::Family& classHandbook(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[part];
  if (!f) f = landedLine(part, part, 200);
  return *f;
}

/// Expects a separator record of the family: the break name and the family
/// "C H" alone, no unique ID, standards, other names, composition or data.
inline void expectSeparator(const Material& m) {
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ(ElementTest::str(Material::BREAK_STRING), ElementTest::str(m.getFullName()));
  EXPECT_EQ("C H", ElementTest::str(m.getElementFamily()));
  for (int t = 0; t < MaterialStandardsEnums::NUM_STANDARDS; ++t)
    EXPECT_EQ("", ElementTest::str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)t))) << t;
  EXPECT_EQ("", ElementTest::str(m.getOtherNames()));
  EXPECT_EQ("", ElementTest::str(m.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// Expects the identity of a mixture record: unique ID, full name, CAS and
/// EC numbers (standards 11 and 12) and element family.
inline void expectIdentity(const Material& m, long uid, const char* name, const char* cas, const char* ec,
                           const char* family) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, ElementTest::str(m.getFullName()));
  EXPECT_EQ(cas, ElementTest::str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(ec, ElementTest::str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(family, ElementTest::str(m.getElementFamily()));
}

}  // namespace OrganicHydrocarbonMixesTest
