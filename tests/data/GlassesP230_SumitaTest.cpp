// The Sumita optical glasses of zDefineGlassesP230, no separator: the low-Tg crowns K-LCV93 and K-LCV161, the
// phosphate crowns K-PBK40 to K-PBK60 and the fluorophosphate crowns K-PFK80 and K-PFK85, each of the full layout of
// the maker's sheet with its thermal values; K-LCV93's curves the file's own, the others' supplied and held to the
// sheet's relations.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LCV93 = 14347, LCV161 = 14348, PBK40 = 14349, PBK50 = 14350, PBK60 = 14351, PFK80 = 14352, PFK85 = 14353;

const Glasses& classP230() { return sumitaClass(230); }

// clang-format off
const SumitaRow ROWS[] = {
    {{LCV93, "Sumita K-LCV93", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{LCV161, "Sumita K-LCV161", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PBK40, "Sumita K-PBK40", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PBK50, "Sumita K-PBK50", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PBK60, "Sumita K-PBK60", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PFK80, "Sumita K-PFK80", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PFK85, "Sumita K-PFK85", 10, 7}, 365, 1548.1, 10, 3, true, 3, true}};
// clang-format on

// The supplied glasses: their density within 3.1E-05 g/cm^3 of the 20 C value carried by dL/L, that value k / (D c)
// to two decimals, so the diffusivity within 1E-05 of k / (rho c); the two thicknesses, tabulated to three decimals,
// within 0.05 of Beer-Lambert in the edge, as K-LCV93's own are.
const SumitaNear SUPPLIED = {7e-5, 4e-4, 3.1e-5, 0.01, 0.05, 1e-5};

TEST(GlassesP230_Sumita, AppendsSevenGlassesOfTheSheetsLayout) {
  const Glasses& g = classP230();
  std::map<long, SumitaNear> near;
  for (long uid : {LCV161, PBK40, PBK50, PBK60, PFK80, PFK85}) near[uid] = SUPPLIED;
  near[LCV93].edge = 0.05;
  // K-PBK60's yielding point 54 K above Tg.
  const SetCounts total = expectSumitaRows(g, ROWS, 0, near, 54);
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(49, total.singles);
  for (const SumitaRow& r : ROWS) expectSumitaSheetRules(g, r.count.uid);
}

// The specific heats stored in calories from the file's J/(g-K): K-LCV93's 0.631 and K-PBK40's 0.836.
TEST(GlassesP230_Sumita, SpecificHeatInCalories) {
  const Glasses& g = classP230();
  auto single = [&](long uid) { return DataChecker::value(g.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15); };
  EXPECT_NEAR(0.15081261950286806, single(LCV93), 1e-9);
  EXPECT_NEAR(0.631 * ConstantsForSinglePointData::JOULES_TO_CALS, single(LCV93), 1e-9);
  EXPECT_NEAR(0.19980879541108984, single(PBK40), 1e-9);
}

// The transmission: ten zones at 10 mm for K-LCV161 (from 320 nm) and K-PBK40 (from 280 nm); five at 3 mm for
// K-PFK80, the fewest; the thinner sample the clearer in the supplied curves, as clear on the plateau of 0.998.
TEST(GlassesP230_Sumita, Transmission) {
  const Glasses& g = classP230();
  EXPECT_EQ(10, g.at(LCV161, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(320, g.at(LCV161, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(10, g.at(PBK40, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(280, g.at(PBK40, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(5, g.at(PFK80, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  expectSumitaTransmissionRows(g, ROWS, LCV93, 350, true);
  expectSumitaFlat(g, LCV93, 0, 460, 1500, 0.998, 1e-12);
}

}  // namespace
