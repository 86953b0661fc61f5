// The Ohara lanthanum crowns S-LAL54Q, S-LAL58, S-LAL59 and S-LAL61 (zDefineGlassesP152): the records keeping the rules
// of an Ohara record from their own data; S-LAL58 and S-LAL59 without an index at 1014 nm, their index at the six other
// test temperatures ending at 644.3 nm; their index other glasses' 20 C curves carried over to their codes and over
// temperature by L-LAL13's change with temperature, their transmission S-LAH60V's carried over to their own
// breakpoints.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP151_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAL54Q = 10885, SLAL58 = 10886, SLAL59 = 10887, SLAL61 = 10888;
const long ALL[] = {SLAL54Q, SLAL58, SLAL59, SLAL61};

const Glasses& classP152() { return oharaClass(152, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAL54Q, "Ohara S-LAL54Q", 21, 4}, {SLAL58, "Ohara S-LAL58", 20, 4},
                         {SLAL59, "Ohara S-LAL59", 20, 4},   {SLAL61, "Ohara S-LAL61", 21, 4}};

// S-LAL58 and S-LAL59 with six curves against temperature, none at 1014 nm.
const OharaRules RULES[] = {
    {SLAL54Q},
    {SLAL58, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 6},
    {SLAL59, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 6},
    {SLAL61}};
// clang-format on

TEST(GlassesP152_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP152(), ROWS);
  EXPECT_EQ(82, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP152(), {SLAL54Q, SLAL58, SLAL59, SLAL61});
}

TEST(GlassesP152_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP152(), RULES, SLAL54Q); }

// The 20 C curves of S-LAL7 (zDefineGlassesP148), S-LAL20 (zDefineGlassesP151),
// S-LAL10 (zDefineGlassesP149) and S-LAL19 (zDefineGlassesP150) carried over to
// the records' codes, then over temperature by L-LAL13's change with
// temperature; the transmission S-LAH60V's carried over to the records' own
// breakpoints.
TEST(GlassesP152_Ohara, CarriedOverFromOtherLanthanumCrownsLLal13AndSLah60V) {
  const Glasses& g = classP152();
  expectIndexScaledFrom(g, SLAL54Q, oharaClass(148, 4), 10871);
  expectIndexScaledFrom(g, SLAL58, oharaClass(151, 3), 10882);
  expectIndexScaledFrom(g, SLAL59, oharaClass(149, 3), 10875);
  expectIndexScaledFrom(g, SLAL61, oharaClass(150, 4), 10881);
  for (long uid : ALL) {
    const std::set<int> own = uid == SLAL58 || uid == SLAL59 ? std::set<int>{6} : std::set<int>{};
    expectDensityThroughExpansion(g, uid);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumCrownReference(), OHARA_L_LAL13, 1.0, own);
    expectTransmissionOfSLah60V(g, uid);
  }
}

// Without a 1014 nm line, S-LAL58's and S-LAL59's curves at the six other
// test temperatures end at 644.3 nm, their 20 C curve still at 2326 nm; the
// others' at 1014 nm.
TEST(GlassesP152_Ohara, TwoGlassesEndTheirIndexAt644Nm) {
  const Glasses& g = classP152();
  for (long uid : ALL) {
    const bool shortIndex = uid == SLAL58 || uid == SLAL59;
    EXPECT_EQ(shortIndex, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 6) == nullptr) << uid;
    EXPECT_NE(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 5)) << uid;
    EXPECT_EQ(2326, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(3)) << uid;
    for (int o : {0, 1, 2, 4, 5, 6}) {
      EXPECT_EQ(shortIndex ? 644.3 : 1014, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o).getTemperature(1)) << uid;
    }
  }
}

}  // namespace
