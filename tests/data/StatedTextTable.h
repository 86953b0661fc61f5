// The texts and numbers a family's sources state for its records, held as
// literals: each row names a class, a record and a place in it, and the
// record must store exactly that text (a segment's equation or, where the
// source states only that, its leading term, a set's note, reference or
// tested composition, the record's composition) or that number (a breakpoint, a single value).  A family's table lists what its records keep as given
// where a mend had once replaced it.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/DataChecker.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

namespace StatedTextTable {

/// What of a record a row holds.
enum class Field { EQUATION, LEADING_TERM, NOTE, REFERENCE, SET_COMPOSITION, COMPOSITION };

struct Row {
  const char* className;
  long uid;
  Field field;
  int property;     // COMPOSITION: unused
  int phase;        // COMPOSITION: unused
  int orientation;  // -1: the phase-level set
  int segment;      // EQUATION, LEADING_TERM: the segment, from 0
  const char* text;
};

/// A number a set stores: breakpoint `breakpoint`, or with -1 the single
/// value, which a single-value set keeps to ten significant digits.
struct Number {
  const char* className;
  long uid;
  int property, phase, orientation, breakpoint;
  double value;
};

/// The records of one class, loaded once per test program (away from index
/// 0, with the element records' weights for the classes that take them).
inline const WeightedClassRun& classRecords(const std::string& className) {
  static std::map<std::string, std::unique_ptr<WeightedClassRun>> runs;
  std::unique_ptr<WeightedClassRun>& r = runs[className];
  if (!r) r.reset(new WeightedClassRun({className}, 37, 300));
  return *r;
}

inline std::string text(const FXString& s) { return s.text() ? s.text() : ""; }

inline std::string placeOf(const char* className, long uid, int property, int phase, int orientation) {
  return std::string(className) + " " + std::to_string(uid) + "|" + std::to_string(property) + "|" +
         std::to_string(phase) + "|" + std::to_string(orientation);
}

/// Expects every row's text stored verbatim in its place.
template <size_t N>
void expectStored(const Row (&rows)[N]) {
  for (const Row& r : rows) {
    SCOPED_TRACE(placeOf(r.className, r.uid, r.property, r.phase, r.orientation) + " segment " +
                 std::to_string(r.segment));
    const WeightedClassRun& run = classRecords(r.className);
    if (r.field == Field::COMPOSITION) {
      EXPECT_EQ(r.text, text(run.byId(r.uid).getComposition()));
      continue;
    }
    const BlockOfData& d = run.at(r.uid, r.property, r.phase, r.orientation);
    switch (r.field) {
      case Field::EQUATION:
        ASSERT_LT(r.segment, d.getNumOfEqu());
        EXPECT_EQ(r.text, text(d.getEquation(r.segment)));
        break;
      case Field::LEADING_TERM: {
        ASSERT_LT(r.segment, d.getNumOfEqu());
        const std::string equation = text(d.getEquation(r.segment)), term = r.text;
        EXPECT_EQ(term + " ", equation.substr(0, term.size() + 1)) << equation;
        break;
      }
      case Field::NOTE:
        EXPECT_EQ(r.text, text(d.getNote()));
        break;
      case Field::REFERENCE:
        EXPECT_EQ(r.text, text(d.getReference()));
        break;
      case Field::SET_COMPOSITION:
        EXPECT_EQ(r.text, text(d.getComposition()));
        break;
      case Field::COMPOSITION:
        break;
    }
  }
}

/// Expects every number stored in its place, a breakpoint exactly, a single
/// value to its ten digits.
template <size_t N>
void expectStored(const Number (&numbers)[N]) {
  for (const Number& n : numbers) {
    SCOPED_TRACE(placeOf(n.className, n.uid, n.property, n.phase, n.orientation) + " breakpoint " +
                 std::to_string(n.breakpoint));
    const BlockOfData& d = classRecords(n.className).at(n.uid, n.property, n.phase, n.orientation);
    if (n.breakpoint >= 0) {
      ASSERT_LE(n.breakpoint, d.getNumOfEqu());
      EXPECT_EQ(n.value, d.getTemperature(n.breakpoint));
    } else {
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_NEAR(n.value, DataChecker::value(d, n.property, 293.15), 5e-10 * std::fabs(n.value));
    }
  }
}

}  // namespace StatedTextTable
