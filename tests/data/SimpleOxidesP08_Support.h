// The record tables of the simple-oxide classes from water on: separators
// by position and family, materials by position, identity and set counts.
// Header only.
#pragma once

#include <cstddef>

#include <gtest/gtest.h>

#include "data/SimpleOxidesTestSupport.h"

namespace SimpleOxidesP08 {

struct SeparatorRow {
  int position;
  const char* family;
};

struct MaterialRow {
  int position;
  SimpleOxidesTest::Identity id;
  int curves, singles;
};

/// Expects the run to hold exactly the records of both tables, at their positions.
template <std::size_t S, std::size_t M>
void expectRecords(const SimpleOxidesTest::Oxides& run, const SeparatorRow (&separators)[S], const MaterialRow (&materials)[M]) {
  EXPECT_EQ(run.start() + (long)(S + M), run.end());
  for (const SeparatorRow& s : separators) SimpleOxidesTest::expectSeparator(run.record(s.position), s.family);
  for (const MaterialRow& m : materials) {
    SimpleOxidesTest::expectIdentity(run.record(m.position), m.id);
    EXPECT_EQ(m.curves, FeAlloysTest::countSets(run.record(m.position)).curves) << m.id.fullName;
    EXPECT_EQ(m.singles, FeAlloysTest::countSets(run.record(m.position)).singles) << m.id.fullName;
  }
}

}  // namespace SimpleOxidesP08
