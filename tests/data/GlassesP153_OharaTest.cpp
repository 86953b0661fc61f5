// The Ohara lanthanum flints S-LAM2, S-LAM3 and S-LAM7 (zDefineGlassesP153): the records keeping the rules of an Ohara
// record from their own data; their index other lanthanum glasses' 20 C curves carried over to their codes and over
// temperature by S-LAH60V's change with temperature, S-LAM3's 546.1 nm curve against temperature the catalogue's own in
// three zones; their transmission S-LAH60V's carried over to their own breakpoints.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP151_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAM2 = 10889, SLAM3 = 10890, SLAM7 = 10891;
const long ALL[] = {SLAM2, SLAM3, SLAM7};

const Glasses& classP153() { return oharaClass(153, 3); }

// clang-format off
const CountRow ROWS[] = {{SLAM2, "Ohara S-LAM2", 21, 4}, {SLAM3, "Ohara S-LAM3", 21, 4}, {SLAM7, "Ohara S-LAM7", 21, 4}};

// S-LAM3's 546.1 nm curve against temperature falls to -10 C and is level
// to 20 C, so its index is held to change with temperature by less than
// 1E-05/K either way at 589.3 nm.
const OharaRules RULES[] = {
    {SLAM2, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAM3, 0, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAM7, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP153_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP153(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP153(), {SLAM2, SLAM3, SLAM7});
}

TEST(GlassesP153_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP153(), RULES, SLAM2); }

// The 20 C curves of S-LAH64 (zDefineGlassesP143), S-LAL10
// (zDefineGlassesP149) and S-LAH63 (zDefineGlassesP143) carried over to the
// records' codes, then over temperature by S-LAH60V's change with
// temperature, S-LAM3's 546.1 nm line aside; the transmission S-LAH60V's
// carried over to the records' own breakpoints.
TEST(GlassesP153_Ohara, CarriedOverFromOtherLanthanumGlassesAndSLah60V) {
  const Glasses& g = classP153();
  expectIndexScaledFrom(g, SLAM2, oharaLanthanumFlints(), 10856);
  expectIndexScaledFrom(g, SLAM3, oharaClass(149, 3), 10875);
  expectIndexScaledFrom(g, SLAM7, oharaLanthanumFlints(), 10854);
  for (long uid : ALL) {
    expectDensityThroughExpansion(g, uid);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V, 1.0,
                                  uid == SLAM3 ? std::set<int>{2} : std::set<int>{});
    expectTransmissionOfSLah60V(g, uid);
  }
}

// S-LAM3's 546.1 nm curve against temperature in three zones meeting at 263
// and 293 K, level between them at its 20 C curve's index there.
TEST(GlassesP153_Ohara, SLam3AtOneWavelengthInThreeZones) {
  const Glasses& g = classP153();
  const BlockOfData& n = g.at(SLAM3, P::REFRACTIVE_INDEX_VS_T, 0, 2);
  ASSERT_EQ(3, n.getNumOfEqu());
  EXPECT_EQ(263, n.getTemperature(1));
  EXPECT_EQ(293, n.getTemperature(2));
  expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_T, 1e-8);
  EXPECT_EQ(0, nikonDegree(n, 1));
  EXPECT_NEAR(DataChecker::value(g.at(SLAM3, P::REFRACTIVE_INDEX_VS_WL, 0, 3), P::REFRACTIVE_INDEX_VS_WL, 546.1),
              DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 280), 1e-8);
  for (long uid : {SLAM2, SLAM7}) EXPECT_EQ(1, g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 2).getNumOfEqu()) << uid;
}

}  // namespace
