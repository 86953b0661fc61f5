// The Zr-Sn alloys and the Zr-Ni-Al-Nb melt (zDefineRefractoryAlloysP25):
// four alloys and a separator, the Zr-Sn expansion whose mean coefficient
// is its dL/L over (T - 293 K), densities that follow the expansion from
// the room-temperature value of the elements' volumes, and a melt whose
// sets all sit in its liquid phase.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return zirconiumTinNickelAlloys(); }
double at(long uid, int p, int phase, double x) { return DataChecker::value(a().at(uid, p, phase), p, x); }

const int ZR = 39, NI = 27, AL = 12, NB = 40, SN = 49;
const long ZR_SN[] = {2385, 2386, 2387};
const long MELT = 17310;

TEST(RefractoryAlloysP25_ZirconiumTinNickel, AppendsFourAlloysAndASeparator) {
  const std::vector<Row> ROWS = {
      {2385, "Zr - 3 Sn (wt %)", "Zr", Per::WT, {{ZR, 0}, {SN, 3}}, 2088.15, 2118.15, 5, 0},
      {2386, "Zr - 5 Sn (wt %)", "Zr", Per::WT, {{ZR, 0}, {SN, 5}}, 2058.15, 2093.15, 5, 0},
      {2387, "Zr - 7 Sn (wt %)", "Zr", Per::WT, {{ZR, 0}, {SN, 7}}, 2028.15, 2067.15, 5, 0},
      {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
      {MELT, "Zr - 25 Ni - 15 Al - 4 Nb (at %)", "Zr", Per::AT, {{ZR, 0}, {NI, 25}, {AL, 15}, {NB, 4}}, 0, 1273, 6, 0},
  };
  expectRecords(a(), ROWS);
  for (int r : {0, 1, 2, 4})
    DataTest::forEachDataSet(a().record(r), [&](int p, int q, int o, const BlockOfData& d) {
      const bool melt = r == 4;
      EXPECT_EQ(melt ? 1 : 0, q) << r << " " << p;
      EXPECT_EQ(-1, o) << r << " " << p;
      EXPECT_EQ(melt ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << r << " " << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << r << " " << p;
    });
  EXPECT_EQ(1250.0, a().at(MELT, P::VISCOSITY, 1).getTemperature(0));
  EXPECT_EQ(8, (int)a().at(MELT, P::VISCOSITY, 1).getEquationType());
}

// The Zr-Sn expansion: the mean coefficient is dL/L over (T - 293 K) and
// the coefficient near its slope; the density falls from the volume average
// of zirconium and tin as the expansion gives, rising with the tin; the
// specific heat stops at tin's melting point.
TEST(RefractoryAlloysP25_ZirconiumTinNickel, ZirconiumTinSetsFollowTheirExpansion) {
  double lastDensity = 0;
  for (long uid : ZR_SN) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, 293), 1e-8);
    for (double T = 300; T <= 843.16; T += 20)
      EXPECT_NEAR(1.0, at(uid, P::MTE, 0, T) * (T - 293) / at(uid, P::DL_L, 0, T), 1e-6) << T;
    EXPECT_NEAR(at(uid, P::DL_L, 0, 843.16) / 550.16, at(uid, P::MTE, 0, 843.16), 1e-12);
    const double rho293 = at(uid, P::DENSITY, 0, 293);
    for (double T = 293; T <= 843.16; T += 25)
      EXPECT_NEAR(1.0, at(uid, P::DENSITY, 0, T) * std::pow(1 + at(uid, P::DL_L, 0, T), 3) / rho293, 5e-5) << T;
    EXPECT_GT(rho293, lastDensity);
    lastDensity = rho293;
    EXPECT_EQ(505.0, a().at(uid, P::SPECIFIC_HEAT, 0).getTemperature(1));
    EXPECT_EQ(843.16, a().at(uid, P::DENSITY, 0).getTemperature(1));
  }
}

// The melt: dL/L zero at the liquidus, its reference temperature; the
// coefficient its derivative and the mean coefficient from 1273 K.
TEST(RefractoryAlloysP25_ZirconiumTinNickel, MeltExpansionIsReferredToTheLiquidus) {
  EXPECT_NEAR(0.0, at(MELT, P::DL_L, 1, 1273), 2e-6);
  EXPECT_EQ(1273.0, a().at(MELT, P::MTE, 1).getRefTemperatureK());
  for (double T = 1060; T <= 1540; T += 20) {
    const double h = 0.01;
    EXPECT_NEAR(1.0, at(MELT, P::CTE, 1, T) * 2 * h / (at(MELT, P::DL_L, 1, T + h) - at(MELT, P::DL_L, 1, T - h)), 1e-5)
        << T;
    if (std::fabs(T - 1273) < 20) continue;
    const double mean = (at(MELT, P::DL_L, 1, T) - at(MELT, P::DL_L, 1, 1273)) / (T - 1273);
    EXPECT_NEAR(1.0, at(MELT, P::MTE, 1, T) / mean, 1e-6) << T;
  }
}

}  // namespace
