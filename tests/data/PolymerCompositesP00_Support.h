// The polymer composite classes zDefinePolymerCompositesP00 onwards, for
// their tests: the run of a class, the record check every class of the
// line calls (identity of the composites and separators) and the relations
// between the expansion curves of one direction of a laminate.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <string>

#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace pc00 {

using ElementTest::str;
using P = DefinePropNames;

/// The family's class name prefix.
constexpr const char* PREFIX = "zDefinePolymerCompositesP";

/// A run of a class of the family (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// The handbook run of the family's class `part` alone.
inline const HandbookCheck::Family& classFamily(int part) { return PolymerGradesTest::classFamilyOf(PREFIX, part); }

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// The family's record check: the run's records are the rows, in append
/// order; a material has a unique ID, a trimmed full name, a composition,
/// no molecular weight (the compositions hold no marker) and the family
/// `family`; a separator is named as a break, keeps
/// unique ID -1 and holds nothing but, at most, the family `separatorFamily`.
/// The materials in `otherFamilies` (unique ID, family) take a family of
/// their own.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N], const std::string& family,
                   const std::string& separatorFamily,
                   const std::map<long, std::string>& otherFamilies = {}) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ(0.0, m.getMolecularWeight());
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ(separatorFamily, str(m.getElementFamily()));
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0, (int)m.getGenericPolymerType());
      continue;
    }
    const auto other = otherFamilies.find(rows[i].uid);
    EXPECT_EQ(other == otherFamilies.end() ? family : other->second, str(m.getElementFamily()));
    const std::string name = m.getFullName().text();
    ASSERT_FALSE(name.empty());
    EXPECT_NE(' ', name.front());
    EXPECT_NE(' ', name.back());
    EXPECT_FALSE(str(m.getComposition()).empty());
  }
}

/// Expects the expansion curves of `uid` at phase 0, orientation `o` to
/// hold together: dL/L zero at its reference temperature 293 K, the CTE
/// its derivative and the MTE (dL/L(T) - dL/L(293)) / (T - 293), on the same
/// breakpoints, sampled over the range.  `zero` is how far from 0 dL/L may
/// lie at 293 K.
inline void expectExpansionRelations(const Run& run, long uid, int o, double zero = 1e-12) {
  SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
  const BlockOfData &dll = run.at(uid, P::DL_L, 0, o), &cte = run.at(uid, P::CTE, 0, o),
                    &mte = run.at(uid, P::MTE, 0, o);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293.0), zero);
  ASSERT_EQ(dll.getNumOfEqu(), cte.getNumOfEqu());
  ASSERT_EQ(dll.getNumOfEqu(), mte.getNumOfEqu());
  for (int k = 0; k <= dll.getNumOfEqu(); ++k) {
    EXPECT_EQ(dll.getTemperature(k), cte.getTemperature(k));
    EXPECT_EQ(dll.getTemperature(k), mte.getTemperature(k));
  }
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  for (int i = 0; i <= 10; ++i) {
    const double x = lo + (hi - lo) * i / 10.0, h = 0.01;
    const double slope = (run.value(uid, P::DL_L, 0, o, x + h) - run.value(uid, P::DL_L, 0, o, x - h)) / (2 * h);
    EXPECT_NEAR(slope, run.value(uid, P::CTE, 0, o, x), 1e-9) << x;
    if (std::fabs(x - 293.0) > 1.0) {
      EXPECT_NEAR(run.value(uid, P::DL_L, 0, o, x) / (x - 293.0), run.value(uid, P::MTE, 0, o, x), 1e-10) << x;
    }
  }
}

/// Expects the sets of `a` and `b` at (property, phase, orientation) to
/// share their breakpoints and equation texts.
inline void expectSameCurve(const Run& run, long a, long b, int property, int phase, int o) {
  SCOPED_TRACE(testing::Message() << a << " and " << b << ": " << property << "|" << phase << "|" << o);
  const BlockOfData &x = run.at(a, property, phase, o), &y = run.at(b, property, phase, o);
  ASSERT_EQ(x.getNumOfEqu(), y.getNumOfEqu());
  for (int k = 0; k <= x.getNumOfEqu(); ++k) EXPECT_EQ(x.getTemperature(k), y.getTemperature(k));
  for (int k = 0; k < x.getNumOfEqu(); ++k) EXPECT_EQ(str(x.getEquation(k)), str(y.getEquation(k)));
  EXPECT_EQ(x.getEquationType(), y.getEquationType());
}

namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
}  // namespace Handbook

}  // namespace pc00
