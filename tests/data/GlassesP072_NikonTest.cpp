// The Nikon (Hikari) barium flints of zDefineGlassesP072: a separator and
// J-BAF3, J-BAF4, J-BAF8; identity, the catalogue's values and expansion
// groups, the melts, the index against wavelength at ten temperatures and
// against temperature at five lines (the two families agreeing), and the
// transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(72, 72, 40, 4);
  return glasses;
}

const long BAF3 = 13946, BAF4 = 13947, BAF8 = 13948;
const long GLASSES[] = {BAF3, BAF4, BAF8};

double value(long uid, int p, int q, int o, double x) { return DataChecker::value(g().at(uid, p, q, o), p, x); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {BAF3, "Nikon J-BAF3", 21, 7}, {BAF4, "Nikon J-BAF4", 20, 7}, {BAF8, "Nikon J-BAF8", 21, 7},
};
// clang-format on

const struct {
  long uid;
  const char* otherNames;
  unsigned long d, e;
  double tg, rho293;
} IDENTITY[] = {{BAF3, "583465 586462 nikon hikari", 583465, 586462, 831.15, 2.740},
                {BAF4, "606435 609432 nikon hikari", 606435, 609432, 871.15, 2.89},
                {BAF8, "624470 627467 nikon hikari", 624470, 627467, 862.15, 3.14}};

}  // namespace

TEST(GlassesP072_Nikon, AppendsTheSeparatorAndThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 4, g().end());
  EXPECT_EQ("Si", str(g().record(0).getElementFamily()));
  for (const auto& r : IDENTITY) {
    SCOPED_TRACE(r.uid);
    const Material& m = g().byId(r.uid);
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(ConstantsForRefractiveIndexData::getGlassCodeStr(r.d, r.e))));
    EXPECT_EQ(r.tg, m.getTg());
  }
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(606435, 609432)),
            str(g().byId(BAF4).getMaterialNote()));
}

// dL/L zero at 293 K, the coefficients its derivative and quotient, the
// density the room-temperature value through (1 + dL/L)^3; the melts at the
// strain point's 10^13.5 Pa-s, J-BAF4 without one.
TEST(GlassesP072_Nikon, ExpansionGroupsAndMelts) {
  for (const auto& r : IDENTITY) {
    SCOPED_TRACE(r.uid);
    EXPECT_NEAR(0, value(r.uid, P::DL_L, 0, -1, 293), 2e-11);
    const double rho = value(r.uid, P::DENSITY, 0, -1, 293.15);
    EXPECT_NEAR(r.rho293, rho, 5e-3);
    for (double T = 243; T <= 573; T += 30) {
      const double d = value(r.uid, P::DL_L, 0, -1, T);
      if (std::abs(T - 293) > 1) {
        EXPECT_NEAR(d / (T - 293), value(r.uid, P::MTE, 0, -1, T), 1e-11) << T;
      }
      EXPECT_NEAR((value(r.uid, P::DL_L, 0, -1, T + 0.01) - value(r.uid, P::DL_L, 0, -1, T - 0.01)) / 0.02,
                  value(r.uid, P::CTE, 0, -1, T), 1e-10)
          << T;
      EXPECT_NEAR(rho * std::pow(1 + value(r.uid, P::DL_L, 0, -1, 293.15), 3) / std::pow(1 + d, 3),
                  value(r.uid, P::DENSITY, 0, -1, T), 5e-5)
          << T;
    }
  }
  EXPECT_NEAR(13.5, std::log10(value(BAF3, P::VISCOSITY, 1, -1, 782)), 0.01);
  EXPECT_NEAR(6.59, std::log10(value(BAF3, P::VISCOSITY, 1, -1, 973.16)), 0.02);
  EXPECT_EQ(nullptr, g().find(BAF4, P::VISCOSITY, 1));
  EXPECT_NE(nullptr, g().find(BAF8, P::VISCOSITY, 1));
}

// J-BAF3's quoted d-line index and its 20 C zones; every glass's 20 C index
// rounds to the n_d and n_e its codes stand for.
TEST(GlassesP072_Nikon, IndexAtTwentyDegreesMeetsTheCodes) {
  EXPECT_NEAR(1.5827, value(BAF3, P::REFRACTIVE_INDEX_VS_WL, 0, 5, 587.6), 5e-5);
  EXPECT_NEAR(1.5827, value(BAF3, P::REFRACTIVE_INDEX_VS_T, 0, 3, 293.15), 5e-5);
  EXPECT_NEAR(6.5e-5,
              value(BAF3, P::REFRACTIVE_INDEX_VS_T, 0, 0, 293.15) - value(BAF3, P::REFRACTIVE_INDEX_VS_WL, 0, 5, 435.8),
              1e-5);
  for (const auto& r : IDENTITY) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& n = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
    EXPECT_EQ(3, n.getNumOfEqu());
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    for (int k = 1; k < 3; ++k)
      EXPECT_NEAR(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) - 1e-9),
                  DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) + 1e-9), 1e-7);
    EXPECT_NEAR(1 + (r.d / 1000) / 1000.0, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.56), 6e-4);
    EXPECT_NEAR(1 + (r.e / 1000) / 1000.0, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 546.07), 6e-4);
  }
}

// The index against wavelength at each test temperature and the index
// against temperature at each line agree where they cross (J-BAF3's within
// 1.5e-4: its quoted 20 C curve and quoted 435.8 nm curve part by 6.5e-5 at
// 20 C, the catalogue's own); the index falls with the wavelength and rises
// with the temperature.
TEST(GlassesP072_Nikon, IndexFamiliesAgree) {
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  for (long uid : GLASSES)
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " at " << TEMPS_C[o] << " C");
      const BlockOfData& n = g().at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
      EXPECT_EQ("tested at $$" + std::to_string(TEMPS_C[o]) + "C$$",
                str(g().orientation(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o)->getName()));
      EXPECT_DOUBLE_EQ(TEMPS_C[o] + 273.15, n.getRefTemperatureK());
      for (int l = 0; l < 5; ++l) {
        const double T = TEMPS_C[o] + 273.15;
        EXPECT_NEAR(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, LINES[l]),
                    value(uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T), uid == BAF3 ? 1.5e-4 : 3e-5)
            << LINES[l];
        if (l > 0) {
          EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, LINES[l]),
                    DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, LINES[l - 1]));
        }
        if (o > 0) {
          EXPECT_GT(value(uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T),
                    value(uid, P::REFRACTIVE_INDEX_VS_T, 0, l, TEMPS_C[o - 1] + 273.15));
        }
      }
    }
  for (long uid : GLASSES)
    EXPECT_EQ(587.6,
              g().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// J-BAF3's quoted transmission, and every glass's zones meeting, within 0
// to 1, from 0.01 at its edge.
TEST(GlassesP072_Nikon, Transmission) {
  EXPECT_NEAR(0.01, value(BAF3, P::TRANSMISSION_VS_WL, 0, 0, 330), 1e-9);
  EXPECT_NEAR(0.999, value(BAF3, P::TRANSMISSION_VS_WL, 0, 0, 1200), 1e-6);
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    const BlockOfData& t = g().at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ("984", str(t.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(0.01, DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(0)), 1e-6);
    for (int k = 1; k < t.getNumOfEqu(); ++k)
      EXPECT_NEAR(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) - 1e-9),
                  DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) + 1e-9), 1e-6);
    for (double x = t.getTemperature(0); x <= 2400; x += 5) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), -1e-9) << x;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 1 + 1e-9) << x;
    }
  }
}
