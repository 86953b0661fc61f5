// The silicide family, zDefineSilicidesP00 onwards, for its tests: a run of
// its classes loaded once with the atomic weights of the element records,
// and the check of a crystal's expansion sets (a-axis, c-axis and
// polycrystal orientations, no phase-level set).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace SilicidesTest {

using BoridesTest::expectSpecificHeatOfFit;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineSilicidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSilicidesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Silicides : public WeightedClassRun {
 public:
  Silicides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects dL/L, CTE and MTE of the record to be orientation sets only, the
/// polycrystal at 0 and the a- and c-axes at 1 and 2.
inline void expectAxisSets(const Silicides& run, long uid) {
  for (int p : {DefinePropNames::DL_L, DefinePropNames::CTE, DefinePropNames::MTE}) {
    EXPECT_EQ(nullptr, run.find(uid, p, 0)) << uid << " " << p;
    for (int o = 0; o < 3; ++o) EXPECT_NE(nullptr, run.find(uid, p, 0, o)) << uid << " " << p << " " << o;
  }
}

}  // namespace SilicidesTest
