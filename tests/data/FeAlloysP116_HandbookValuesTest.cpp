// The chromium-manganese-nitrogen stainless steels of zDefineFeAlloysP116
// onwards against handbook values of the grade or its class, the sources'
// own departures from them, and their supplied curves against plain physics
// over their range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ClassAuditSupport.h"
#include "data/FeAlloysP116_HandbookTable.h"
#include "data/FeAlloysP117_HandbookTable.h"
#include "data/FeAlloysP118_HandbookTable.h"
#include "data/FeAlloysP119_HandbookTable.h"
#include "data/FeAlloysP120_HandbookTable.h"
#include "data/FeAlloysP121_HandbookTable.h"
#include "data/FeAlloysP122_HandbookTable.h"
#include "data/FeAlloysP123_HandbookTable.h"
#include "data/FeAlloysP124_HandbookTable.h"
#include "data/FeAlloysP125_HandbookTable.h"
#include "data/FeAlloysP126_HandbookTable.h"
#include "data/FeAlloysP127_HandbookTable.h"
#include "data/FeAlloysP128_HandbookTable.h"
#include "data/FeAlloysP129_HandbookTable.h"
#include "data/FeAlloysP130_HandbookTable.h"
#include "data/FeAlloysP131_HandbookTable.h"
#include "data/FeAlloysP132_HandbookTable.h"
#include "data/FeAlloysP133_HandbookTable.h"
#include "data/FeAlloysP134_HandbookTable.h"
#include "data/FeAlloysP135_HandbookTable.h"
#include "data/FeAlloysP136_HandbookTable.h"
#include "data/FeAlloysP137_HandbookTable.h"
#include "data/FeAlloysP138_HandbookTable.h"
#include "data/FeAlloysP139_HandbookTable.h"
#include "data/FeAlloysP140_HandbookTable.h"
#include "data/FeAlloysP141_HandbookTable.h"
#include "data/FeAlloysP142_HandbookTable.h"
#include "data/FeAlloysP143_HandbookTable.h"
#include "data/FeAlloysP144_HandbookTable.h"
#include "data/FeAlloysP145_HandbookTable.h"
#include "data/FeAlloysP146_HandbookTable.h"
#include "data/FeAlloysP147_HandbookTable.h"
#include "data/FeAlloysP148_HandbookTable.h"
#include "data/FeAlloysP149_HandbookTable.h"
#include "data/FeAlloysP150_HandbookTable.h"
#include "data/FeAlloysP151_HandbookTable.h"
#include "data/FeAlloysP152_HandbookTable.h"
#include "data/FeAlloysP153_HandbookTable.h"
#include "data/FeAlloysP154_HandbookTable.h"
#include "data/FeAlloysP155_HandbookTable.h"
#include "data/FeAlloysP156_HandbookTable.h"
#include "data/FeAlloysP157_HandbookTable.h"
#include "data/FeAlloysP158_HandbookTable.h"
#include "data/FeAlloysP159_HandbookTable.h"
#include "data/FeAlloysP160_HandbookTable.h"
#include "data/FeAlloysP161_HandbookTable.h"
#include "data/FeAlloysP162_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using HandbookCheck::Case;

using ClassAudit::rows;

/// One class of the audit: its handbook rows, the sources' own rows, and
/// whether all its steels are austenitic (their supplied curves then keep an
/// austenite's trends).
struct Audit {
  const char* name;
  std::vector<Case> cases, sourcesOwn;
  bool austenitic = true;
};

