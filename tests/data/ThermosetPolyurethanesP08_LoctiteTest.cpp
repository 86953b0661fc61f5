// The LOCTITE hot melts HHD 3541 and HHD 3542 and the encapsulant Stycast
// U 2500, the last records of zDefineThermosetPolyurethanesP08: identity and
// glass transition, the data sheets' values, the expansion sets split at the
// glass transition, and the encapsulant's resistivity, uncured and cured
// density and expansion.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The records of the class.
const int RECORDS = 15;

const Urethanes& run() { return classRun(8, 29, RECORDS); }

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
const int RHO = P::DENSITY, K = P::THERMAL_CONDUCTIVITY;

TEST(ThermosetPolyurethanesP08_Loctite, IdentityAndGlassTransition) {
  const LoctiteProduct products[] = {{11056, -32 + 273.15, 7}, {11057, -39 + 273.15, 7}, {11477, -53 + 273.15, 12}};
  expectLoctiteProducts(run(), products);
  EXPECT_EQ("bonding, hot melt, hardness Shore D 32, at 1 MHz: Dk = 3.75", str(run().byId(11056).getMaterialNote()));
  const std::string note = str(run().byId(11477).getMaterialNote());
  EXPECT_EQ(note.size() - std::string("at 1 MHz: Dk = 5.5, Df = 0.05").size(),
            note.find("at 1 MHz: Dk = 5.5, Df = 0.05"));
}

TEST(ThermosetPolyurethanesP08_Loctite, DataSheetValues) {
  const SheetValue values[] = {
      {11056, UTS, 0, -1, 17},   {11056, EL, 0, 0, 590},
      {11056, E, 0, -1, 0.11},   {11056, K, 0, -1, 0.0023},
      {11057, UTS, 0, -1, 8},    {11057, EL, 0, 0, 860},
      {11057, E, 0, -1, 0.091},  {11057, K, 0, -1, 0.0021},
      {11477, UTS, 0, -1, 3},    {11477, EL, 0, -1, 82},
      {11477, E, 0, -1, 0.006},  {11477, K, 0, -1, 0.005},
      {11477, RHO, 1, -1, 1.48}, {11477, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 7e12},
  };
  expectSheetValues(run(), values);
  EXPECT_EQ(0u, str(run().at(11057, UTS, 0).getNote()).find("minimum value, ISO(527)ISO"));
  EXPECT_EQ("at break", run().phaseLabel(11477, EL, 0));
  EXPECT_EQ("liquid", run().phaseLabel(11477, RHO, 1));
  EXPECT_EQ("992", str(run().at(11477, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  for (long uid : {11056L, 11057L, 11477L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(run().at(11056, UTS, 0).getReference(), d.getReference())
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// The hot melts expand by one coefficient below the glass transition and
// another above it: dL/L through zero at 293 K and continuous at Tg, the
// mean coefficient dL/L / (T - 293), the density falling throughout.
TEST(ThermosetPolyurethanesP08_Loctite, HotMeltExpansionSplitAtTheGlassTransition) {
  for (long uid : {11056L, 11057L}) {
    SCOPED_TRACE(uid);
    const double tg = run().byId(uid).getTg() - 0.15;
    for (int p : {(int)RHO, (int)P::DL_L, (int)P::MTE}) {
      EXPECT_EQ(tg, run().at(uid, p, 0).getTemperature(1)) << p;
      EXPECT_EQ(313.16, run().at(uid, p, 0).getTemperature(2)) << p;
    }
    EXPECT_NEAR(0.0, valueOf(run(), uid, P::DL_L, 0, -1, 293), 1e-9);
    EXPECT_NEAR(2.7e-4, valueOf(run(), uid, P::MTE, 0, -1, 300), 1e-9);
    for (double t = run().at(uid, RHO, 0).getTemperature(0); t < 313; t += 5) {
      if (std::fabs(t - 293) > 1) {
        EXPECT_NEAR(valueOf(run(), uid, P::DL_L, 0, -1, t) / (t - 293), valueOf(run(), uid, P::MTE, 0, -1, t), 2e-6)
            << t;
      }
      EXPECT_GT(valueOf(run(), uid, RHO, 0, -1, t), valueOf(run(), uid, RHO, 0, -1, t + 5)) << t;
    }
  }
  EXPECT_NEAR(valueOf(run(), 11056, RHO, 0, -1, 293), valueOf(run(), 11057, RHO, 0, -1, 293), 0.001);
}

// Stycast U 2500: resistivity 4e9 ohm-m stored also as conductivity; cured
// expansion 1.55e-4 1/K; the cured solid denser than its uncured liquid
// (cure shrinkage).
TEST(ThermosetPolyurethanesP08_Loctite, EncapsulantResistivityAndExpansion) {
  EXPECT_DOUBLE_EQ(4e9, valueOf(run(), 11477, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(2.5e-10, valueOf(run(), 11477, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(singleNote(""), str(run().at(11477, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  for (double t = 273; t <= 323; t += 10) {
    EXPECT_NEAR(1.55e-4, valueOf(run(), 11477, P::CTE, 0, -1, t), 1e-12) << t;
    EXPECT_NEAR(1.55e-4 * (t - 293), valueOf(run(), 11477, P::DL_L, 0, -1, t), 1e-9) << t;
  }
  EXPECT_FALSE(run().at(11477, RHO, 0).isSinglePointData());
  EXPECT_GT(valueOf(run(), 11477, RHO, 0, -1, 293), 1.48);
}

}  // namespace
