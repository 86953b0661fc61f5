// The Ohara titanium flints S-TIM25, S-TIM27, S-TIM28 and S-TIM35 (zDefineGlassesP168): the records keeping the rules
// of an Ohara record from their own data; the others' 20 C index other titanium flints' carried over to their codes,
// every record's index carried over temperature by S-TIM25's 435.8 nm curve, falling in proportion towards the red.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP167_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long STIM25 = 10943, STIM27 = 10944, STIM28 = 10945, STIM35 = 10946;
const long OHARA_S_TIM22 = 10942;

const Glasses& classP168() { return oharaClass(168, 4); }

// clang-format off
const CountRow ROWS[] = {{STIM25, "Ohara S-TIM25", 21, 4}, {STIM27, "Ohara S-TIM27", 21, 4},
                         {STIM28, "Ohara S-TIM28", 21, 4}, {STIM35, "Ohara S-TIM35", 21, 4}};

const OharaRules RULES[] = {
    {STIM25, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4},
    {STIM27, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4},
    {STIM28, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4},
    {STIM35, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4}};
// clang-format on

TEST(GlassesP168_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP168(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP168(), {STIM25, STIM27, STIM28, STIM35});
}

TEST(GlassesP168_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP168(), RULES, STIM25); }

// S-TIM22's 20 C curve (zDefineGlassesP167) carried over to S-TIM27's codes, S-TIM25's to S-TIM28's and S-TIM28's to
// S-TIM35's, all taking S-TIM25's change with temperature; S-TIM25's curves against temperature its catalogue 435.8 nm
// curve's change in proportion, that curve within 5E-06 of its 20 C curve at 293.15 K.
TEST(GlassesP168_Ohara, CarriedOverFromOtherTitaniumFlints) {
  const Glasses& g = classP168();
  expectCarriedOver(g, STIM27, oharaClass(167, 3), OHARA_S_TIM22, STIM25);
  expectCarriedOver(g, STIM28, g, STIM25, STIM25);
  expectCarriedOver(g, STIM35, g, STIM28, STIM25);
  expectChangeAsTheBlueLine(g, STIM25, 5e-6);
  expectDensityThroughExpansion(g, STIM25);
}

// S-TIM25 and S-TIM35 share the catalogue's conductivity, S-TIM25 and S-TIM28 the quadratic term of their expansion and
// S-TIM25 and S-TIM27 their Poisson's ratio; S-TIM35's transmission alone starts at 370 nm, each of ten zones.
TEST(GlassesP168_Ohara, SharedValuesAndTransmissionBreakpoints) {
  const Glasses& g = classP168();
  EXPECT_EQ(25, expectSetsSameWhere(g, STIM25, STIM35, [](int p, int, int) { return p == P::THERMAL_CONDUCTIVITY; }));
  auto quadratic = [&](long uid) {
    const std::string t = str(g.at(uid, P::DL_L, 0).getEquation(0));
    return t.substr(0, t.find("x2"));
  };
  EXPECT_EQ(quadratic(STIM25), quadratic(STIM28));
  EXPECT_NE(quadratic(STIM25), quadratic(STIM27));
  EXPECT_EQ(nikonValue(g, STIM25, P::POISSONS_RATIO, 0, -1, 293.15),
            nikonValue(g, STIM27, P::POISSONS_RATIO, 0, -1, 293.15));
  for (long uid : {STIM25, STIM27, STIM28, STIM35}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(10, t.getNumOfEqu()) << uid;
    EXPECT_EQ(uid == STIM35 ? 370 : 360, t.getTemperature(0)) << uid;
  }
  // S-TIM28's zone from 800 to 1200 nm is level, the glass's transmission there the catalogue's.
  const BlockOfData& t28 = g.at(STIM28, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(0, nikonDegree(t28, 6));
  EXPECT_EQ(800, t28.getTemperature(6));
  EXPECT_EQ(1200, t28.getTemperature(7));
}

}  // namespace
