// The chromium, leaded and further high coppers and the first brasses of
// zDefineCuAlloysP19 onwards against handbook values of the grade or its
// class, the sources' own departures from them, and their supplied
// strength and rupture curves against plain physics over their range.
#include <gtest/gtest.h>

#include <vector>

#include "data/ClassAuditSupport.h"
#include "data/CuAlloysP19_HandbookTable.h"
#include "data/CuAlloysP20_HandbookTable.h"
#include "data/CuAlloysP21_HandbookTable.h"
#include "data/CuAlloysP22_HandbookTable.h"
#include "data/CuAlloysP23_HandbookTable.h"
#include "data/CuAlloysP24_HandbookTable.h"
#include "data/CuAlloysP25_HandbookTable.h"
#include "data/CuAlloysP26_HandbookTable.h"
#include "data/CuAlloysP27_HandbookTable.h"
#include "data/CuAlloysP28_HandbookTable.h"
#include "data/CuAlloysP29_HandbookTable.h"
#include "data/CuAlloysP30_HandbookTable.h"
#include "data/CuAlloysP31_HandbookTable.h"
#include "data/CuAlloysP32_HandbookTable.h"
#include "data/CuAlloysP33_HandbookTable.h"
#include "data/CuAlloysP34_HandbookTable.h"
#include "data/CuAlloysP35_HandbookTable.h"
#include "data/CuAlloysP36_HandbookTable.h"
#include "data/CuAlloysP37_HandbookTable.h"
#include "data/CuAlloysP38_HandbookTable.h"
#include "data/CuAlloysP39_HandbookTable.h"
#include "data/CuAlloysP40_HandbookTable.h"
#include "data/CuAlloysP41_HandbookTable.h"
#include "data/CuAlloysP42_HandbookTable.h"
#include "data/CuAlloysP43_HandbookTable.h"
#include "data/CuAlloysP44_HandbookTable.h"
#include "data/CuAlloysP45_HandbookTable.h"
#include "data/CuAlloysP46_HandbookTable.h"
#include "data/CuAlloysP47_HandbookTable.h"
#include "data/CuAlloysP48_HandbookTable.h"
#include "data/CuAlloysP49_HandbookTable.h"
#include "data/CuAlloysP50_HandbookTable.h"
#include "data/CuAlloysP51_HandbookTable.h"
#include "data/CuAlloysP52_HandbookTable.h"
#include "data/CuAlloysP53_HandbookTable.h"
#include "data/CuAlloysP54_HandbookTable.h"
#include "data/CuAlloysP55_HandbookTable.h"
#include "data/CuAlloysP56_HandbookTable.h"
#include "data/CuAlloysP57_HandbookTable.h"
#include "data/CuAlloysP58_HandbookTable.h"
#include "data/CuAlloysP59_HandbookTable.h"
#include "data/CuAlloysP60_HandbookTable.h"
#include "data/CuAlloysP61_HandbookTable.h"
#include "data/CuAlloysP62_HandbookTable.h"
#include "data/CuAlloysP63_HandbookTable.h"
#include "data/CuAlloysP64_HandbookTable.h"
#include "data/CuAlloysP65_HandbookTable.h"
#include "data/CuAlloysP66_HandbookTable.h"
#include "data/CuAlloysP67_HandbookTable.h"
#include "data/CuAlloysP68_HandbookTable.h"
#include "data/CuAlloysP69_HandbookTable.h"
#include "data/CuAlloysP70_HandbookTable.h"
#include "data/CuAlloysP71_HandbookTable.h"
#include "data/CuAlloysP72_HandbookTable.h"
#include "data/CuAlloysP73_HandbookTable.h"
#include "data/CuAlloysP74_HandbookTable.h"
#include "data/CuAlloysP75_HandbookTable.h"
#include "data/CuAlloysP76_HandbookTable.h"
#include "data/CuAlloysP77_HandbookTable.h"
#include "data/CuAlloysP78_HandbookTable.h"
#include "data/CuAlloysP79_HandbookTable.h"
#include "data/CuAlloysP80_HandbookTable.h"
#include "data/CuAlloysP81_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Family;

using ClassAudit::rows;

/// One class of the audit: its handbook rows and the sources' own rows.
struct Audit {
  // Passed to isRegistered as the key and to SCOPED_TRACE as the label, so it has to be spelled
  // exactly as the class is registered; a name that isRegistered does not know makes the curve
  // test pass over the row without a failure. It points at a string literal, so nothing here owns
  // or frees it.
  const char* name;
  // A row goes into one list or the other. The P19 table shows the split: its batch expands by
  // 20.0e-6/K up to 873 K against copper's 18.5e-6/K, about 8 % more, while the row allows 5 %, so
  // it stands in sourcesOwn and would fail among the cases. An empty sourcesOwn means the class
  // has no recorded departures.
  std::vector<Case> cases, sourcesOwn;
};

