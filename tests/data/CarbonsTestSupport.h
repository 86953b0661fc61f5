// The carbon family (zDefineCarbonsP00 onwards), for the tests of its
// lines: the class names, a run of its classes and the family's check of
// one record.  Each line's header brings these in with using-declarations.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ElementTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace CarbonsTest {

using ElementTest::str;

/// The family's class names: "zDefineCarbonsP" and two digits.
constexpr const char* PREFIX = "zDefineCarbonsP";

/// Names of the family's classes first to last ("zDefineCarbonsP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, 2); }

/// A run of the family's classes, first to last (see WeightedClassRun).
class Carbons : public WeightedClassRun {
 public:
  Carbons(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The family check of one record: a material is a carbon ("C" among its
/// element symbols, a unique ID, data); a separator
/// carries nothing but its name and, where its class tags it, "C".
inline void expectCarbonRecord(const Material& m, bool separator) {
  const std::string family = str(m.getElementFamily());
  if (separator) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_TRUE(family.empty() || family == "C") << family;
    EXPECT_EQ(0, DataTest::countDataSets(m));
    return;
  }
  SCOPED_TRACE(str(m.getFullName()));
  EXPECT_GT(m.getUniqueID(), 0);
  EXPECT_NE(std::string::npos, (" " + family + " ").find(" C ")) << family;
  EXPECT_TRUE(!family.empty() && family.front() != ' ' && family.back() != ' ') << family;
  EXPECT_GT(DataTest::countDataSets(m), 0);
}

}  // namespace CarbonsTest
