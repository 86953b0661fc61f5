// Covestro's Makrolon ET3117 RE, ET3137 and ET3137 RE
// (zDefinePolycarbonatesP117): counts, identity, ET3117 RE as ET3117's
// sheet, and the sheet of ET3137 that ET3137 RE shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, ET3117 = 13864, ET3117RE = 13865, ET3137 = 13866, ET3137RE = 13867;

// With the classes of Makrolon 2805 MAS145 (the data sheet's citation) and
// ET3117.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 116, 117}, 8, 9);
  return n;
}

// Three grades, no separator: ET3117 RE of 12 curves, the ET3137 grades of
// 11, each of 12 single values.
TEST(PolycarbonatesP117_MakrolonET3117REToET3137RE, AppendsThreeGrades) {
  const Polycarbonates only(117, 117, 8, 3);
  expectRecordCounts(only, {{ET3117RE, 12, 12}, {ET3137, 11, 12}, {ET3137RE, 11, 12}});
}

// ET3117 RE is ET3117's grade without its tensile curve, melts and isobars:
// the same names, designation, note and glass transition, and the same first
// 24 sets.
TEST(PolycarbonatesP117_MakrolonET3117REToET3137RE, ET3117REIsET3117sSheet) {
  const Material &m = run().byId(ET3117), &re = run().byId(ET3117RE);
  expectNamedAs(m, re);
  expectSameDataSheet(m, re);
  expectNoSets(re, {DefinePropNames::ENG_STRESS_ENG_STRAIN, DefinePropNames::APPARENT_VISCOSITY,
                    DefinePropNames::SPECIFIC_VOLUME});
  expectEtSheets(run(), {{{ET3117RE, 2.4, 65, 130, 6.3, 2.4, 98, 74, 1.586, false}, 1e-3, 9.5e-3}});
}

// ET3137 and ET3137 RE are named, designated and composed as ET3117, of its
// glass transition of 146 C; rated HB at 0.75 mm with a temperature index of
// 80 C at 0.75 mm ahead of ET3117's Vicat temperature and breakdown
// strength, the Vicat temperature 145 C.  The two are one grade but for
// their names.
TEST(PolycarbonatesP117_MakrolonET3117REToET3137RE, ET3137Identity) {
  const Material &m = run().byId(ET3117), &a = run().byId(ET3137), &b = run().byId(ET3137RE);
  expectNamedAs(m, a);
  expectNamedAs(a, b);
  const std::string note = noteWithVicat(m, 145);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.75", "0.75 mm", 80)) + note.substr(note.find(", Vicat")),
            str(a.getMaterialNote()));
  EXPECT_NEAR(146.0, a.getTg() - 273.15, 1e-9);
  expectSameDataSheet(a, b);
  expectSetsOf(b, a);
}

// ET3137: 2.4 GPa in tension and flexure, a yield of 66 MPa at 6.3 %, 125 %
// at break, 100 and 74 MPa in flexure, the index 1.586, 1e14 ohm-m, 6.5e-5
// 1/K with the density line of 1.20 g/cm3 and the permittivity line through
// 3.1 and 3.0 alone; its other sets hold ET3117 RE's values, all worded as
// those and cited from the data sheet.
TEST(PolycarbonatesP117_MakrolonET3117REToET3137RE, ET3137Sheet) {
  expectEtSheets(run(), {{{ET3137, 2.4, 66, 125, 6.3, 2.4, 100, 74, 1.586, false}, 0, 0}});
  expectSameValues(
      run().byId(ET3117RE), run().byId(ET3137),
      {DefinePropNames::YIELD_STRENGTH, DefinePropNames::PERCENT_ELONGATION, DefinePropNames::FLEXURAL_STRENGTH});
  expectWordedAs(run().byId(ET3117RE), run().byId(ET3137));
  expectMakrolonSheetSources(run(), MAS145, {ET3117RE, ET3137, ET3137RE});
}

}  // namespace
