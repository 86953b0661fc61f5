// The fluoromethane refrigerants (zDefineOrganicsHydrocarbonsP079) against
// well-established values: one atmosphere at the normal boiling points, the
// vapour pressures of HFC-32 at 0 C and 25 C, the saturated liquids'
// densities, the ideal gases' heat capacities at 25 C, HFC-32's liquid
// conductivity, viscosity and surface tension at room temperature and
// HFC-23's gas conductivity at 1 bar; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP079_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p079::handbook;

constexpr const char* R23 = "CC(CHF3)CC (HFC-23)";
constexpr const char* R32 = "CC(CH2F2)CC (HFC-32)";
constexpr const char* R41 = "CC(CH3F)CC (HFC-41)";

const Case CASES[] = {
    // HFC-23: boils at 191.1 K; 51.0 J/(mol-K) as an ideal gas at 25 C;
    // about 0.0135 W/(m-K) as a gas at 1 bar and 300 K.
    {3418, R23, VP, 1, -1, 191.1, 760, 0.01},
    {3418, R23, HC, 2, -1, 298.15, 51.0 / 4.184, 0.01},
    {3418, R23, K, 2, 0, 300, 1.35e-4, 0.05},
    // HFC-32: boils at 221.5 K; 0.813 MPa at 0 C and 1.690 MPa at 25 C;
    // the saturated liquid 1.055 g/cm^3 at 0 C and 0.961 at 25 C; 42.9
    // J/(mol-K) as an ideal gas at 25 C; the liquid about 0.135 W/(m-K),
    // 0.12 mPa-s and 6.9 mN/m at 25 C.
    {3006, R32, VP, 1, -1, 221.5, 760, 0.01},
    {3006, R32, VP, 1, -1, 273.15, 0.813 * 7500.62, 0.01},
    {3006, R32, VP, 1, -1, 298.15, 1.690 * 7500.62, 0.01},
    {3006, R32, RHO, 2, -1, 273.15, 1.055, 0.005},
    {3006, R32, RHO, 2, -1, 298.15, 0.961, 0.01},
    {3006, R32, HC, 2, -1, 298.15, 42.87 / 4.184, 0.01},
    {3006, R32, K, 2, -1, 298.15, 1.35e-3, 0.05},
    {3006, R32, VIS, 2, -1, 298.15, 1.2e-4, 0.1},
    {3006, R32, ST, 2, -1, 298.15, 6.9e-3, 0.05},
    // HFC-41: 37.5 J/(mol-K) as an ideal gas at 25 C; the liquid 0.843
    // g/cm^3 at its boiling point.
    {3009, R41, HC, 2, -1, 298.15, 37.49 / 4.184, 0.01},
    {3009, R41, RHO, 1, -1, 194.8, 0.843, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP079_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied densities, surface tensions and the liquids' and solid's
// conductivities and viscosities fall with temperature; vapour pressures,
// heat capacities, dL/L and the gases' viscosities rise; HFC-23's gas
// conducts better the higher its pressure; none of them goes below zero.
TEST(OrganicsHydrocarbonsP079_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  namespace p079 = OrganicsHydrocarbonsTest::p079;
  using OrganicsHydrocarbonsTest::valueAt;
  const std::string gas = OrganicsHydrocarbonsTest::str(PhaseOrientationNames::GAS_PHASE);
  const std::string idealGas = OrganicsHydrocarbonsTest::str(PhaseOrientationNames::IDEAL_GAS);
  for (int i = 1; i <= p079::RECORDS - 1; ++i) {
    const Material& m = p079::run().record(i);
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      const std::string label = p079::run().phaseLabel(m.getUniqueID(), p, phase);
      int direction = 0;
      if (p == RHO || p == ST) direction = -1;
      if (p == VP || p == HC || p == CP || p == DLL) direction = +1;
      if (p == K && label != gas) direction = label == idealGas ? +1 : -1;
      if (p == VIS) direction = label == gas ? +1 : -1;
      if (direction == 0) return;
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << "|" << phase << "|" << o);
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      double before = valueAt(d, p, lo);
      for (int j = 1; j <= 40; ++j) {
        const double T = lo + (hi - lo) * j / 40, v = valueAt(d, p, T);
        EXPECT_GT(direction * v, direction * before) << T << " K";
        before = v;
      }
    });
  }
  for (int o = 1; o < 29; ++o) {
    for (double T : {283.0, 330.0, 373.16}) {
      EXPECT_GT(valueAt(p079::run().at(p079::HFC_23, K, 2, o), K, T),
                valueAt(p079::run().at(p079::HFC_23, K, 2, o - 1), K, T))
          << o << " at " << T << " K";
    }
  }
  handbook().expectNonNegative({RHO, K, HC, CP, VIS, VP, ST});
}
