// The Ohara lanthanum dense flints S-LAH53, S-LAH53V, S-LAH55V and S-LAH55VS (zDefineGlassesP141): the records keeping
// the rules of an Ohara record from their own data, S-LAH53 without critical temperatures or melt, S-LAH55V's melt
// ending 1.16 K past its softening point + 273 K and S-LAH55VS's on it; each pair of one pair of codes with one index;
// the degrees of their transmission zones, S-LAH55VS's level zone.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAH53 = 10845, SLAH53V = 10846, SLAH55V = 10847, SLAH55VS = 10848;

const Glasses& classP141() { return oharaClass(141, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAH53, "Ohara S-LAH53", 20, 4}, {SLAH53V, "Ohara S-LAH53V", 21, 4},
                         {SLAH55V, "Ohara S-LAH55V", 21, 4}, {SLAH55VS, "Ohara S-LAH55VS", 21, 4}};

// On L-LAH53's curves, held as L-LAH53's are; the melts ending where the
// catalogue ends them; the transmission the Nikon catalogue's, its zones
// meeting within 4E-08, S-LAH55V's from 0.14 at its first breakpoint.
const OharaRules RULES[] = {
    {SLAH53,   1, 0.5, 2e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-8, 0.1},
    {SLAH53V,  1, 0.5, 2e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-8, 0.1},
    {SLAH55V,  1, 0.5, 2e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 1.16, 4e-8, 0.2},
    {SLAH55VS, 1, 0.5, 2e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0,    4e-8, 0.1}};

// The degrees of each record's transmission zones (0 a level zone).
struct Zones {
  long uid;
  std::vector<int> degrees;
};
const Zones ZONES[] = {{SLAH53,   {2, 2, 3, 2, 2, 2, 2, 2, 3}},
                       {SLAH53V,  {2, 3, 2, 2, 2, 2, 2, 2, 3}},
                       {SLAH55V,  {2, 3, 3, 2, 2, 2, 2, 2, 3}},
                       {SLAH55VS, {2, 2, 2, 3, 2, 2, 0, 2, 2, 3}}};
// clang-format on

TEST(GlassesP141_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP141(), ROWS);
  EXPECT_EQ(83, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP141(), {SLAH53, SLAH53V, SLAH55V, SLAH55VS});
}

TEST(GlassesP141_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP141(), RULES, SLAH53); }

// Every curve against temperature of degree 2; the transmission within 0.02
// to 0.9995; S-LAH53's and S-LAH53V's breakpoints alike but for the third.
TEST(GlassesP141_Ohara, DegreesAndTransmissions) {
  const Glasses& g = classP141();
  for (const Zones& z : ZONES) expectOharaDegrees(g, z.uid, std::vector<int>(7, 2), z.degrees, 0.02, 0.9995);
  const BlockOfData &a = g.at(SLAH53, P::TRANSMISSION_VS_WL, 0, 0), &b = g.at(SLAH53V, P::TRANSMISSION_VS_WL, 0, 0);
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(i == 2, a.getTemperature(i) != b.getTemperature(i)) << i;
}

// The glasses of one pair of codes share every index curve; S-LAH55V and
// S-LAH55VS nothing else.
TEST(GlassesP141_Ohara, OneIndexForOnePairOfCodes) {
  const Glasses& g = classP141();
  EXPECT_EQ(nullptr, g.find(SLAH53, P::VISCOSITY, 1));
  for (int property : {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T}) {
    for (int o = 0; o < 7; ++o) {
      EXPECT_EQ(setTexts(g.at(SLAH53, property, 0, o)), setTexts(g.at(SLAH53V, property, 0, o))) << property << o;
    }
  }
  EXPECT_EQ(25, expectSetsSameWhere(g, SLAH55V, SLAH55VS, [](int property, int, int) {
              return property == P::REFRACTIVE_INDEX_VS_WL || property == P::REFRACTIVE_INDEX_VS_T;
            }));
}

}  // namespace