const std::vector<Audit>& audits() {
  static const std::vector<Audit> a = {
      {"zDefineFeAlloysP116", rows(FeAlloysP116Handbook::CASES), rows(FeAlloysP116Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP117", rows(FeAlloysP117Handbook::CASES), {}},
      {"zDefineFeAlloysP118", rows(FeAlloysP118Handbook::CASES), {}},
      {"zDefineFeAlloysP119", rows(FeAlloysP119Handbook::CASES), {}},
      {"zDefineFeAlloysP120", rows(FeAlloysP120Handbook::CASES), rows(FeAlloysP120Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP121", rows(FeAlloysP121Handbook::CASES), {}},
      {"zDefineFeAlloysP122", rows(FeAlloysP122Handbook::CASES), rows(FeAlloysP122Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP123", rows(FeAlloysP123Handbook::CASES), rows(FeAlloysP123Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP124", rows(FeAlloysP124Handbook::CASES), rows(FeAlloysP124Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP125", rows(FeAlloysP125Handbook::CASES), {}},
      {"zDefineFeAlloysP126", rows(FeAlloysP126Handbook::CASES), rows(FeAlloysP126Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP127", rows(FeAlloysP127Handbook::CASES), rows(FeAlloysP127Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP128", rows(FeAlloysP128Handbook::CASES), rows(FeAlloysP128Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP129", rows(FeAlloysP129Handbook::CASES), {}},
      {"zDefineFeAlloysP130", rows(FeAlloysP130Handbook::CASES), {}},
      {"zDefineFeAlloysP131", rows(FeAlloysP131Handbook::CASES), rows(FeAlloysP131Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP132", rows(FeAlloysP132Handbook::CASES), {}},
      {"zDefineFeAlloysP133", rows(FeAlloysP133Handbook::CASES), {}},
      {"zDefineFeAlloysP134", rows(FeAlloysP134Handbook::CASES), rows(FeAlloysP134Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP135", rows(FeAlloysP135Handbook::CASES), rows(FeAlloysP135Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP136", rows(FeAlloysP136Handbook::CASES), {}},
      {"zDefineFeAlloysP137", rows(FeAlloysP137Handbook::CASES), {}},
      {"zDefineFeAlloysP138", rows(FeAlloysP138Handbook::CASES), {}},
      {"zDefineFeAlloysP139", rows(FeAlloysP139Handbook::CASES), {}},
      {"zDefineFeAlloysP140", rows(FeAlloysP140Handbook::CASES), {}},
      {"zDefineFeAlloysP141", rows(FeAlloysP141Handbook::CASES), {}},
      {"zDefineFeAlloysP142", rows(FeAlloysP142Handbook::CASES), {}},
      {"zDefineFeAlloysP143", rows(FeAlloysP143Handbook::CASES), {}},
      {"zDefineFeAlloysP144", rows(FeAlloysP144Handbook::CASES), rows(FeAlloysP144Handbook::SOURCES_OWN)},
      {"zDefineFeAlloysP145", rows(FeAlloysP145Handbook::CASES), {}},
      {"zDefineFeAlloysP146", rows(FeAlloysP146Handbook::CASES), {}},
      {"zDefineFeAlloysP147", rows(FeAlloysP147Handbook::CASES), {}},
      {"zDefineFeAlloysP148", rows(FeAlloysP148Handbook::CASES), {}},
      {"zDefineFeAlloysP149", rows(FeAlloysP149Handbook::CASES), {}, false},
      // medium-manganese austenite-ferrite steels beside the austenites, and a
      // molybdenum steel whose yield rises from 200 C to 400 C in its tests
      {"zDefineFeAlloysP150", rows(FeAlloysP150Handbook::CASES), rows(FeAlloysP150Handbook::SOURCES_OWN), false},
      {"zDefineFeAlloysP151", rows(FeAlloysP151Handbook::CASES), {}},
      // laboratory ferritic alloys, melts and a glass
      {"zDefineFeAlloysP152", rows(FeAlloysP152Handbook::CASES), {}, false},
      // iron-nickel martensites, austenites and melts
      {"zDefineFeAlloysP153", rows(FeAlloysP153Handbook::CASES), rows(FeAlloysP153Handbook::SOURCES_OWN), false},
      // melts, platinum-metal ferrites and martensites, iron-silicon alloys
      {"zDefineFeAlloysP154", rows(FeAlloysP154Handbook::CASES), {}, false},
      // ferrosilicons, a hardened Fe-Ni-C steel, a high-silicon steel, TRIP 590
      {"zDefineFeAlloysP155", rows(FeAlloysP155Handbook::CASES), {}, false},
      // TRIP sheet steels
      {"zDefineFeAlloysP156", rows(FeAlloysP156Handbook::CASES), {}, false},
      // TRIP, dual-phase and HSLA sheet steels
      {"zDefineFeAlloysP157", rows(FeAlloysP157Handbook::CASES), rows(FeAlloysP157Handbook::SOURCES_OWN), false},
      // HSLA, complex-phase and dual-phase sheet steels
      {"zDefineFeAlloysP158", rows(FeAlloysP158Handbook::CASES), {}, false},
      // dual-phase sheet steels
      {"zDefineFeAlloysP159", rows(FeAlloysP159Handbook::CASES), rows(FeAlloysP159Handbook::SOURCES_OWN), false},
      // dual-phase, quench-and-partition and drawing sheet steels
      {"zDefineFeAlloysP160", rows(FeAlloysP160Handbook::CASES), {}, false},
      // drawing, ferrite-bainite, structural and spring steels
      {"zDefineFeAlloysP161", rows(FeAlloysP161Handbook::CASES), rows(FeAlloysP161Handbook::SOURCES_OWN), false},
      // structural sheet steels
      {"zDefineFeAlloysP162", rows(FeAlloysP162Handbook::CASES), {}, false},
  };
  return a;
}

}  // namespace

// Room temperature and one elevated temperature of each grade.
TEST(FeAlloysP116Handbook, ValuesAgreeWithTheHandbook) { ClassAudit::expectValuesAgree(audits()); }

// A source's value that parts from the handbook stays recorded as the
// source's: a corrected one fails here and goes back to the table of cases.
TEST(FeAlloysP116Handbook, SourcesOwnValuesAreRecorded) { ClassAudit::expectSourcesOwnRecorded(audits()); }

// The curves these classes supply (expansion and density, conductivity,
// tensile curves over temperature) keep their sign and the trend of an
// austenitic steel: the coefficients and the conductivity rise, the density
// and the strengths fall, the yield stays under the tensile strength.
TEST(FeAlloysP116Handbook, SuppliedCurvesHaveSignAndTrend) {
  for (const Audit& a : audits()) {
    if (!DataTest::isRegistered(a.name)) continue;
    SCOPED_TRACE(a.name);
    const HandbookCheck::Family& f = ClassAudit::familyOf(audits(), a);
    f.expectNonNegative({DefinePropNames::DENSITY, DefinePropNames::MTE, DefinePropNames::CTE,
                         DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                         DefinePropNames::YIELD_STRENGTH, DefinePropNames::PERCENT_ELONGATION});
    // ferritic, martensitic and mixed classes (their conductivity falls, their
    // expansion turns at the transformation) keep only sign and order
    if (!a.austenitic) {
      f.expectYieldBelowTensile();
      continue;
    }
    f.expectSteelTrends();
    f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.002, 1400);
    f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.002, 1400);
    // an austenite has no martensite to revert: its coefficients rise over
    // the whole range
    f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1300);
    f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1300);
    f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 1100);
    f.expectYieldBelowTensile();
  }
}
