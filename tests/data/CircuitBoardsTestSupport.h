// The circuit board substrate family (zDefineCircuitBoardsSubstratesP00
// onwards), for the tests of its lines: the class names, the run of one
// class and its handbook run, and the grade record its lines describe
// their records with.  Each line's header brings these in with
// `using namespace CircuitBoardsTest;`.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "support/DataTestSupport.h"

namespace CircuitBoardsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The family's class names: "zDefineCircuitBoardsSubstratesP" and two digits.
constexpr const char* PREFIX = "zDefineCircuitBoardsSubstratesP";

/// A run of a class of the family (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// The class `part` alone as a handbook run, its records by unique ID,
/// made once.
inline const HandbookCheck::Family& classFamily(int part) { return PolymerGradesTest::classFamilyOf(PREFIX, part); }

/// A record as its class appends it: unique ID, full name, glass
/// transition and melting point (0: not set), filler content (wt %) and
/// its curves and single values (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

}  // namespace CircuitBoardsTest
