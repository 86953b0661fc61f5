// The Nikon (Hikari) barium flints of zDefineGlassesP075: J-BALF4, J-BASF2
// and J-BASF6; identity, the catalogue's values and expansion groups, the
// melts, the two index families and the transmission with its constant zones.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(75, 75, 40, 3);
  return glasses;
}

const long BALF4 = 13945, BASF2 = 13952, BASF6 = 13953;

// clang-format off
const CountRow ROWS[] = {
    {BALF4, "Nikon J-BALF4", 21, 7}, {BASF2, "Nikon J-BASF2", 21, 7}, {BASF6, "Nikon J-BASF6", 21, 7},
};

const NikonRow GLASSES[] = {
    {BALF4, "580537 582535 nikon hikari", 580537, 582535, 802.15, 3.130, 751, 1.57955},
    {BASF2, "664359 669356 nikon hikari", 664359, 669356, 845.15, 3.080, 788, 1.66445},
    {BASF6, "668419 671416 nikon hikari", 668419, 671416, 873.15, 3.210, 824, 1.66755},
};
// clang-format on

double value(long uid, int property, int phase, int orientation, double x) {
  return nikonValue(g(), uid, property, phase, orientation, x);
}

TEST(GlassesP075_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(580537, 582535)) + ", " +
                str(UserLabels::getGlassCriticalTempsC(478, 516, 662)),
            str(g().byId(BALF4).getMaterialNote()));
  // J-BASF6's dL/L keeps the catalogue's last digit; its CTE is that text's derivative.
  EXPECT_EQ("4.45715528E-09x2 + 3.84790072E-06x - 1.51007723E-03", str(g().at(BASF6, P::DL_L, 0).getEquation(0)));
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP075_Nikon, Melts) {
  expectNikonMelts(g(), {{BALF4, 751, 789, 935}, {BASF2, 788, 825, 957}, {BASF6, 824, 859, 983}});
}

TEST(GlassesP075_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP075_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{BALF4, 2e-3}, {BASF2, 2e-3}, {BASF6, 2e-3}});
}

// J-BALF4 from 0.05 at 320 nm to 0.84 at 2400 nm; the catalogue's constant
// zones of J-BALF4 (800 to 1200 nm) and J-BASF2 (700 to 1000 nm).
TEST(GlassesP075_Nikon, Transmission) {
  EXPECT_NEAR(0.84, value(BALF4, P::TRANSMISSION_VS_WL, 0, 0, 2400), 5e-3);
  EXPECT_EQ("9.979941157E-01", str(g().at(BALF4, P::TRANSMISSION_VS_WL, 0, 0).getEquation(6)));
  EXPECT_EQ("9.979554886E-01", str(g().at(BASF2, P::TRANSMISSION_VS_WL, 0, 0).getEquation(5)));
  EXPECT_EQ(350, g().at(BASF6, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  expectNikonTransmissions(g(), {BALF4, BASF2, BASF6}, 1e-6, 0.05);
}

}  // namespace
