// The Ohara lanthanum dense flints S-LAH65V, S-LAH65VS and S-LAH66 (zDefineGlassesP144): the records keeping the rules
// of an Ohara record from their own data; their density, index and transmission carried over from the catalogue's
// values and S-LAH60V's curves.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAH65V = 10857, SLAH65VS = 10858, SLAH66 = 10859;
const long ALL[] = {SLAH65V, SLAH65VS, SLAH66};

const Glasses& classP144() { return oharaClass(144, 3); }

// clang-format off
const CountRow ROWS[] = {{SLAH65V, "Ohara S-LAH65V", 21, 4}, {SLAH65VS, "Ohara S-LAH65VS", 21, 4},
                         {SLAH66, "Ohara S-LAH66", 21, 4}};

// A quartic on 435 to 1014 nm misses a lanthanum flint's index by up to 5E-04;
// these flints' index rises by up to 1E-05/K, as S-LAH60V's does; the melt of
// S-LAH65VS's critical temperatures, written to nine digits in terms of 1E+03
// that cancel, reaches its three points within 3E-06 in the exponent.
const OharaRules RULES[] = {
    {SLAH65V, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAH65VS, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 3e-6},
    {SLAH66, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP144_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP144(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP144(), {SLAH65V, SLAH65VS, SLAH66});
}

TEST(GlassesP144_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP144(), RULES, SLAH65V); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by S-LAH60V's change with
// temperature; the transmission S-LAH60V's carried over to the record's own
// breakpoints.
TEST(GlassesP144_Ohara, CarriedOverFromSLah60V) {
  for (long uid : ALL) expectDensityThroughExpansion(classP144(), uid);
  for (long uid : {SLAH65V, SLAH65VS, SLAH66}) {
    expectChangeWithTemperatureOf(classP144(), uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  }
  for (long uid : {SLAH65V, SLAH65VS, SLAH66}) expectTransmissionOfSLah60V(classP144(), uid);
}

// S-LAH65V and S-LAH65VS: the same e code, Tg and shear modulus, their
// expansions 1E-07 (T - 293 K) apart, and so their mean CTEs 1E-07/K apart.
TEST(GlassesP144_Ohara, TheTwoS_LAH65Glasses) {
  const Glasses& g = classP144();
  EXPECT_EQ(codesOf(g.byId(SLAH65V)).e, codesOf(g.byId(SLAH65VS)).e);
  EXPECT_NE(codesOf(g.byId(SLAH65V)).d, codesOf(g.byId(SLAH65VS)).d);
  EXPECT_EQ(g.byId(SLAH65V).getTg(), g.byId(SLAH65VS).getTg());
  EXPECT_EQ(nikonValue(g, SLAH65V, P::SHEAR_MODULUS, 0, -1, 293.15),
            nikonValue(g, SLAH65VS, P::SHEAR_MODULUS, 0, -1, 293.15));
  for (double T = 243; T <= 573.16; T += 30) {
    EXPECT_NEAR(1e-7 * (T - 293),
                nikonValue(g, SLAH65VS, P::DL_L, 0, -1, T) - nikonValue(g, SLAH65V, P::DL_L, 0, -1, T), 1e-12)
        << T;
    EXPECT_NEAR(1e-7, nikonValue(g, SLAH65VS, P::MTE, 0, -1, T) - nikonValue(g, SLAH65V, P::MTE, 0, -1, T), 1e-15) << T;
  }
}

}  // namespace
