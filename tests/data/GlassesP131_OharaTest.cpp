// The Ohara titanium flint L-TIM28P (zDefineGlassesP131) and the separator that closes the L-series behind it: the
// record keeping the rules of an Ohara record from its own data, L-TIM28P the moulding variant of L-TIM28
// (zDefineGlassesP130), one record but for the codes and the index; the edges of its expansion, melt, conductivity
// and index.  The class holds these two entries so far; the S-series glasses S-BAH10 and S-BAH11 are to follow.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LTIM28 = 10807, LTIM28P = 10808;

const Glasses& classP131() { return oharaClass(131, 2); }

// clang-format off
const CountRow ROWS[] = {{LTIM28P, "Ohara L-TIM28P", 20, 4}, {-1, "-----", 0, 0}};

// The catalogue's curves of a titanium flint: the index hardly changes with
// temperature, at 589.3 nm by less than 1E-06/K, rising in the blue and
// falling in the red; the 480 nm curve stands 1.7E-04 above the 20 C curve
// and the 643.8 nm one lies 1.0E-03 below it; its n_d, 1.69449, falls 1E-05
// short of rounding to the d code's 1.695.
const OharaRules RULES[] = {{LTIM28P, 0, 0.5, 1.8e-4, 1e-6, 1.1e-3, 4e-4, 0.02}};
// clang-format on

TEST(GlassesP131_Ohara, AGlassAndTheSeparator) {
  const SetCounts total = expectCounts(classP131(), ROWS);
  EXPECT_EQ(20, total.curves);
  EXPECT_EQ(4, total.singles);
  expectIdsInLoadOrder(classP131(), {LTIM28P, -1});
  const Material& sep = classP131().record(1);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Si", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
}

TEST(GlassesP131_Ohara, TheGlassKeepsTheRules) { expectOharaRules(classP131(), RULES, LTIM28P); }

// L-TIM28P shares its record with L-TIM28, across the class before, but for
// the codes and the index, its curves against temperature alike but for
// their constants.
TEST(GlassesP131_Ohara, LTim28AndItsMouldingVariant) {
  const Glasses both(130, 131, 40, 6);
  expectOharaVariant(both, LTIM28, LTIM28P);
}

// dL/L nought at 293 K, where the mean CTE and the CTE agree; the melt at
// 10^6.59 Pa-s at its upper end, 0.16 K past the softening point; the
// conductivity's 0.0102 W/(cm-K) at 293 K; the identifiers of the record's
// sets.
TEST(GlassesP131_Ohara, EdgesOfTheRecord) {
  const Glasses& g = classP131();
  EXPECT_NEAR(0, nikonValue(g, LTIM28P, P::DL_L, 0, -1, 293), 5e-12);
  EXPECT_NEAR(nikonValue(g, LTIM28P, P::MTE, 0, -1, 293), nikonValue(g, LTIM28P, P::CTE, 0, -1, 293), 1e-14);
  const BlockOfData& melt = g.at(LTIM28P, P::VISCOSITY, 1);
  EXPECT_NEAR(6.59, std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(1))), 0.005);
  EXPECT_NEAR(0.0102, nikonValue(g, LTIM28P, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-9);
  EXPECT_EQ("10808|45|0|3", str(g.at(LTIM28P, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10808|0|0|-1", str(g.at(LTIM28P, P::DL_L, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, g.find(LTIM28P, P::TRANSMISSION_VS_WL, 0, 0));
}

}  // namespace
