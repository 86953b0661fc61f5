// The precipitation-hardening and related stainless steels of
// zDefineFeAlloysP110 onwards against handbook values of the grade or its
// class, the sources' own departures from them, and their supplied curves
// against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/FeAlloysP110_HandbookTable.h"
#include "data/FeAlloysP111_HandbookTable.h"
#include "data/FeAlloysP112_HandbookTable.h"
#include "data/FeAlloysP113_HandbookTable.h"
#include "data/FeAlloysP114_HandbookTable.h"
#include "data/FeAlloysP115_HandbookTable.h"
#include "data/ClassAuditSupport.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Family;

using ClassAudit::rows;

/// One class of the audit: its handbook rows, the sources' own rows, and
/// the records whose expansion coefficients follow a quoted expansion that
/// bends back (left out of the sign and trend of MTE and CTE).
struct Audit {
  const char* name;
  std::vector<Case> cases, sourcesOwn;
  std::vector<long> expansionFollowsQuoted;
};

const std::vector<Audit>& audits() {
  static const std::vector<Audit> a = {
      {"zDefineFeAlloysP110", rows(FeAlloysP110Handbook::CASES), rows(FeAlloysP110Handbook::SOURCES_OWN), {}},
      {"zDefineFeAlloysP111", rows(FeAlloysP111Handbook::CASES), rows(FeAlloysP111Handbook::SOURCES_OWN), {}},
      {"zDefineFeAlloysP112", rows(FeAlloysP112Handbook::CASES), rows(FeAlloysP112Handbook::SOURCES_OWN), {}},
      {"zDefineFeAlloysP113", rows(FeAlloysP113Handbook::CASES), {}, {}},
      // Custom 465: the producer's mean coefficients fall above about 750 K
      // (reverted austenite), the slope of its annealed expansion below 0
      {"zDefineFeAlloysP114", rows(FeAlloysP114Handbook::CASES), rows(FeAlloysP114Handbook::SOURCES_OWN), {1033}},
      {"zDefineFeAlloysP115", rows(FeAlloysP115Handbook::CASES), rows(FeAlloysP115Handbook::SOURCES_OWN), {}},
  };
  return a;
}

const Family& family(const Audit& a) { return ClassAudit::familyOf(audits(), a); }

}  // namespace

// Room temperature and one elevated temperature of each grade.
TEST(FeAlloysP110Handbook, ValuesAgreeWithTheHandbook) { ClassAudit::expectValuesAgree(audits()); }

// A source's value that parts from the handbook stays recorded as the
// source's: a corrected one fails here and goes back to the table of cases.
TEST(FeAlloysP110Handbook, SourcesOwnValuesAreRecorded) { ClassAudit::expectSourcesOwnRecorded(audits()); }

TEST(FeAlloysP110Handbook, SuppliedCurvesHaveSignAndTrend) {
  for (const Audit& a : audits()) {
    if (!DataTest::isRegistered(a.name)) continue;
    SCOPED_TRACE(a.name);
    const Family& f = family(a);
    f.expectNonNegative(
        ClassAudit::steelNonNegative({DefinePropNames::COMP_TRUE_STRESS_STRAIN, DefinePropNames::MAGNETIC_FLUX_DENSITY_B}));
    f.expectSteelTrends();
    f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.002, 1200);
    f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.002, 1200);
    f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.002, 1200);
    // the expansion coefficients rise up to the reversion of the martensite
    f.expectTrend(DefinePropNames::MTE, 1, 0.002, 800, a.expansionFollowsQuoted);
    f.expectTrend(DefinePropNames::CTE, 1, 0.002, 800, a.expansionFollowsQuoted);
    // the instantaneous coefficient is positive wherever it does not follow
    // a quoted expansion that bends back
    f.forEachSuppliedCurve({DefinePropNames::CTE}, [&](const Material& m, int, int q, int r, const BlockOfData& d) {
      for (long uid : a.expansionFollowsQuoted)
        if (m.getUniqueID() == uid) return;
      for (int i = 0; i <= 100; ++i) {
        const double t = d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * i / 100;
        EXPECT_GT(DataChecker::value(d, DefinePropNames::CTE, t), 0) << m.getUniqueID() << " " << q << " " << r << " " << t;
      }
    });
    // a hardened steel conducts more heat as it warms, up to the ferrite's
    // magnetic change
    f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 800);
    f.expectYieldBelowTensile();
  }
}
