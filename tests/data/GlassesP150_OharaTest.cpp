// The Ohara lanthanum crowns S-LAL13, S-LAL14, S-LAL18 and S-LAL19 (zDefineGlassesP150): the records keeping the rules
// of an Ohara record from their own data; S-LAL14 without a melt; their density, index and transmission carried over
// from the catalogue's values, L-LAL13's change with temperature and S-LAH60V's transmission, the catalogue's level
// zones kept.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAL13 = 10878, SLAL14 = 10879, SLAL18 = 10880, SLAL19 = 10881;
const long ALL[] = {SLAL13, SLAL14, SLAL18, SLAL19};

const Glasses& classP150() { return oharaClass(150, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAL13, "Ohara S-LAL13", 21, 4}, {SLAL14, "Ohara S-LAL14", 20, 4},
                         {SLAL18, "Ohara S-LAL18", 21, 4}, {SLAL19, "Ohara S-LAL19", 21, 4}};

// S-LAL13's melt ends at the softening point + 272.16 K, as the catalogue
// gives it.
const OharaRules RULES[] = {
    {SLAL13, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, -0.84},
    {SLAL14, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {SLAL18, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {SLAL19, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP150_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP150(), ROWS);
  EXPECT_EQ(83, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP150(), {SLAL13, SLAL14, SLAL18, SLAL19});
}

TEST(GlassesP150_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP150(), RULES, SLAL13); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by L-LAL13's change with
// temperature; the transmission S-LAH60V's carried over to the record's own
// breakpoints.
TEST(GlassesP150_Ohara, CarriedOverFromLLal13AndSLah60V) {
  for (long uid : ALL) {
    expectDensityThroughExpansion(classP150(), uid);
    expectChangeWithTemperatureOf(classP150(), uid, oharaLanthanumCrownReference(), OHARA_L_LAL13);
  }
  for (long uid : {SLAL13, SLAL18}) expectTransmissionOfSLah60V(classP150(), uid);
}

// The catalogue's level zones, S-LAL14's from 700 nm and S-LAL19's from
// 500 nm, both to 1200 nm; S-LAL13's melt ending short of the softening point
// + 273 K, where it reaches 10^6.6 Pa-s.
TEST(GlassesP150_Ohara, LevelZonesAndAShortMelt) {
  const Glasses& g = classP150();
  expectTransmissionOfSLah60V(g, SLAL14, {7});
  expectTransmissionOfSLah60V(g, SLAL19, {5});
  const int level[][2] = {{(int)SLAL14, 7}, {(int)SLAL19, 5}};
  for (const auto& z : level) {
    const BlockOfData& t = g.at(z[0], P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(0, nikonDegree(t, z[1])) << z[0];
    EXPECT_EQ(1200, t.getTemperature(z[1] + 1)) << z[0];
  }
  const BlockOfData& melt = g.at(SLAL13, P::VISCOSITY, 1);
  EXPECT_LT(melt.getTemperature(1), oharaMeltAt(melt, 6.6));
  EXPECT_GT(melt.getTemperature(1), oharaMeltAt(melt, 6.6) - 1);
  EXPECT_EQ(nullptr, g.find(SLAL14, P::VISCOSITY, 1));
}

}  // namespace
