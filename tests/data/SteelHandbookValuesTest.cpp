// The first iron and steel family against handbook values of each grade's
// class, at room temperature and at 773 K, and its supplied curves against
// plain physics over their whole range.  A wrong unit, magnitude, trend or
// borrowed curve shows here with the steel, the property and the set.
#include <gtest/gtest.h>

#include <set>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTable.h"

using SteelHandbook::CASES;
using SteelHandbook::Case;
using SteelHandbook::Source;

namespace {

/// The 147 records of zDefineFeAlloysP000 to P034, loaded once.
const HandbookCheck::Family& steels() {
  static const HandbookCheck::Family f(DataTest::range("zDefineFeAlloysP", 0, 34, 3), 200,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

TEST(SteelHandbookValues, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  std::set<long> steelsChecked;
  for (const Case& c : CASES) {
    if (c.source != Source::NONE || !steels().expectAgrees(c)) continue;
    ++checked;
    steelsChecked.insert(c.record);
  }
  EXPECT_GT(checked, 1200);
  EXPECT_GT(steelsChecked.size(), 130u);
}

// Where the handbook and the stored value part, the stored value must be the
// source's own: a quoted set, a single value its source states, a set
// derived from a quoted one, or a set that does what its note says.
TEST(SteelHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) steels().expectSourcesOwn(c);
}

TEST(SteelHandbookValues, SuppliedCurvesStayNonNegative) {
  steels().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                              DefinePropNames::SPECIFIC_HEAT, DefinePropNames::HEAT_CAPACITY,
                              DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                              DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS,
                              DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH});
}

// Below the ferrite-austenite change (about 1000 K) a steel's density and
// moduli fall with temperature and its resistivity and specific heat rise;
// the samples may wander back by a fraction of a per cent (fit ripple).
TEST(SteelHandbookValues, SuppliedCurvesFollowTheirTrend) {
  const struct {
    int property, direction;
    double slack;
  } trends[] = {
      {DefinePropNames::DENSITY, -1, 0.0005},           {DefinePropNames::ELASTIC_MODULUS, -1, 0.002},
      {DefinePropNames::SHEAR_MODULUS, -1, 0.002},      {DefinePropNames::BULK_MODULUS, -1, 0.01},
      {DefinePropNames::ELECTRICAL_RESISTIVITY, 1, 0.001}, {DefinePropNames::SPECIFIC_HEAT, 1, 0.002},
  };
  for (const auto& t : trends) steels().expectTrend(t.property, t.direction, t.slack, 950);
}
