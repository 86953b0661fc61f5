// The Ohara lanthanum dense flints S-LAH97, S-LAH98 and S-LAH99 (zDefineGlassesP147): the records keeping the rules of
// an Ohara record from their own data; their density, index and transmission carried over from the catalogue's values
// and S-LAH60V's curves, the catalogue's level zones kept.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAH97 = 10868, SLAH98 = 10869, SLAH99 = 10870;
const long ALL[] = {SLAH97, SLAH98, SLAH99};

const Glasses& classP147() { return oharaClass(147, 3); }

// clang-format off
const CountRow ROWS[] = {{SLAH97, "Ohara S-LAH97", 21, 4}, {SLAH98, "Ohara S-LAH98", 21, 4},
                         {SLAH99, "Ohara S-LAH99", 21, 4}};

// S-LAH99's 20 C curve lies above 2; a quartic on 435 to 1014 nm misses a
// lanthanum flint's index by up to 5E-04; these flints' index rises by up to
// 1E-05/K, as S-LAH60V's does; the melt of S-LAH97's critical temperatures,
// written to nine digits in terms of 1E+03 that cancel, reaches its three
// points within 3E-06 in the exponent.
const OharaRules RULES[] = {
    {SLAH97, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 3e-6},
    {SLAH98, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAH99, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP147_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP147(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP147(), {SLAH97, SLAH98, SLAH99});
}

TEST(GlassesP147_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP147(), RULES, SLAH97); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by S-LAH60V's change with
// temperature; the transmission S-LAH60V's carried over to the record's own
// breakpoints, but for the catalogue's level zones from 700 nm.
TEST(GlassesP147_Ohara, CarriedOverFromSLah60V) {
  const Glasses& g = classP147();
  for (long uid : ALL) {
    expectDensityThroughExpansion(g, uid);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  }
  expectTransmissionOfSLah60V(g, SLAH97);
  for (long uid : {SLAH98, SLAH99}) {
    expectTransmissionOfSLah60V(g, uid, {6});
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(0, nikonDegree(t, 6)) << uid;
    EXPECT_EQ(700, t.getTemperature(6)) << uid;
  }
}

// S-LAH99's index lies above 2, so its codes begin with zeros.
TEST(GlassesP147_Ohara, CodesAboveTwo) {
  EXPECT_GT(nikonValue(classP147(), SLAH99, P::REFRACTIVE_INDEX_VS_WL, 0, 3, 587.56), 2);
  EXPECT_EQ("00", str(classP147().byId(SLAH99).getOtherNames()).substr(0, 2));
}

}  // namespace
