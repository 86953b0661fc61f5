// The arsenides of zDefineSemiCondOpticalMatsP00 against well-established
// values: cadmium arsenide's heat capacity near the Dulong-Petit 15R (29.8
// cal/mol-K) at room temperature and a little above it at 500 K, its
// low-temperature resistivity of a heavily doped semimetal, and the
// supplied single-crystal sets of sound sign and trend.
#include <gtest/gtest.h>

#include <cmath>

#include "data/HandbookCheckSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& arsenides() {
  static const HandbookCheck::Family f(SemiCondOpticalMatsTest::classNames(0, 0), 30,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

// Cd3As2's molecular weight, g/mol.
constexpr double CD3AS2_MW = 487.07;

const Case CASES[] = {
    // Heat capacity, cal/mol-K: about 125 J/mol-K at room temperature, 135
    // J/mol-K at 500 K.
    {15851, "CC(Cd3As2)CC", HC, 0, -1, 298.15, 29.9, 0.04, Q},
    {15851, "CC(Cd3As2)CC", HC, 0, -1, 500, 32.3, 0.05, Q},
    {15851, "CC(Cd3As2)CC", CP, 0, -1, 298.15, 29.9 / CD3AS2_MW, 0.04, Q},
    // Resistivity near 1.5 uohm-m at 4.2 K, some 10% higher at 40 K.
    {15851, "CC(Cd3As2)CC", RES, 0, 0, 4.2, 1.53e-6, 0.05, Q},
    {15851, "CC(Cd3As2)CC", RES, 0, 0, 40, 1.66e-6, 0.05, Q},
    // The single crystals conduct three to four times better.
    {15851, "CC(Cd3As2)CC", RES, 0, 1, 4.2, 0.44e-6, 0.1},
    {15851, "CC(Cd3As2)CC", RES, 0, 2, 20, 0.43e-6, 0.1},
    {15851, "CC(Cd3As2)CC", RES, 0, 3, 40, 0.51e-6, 0.1},
    // Thermal conductivity, W/cm-K: a phonon peak near 10 K.
    {15851, "CC(Cd3As2)CC", K, 0, 0, 12, 0.098, 0.1},
    {15851, "CC(Cd3As2)CC", K, 0, 1, 9, 0.15, 0.1},
    {15851, "CC(Cd3As2)CC", K, 0, 2, 36, 0.072, 0.1},
    {15851, "CC(Cd3As2)CC", K, 0, 3, 4.2, 0.07, 0.1},
};

}  // namespace

TEST(SemiCondOpticalMatsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (arsenides().expectAgrees(c)) ++checked;
  EXPECT_EQ(12, checked);
}

// The resistivities rise with temperature; the thermal conductivities rise
// to their peak below 9 K and fall beyond 20 K; nothing supplied goes below
// zero.
TEST(SemiCondOpticalMatsP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  arsenides().expectNonNegative({RES, K});
  arsenides().expectTrend(RES, +1, 1e-3, 40);
  arsenides().expectTrend(K, +1, 1e-3, 8.5);
  int falling = 0;
  arsenides().forEachSuppliedCurve({K}, [&](const Material& m, int p, int, int r, const BlockOfData& d) {
    double last = DataChecker::value(d, p, 20);
    for (double T = 21; T <= d.getTemperature(d.getNumOfEqu()); T += 1) {
      const double v = DataChecker::value(d, p, T);
      EXPECT_LT(v, last) << m.getUniqueID() << " orientation " << r << " at " << T << " K";
      last = v;
    }
    ++falling;
  });
  EXPECT_EQ(4, falling);
}
