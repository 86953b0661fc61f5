// The aluminium alloy classes as their handbook audits load them: one class
// on its own, its records looked up by unique ID, loaded once per run.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>

#include "data/AlAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace AlAlloysTest {

/// The class zDefineAlAlloysP<part> for HandbookCheck (20 spare records).
inline const HandbookCheck::Family& handbookClass(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> loaded;
  auto& f = loaded[part];
  if (!f) f.reset(new HandbookCheck::Family(classNames(part, part), 20, HandbookCheck::Family::BY_UNIQUE_ID));
  return *f;
}

/// Expects every case of a table without a source to agree with the
/// handbook and every case with one to be the source's own deviation.
template <std::size_t N>
void expectHandbookCases(const HandbookCheck::Family& f, const HandbookCheck::Case (&cases)[N]) {
  int sourced = 0;
  for (const HandbookCheck::Case& c : cases) sourced += c.source != HandbookCheck::Source::NONE;
  EXPECT_EQ(int(N) - sourced, f.expectAgreeingUnsourced(cases));
  f.expectSourcesOwnOf(cases);
}

/// Expects the supplied isochronous curves of a class (`count` of them) to
/// stay positive and rise with strain, and its yield strengths to lie below
/// its tensile strengths.
inline void expectSuppliedIsochronousCurvesRise(const HandbookCheck::Family& f, int count) {
  constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  f.expectNonNegative({IC});
  f.expectYieldBelowTensile();
  int supplied = 0;
  f.forEachSuppliedCurve({IC}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    ++supplied;
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 1e-9, NAN, false);
  });
  EXPECT_EQ(count, supplied);
}

/// Expects the plain trends of a wrought alloy's supplied curves: tensile
/// and yield strength fall with temperature to 643.16 K, rupture and
/// creep strength with time to 1000 h (rupture within `ruptureSlack`), the
/// S-N curves with cycles; the expansion coefficient rises and the density
/// falls to 573.16 K.
inline void expectHeldCreepAndExpansionTrends(const HandbookCheck::Family& f, double ruptureSlack = 0.0) {
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.001, 643.16);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.001, 643.16);
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, ruptureSlack, 1000);
  f.expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.0, 1000);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 1e8);
  f.expectTrend(DefinePropNames::CTE, 1, 0.001, 573.16);
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 573.16);
}

}  // namespace AlAlloysTest
