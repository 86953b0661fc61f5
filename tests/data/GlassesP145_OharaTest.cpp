// The Ohara lanthanum dense flints S-LAH71, S-LAH79, S-LAH88 and S-LAH89 (zDefineGlassesP145): the records keeping the
// rules of an Ohara record from their own data; S-LAH79 without a melt; their density, index and transmission carried
// over from the catalogue's values and S-LAH60V's curves.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAH71 = 10860, SLAH79 = 10861, SLAH88 = 10862, SLAH89 = 10863;
const long ALL[] = {SLAH71, SLAH79, SLAH88, SLAH89};

const Glasses& classP145() { return oharaClass(145, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAH71, "Ohara S-LAH71", 21, 4}, {SLAH79, "Ohara S-LAH79", 20, 4},
                         {SLAH88, "Ohara S-LAH88", 21, 4}, {SLAH89, "Ohara S-LAH89", 21, 4}};

// S-LAH79's, S-LAH88's and S-LAH89's 20 C curves miss rounding to their codes
// by up to 0.05 in the codes' last digit, as the catalogue gives them; a
// quartic on 435 to 1014 nm misses a lanthanum flint's index by up to 5E-04;
// these flints' index rises by up to 1E-05/K, as S-LAH60V's does.
const OharaRules RULES[] = {
    {SLAH71, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAH79, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0.1, 643.8, 0, 0.16},
    {SLAH88, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0.1, 643.8, 0, 0.16},
    {SLAH89, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0.1, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP145_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP145(), ROWS);
  EXPECT_EQ(83, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP145(), {SLAH71, SLAH79, SLAH88, SLAH89});
}

TEST(GlassesP145_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP145(), RULES, SLAH71); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by S-LAH60V's change with
// temperature; the transmission S-LAH60V's carried over to the record's own
// breakpoints.
TEST(GlassesP145_Ohara, CarriedOverFromSLah60V) {
  for (long uid : ALL) expectDensityThroughExpansion(classP145(), uid);
  for (long uid : {SLAH71, SLAH79, SLAH88, SLAH89}) {
    expectChangeWithTemperatureOf(classP145(), uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  }
  for (long uid : {SLAH71, SLAH79, SLAH88, SLAH89}) expectTransmissionOfSLah60V(classP145(), uid);
}

// S-LAH79's index lies above 2, so its codes begin with zeros; S-LAH71 and
// S-LAH88 share their expansion's x2 term, so their CTEs one slope.
TEST(GlassesP145_Ohara, CodesAboveTwoAndOneSlope) {
  const Glasses& g = classP145();
  EXPECT_GT(nikonValue(g, SLAH79, P::REFRACTIVE_INDEX_VS_WL, 0, 3, 587.56), 2);
  EXPECT_EQ("00", str(g.byId(SLAH79).getOtherNames()).substr(0, 2));
  EXPECT_EQ("01", str(g.byId(SLAH79).getOtherNames()).substr(7, 2));
  auto slope = [&](long uid) {
    return nikonValue(g, uid, P::CTE, 0, -1, 573) - nikonValue(g, uid, P::CTE, 0, -1, 243);
  };
  EXPECT_NEAR(slope(SLAH71), slope(SLAH88), 1e-18);
  EXPECT_NE(nikonValue(g, SLAH71, P::CTE, 0, -1, 293), nikonValue(g, SLAH88, P::CTE, 0, -1, 293));
}

}  // namespace
