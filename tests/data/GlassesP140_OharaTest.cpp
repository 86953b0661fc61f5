// The Ohara titanium flint S-FTM16 and lanthanum dense flints S-LAH51, S-LAH52 and S-LAH52Q (zDefineGlassesP140): the
// records keeping the rules of an Ohara record from their own data, S-FTM16 without critical temperatures or melt,
// S-LAH51 without the 1014 nm curve against temperature and its curves at the six other test temperatures ending short
// of 1014 nm; the degrees of their curves against temperature and of their transmission zones, the catalogue's level
// zones; S-LAH52 and S-LAH52Q, of one pair of codes, sharing their expansion alone.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SFTM16 = 10841, SLAH51 = 10842, SLAH52 = 10843, SLAH52Q = 10844;

const Glasses& classP140() { return oharaClass(140, 4); }

// clang-format off
const CountRow ROWS[] = {{SFTM16, "Ohara S-FTM16", 20, 4}, {SLAH51, "Ohara S-LAH51", 20, 4},
                         {SLAH52, "Ohara S-LAH52", 21, 4}, {SLAH52Q, "Ohara S-LAH52Q", 21, 4}};

// S-FTM16 on L-TIM28's 20 C curve, its single quartics at the six other test
// temperatures meeting the lines within 6E-04; the lanthanum flints on
// L-LAH53's curves, held as L-LAH53's are; S-LAH51 with six lines; the
// transmission the Nikon catalogue's, its zones meeting within 4E-07,
// S-LAH52Q's from 0.13 at its first breakpoint.
const OharaRules RULES[] = {
    {SFTM16,  1, 0.5, 1e-4, 8e-6,   1e-3, 6e-4, 0, 643.8, 0, 0.16, 4e-7, 0.1},
    {SLAH51,  1, 0.5, 2e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.1, 460, false, false, 1e-6, false, 6},
    {SLAH52,  1, 0.5, 2e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.1},
    {SLAH52Q, 1, 0.5, 2e-4, 1.1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2}};

// The degrees of each record's curves against temperature from 435.8 nm and
// of its transmission zones (0 a level zone).
struct Degrees {
  long uid;
  std::vector<int> lines, zones;
};
const Degrees DEGREES[] = {
    {SFTM16,  {2, 4, 4, 3, 3, 3, 2}, {2, 4, 4, 3, 2, 0, 3, 2}},
    {SLAH51,  {2, 2, 2, 2, 2, 2},    {2, 2, 3, 2, 2, 2, 2, 2, 3}},
    {SLAH52,  {2, 2, 2, 2, 2, 2, 2}, {2, 3, 2, 2, 2, 2, 2, 2, 3}},
    {SLAH52Q, {2, 2, 2, 2, 2, 2, 2}, {2, 3, 3, 2, 2, 0, 2, 2, 2, 2}}};
// clang-format on

TEST(GlassesP140_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP140(), ROWS);
  EXPECT_EQ(82, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP140(), {SFTM16, SLAH51, SLAH52, SLAH52Q});
}

TEST(GlassesP140_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP140(), RULES, SFTM16); }

TEST(GlassesP140_Ohara, DegreesAndTransmissions) {
  for (const Degrees& d : DEGREES) expectOharaDegrees(classP140(), d.uid, d.lines, d.zones, 0.01, 0.9995);
}

// S-FTM16 without melt or liquid phase; S-LAH51's curves at the six other
// test temperatures end past its red line, short of 1014 nm, where its 20 C
// curve runs on.
TEST(GlassesP140_Ohara, WhereTheCurvesEnd) {
  const Glasses& g = classP140();
  EXPECT_EQ(nullptr, g.find(SFTM16, P::VISCOSITY, 1));
  const double red =
      g.at(SLAH51, P::REFRACTIVE_INDEX_VS_T, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  EXPECT_EQ(2326, g.at(SLAH51, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(3));
  for (int o : {0, 1, 2, 4, 5, 6}) {
    const double end = g.at(SLAH51, P::REFRACTIVE_INDEX_VS_WL, 0, o).getTemperature(1);
    EXPECT_GT(end, red) << o;
    EXPECT_LT(end, 1014) << o;
    EXPECT_EQ(1014, g.at(SLAH52, P::REFRACTIVE_INDEX_VS_WL, 0, o).getTemperature(1)) << o;
  }
}

// S-LAH52 and S-LAH52Q: one pair of codes and one expansion, every other set
// their own.
TEST(GlassesP140_Ohara, TheTwoGlassesOfOneCode) {
  const Glasses& g = classP140();
  EXPECT_EQ(str(g.byId(SLAH52).getOtherNames()), str(g.byId(SLAH52Q).getOtherNames()));
  EXPECT_EQ(25, expectSetsSameWhere(g, SLAH52, SLAH52Q, [](int property, int, int) {
              return property == P::DL_L || property == P::MTE || property == P::CTE;
            }));
}

}  // namespace
