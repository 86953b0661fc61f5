// zDefineThermoelectricsP15: n-type Bi2Te3-xSex of the off-stoichiometry
// study and Bi2Te2.4Se0.6 by direction, then after a separator the Bi2Te3 -
// Bi2Se3 alloys' expansion.  What could slip: the separator sixth, the
// phase-level sets beside orientation-level ones, the Seebeck ranges that
// start at 323 K, the quoted conductivity's two segments, the averages of
// the two directions, which sets carry a sample, and the expansion's
// relations by axis with the density made of it.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p15() {
  static const Thermoelectrics run(15, 15, 25, 11);
  return run;
}

const Material& record(int i) { return p15().record(i); }
const Material& byDirection() { return record(1); }

TEST(ThermoelectricsP15, TenMaterialsAroundASeparator) {
  const long ids[] = {14643, 15420, 14644, 14645, 14646, -1, 2480, 2481, 2482, 2483, 2484};
  const int sets[] = {5, 36, 5, 5, 5, 0, 10, 10, 10, 10, 10};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(i == 0 || (i >= 2 && i <= 4) ? "thermoelectric" : "", str(record(i).getOtherNames())) << i;
  }
  EXPECT_EQ("", str(record(5).getElementFamily()));
  EXPECT_EQ(p15().start() + 11, p15().end());
}

// The off-stoichiometry samples sit at phase level, their Seebeck curves
// from 323 K, the others from 293 K; the x = 0.45 conductivity's two quoted
// segments meet at 473 K.
TEST(ThermoelectricsP15, OffStoichiometrySamplesAtPhaseLevel) {
  for (int i : {0, 2, 3, 4})
    DataTest::forEachDataSet(record(i), [&](int p, int, int o, const BlockOfData& d) {
      EXPECT_EQ(-1, o) << i << " " << p;
      EXPECT_EQ(p == SEEBECK ? 323 : 293, d.getTemperature(0)) << i << " " << p;
    });
  const BlockOfData& k = set(record(0), K, 0);
  ASSERT_EQ(2, k.getNumOfEqu());
  EXPECT_NEAR(DataTest::polynomialValue(k.getEquation(0), 473), DataTest::polynomialValue(k.getEquation(1), 473), 1e-6);
}

TEST(ThermoelectricsP15, PairsNameTheReciprocalOnTheResistivity) {
  int pairs = 0;
  for (int i = 0; i < 5; ++i) pairs += expectResistivityPairs(record(i), [](int, const BlockOfData&) { return false; });
  EXPECT_EQ(13, pairs);
}

// The average of each Bi2Te2.4Se0.6 sample is the mean of its two
// directions; the chlorine phases carry their sample, the undoped none.
TEST(ThermoelectricsP15, DirectionsAndTheirAverage) {
  for (int q = 0; q < 3; ++q) {
    for (int p : {SEEBECK, K, RES})
      for (double T : {293.0, 450.0, 573.16}) {
        const double mean =
            (valueAt(set(byDirection(), p, q, 0), p, T) + valueAt(set(byDirection(), p, q, 1), p, T)) / 2;
        EXPECT_NEAR(mean, valueAt(set(byDirection(), p, q, 2), p, T), 0.002 * std::fabs(mean))
            << p << " " << q << " " << T;
      }
    DataTest::forEachDataSet(byDirection(), [&](int p, int phase, int o, const BlockOfData& d) {
      if (phase == q) {
        EXPECT_EQ(q > 0, !str(d.getComposition()).empty()) << p << " " << q << " " << o;
      }
    });
  }
  EXPECT_LT(valueAt(set(byDirection(), RES, 1, 1), RES, 293), valueAt(set(byDirection(), RES, 1, 0), RES, 293));
}

// dL/L is zero at 293 K, the CTE its slope and the mean CTE dL/L / (T - 293
// K); the polycrystal is (2 a + c) / 3; the density the room-temperature
// density over (1 + dL/L)^3 of the polycrystal, the c-axis first by store order.
TEST(ThermoelectricsP15, TheAlloysExpansionFitsTogether) {
  for (int i = 6; i < 11; ++i) {
    SCOPED_TRACE(i);
    expectExpansionFitsTogether(record(i), 5e-5);
  }
}

// Every sample is n-type; the resistivities are 1 / (n e mu) of the stated
// carriers (for Bi2Te2.4Se0.6 of the average of the two directions), but
// for the quoted x = 0.45 sample (its own, 2 % below).
TEST(ThermoelectricsP15, SignsAndResistivitiesFollowTheCarriers) {
  const int signs[] = {1, 9, 1, 1, 1};
  int compared = 0;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(signs[i], expectRecordCarrierSigns(record(i))) << i;
    if (i == 0) continue;
    compared += expectStatedCarrierResistivities(record(i), 0.01, [&](int, int o) { return i == 1 && o != 2; });
  }
  EXPECT_EQ(6, compared);
}

}  // namespace
