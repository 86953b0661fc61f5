// Inconel 22 (Hastelloy C-22) of zDefineNiAlloysP10 behind its separator: the
// record, its single values from E and v, the resistivity pair, the tensile
// sets of three product forms and the 56 hot compression curves.
#include <gtest/gtest.h>

#include <set>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long C22 = 1855;

// One instance, built on first use, serves all tests here; it loads part 10 alone.
const Alloys& alloy22() {
  static const Alloys a(10, 10);
  return a;
}

}  // namespace

TEST(NiAlloysP10, AppendsASeparatorThenInconel22) {
  // The separator is a row of its own and has to come first, ahead of the alloy's record.
  expectRows(alloy22(), 10,
             {separator("Ni"),
              {C22, "Inconel 22 (Hastelloy C-22)",
               {{0, "N06022"}, {1, "2.4602"}, {2, "NiCr21Mo14W / NiCr21Mo13Fe4W3 / NW6022"}, {3, "NW6022"}}, "alloy 22", "Ni",
               "bal. Ni, (20-22.5) Cr, (12.5-14.5) Mo, (2-6) Fe, (2.5-3.5) W, 2.5 Co max, 0.5 Mn max, 0.35 V max, 0.08 Si max, "
               "S 0.02 max, 0.02 P max, 0.015 C max (wt %)",
               75, 3, 1627.15, 1661.15}});
  EXPECT_EQ("Curie temperature < $$-320F$$", str(alloy22().byId(C22).getMaterialNote()));
  expectOwnIdentifiers(alloy22().byId(C22));
  // A set keeps each property number once, so the 56 compression curves add just the entry 12.
  // This catches a property that is missing or unexpected, while the number of data sets, 75, is
  // checked by the row above.
  std::set<int> held;
  DataTest::forEachDataSet(alloy22().byId(C22), [&](int p, int, int, const BlockOfData&) { held.insert(p); });
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 16, 19, 24, 25, 27, 29}), held);
}

TEST(NiAlloysP10, SingleValuesFollowFromTheModulus) {
  const Alloys& a = alloy22();
  const double E = valueAt(a.at(C22, 3, 0), 3, 293);
  EXPECT_NEAR(205.8258, E, 1e-3);
  // The divisors are those of an isotropic solid with a Poisson's ratio of 0.3: G = E / (2 (1 +
  // 0.3)) = E / 2.6, about 79.16 GPa, and B = E / (3 (1 - 0.6)) = E / 1.2, about 171.52 GPa. A new
  // modulus fit must therefore move both values.
  EXPECT_NEAR(E / 2.6, valueAt(a.at(C22, 11, 0), 11, 293.15), 1e-3);
  EXPECT_NEAR(E / 1.2, valueAt(a.at(C22, 27, 0), 27, 293.15), 1e-3);
  EXPECT_EQ("", str(a.at(C22, 19, 0).note));
  // The identifier reads id, property, phase, orientation; -1 marks a set that lies on the phase
  // itself.
  EXPECT_EQ("1855|19|0|-1", str(a.at(C22, 19, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NE(std::string::npos, str(a.at(C22, 11, 0).getReference()).find("|||"));
  EXPECT_EQ(std::string::npos, str(a.at(C22, 19, 0).getReference()).find("|||"));
}

TEST(NiAlloysP10, ResistivityPairSharesOneText) {
  const Alloys& a = alloy22();
  expectTwin(a.at(C22, 2, 0), a.at(C22, 10, 0), "Hastelloy C-22");
  const BlockOfData& sigma = a.at(C22, 10, 0);
  EXPECT_EQ(373, sigma.getTemperature(1));
  EXPECT_EQ(873.16, sigma.getTemperature(2));
  EXPECT_NEAR(1.14e-6, valueAt(a.at(C22, 2, 0), 2, 293), 0.01e-6);
  // the four-breakpoint conductivity does not leak into the sets written after it
  EXPECT_EQ(3, a.at(C22, 1, 0).getNumOfEqu());
  // A curve has one segment fewer than breakpoints, so a leak from the conductivity would show
  // here as 3 instead of 1.
  EXPECT_EQ(1, a.at(C22, 25, 0).getNumOfEqu());
  EXPECT_EQ(873.16, a.at(C22, 25, 0).getTemperature(1));
}

TEST(NiAlloysP10, TensileSetsOfThreeProductForms) {
  const Alloys& a = alloy22();
  const char* forms[] = {"sheet", "plate", "bar"};
  for (int o = 0; o < 3; ++o)
    for (int p : {5, 13, 29}) {
      // The orientation number stands for the same product form in all three properties, so
      // strength, yield and elongation of one form can be paired by index.
      EXPECT_EQ(forms[o], a.orientationLabel(C22, p, 0, o));
      EXPECT_EQ("solution heat treated", a.phaseLabel(C22, p, 0));
      EXPECT_EQ(1033.16, a.at(C22, p, 0, o).getTemperature(1));
    }
}

TEST(NiAlloysP10, CompressionCurvesByRateAndTemperature) {
  const Alloys& a = alloy22();
  // The phase selects the strain rate and the orientation the temperature, 8 x 7 = 56 curves.
  // Phase 1, orientation 6 is the curve at 0.01/s and 1200, the one with three segments.
  expectFlowCurveGrid(a, C22, {0.001, 0.01, 0.05, 0.1, 0.5, 1, 5, 20}, {950, 1000, 1050, 1100, 1125, 1150, 1200},
                      [](int p, int o) { return p == 1 && o == 6 ? 3 : 2; }, 0.12);
  // Breakpoints of these curves are strains. With two segments index 2 is the end, so the 20/s
  // curve at 1050 stops at 0.157.
  EXPECT_EQ(0.157, a.at(C22, 12, 7, 2).getTemperature(2));
  EXPECT_EQ(0.0078, a.at(C22, 12, 1, 6).getTemperature(1));
  EXPECT_EQ("1855|12|7|6", str(a.at(C22, 12, 7, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("annealed, 20/s", a.phaseLabel(C22, 12, 7));
}
