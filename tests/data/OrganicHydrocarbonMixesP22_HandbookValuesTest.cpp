// The water and alcohol mixtures of zDefineOrganicHydrocarbonMixesP22
// against well-established values: the handbook viscosities of water and
// ethanol at 20 C; the conductivities between the two usual mixing rules
// of the pure liquids' handbook values at both ends of their ranges; the
// water-rich mixtures more viscous than either component (the known
// viscosity maximum of aqueous alcohols); the supplied isobars of sound sign
// and trend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;
constexpr int VIS = DefinePropNames::VISCOSITY;

const Mixtures& run() { return classRun(22, 30, 18); }

const std::string W70 = waterMixName(70, "C2H6O", "ethanol");
const std::string W60 = waterMixName(60, "C2H6O", "ethanol");
const std::string W40 = waterMixName(40, "C2H6O", "ethanol");
const std::string W22 = waterMixName(22, "C2H6O", "ethanol");

// The handbook's aqueous ethanol at 20 C: 2.87 mPa-s at 50 wt %, 2.67 at
// 60, 2.37 at 70, 2.01 at 80 and 1.61 at 90; interpolated to 52.3, 63.0,
// 79.3 and 90.1 wt % (30, 40, 60 and 78 mol %).
const Case CASES[] = {
    {17045, W70.c_str(), VIS, 1, 0, 293.15, 2.82e-3, 0.05},
    {17046, W60.c_str(), VIS, 1, 0, 293.15, 2.58e-3, 0.06},
    {17047, W40.c_str(), VIS, 1, 0, 293.15, 2.03e-3, 0.05},
    {17048, W22.c_str(), VIS, 1, 0, 293.15, 1.61e-3, 0.03},
};

TEST(OrganicHydrocarbonMixesP22_HandbookValues, RoomTemperatureViscositiesAgree) {
  EXPECT_EQ(4, handbook().expectAgreeingUnsourced(CASES));
}

// A pure liquid's handbook conductivity, W/(cm-K): water 0.598 W/(m-K) at
// 20 C to 0.663 at 70 C; ethanol 0.167, 1-propanol 0.154 and 2-propanol
// 0.135 at 20 C, each falling by about 2.2e-4 W/(m-K) per kelvin.
double water(double T) {
  const double t[] = {293.15, 303.15, 313.15, 323.15, 333.15, 343.15};
  const double k[] = {0.598, 0.615, 0.631, 0.644, 0.654, 0.663};
  int i = 0;
  while (i < 4 && T > t[i + 1]) ++i;
  return 1e-2 * (k[i] + (k[i + 1] - k[i]) * (T - t[i]) / (t[i + 1] - t[i]));
}
double alcohol(double k20, double T) { return 1e-2 * (k20 - 2.2e-4 * (T - 293.15)); }

struct Conductivity {
  long uid;
  int water;     // mol %
  double molar;  // g/mol of the alcohol
  double k20;    // W/(m-K) of the pure alcohol at 20 C
};

// Aqueous mixtures of organic liquids conduct less than their mass-fraction
// mean and more than the Filippov rule gives (0.72 w1 w2 |k1 - k2| below
// that mean) of the pure liquids.
TEST(OrganicHydrocarbonMixesP22_HandbookValues, ConductivitiesLieBetweenTheMixingRules) {
  const Conductivity ROWS[] = {{17100, 72, 46.07, 0.167}, {17045, 70, 46.07, 0.167}, {17046, 60, 46.07, 0.167},
                               {17101, 46, 46.07, 0.167}, {17047, 40, 46.07, 0.167}, {17048, 22, 46.07, 0.167},
                               {17102, 77, 60.10, 0.154}, {17054, 90, 60.10, 0.135}, {17103, 77, 60.10, 0.135}};
  for (const Conductivity& r : ROWS) {
    const BlockOfData& d = run().at(r.uid, K, LIQUID);
    const double ww = r.water * 18.015 / (r.water * 18.015 + (100 - r.water) * r.molar);
    for (int end = 0; end < 2; ++end) {
      const double T = d.getTemperature(end);
      const double k1 = water(T), k2 = alcohol(r.k20, T), mean = ww * k1 + (1 - ww) * k2;
      const double v = valueAt(d, K, T);
      EXPECT_LT(v, mean * 1.005) << r.uid << " at " << T << " K";
      EXPECT_GT(v, mean - 0.72 * ww * (1 - ww) * std::fabs(k1 - k2)) << r.uid << " at " << T << " K";
    }
  }
}

// Aqueous alcohols are more viscous than either pure liquid over a wide
// range of composition: water 1.002 mPa-s at 20 C and 0.547 at 50 C;
// ethanol 1.20 and 0.70, 1-propanol 2.26 and 1.13, 2-propanol 2.40 and
// 1.03.
TEST(OrganicHydrocarbonMixesP22_HandbookValues, MoreViscousThanEitherComponent) {
  struct Row {
    long uid;
    double alcohol20, alcohol50;  // mPa-s
  };
  const Row ROWS[] = {{17045, 1.20, 0.70}, {17046, 1.20, 0.70}, {17047, 1.20, 0.70}, {17048, 1.20, 0.70},
                      {17049, 2.26, 1.13}, {17050, 2.26, 1.13}, {17051, 2.26, 1.13}, {17052, 2.26, 1.13},
                      {17053, 2.26, 1.13}, {17054, 2.40, 1.03}, {17055, 2.40, 1.03}, {17056, 2.40, 1.03}};
  for (const Row& r : ROWS) {
    const BlockOfData& atm = run().at(r.uid, VIS, LIQUID, 0);
    EXPECT_GT(1e3 * valueAt(atm, VIS, 293.15), std::fmax(1.002, r.alcohol20)) << r.uid;
    EXPECT_GT(1e3 * valueAt(atm, VIS, 323.15), std::fmax(0.547, r.alcohol50)) << r.uid;
  }
}

// Every supplied isobar stays positive and thins as it warms.
TEST(OrganicHydrocarbonMixesP22_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({VIS});
  handbook().expectTrend(VIS, -1, 0, 1e4);
  int supplied = 0;
  handbook().forEachSuppliedCurve({VIS}, [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  // The class's own: 132 isobars, 15 of them quoted.
  EXPECT_GE(supplied, 117);
}

}  // namespace
