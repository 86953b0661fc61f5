// The element data against handbook values near room temperature, and the
// supplied curves of the elements against plain physics over their whole
// range.  A wrong unit, magnitude or fit shows here with the element, the
// property and the set.
#include <gtest/gtest.h>

#include "data/ElementHandbookTable.h"
#include "data/HandbookCheckSupport.h"

using ElementHandbook::CASES;
using ElementHandbook::Case;
using ElementHandbook::Source;

namespace {

/// All 103 element records, loaded once, with the checker hints of their sets.
const HandbookCheck::Family& elements() {
  static const HandbookCheck::Family f(DataTest::range("zDefineElementsP", 0, 40, 2), 110,
                                       HandbookCheck::Family::BY_INDEX);
  return f;
}

}  // namespace

TEST(ElementHandbookValues, RoomTemperatureValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && elements().expectAgrees(c)) ++checked;
  EXPECT_GT(checked, 300);
}

// Where the handbook and the stored value part, the stored value must be the
// source's own: a quoted set, a single value its source states, or a set
// derived from a quoted one.
TEST(ElementHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) elements().expectSourcesOwn(c);
}

// Conductivity, density, heat capacity and the moduli are never negative.
// The supplied curves (not the quoted ones, which are the source's) are
// sampled over their whole range.
TEST(ElementHandbookValues, SuppliedCurvesStayNonNegative) {
  elements().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                                DefinePropNames::SPECIFIC_HEAT, DefinePropNames::HEAT_CAPACITY,
                                DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                                DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS});
}
