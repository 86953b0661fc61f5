// The refrigerant mixtures (zDefineOrganicHydrocarbonMixesP65) against
// well-established values: R-410A's saturated liquid and vapour at 0 C and
// 25 C, R-449A's vapour at one atmosphere at room temperature and at 500 K;
// and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Refrigerants;

constexpr const char* R410A_NAME = "R-410A (R-32/R-125)";
constexpr const char* R449A_NAME = "R-449A (R-32/R-125/R-1234yf/R-134a)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // R-410A, saturated: liquid 1.171 g/cm^3 at 0 C and 1.062 at 25 C,
    // vapour 0.0305 and 0.065 g/cm^3 (0.80 and 1.65 MPa); liquid viscosity
    // 0.120 mPa-s at 25 C.
    {R410A, R410A_NAME, RHO, 2, -1, 273.15, 1.171, 0.005},
    {R410A, R410A_NAME, RHO, 2, -1, 298.15, 1.062, 0.005},
    {R410A, R410A_NAME, RHO, 3, -1, 273.15, 0.0305, 0.04},
    {R410A, R410A_NAME, RHO, 3, -1, 298.15, 0.065, 0.03},
    {R410A, R410A_NAME, VIS, 2, -1, 298.15, 0.120e-3, 0.05},
    // R-449A vapour at one atmosphere: the ideal-gas specific heats of its
    // four refrigerants (42.9, 95.0, 102 and 86.4 J/mol-K at 300 K; 58.2,
    // 124.5, 136 and 117 at 500 K) at its mole fractions, 0.84 and
    // 1.125 J/g-K, plus the small departure of the real vapour at 300 K;
    // viscosity 12.3 uPa-s and thermal conductivity 0.0135 W/m-K at 300 K.
    {R449A, R449A_NAME, CP, 3, 1, 300, 0.206, 0.03},
    {R449A, R449A_NAME, CP, 3, 1, 500, 0.2688, 0.03},
    {R449A, R449A_NAME, VIS, 3, 1, 300, 12.3e-6, 0.06},
    {R449A, R449A_NAME, K, 3, 1, 300, 1.35e-4, 0.06},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP65_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied curves: densities, viscosities, specific heats,
// conductivities and surface tension stay positive; the vapour isobars of
// R-134a/R-227ea thin as they warm (R-410A's in its own test), and
// R-449A's superheated vapour conducts heat and resists flow more as it
// warms (but at 3000 kPa, where near its dew point the vapour's viscosity
// first falls, its residual part dropping faster than the dilute gas's
// rises, as in every dense vapour).  Every supplied curve is one of those,
// or R-410A's MTE.
TEST(OrganicHydrocarbonMixesP65_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const int ST = DefinePropNames::SURFACE_TENSION;
  handbook().expectNonNegative({RHO, MTE, VIS, CP, K, ST});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {R134A_R227EA});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, MTE, VIS, CP, K, ST}, [&](const Material& m, int p, int ph, int o,
                                                                 const BlockOfData& d) {
    ++supplied;
    if (m.getUniqueID() != R449A || ph != 3 || p == CP || (p == VIS && o == 12)) return;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int i = 1; i <= 40; ++i)
      EXPECT_GT(valueAt(d, p, lo + (hi - lo) * i / 40), valueAt(d, p, lo + (hi - lo) * (i - 1) / 40))
          << p << " " << o << " " << i;
  });
  // 13 isobars of R-134a/R-227ea; 15 + 15 isobars, the MTE and the
  // saturated vapour's density of R-410A; of R-449A the 13 specific-heat
  // isobars (the 400 kPa one's first segment supplied), 12 + 12 viscosity
  // and conductivity isobars and its 7 saturated sets (the first segments
  // of the liquid's quoted).
  EXPECT_EQ(13 + 32 + 13 + 12 + 12 + 7, supplied);
}
