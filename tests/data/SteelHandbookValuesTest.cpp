// The first iron and steel family against handbook values of each grade's
// class, at room temperature and at 773 K, and its supplied curves against
// plain physics over their whole range.  A wrong unit, magnitude, trend or
// borrowed curve shows here with the steel, the property and the set.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTable.h"
#include "data/SteelHandbookTableP057_P061.h"

using SteelHandbook::Case;
using SteelHandbook::Source;

namespace {

/// The classes of the iron and steel families compiled in, in load order,
/// loaded once.
const HandbookCheck::Family& steels() {
  static const HandbookCheck::Family f(
      [] {
        const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 0, 162, 3));
        return classes;
      }(),
      1000, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// Every table's rows.
const std::vector<Case>& CASES() {
  static const std::vector<Case> all = [] {
    std::vector<Case> v(std::begin(SteelHandbook::CASES), std::end(SteelHandbook::CASES));
    v.insert(v.end(), std::begin(SteelHandbook::CASES_P057_P061), std::end(SteelHandbook::CASES_P057_P061));
    return v;
  }();
  return all;
}

}  // namespace

TEST(SteelHandbookValues, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  std::set<long> steelsChecked;
  for (const Case& c : CASES()) {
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
  for (const Case& c : CASES())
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
TEST(SteelHandbookValues, SuppliedCurvesFollowTheirTrend) { steels().expectSteelTrends(); }

// A yield strength stays below the tensile strength of the same condition:
// wherever a supplied yield or tensile curve has a partner under the same
// labels, the yield curve stays under it over their common range.
TEST(SteelHandbookValues, SuppliedYieldStaysBelowTensileStrength) {
  // 4340 sheet: the yield set is of sheet treated to a 200 ksi yield, the
  // quoted tensile set of sheet treated to 170 to 220 ksi; both notes say so.
  steels().expectYieldBelowTensile({std::make_tuple(1108L, 0, 0)});
}

// The electrons alone carry L0 T / rho (Wiedemann-Franz, L0 = 2.44e-8
// W ohm/K^2); a steel's conductivity, lattice part included, is never much
// below that.  Every supplied conductivity curve is held to 0.95 of it
// against each resistivity curve of the same phase over their common range.
TEST(SteelHandbookValues, SuppliedConductivityCarriesTheElectronicPart) {
  const int K = DefinePropNames::THERMAL_CONDUCTIVITY, RES = DefinePropNames::ELECTRICAL_RESISTIVITY;
  const double L0 = 2.44e-8;
  // 4130 (and 4135, which has no resistivity): the note says the data above
  // 100 C were multiplied by 0.8.
  const long scaledByItsNote = 1102;
  steels().forEachSuppliedCurve({K}, [&](const Material& m, int, int q, int r, const BlockOfData& k) {
    if (m.getUniqueID() == scaledByItsNote) return;
    DataTest::forEachDataSet(m, [&](int p, int q2, int, const BlockOfData& rho) {
      if (p != RES || q2 != q || rho.isSinglePointData()) return;
      double lo = std::fmax(k.getTemperature(0), rho.getTemperature(0));
      double hi = std::fmin(k.getTemperature(k.getNumOfEqu()), rho.getTemperature(rho.getNumOfEqu()));
      for (int s = 0; s <= 100 && hi > lo; ++s) {
        double x = lo + (hi - lo) * s / 100;
        double electronic = L0 * x / DataChecker::value(rho, RES, x) / 100;  // W/(cm-K)
        double v = DataChecker::value(k, K, x);
        if (v < 0.95 * electronic) {
          ADD_FAILURE() << m.getFullName().text() << ", orientation " << r << ": conductivity " << v
                        << " W/cm-K at " << x << " K under the electronic part " << electronic;
          break;
        }
      }
    });
  });
}
