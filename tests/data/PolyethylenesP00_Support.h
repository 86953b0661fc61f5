// The polyethylenes from zDefinePolyethylenesP00 on, for their tests: the
// run of a class, the family's record check, and the handbook run of the
// family's classes.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace PolyethylenesP00Test {

using ElementTest::str;
using P = DefinePropNames;

constexpr const char* PREFIX = "zDefinePolyethylenesP";

using Run = PolymerGradesTest::GradesRun;
using Record = PolymerGradesTest::GradeRecord;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// The family's check of one record: a separator is tagged "C", named as
/// a break and holds no unique ID, composition or data; a material has a
/// unique ID, a name, a composition and a polyethylene generic type (15
/// HDPE or 52 PE).
inline void expectFamilyRecord(const Material& m, bool separator) {
  if (separator) {
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
  } else {
    EXPECT_GT(m.getUniqueID(), 0);
    EXPECT_NE(Material::BREAK_STRING, m.getFullName());
    EXPECT_NE("", str(m.getComposition()));
    const int type = (int)m.getGenericPolymerType();
    EXPECT_TRUE(type == 15 || type == 52) << type;
  }
}

/// Expects the run's records to be the rows, in append order, each
/// passing the family's record check.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(i);
    expectFamilyRecord(run.record((int)i), rows[i].uid == -1);
  }
}

/// The handbook run of the family's landed classes.
inline const HandbookCheck::Family& grades() { return PolymerGradesTest::handbookFamilyOf(PREFIX); }

}  // namespace PolyethylenesP00Test
