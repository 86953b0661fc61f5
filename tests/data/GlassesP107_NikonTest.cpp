// The Nikon (Hikari) dense phosphate crown J-PSKH8 and the dense flint J-SF03 with its high-transmission melt
// J-SF03HS (zDefineGlassesP107), loaded on their own, beyond the checks of the Nikon glasses from zDefineGlassesP082
// on: the load order against the unique IDs, J-PSKH8's melt through its points and past its softening point, its
// expansion at 293 K and its index falling with the temperature, where each set keeps its reference temperature and
// breakpoints, and J-SF03HS as J-SF03 but for its transmission, neither with a liquid phase.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesNikonMelts.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long PSKH8 = 13931, SF03 = 13994, SF03HS = 14063;

const Glasses& g() {
  static const Glasses c(107, 107, 40, 3);
  return c;
}

double value(long uid, int property, int phase, int orientation, double x) {
  return nikonValue(g(), uid, property, phase, orientation, x);
}

TEST(GlassesP107_Nikon, RecordsStandInLoadOrderWhateverTheirIds) {
  EXPECT_EQ(g().start() + 3, g().end());
  const long IDS[] = {PSKH8, SF03, SF03HS};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(IDS[i], g().record(i).getUniqueID());
    EXPECT_EQ(&g().record(i), &g().byId(IDS[i]));
  }
}

// 10^13.5, 10^12 and 10^6.6 Pa-s at the strain, annealing and softening
// points; the melt ends 0.16 K past the softening point, at 10^6.5904 Pa-s.
TEST(GlassesP107_Nikon, MeltOfJPskh8) {
  const struct {
    double T, log10Viscosity, within;
  } POINTS[] = {{813, 13.5, 5e-6}, {841, 12, 5e-6}, {934, 6.6, 5e-6}, {934.16, 6.5904, 5e-5}};
  for (const auto& p : POINTS)
    EXPECT_NEAR(p.log10Viscosity, std::log10(value(PSKH8, P::VISCOSITY, 1, -1, p.T)), p.within) << p.T;
  const BlockOfData& melt = g().at(PSKH8, P::VISCOSITY, 1);
  EXPECT_EQ(813, melt.getTemperature(0));
  EXPECT_EQ(934.16, melt.getTemperature(1));
  EXPECT_EQ(0, melt.getRefTemperatureK());
}

// dL/L vanishes at 293 K, where the mean coefficient and the coefficient
// meet at 9.794364E-06/K.
TEST(GlassesP107_Nikon, ExpansionOfJPskh8At293K) {
  EXPECT_NEAR(0, value(PSKH8, P::DL_L, 0, -1, 293), 4e-12);
  EXPECT_NEAR(9.794364e-6, value(PSKH8, P::MTE, 0, -1, 293), 5e-13);
  EXPECT_NEAR(9.794364e-6, value(PSKH8, P::CTE, 0, -1, 293), 5e-13);
}

// A phosphate crown's index falls with the temperature: at each line from
// -65 to 85 C by 3E-04 to 7E-04, and at the d line from each test
// temperature's curve to the next.
TEST(GlassesP107_Nikon, IndexOfJPskh8FallsWithTheTemperature) {
  for (int l = 0; l < 5; ++l) {
    const double fall = value(PSKH8, P::REFRACTIVE_INDEX_VS_T, 0, l, 208.15) -
                        value(PSKH8, P::REFRACTIVE_INDEX_VS_T, 0, l, 358.15);
    EXPECT_GT(fall, 3e-4) << l;
    EXPECT_LT(fall, 7e-4) << l;
  }
  for (int o = 1; o < 10; ++o)
    EXPECT_LT(value(PSKH8, P::REFRACTIVE_INDEX_VS_WL, 0, o, 587.6),
              value(PSKH8, P::REFRACTIVE_INDEX_VS_WL, 0, o - 1, 587.6))
        << o;
}

// The expansion sets keep 293 K (dL/L, mean coefficient) or 0 (coefficient,
// density), the index sets their test temperature (0 against temperature),
// the transmission 293.15 K; every range keeps its literal ends.
TEST(GlassesP107_Nikon, ReferenceTemperaturesAndRanges) {
  const struct {
    int property, orientation;
    double refT, from, to;
  } SETS[] = {{P::DL_L, -1, 293, 243, 573.16},
              {P::MTE, -1, 293, 243, 573.16},
              {P::CTE, -1, 0, 243, 573.16},
              {P::DENSITY, -1, 0, 243, 573.16},
              {P::REFRACTIVE_INDEX_VS_WL, 0, 208.15, 435, 657},
              {P::REFRACTIVE_INDEX_VS_WL, 9, 358.15, 435, 657},
              {P::REFRACTIVE_INDEX_VS_T, 2, 0, 208, 358.16},
              {P::TRANSMISSION_VS_WL, 0, 293.15, 370, 2400}};
  for (long uid : {PSKH8, SF03, SF03HS})
    for (const auto& s : SETS) {
      SCOPED_TRACE(testing::Message() << uid << " " << s.property << " " << s.orientation);
      const BlockOfData& d = g().at(uid, s.property, 0, s.orientation);
      EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
      EXPECT_EQ(uid == PSKH8 && s.property == P::TRANSMISSION_VS_WL ? 350 : s.from, d.getTemperature(0));
      EXPECT_EQ(s.to, d.getTemperature(d.getNumOfEqu()));
    }
  EXPECT_EQ(365, g().at(PSKH8, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getTemperature(0));
  EXPECT_EQ(2058, g().at(PSKH8, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getTemperature(3));
}

// J-SF03HS is J-SF03 melted for the blue: the same record in each of its 27
// sets but the transmission, higher up to 550 nm and lower at the long end;
// neither has a liquid phase.
TEST(GlassesP107_Nikon, HighTransmissionMeltOfJSf03) {
  expectNikonMeltOfGlass(g(), SF03, SF03HS, 27);
  for (long uid : {SF03, SF03HS}) EXPECT_EQ(nullptr, g().find(uid, P::VISCOSITY, 1)) << uid;
  const auto tr = [](long uid, double x) { return value(uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 380, 400, 420, 460, 500}) EXPECT_GT(tr(SF03HS, x), tr(SF03, x) + 0.004) << x;
  for (double x : {2200, 2400}) EXPECT_LT(tr(SF03HS, x), tr(SF03, x) - 0.005) << x;
}

}  // namespace
