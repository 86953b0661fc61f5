// The circuit board substrate family (zDefineCircuitBoardsSubstratesP00
// onwards), for the tests of its lines: the class names, the run of one
// class and its handbook run, and the grade record its lines describe
// their records with.  Each line's header brings these in with
// `using namespace CircuitBoardsTest;`.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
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

// The checks the lines' records, sources and dielectric notes share (first
// taken up by the zDefineCircuitBoardsSubstratesP36 line).

/// The family's record check: the run's records are the rows, in append
/// order, every record tagged "C" and of no molecular weight or generic
/// polymer type (PolymerGradesTest::expectPlainGradeRows); a separator is
/// named as a break and holds no unique ID, other names, material note or
/// data set.  `each` then checks every record, told whether it is a
/// separator.
template <std::size_t N>
void expectRecordsAndSeparators(const Run& run, const Record (&rows)[N],
                                const std::function<void(const Material&, bool separator)>& each) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, 0);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    const bool separator = rows[i].uid == -1;
    if (separator) {
      EXPECT_EQ(-1, m.getUniqueID());
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ("", str(m.getMaterialNote()));
      EXPECT_EQ(0, DataTest::countDataSets(m));
    }
    each(m, separator);
  }
}

/// Expects every data set of `uid` to cite `reference` under the version
/// history `version`, the surface resistivity under `surfaceVersion`;
/// `also` (if given) checks each set further.  Returns the number of sets.
inline int expectSetsCite(const Run& run, long uid, const FXString& reference, const std::string& version,
                          const std::string& surfaceVersion,
                          const std::function<void(int p, int q, int o, const BlockOfData&)>& also = nullptr) {
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
    EXPECT_EQ(str(reference), str(d.getReference()));
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? surfaceVersion : version, str(d.getAddEditHistoryVersionStr()));
    if (also) also(p, q, o, d);
    ++sets;
  });
  return sets;
}

/// The label of a board's expansion direction, orientation `o` of the
/// solid phase: "X-direction" (0), "Y-direction" (1) or "Z-direction" (2,
/// through the thickness).
inline std::string boardDirection(int o) { return std::string(1, (char)('X' + o)) + "-direction"; }

/// What a dielectric note of a sample measured to IPC-TM-650 `method`
/// ends with: for "2.5.5.9" the limited-data words of the sheets' 1 MHz,
/// 100 MHz and 1 GHz, then the method's marker; for "2.5.5.5" the marker
/// alone; "" for any other.
inline std::string dielectricMethodEnding(const std::string& method) {
  if (method == "2.5.5.9")
    return ", " + str(UserLabels::limitedData("1 MHz, 100 MHz, and 1 GHz")) + ", IPC650(2.5.5.9)IPC650";
  if (method == "2.5.5.5") return ", IPC650(2.5.5.5)IPC650";
  return "";
}

}  // namespace CircuitBoardsTest
