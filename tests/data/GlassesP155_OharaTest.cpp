// The Ohara lanthanum flints S-LAM66 and S-LAM73 and the niobium flint S-NBH5 (zDefineGlassesP155): the records
// keeping the rules of an Ohara record from their own data; their index other catalogue glasses' 20 C curves carried
// over to their codes and over temperature by S-LAH60V's change with temperature; their transmission S-LAH60V's carried
// over to their own breakpoints.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP151_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAM66 = 10896, SLAM73 = 10897, SNBH5 = 10898;
const long ALL[] = {SLAM66, SLAM73, SNBH5};
const long OHARA_S_LAH63 = 10854, OHARA_S_LAH96 = 10867;

const Glasses& classP155() { return oharaClass(155, 3); }

// clang-format off
const CountRow ROWS[] = {{SLAM66, "Ohara S-LAM66", 21, 4}, {SLAM73, "Ohara S-LAM73", 21, 4},
                         {SNBH5, "Ohara S-NBH5", 21, 4}};

const OharaRules RULES[] = {
    {SLAM66, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAM73, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SNBH5,  1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP155_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP155(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP155(), {SLAM66, SLAM73, SNBH5});
}

TEST(GlassesP155_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP155(), RULES, SLAM66); }

// The 20 C curves of S-LAH60V and S-LAH63 (zDefineGlassesP143) and S-LAH96
// (zDefineGlassesP146) carried over to the records' codes, then over
// temperature by S-LAH60V's change with temperature; the transmission
// S-LAH60V's carried over to the records' own breakpoints.
TEST(GlassesP155_Ohara, CarriedOverFromOtherGlassesAndSLah60V) {
  const Glasses& g = classP155();
  expectIndexScaledFrom(g, SLAM66, oharaLanthanumFlints(), OHARA_S_LAH60V);
  expectIndexScaledFrom(g, SLAM73, oharaLanthanumFlints(), OHARA_S_LAH63);
  expectIndexScaledFrom(g, SNBH5, oharaClass(146, 4), OHARA_S_LAH96);
  for (long uid : ALL) {
    // The quadratic density curves keep to their expansion within 2E-06 (relative).
    expectDensityThroughExpansion(g, uid, 2e-6);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
    expectTransmissionOfSLah60V(g, uid);
  }
}

// S-LAM73's breakpoints are S-LAH60V's, its transmission S-LAH60V's throughout.
TEST(GlassesP155_Ohara, SLam73TransmitsAsSLah60V) {
  const BlockOfData& t = classP155().at(SLAM73, P::TRANSMISSION_VS_WL, 0, 0);
  const BlockOfData& s = oharaLanthanumFlints().at(OHARA_S_LAH60V, P::TRANSMISSION_VS_WL, 0, 0);
  ASSERT_EQ(s.getNumOfEqu(), t.getNumOfEqu());
  for (double wl = 350; wl <= 2400; wl += 5) {
    EXPECT_DOUBLE_EQ(DataChecker::value(s, P::TRANSMISSION_VS_WL, wl), DataChecker::value(t, P::TRANSMISSION_VS_WL, wl))
        << wl << " nm";
  }
}

}  // namespace
