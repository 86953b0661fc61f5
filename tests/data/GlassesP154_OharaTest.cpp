// The Ohara lanthanum flints S-LAM54, S-LAM55, S-LAM60 and S-LAM61 (zDefineGlassesP154): the records keeping the rules
// of an Ohara record from their own data; their index other lanthanum glasses' 20 C curves carried over to their codes
// and over temperature by S-LAH60V's change with temperature; their transmission S-LAH60V's carried over to their own
// breakpoints, held at 0.996 or more from 550 to 1200 nm.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP151_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAM54 = 10892, SLAM55 = 10893, SLAM60 = 10894, SLAM61 = 10895;
const long ALL[] = {SLAM54, SLAM55, SLAM60, SLAM61};

const Glasses& classP154() { return oharaClass(154, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAM54, "Ohara S-LAM54", 21, 4}, {SLAM55, "Ohara S-LAM55", 21, 4},
                         {SLAM60, "Ohara S-LAM60", 21, 4}, {SLAM61, "Ohara S-LAM61", 21, 4}};

const OharaRules RULES[] = {
    {SLAM54, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAM55, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAM60, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAM61, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP154_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP154(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP154(), {SLAM54, SLAM55, SLAM60, SLAM61});
}

TEST(GlassesP154_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP154(), RULES, SLAM54); }

// The 20 C curves of S-LAH64 and S-LAH63 (zDefineGlassesP143) and S-LAL10
// (zDefineGlassesP149) carried over to the records' codes, then over
// temperature by S-LAH60V's change with temperature; the transmission
// S-LAH60V's carried over to the records' own breakpoints, S-LAM55's at
// 550 nm raised to 0.996 (its breakpoints from 550 nm aside).
TEST(GlassesP154_Ohara, CarriedOverFromOtherLanthanumGlassesAndSLah60V) {
  const Glasses& g = classP154();
  expectIndexScaledFrom(g, SLAM54, oharaLanthanumFlints(), 10856);
  expectIndexScaledFrom(g, SLAM55, oharaLanthanumFlints(), 10854);
  expectIndexScaledFrom(g, SLAM60, oharaClass(149, 3), 10875);
  expectIndexScaledFrom(g, SLAM61, oharaClass(149, 3), 10875);
  for (long uid : ALL) {
    expectDensityThroughExpansion(g, uid);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
    expectTransmissionOfSLah60V(g, uid, uid == SLAM55 ? std::set<int>{4} : std::set<int>{});
  }
}

// From 550 to 1200 nm the transmission of 10 mm stays at 0.996 or more.
TEST(GlassesP154_Ohara, ClearFrom550To1200Nm) {
  for (long uid : ALL) {
    const BlockOfData& t = classP154().at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(0)), 0.03) << uid;
    EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(0)), 0.06) << uid;
    for (double wl = 550; wl <= 1200; wl += 1) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 0.996) << uid << ", " << wl << " nm";
    }
  }
}

}  // namespace
