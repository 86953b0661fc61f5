// 440A to Boehler N690 (zDefineFeAlloysP102) and the precipitation-hardening
// grades AM-350 to 15-5 PH (zDefineFeAlloysP104 to P108) against handbook
// values of the grade or its class, the producers' own departures from
// them, and their supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/FeAlloysP102_HandbookTable.h"
#include "data/FeAlloysP104_HandbookTable.h"
#include "data/FeAlloysP105_HandbookTable.h"
#include "data/FeAlloysP106_HandbookTable.h"
#include "data/FeAlloysP107_HandbookTable.h"
#include "data/FeAlloysP108_HandbookTable.h"
#include "data/FeAlloysP109_HandbookTable.h"
#include "data/ClassAuditSupport.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Family;

using ClassAudit::rows;

/// One class of the audit: its handbook rows, the producers' own rows, and
/// what its supplied curves are held to.
struct Audit {
  const char* name;
  std::vector<Case> cases, sourcesOwn;
  bool cteRises;      // false: the instantaneous coefficient is the slope of a quoted expansion that dips
  int timeCurves;     // the supplied time, strain and cycle curves it holds at least
  double creepSlack;  // how far a creep line may come back (fit ripple, or a quoted master curve's peak)
};

const std::vector<Audit>& audits() {
  static const std::vector<Audit> a = {
      {"zDefineFeAlloysP102", rows(FeAlloysP102Handbook::CASES), rows(FeAlloysP102Handbook::SOURCES_OWN), true, 0,
       1e-6},
      // the quoted 0.1% creep master curve of AM-350 peaks just inside its
      // range (at P = 17.40): the 800 F line read off it rises by 0.01% at
      // its start
      {"zDefineFeAlloysP104", rows(FeAlloysP104Handbook::CASES), {}, true, 50, 2e-4},
      // AM-355 and 14-8 Mo PH: the slope of the quoted expansion peaks near
      // 600 K, and dips 3% between 500 K and 650 K
      {"zDefineFeAlloysP105", rows(FeAlloysP105Handbook::CASES), {}, false, 5, 1e-6},
      {"zDefineFeAlloysP106", rows(FeAlloysP106Handbook::CASES), {}, true, 10, 1e-6},
      {"zDefineFeAlloysP107", rows(FeAlloysP107Handbook::CASES), {}, false, 10, 1e-6},
      {"zDefineFeAlloysP108", rows(FeAlloysP108Handbook::CASES), {}, true, 10, 1e-6},
      {"zDefineFeAlloysP109", rows(FeAlloysP109Handbook::CASES), {}, true, 60, 1e-6},
  };
  return a;
}

const Family& family(const Audit& a) { return ClassAudit::familyOf(audits(), a); }

}  // namespace

// Room temperature and one elevated temperature of each grade.
TEST(FeAlloysP102_P108Handbook, ValuesAgreeWithTheHandbook) { ClassAudit::expectValuesAgree(audits()); }

// The sheets' single values that part from the handbook stay recorded as
// theirs: a corrected one fails here and goes back to the table of cases.
TEST(FeAlloysP102_P108Handbook, ProducersOwnValuesAreRecorded) { ClassAudit::expectSourcesOwnRecorded(audits()); }

TEST(FeAlloysP102_P108Handbook, SuppliedCurvesHaveSignAndTrend) {
  for (const Audit& a : audits()) {
    if (!DataTest::isRegistered(a.name)) continue;
    SCOPED_TRACE(a.name);
    const Family& f = family(a);
    f.expectNonNegative(ClassAudit::steelNonNegative(
        {DefinePropNames::CTE, DefinePropNames::NORMAL_TOTAL_EMISSIVITY, DefinePropNames::CREEP_RATE}));
    f.expectSteelTrends();
    f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
    f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
    f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.01, 1200);
    // the mean coefficient rises up to the reversion of the martensite (the
    // quoted AM-355 expansion's peaks near 750 K, AM-350's dips above 811 K)
    f.expectTrend(DefinePropNames::MTE, 1, 0.002, 700);
    if (a.cteRises) f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1300);
    // a hardened steel conducts more heat as it warms, up to the ferrite's
    // magnetic change; an oxide or a polish emits more
    f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 800);
    f.expectTrend(DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 1, 0.002, 1300);
    f.expectYieldBelowTensile();
  }
}

// Rupture, creep-strength and fatigue curves fall with time and cycles;
// stress-strain, isochronous and creep-rate curves rise with strain and
// rate; master curves fall with the Larson-Miller parameter.
TEST(FeAlloysP102_P108Handbook, SuppliedTimeStrainAndCycleCurvesFollowTheirTrend) {
  for (const Audit& a : audits()) {
    if (!DataTest::isRegistered(a.name)) continue;
    SCOPED_TRACE(a.name);
    int curves = 0;
    family(a).forEachSuppliedCurve(
        {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH, DefinePropNames::FATIGUE_S_N_CURVE,
         DefinePropNames::FATIGUE_E_N_CURVE, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
         DefinePropNames::ISOCHRONOUS_CREEP, DefinePropNames::CREEP_RATE},
        [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
          ++curves;
          const bool down = p == DefinePropNames::STRESS_RUPTURE || p == DefinePropNames::CREEP_STRENGTH ||
                            p == DefinePropNames::FATIGUE_S_N_CURVE || p == DefinePropNames::FATIGUE_E_N_CURVE;
          const double slack = p == DefinePropNames::CREEP_STRENGTH ? a.creepSlack : 1e-6;
          HandbookCheck::Family::expectMonotone(m, p, q, r, d, down, slack, NAN, p != DefinePropNames::ISOCHRONOUS_CREEP);
        });
    EXPECT_GE(curves, a.timeCurves);
  }
}
