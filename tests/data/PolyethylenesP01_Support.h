// The polyethylenes from zDefinePolyethylenesP01 on, for their tests: the
// handbook run of one class, the shorthand of their creep and tensile
// properties and the checks of their stress-strain curves, on the line of
// zDefinePolyethylenesP00 (its class runs, record check and data-sheet
// layout).  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolyethylenesP00_Support.h"
#include "data/PolymerGradesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "support/DataTestSupport.h"

namespace pe01 {

using namespace PolyethylenesP00Test;

/// The handbook run of the family's class `part` alone.
inline const HandbookCheck::Family& classFamily(int part) { return PolymerGradesTest::classFamilyOf(PREFIX, part); }

namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS,
              IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
}  // namespace Handbook

/// Expects the segments of `d` to meet at their inner breakpoints (0.1 %),
/// evaluated as property `p` of `uid` at (phase q, orientation r).
inline void expectSegmentsMeet(const Run& run, long uid, int p, int q, int r) {
  const BlockOfData& d = run.at(uid, p, q, r);
  for (int j = 1; j < d.getNumOfEqu(); ++j) {
    const double x = d.getTemperature(j);
    const double left = run.value(uid, p, q, r, x * (1 - 1e-9)), right = run.value(uid, p, q, r, x * (1 + 1e-9));
    EXPECT_NEAR(left, right, 1e-3 * std::fabs(left)) << uid << " " << p << " " << q << " " << r << " at " << x;
  }
}

/// Expects `uid`'s stress-strain curve at 23 C (phase "ISO 527",
/// orientation 0) to be labelled and noted as tested to fracture or
/// stopped before it, of the strain rate approximated for an unstated
/// speed, `segments` segments from zero stress to `end`, the segments
/// meeting and the stress positive all along.
inline void expectStressStrainCurve(const Run& run, long uid, int segments, double end, bool toFracture) {
  SCOPED_TRACE(uid);
  constexpr int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string kind =
      str(toFracture ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  const BlockOfData& d = run.at(uid, SS, 0, 0);
  EXPECT_EQ("ISO 527", run.phaseLabel(uid, SS, 0));
  EXPECT_EQ("tested at $$23C$$, " + kind, run.orientationLabel(uid, SS, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + kind + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
  expectTensileCurveAt23C(run, uid, segments, end);
  expectSegmentsMeet(run, uid, SS, 0, 0);
}

}  // namespace pe01
