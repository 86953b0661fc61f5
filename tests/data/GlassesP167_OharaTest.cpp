// The Ohara titanium flints S-TIM5, S-TIM8 and S-TIM22 (zDefineGlassesP167): the records keeping the rules of an Ohara
// record from their own data; S-TIM8's and S-TIM22's 20 C index other glasses' carried over to their codes, every
// record's index carried over temperature by S-TIM5's 435.8 nm curve, falling in proportion towards the red.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP167_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long STIM5 = 10940, STIM8 = 10941, STIM22 = 10942;
const long OHARA_S_TIM25 = 10943;

const Glasses& classP167() { return oharaClass(167, 3); }

// clang-format off
const CountRow ROWS[] = {{STIM5, "Ohara S-TIM5", 21, 4}, {STIM8, "Ohara S-TIM8", 21, 4},
                         {STIM22, "Ohara S-TIM22", 21, 4}};

// S-TIM5's transmission is 0.19 at its first breakpoint, 360 nm, as the catalogue's first zone gives it; its e code
// is the catalogue's misprint.
OharaRules stim5Rules() {
  OharaRules r = {STIM5,  1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2};
  r.printedECode = 670378;
  return r;
}
const OharaRules RULES[] = {
    stim5Rules(),
    {STIM8,  1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1},
    {STIM22, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1}};
// clang-format on

TEST(GlassesP167_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP167(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP167(), {STIM5, STIM8, STIM22});
}

TEST(GlassesP167_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP167(), RULES, STIM5); }

// The catalogue prints S-TIM5's e code with its first digits turned about ("670378"), and the record keeps it so, in
// its other names and its note: its own 20 C curve gives n_e 1.607, just above n_d 1.603, as an e code of 607378
// would lie just above its d code.
TEST(GlassesP167_Ohara, STim5KeepsTheCataloguesECode) {
  const Glasses& g = classP167();
  const GlassCodes c = codesOf(g.byId(STIM5));
  EXPECT_EQ(603380, c.d);
  EXPECT_EQ(670378, c.e);
  EXPECT_EQ("603380 670378", str(g.byId(STIM5).getOtherNames()));
  EXPECT_NE(std::string::npos, str(g.byId(STIM5).getMaterialNote()).find("670378 (e)"));
  const BlockOfData& twenty = g.at(STIM5, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  const double ne = DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, 546.07);
  EXPECT_EQ(607, std::lround(1000 * (ne - 1)));
}

// S-TIM5's 20 C curve carried over to S-TIM8's codes and S-TIM25's (zDefineGlassesP168) to S-TIM22's, both glasses
// taking S-TIM5's change with temperature; S-TIM5's curves against temperature its catalogue 435.8 nm curve's change in
// proportion, that curve within 5E-05 of its 20 C curve at 293.15 K.
TEST(GlassesP167_Ohara, CarriedOverFromSTim5AndSTim25) {
  const Glasses& g = classP167();
  expectCarriedOver(g, STIM8, g, STIM5, STIM5);
  expectCarriedOver(g, STIM22, oharaClass(168, 4), OHARA_S_TIM25, STIM5);
  expectChangeAsTheBlueLine(g, STIM5, 5e-5);
  expectDensityThroughExpansion(g, STIM5);
}

// The three glasses share the titanium flints' conductivity; S-TIM22's transmission alone has a breakpoint at 650 nm
// and S-TIM8's alone starts at 350 nm.
TEST(GlassesP167_Ohara, ConductivityAndTransmissionBreakpoints) {
  const Glasses& g = classP167();
  for (long uid : {STIM8, STIM22}) {
    EXPECT_EQ(25, expectSetsSameWhere(g, STIM5, uid, [](int p, int, int) { return p == P::THERMAL_CONDUCTIVITY; }));
  }
  const BlockOfData &t5 = g.at(STIM5, P::TRANSMISSION_VS_WL, 0, 0), &t8 = g.at(STIM8, P::TRANSMISSION_VS_WL, 0, 0),
                    &t22 = g.at(STIM22, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(9, t5.getNumOfEqu());
  EXPECT_EQ(9, t8.getNumOfEqu());
  ASSERT_EQ(10, t22.getNumOfEqu());
  EXPECT_EQ(360, t5.getTemperature(0));
  EXPECT_EQ(350, t8.getTemperature(0));
  EXPECT_EQ(360, t22.getTemperature(0));
  EXPECT_EQ(650, t22.getTemperature(5));
  for (int k = 1; k < 10; ++k) EXPECT_EQ(t5.getTemperature(k), t8.getTemperature(k) + (k == 1 ? 10 : 0)) << k;
}

}  // namespace
