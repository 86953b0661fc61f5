// zDefineThermoelectricsP18: Zintl antimonides, Co-doped CdO, Ce(Cu,Au)6 and
// Ce-filled skutterudites in six groups, each after a separator.  What
// could slip: the separators' positions, the one loop that stores all five
// CdO resistivities before their conductivities, which sources gave
// resistivities, the Kondo curves below room temperature with the mixed
// carriers of x = 0.2, the phase-level skutterudite sets with their own
// samples, and the carriers the labels state.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p18() {
  static const Thermoelectrics run(18, 18, 25, 25);
  return run;
}

const Material& record(int i) { return p18().record(i); }
const Material& cdo() { return record(8); }
const Material& kondo() { return record(10); }

TEST(ThermoelectricsP18, SixGroupsEachAfterASeparator) {
  const long ids[] = {-1,   15507, 15447, 15448, 15196, 15195, 15194, -1,    15553, -1,    15651, -1,   1629,
                      1630, 1631,  1632,  -1,    15505, -1,    15508, 15509, 15510, 15511, 15512, 15513};
  int sets = 0;
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    if (ids[i] == -1) {
      EXPECT_EQ("", str(record(i).getElementFamily())) << i;
      EXPECT_EQ(0, DataTest::countDataSets(record(i))) << i;
    }
    sets += DataTest::countDataSets(record(i));
  }
  EXPECT_EQ(94, sets);
  EXPECT_EQ(p18().start() + 25, p18().end());
  const double weights[] = {414.36, 526.245, 128.41};
  const int withWeight[] = {1, 6, 8};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(weights[i], record(withWeight[i]).getMolecularWeight(), 1e-9);
  EXPECT_EQ(0, record(2).getMolecularWeight());
}

// The Zintl and Fe/Ni samples' sources gave conductivities, the others resistivities.
TEST(ThermoelectricsP18, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i = 0; i < 25; ++i) {
    const bool conductivity = (i >= 1 && i <= 6) || i >= 19;
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return !conductivity; });
  }
  EXPECT_EQ(24, pairs);
}

// CdO: one phase-0 variant and four Co-doped orientations, the 2 % sample's
// Seebeck curve the undoped one scaled by n^-2/3.
TEST(ThermoelectricsP18, CdOSamplesByCobalt) {
  EXPECT_NE(nullptr, DataTest::dataSet(cdo(), SEEBECK, 0, 0));
  EXPECT_NE(nullptr, DataTest::dataSet(cdo(), RES, 1, 3));
  EXPECT_EQ(nullptr, DataTest::dataSet(cdo(), RES, 1, 4));
  const double f = std::pow(3.2 / 4.3, 2.0 / 3);
  for (double T : {293.0, 600.0, 800.0, 950.0})
    EXPECT_NEAR(f * valueAt(set(cdo(), SEEBECK, 0, 0), SEEBECK, T), valueAt(set(cdo(), SEEBECK, 1, 0), SEEBECK, T),
                1e-6)
        << T;
}

// The Kondo curves run from 6 K in three segments that meet; x = 0.2 is the
// one sample whose thermopower changes sign, as its note says.
TEST(ThermoelectricsP18, KondoCurvesBelowRoomTemperature) {
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < (q == 0 ? 1 : 2); ++o) {
      const BlockOfData& s = set(kondo(), SEEBECK, q, o);
      EXPECT_EQ(6, s.getTemperature(0));
      ASSERT_EQ(3, s.getNumOfEqu());
      for (int k = 1; k < 3; ++k)
        EXPECT_NEAR(DataTest::polynomialValue(s.getEquation(k - 1), s.getTemperature(k)),
                    DataTest::polynomialValue(s.getEquation(k), s.getTemperature(k)), 1e-4)
            << q << " " << o << " " << k;
    }
  const BlockOfData& mixed = set(kondo(), SEEBECK, 1, 1);
  EXPECT_NE(std::string::npos, str(mixed.getNote()).find("n-type and p-type over the temperature range"));
  EXPECT_GT(valueAt(mixed, SEEBECK, 30), 0);
  EXPECT_LT(valueAt(mixed, SEEBECK, 250), 0);
  EXPECT_GT(valueAt(set(kondo(), SEEBECK, 1, 0), SEEBECK, 250), 0);
}

// The Fe/Ni skutterudites sit at phase level, each set with its measured
// sample, which is not the record's nominal composition.
TEST(ThermoelectricsP18, FeNiSkutteruditesCarryTheirMeasuredSamples) {
  for (int i = 19; i < 25; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int, int o, const BlockOfData& d) {
      EXPECT_EQ(-1, o) << i << " " << p;
      EXPECT_NE("", str(d.getComposition())) << i << " " << p;
      EXPECT_NE(str(record(i).getComposition()), str(d.getComposition())) << i << " " << p;
    });
  EXPECT_EQ(nullptr, DataTest::dataSet(record(17), SEEBECK, 0, 0));
  EXPECT_NE(nullptr, DataTest::dataSet(record(17), SEEBECK, 0));
}

// p-type but for CdO (and the mixed Kondo sample, whose note names both);
// the resistivities are 1 / (n e mu) of the carriers the
// labels state, but for the quoted CaZn2Sb2 (its own, 6 % below).
TEST(ThermoelectricsP18, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0, compared = 0;
  for (int i = 0; i < 25; ++i) {
    signs += expectRecordCarrierSigns(record(i));
    if (i != 1) compared += expectStatedCarrierResistivities(record(i), 0.01);
  }
  EXPECT_EQ(26, signs);
  EXPECT_EQ(16, compared);
  EXPECT_LT(valueAt(set(cdo(), SEEBECK, 1, 3), SEEBECK, 293), 0);
}

}  // namespace
