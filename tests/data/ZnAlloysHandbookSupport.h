// The handbook audits of the zinc alloy classes: one loaded run per class,
// looked up by unique ID, and the check of a class's table of cases.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>

#include "data/HandbookCheckSupport.h"
#include "data/ZnAlloysTestSupport.h"

namespace ZnAlloysTest {

/// 1 J/g-K in cal/g-K.
constexpr double J = 0.2390057361376673;

/// The class of the part, loaded once for its handbook audit (with the
/// atomic weights its compositions may take).
inline const HandbookCheck::Family& handbookFamily(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> runs;
  std::unique_ptr<HandbookCheck::Family>& run = runs[part];
  if (!run)
    run.reset(new HandbookCheck::Family(classNames(part, part), 20, HandbookCheck::Family::BY_UNIQUE_ID,
                                        ElementTest::atomicWeights()));
  return *run;
}

/// Expects every case of the class's table without a source to agree with
/// the handbook, and every case with one to be its source's own deviation.
template <std::size_t N>
void expectHandbookCases(int part, const HandbookCheck::Case (&cases)[N]) {
  const HandbookCheck::Family& family = handbookFamily(part);
  EXPECT_LT(0, family.expectAgreeingUnsourced(cases));
  family.expectSourcesOwnOf(cases);
}

/// Expects the class's supplied curves to stay non-negative, its creep and
/// fatigue strengths to fall with time and cycles and its isochronous
/// stresses to rise with strain.
inline void expectCreepAndFatigueTrends(int part) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH;
  constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
  const HandbookCheck::Family& family = handbookFamily(part);
  family.expectNonNegative({CS, IC, SN});
  for (int p : {CS, SN}) family.expectTrend(p, -1, 1e-4, 1e9);
  family.expectTrend(IC, +1, 1e-4, 1);
}

}  // namespace ZnAlloysTest
