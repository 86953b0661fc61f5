// The polypropylene classes zDefinePolypropylenesP25 onwards, for their
// tests: the record check of their grades, which builds on the line of
// P04 (the Tecnoprene and later grades name more than "PP" after their
// polymer: trade marks and approvals), and the tensile values at 5 mm/min
// of their sheets.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace pp25 {

using namespace pp04;

/// The family's record check for these classes: the rows in append order
/// (see PolymerGradesTest::expectPlainGradeRows), every grade a PP whose
/// other names hold "polypropylene PP" and whose composition names "PP",
/// of no melting or glass-transition temperature but the rows'.
template <std::size_t N>
void expectGradeRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PP_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].uid == -1) continue;
    const Material& m = run.record((int)i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_NE(std::string::npos, str(m.getOtherNames()).find("polypropylene PP")) << str(m.getOtherNames());
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("PP")) << str(m.getComposition());
  }
}

/// The label and note of a tensile value at 5 mm/min to ISO 527.
inline std::string speedLabel() { return str(UserLabels::getCrossHeadSpeedLabel(5)); }
inline std::string tensileNote() { return str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO"; }
inline std::string breakNote() { return tensileNote() + ", " + str(ConstantsForPlasticsData::AT_BREAK); }

/// Expects `uid`'s tensile set `p` (strength at orientation 0 labelled by
/// the speed, phase "ISO 527"; elongation at break, phase "ISO 527, " and
/// the speed) to be a curve from `lo` to `hi` K, of no reference
/// temperature, noted after `head`, through `at296` at 296 K within 1 %.
inline void expectTensileCurve(const Run& run, long uid, int p, double lo, double hi, const std::string& head,
                               double at296) {
  SCOPED_TRACE(testing::Message() << uid << " " << p);
  const bool elongation = p == P::PERCENT_ELONGATION;
  const BlockOfData& d = run.at(uid, p, 0, 0);
  ASSERT_FALSE(d.isSinglePointData());
  EXPECT_EQ(elongation ? "ISO 527, " + speedLabel() : std::string("ISO 527"), run.phaseLabel(uid, p, 0));
  EXPECT_EQ(elongation ? str(ConstantsForPlasticsData::AT_BREAK) : speedLabel(), run.orientationLabel(uid, p, 0, 0));
  EXPECT_EQ(head + (elongation ? breakNote() : tensileNote()), str(d.note));
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(hi, d.getTemperature(d.getNumOfEqu()));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  EXPECT_NEAR(at296, run.value(uid, p, 0, 0, 296), 0.01 * at296);
}

}  // namespace pp25
