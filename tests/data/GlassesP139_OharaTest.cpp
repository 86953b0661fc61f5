// The Ohara fluorophosphate crowns S-FPM3, S-FPM4 and S-FPM5 and fluor crown S-FSL5 (zDefineGlassesP139): the
// records keeping the rules of an Ohara record from their own data, without critical temperatures, S-FSL5 still with a
// melt, their 20 C index through the catalogue's indices, falling as they warm; the degrees of their curves against
// temperature and of their transmission zones, the catalogue's level zones.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SFPM3 = 10837, SFPM4 = 10838, SFPM5 = 10839, SFSL5 = 10840;

const Glasses& classP139() { return oharaClass(139, 4); }

// clang-format off
const CountRow ROWS[] = {{SFPM3, "Ohara S-FPM3", 20, 4}, {SFPM4, "Ohara S-FPM4", 20, 4},
                         {SFPM5, "Ohara S-FPM5", 20, 4}, {SFSL5, "Ohara S-FSL5", 21, 4}};

// Fitted through the catalogue's indices, the index falling as they warm,
// S-FSL5's by as little as 3E-07/K at 70 C; S-FSL5's melt through points its
// note leaves unnamed; the transmission the Nikon catalogue's, its zones
// meeting within 4E-07, from below 0.2 at 290 nm (S-FSL5's from 0.43),
// rising to 390 nm, where the fluorophosphate crowns' values dip to 440 nm.
const OharaRules RULES[] = {
    {SFPM3, -1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2, 390, false, false, 1e-6, true},
    {SFPM4, -1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2, 390, false, false, 1e-6, true},
    {SFPM5, -1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2, 390, false, false, 1e-6, true},
    {SFSL5, -1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.5, 390, false, true,  3e-7, true}};

// The degrees of each record's curves against temperature, 435.8 to 1014 nm,
// and of its transmission zones (0 a level zone).
struct Degrees {
  long uid;
  std::vector<int> lines, zones;
};
const Degrees DEGREES[] = {
    {SFPM3, {2, 2, 2, 2, 2, 2, 2}, {2, 2, 3, 4, 2, 4, 3, 3, 3, 2}},
    {SFPM4, {2, 2, 2, 2, 2, 2, 2}, {2, 2, 3, 3, 2, 4, 3, 0, 3, 2}},
    {SFPM5, {3, 3, 3, 3, 3, 3, 3}, {2, 2, 3, 4, 2, 4, 2, 0, 1, 1, 2}},
    {SFSL5, {4, 4, 4, 3, 3, 3, 3}, {2, 3, 3, 4, 1, 2, 1, 3, 1, 1}}};
// clang-format on

TEST(GlassesP139_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP139(), ROWS);
  EXPECT_EQ(81, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP139(), {SFPM3, SFPM4, SFPM5, SFSL5});
}

TEST(GlassesP139_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP139(), RULES, SFPM3); }

// The notes the codes alone; no melt and no liquid phase but S-FSL5's, whose
// melt is its one set in the liquid phase.
TEST(GlassesP139_Ohara, NoCriticalTemperatures) {
  const Glasses& g = classP139();
  for (long uid : {SFPM3, SFPM4, SFPM5, SFSL5}) {
    const GlassCodes c = codesOf(g.byId(uid));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(c.d, c.e)), str(g.byId(uid).getMaterialNote()));
    EXPECT_EQ(uid == SFSL5, g.find(uid, P::VISCOSITY, 1) != nullptr) << uid;
  }
  int liquid = 0;
  DataTest::forEachDataSet(g.byId(SFSL5), [&](int property, int phase, int, const BlockOfData&) {
    if (phase == 1) {
      ++liquid;
      EXPECT_EQ(P::VISCOSITY, property);
    }
  });
  EXPECT_EQ(1, liquid);
}

// The curves' degrees; the transmission from 290 nm within 0.08 to 0.9992;
// S-FPM3's and S-FPM4's transmission breakpoints alike.
TEST(GlassesP139_Ohara, DegreesAndTransmissions) {
  const Glasses& g = classP139();
  for (const Degrees& d : DEGREES) {
    expectOharaDegrees(g, d.uid, d.lines, d.zones, 0.08, 0.9992);
    EXPECT_EQ(290, g.at(d.uid, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0)) << d.uid;
  }
  const BlockOfData &a = g.at(SFPM3, P::TRANSMISSION_VS_WL, 0, 0), &b = g.at(SFPM4, P::TRANSMISSION_VS_WL, 0, 0);
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  for (int i = 0; i <= a.getNumOfEqu(); ++i) EXPECT_EQ(a.getTemperature(i), b.getTemperature(i)) << i;
}

}  // namespace
