// The Hoya coloured filter glasses of zDefineGlassesP069: the sharp cut
// filters W-R715 to W-IR850, the multiband calibration filters UV28N to
// UV36N and the UV transmitting filters U325C to UL365S; identity, the
// expansion groups, the index at 20 C and the values the sheets give.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP063_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// The set is built on the first call and shared by the tests below, which only read it. The last
// argument, 20, matches the length of ROWS, separators included.
const Glasses& g() {
  static const Glasses glasses(69, 69, 66, 20);
  return glasses;
}

// The IDs do not follow catalogue order: W-IR850 is 14520, below W-R715's 14529, so no ID can be
// worked out from a record's position.
const long R715 = 14529, IR760 = 14530, IR850 = 14520, U325C = 14543, U360 = 14547, UL254S = 14570, UL365S = 14548;
const char* const SC = "sharp cut filter";
const char* const MB = "multiband calibration filter";
const char* const UV = "UV transmitting, visible absorbing filter";

// clang-format off
const CountRow ROWS[] = {
    {R715, "Hoya W-R715", 5, 0}, {IR760, "Hoya W-IR760", 1, 1}, {14531, "Hoya W-IR780", 1, 1},
    {14532, "Hoya W-IR800", 1, 1}, {14533, "Hoya W-IR830", 1, 1}, {IR850, "Hoya W-IR850", 1, 1},
    {-1, "-----", 0, 0}, {14538, "Hoya UV28N", 5, 0}, {14539, "Hoya UV30N", 5, 0}, {14540, "Hoya UV32N", 5, 0},
    {14541, "Hoya UV34N", 5, 0}, {14542, "Hoya UV36N", 5, 0}, {-1, "-----", 0, 0}, {U325C, "Hoya U325C", 1, 1},
    {14544, "Hoya U330", 5, 0}, {14545, "Hoya U340", 5, 0}, {14546, "Hoya U340A", 5, 0}, {U360, "Hoya U360", 5, 0},
    {UL254S, "Hoya UL254S", 1, 1}, {UL365S, "Hoya UL365S", 1, 1},
};

// The ten glasses that ROWS gives five curves; the eight with one curve and one single value stand
// in DENSITY_ONLY.
const FilterRow FILTERS[] = {
    {R715, SC, 798.15, 2.86, 2}, {14538, MB, 845.15, 2.61, 1}, {14539, MB, 806.15, 2.50, 2},
    {14540, MB, 845.15, 3.23, 2}, {14541, MB, 720.15, 4.01, 1}, {14542, MB, 860.15, 2.52, 1},
    {14544, UV, 743.15, 2.78, 1}, {14545, UV, 803.15, 2.92, 1}, {14546, UV, 882.15, 2.98, 2},
    {U360, UV, 793.15, 2.74, 2},
};

const DensityOnlyRow DENSITY_ONLY[] = {
    {IR760, SC, 823.15, 2.97, 2}, {14531, SC, 823.15, 2.97, 1}, {14532, SC, 828.15, 3.01, 2},
    {14533, SC, 818.15, 3.03, 1}, {IR850, SC, 823.15, 3.04, 2}, {U325C, UV, 723.15, 2.89, 1},
    {UL254S, "neutral density filter", 723.15, 2.89, 1}, {UL365S, UV, 800.15, 2.61, 3},
};
// clang-format on

double index(long uid, double wl) { return filterIndex(g(), uid, wl); }

TEST(GlassesP069_Hoya, AppendsThreeGroupsOfFilters) {
  const SetCounts total = expectCounts(g(), ROWS);
  // Ten glasses with 5 curves and eight with 1 make 10 * 5 + 8 = 58.
  EXPECT_EQ(58, total.curves);
  EXPECT_EQ(8, total.singles);
  EXPECT_EQ(g().start() + 20, g().end());
  // Both separators carry the ID -1, so they are reached by position, counted from 0 as in ROWS. A
  // glass added ahead of them shifts these numbers.
  for (int at : {6, 12}) {
    EXPECT_EQ("Si", str(g().record(at).getElementFamily())) << at;
    EXPECT_EQ(-1, g().record(at).getUniqueID()) << at;
  }
}

TEST(GlassesP069_Hoya, FilterGlasses) {
  expectFilterGlasses(g(), FILTERS, 3e-12);
  expectDensityOnlyFilters(g(), DENSITY_ONLY);
}

TEST(GlassesP069_Hoya, IndexFallsAndZonesMeet) { expectFilterIndexFalls(g(), ROWS, 1.50, 1.70); }

TEST(GlassesP069_Hoya, TheSheetsValues) {
  const auto value = [](long uid, int property, double x) {
    return DataChecker::value(g().at(uid, property, 0), property, x);
  };
  // Near the reference temperature the mean coefficient tends to the instantaneous one, hence one
  // value for both.
  EXPECT_NEAR(1.0005e-5, value(R715, P::MTE, 293), 5e-10);
  EXPECT_NEAR(1.0005e-5, value(R715, P::CTE, 293), 5e-10);
  // The density falls as the glass expands: 2.864 / 2.833 is about 1.011 over 330 K, or 1.1e-5 1/K
  // along each axis, in keeping with the coefficients above.
  EXPECT_NEAR(2.864, value(R715, P::DENSITY, 243), 5e-4);
  EXPECT_NEAR(2.833, value(R715, P::DENSITY, 573.16), 5e-4);
  for (double side : {-1e-9, 1e-9}) EXPECT_NEAR(1.542, index(R715, 800 + side), 1e-5);
  const double UL365S_INDEX[][2] = {{400, 1.550}, {600, 1.532}, {800, 1.526}, {1000, 1.524}};
  for (const auto& v : UL365S_INDEX) EXPECT_NEAR(v[1], index(UL365S, v[0]), 1e-5) << v[0];
  // Six samples, 900 to 1000, hold the index to one value within 1e-8, so the curve has to be flat
  // here and not merely falling slowly.
  for (double wl = 900; wl <= 1000; wl += 20) EXPECT_NEAR(1.531, index(U360, wl), 1e-8) << wl;
}

// U325C and UL254S have one index curve in the sheets; every other glass its
// own.
TEST(GlassesP069_Hoya, IndexTextsAreTheGlassesOwn) {
  std::vector<long> uids;
  // The separators' -1 is left out because it names no single glass to look up.
  for (const CountRow& r : ROWS)
    if (r.uid > 0) uids.push_back(r.uid);
  expectSetsSharedOnlyInGroups(g(), uids, P::REFRACTIVE_INDEX_VS_WL, 0, 0, {{U325C, UL254S}});
}

}  // namespace
