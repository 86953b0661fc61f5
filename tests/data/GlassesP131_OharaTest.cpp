// The Ohara titanium flint L-TIM28P (zDefineGlassesP131), the separator that closes the L-series behind it and the
// S-series barium dense flints S-BAH10 and S-BAH11: the records keeping the rules of an Ohara record from their own
// data, L-TIM28P the moulding variant of L-TIM28 (zDefineGlassesP130), one record but for the codes and the index;
// the edges of L-TIM28P's expansion, melt, conductivity and index; the S-series glasses' transmission, S-BAH11's
// S-BAH10's carried over to its own breakpoints, and their supplied densities.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LTIM28 = 10807, LTIM28P = 10808, SBAH10 = 10809, SBAH11 = 10810;

const Glasses& classP131() { return oharaClass(131, 4); }

// clang-format off
const CountRow ROWS[] = {{LTIM28P, "Ohara L-TIM28P", 20, 4}, {-1, "-----", 0, 0},
                         {SBAH10, "Ohara S-BAH10", 21, 4},  {SBAH11, "Ohara S-BAH11", 21, 4}};

// The catalogue's curves of a titanium flint: the index hardly changes with
// temperature, at 589.3 nm by less than 1E-06/K, rising in the blue and
// falling in the red; the 480 nm curve stands 1.7E-04 above the 20 C curve
// and the 643.8 nm one lies 1.0E-03 below it; its n_d, 1.69449, falls 1E-05
// short of rounding to the d code's 1.695.  The barium dense flints are built
// on L-LAH53's curves: their curves against temperature meet the 20 C curve
// within 2E-04, as L-LAH53's do.
const OharaRules RULES[] = {{LTIM28P, 0, 0.5, 1.8e-4, 1e-6, 1.1e-3, 4e-4, 0.02},
                            {SBAH10, 1, 0.5, 2e-4}, {SBAH11, 1, 0.5, 2e-4}};
// clang-format on

TEST(GlassesP131_Ohara, ThreeGlassesAndTheSeparator) {
  const SetCounts total = expectCounts(classP131(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP131(), {LTIM28P, -1, SBAH10, SBAH11});
  const Material& sep = classP131().record(1);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Si", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
}

TEST(GlassesP131_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP131(), RULES, LTIM28P); }

// L-TIM28P shares its record with L-TIM28, across the class before, but for
// the codes and the index, its curves against temperature alike but for
// their constants.
TEST(GlassesP131_Ohara, LTim28AndItsMouldingVariant) {
  const Glasses both(130, 131, 40, 6);
  expectOharaVariant(both, LTIM28, LTIM28P);
}

// dL/L nought at 293 K, where the mean CTE and the CTE agree; the melt at
// 10^6.59 Pa-s at its upper end, 0.16 K past the softening point; the
// conductivity's 0.0102 W/(cm-K) at 293 K; the identifiers of the record's
// sets.
TEST(GlassesP131_Ohara, EdgesOfTheRecord) {
  const Glasses& g = classP131();
  EXPECT_NEAR(0, nikonValue(g, LTIM28P, P::DL_L, 0, -1, 293), 5e-12);
  EXPECT_NEAR(nikonValue(g, LTIM28P, P::MTE, 0, -1, 293), nikonValue(g, LTIM28P, P::CTE, 0, -1, 293), 1e-14);
  const BlockOfData& melt = g.at(LTIM28P, P::VISCOSITY, 1);
  EXPECT_NEAR(6.59, std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(1))), 0.005);
  EXPECT_NEAR(0.0102, nikonValue(g, LTIM28P, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-9);
  EXPECT_EQ("10808|45|0|3", str(g.at(LTIM28P, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10808|0|0|-1", str(g.at(LTIM28P, P::DL_L, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, g.find(LTIM28P, P::TRANSMISSION_VS_WL, 0, 0));
}

// The transmission of 10 mm at 20 C: from 0.01 at 340 nm through the
// absorption edge to 0.998 at 800 nm, as the catalogue gives S-BAH10's;
// S-BAH11's the same curve on its own breakpoints, its zone from 600 nm ending
// at 700 nm and the next one its own, rising evenly to 1200 nm, every other
// zone's text S-BAH10's.
TEST(GlassesP131_Ohara, TheSSeriesTransmission) {
  const Glasses& g = classP131();
  const BlockOfData &a = g.at(SBAH10, P::TRANSMISSION_VS_WL, 0, 0), &b = g.at(SBAH11, P::TRANSMISSION_VS_WL, 0, 0);
  for (const BlockOfData* t : {&a, &b}) {
    expectQSeriesTransmission(g, t == &a ? SBAH10 : SBAH11);
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t->getRefTemperatureK());
    EXPECT_EQ(str("LL(10 mm)LL thick, " + ConstantsForRefractiveIndexData::INTERNAL_TRANSMISSION), str(t->getNote()));
    ASSERT_EQ(10, t->getNumOfEqu());
    EXPECT_EQ(340, t->getTemperature(0));
  }
  EXPECT_NEAR(0.01, DataChecker::value(a, P::TRANSMISSION_VS_WL, 340), 1e-6);
  EXPECT_NEAR(0.998, DataChecker::value(a, P::TRANSMISSION_VS_WL, 800), 1e-6);
  EXPECT_EQ(800, a.getTemperature(6));
  EXPECT_EQ(700, b.getTemperature(6));
  for (int k = 0; k < 10; ++k) {
    if (k != 6) {
      EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << k;
      EXPECT_EQ(a.getTemperature(k + (k > 6)), b.getTemperature(k + (k > 6))) << k;
    }
  }
  EXPECT_NE(str(a.getEquation(6)), str(b.getEquation(6)));
  for (double x = 701; x <= 1200; x += 1)
    EXPECT_GT(DataChecker::value(b, P::TRANSMISSION_VS_WL, x), DataChecker::value(b, P::TRANSMISSION_VS_WL, x - 1))
        << x;
  EXPECT_NEAR(DataChecker::value(a, P::TRANSMISSION_VS_WL, 700), DataChecker::value(b, P::TRANSMISSION_VS_WL, 700),
              1e-9);
}

// The densities the catalogue does not give, the Nikon barium glasses'
// (zDefineGlassesP073) nearest in n_d and Abbe number: S-BAH11's that of
// J-BAF11, of the same codes; S-BAH10's weighted towards J-BAF10's, the
// nearest, and lighter for J-BAF12's, the far lighter glass behind it.
TEST(GlassesP131_Ohara, DensitiesOfTheNearestBariumGlasses) {
  const Glasses nikon(73, 73, 40, 3);
  const long JBAF10 = 13949, JBAF11 = 13950;
  ASSERT_EQ(codesOf(nikon.byId(JBAF11)).d, codesOf(classP131().byId(SBAH11)).d);
  auto rho = [](const Glasses& g, long uid) { return nikonValue(g, uid, P::DENSITY, 0, -1, 293); };
  EXPECT_NEAR(rho(nikon, JBAF11), rho(classP131(), SBAH11), 2e-4);
  EXPECT_LT(rho(classP131(), SBAH10), rho(nikon, JBAF10));
  EXPECT_GT(rho(classP131(), SBAH10), rho(nikon, JBAF10) - 0.02);
}

}  // namespace
