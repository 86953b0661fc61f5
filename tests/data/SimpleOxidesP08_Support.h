// The record tables of the simple-oxide classes from water on: separators
// by position and family, materials by position, identity and set counts,
// a class run by itself and its values, and specific heats against their
// heat capacities.
// Header only.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>

#include "catalog/DefinePropNames.h"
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

/// The run of zDefineSimpleOxidesP<part> alone, loaded on first use at
/// `start` (an index away from 0).
inline const SimpleOxidesTest::Oxides& classRun(int part, long start, int records) {
  static std::map<int, std::unique_ptr<SimpleOxidesTest::Oxides>> runs;
  std::unique_ptr<SimpleOxidesTest::Oxides>& r = runs[part];
  if (!r) r.reset(new SimpleOxidesTest::Oxides(part, part, start, records));
  return *r;
}

/// The value of a run's set at x (orientation -1: the phase-level set).
inline double valueIn(const SimpleOxidesTest::Oxides& run, long uid, int p, int phase, int o, double x) {
  return FeAlloysTest::valueAt(run.at(uid, p, phase, o), p, x);
}

/// A specific heat that is its heat capacity divided by a molar mass fixed
/// per set, compared at x.
struct MolarHeat {
  long id;
  int phase;
  double divisor, x;
};

/// Expects each phase-level heat capacity / specific heat ratio to be its divisor.
template <std::size_t N>
void expectHeatsPerMolarMass(const SimpleOxidesTest::Oxides& run, const MolarHeat (&rows)[N]) {
  for (const MolarHeat& h : rows) {
    const double hc = valueIn(run, h.id, DefinePropNames::HEAT_CAPACITY, h.phase, -1, h.x);
    const double sh = valueIn(run, h.id, DefinePropNames::SPECIFIC_HEAT, h.phase, -1, h.x);
    EXPECT_NEAR(1.0, hc / sh / h.divisor, 1e-6) << h.id << " phase " << h.phase << " at " << h.x;
  }
}

}  // namespace SimpleOxidesP08
