// The EVA family (ethylene-vinyl acetate copolymers and the hot melts made
// of them), zDefineEVAsP00 onwards, for its tests: runs of its classes,
// the family's record checks and the handbook run of its grades.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace EVAsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer type "EVA (Ethylene vinyl acetate copolymer)".
constexpr int EVA_TYPE = 14;

/// The family's class names: "zDefineEVAsP" and two digits.
constexpr const char* PREFIX = "zDefineEVAsP";

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// The family's record checks: every record tagged "C" and of no molecular
/// weight or filler content, every material an EVA whose composition names
/// the copolymer, every separator nothing but its name and tag (the rows
/// give the glass transition and melting point).
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, EVA_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(i);
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    if (rows[i].uid == -1) {
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ("", str(m.getMaterialNote()));
      EXPECT_EQ(-1, m.getUniqueID());
    } else {
      EXPECT_NE(std::string::npos, str(m.getComposition()).find("EVA")) << str(m.getComposition());
    }
  }
}

/// Expects every curve of the class `part` whose property has a trend to
/// run that way (see PolymerGradesTest::expectCurveTrends), but for the
/// exempted ones; returns the number of curves sampled.
inline int expectClassCurveTrends(int part, const std::vector<PolymerGradesTest::Trend>& trends,
                                  const std::vector<PolymerGradesTest::TrendExemption>& exempted = {}) {
  return PolymerGradesTest::expectCurveTrends(PolymerGradesTest::classFamilyOf(PREFIX, part), trends, exempted);
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace EVAsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN, VIS = P::VISCOSITY;
/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& grades() { return PolymerGradesTest::handbookFamilyOf(PREFIX); }
}  // namespace Handbook

}  // namespace EVAsTest
