// The Ohara barium light crowns S-BAL41 and S-BAL42 and barium flints S-BAM4 and S-BAM12 (zDefineGlassesP134): the
// records keeping the rules of an Ohara record from their own data; the transmissions, S-BAH10's (zDefineGlassesP131)
// carried over to each glass's own breakpoints and zone degrees, with a level zone and S-BAH10's own infrared zones;
// the densities of the nearest glasses.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SBAL41 = 10818, SBAL42 = 10819, SBAM4 = 10820, SBAM12 = 10821;

const Glasses& classP134() { return oharaClass(134, 4); }

// clang-format off
const CountRow ROWS[] = {{SBAL41, "Ohara S-BAL41", 21, 4}, {SBAL42, "Ohara S-BAL42", 21, 4},
                         {SBAM4, "Ohara S-BAM4", 21, 4},   {SBAM12, "Ohara S-BAM12", 21, 4}};

// The light crowns built on L-BAL35's curves, the flints on L-LAH53's, which
// meet the 20 C curve within 2E-04.
const OharaRules RULES[] = {{SBAL41}, {SBAL42}, {SBAM4, 1, 0.5, 2e-4}, {SBAM12, 1, 0.5, 2e-4}};

// Each transmission's zone degrees (0 the level zone) and how many of its
// last zones are S-BAH10's own.
struct Zones {
  long uid;
  std::vector<int> degrees;
  int fromSBah10;
};
const Zones ZONES[] = {{SBAL41, {2, 3, 3, 3, 2, 3, 2, 0, 2, 2, 2}, 3},
                       {SBAL42, {2, 3, 4, 3, 3, 2, 0, 3, 2, 2, 2}, 3},
                       {SBAM4,  {2, 3, 3, 3, 4, 4, 2, 2}, 2},
                       {SBAM12, {2, 3, 3, 3, 2, 3, 0, 2, 2, 2}, 3}};
// clang-format on

TEST(GlassesP134_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP134(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP134(), {SBAL41, SBAL42, SBAM4, SBAM12});
}

TEST(GlassesP134_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP134(), RULES, SBAL41); }

// The transmission of 10 mm at 20 C: the zones of each glass's degrees, the
// level one at about 0.998, S-BAH10's own zones last; S-BAM4's breakpoints
// S-BAM12's without 600 and 1200 nm; the light crowns' from 300 and 290 nm.
TEST(GlassesP134_Ohara, TheTransmissions) {
  const Glasses& g = classP134();
  auto tr = [&](long uid) -> const BlockOfData& { return g.at(uid, P::TRANSMISSION_VS_WL, 0, 0); };
  for (const Zones& z : ZONES) expectOharaTransmissionZones(g, z.uid, z.degrees, z.fromSBah10);
  std::vector<double> bam12;
  for (int i = 0; i <= tr(SBAM12).getNumOfEqu(); ++i) {
    const double x = tr(SBAM12).getTemperature(i);
    if (x != 600 && x != 1200) bam12.push_back(x);
  }
  ASSERT_EQ(bam12.size(), (size_t)tr(SBAM4).getNumOfEqu() + 1);
  for (size_t i = 0; i < bam12.size(); ++i) EXPECT_EQ(bam12[i], tr(SBAM4).getTemperature((int)i)) << i;
  EXPECT_EQ(300, tr(SBAL41).getTemperature(0));
  EXPECT_EQ(290, tr(SBAL42).getTemperature(0));
}

// The densities the catalogue does not give: the light crowns' those of the
// Nikon dense crowns of the same codes, J-SK11 and J-SK12
// (zDefineGlassesP116); the barium flints' weighted towards the nearest Nikon
// barium flints, J-BAF4 (zDefineGlassesP072) and J-BAF12
// (zDefineGlassesP073).
TEST(GlassesP134_Ohara, DensitiesOfTheNearestGlasses) {
  const Glasses& g = classP134();
  const Glasses sk(116, 116, 40, 3), baf4(72, 72, 40, 4), baf12(73, 73, 40, 3);
  const long JBAF4 = 13947, JBAF12 = 13951, JSK11 = 13960, JSK12 = 13961;
  auto rho = [](const Glasses& c, long uid) { return nikonValue(c, uid, P::DENSITY, 0, -1, 293); };
  const long pairs[][2] = {{JSK11, SBAL41}, {JSK12, SBAL42}};
  for (const auto& p : pairs) {
    ASSERT_EQ(codesOf(sk.byId(p[0])).d, codesOf(g.byId(p[1])).d);
    EXPECT_NEAR(rho(sk, p[0]), rho(g, p[1]), 2e-4) << p[1];
  }
  EXPECT_NEAR(rho(baf4, JBAF4), rho(g, SBAM4), 0.02);
  EXPECT_NEAR(rho(baf12, JBAF12), rho(g, SBAM12), 0.005);
}

}  // namespace
