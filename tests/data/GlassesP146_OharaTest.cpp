// The Ohara lanthanum dense flints S-LAH92, S-LAH93, S-LAH95 and S-LAH96 (zDefineGlassesP146): the records keeping the
// rules of an Ohara record from their own data; S-LAH96 without a melt; their density, index and transmission carried
// over from the catalogue's values and S-LAH60V's curves, the catalogue's own zones and lines kept.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAH92 = 10864, SLAH93 = 10865, SLAH95 = 10866, SLAH96 = 10867;
const long ALL[] = {SLAH92, SLAH93, SLAH95, SLAH96};

const Glasses& classP146() { return oharaClass(146, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAH92, "Ohara S-LAH92", 21, 4}, {SLAH93, "Ohara S-LAH93", 21, 4},
                         {SLAH95, "Ohara S-LAH95", 21, 4}, {SLAH96, "Ohara S-LAH96", 20, 4}};

// S-LAH92's 20 C curve misses rounding to its e code by 0.01 in its last
// digit, as the catalogue gives it; a quartic on 435 to 1014 nm misses a
// lanthanum flint's index by up to 5E-04; these flints' index rises by up to
// 1E-05/K, as S-LAH60V's does; the melt of S-LAH92's critical temperatures,
// written to nine digits in terms of 1E+03 that cancel, reaches its three
// points within 3E-06 in the exponent.
const OharaRules RULES[] = {
    {SLAH92, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0.1, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 3e-6},
    {SLAH93, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAH95, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAH96, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP146_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP146(), ROWS);
  EXPECT_EQ(83, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP146(), {SLAH92, SLAH93, SLAH95, SLAH96});
}

TEST(GlassesP146_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP146(), RULES, SLAH92); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by S-LAH60V's change with
// temperature, S-LAH96's scaled by the mean of its own two lines' slopes over
// S-LAH60V's; the transmission S-LAH60V's carried over to the record's own
// breakpoints, but for the catalogue's zones.
TEST(GlassesP146_Ohara, CarriedOverFromSLah60V) {
  const Glasses& g = classP146();
  for (long uid : ALL) expectDensityThroughExpansion(g, uid);
  for (long uid : {SLAH92, SLAH93, SLAH95})
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  const double scale = (slopeOverSLah60V(g, SLAH96, 2) + slopeOverSLah60V(g, SLAH96, 3)) / 2;
  EXPECT_GT(scale, 0.3);
  EXPECT_LT(scale, 0.45);
  expectChangeWithTemperatureOf(g, SLAH96, oharaLanthanumFlints(), OHARA_S_LAH60V, scale, {2, 3});
  expectTransmissionOfSLah60V(g, SLAH92, {5});
  expectTransmissionOfSLah60V(g, SLAH93, {5});
  expectTransmissionOfSLah60V(g, SLAH95, {0});
  expectTransmissionOfSLah60V(g, SLAH96);
}

// The catalogue's own low-degree pieces: S-LAH92's and S-LAH93's level zone
// from 650 nm, S-LAH95's first zone a straight line, S-LAH96's 546.1 and
// 589.3 nm curves against temperature straight lines.
TEST(GlassesP146_Ohara, TheCataloguesLowDegreePieces) {
  const Glasses& g = classP146();
  for (long uid : {SLAH92, SLAH93}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(0, nikonDegree(t, 5)) << uid;
    EXPECT_EQ(650, t.getTemperature(5)) << uid;
  }
  EXPECT_EQ(1, nikonDegree(g.at(SLAH95, P::TRANSMISSION_VS_WL, 0, 0), 0));
  for (int l = 0; l < 7; ++l) {
    EXPECT_EQ(l == 2 || l == 3 ? 1 : 2, nikonDegree(g.at(SLAH96, P::REFRACTIVE_INDEX_VS_T, 0, l), 0)) << l;
  }
}

}  // namespace
