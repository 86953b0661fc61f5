// The Ohara barium light crowns S-BAL12, S-BAL14 and S-BAL35 (zDefineGlassesP133): the records keeping the rules of
// an Ohara record from their own data, S-BAL35's bulk modulus the catalogue's own, which misses its modulus and
// Poisson's ratio; S-BAL35's index L-BAL35's (zDefineGlassesP125), of the same codes; the transmissions, S-BAH10's
// (zDefineGlassesP131) carried over to each glass's own breakpoints with S-BAH10's own infrared zones; the densities
// of the nearest glasses.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LBAL35 = 10791, SBAH10 = 10809, SBAL12 = 10815, SBAL14 = 10816, SBAL35 = 10817;

const Glasses& classP133() { return oharaClass(133, 3); }

// clang-format off
const CountRow ROWS[] = {{SBAL12, "Ohara S-BAL12", 21, 4}, {SBAL14, "Ohara S-BAL14", 21, 4},
                         {SBAL35, "Ohara S-BAL35", 21, 4}};

// All three built on L-BAL35's curves; S-BAL35's bulk modulus, the
// catalogue's own, lies 0.17 GPa below E / (3 (1 - 2 v)).
const OharaRules RULES[] = {{SBAL12}, {SBAL14}, {SBAL35, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0.2}};
// clang-format on

double rt(const Glasses& g, long uid, int property) { return nikonValue(g, uid, property, 0, -1, 293.15); }

TEST(GlassesP133_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP133(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP133(), {SBAL12, SBAL14, SBAL35});
}

TEST(GlassesP133_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP133(), RULES, SBAL12); }

// The bulk modulus is the stored number: S-BAL35's lies one step of its
// last digit and more below what its modulus and Poisson's ratio give to one
// decimal, the two others' on it.
TEST(GlassesP133_Ohara, TheCataloguesBulkModulusOfSBal35) {
  const Glasses& g = classP133();
  for (long uid : {SBAL12, SBAL14, SBAL35}) {
    const double E = rt(g, uid, P::ELASTIC_MODULUS), v = rt(g, uid, P::POISSONS_RATIO);
    const double rounded = std::round(10 * E / (3 * (1 - 2 * v))) / 10;
    EXPECT_NEAR(uid == SBAL35 ? 0.2 : 0.0, rounded - rt(g, uid, P::BULK_MODULUS), 1e-9) << uid;
  }
}

// S-BAL35 carries L-BAL35's index, a glass of the same codes, every curve
// against wavelength and temperature the same texts on the same breakpoints.
TEST(GlassesP133_Ohara, SBal35HasLBal35sIndex) {
  const Glasses& p125 = oharaClass(125, 2);
  EXPECT_EQ(str(p125.byId(LBAL35).getOtherNames()), str(classP133().byId(SBAL35).getOtherNames()));
  for (int property : {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T}) {
    for (int o = 0; o < 7; ++o) {
      EXPECT_EQ(setTexts(p125.at(LBAL35, property, 0, o)), setTexts(classP133().at(SBAL35, property, 0, o)))
          << property << " " << o;
    }
  }
  EXPECT_NE(setTexts(p125.at(LBAL35, P::DL_L, 0)), setTexts(classP133().at(SBAL35, P::DL_L, 0)));
}

// The transmission of 10 mm at 20 C: S-BAL12's and S-BAL35's on eleven zones
// from 300 nm, S-BAL14's on ten from 330 nm, all three sharing the
// breakpoints from 1200 nm on and S-BAH10's own three zones there.
TEST(GlassesP133_Ohara, TheTransmissions) {
  const Glasses& g = classP133();
  const BlockOfData& s10 = oharaClass(131, 4).at(SBAH10, P::TRANSMISSION_VS_WL, 0, 0);
  for (long uid : {SBAL12, SBAL14, SBAL35}) {
    SCOPED_TRACE(uid);
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    const int zones = uid == SBAL14 ? 10 : 11;
    ASSERT_EQ(zones, t.getNumOfEqu());
    EXPECT_EQ(uid == SBAL14 ? 330 : 300, t.getTemperature(0));
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(str(s10.getEquation(10 - k)), str(t.getEquation(zones - k))) << k;
      EXPECT_EQ(s10.getTemperature(10 - k), t.getTemperature(zones - k)) << k;
    }
    EXPECT_EQ(1200, t.getTemperature(zones - 3));
    for (int k = 0; k < zones - 3; ++k) {
      EXPECT_GE(nikonDegree(t, k), 2) << k;
    }
    EXPECT_GT(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(0) + 20), 0.4);
  }
}

// The densities the catalogue does not give: S-BAL12's that of Nikon J-BAK2
// (zDefineGlassesP074), of the same codes; S-BAL35's that of Nikon J-SK5
// (zDefineGlassesP115), of the same codes; S-BAL14's weighted between the
// two nearest barium crowns, J-BAK4 and Hoya BAC4 (zDefineGlassesP010), and
// heavier for J-BAK1's, the heavier glass behind them.
TEST(GlassesP133_Ohara, DensitiesOfTheNearestBariumCrowns) {
  const Glasses& g = classP133();
  const Glasses nikon(74, 74, 40, 3), nikonSk(115, 115, 40, 3);
  const long JBAK1 = 13933, JBAK2 = 13934, JBAK4 = 13935, JSK5 = 13958;
  auto rho = [](const Glasses& c, long uid) { return nikonValue(c, uid, P::DENSITY, 0, -1, 293); };
  ASSERT_EQ(codesOf(nikon.byId(JBAK2)).d, codesOf(g.byId(SBAL12)).d);
  ASSERT_EQ(codesOf(nikonSk.byId(JSK5)).d, codesOf(g.byId(SBAL35)).d);
  EXPECT_NEAR(rho(nikon, JBAK2), rho(g, SBAL12), 2e-4);
  EXPECT_NEAR(rho(nikonSk, JSK5), rho(g, SBAL35), 2e-4);
  EXPECT_GT(rho(g, SBAL14), rho(nikon, JBAK4) + 0.02);
  EXPECT_LT(rho(g, SBAL14), (rho(nikon, JBAK4) + rho(nikon, JBAK1)) / 2);
}

}  // namespace
