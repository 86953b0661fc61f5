// The boiler-tube, duplex, cast stainless and ultra-high-strength steels
// against handbook values of each grade's class, at room temperature and at
// 773 K, and their supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTableP046_P056.h"

using SteelHandbookP046_P056::CASES;
using SteelHandbookP046_P056::Case;
using SteelHandbookP046_P056::Source;

namespace {

/// The classes zDefineFeAlloysP046 to P056 compiled in so far, loaded once.
const HandbookCheck::Family& steels() {
  static const HandbookCheck::Family f(
      [] {
        const std::vector<std::string> present = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 46, 56, 3));
        return present;
      }(),
      100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

bool loaded(long uid) {
  for (long i = 0; i < steels().size(); ++i)
    if (steels().materials()[(FXint)i].getUniqueID() == uid) return true;
  return false;
}

}  // namespace

TEST(SteelHandbookValuesP046_P056, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) {
    if (c.source != Source::NONE || !loaded(c.record)) continue;
    if (steels().expectAgrees(c)) ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(SteelHandbookValuesP046_P056, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE && loaded(c.record)) steels().expectSourcesOwn(c);
}

TEST(SteelHandbookValuesP046_P056, SuppliedCurvesStayNonNegative) {
  steels().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                              DefinePropNames::SPECIFIC_HEAT, DefinePropNames::THERMAL_DIFFUSIVITY,
                              DefinePropNames::ELASTIC_MODULUS, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                              DefinePropNames::YIELD_STRENGTH, DefinePropNames::PERCENT_ELONGATION,
                              DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::STRESS_RUPTURE,
                              DefinePropNames::ISOCHRONOUS_CREEP, DefinePropNames::CREEP_STRENGTH});
}

// Density and moduli fall with temperature and specific heat rises (up to
// the magnetic peak of the ferritic and martensitic grades near 1000 K); rupture strength falls with time, flow and isochronous
// stress rise with strain.
TEST(SteelHandbookValuesP046_P056, SuppliedCurvesFollowTheirTrend) {
  const struct {
    int property, direction;
    double slack, upTo;
  } trends[] = {
      {DefinePropNames::DENSITY, -1, 0.0005, 1e12},         {DefinePropNames::ELASTIC_MODULUS, -1, 0.002, 1e12},
      {DefinePropNames::SPECIFIC_HEAT, 1, 0.002, 950},
      {DefinePropNames::STRESS_RUPTURE, -1, 0.002, 1e12},   {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.002, 1e12},
      {DefinePropNames::ISOCHRONOUS_CREEP, 1, 0.002, 1e12}, {DefinePropNames::CREEP_STRENGTH, -1, 0.002, 1e12},
  };
  for (const auto& t : trends) steels().expectTrend(t.property, t.direction, t.slack, t.upTo);
}

// Wherever a supplied yield or tensile curve has a partner under the same
// labels, the yield curve stays under it over their common range.
TEST(SteelHandbookValuesP046_P056, SuppliedYieldStaysBelowTensileStrength) {
  const int YS = DefinePropNames::YIELD_STRENGTH, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;
  steels().forEachSuppliedCurve({YS}, [&](const Material& m, int, int q, int r, const BlockOfData& ys) {
    const BlockOfData* uts = DataTest::dataSet(m, UTS, q, r);
    if (!uts || DataTest::orientationLabel(m, YS, q, r) != DataTest::orientationLabel(m, UTS, q, r)) return;
    double lo = std::fmax(ys.getTemperature(0), uts->getTemperature(0));
    double hi = std::fmin(ys.getTemperature(ys.getNumOfEqu()), uts->getTemperature(uts->getNumOfEqu()));
    for (int k = 0; k <= 200 && hi > lo; ++k) {
      double x = lo + (hi - lo) * k / 200;
      double y = DataChecker::value(ys, YS, x), u = DataChecker::value(*uts, UTS, x);
      if (y > u) {
        ADD_FAILURE() << m.getFullName().text() << ", phase " << q << ", orientation " << r << ": yield " << y
                      << " MPa above the tensile strength " << u << " MPa at " << x << " K";
        break;
      }
    }
  });
}
