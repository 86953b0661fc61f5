// The Ohara borosilicate crown S-BSL7 and dense barium crowns S-BSM2 and S-BSM10 (zDefineGlassesP135): the records
// keeping the rules of an Ohara record from their own data; the transmissions, S-BAH10's (zDefineGlassesP131) carried
// over to each glass's own breakpoints and zone degrees with S-BAH10's own infrared zones; the densities of the nearest
// glasses.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SBSL7 = 10822, SBSM2 = 10823, SBSM10 = 10824;

const Glasses& classP135() { return oharaClass(135, 3); }

// clang-format off
const CountRow ROWS[] = {{SBSL7, "Ohara S-BSL7", 21, 4}, {SBSM2, "Ohara S-BSM2", 21, 4},
                         {SBSM10, "Ohara S-BSM10", 21, 4}};

// All three built on L-BAL35's curves.
const OharaRules RULES[] = {{SBSL7}, {SBSM2}, {SBSM10}};

// Each transmission's zone degrees; the last three zones are S-BAH10's own.
struct Zones {
  long uid;
  std::vector<int> degrees;
};
const Zones ZONES[] = {{SBSL7,  {2, 2, 3, 3, 3, 3, 4, 3, 2, 2, 2}},
                       {SBSM2,  {2, 3, 4, 2, 4, 3, 3, 2, 2, 2}},
                       {SBSM10, {2, 3, 4, 2, 4, 3, 3, 2, 2, 2}}};
// clang-format on

TEST(GlassesP135_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP135(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP135(), {SBSL7, SBSM2, SBSM10});
}

TEST(GlassesP135_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP135(), RULES, SBSL7); }

// The transmission of 10 mm at 20 C: the zones of each glass's degrees,
// S-BAH10's own three last; S-BSM2's and S-BSM10's breakpoints alike but for
// the sixth, S-BSL7's holding all of theirs but that one and the fourth.
TEST(GlassesP135_Ohara, TheTransmissions) {
  const Glasses& g = classP135();
  auto tr = [&](long uid) -> const BlockOfData& { return g.at(uid, P::TRANSMISSION_VS_WL, 0, 0); };
  for (const Zones& z : ZONES) expectOharaTransmissionZones(g, z.uid, z.degrees, 3);
  std::vector<double> bsl7;
  for (int i = 0; i <= tr(SBSL7).getNumOfEqu(); ++i) bsl7.push_back(tr(SBSL7).getTemperature(i));
  for (int i = 0; i <= tr(SBSM2).getNumOfEqu(); ++i) {
    const double a = tr(SBSM2).getTemperature(i), b = tr(SBSM10).getTemperature(i);
    if (i == 5) {
      EXPECT_NE(a, b);
      continue;
    }
    EXPECT_EQ(a, b) << i;
    EXPECT_EQ(i != 3, std::find(bsl7.begin(), bsl7.end(), a) != bsl7.end()) << a;
  }
}

// The densities the catalogue does not give, weighted towards the nearest
// glasses: S-BSL7's that of a crown of the BK7 kind, Nikon J-BK7A
// (zDefineGlassesP076); S-BSM2's that of Nikon J-SK2 (zDefineGlassesP115);
// S-BSM10's heavier than Nikon J-SK10's (zDefineGlassesP116), for Hoya
// E-BACD10's beside it.
TEST(GlassesP135_Ohara, DensitiesOfTheNearestGlasses) {
  const Glasses& g = classP135();
  const Glasses bk7(76, 76, 40, 3), sk2(115, 115, 40, 3), sk10(116, 116, 40, 3);
  const long JBK7A = 13932, JSK2 = 13956, JSK10 = 13959;
  auto rho = [](const Glasses& c, long uid) { return nikonValue(c, uid, P::DENSITY, 0, -1, 293); };
  EXPECT_NEAR(rho(bk7, JBK7A), rho(g, SBSL7), 0.005);
  EXPECT_NEAR(rho(sk2, JSK2), rho(g, SBSM2), 0.005);
  EXPECT_GT(rho(g, SBSM10), rho(sk10, JSK10) + 0.02);
  EXPECT_LT(rho(g, SBSM10), rho(sk10, JSK10) + 0.08);
}

}  // namespace