// One list serves all three tests, so a class added here enters the value check, the departure
// check and the curve check together. It is built on the first call, inside a running test and not
// during static initialisation. A new class needs its table header included above as well as a row
// here.
const std::vector<Audit>& audits() {
  // Audit has no constructor, so the braces fill its members in order: name, cases, sourcesOwn.
  // Both lists have the same type, so swapping CASES and SOURCES_OWN in a row still compiles and
  // only shows when the tests run. The third entry is {} where a class has no departures to list,
  // as for P20.
  static const std::vector<Audit> a = {
      {"zDefineCuAlloysP19", rows(CuAlloysP19Handbook::CASES), rows(CuAlloysP19Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP20", rows(CuAlloysP20Handbook::CASES), {}},
      {"zDefineCuAlloysP21", rows(CuAlloysP21Handbook::CASES), {}},
      {"zDefineCuAlloysP22", rows(CuAlloysP22Handbook::CASES), rows(CuAlloysP22Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP23", rows(CuAlloysP23Handbook::CASES), rows(CuAlloysP23Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP24", rows(CuAlloysP24Handbook::CASES), rows(CuAlloysP24Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP25", rows(CuAlloysP25Handbook::CASES), {}},
      {"zDefineCuAlloysP26", rows(CuAlloysP26Handbook::CASES), rows(CuAlloysP26Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP27", rows(CuAlloysP27Handbook::CASES), rows(CuAlloysP27Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP28", rows(CuAlloysP28Handbook::CASES), {}},
      {"zDefineCuAlloysP29", rows(CuAlloysP29Handbook::CASES), rows(CuAlloysP29Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP30", rows(CuAlloysP30Handbook::CASES), rows(CuAlloysP30Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP31", rows(CuAlloysP31Handbook::CASES), rows(CuAlloysP31Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP32", rows(CuAlloysP32Handbook::CASES), {}},
      {"zDefineCuAlloysP33", rows(CuAlloysP33Handbook::CASES), rows(CuAlloysP33Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP34", rows(CuAlloysP34Handbook::CASES), {}},
      {"zDefineCuAlloysP35", rows(CuAlloysP35Handbook::CASES), rows(CuAlloysP35Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP36", rows(CuAlloysP36Handbook::CASES), rows(CuAlloysP36Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP37", rows(CuAlloysP37Handbook::CASES), rows(CuAlloysP37Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP38", rows(CuAlloysP38Handbook::CASES), {}},
      {"zDefineCuAlloysP39", rows(CuAlloysP39Handbook::CASES), {}},
      {"zDefineCuAlloysP40", rows(CuAlloysP40Handbook::CASES), rows(CuAlloysP40Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP41", rows(CuAlloysP41Handbook::CASES), {}},
      {"zDefineCuAlloysP42", rows(CuAlloysP42Handbook::CASES), {}},
      {"zDefineCuAlloysP43", rows(CuAlloysP43Handbook::CASES), rows(CuAlloysP43Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP44", rows(CuAlloysP44Handbook::CASES), {}},
      {"zDefineCuAlloysP45", rows(CuAlloysP45Handbook::CASES), rows(CuAlloysP45Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP46", rows(CuAlloysP46Handbook::CASES), {}},
      {"zDefineCuAlloysP47", rows(CuAlloysP47Handbook::CASES), {}},
      {"zDefineCuAlloysP48", rows(CuAlloysP48Handbook::CASES), {}},
      {"zDefineCuAlloysP49", rows(CuAlloysP49Handbook::CASES), rows(CuAlloysP49Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP50", rows(CuAlloysP50Handbook::CASES), rows(CuAlloysP50Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP51", rows(CuAlloysP51Handbook::CASES), {}},
      {"zDefineCuAlloysP52", rows(CuAlloysP52Handbook::CASES), {}},
      {"zDefineCuAlloysP53", rows(CuAlloysP53Handbook::CASES), {}},
      {"zDefineCuAlloysP54", rows(CuAlloysP54Handbook::CASES), {}},
      {"zDefineCuAlloysP55", rows(CuAlloysP55Handbook::CASES), {}},
      {"zDefineCuAlloysP56", rows(CuAlloysP56Handbook::CASES), {}},
      {"zDefineCuAlloysP57", rows(CuAlloysP57Handbook::CASES), rows(CuAlloysP57Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP58", rows(CuAlloysP58Handbook::CASES), {}},
      {"zDefineCuAlloysP59", rows(CuAlloysP59Handbook::CASES), rows(CuAlloysP59Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP60", rows(CuAlloysP60Handbook::CASES), rows(CuAlloysP60Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP61", rows(CuAlloysP61Handbook::CASES), rows(CuAlloysP61Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP62", rows(CuAlloysP62Handbook::CASES), rows(CuAlloysP62Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP63", rows(CuAlloysP63Handbook::CASES), rows(CuAlloysP63Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP64", rows(CuAlloysP64Handbook::CASES), {}},
      {"zDefineCuAlloysP65", rows(CuAlloysP65Handbook::CASES), {}},
      {"zDefineCuAlloysP66", rows(CuAlloysP66Handbook::CASES), {}},
      {"zDefineCuAlloysP67", rows(CuAlloysP67Handbook::CASES), {}},
      {"zDefineCuAlloysP68", rows(CuAlloysP68Handbook::CASES), rows(CuAlloysP68Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP69", rows(CuAlloysP69Handbook::CASES), rows(CuAlloysP69Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP70", rows(CuAlloysP70Handbook::CASES), {}},
      {"zDefineCuAlloysP71", rows(CuAlloysP71Handbook::CASES), rows(CuAlloysP71Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP72", rows(CuAlloysP72Handbook::CASES), rows(CuAlloysP72Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP73", rows(CuAlloysP73Handbook::CASES), {}},
      {"zDefineCuAlloysP74", rows(CuAlloysP74Handbook::CASES), rows(CuAlloysP74Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP75", rows(CuAlloysP75Handbook::CASES), rows(CuAlloysP75Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP76", rows(CuAlloysP76Handbook::CASES), {}},
      {"zDefineCuAlloysP77", rows(CuAlloysP77Handbook::CASES), rows(CuAlloysP77Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP78", rows(CuAlloysP78Handbook::CASES), {}},
      {"zDefineCuAlloysP79", rows(CuAlloysP79Handbook::CASES), rows(CuAlloysP79Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP80", rows(CuAlloysP80Handbook::CASES), rows(CuAlloysP80Handbook::SOURCES_OWN)},
      {"zDefineCuAlloysP81", rows(CuAlloysP81Handbook::CASES), rows(CuAlloysP81Handbook::SOURCES_OWN)},
  };
  // The static vector outlives the call, so the reference stays valid and each call gives the same
  // elements. The curve test relies on this when it calls audits() again inside its own loop: the
  // row it holds belongs to the very vector handed over with it.
  return a;
}

}  // namespace

// Room temperature and one elevated temperature of each grade.
TEST(CuAlloysP19Handbook, ValuesAgreeWithTheHandbook) { ClassAudit::expectValuesAgree(audits()); }

// A source's value that parts from the handbook stays recorded as the
// source's: a corrected one fails here and goes back to the table of cases.
TEST(CuAlloysP19Handbook, SourcesOwnValuesAreRecorded) { ClassAudit::expectSourcesOwnRecorded(audits()); }

// Short-time strength falls as the alloy warms and the yield stays under
// the tensile strength; elongations are positive; rupture strength falls
// with the time to rupture.  (Density, conductivity, expansion and the
// other thermal curves are sampled with the whole family's.)
TEST(CuAlloysP19Handbook, SuppliedStrengthAndRuptureCurves) {
  for (const Audit& a : audits()) {
    // This comes before the family is asked for, so a class left out of the registry costs nothing
    // and reports no failure. The handbook rows of such a class stay in the list and take effect
    // here once it is registered.
    if (!DataTest::isRegistered(a.name)) continue;
    // The helpers below report from their own code, so this adds the class name to their failures.
    // The trace ends with each pass, so names do not pile up.
    SCOPED_TRACE(a.name);
    const Family& f = ClassAudit::familyOf(audits(), a);
    // A lower bound that the trend checks do not give: a strength fit that falls steadily can
    // still run below zero at its hot end. Elongation is checked here but gets no trend, since
    // ductility may rise or fall with temperature.
    f.expectNonNegative({DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH,
                         DefinePropNames::PERCENT_ELONGATION, DefinePropNames::STRESS_RUPTURE});
    // The -1 asks for a falling curve. Tensile and yield strength get the same three arguments, so
    // a change to one call belongs in the other too.
    f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.002, 1300);
    f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.002, 1300);
    // Two falling curves can still be in the wrong order: a yield going from 420 to 310 MPa passes
    // its trend beside a tensile strength going from 400 to 300 MPa. Not every tensile set has a
    // yield partner; C18200 has none at phase 1, orientation 0.
    f.expectYieldBelowTensile();
    // Rupture curves run over time, or over the Larson-Miller parameter for master curves, and not
    // over temperature, so they are walked one by one instead of going through expectTrend. Stress
    // should fall along either axis, because at a fixed temperature the parameter grows with time:
    // at 553.15 K with constant 10.5, 90 h gives 6.889 and 1100 h gives 7.490.
    f.forEachSuppliedCurve({DefinePropNames::STRESS_RUPTURE},
                           [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                             // The lambda captures nothing, so this has to be a static member and
                             // everything it needs comes in as arguments. NAN is no ordinary
                             // number: it compares unequal even to itself, so 0 is not an
                             // equivalent replacement.
                             Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
                           });
  }
}
