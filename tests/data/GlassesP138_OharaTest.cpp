// The Ohara fluor crowns S-FPL51, S-FPL53 and S-FPL55 and fluorophosphate crown S-FPM2 (zDefineGlassesP138): the
// records keeping the rules of an Ohara record from their own data, without critical temperatures or melt, their index
// falling as they warm and their transmission from Ohara's catalogue; the degrees of their transmission zones, the
// catalogue's level zones.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SFPL51 = 10833, SFPL53 = 10834, SFPL55 = 10835, SFPM2 = 10836;

const Glasses& classP138() { return oharaClass(138, 4); }

// clang-format off
const CountRow ROWS[] = {{SFPL51, "Ohara S-FPL51", 20, 4}, {SFPL53, "Ohara S-FPL53", 20, 4},
                         {SFPL55, "Ohara S-FPL55", 20, 4}, {SFPM2, "Ohara S-FPM2", 20, 4}};

// Built on L-BAL35's 20 C curve through the catalogue's n_d and n_e, so that
// S-FPL51's Abbe number lies 0.79 and S-FPM2's 0.61 above their d codes';
// the index falling as they warm; the transmission the Ohara catalogue's,
// its zones meeting as its values' fit allows, within 4E-07, from 0.05 to
// 0.18 at its first breakpoint, rising to 400 nm, where the catalogue's
// values dip by 0.001 or 0.002 to 440 nm.
const OharaRules RULES[] = {
    {SFPL51, -1, 0.8, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2, 400, true},
    {SFPL53, -1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2, 400, true},
    {SFPL55, -1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2, 400, true},
    {SFPM2,  -1, 0.7, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 4e-7, 0.2, 400, true}};

// The degrees of each record's transmission zones (0 a level zone).
struct Zones {
  long uid;
  std::vector<int> degrees;
};
const Zones ZONES[] = {{SFPL51, {2, 2, 3, 4, 2, 4, 4, 0, 2}},
                       {SFPL53, {2, 2, 3, 4, 2, 4, 3, 3, 0, 2}},
                       {SFPL55, {2, 2, 3, 4, 2, 4, 3, 3, 3, 2}},
                       {SFPM2,  {2, 3, 4, 2, 4, 3, 3, 2}}};
// clang-format on

TEST(GlassesP138_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP138(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP138(), {SFPL51, SFPL53, SFPL55, SFPM2});
}

TEST(GlassesP138_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP138(), RULES, SFPL51); }

// No melt, no liquid phase, the note the codes alone.
TEST(GlassesP138_Ohara, NoCriticalTemperatures) {
  const Glasses& g = classP138();
  for (long uid : {SFPL51, SFPL53, SFPL55, SFPM2}) {
    const GlassCodes c = codesOf(g.byId(uid));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(c.d, c.e)), str(g.byId(uid).getMaterialNote()));
    EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 1)) << uid;
  }
}

// The transmission zones' degrees, S-FPM2's from 310 nm, the others' from
// 290 nm, within 0.01 to 0.9995; S-FPL53's and S-FPL55's breakpoints alike
// but for the ninth; S-FPL53 and S-FPL55, of one n_d and n_e, one index.
TEST(GlassesP138_Ohara, TransmissionsAndIndex) {
  const Glasses& g = classP138();
  for (const Zones& z : ZONES) {
    SCOPED_TRACE(z.uid);
    const BlockOfData& t = g.at(z.uid, P::TRANSMISSION_VS_WL, 0, 0);
    ASSERT_EQ((int)z.degrees.size(), t.getNumOfEqu());
    for (size_t k = 0; k < z.degrees.size(); ++k) EXPECT_EQ(z.degrees[k], nikonDegree(t, (int)k)) << k;
    EXPECT_EQ(z.uid == SFPM2 ? 310 : 290, t.getTemperature(0));
    for (double x = t.getTemperature(0); x <= 2400; x += 1) {
      const double v = DataChecker::value(t, P::TRANSMISSION_VS_WL, x);
      EXPECT_GE(v, 0.01 - 1e-9) << x;
      EXPECT_LE(v, 0.9995) << x;
    }
  }
  const BlockOfData &a = g.at(SFPL53, P::TRANSMISSION_VS_WL, 0, 0), &b = g.at(SFPL55, P::TRANSMISSION_VS_WL, 0, 0);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(i == 8, a.getTemperature(i) != b.getTemperature(i)) << i;
  for (int property : {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T}) {
    for (int o = 0; o < 7; ++o) {
      EXPECT_EQ(setTexts(g.at(SFPL53, property, 0, o)), setTexts(g.at(SFPL55, property, 0, o))) << property << o;
    }
  }
}

}  // namespace
